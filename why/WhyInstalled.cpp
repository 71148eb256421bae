#include "why/WhyInstalled.h"

#include <QCoreApplication>
#include <QHash>
#include <QQueue>
#include <QSet>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("WhyInstalled", source);
}

// Expansions of partial chains before the answer says it was cut: a dense graph has very many.
constexpr int expansionLimit = 200000;
} // namespace

WhyAnswer whyInstalled(const InstalledStatus &status, const QString &package, const QStringList &asked, bool topsToo, int most)
{
    WhyAnswer answer;
    answer.package = package;
    QHash<QString, const InstalledPackage *> byKey;
    QHash<QString, QStringList> dependents; // reverse edges
    for (const InstalledPackage &p : status.packages) {
        byKey.insert(p.key(), &p);
        for (const QString &dependency : p.depends)
            dependents[dependency] << p.key();
    }
    if (!byKey.contains(package)) {
        answer.problem = text("%1 is not installed").arg(package);
        return answer;
    }
    QStringList roots = asked;
    if (topsToo)
        for (const InstalledPackage &p : status.packages)
            if (!dependents.contains(p.key()) && !roots.contains(p.key()))
                roots << p.key();
    answer.asked = asked.contains(package);
    // Only what leads to the package is worth walking.
    QSet<QString> leadsThere{package};
    QQueue<QString> back;
    back.enqueue(package);
    while (!back.isEmpty())
        for (const QString &dependent : dependents.value(back.dequeue()))
            if (!leadsThere.contains(dependent)) {
                leadsThere.insert(dependent);
                back.enqueue(dependent);
            }
    // Breadth first over partial chains: shorter ones come out first.
    struct Partial
    {
        QString at;
        QList<WhyEdge> edges;
    };
    QQueue<Partial> queue;
    for (const QString &root : qAsConst(roots))
        if (root != package && leadsThere.contains(root) && byKey.contains(root))
            queue.enqueue({root, {}});
    int expansions = 0;
    while (!queue.isEmpty()) {
        if (answer.chains.size() >= most || ++expansions > expansionLimit) {
            answer.cut = true;
            break;
        }
        const Partial partial = queue.dequeue();
        const InstalledPackage *from = byKey.value(partial.at);
        for (auto it = from->dependsByFeature.begin(); it != from->dependsByFeature.end(); ++it)
            for (const QString &to : it.value()) {
                if (!leadsThere.contains(to))
                    continue;
                bool seen = to == partial.edges.value(0).from;
                for (const WhyEdge &edge : partial.edges)
                    seen = seen || edge.to == to;
                if (seen)
                    continue; // a cycle: never twice through a package
                Partial next{to, partial.edges};
                next.edges.append({partial.at, it.key(), to});
                if (to == package) {
                    if (answer.chains.size() < most)
                        answer.chains << next.edges;
                    else
                        answer.cut = true;
                } else {
                    queue.enqueue(next);
                }
            }
    }
    answer.leftover = !answer.asked && answer.chains.isEmpty() && !dependents.contains(package);
    return answer;
}

QString whyChainText(const QList<WhyEdge> &chain)
{
    QString shown;
    for (const WhyEdge &edge : chain) {
        if (shown.isEmpty())
            shown = edge.from;
        if (edge.feature != QLatin1String("core"))
            shown += QLatin1Char('[') + edge.feature + QLatin1Char(']');
        shown += QStringLiteral(" \u2192 ") + edge.to;
    }
    return shown;
}

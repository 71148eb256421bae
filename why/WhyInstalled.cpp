/*
 * Lists the dependency chains that lead from the starting packages down to one package. A
 * breadth-first pass over the reversed edges gives each package that can reach it a distance. A
 * depth-first walk then runs for each chain length and uses those distances to skip hopeless
 * steps, until the answer's cut flag stops it. whyChainText turns one such chain into a line.
 */
#include "why/WhyInstalled.h"

#include <QCoreApplication>
#include <QHash>
#include <QQueue>
#include <QSet>

#include <functional>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("WhyInstalled", source);
}

// Steps walked before the answer says it was cut: a dense graph has very many chains.
constexpr int expansionLimit = 100000;
} // namespace

WhyAnswer whyInstalled(const InstalledStatus &status, const QString &package, const QStringList &asked,
                       bool topsToo, int most)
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
    // A top already asked for is not added again, else its chains would be listed twice.
    if (topsToo)
        for (const InstalledPackage &p : status.packages)
            if (!dependents.contains(p.key()) && !roots.contains(p.key()))
                roots << p.key();
    answer.asked = asked.contains(package);
    // How far each package is from the package, over the dependents: what cannot reach it is never walked.
    QHash<QString, int> distance{{package, 0}};
    QQueue<QString> back;
    back.enqueue(package);
    while (!back.isEmpty()) {
        const QString at = back.dequeue();
        for (const QString &dependent : dependents.value(at))
            if (!distance.contains(dependent)) {
                // The first visit comes by a shortest way, so a distance never changes later, and
                // cycles end here. If app needs lib and zlib, and lib needs zlib, both app and lib
                // are 1 from zlib.
                distance.insert(dependent, distance.value(at) + 1);
                back.enqueue(dependent);
            }
    }
    QStringList starts;
    int shortest = -1;
    for (const QString &root : qAsConst(roots))
        if (root != package && distance.contains(root) && byKey.contains(root)) {
            starts << root;
            shortest = shortest < 0 ? distance.value(root) : qMin(shortest, distance.value(root));
        }
    // Chains of each length in turn, shortest first: a depth-first walk that leaves every
    // step from which the package is further than the length allows.
    QList<WhyEdge> path;
    QSet<QString> onPath;
    int expansions = 0;
    // Tries each dependency of at, with the edges so far in path. Every package in distance is an
    // installed one, so from is not null.
    std::function<void(const QString &, int)> walk = [&](const QString &at, int length) {
        const InstalledPackage *from = byKey.value(at);
        for (auto it = from->dependsByFeature.begin(); it != from->dependsByFeature.end(); ++it)
            for (const QString &to : it.value()) {
                if (answer.cut)
                    return;
                const auto found = distance.constFind(to);
                if (found == distance.constEnd())
                    continue;
                const int steps = int(path.size()) + 1;
                if (to == package) {
                    // Only the exact length counts: a shorter chain was listed in an earlier round
                    // and would come twice.
                    if (steps != length)
                        continue;
                    // Set only when one chain too many turns up: exactly most chains leave cut
                    // false.
                    if (answer.chains.size() >= most) {
                        answer.cut = true;
                        return;
                    }
                    answer.chains << path;
                    answer.chains.last().append({at, it.key(), to});
                    continue;
                }
                // For app, lib and zlib as above, length 1 skips the step from app to lib, as 1 +
                // 1 > 1; length 2 takes it.
                if (steps + found.value() > length || onPath.contains(to))
                    continue; // too far, or a cycle: never twice through a package
                if (++expansions > expansionLimit) {
                    answer.cut = true;
                    return;
                }
                path.append({at, it.key(), to});
                onPath.insert(to);
                walk(to, length);
                onPath.remove(to);
                path.removeLast();
            }
    };
    // A simple chain has fewer edges than distance has packages, so this bound misses none.
    // Without a start, shortest stays -1 and nothing is walked.
    for (int length = shortest; length > 0 && length <= distance.size() && !answer.cut; ++length)
        for (const QString &start : qAsConst(starts)) {
            if (distance.value(start) > length || answer.cut)
                continue;
            onPath = {start};
            walk(start, length);
        }
    // A package with dependents is no leftover, even if no chain from a start reaches it.
    answer.leftover = !answer.asked && answer.chains.isEmpty() && !dependents.contains(package);
    return answer;
}

QString whyChainText(const QList<WhyEdge> &chain)
{
    QString shown;
    for (const WhyEdge &edge : chain) {
        if (shown.isEmpty())
            shown = edge.from;
        // The feature belongs to from, the name written last, so it lands behind the right one:
        // "extra" gives tinyport2[extra], "core" adds nothing.
        if (edge.feature != QLatin1String("core"))
            shown += QLatin1Char('[') + edge.feature + QLatin1Char(']');
        shown += QStringLiteral(" \u2192 ") + edge.to;
    }
    return shown;
}

/*
 * Explains why each package is in a plan by walking port dependencies outward from the packages
 * that were asked for. The dependencies come from the manifests on disk, keyed by port and
 * triplet; the walk itself reads no files and works on the map it is given. Both steps go through
 * the build, rebuild and installed sections and build their keys with the same helper, which is
 * what lets the results of one be looked up in the other.
 */
#include "formats/PlanChains.h"

#include "app/FileHelpers.h"
#include "formats/PortJson.h"

#include <QDir>
#include <QQueue>

namespace {
QString keyOf(const PlanEntry &entry)
{
    return entry.port + QLatin1Char(':') + entry.triplet;
}

constexpr qint64 manifestLimit = 4 * 1024 * 1024;
} // namespace

QString planPortFolder(const PlanEntry &entry, const QString &toolRoot)
{
    // A "git+" source names a repository and not a folder. The name check comes before the name is
    // joined to a path.
    if (entry.source.startsWith(QLatin1String("git+")) || !isPortName(entry.port))
        return QString();
    return entry.source.isEmpty() ? QDir(toolRoot).filePath(QStringLiteral("ports/") + entry.port)
                                  : entry.source;
}

QHash<QString, QStringList> planPortDependencies(const PackagePlan &plan, const QString &toolRoot)
{
    QHash<QString, QStringList> dependencies;
    for (const QList<PlanEntry> *section : {&plan.build, &plan.rebuild, &plan.installed})
        for (const PlanEntry &entry : *section) {
            const QString folder = planPortFolder(entry, toolRoot);
            if (folder.isEmpty())
                continue;
            // The problem text is not looked at: a manifest that yields no "dependencies" array
            // simply gives the package an empty list.
            QString problem;
            const QJsonObject manifest =
                readJsonObject(QDir(folder).filePath(QStringLiteral("vcpkg.json")), manifestLimit, &problem);
            QStringList names;
            // Names are taken whatever their platform or host setting; planChains drops those that
            // are not in the plan.
            for (const DependencyInfo &dependency :
                 dependenciesOf(manifest.value(QStringLiteral("dependencies"))))
                names << dependency.name;
            dependencies.insert(keyOf(entry), names);
        }
    return dependencies;
}

QHash<QString, QStringList> planChains(const PackagePlan &plan,
                                       const QHash<QString, QStringList> &dependencies)
{
    QHash<QString, QStringList> found;
    QHash<QString, QString> byName; // a dependency names a port; the plan's triplet for it
    QQueue<QString> queue;
    for (const QList<PlanEntry> *section : {&plan.build, &plan.rebuild, &plan.installed})
        for (const PlanEntry &entry : *section) {
            byName.insert(entry.port, keyOf(entry));
            if (!entry.dependency) {
                // An asked package starts its own chain of one name. All of them are queued before
                // the walk begins, so it spreads from every one at once.
                found.insert(keyOf(entry), {entry.port});
                queue.enqueue(keyOf(entry));
            }
        }
    // Breadth first: packages leave the queue in order of chain length, so the first chain to
    // reach a package is a shortest one.
    while (!queue.isEmpty()) {
        const QString key = queue.dequeue();
        for (const QString &name : dependencies.value(key)) {
            const QString next = byName.value(name);
            // Skips names the plan does not hold and packages already reached. The second check
            // also ends the walk when ports depend on each other in a circle.
            if (next.isEmpty() || found.contains(next))
                continue;
            // With "app" asked for, needing "png", which needs "zlib", the chains are [app], [app,
            // png] and [app, png, zlib].
            found.insert(next, found.value(key) + QStringList(name));
            queue.enqueue(next);
        }
    }
    return found;
}

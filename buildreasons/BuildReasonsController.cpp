/*
 * Gathers on a worker thread what an explanation needs and hands the finished report back as a
 * signal. Both questions first replace the stop flag, then start a task around explain(), which
 * scans the caches, collects port names, reads installed entries and calls explainBuilds(). A task
 * holds copies of its inputs and shares only the flag, so it does not touch the controller. The
 * watcher follows the newest future alone, so the report of a replaced question is not emitted.
 */
#include "buildreasons/BuildReasonsController.h"

#include "app/FileHelpers.h"
#include "formats/InstalledStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <atomic>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("BuildReasonsController", source);
}

// One mebibyte, the limit passed when reading a vcpkg_abi_info.txt.
constexpr qint64 entriesLimit = 1024 * 1024;

// installed/<triplet>/share/<port>/vcpkg_abi_info.txt of a spec; empty when there is none.
AbiEntries installedEntries(const QString &installedRoot, const QString &spec)
{
    AbiEntries entries;
    // For `tinyport:x64-linux` the file is x64-linux/share/tinyport/vcpkg_abi_info.txt under
    // installedRoot.
    const QString port = spec.section(QLatin1Char(':'), 0, 0);
    const QString triplet = spec.section(QLatin1Char(':'), 1);
    // A slash would add directory levels to the path, so such a spec gets empty entries and no
    // file is read.
    if (port.isEmpty() || triplet.isEmpty() || port.contains(QLatin1Char('/')) ||
        triplet.contains(QLatin1Char('/')))
        return entries;
    const QByteArray bytes = readRegularFile(QDir(installedRoot)
                                                 .filePath(triplet + QStringLiteral("/share/") + port +
                                                           QStringLiteral("/vcpkg_abi_info.txt")),
                                             entriesLimit)
                                 .bytes;
    if (parseAbiInfo(bytes, &entries))
        entries.package = spec;
    return entries;
}

BuildReport explain(const QList<AbiEntries> &packages, bool recognized, const QString &installedRoot,
                    const CacheFolders &caches, bool compareInstalled, const std::atomic_bool &stop)
{
    QHash<QString, QList<CachedBuild>> scanned;
    // abiDifferences() words an entry as a dependency only if its name is in this set. The asked
    // packages are added too, so a dependency that is neither cached nor installed is still known
    // from the plan.
    QSet<QString> ports;
    for (const QString &folder : caches.folders) {
        scanned.insert(folder, scanFilesCache(folder, &stop));
        for (const CachedBuild &build : scanned.value(folder))
            ports.insert(build.port);
    }
    for (const InstalledPackage &package : readInstalledStatus(installedRoot).packages)
        ports.insert(package.name);
    QHash<QString, AbiEntries> installed;
    for (const AbiEntries &entries : packages) {
        ports.insert(entries.package.section(QLatin1Char(':'), 0, 0));
        const AbiEntries before = installedEntries(installedRoot, entries.package);
        if (!before.isEmpty())
            installed.insert(entries.package, before);
    }
    BuildReport report =
        explainBuilds(packages, installed, caches.folders, caches.readable, scanned, ports, compareInstalled);
    // explainBuilds() leaves these two fields at their defaults, so they are filled in here.
    report.unlisted = caches.unlisted;
    report.recognized = recognized;
    return report;
}
} // namespace

class BuildReasonsControllerPrivate
{
public:
    // Shared with the walk, which outlives a closed view: it reads it and stops.
    std::shared_ptr<std::atomic_bool> stop = std::make_shared<std::atomic_bool>(false);
    QFutureWatcher<BuildReport> explaining;

    void restart()
    {
        // The old task keeps its own pointer to this flag, which must stay true. Setting it back
        // to false for the new task could let the old walk go on, hence a fresh flag.
        stop->store(true);
        stop = std::make_shared<std::atomic_bool>(false);
    }
};

BuildReasonsController::BuildReasonsController(QObject *parent)
    : QObject(parent), d(new BuildReasonsControllerPrivate)
{
    qRegisterMetaType<BuildReport>();
    connect(&d->explaining, &QFutureWatcher<BuildReport>::finished, this,
            [this] { emit explained(d->explaining.result()); });
}

BuildReasonsController::~BuildReasonsController()
{
    // A QtConcurrent::run task cannot be cancelled through its future, so the flag is what ends it
    // early. The task's shared pointer keeps the flag alive after d is gone.
    d->stop->store(true);
}

void BuildReasonsController::explainPlan(const QStringList &debugOutput, const QString &installedRoot,
                                         const CacheFolders &caches)
{
    d->restart();
    // A local copy lets the lambda capture this question's flag instead of d, which may be gone or
    // hold a newer flag by the time it runs.
    const std::shared_ptr<std::atomic_bool> stop = d->stop;
    d->explaining.setFuture(QtConcurrent::run([debugOutput, installedRoot, caches, stop] {
        bool recognized = false;
        const QList<AbiEntries> packages = parseAbiDebugOutput(debugOutput, &recognized);
        return explain(packages, recognized, installedRoot, caches, true, *stop);
    }));
}

void BuildReasonsController::explainInstalled(const QString &package, const QString &installedRoot,
                                              const CacheFolders &caches)
{
    d->restart();
    const std::shared_ptr<std::atomic_bool> stop = d->stop;
    d->explaining.setFuture(QtConcurrent::run([package, installedRoot, caches, stop] {
        const AbiEntries entries = installedEntries(installedRoot, package);
        // Answered before any cache is scanned: the outcome keeps its default, NotKnown, and the
        // note explains it.
        if (entries.isEmpty()) {
            BuildReport report;
            BuildVerdict verdict;
            verdict.package = package;
            verdict.note =
                text("%1 has no vcpkg_abi_info.txt in the installed tree: the tool did not build it here")
                    .arg(package);
            report.verdicts << verdict;
            return report;
        }
        // compareInstalled is false because these entries come from the installed build itself.
        return explain({entries}, true, installedRoot, caches, false, *stop);
    }));
}

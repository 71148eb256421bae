/*
 * Decides for each package whether a readable cache holds its archive, and compares its entries
 * with earlier builds to say why it builds. The scans and the installed entries come in already
 * read; each package then passes through outcome, comparisons, note and hints in that order.
 * compareInstalled is true for a plan and false for a package already installed, whose entries
 * would only match themselves.
 */
#include "buildreasons/BuildReasons.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("BuildReasons", source);
}

// `tinyport:x64-linux` gives tinyport; a spec without a colon comes back whole.
QString portOf(const QString &spec)
{
    return spec.section(QLatin1Char(':'), 0, 0);
}
} // namespace

BuildReport explainBuilds(const QList<AbiEntries> &packages, const QHash<QString, AbiEntries> &installed,
                          const QStringList &folders, const QStringList &readable,
                          const QHash<QString, QList<CachedBuild>> &scanned, const QSet<QString> &ports,
                          bool compareInstalled)
{
    BuildReport report;
    // Taken from the scans before any package is judged, so archive problems are reported even
    // when packages is empty.
    for (const QString &folder : folders)
        for (const CachedBuild &build : scanned.value(folder))
            if (!build.problem.isEmpty())
                report.archiveProblems
                    << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(build.archive), build.problem);
    for (const AbiEntries &entries : packages) {
        BuildVerdict verdict;
        verdict.package = entries.package;
        verdict.abi = entries.abi();
        const QString port = portOf(entries.package);
        // The order of readable matters: the first folder that holds the ABI is the one named.
        for (const QString &folder : readable)
            if (filesCacheHolds(folder, verdict.abi)) {
                verdict.outcome = BuildVerdict::Restored;
                verdict.restoredFrom = folder;
                break;
            }
        // In a plan a restored package needs no reasons. After the fact it goes on to be compared
        // with the other archives.
        if (verdict.outcome == BuildVerdict::Restored && compareInstalled) {
            report.verdicts << verdict;
            continue;
        }
        // With no readable cache nothing could be looked up, so the outcome is NotKnown rather
        // than Builds.
        verdict.outcome = verdict.outcome == BuildVerdict::Restored ? BuildVerdict::Restored
                          : readable.isEmpty()                      ? BuildVerdict::NotKnown
                                                                    : BuildVerdict::Builds;
        QList<AbiReason> all;
        if (compareInstalled && installed.contains(entries.package)) {
            const AbiEntries &before = installed.value(entries.package);
            BuildComparison comparison{text("the installed build"), abiDifferences(entries, before, ports)};
            all += comparison.reasons;
            verdict.comparisons << comparison;
        }
        for (const QString &folder : folders) {
            const QList<CachedBuild> &builds = scanned[folder];
            // After the fact the package's own archive is no comparison: the nearest other one is.
            QList<CachedBuild> others;
            // An archive of the same ABI would be the nearest and show no differences.
            for (const CachedBuild &build : builds)
                if (build.abi != verdict.abi)
                    others << build;
            if (const CachedBuild *nearest = nearestBuild(others, port, entries)) {
                BuildComparison comparison{text("the nearest archive in %1: %2")
                                               .arg(QDir::toNativeSeparators(folder),
                                                    QDir(folder).relativeFilePath(nearest->archive)),
                                           abiDifferences(entries, nearest->entries, ports)};
                all += comparison.reasons;
                verdict.comparisons << comparison;
            }
        }
        if (verdict.comparisons.isEmpty())
            verdict.note = folders.isEmpty() ? text("no files cache is in use to compare with")
                                             : text("no earlier build of %1 in the caches you use").arg(port);
        // Drawn from all comparisons together, so advice that fits both the installed build and an
        // archive is given once.
        verdict.hints = abiHints(all);
        report.verdicts << verdict;
    }
    return report;
}

/*
 * Reads the output of a download-only run into rows and words them for the user. downloadRows()
 * first collects the planned packages, then joins them with the download origins found in the same
 * lines, so a package without a download still gets a row. ready() and summary() are computed from
 * those rows and the problem text, and downloadArguments() builds the command whose output is
 * read.
 */
#include "assetsources/DownloadReport.h"

#include "formats/DownloadOrigins.h"
#include "formats/PackageSpec.h"
#include "formats/PlanLine.h"
#include "runner/PackageOutcome.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString text(const char *source, int n = -1)
{
    // With n at -1 no %n is filled in; summary() passes counts so that the plural form can be
    // chosen.
    return QCoreApplication::translate("DownloadReport", source, nullptr, n);
}

DownloadRow::State stateOf(DownloadOrigin::Kind kind)
{
    switch (kind) {
    case DownloadOrigin::FromMirror:
        return DownloadRow::InMirror;
    case DownloadOrigin::StoredToMirror:
        return DownloadRow::StoredToMirror;
    case DownloadOrigin::FromOrigin:
    case DownloadOrigin::FromOriginOnly:
        return DownloadRow::NotStored;
    case DownloadOrigin::FetchedWithGit:
        return DownloadRow::FetchedWithGit;
    // Blocked and Failed both leave the switch and end as Missing: either way no file was had.
    case DownloadOrigin::Blocked:
    case DownloadOrigin::Failed:
        break;
    }
    return DownloadRow::Missing;
}
} // namespace

QString DownloadRow::stateText() const
{
    switch (state) {
    case InMirror:
        return text("in the mirror");
    case StoredToMirror:
        return text("stored to the mirror");
    case NotStored:
        return text("from the original site, not kept in a mirror");
    case Missing:
        return text("not in the mirror");
    case FetchedWithGit:
        return text("fetched with git: a mirror cannot serve it");
    case NoDownload:
        return text("needs no download");
    }
    return QString();
}

QString DownloadRow::advice() const
{
    switch (state) {
    case NotStored:
        return text("Add a mirror that is read and write, then Download only again.");
    case Missing:
        return site.isEmpty()
                   ? text("Fill the mirror with Download only on a machine that reaches the original site.")
                   : text("Fill the mirror with Download only on a machine that reaches %1.").arg(site);
    case FetchedWithGit:
        // For a git fetch the file field holds the repository, so that is what %1 names.
        return text("Keep %1 reachable from the build machines, or give the port an overlay that downloads "
                    "an archive "
                    "(vcpkg_download_distfile) instead of using git.")
            .arg(file);
    default:
        return QString();
    }
}

bool DownloadReport::ready() const
{
    // all_of is true for an empty list, so a run with no problem and no rows counts as ready.
    return problem.isEmpty() &&
           std::all_of(rows.cbegin(), rows.cend(), [](const DownloadRow &r) { return r.servedOffline(); });
}

QString DownloadReport::summary() const
{
    if (!problem.isEmpty())
        return problem;
    int served = 0, missing = 0, git = 0, notStored = 0;
    for (const DownloadRow &row : rows) {
        // Each comparison adds 0 or 1. NoDownload rows are not counted, so a plan made up of them
        // alone ends as "nothing to download".
        served += row.state == DownloadRow::InMirror || row.state == DownloadRow::StoredToMirror;
        missing += row.state == DownloadRow::Missing;
        git += row.state == DownloadRow::FetchedWithGit;
        notStored += row.state == DownloadRow::NotStored;
    }
    QStringList parts;
    if (served)
        parts << text("%n file(s) in the mirror", served);
    if (missing)
        parts << text("%n file(s) missing", missing);
    if (git)
        parts << text("%n fetched with git", git);
    if (notStored)
        parts << text("%n not kept in a mirror", notStored);
    if (parts.isEmpty())
        parts << text("nothing to download");
    if (!offlineCheck)
        return text("Downloaded: %1").arg(parts.join(QStringLiteral(", ")));
    // Three InMirror rows and one Missing give "Not ready for offline: 3 file(s) in the mirror, 1
    // file(s) missing" when no translation is loaded.
    return (ready() ? text("Ready for offline: %1") : text("Not ready for offline: %1"))
        .arg(parts.join(QStringLiteral(", ")));
}

QList<DownloadRow> downloadRows(const QStringList &lines)
{
    QList<DownloadRow> rows;
    QStringList planned;
    bool inPlan = false;
    for (const QString &line : lines) {
        // The plan is the unbroken block of package lines after a heading. The first line that
        // names no package ends it, and a later heading opens it again.
        if (isBuildPlanHeading(line)) {
            inPlan = true;
            continue;
        }
        bool dependency = false;
        const QString package = inPlan ? planLinePackage(line, dependency) : QString();
        if (package.isEmpty()) {
            inPlan = false;
            continue;
        }
        planned << packageKey(package);
    }
    const QList<DownloadOrigin> origins = downloadOrigins(lines);
    // Rows follow the order of the plan, and within a package the order of its downloads. Both
    // sides go through packageKey(), so differently written names of one package still match.
    for (const QString &package : qAsConst(planned)) {
        bool any = false;
        for (const DownloadOrigin &origin : origins) {
            if (packageKey(origin.package) != package)
                continue;
            any = true;
            // where holds the mirror when the download went through the asset cache; a git fetch
            // is excepted, as no mirror serves it.
            const bool mirrorAsked = origin.viaAssetCache && origin.kind != DownloadOrigin::FetchedWithGit;
            // Without the cache, an empty site is filled from where: where "X" and site "" give an
            // empty mirror and the site "X".
            rows << DownloadRow{stateOf(origin.kind), package, origin.file,
                                mirrorAsked ? origin.where : QString(),
                                origin.site.isEmpty() && !origin.viaAssetCache ? origin.where : origin.site};
        }
        if (!any)
            rows << DownloadRow{DownloadRow::NoDownload, package, QString(), QString(), QString()};
    }
    return rows;
}

QStringList downloadArguments(const QStringList &specs, const QString &scratch)
{
    const QDir dir(scratch);
    // The specs come first, then the options. With the scratch folder /tmp/r, the downloads root
    // becomes /tmp/r/downloads.
    return specs +
           QStringList{QStringLiteral("--only-downloads"),
                       QStringLiteral("--x-install-root=") + dir.filePath(QStringLiteral("installed")),
                       QStringLiteral("--x-packages-root=") + dir.filePath(QStringLiteral("packages")),
                       QStringLiteral("--x-buildtrees-root=") + dir.filePath(QStringLiteral("buildtrees")),
                       QStringLiteral("--downloads-root=") + dir.filePath(QStringLiteral("downloads"))};
}

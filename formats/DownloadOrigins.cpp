/*
 * Follows the tool's output line by line and records where each download came from. At most one
 * download is open at a time: a "Downloading" or "Trying to download" line opens it in pending,
 * and a result line closes it into the list. One still open when the next download or build
 * starts, or when the output ends, is recorded as Failed. The package comes from the latest
 * "Building" line, so the lines must be given in their original order.
 */
#include "formats/DownloadOrigins.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("DownloadOrigins", source);
}
} // namespace

QString mirrorOfAssetUrl(const QString &location)
{
    // The last part has to be exactly 128 lower-case hex digits, with or without a query; any
    // other location comes back unchanged.
    static const QRegularExpression sha(QStringLiteral("/[0-9a-f]{128}(\\?.*)?$"));
    QString mirror = location;
    return mirror.remove(sha);
}

QList<DownloadOrigin> downloadOrigins(const QStringList &lines)
{
    static const QRegularExpression building(QStringLiteral("^Building (\\S+?)(@\\S+)?\\.\\.\\.$"));
    static const QRegularExpression downloading(QStringLiteral("^Downloading (\\S+) -> (\\S+)$"));
    static const QRegularExpression trying(
        QStringLiteral("^Trying to download (\\S+) using asset cache (\\S+)$"));
    static const QRegularExpression stored(
        QStringLiteral("^Successfully downloaded (\\S+), storing to (\\S+)$"));
    static const QRegularExpression succeeded(QStringLiteral("^Successfully downloaded (\\S+)$"));
    static const QRegularExpression blocked(
        QStringLiteral("^error: there were no asset cache hits, and x-block-origin blocks trying the "
                       "authoritative source (\\S+)$"));
    static const QRegularExpression fetching(QStringLiteral("^-- Fetching (\\S+) [0-9a-f]{7,64}\\.\\.\\.$"));
    QList<DownloadOrigin> origins;
    QString package;
    DownloadOrigin pending; // the download the lines are about now
    bool open = false;
    // An empty where keeps the address the opening line gave.
    auto close = [&](DownloadOrigin::Kind kind, const QString &where) {
        pending.kind = kind;
        if (!where.isEmpty())
            pending.where = where;
        origins << pending;
        open = false;
    };
    for (const QString &line : lines) {
        QRegularExpressionMatch m;
        if ((m = building.match(line)).hasMatch()) {
            if (open)
                close(DownloadOrigin::Failed, QString());
            package = m.captured(1).section(QLatin1Char('@'), 0, 0);
        } else if ((m = trying.match(line)).hasMatch()) {
            if (open)
                close(DownloadOrigin::Failed, QString());
            // Failed also serves as "no verdict yet" while the download is open; the plain success
            // line further down relies on it.
            pending = DownloadOrigin{DownloadOrigin::Failed, package, m.captured(1),
                                     mirrorOfAssetUrl(m.captured(2)), true};
            open = true;
        } else if ((m = downloading.match(line)).hasMatch()) {
            if (open)
                close(DownloadOrigin::Failed, QString());
            // The tool writes address first and file second, the reverse of the struct's order.
            pending = DownloadOrigin{DownloadOrigin::FromOrigin, package, m.captured(2), m.captured(1)};
            open = true;
        } else if (open && line.startsWith(QLatin1String("Download successful! Asset cache hit"))) {
            pending.site = line.section(QLatin1Char(' '), -1);
            close(DownloadOrigin::FromMirror, QString());
        } else if (open && line.startsWith(QLatin1String("Asset cache miss; trying authoritative source "))) {
            // The download stays open after a miss. If no success line follows, it is still closed
            // as Failed, whatever kind says here.
            pending.kind = DownloadOrigin::FromOriginOnly; // said once it arrives
            pending.site = line.section(QLatin1Char(' '), -1);
        } else if (open && (m = stored.match(line)).hasMatch()) {
            close(DownloadOrigin::StoredToMirror, mirrorOfAssetUrl(m.captured(2)));
        } else if (open && (m = succeeded.match(line)).hasMatch()) {
            // This line does not name the source, so the kind noted so far decides. Failed means a
            // cache was asked and no miss was announced, and it becomes FromOriginOnly; a plain
            // download keeps FromOrigin.
            close(pending.kind == DownloadOrigin::Failed ? DownloadOrigin::FromOriginOnly : pending.kind,
                  QString());
        } else if (open && (m = blocked.match(line)).hasMatch()) {
            pending.site = m.captured(1);
            close(DownloadOrigin::Blocked, QString());
        } else if ((m = fetching.match(line)).hasMatch()) {
            // A git fetch is complete in one line, so it is added directly and leaves an open
            // download alone.
            origins << DownloadOrigin{DownloadOrigin::FetchedWithGit, package, m.captured(1), m.captured(1)};
        }
    }
    if (open)
        close(DownloadOrigin::Failed, QString());
    return origins;
}

QString downloadOriginText(const DownloadOrigin &origin)
{
    // There is no default case, so compilers that check switches over enums can point out a Kind
    // added without a text.
    switch (origin.kind) {
    case DownloadOrigin::FromMirror:
        return text("%1 from the mirror").arg(origin.file);
    case DownloadOrigin::FromOrigin:
        return text("%1 from the original site").arg(origin.file);
    case DownloadOrigin::StoredToMirror:
        return text("%1 from the original site, stored to the mirror").arg(origin.file);
    case DownloadOrigin::FromOriginOnly:
        return text("%1 from the original site (not in the mirror)").arg(origin.file);
    case DownloadOrigin::Blocked:
        return text("%1 blocked: not in the mirror (%2)").arg(origin.file, origin.where);
    case DownloadOrigin::Failed:
        return text("%1 not downloaded").arg(origin.file);
    case DownloadOrigin::FetchedWithGit:
        return text("fetched with git from %1 (a mirror cannot serve it)").arg(origin.file);
    }
    return QString();
}

/*
 * Reads the ABI entries out of a cache folder's archives and picks the archive closest to a given
 * set of entries. scanFilesCache makes the list that nearestBuild searches; an unreadable archive
 * stays in it with its problem filled in, and nearestBuild passes it over. filesCacheHolds needs
 * no scan, since the path follows from the ABI.
 */
#include "buildreasons/FilesCache.h"

#include "buildreasons/AbiReasons.h"
#include "buildreasons/ZipMember.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("FilesCache", source);
}

// One pattern both finds the member and, by its capture, names the port:
// share/zlib/vcpkg_abi_info.txt gives zlib.
const QRegularExpression &entriesPath()
{
    static const QRegularExpression path(QStringLiteral("^share/([^/]+)/vcpkg_abi_info\\.txt$"));
    return path;
}
} // namespace

QList<CachedBuild> scanFilesCache(const QString &folder, const std::atomic_bool *stop)
{
    QList<CachedBuild> builds;
    static const QRegularExpression shard(QStringLiteral("^[0-9a-f]{2}$"));
    static const QRegularExpression archive(QStringLiteral("^([0-9a-f]{64})\\.zip$"));
    const QDir root(folder);
    for (const QString &prefix : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!shard.match(prefix).hasMatch())
            continue;
        QDirIterator files(root.filePath(prefix), QDir::Files);
        while (files.hasNext()) {
            // Tested before each archive, so a stop returns the builds read so far.
            if (stop && stop->load())
                return builds;
            const QString path = files.next();
            const QRegularExpressionMatch name = archive.match(files.fileName());
            // The name must begin with its folder's two digits, the layout filesCacheHolds relies
            // on: an archive starting with ab counts in ab/ but not in cd/.
            if (!name.hasMatch() || !name.captured(1).startsWith(prefix))
                continue;
            CachedBuild build;
            build.archive = path;
            build.abi = name.captured(1);
            const ZipMember member = readZipMember(
                path, [](const QString &member) { return entriesPath().match(member).hasMatch(); });
            if (!member.found()) {
                build.problem =
                    member.absent ? text("holds no share/<port>/vcpkg_abi_info.txt") : member.problem;
            } else if (!parseAbiInfo(member.bytes, &build.entries)) {
                build.problem = text("its vcpkg_abi_info.txt is not one entry a line");
            } else {
                build.port = entriesPath().match(member.name).captured(1);
                build.entries.package =
                    build.port + QLatin1Char(':') + build.entries.value(QStringLiteral("triplet"));
            }
            builds.append(build);
        }
    }
    return builds;
}

bool filesCacheHolds(const QString &folder, const QString &abi)
{
    return abi.size() > 2 &&
           QFileInfo(QDir(folder).filePath(abi.left(2) + QLatin1Char('/') + abi + QStringLiteral(".zip")))
               .isFile();
}

const CachedBuild *nearestBuild(const QList<CachedBuild> &builds, const QString &port, const AbiEntries &now)
{
    const CachedBuild *nearest = nullptr;
    int fewest = 0;
    for (const CachedBuild &build : builds) {
        if (build.port != port || !build.problem.isEmpty())
            continue;
        const int differing = differingEntries(now, build.entries);
        // Strictly fewer, so on a tie the earlier build stays. The result points into builds and
        // holds only while that list lives unchanged.
        if (!nearest || differing < fewest) {
            nearest = &build;
            fewest = differing;
        }
    }
    return nearest;
}

/*
 * Measures the folders under a tool's root plus the binary cache, and empties the ones a clean may
 * touch. countDiskUsage takes its list from diskFolders and hands each path to measureTree, but
 * splits the build trees by port and adds the parts up. cleanUnder works on the same folder names
 * through removeInside. Neither takes a lock: the caller must hold those of toolLockFiles before
 * cleaning.
 */
#include "diskusage/DiskUsage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
// Shared by toolLockFiles and cleanUnder, so that the file held as a lock is the one a clean
// spares.
const QString lockName = QStringLiteral("vcpkg-running.lock");

// Empty for the binary cache, which has no fixed place under the root: diskFolders gets its path
// from the caller.
QString folderName(DiskFolderKind kind)
{
    switch (kind) {
    case DiskFolderKind::BuildTrees:
        return QStringLiteral("buildtrees");
    case DiskFolderKind::Packages:
        return QStringLiteral("packages");
    case DiskFolderKind::Downloads:
        return QStringLiteral("downloads");
    case DiskFolderKind::Installed:
        return QStringLiteral("installed");
    default:
        return QString();
    }
}

// Sorted by name, which decides the port a shared file is charged to and the order of ports of
// equal size.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
} // namespace

QString defaultBinaryCacheFolder(const QProcessEnvironment &environment)
{
    const QString chosen = environment.value(QStringLiteral("VCPKG_DEFAULT_BINARY_CACHE"));
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
#ifdef Q_OS_WIN
    const QString cache = environment.value(QStringLiteral("LOCALAPPDATA"));
#else
    QString cache = environment.value(QStringLiteral("XDG_CACHE_HOME"));
    // An empty XDG_CACHE_HOME counts as unset. With HOME=/home/u the result is
    // /home/u/.cache/vcpkg/archives.
    if (cache.isEmpty())
        cache = environment.value(QStringLiteral("HOME"), QDir::homePath()) + QStringLiteral("/.cache");
#endif
    return QDir::cleanPath(cache + QStringLiteral("/vcpkg/archives"));
}

QString binaryCacheFolderInUse(const BinaryCacheSources &saved, const QProcessEnvironment &environment)
{
    for (const BinaryCacheSource &source : saved) {
        // A source that is off or only read from receives no archives, so it cannot be the folder
        // that grows.
        if (!source.enabled || source.access == BinaryCacheSource::Read)
            continue;
        // Leaves the loop for the default folder below; a shared folder later in the list is not
        // looked at.
        if (source.kind == BinaryCacheSource::DefaultFolder)
            break;
        if (source.kind == BinaryCacheSource::Folder)
            return QDir::cleanPath(source.location);
    }
    return defaultBinaryCacheFolder(environment);
}

QList<DiskFolder> diskFolders(const QString &root, const QString &binaryCache)
{
    QList<DiskFolder> folders;
    for (DiskFolderKind kind : {DiskFolderKind::BuildTrees, DiskFolderKind::Packages,
                                DiskFolderKind::Downloads, DiskFolderKind::Installed}) {
        DiskFolder folder;
        folder.kind = kind;
        folder.path = QDir(root).filePath(folderName(kind));
        folders << folder;
    }
    DiskFolder cache;
    cache.kind = DiskFolderKind::BinaryCache;
    cache.path = binaryCache;
    folders << cache;
    return folders;
}

DiskReport countDiskUsage(const QString &root, const QString &binaryCache, TreeProgress *progress)
{
    DiskReport report;
    report.folders = diskFolders(root, binaryCache);
    for (DiskFolder &folder : report.folders) {
        // The report is then partial: folders not reached keep a size of 0, so the caller must
        // check cancel before using it.
        if (progress && progress->cancel)
            break;
        // The root's own folders are counted where they are, also when they are links to another disk.
        if (folder.kind != DiskFolderKind::BuildTrees) {
            // Without a shared set, a file linked into both packages and installed counts in each
            // of the two.
            folder.size = measureTree(folder.path, progress, nullptr, true);
            continue;
        }
        // Port by port, so that each port's share is known: the folder's total is their sum.
        const QFileInfo info(folder.path);
        // A missing folder measures 0 here, and a plain file its own size; neither has ports to
        // list.
        if (!info.exists() || !info.isDir()) {
            folder.size = measureTree(folder.path, progress, nullptr, true);
            continue;
        }
        // The parts below leave out buildtrees itself, so its own entry is added first, through a
        // link if it is one.
        folder.size.bytes = entrySize(folder.path, true);
        folder.size.allocated = entrySize(folder.path, true, true);
        folder.size.entries = 1;
        CountedInodes counted; // a file linked into two ports' trees counts once
        for (const QString &name : entriesOf(folder.path)) {
            const QString path = QDir(folder.path).filePath(name);
            // Asked here because measureTree takes the file system of the path it is given as its
            // own, and would count a mounted top as part of the tree.
            if (isMountedHere(path, folder.path)) {
                folder.size.mounts << path;
                continue;
            }
            // Where links are tracked, a 10 MB file in the trees of a and b goes to a alone: the
            // shares still sum to the folder's total.
            const TreeSize part = measureTree(path, progress, &counted);
            folder.size.bytes += part.bytes;
            folder.size.allocated += part.allocated;
            folder.size.entries += part.entries;
            folder.size.unreadable += part.unreadable;
            folder.size.mounts += part.mounts;
            // Loose files and links are in the total by now but are no port; isDir follows links,
            // hence the second test.
            const QFileInfo entry(path);
            if (!entry.isDir() || entry.isSymLink())
                continue;
            PortBuildTree port;
            port.port = name;
            port.bytes = part.bytes;
            port.allocated = part.allocated;
            const QDir portDir(path);
            // Direct files only, the same ones keepLogs spares. They are already within
            // port.bytes, so the two must not be added. Links are left out because size() would
            // give their target's.
            for (const QFileInfo &file : portDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
                if (!file.isSymLink()) {
                    port.logBytes += file.size();
                    port.logAllocated += entrySize(file.filePath(), false, true);
                }
            report.ports << port;
        }
    }
    // Stable, so ports of equal size stay in name order.
    std::stable_sort(report.ports.begin(), report.ports.end(),
                     [](const PortBuildTree &a, const PortBuildTree &b) { return a.bytes > b.bytes; });
    return report;
}

RemoveResult cleanUnder(const QString &root, const CleanChoice &choice)
{
    const QString folder = QDir(root).filePath(folderName(choice.what));
    if (choice.what != DiskFolderKind::BuildTrees)
        return removeInside(folder, {lockName}, false, true);
    // With nothing to spare, the whole folder is emptied at once, loose files and hidden entries
    // included.
    if (!choice.keepLogs && choice.ports.isEmpty())
        return removeInside(folder, {lockName}, false, true);
    RemoveResult total;
    const QStringList ports = choice.ports.isEmpty() ? entriesOf(folder) : choice.ports;
    for (const QString &port : ports) {
        // The names may come from the caller: one such as "../installed" would lead out of
        // buildtrees. Hidden entries are passed over as well.
        if (port == lockName || port.contains(QLatin1Char('/')) || port.contains(QLatin1Char('\\')) ||
            port.startsWith(QLatin1Char('.')))
            continue;
        const QString path = QDir(folder).filePath(port);
        const QFileInfo info(path);
        RemoveResult part;
        // removeInside refuses mounts below its top but not the top itself, so the port's folder
        // is tested first.
        if (info.isDir() && !info.isSymLink() && isMountedHere(path, folder)) {
            part.failed << path + QStringLiteral(": another file system is mounted here; it is left alone");
        } else if (info.isDir() && !info.isSymLink()) {
            part = removeInside(path, {}, choice.keepLogs);
            if (!choice.keepLogs && part.failed.isEmpty()) { // the port's folder goes too
                // Read before rmdir, since afterwards there is nothing left to measure.
                const qint64 own = entrySize(path, false, true);
                if (QDir(folder).rmdir(port))
                    part.freed += own;
            }
        } else if (info.exists() || info.isSymLink()) {
            const qint64 own = entrySize(path, false, true);
            if (QFile::remove(path))
                part.freed += own;
            else
                part.failed << path;
        }
        total.freed += part.freed;
        total.failed += part.failed;
    }
    return total;
}

QStringList toolLockFiles(const QString &root)
{
    const QDir dir(root);
    // .vcpkg-root: what tools before the 2026 lock change lock in manifest mode.
    return {dir.filePath(QStringLiteral("installed/vcpkg/") + lockName),
            dir.filePath(QStringLiteral("buildtrees/") + lockName),
            dir.filePath(QStringLiteral("packages/") + lockName),
            dir.filePath(QStringLiteral(".vcpkg-root"))};
}

QString byteText(qint64 bytes)
{
    // Bytes are spelled out up to 1023; from 1024 on, units are steps of 1024, so 1536 reads as
    // 1.5 KB, with the locale's decimal sign.
    if (bytes < 1024)
        return bytes == 1 ? QCoreApplication::translate("DiskUsage", "1 byte")
                          : QCoreApplication::translate("DiskUsage", "%1 bytes").arg(bytes);
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

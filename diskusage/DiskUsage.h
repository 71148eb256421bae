#pragma once

#include "binarycaches/BinaryCacheSource.h"
#include "diskusage/DiskTree.h"

#include <QList>
#include <QMetaType>
#include <QProcessEnvironment>
#include <QString>

// What fills the disk under a tool's root, and the binary cache it uses.
enum class DiskFolderKind { BuildTrees, Packages, Downloads, Installed, BinaryCache };

struct DiskFolder
{
    DiskFolderKind kind = DiskFolderKind::BuildTrees;
    QString path;
    TreeSize size;
};

// One port's build tree: its sources, objects and logs (the files directly in it).
struct PortBuildTree
{
    QString port;
    qint64 bytes = 0;
    qint64 logBytes = 0;
    qint64 allocated = 0;    // on disk, the whole tree
    qint64 logAllocated = 0; // on disk, the logs
};

struct DiskReport
{
    QList<DiskFolder> folders;
    QList<PortBuildTree> ports; // largest first
};
Q_DECLARE_METATYPE(DiskReport)

// The folder the tool keeps its binary cache in unless told otherwise:
// VCPKG_DEFAULT_BINARY_CACHE, else the platform's cache folder + vcpkg/archives.
QString defaultBinaryCacheFolder(const QProcessEnvironment &environment);

// The folder cache the user's list of binary caches writes to first (the
// default one, or a shared folder); the default one without such a list.
QString binaryCacheFolderInUse(const BinaryCacheSources &saved, const QProcessEnvironment &environment);

// The folders counted for root, in the order shown.
QList<DiskFolder> diskFolders(const QString &root, const QString &binaryCache);

// Counts them (on the calling thread: call it off the window's).
DiskReport countDiskUsage(const QString &root, const QString &binaryCache, TreeProgress *progress);

// What a clean takes away.
struct CleanChoice
{
    DiskFolderKind what = DiskFolderKind::BuildTrees; // BuildTrees, Packages or Downloads
    QStringList ports;                                // build trees only: these ports' (empty: every port's)
    bool keepLogs = false; // build trees only: the files directly in a port's folder stay
};

// Removes it under root (on the calling thread); the tool's lock files stay.
RemoveResult cleanUnder(const QString &root, const CleanChoice &choice);

// The lock files a clean holds, as the tool takes them.
QStringList toolLockFiles(const QString &root);

// "1.2 GB", "340 KB", "12 bytes".
QString byteText(qint64 bytes);

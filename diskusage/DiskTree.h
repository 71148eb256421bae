#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

// Sizes and removal of folder trees, as `du -sb` counts them (the apparent
// size of every entry, folders and links included, a hard-linked file once)
// without ever following a link out of the tree or crossing into another
// file system mounted inside it. The tree's top itself may be a link (a
// buildtrees/ moved to another disk): it is followed when followTop says so.
struct TreeSize
{
    qint64 bytes = 0;     // apparent sizes, as du -sb adds them
    qint64 allocated = 0; // what the entries take on disk (a sparse file little, a small file a block)
    qint64 entries = 0;
    QStringList unreadable; // folders whose entries could not be read
    QStringList mounts;     // folders of another file system inside the tree: neither counted nor cleaned
};

// The files with more than one name already counted: a file linked into two
// ports' trees counts once when both are counted with the same set.
using CountedInodes = QSet<QPair<quint64, quint64>>;

// Running totals another thread may read while a count goes on.
struct TreeProgress
{
    std::atomic<qint64> entries{0};
    std::atomic<qint64> bytes{0};
    std::atomic_bool cancel{false};
};

// A tree's size; a missing path is 0. progress (optional) counts along.
TreeSize measureTree(const QString &path, TreeProgress *progress = nullptr, CountedInodes *counted = nullptr,
                     bool followTop = false);

struct RemoveResult
{
    qint64 freed = 0;   // on disk: the blocks the removed entries held
    QStringList failed; // "path: reason"
};

// Removes what is inside folder (the folder itself stays), except the names
// in keep; with keepFiles, the regular files directly inside it stay too (a
// port's build logs). A link is removed, never what it points to.
RemoveResult removeInside(const QString &folder, const QStringList &keep = QStringList(),
                          bool keepFiles = false, bool followTop = false);

// The size of the entry alone (a folder without what it holds), as lstat gives it (stat with followTop).
// onDisk: the blocks it takes instead.
qint64 entrySize(const QString &path, bool followTop = false, bool onDisk = false);

// Whether another file system is mounted at path, a folder in parent (links followed for parent only).
bool isMountedHere(const QString &path, const QString &parent);

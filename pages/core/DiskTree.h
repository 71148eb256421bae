#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

// Sizes and removal of folder trees, as `du -sb` counts them (the apparent
// size of every entry, folders and links included, a hard-linked file once)
// and without ever following a link out of the tree.
struct TreeSize
{
    qint64 bytes = 0;
    qint64 entries = 0;
    QStringList unreadable; // folders whose entries could not be read
};

// Running totals another thread may read while a count goes on.
struct TreeProgress
{
    std::atomic<qint64> entries{0};
    std::atomic<qint64> bytes{0};
    std::atomic_bool cancel{false};
};

// A tree's size; a missing path is 0. progress (optional) counts along.
TreeSize measureTree(const QString &path, TreeProgress *progress = nullptr);

struct RemoveResult
{
    qint64 freed = 0;
    QStringList failed; // "path: reason"
};

// Removes what is inside folder (the folder itself stays), except the names
// in keep; with keepFiles, the regular files directly inside it stay too (a
// port's build logs). A link is removed, never what it points to.
RemoveResult removeInside(const QString &folder, const QStringList &keep = QStringList(), bool keepFiles = false);

// The size of the entry alone (a folder without what it holds), as lstat gives it.
qint64 entrySize(const QString &path);

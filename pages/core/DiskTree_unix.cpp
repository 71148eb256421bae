/*
 * Measures and removes trees through open folder descriptors: each entry is looked up relative to
 * its parent's descriptor and opened with O_NOFOLLOW, so a folder swapped for a link midway is not
 * entered. Walker adds up sizes as it descends. In Remover, remove() and emptyFolder() call each
 * other, so a folder's contents go before the folder. What fails is noted in the result and the
 * work goes on with the next entry.
 */
#include "pages/core/DiskTree.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct Walker
{
    TreeSize size;
    TreeProgress *progress = nullptr;
    // The device belongs to the key because two file systems can use the same inode number.
    QSet<QPair<quint64, quint64>> linked; // (device, inode) of files with more than one name

    void add(const struct stat &st)
    {
        // Folders are left out since their link count can exceed one without a second name. A
        // 100-byte file with two names in the tree adds 100 bytes and one entry.
        if (!S_ISDIR(st.st_mode) && st.st_nlink > 1) {
            if (linked.contains({quint64(st.st_dev), quint64(st.st_ino)}))
                return;
            linked.insert({quint64(st.st_dev), quint64(st.st_ino)});
        }
        size.bytes += st.st_size;
        ++size.entries;
        if (progress) {
            progress->bytes += st.st_size;
            ++progress->entries;
        }
    }

    // dirFd: an open folder (closed here); path: its name, for what is said.
    void walk(int dirFd, const QByteArray &path)
    {
        // On success the stream owns dirFd and closedir() closes it; on failure it must be closed
        // by hand.
        DIR *dir = fdopendir(dirFd);
        if (!dir) {
            close(dirFd);
            size.unreadable << QFile::decodeName(path);
            return;
        }
        while (dirent *entry = readdir(dir)) {
            // Each level of the recursion meets this test on its way back, so a cancelled count
            // ends soon and returns the partial sums.
            if (progress && progress->cancel)
                break;
            if (!strcmp(entry->d_name, ".") || !strcmp(entry->d_name, ".."))
                continue;
            struct stat st;
            // An entry that vanished since readdir() named it is skipped.
            if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // Counted before it is opened, so even an unreadable folder contributes its own size.
            add(st);
            if (S_ISDIR(st.st_mode)) {
                const QByteArray child = path + '/' + entry->d_name;
                // The parent stays open during the descent, which costs one descriptor for each
                // level of depth.
                const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0)
                    size.unreadable << QFile::decodeName(child);
                else
                    walk(fd, child);
            }
        }
        closedir(dir);
    }
};

QString reason(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

struct Remover
{
    RemoveResult result;

    // Removes name inside the open folder dirFd, whatever it is; a folder with what it holds.
    void remove(int dirFd, const char *name, const QByteArray &path)
    {
        struct stat st;
        // An entry that cannot be looked up, such as one already gone, is passed over without
        // being reported.
        if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (S_ISDIR(st.st_mode)) {
            const int fd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
                return;
            }
            // The exceptions hold for the top folder alone; further down everything goes.
            emptyFolder(fd, path, {}, false);
            if (unlinkat(dirFd, name, AT_REMOVEDIR) == 0)
                result.freed += st.st_size;
            else if (errno != ENOTEMPTY) // what could not go inside was said already
                result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
            return;
        }
        // The link count is read afresh for each name. If both names of a 100-byte file lie in the
        // tree, the first removal frees 0 and the second, with the count down to 1, frees 100.
        if (unlinkat(dirFd, name, 0) == 0)
            result.freed += st.st_nlink > 1 ? 0 : st.st_size; // another name keeps a linked file
        else
            result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
    }

    // fd is closed here.
    void emptyFolder(int fd, const QByteArray &path, const QStringList &keep, bool keepFiles)
    {
        DIR *dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
            return;
        }
        // Names are collected before anything is removed, because readdir() makes no firm promise
        // about entries that change while it reads.
        QList<QByteArray> names;
        while (dirent *entry = readdir(dir))
            if (strcmp(entry->d_name, ".") && strcmp(entry->d_name, ".."))
                names << QByteArray(entry->d_name);
        for (const QByteArray &name : names) {
            if (keep.contains(QFile::decodeName(name)))
                continue;
            struct stat st;
            // The look-up does not follow links, so a link to a file is not a regular file here
            // and is removed even with keepFiles.
            if (keepFiles && fstatat(dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                continue;
            remove(dirfd(dir), name.constData(), path + '/' + name);
        }
        closedir(dir);
    }
};
} // namespace

TreeSize measureTree(const QString &path, TreeProgress *progress)
{
    Walker walker;
    walker.progress = progress;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // A missing path returns zeros. A path that is itself a link is counted as the link and not
    // opened.
    if (lstat(name.constData(), &st) != 0)
        return walker.size;
    walker.add(st);
    if (S_ISDIR(st.st_mode)) {
        const int fd = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            walker.size.unreadable << path;
        else
            walker.walk(fd, name);
    }
    return walker.size;
}

RemoveResult removeInside(const QString &folder, const QStringList &keep, bool keepFiles)
{
    Remover remover;
    const QByteArray name = QFile::encodeName(folder);
    // The folder itself is never a link: cleaning a link to elsewhere would clean elsewhere.
    const int fd = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A folder that does not exist has nothing to remove and is no failure; a link or a plain
        // file at this path is reported as one.
        if (errno != ENOENT)
            remover.result.failed << folder + QStringLiteral(": ") + reason(errno);
        return remover.result;
    }
    remover.emptyFolder(fd, name, keep, keepFiles);
    return remover.result;
}

// A missing path gives 0, and a link gives its own size rather than its target's.
qint64 entrySize(const QString &path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_size) : 0;
}

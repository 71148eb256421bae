#include "diskusage/DiskTree.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000 // Linux 5.8
#endif

namespace {
// Whether the folder name in dirFd is where a file system is mounted: a bind
// mount of the same disk has the same device number, so that alone cannot tell.
bool isMountRoot(int dirFd, const char *name)
{
    struct statx stx;
    if (statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, 0, &stx) != 0)
        return false;
    return (stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (stx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

struct Walker
{
    TreeSize size;
    TreeProgress *progress = nullptr;
    CountedInodes own; // (device, inode) of files with more than one name
    CountedInodes *linked = &own;
    dev_t device = 0; // the top's file system

    void add(const struct stat &st)
    {
        if (!S_ISDIR(st.st_mode) && st.st_nlink > 1) {
            if (linked->contains({quint64(st.st_dev), quint64(st.st_ino)}))
                return;
            linked->insert({quint64(st.st_dev), quint64(st.st_ino)});
        }
        size.bytes += st.st_size;
        size.allocated += qint64(st.st_blocks) * 512;
        ++size.entries;
        if (progress) {
            progress->bytes += st.st_size;
            ++progress->entries;
        }
    }

    // dirFd: an open folder (closed here); path: its name, for what is said.
    void walk(int dirFd, const QByteArray &path)
    {
        DIR *dir = fdopendir(dirFd);
        if (!dir) {
            close(dirFd);
            size.unreadable << QFile::decodeName(path);
            return;
        }
        bool statFailed = false;
        while (dirent *entry = readdir(dir)) {
            if (progress && progress->cancel)
                break;
            if (!strcmp(entry->d_name, ".") || !strcmp(entry->d_name, ".."))
                continue;
            struct stat st;
            if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                // Listed but not entered (a folder without search permission): said, not taken for empty.
                if (errno != ENOENT && !statFailed) {
                    statFailed = true;
                    size.unreadable << QFile::decodeName(path);
                }
                continue;
            }
            const QByteArray child = path + '/' + entry->d_name;
            if (S_ISDIR(st.st_mode) && (st.st_dev != device || isMountRoot(dirfd(dir), entry->d_name))) {
                size.mounts << QFile::decodeName(child);
                continue;
            }
            add(st);
            if (S_ISDIR(st.st_mode)) {
                const int fd =
                    openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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
    dev_t device = 0; // the top's file system: nothing of another is removed

    // Removes name inside the open folder dirFd, whatever it is; a folder with what it holds.
    void remove(int dirFd, const char *name, const QByteArray &path)
    {
        struct stat st;
        if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (S_ISDIR(st.st_mode) && (st.st_dev != device || isMountRoot(dirFd, name))) {
            result.failed << QFile::decodeName(path) +
                                 QStringLiteral(": another file system is mounted here; it is left alone");
            return;
        }
        if (S_ISDIR(st.st_mode)) {
            int fd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == EACCES && fchmodat(dirFd, name, (st.st_mode & 07777) | S_IRWXU, 0) == 0)
                fd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
                return;
            }
            emptyFolder(fd, path, {}, false);
            if (unlinkat(dirFd, name, AT_REMOVEDIR) == 0)
                result.freed += qint64(st.st_blocks) * 512;
            else if (errno != ENOTEMPTY) // what could not go inside was said already
                result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
            return;
        }
        if (unlinkat(dirFd, name, 0) == 0)
            result.freed +=
                st.st_nlink > 1 ? 0 : qint64(st.st_blocks) * 512; // another name keeps a linked file
        else
            result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
    }

    // fd is closed here.
    void emptyFolder(int fd, const QByteArray &path, const QStringList &keep, bool keepFiles)
    {
        // A read-only folder (a Go module cache) is made writable first, as the tool's own removal does.
        struct stat own;
        if (fstat(fd, &own) == 0 && !(own.st_mode & S_IWUSR))
            fchmod(fd, (own.st_mode & 07777) | S_IRWXU);
        DIR *dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            result.failed << QFile::decodeName(path) + QStringLiteral(": ") + reason(errno);
            return;
        }
        QList<QByteArray> names;
        while (dirent *entry = readdir(dir))
            if (strcmp(entry->d_name, ".") && strcmp(entry->d_name, ".."))
                names << QByteArray(entry->d_name);
        for (const QByteArray &name : names) {
            if (keep.contains(QFile::decodeName(name)))
                continue;
            struct stat st;
            if (keepFiles && fstatat(dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode))
                continue;
            remove(dirfd(dir), name.constData(), path + '/' + name);
        }
        closedir(dir);
    }
};
} // namespace

TreeSize measureTree(const QString &path, TreeProgress *progress, CountedInodes *counted, bool followTop)
{
    Walker walker;
    walker.progress = progress;
    if (counted)
        walker.linked = counted;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if ((followTop ? stat(name.constData(), &st) : lstat(name.constData(), &st)) != 0)
        return walker.size;
    walker.device = st.st_dev;
    walker.add(st);
    if (S_ISDIR(st.st_mode)) {
        const int fd =
            open(name.constData(), O_RDONLY | O_DIRECTORY | (followTop ? 0 : O_NOFOLLOW) | O_CLOEXEC);
        if (fd < 0)
            walker.size.unreadable << path;
        else
            walker.walk(fd, name);
    }
    return walker.size;
}

RemoveResult removeInside(const QString &folder, const QStringList &keep, bool keepFiles, bool followTop)
{
    Remover remover;
    const QByteArray name = QFile::encodeName(folder);
    // The folder itself is a link only where the caller says that it may be (the
    // root's own folders, moved elsewhere): a link inside a tree is never cleaned through.
    const int fd = open(name.constData(), O_RDONLY | O_DIRECTORY | (followTop ? 0 : O_NOFOLLOW) | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            remover.result.failed << folder + QStringLiteral(": ") + reason(errno);
        return remover.result;
    }
    struct stat top;
    if (fstat(fd, &top) == 0)
        remover.device = top.st_dev;
    remover.emptyFolder(fd, name, keep, keepFiles);
    return remover.result;
}

qint64 entrySize(const QString &path, bool followTop, bool onDisk)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if ((followTop ? stat(name.constData(), &st) : lstat(name.constData(), &st)) != 0)
        return 0;
    return onDisk ? qint64(st.st_blocks) * 512 : qint64(st.st_size);
}

bool isMountedHere(const QString &path, const QString &parent)
{
    struct stat a, b;
    const QByteArray name = QFile::encodeName(path);
    if (lstat(name.constData(), &a) != 0 || stat(QFile::encodeName(parent).constData(), &b) != 0 ||
        !S_ISDIR(a.st_mode))
        return false;
    return a.st_dev != b.st_dev || isMountRoot(AT_FDCWD, name.constData());
}

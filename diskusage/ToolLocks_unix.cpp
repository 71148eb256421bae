/*
 * Each path is opened and locked with flock, and the open descriptor is kept in held, because
 * closing it ends the lock. A take first gives up what the object already had and backs out
 * through release() on a failure, so held ends up with the whole list or empty.
 */
#include "diskusage/ToolLocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ToolLocks::~ToolLocks()
{
    release();
}

bool ToolLocks::take(const QStringList &paths, QString *busy, QString *error)
{
    release();
    for (const QString &path : paths) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // As the tool takes it: flock on the file, which stays.
        const int fd =
            open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            if (error)
                *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
            release();
            return false;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; errno is copied
            // first, since close() and release() may overwrite it.
            const int why = errno;
            close(fd);
            release();
            if (why == EWOULDBLOCK) {
                if (busy)
                    *busy = path;
            } else if (error) {
                *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(why));
            }
            return false;
        }
        held << fd;
    }
    return true;
}

void ToolLocks::release()
{
    for (qintptr fd : qAsConst(held)) {
        flock(int(fd), LOCK_UN);
        close(int(fd));
    }
    held.clear();
}

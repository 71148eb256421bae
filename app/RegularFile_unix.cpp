/*
 * Reads the start of a regular file through one descriptor: open without waiting, check the type,
 * read up to the limit, then probe for one byte more. A failure at any of the first three steps
 * leaves its reason in problem and no bytes.
 */
#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString text(const char *words)
{
    return QCoreApplication::translate("FileHelpers", words);
}
} // namespace

FileRead readRegularFile(const QString &path, qint64 limit)
{
    FileRead read;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.problem = QString::fromLocal8Bit(std::strerror(errno));
        return read;
    }
    struct stat info;
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.problem = text("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
        ::close(fd);
        return read;
    }
    // The smaller of limit and size, so a small file does not allocate the whole limit; a negative
    // limit reads nothing.
    const qint64 wanted = qMax<qint64>(0, qMin<qint64>(limit, info.st_size));
    read.bytes.resize(int(wanted));
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t got = ::read(fd, read.bytes.data() + done, size_t(wanted - done));
        // A signal interrupted the read before any data came: try again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.problem = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        if (got == 0)
            break; // shorter than it was: what is there
        done += got;
    }
    read.bytes.truncate(int(done));
    // Exactly limit bytes may be the whole file or its start. With a limit of 10, a 10-byte file
    // has nothing more to read and is not cut; an 11-byte file yields one byte and is.
    if (read.ok() && done == limit) {
        char more;
        ssize_t got;
        do
            got = ::read(fd, &more, 1);
        while (got < 0 && errno == EINTR);
        read.cut = got > 0;
    }
    ::close(fd);
    // A read that failed midway does not pass on the part it got.
    if (!read.ok())
        read.bytes.clear();
    return read;
}

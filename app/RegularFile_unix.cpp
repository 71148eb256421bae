/*
 * Opens and reads regular files on Unix without waiting on a FIFO or device. openRegular() does
 * the opening and the check for both public functions; openRegularFile() passes the descriptor on
 * to a QFile, while readRegularFile() reads a bounded part and closes it itself.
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

namespace {
// An open descriptor of a regular file, else -1 with problem said.
int openRegular(const QString &path, QString *problem)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be read, even if the path is replaced meanwhile.
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = text("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

bool openRegularFile(QFile &file, const QString &path, QString *problem)
{
    const int fd = openRegular(path, problem);
    if (fd < 0)
        return false;
    // With AutoCloseHandle the QFile closes the descriptor from here on; if open() fails it is
    // still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *problem = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

FileRead readRegularFile(const QString &path, qint64 limit)
{
    FileRead read;
    const int fd = openRegular(path, &read.problem);
    if (fd < 0)
        return read;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        read.problem = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return read;
    }
    // With a limit of 100, a file of 250 bytes wants 100 and one of 40 wants 40.
    const qint64 wanted = qMax<qint64>(0, qMin<qint64>(limit, info.st_size));
    read.bytes.resize(int(wanted));
    qint64 done = 0;
    while (done < wanted) {
        // read() may return fewer bytes than asked, so the loop goes on from done; a call
        // interrupted by a signal is repeated.
        const ssize_t got = ::read(fd, read.bytes.data() + done, size_t(wanted - done));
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
    // Drops the unfilled tail when the file shrank between fstat() and the reads.
    read.bytes.truncate(int(done));
    // Reaching the limit does not tell whether the file ends there, so one more byte is tried.
    // With a limit of 10, a file of 10 bytes gets 0 back and is whole; one of 11 gets 1 and is
    // cut.
    if (read.ok() && done == limit) {
        char more;
        ssize_t got;
        do
            got = ::read(fd, &more, 1);
        while (got < 0 && errno == EINTR);
        read.cut = got > 0;
    }
    ::close(fd);
    // A read that failed midway gives no bytes at all, so a partial content never goes out beside
    // a problem.
    if (!read.ok())
        read.bytes.clear();
    return read;
}

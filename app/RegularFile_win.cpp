/*
 * Checks that a path names a regular file before opening it, so a folder or device gives a
 * translated message and is never opened.
 */
#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Windows has no FIFOs in the file tree; devices (\\.\…, CON) are not regular files.
FileRead readRegularFile(const QString &path, qint64 limit)
{
    FileRead read;
    if (!QFileInfo(path).isFile()) {
        read.problem = QCoreApplication::translate("FileHelpers", "%1 is not a regular file")
                           .arg(QDir::toNativeSeparators(path));
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
        return read;
    }
    // At most limit bytes are taken, and cut tells whether more remained: ten bytes read with a
    // limit of 4 give four bytes and cut true.
    read.bytes = file.read(limit);
    read.cut = !file.atEnd();
    return read;
}

bool openRegularFile(QFile &file, const QString &path, QString *problem)
{
    if (!QFileInfo(path).isFile()) {
        *problem = QCoreApplication::translate("FileHelpers", "%1 is not a regular file")
                       .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // On success the caller's file stays open for it to read.
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    return true;
}

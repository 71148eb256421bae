#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <functional>

bool isFile(const QString &path);

// What a bounded read of a file found.
struct FileRead
{
    QByteArray bytes; // the file's start: limit bytes at most
    bool cut = false; // the file goes on beyond them
    QString problem;  // why nothing was read: missing, not a regular file, unreadable
    bool ok() const { return problem.isEmpty(); }
};
// Reads a regular file (through links) up to limit bytes. A FIFO, a device or
// anything else that is not a regular file is never opened for reading, so no
// read waits on a writer or runs without end.
FileRead readRegularFile(const QString &path, qint64 limit);
// Opens a regular file (through links) for reading at any offset, as readRegularFile reads one:
// a FIFO or device is never waited on. problem: why not.
bool openRegularFile(QFile &file, const QString &path, QString *problem);
// A file read whole, when it is a regular file of fileBytesLimit or less; else empty.
constexpr qint64 fileBytesLimit = 64 * 1024 * 1024;
QByteArray readFileBytes(const QString &path);
// A regular file of limit bytes or less read as one JSON object; problem: why not
// ("<path> cannot be read: <why>"), else empty.
QJsonObject readJsonObject(const QString &path, qint64 limit, QString *problem);
// encoding 1 or 2 reads UTF-8; anything else the locale's encoding.
QString readTextFile(const QString &path, int encoding);
bool readJsonFile(const QString &path, const std::function<void(const QJsonObject &)> &reader);
// Replaces the file only once the new content is completely on disk.
bool writeJsonFile(const QString &path, const std::function<void(QJsonObject &)> &writer);
// The same for bytes: the old file stays whole until the new one is. error: why not.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The project folder a dropped path stands for: a folder itself, or the
// folder of a vcpkg.json; empty for anything else.
QString projectFolderOf(const QString &droppedPath);

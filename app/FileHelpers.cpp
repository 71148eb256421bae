/*
 * Reads and writes small files, as bytes, text or JSON. The readers go through readRegularFile(),
 * so they share its size bound and its refusal of anything but regular files. The writers end in
 * writeFileAtomically(), which leaves the old file in place on failure.
 */
#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

// QFileInfo follows links, so a link to a regular file counts; a folder or a missing path does
// not.
bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

// An empty result can mean an empty file, an unreadable one or one over the limit. A file one byte
// above 64 MiB gives nothing, not its first 64 MiB.
QByteArray readFileBytes(const QString &path)
{
    FileRead read = readRegularFile(path, fileBytesLimit);
    return read.cut ? QByteArray() : read.bytes;
}

QString readTextFile(const QString &path, int encoding)
{
    const FileRead read = readRegularFile(path, fileBytesLimit);
    if (!read.ok() || read.cut)
        return {};
    QByteArray bytes = read.bytes;
    bytes.replace("\r\n", "\n"); // as a file opened as text reads
    QTextStream stream(bytes);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    stream.setEncoding(encoding == 1 || encoding == 2 ? QStringConverter::Utf8 : QStringConverter::System);
#else
    if (encoding == 1 || encoding == 2)
        stream.setCodec("UTF-8");
#endif
    return stream.readAll();
}

// Returns false without calling reader when the file is missing, empty or unreadable. Content that
// is not a JSON object still calls reader, with an empty object, and returns true.
bool readJsonFile(const QString &path, const std::function<void(const QJsonObject &)> &reader)
{
    if (!isFile(path))
        return false;
    const QByteArray bytes = readFileBytes(path);
    if (bytes.isEmpty())
        return false;
    reader(QJsonDocument::fromJson(bytes).object());
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and puts it in the place of path at commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A short write shows up at flush; commit alone would keep the cut file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        // Makes the commit() below fail, so a failed write takes the same way out and the old file
        // survives.
        file.cancelWriting();
    }
    if (file.commit())
        return true;
    // After a failed write the error already holds the reason; only a failure of commit() itself
    // is filled in here.
    if (error && error->isEmpty())
        *error = file.errorString();
    return false;
}

bool writeJsonFile(const QString &path, const std::function<void(QJsonObject &)> &writer)
{
    QJsonObject object;
    writer(object);
    QString error;
    if (writeFileAtomically(path, QJsonDocument(object).toJson(), &error))
        return true;
    qWarning("%s could not be written: %s", qPrintable(path), qPrintable(error));
    return false;
}

QString projectFolderOf(const QString &droppedPath)
{
    // For example, /work/app gives itself, /work/app/vcpkg.json gives /work/app, and
    // /work/app/main.cpp gives an empty string.
    const QFileInfo info(droppedPath);
    if (droppedPath.isEmpty() || !info.exists())
        return QString();
    if (info.isDir())
        return info.absoluteFilePath();
    return info.fileName() == QLatin1String("vcpkg.json") ? info.absolutePath() : QString();
}

// problem must not be null: it is cleared at the start and set on failure. An empty object in the
// file also returns an empty object, so callers tell the two apart by problem.
QJsonObject readJsonObject(const QString &path, qint64 limit, QString *problem)
{
    auto cannot = [&](const QString &why) {
        *problem = QCoreApplication::translate("FileHelpers", "%1 cannot be read: %2")
                       .arg(QDir::toNativeSeparators(path), why);
        return QJsonObject();
    };
    problem->clear();
    const FileRead read = readRegularFile(path, limit);
    if (!read.ok() || read.cut)
        return cannot(read.cut ? QCoreApplication::translate("FileHelpers", "it is too large")
                               : read.problem);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(read.bytes, &error);
    // Valid JSON with an array at the top raises no parse error, so it needs the isObject() test
    // and a message of its own.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return cannot(error.error != QJsonParseError::NoError
                          ? error.errorString()
                          : QCoreApplication::translate("FileHelpers", "not a JSON object"));
    return document.object();
}

/*
 * Keeps secrets as one JSON object in a single file. Every read and write loads the whole object
 * from disk first, so nothing is cached between calls and a file that cannot be loaded stops the
 * operation. A write changes one entry in memory, then replaces the whole file through QSaveFile,
 * so a failure before the commit leaves the earlier content in place.
 */
#include "secrets/SecretFile.h"

#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("SecretFile", source);
}

// A file that is there but cannot be used is said, never read as empty:
// writing over it would lose every secret it holds.
bool load(const QString &path, QJsonObject &object, QString *error)
{
    QFile file(path);
    // A missing file counts as an empty store: object stays as the caller made it, and the first
    // write can go on to create the file.
    if (!file.exists())
        return true;
    const QString where = QDir::toNativeSeparators(path);
    // A folder at this path passes the exists() test above and is stopped here.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = text("%1 is not a regular file; it is left as it is").arg(where);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = text("%1 cannot be read (%2); it is left as it is").arg(where, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A blank file is an empty store too; the JSON parser would report it as damaged.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    // Both tests are needed: [1, 2] parses without an error but is an array, so it is refused with
    // the second wording below.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = text("%1 is damaged (%2); it is left as it is")
                         .arg(where, parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                             : text("not a JSON object"));
        return false;
    }
    object = document.object();
    return true;
}
} // namespace

SecretFile::SecretFile(const QString &path) : path(path) {}

QString SecretFile::read(const QString &id, QString *error) const
{
    QJsonObject secrets;
    if (!load(path, secrets, error))
        return QString();
    // An unknown id gives an empty string and leaves error alone, as does a value that is not a
    // string; error is set only when the load failed.
    return secrets.value(id).toString();
}

bool SecretFile::readAll(QHash<QString, QString> &values, QString *error) const
{
    QJsonObject secrets;
    if (!load(path, secrets, error))
        return false;
    // Adds to what the caller's hash already holds; an entry with the same id is replaced.
    for (auto it = secrets.constBegin(); it != secrets.constEnd(); ++it)
        values.insert(it.key(), it.value().toString());
    return true;
}

bool SecretFile::write(const QString &id, const QString &value, QString *error) const
{
    QJsonObject secrets;
    if (!load(path, secrets, error))
        return false;
    // With a and b stored, writing an empty value for a leaves only b. Removing an id that is not
    // there still rewrites the file and succeeds.
    if (value.isEmpty())
        secrets.remove(id);
    else
        secrets.insert(id, value);
    const QString where = QDir::toNativeSeparators(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = text("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // The folder is the user's alone: nobody else may even list it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile writes to a temporary file beside the target, so the folder has to exist by now.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = text("%1 cannot be written: %2").arg(where, file.errorString());
        return false;
    }
    // The new file is the user's alone before a byte of it is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error)
            *error = text("%1 cannot be made private: %2").arg(where, file.errorString());
        // After cancelWriting, commit throws the temporary file away and leaves the target
        // untouched.
        file.cancelWriting();
        file.commit();
        return false;
    }
    const QByteArray bytes = QJsonDocument(secrets).toJson();
    // write may only fill a buffer; the flush brings out a failure such as a full disk while the
    // old file is still in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = text("%1 cannot be written: %2").arg(where, file.errorString());
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = text("%1 cannot be written: %2").arg(where, file.errorString());
        return false;
    }
    return true;
}

/*
 * Keeps secrets as one JSON object, id to text, in a file beside the settings file. Nothing is
 * cached: read() parses the file anew, and write() loads the whole object, changes one id and
 * replaces the file, so the other ids carry over.
 */
#include "app/core/SecretStore.h"

#include "app/core/FileHelpers.h"
#include "app/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

namespace {
QJsonObject load()
{
    return QJsonDocument::fromJson(readFileBytes(SecretStore::fileName())).object();
}
} // namespace

QString SecretStore::fileName()
{
    const QFileInfo settings(settingsFileName());
    return settings.dir().filePath(QCoreApplication::applicationName() + QStringLiteral("-secrets.json"));
}

QString SecretStore::read(const QString &id)
{
    return id.isEmpty() ? QString() : load().value(id).toString();
}

bool SecretStore::write(const QString &id, const QString &value)
{
    if (id.isEmpty())
        return false;
    QJsonObject secrets = load();
    if (value.isEmpty())
        secrets.remove(id);
    else
        secrets.insert(id, value);
    QSaveFile file(fileName());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The new file is the user's alone before a byte of it is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // After cancelWriting(), commit() discards the temporary file and returns false, so the
        // existing secrets file stays as it was. The short-write path below relies on the same
        // behaviour.
        file.cancelWriting();
        file.commit();
        return false;
    }
    const QByteArray bytes = QJsonDocument(secrets).toJson();
    if (file.write(bytes) != bytes.size() || !file.flush())
        file.cancelWriting();
    return file.commit();
}

QString SecretStore::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/*
 * Chooses between the system's secret store and the fallback file, and passes each read and write
 * to the chosen one. The choice is made anew on every call by useKeychain, so location, read and
 * write agree as long as useFileOnly is not called in between.
 */
#include "secrets/SecretStore.h"

#include "app/Settings.h"
#include "secrets/SecretFile.h"
#include "secrets/SecretKeychain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QUuid>

namespace {
bool fileOnly = false;

// Asked once: whether a store answers does not change while the program runs.
bool useKeychain()
{
    // The probe runs on the first call and its answer is kept; fileOnly is looked at each time, so
    // useFileOnly works even after that.
    static const bool answers = SecretKeychain::available();
    return !fileOnly && answers;
}
} // namespace

void SecretStore::useFileOnly(bool only)
{
    fileOnly = only;
}

QString SecretStore::fileName()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("tarnwick/secrets.json"));
}

QString SecretStore::oldFileName()
{
    const QFileInfo settings(settingsFileName());
    return settings.dir().filePath(QCoreApplication::applicationName() + QStringLiteral("-secrets.json"));
}

QString SecretStore::location()
{
    return useKeychain() ? QCoreApplication::translate("SecretStore", "the system's secret store")
                         : QDir::toNativeSeparators(fileName());
}

QString SecretStore::read(const QString &id, QString *error)
{
    if (id.isEmpty())
        return QString();
    return useKeychain() ? SecretKeychain::read(id, error) : SecretFile(fileName()).read(id, error);
}

bool SecretStore::write(const QString &id, const QString &value, QString *error)
{
    if (id.isEmpty())
        return false;
    return useKeychain() ? SecretKeychain::write(id, value, error)
                         : SecretFile(fileName()).write(id, value, error);
}

QString SecretStore::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString SecretStore::moveOldFile()
{
    const QString old = oldFileName();
    // When both names lead to the same file there is nothing to move, and going on would end by
    // removing the live store.
    if (!QFileInfo(old).isFile() ||
        QFileInfo(old).absoluteFilePath() == QFileInfo(fileName()).absoluteFilePath())
        return QString();
    QHash<QString, QString> values;
    QString error;
    if (!SecretFile(old).readAll(values, &error))
        return error;
    // The old file goes only after every value is written. If a write fails halfway, the values
    // already copied stay in both places, and the next call writes them again under the same ids.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!write(it.key(), it.value(), &error))
            return error; // kept where it was: nothing is lost
    if (!QFile::remove(old))
        return QCoreApplication::translate("SecretStore", "%1 was copied to %2 but cannot be removed")
            .arg(QDir::toNativeSeparators(old), location());
    return QString();
}

/*
 * Finds triplet files on disk and writes the user's own, together with the project setting that
 * makes the tool look for them. The lookups build their maps from the folders afresh at each call.
 * Both writers compare what is on disk with what they expect, refuse with a message in error when
 * it differs, and only then hand the complete new bytes to writeFileAtomically. The project's
 * setting goes into one of two files, picked by whether the manifest already has a configuration
 * member.
 */
#include "triplets/OverlayTriplets.h"

#include "app/FileHelpers.h"
#include "formats/ConfigurationEdit.h"
#include "formats/ManifestEdit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("OverlayTriplets", source);
}

constexpr qint64 configurationLimit = 4 * 1024 * 1024;
} // namespace

QMap<QString, QString> tripletFilesIn(const QString &folder)
{
    QMap<QString, QString> files;
    const QDir dir(folder);
    for (const QFileInfo &info :
         dir.entryInfoList({QStringLiteral("*.cmake")}, QDir::Files | QDir::Readable, QDir::Name))
        files.insert(info.completeBaseName(), info.filePath());
    return files;
}

QMap<QString, QString> toolTripletFiles(const QString &toolRoot)
{
    QMap<QString, QString> files =
        tripletFilesIn(QDir(toolRoot).filePath(QStringLiteral("triplets/community")));
    const QMap<QString, QString> builtIn =
        tripletFilesIn(QDir(toolRoot).filePath(QStringLiteral("triplets")));
    // The files directly under triplets/ go in second, so a name found in both folders ends up
    // with that path and not the one under community/.
    for (auto it = builtIn.begin(); it != builtIn.end(); ++it)
        files.insert(it.key(), it.value());
    return files;
}

QString projectTripletsFolder(const QString &projectFolder)
{
    return QDir(projectFolder).filePath(QStringLiteral("triplets"));
}

bool addProjectOverlayTriplets(const QString &projectFolder, QString *changedFile, QString *error)
{
    changedFile->clear();
    const QDir project(projectFolder);
    const QString manifestPath = project.filePath(QStringLiteral("vcpkg.json"));
    const QString configurationPath = project.filePath(QStringLiteral("vcpkg-configuration.json"));
    const FileRead manifest = readRegularFile(manifestPath, configurationLimit);
    // A cut read holds only the start of the file; editing that and writing it back would drop the
    // rest.
    if (!manifest.ok() || manifest.cut) {
        *error = text("%1 cannot be read: %2")
                     .arg(QDir::toNativeSeparators(manifestPath),
                          manifest.cut ? text("it is too large") : manifest.problem);
        return false;
    }
    // Bytes that do not parse as a JSON object give an empty object here, so the member counts as
    // absent and the separate configuration file is used.
    const bool inManifest =
        QJsonDocument::fromJson(manifest.bytes).object().contains(QStringLiteral("vcpkg-configuration"));
    QString path = inManifest ? manifestPath : configurationPath;
    QByteArray before = manifest.bytes;
    if (!inManifest) {
        if (!QFileInfo::exists(configurationPath)) {
            const QByteArray fresh = "{\n  \"overlay-triplets\": [ \"./triplets\" ]\n}\n";
            *changedFile = configurationPath;
            return writeFileAtomically(configurationPath, fresh, error);
        }
        const FileRead configuration = readRegularFile(configurationPath, configurationLimit);
        if (!configuration.ok() || configuration.cut) {
            *error = text("%1 cannot be read: %2")
                         .arg(QDir::toNativeSeparators(configurationPath),
                              configuration.cut ? text("it is too large") : configuration.problem);
            return false;
        }
        before = configuration.bytes;
    }
    const ManifestEdit edit = addOverlayTriplets(before, QStringLiteral("./triplets"), inManifest);
    if (!edit.ok) {
        *error = text("%1 was not changed: %2").arg(QDir::toNativeSeparators(path), edit.error);
        return false;
    }
    // An edit that is ok but has no text means there is nothing to change: this is success, and
    // changedFile stays empty.
    if (edit.json.isEmpty())
        return true;
    // Read again just before writing: a change made meanwhile is not written over.
    if (readRegularFile(path, configurationLimit).bytes != before) {
        *error =
            text("%1 changed on disk meanwhile: nothing was written").arg(QDir::toNativeSeparators(path));
        return false;
    }
    *changedFile = path;
    return writeFileAtomically(path, edit.json, error);
}

bool saveTripletFile(const QString &folder, const QString &name, const QByteArray &bytes,
                     const QByteArray *readBefore, QString *error)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".cmake"));
    // mkpath also succeeds for a folder that exists already, so it takes the second test to catch
    // one that is read-only.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        *error = text("%1 cannot be written to").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const bool exists = QFileInfo::exists(path);
    if (!readBefore && exists) {
        *error = text("%1 exists already").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // An edit needs the file to be there with the very bytes the caller started from. One deleted
    // meanwhile is refused as well, not created anew.
    if (readBefore && (!exists || readRegularFile(path, configurationLimit).bytes != *readBefore)) {
        *error = text("%1 changed on disk since it was read: nothing was written")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return writeFileAtomically(path, bytes, error);
}

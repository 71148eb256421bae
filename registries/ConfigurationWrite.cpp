/*
 * Runs one caller-supplied edit over a project's configuration and writes the outcome only while
 * the file on disk still matches what the caller last showed. The bytes pass through a fixed
 * order: read, compare with the shown bytes, edit in memory, read again, write. Each early return
 * before the write leaves ok false with a message in error, except an edit that had nothing to do.
 */
#include "registries/ConfigurationWrite.h"

#include "app/FileHelpers.h"
#include "formats/RegistryConfiguration.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("ConfigurationWrite", source);
}
} // namespace

ConfigurationWrite editProjectConfiguration(const QString &projectFolder, const ConfigurationEdit &edit,
                                            const QByteArray &seen)
{
    ConfigurationWrite result;
    const RegistryConfiguration now = readRegistryConfiguration(projectFolder);
    result.file = now.file;
    const QString shown = QDir::toNativeSeparators(now.file);
    if (!now.error.isEmpty()) {
        result.error = now.error;
        return result;
    }
    if (!now.problems.isEmpty()) {
        result.error = text("%1 was not changed: %2").arg(shown, now.problems.join(QStringLiteral("; ")));
        return result;
    }
    // QByteArray compares null and empty as equal, so the isNull test is what tells a missing file
    // from an empty one.
    if (now.bytes != seen || now.bytes.isNull() != seen.isNull()) {
        result.error =
            text("%1 changed on disk since it was read: nothing was written. It is shown again as it is now.")
                .arg(shown);
        return result;
    }
    const QByteArray before =
        now.bytes.isNull() ? QByteArray("{\n  \"$schema\": "
                                        "\"https://raw.githubusercontent.com/microsoft/vcpkg-tool/main/docs/"
                                        "vcpkg-configuration.schema.json\"\n}\n")
                           : now.bytes;
    const ManifestEdit made = edit(before, now.inManifest);
    if (!made.ok) {
        result.error = text("%1 was not changed: %2").arg(shown, made.error);
        return result;
    }
    // Returning here also keeps a missing file missing: the skeleton above is never written by
    // itself.
    if (made.json.isEmpty()) {
        result.ok = result.unchanged = true;
        return result;
    }
    // Read again just before writing: a change made meanwhile is not written over.
    const FileRead again = readRegularFile(now.file, 4 * 1024 * 1024);
    // With no file at first, a read that succeeds now means one appeared meanwhile.
    if (now.bytes.isNull() ? again.ok() : again.bytes != now.bytes) {
        result.error = text("%1 changed on disk meanwhile: nothing was written").arg(shown);
        return result;
    }
    result.ok = writeFileAtomically(now.file, made.json, &result.error);
    return result;
}

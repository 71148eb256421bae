/*
 * Reads a project's manifest into a Manifest, and finds the tool's message about a failed load in
 * its output lines. The overload with two arguments runs the plain one first and then fills in
 * what the separate configuration file may add. A baseline is looked for in "builtin-baseline",
 * then in the embedded configuration, then in the separate file, and baselineSource records which
 * of them gave it.
 */
#include "formats/ManifestParser.h"

#include "formats/PortVersions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A missing or mistyped step yields an empty object or string, so the result is simply empty when
// there is no such baseline.
QString defaultRegistryBaseline(const QJsonObject &configuration)
{
    return configuration.value(QStringLiteral("default-registry"))
        .toObject()
        .value(QStringLiteral("baseline"))
        .toString();
}

QStringList overlayPortsOf(const QJsonObject &configuration)
{
    QStringList folders;
    for (const QJsonValue &folder : configuration.value(QStringLiteral("overlay-ports")).toArray())
        if (folder.isString() && !folder.toString().isEmpty())
            folders << folder.toString();
    return folders;
}
} // namespace

// An invalid manifest is returned as it is, with its error; the configuration cannot repair it.
Manifest parseManifest(const QByteArray &json, const QByteArray &configurationJson)
{
    Manifest manifest = parseManifest(json);
    if (!manifest.valid || configurationJson.isEmpty())
        return manifest;
    // The tool reads one configuration: the manifest's own when it has one.
    if (QJsonDocument::fromJson(json).object().contains(QStringLiteral("vcpkg-configuration")))
        return manifest;
    // A configuration that does not parse becomes an empty object and so adds neither folders nor
    // a baseline; no error is reported for it.
    const QJsonObject configuration = QJsonDocument::fromJson(configurationJson).object();
    // Set before the baseline is looked at, because the overlay folders count even when the
    // manifest has a "builtin-baseline" and the function returns early.
    manifest.overlayPorts = overlayPortsOf(configuration);
    if (!manifest.baseline.isEmpty())
        return manifest;
    manifest.baseline = defaultRegistryBaseline(configuration);
    if (!manifest.baseline.isEmpty())
        manifest.baselineSource = Manifest::BaselineFromConfigurationFile;
    return manifest;
}

Manifest parseManifest(const QByteArray &json)
{
    Manifest manifest;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON may still be an array, for which Qt reports no error, so that case needs a
        // text of its own.
        manifest.error = error.error != QJsonParseError::NoError ? error.errorString()
                                                                 : QStringLiteral("not a JSON object");
        return manifest;
    }
    const QJsonObject o = document.object();
    // Validity means only that the file is a JSON object; absent fields stay empty.
    manifest.valid = true;
    manifest.name = o.value(QStringLiteral("name")).toString();
    manifest.version = versionOf(o);
    manifest.baseline = o.value(QStringLiteral("builtin-baseline")).toString();
    if (!manifest.baseline.isEmpty()) {
        manifest.baselineSource = Manifest::BaselineFromManifest;
    } else {
        manifest.baseline =
            defaultRegistryBaseline(o.value(QStringLiteral("vcpkg-configuration")).toObject());
        if (!manifest.baseline.isEmpty())
            manifest.baselineSource = Manifest::BaselineFromEmbeddedConfiguration;
    }
    manifest.overlayPorts = overlayPortsOf(o.value(QStringLiteral("vcpkg-configuration")).toObject());
    for (const QJsonValue &v : o.value(QStringLiteral("overrides")).toArray()) {
        const QJsonObject entry = v.toObject();
        const PortVersion pinned{versionOf(entry), entry.value(QStringLiteral("port-version")).toInt()};
        // Entries without a string name are skipped. If a port is listed twice, the later entry
        // replaces the earlier one in the hash.
        if (entry.value(QStringLiteral("name")).isString())
            manifest.overrides.insert(entry.value(QStringLiteral("name")).toString(), pinned.text());
    }
    const QJsonArray dependencies = o.value(QStringLiteral("dependencies")).toArray();
    for (int i = 0; i < dependencies.size(); ++i) {
        const QJsonValue v = dependencies.at(i);
        ManifestDependency d;
        // Assigns only the base part; the position and minimum version of the derived struct are
        // filled separately.
        static_cast<DependencyInfo &>(d) = dependencyOf(v);
        // The index in the file's array, not in the list built here: if entry 1 has no name it is
        // skipped, and entry 2 lands at list index 1 with position 2. The edits by position need
        // the file's index.
        d.position = i;
        d.minimumVersion = v.toObject().value(QStringLiteral("version>=")).toString();
        if (!d.name.isEmpty())
            manifest.dependencies << d;
    }
    return manifest;
}

// Takes the first line that starts with the phrase and those after it up to a blank line or the
// end, joined by line breaks.
QString manifestLoadFailure(const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).startsWith(QLatin1String("Failed to load manifest")))
            continue;
        QStringList message;
        for (int j = i; j < lines.size() && !lines.at(j).trimmed().isEmpty(); ++j)
            message << lines.at(j);
        return message.join(QLatin1Char('\n'));
    }
    return QString();
}

/*
 * Lists the versions of a port from the registry's two JSON files and marks the one the baseline
 * picks. The file reader only builds the paths and hands the bytes on, so all parsing can be run
 * without a disk. Entries keep the order of the versions file, since nothing sorts them.
 */
#include "formats/PortVersions.h"

#include "app/FileHelpers.h"
#include "formats/Baseline.h"
#include "formats/PortJson.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<PortVersion> parsePortVersions(const QByteArray &versionsJson, const QByteArray &baselineJson,
                                     const QString &port)
{
    QList<PortVersion> versions;
    // A port the baseline does not name gives an empty base version, and then no entry is marked.
    const BaselineVersion base = parseBaselineVersions(baselineJson).value(port);
    static const char *const schemes[] = {"version", "version-semver", "version-date", "version-string"};
    for (const QJsonValue &item :
         QJsonDocument::fromJson(versionsJson).object().value(QStringLiteral("versions")).toArray()) {
        const QJsonObject entry = item.toObject();
        PortVersion version;
        for (const char *scheme : schemes)
            if (entry.contains(QLatin1String(scheme)))
                version.version = entry.value(QLatin1String(scheme)).toString();
        // An entry without a usable version text is left out and does not end the list.
        if (version.version.isEmpty())
            continue;
        version.portVersion = entry.value(QStringLiteral("port-version")).toInt();
        // Both parts must agree: with a baseline of 1.3.2#2, the entries 1.3.2#1 and 1.3.2 stay
        // unmarked. A missing "port-version" counts as 0.
        version.baseline = !base.version.isEmpty() && version.version == base.version &&
                           version.portVersion == base.portVersion;
        versions.append(version);
    }
    return versions;
}

QList<PortVersion> readPortVersions(const QString &toolRoot, const QString &port)
{
    // The name becomes part of a path below, so it is checked before any file is touched.
    if (toolRoot.isEmpty() || !isPortName(port))
        return {};
    const QDir versions(QDir(toolRoot).filePath(QStringLiteral("versions")));
    // For "zlib" this is versions/z-/zlib.json.
    const QString file =
        versions.filePath(port.left(1).toLower() + QStringLiteral("-/") + port + QStringLiteral(".json"));
    return parsePortVersions(readFileBytes(file),
                             readFileBytes(versions.filePath(QStringLiteral("baseline.json"))), port);
}

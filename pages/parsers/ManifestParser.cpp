/*
 * Reads a vcpkg.json into a Manifest, and picks the tool's message about an unreadable manifest
 * out of its output lines. Members that are absent or of another type come out as empty values and
 * do not make the manifest invalid; only broken JSON or a root that is no object does.
 */
#include "pages/parsers/ManifestParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Manifest parseManifest(const QByteArray &json)
{
    Manifest manifest;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        manifest.error = error.error != QJsonParseError::NoError ? error.errorString()
                                                                 : QStringLiteral("not a JSON object");
        return manifest;
    }
    const QJsonObject o = document.object();
    manifest.valid = true;
    manifest.name = o.value(QStringLiteral("name")).toString();
    // The first of these members that holds a string wins, in this order.
    for (const char *field : {"version", "version-semver", "version-date", "version-string"}) {
        if (o.value(QLatin1String(field)).isString()) {
            manifest.version = o.value(QLatin1String(field)).toString();
            break;
        }
    }
    manifest.baseline = o.value(QStringLiteral("builtin-baseline")).toString();
    const QJsonArray dependencies = o.value(QStringLiteral("dependencies")).toArray();
    for (int i = 0; i < dependencies.size(); ++i) {
        const QJsonValue v = dependencies.at(i);
        ManifestDependency d;
        // The index in the file's array, counted over entries that are dropped below too.
        // removeManifestDependencies counts the same way, so a position must not be renumbered
        // after the filtering.
        d.position = i;
        if (v.isString()) {
            d.name = v.toString();
        } else {
            const QJsonObject dep = v.toObject();
            d.name = dep.value(QStringLiteral("name")).toString();
            // A feature is either a plain string or an object with a name.
            for (const QJsonValue &f : dep.value(QStringLiteral("features")).toArray())
                d.features << (f.isObject() ? f.toObject().value(QStringLiteral("name")).toString() : f.toString());
            d.minimumVersion = dep.value(QStringLiteral("version>=")).toString();
            d.platform = dep.value(QStringLiteral("platform")).toString();
            d.host = dep.value(QStringLiteral("host")).toBool();
        }
        // An entry that is neither a string nor an object with a name ends up here without one and
        // is left out.
        if (!d.name.isEmpty())
            manifest.dependencies << d;
    }
    return manifest;
}

QString manifestLoadFailure(const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).startsWith(QLatin1String("Failed to load manifest")))
            continue;
        QStringList message;
        // The message runs from the marker line up to the next blank line or the end of the
        // output; later messages are not looked at.
        for (int j = i; j < lines.size() && !lines.at(j).trimmed().isEmpty(); ++j)
            message << lines.at(j);
        return message.join(QLatin1Char('\n'));
    }
    return QString();
}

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
    for (const char *field : {"version", "version-semver", "version-date", "version-string"}) {
        if (o.value(QLatin1String(field)).isString()) {
            manifest.version = o.value(QLatin1String(field)).toString();
            break;
        }
    }
    manifest.baseline = o.value(QStringLiteral("builtin-baseline")).toString();
    for (const QJsonValue &v : o.value(QStringLiteral("dependencies")).toArray()) {
        ManifestDependency d;
        if (v.isString()) {
            d.name = v.toString();
        } else {
            const QJsonObject dep = v.toObject();
            d.name = dep.value(QStringLiteral("name")).toString();
            for (const QJsonValue &f : dep.value(QStringLiteral("features")).toArray())
                d.features << (f.isObject() ? f.toObject().value(QStringLiteral("name")).toString() : f.toString());
            d.minimumVersion = dep.value(QStringLiteral("version>=")).toString();
            d.platform = dep.value(QStringLiteral("platform")).toString();
            d.host = dep.value(QStringLiteral("host")).toBool();
        }
        if (!d.name.isEmpty())
            manifest.dependencies << d;
    }
    return manifest;
}

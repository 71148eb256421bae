/*
 * Turns a registry's baseline JSON into a table of versions by port, and joins a version and its
 * port-version into one text.
 */
#include "formats/Baseline.h"

#include <QJsonDocument>
#include <QJsonObject>

QString versionText(const QString &version, int portVersion)
{
    return portVersion > 0 ? version + QLatin1Char('#') + QString::number(portVersion) : version;
}

QHash<QString, BaselineVersion> parseBaselineVersions(const QByteArray &json)
{
    QHash<QString, BaselineVersion> baseline;
    // Bytes that do not parse, or a missing "default", give an empty object here, so the loop adds
    // nothing.
    const QJsonObject ports =
        QJsonDocument::fromJson(json).object().value(QStringLiteral("default")).toObject();
    for (auto it = ports.begin(); it != ports.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        baseline.insert(it.key(), {entry.value(QStringLiteral("baseline")).toString(),
                                   entry.value(QStringLiteral("port-version")).toInt()});
    }
    return baseline;
}

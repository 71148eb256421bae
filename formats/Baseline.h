#pragma once

#include <QHash>
#include <QString>

// A version as the tool writes it: "1.3.1", or "1.3.1#2" when the port-version is above 0.
QString versionText(const QString &version, int portVersion);

// One port's entry in a registry's versions/baseline.json.
struct BaselineVersion
{
    QString version;
    int portVersion = 0;

    QString text() const { return versionText(version, portVersion); }
};

// The "default" entries of versions/baseline.json, by port; none for bytes that are not such a file.
QHash<QString, BaselineVersion> parseBaselineVersions(const QByteArray &json);

#pragma once

#include "formats/Baseline.h"

#include <QList>
#include <QString>

// One known version of a port, from the registry's versions file.
struct PortVersion
{
    QString version;       // "1.3.2"
    int portVersion = 0;   // the "#2" of "1.3.2#2"
    bool baseline = false; // the registry's baseline version of the port

    QString text() const { return versionText(version, portVersion); }
};

// Every version of a port the tool's registry knows, newest first, from
// versions/<first letter>-/<port>.json under the tool's root; the one
// versions/baseline.json names marked. Empty when the root has no such file.
QList<PortVersion> readPortVersions(const QString &toolRoot, const QString &port);
// The same from the two files' bytes.
QList<PortVersion> parsePortVersions(const QByteArray &versionsJson, const QByteArray &baselineJson,
                                     const QString &port);

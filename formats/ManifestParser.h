#pragma once

#include "formats/PortJson.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct ManifestDependency : DependencyInfo
{
    QString minimumVersion; // "version>="
    int position = 0;       // in the file's "dependencies" array
};

// A project's vcpkg.json as far as the window shows it.
struct Manifest
{
    bool valid = false;
    QString error; // why it could not be read
    QString name;
    QString version;
    QString baseline; // where the tool reads it: "builtin-baseline", else the default registry's
    // Where it came from: BaselineFromManifest ("builtin-baseline"), or the default
    // registry's "baseline" in the manifest's "vcpkg-configuration" or in vcpkg-configuration.json.
    enum BaselineSource {
        NoBaseline,
        BaselineFromManifest,
        BaselineFromEmbeddedConfiguration,
        BaselineFromConfigurationFile
    };
    BaselineSource baselineSource = NoBaseline;
    QList<ManifestDependency> dependencies;
    QHash<QString, QString> overrides; // port to its pinned version ("1.3.1", "1.3.2#2")
    // "overlay-ports" of the configuration the tool reads (the manifest's own, else
    // vcpkg-configuration.json), as written: relative ones are from the project's folder.
    QStringList overlayPorts;
};

Manifest parseManifest(const QByteArray &json);
// The same, with the project's vcpkg-configuration.json beside it (empty: none):
// `vcpkg new` puts the baseline there, in the default registry.
Manifest parseManifest(const QByteArray &json, const QByteArray &configurationJson);

// The tool's own words when it could not load a manifest ("Failed to load
// manifest from directory …", file:line:column, the caret lines); empty when
// the output says nothing of it.
QString manifestLoadFailure(const QStringList &lines);

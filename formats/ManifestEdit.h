#pragma once

#include "formats/JsonSpanEdit.h"
#include "formats/PortVersions.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

// Takes the entries at these positions out of the manifest's "dependencies"
// array and leaves every other byte of the file as it was: the user's order,
// spacing and members stay. The result is checked against the input as JSON.
ManifestEdit removeManifestDependencies(const QByteArray &json, const QSet<int> &positions);

// Version edits, made the same way: only the entries concerned change.
// The port at this version in "overrides" (added when the file has none),
// in place of an earlier override of it.
ManifestEdit pinManifestVersion(const QByteArray &json, const QString &port, const PortVersion &version);
// "version>=" on the dependency at this position of "dependencies".
ManifestEdit requireManifestVersion(const QByteArray &json, int position, const PortVersion &version);
// "default-features": false on the dependency at this position of "dependencies" (the features it names
// stay).
ManifestEdit turnDefaultFeaturesOff(const QByteArray &json, int position);
// The port's override and its dependency's "version>=" taken away.
ManifestEdit unpinManifestVersion(const QByteArray &json, const QString &port);

// A new project's manifest: the name, no dependencies and, when known, the
// baseline that pins the registry to the tool's own checkout.
QByteArray newManifestJson(const QString &name, const QString &baseline);

// A folder's name as the tool accepts it for a port: lowercase letters, digits
// and single hyphens.
QString manifestNameForFolder(const QString &folderName);

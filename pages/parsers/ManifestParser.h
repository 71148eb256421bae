#pragma once

#include "pages/parsers/PortJson.h"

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
    QString baseline; // "builtin-baseline"
    QList<ManifestDependency> dependencies;
    QHash<QString, QString> overrides; // port to its pinned version ("1.3.1", "1.3.2#2")
};

Manifest parseManifest(const QByteArray &json);

// The tool's own words when it could not load a manifest ("Failed to load
// manifest from directory …", file:line:column, the caret lines); empty when
// the output says nothing of it.
QString manifestLoadFailure(const QStringList &lines);

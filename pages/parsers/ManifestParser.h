#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ManifestDependency
{
    QString name;
    QStringList features;
    QString minimumVersion; // "version>="
    QString platform;
    bool host = false;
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
};

Manifest parseManifest(const QByteArray &json);

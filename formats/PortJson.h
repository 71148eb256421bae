#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// A dependency as a port's or a project's manifest writes it: a bare name, or
// an object with name, features, host and platform.
struct DependencyInfo
{
    QString name;
    QStringList features;
    bool host = false;
    QString platform;            // empty: on every platform
    bool defaultFeatures = true; // "default-features": false asks for none
};

// Empty name for anything that is neither form.
DependencyInfo dependencyOf(const QJsonValue &value);
// The entries of a "dependencies" (or "default-features") array that name something.
QList<DependencyInfo> dependenciesOf(const QJsonValue &value);

// The version under whichever of the manifest's version fields is present;
// field, when given, gets that field's name.
QString versionOf(const QJsonObject &manifest, QString *field = nullptr);

// Whether a name is a port's as the registry names them: lower-case letters,
// digits and dashes. Such a name never leaves a folder it is joined to.
bool isPortName(const QString &name);

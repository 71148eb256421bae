#pragma once

#include "formats/PortJson.h"
#include "formats/PortVersions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct FeatureInfo
{
    QString name;
    QString description;
    QString supports;
    QList<DependencyInfo> dependencies;
};

// One result of `x-package-info --x-json`, for a port or (with --x-installed)
// an installed package.
struct PackageDetails
{
    QString name;
    QString version;
    QString versionField; // "version", "version-date", "version-semver" or "version-string"
    int portVersion = 0;
    QStringList description; // every paragraph
    QString homepage;
    QString documentation;
    QString license;
    QString supports;
    QList<DependencyInfo> dependencies;
    QList<DependencyInfo> defaultFeatures;
    QList<FeatureInfo> features;
    // Installed packages only:
    bool installed = false;
    QString triplet;
    QStringList installedFeatures;
    QString usage;
    // The installed packages (name:triplet) that depend on this one.
    QStringList requiredBy;
    // Not from the tool's answer: the versions its registry knows of the port.
    QList<PortVersion> versions;
};

// The results by the names asked for ("zlib", or "zlib:x64-linux" with --x-installed).
// A name the tool did not know is simply absent (the tool exits 1 all the same).
QHash<QString, PackageDetails> parsePackageInfo(const QByteArray &json);
// A port's own vcpkg.json, as the registry's ports folder holds it: the same
// fields as the tool's answer for the port. Empty name when it is no manifest.
PackageDetails parsePortManifest(const QByteArray &json);
// The port's manifest from the registry's ports folder under the tool's root
// (ports/<name>/vcpkg.json), as a clone of the tool holds every port's: what
// `x-package-info` would answer, without starting the tool. Empty name when
// there is none (an overlay port, a tool without the folder, no port name).
PackageDetails readRegistryPort(const QString &toolRoot, const QString &name);

// The details as rich text: every text of the tool escaped; links only for
// http and https addresses.
QString packageDetailsHtml(const PackageDetails &details);
// "1.3.2#2"
QString fullVersion(const PackageDetails &details);
// An installed package's details with what its port says besides: the
// description, links, license, features and the dependencies with their
// features; the installed version, triplet, features and usage stay.
PackageDetails withPort(const PackageDetails &installed, const PackageDetails &port);

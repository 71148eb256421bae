#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One installed package as the tool's status database records it.
struct InstalledPackage
{
    QString name;
    QString triplet;
    QString version;      // "1.3.1#2"
    QStringList features; // installed beyond core
    QString description;  // the port's, whole: "Description" of the package's own paragraph
    QMap<QString, QString> featureDescriptions; // by feature
    QStringList depends;                        // "zlib:x64-linux", its features' dependencies included
    QMap<QString, QStringList>
        dependsByFeature; // the same by the paragraph that names them: "core" or a feature
    QString key() const { return name + QLatin1Char(':') + triplet; }
};

struct InstalledStatus
{
    QList<InstalledPackage> packages; // in the order the database first names them
    QStringList problems;             // paragraphs that could not be read, files that could not be
};

// The database's files in the order the tool applies them: status, then each
// update; a later paragraph of the same package and feature replaces an earlier one.
InstalledStatus parseInstalledStatus(const QList<QByteArray> &files);
// installedRoot/vcpkg/status and installedRoot/vcpkg/updates/*.
InstalledStatus readInstalledStatus(const QString &installedRoot);

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Triplet files by name ("x64-linux" → its .cmake file) in one folder.
QMap<QString, QString> tripletFilesIn(const QString &folder);
// The tool's own: triplets/ and triplets/community/ under its root. Never written to.
QMap<QString, QString> toolTripletFiles(const QString &toolRoot);

// Where a project keeps its own triplets: triplets/ beside vcpkg.json.
QString projectTripletsFolder(const QString &projectFolder);
// "./triplets" in the project's "overlay-triplets": in vcpkg-configuration.json, or in the manifest's
// "vcpkg-configuration" member when it has one (the tool refuses both at once), else a new
// vcpkg-configuration.json. Every other byte stays; changedFile: the file written, empty when the
// folder was there already.
bool addProjectOverlayTriplets(const QString &projectFolder, QString *changedFile, QString *error);

// Writes a triplet file into folder (made when missing). readBefore: the bytes it had when
// the user began, or null for a new triplet; refused when the file is there (new) or differs from them.
bool saveTripletFile(const QString &folder, const QString &name, const QByteArray &bytes,
                     const QByteArray *readBefore, QString *error);

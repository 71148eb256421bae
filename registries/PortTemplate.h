#pragma once

#include <QByteArray>
#include <QString>

// A new port from a template: its vcpkg.json and portfile.cmake.
struct PortDraft
{
    enum class Kind {
        HeaderOnlyFromGit,    // headers under include/ of a git repository at a commit
        HeaderOnlyFromFolder, // the same from a folder on this machine
        CMakeLibraryFromGit,  // a CMake project that installs a package configuration
    };
    Kind kind = Kind::HeaderOnlyFromGit;
    QString name;
    QString version = QStringLiteral("1.0.0");
    QString description;
    QString homepage;
    QString license;                                 // an SPDX expression; empty: none declared
    QString source;                                  // the repository's URL or the folder
    QString reference;                               // the commit vcpkg_from_git takes (40 hex digits)
    QString licenseFile = QStringLiteral("LICENSE"); // in the source, installed as the copyright
};

// Why the draft cannot be written (its name, version, source, what CMake would
// read as more than text); empty when it can.
QString portDraftProblem(const PortDraft &draft);
QByteArray portManifestJson(const PortDraft &draft);
QByteArray portfileCmake(const PortDraft &draft);
// ports/<name>/vcpkg.json and portfile.cmake under portsFolder; refused when the port's folder is there
// already.
bool writeNewPort(const QString &portsFolder, const PortDraft &draft, QString *error);

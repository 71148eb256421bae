#pragma once

#include <QString>

// Where the tool, or a project, keeps what it installs: one value, where the tool's root, the
// project's folder and the installed tree would go about as loose strings.
struct ToolPlaces
{
    QString toolRoot;      // the tool's own folder: its ports/, and installed/ outside a project
    QString projectFolder; // empty: classic mode

    static ToolPlaces classic(const QString &toolRoot) { return {toolRoot, QString()}; }
    static ToolPlaces project(const QString &toolRoot, const QString &folder) { return {toolRoot, folder}; }
    // <toolRoot>/installed, or the project's <folder>/vcpkg_installed.
    QString installedRoot() const;
};

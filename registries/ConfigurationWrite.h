#pragma once

#include "formats/ConfigurationEdit.h"
#include "formats/ManifestEdit.h"

#include <QByteArray>
#include <QString>
#include <functional>

// One edit of a project's configuration, made as the manifest's edits are: every
// other byte kept, written atomically, and nothing written over a file that
// changed since the user saw it.
struct ConfigurationWrite
{
    bool ok = false;
    bool unchanged = false; // the edit had nothing to do
    QString file;           // the file written (or that would have been)
    QString error;
};

using ConfigurationEdit = std::function<ManifestEdit(const QByteArray &json, bool inManifest)>;

// The configuration is the manifest's "vcpkg-configuration" member when it has one, else
// vcpkg-configuration.json (begun with its "$schema" when missing). seen: the bytes of that
// file as shown to the user (null: none was there); a file that differs now is not written.
ConfigurationWrite editProjectConfiguration(const QString &projectFolder, const ConfigurationEdit &edit,
                                            const QByteArray &seen);

#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One registry a project's configuration declares: where ports come from.
struct RegistryDeclaration
{
    enum class Kind { Builtin, Git, Filesystem, Artifact, Other, None };
    Kind kind = Kind::Builtin;
    QString kindText;  // as written ("git")
    QString location;  // a git registry's "repository", a filesystem one's "path"
    QString reference; // a git registry's "reference"; empty: its HEAD
    QString baseline;
    QStringList packages; // names and "prefix*" patterns
};

// What the tool reads of a project's registries: from vcpkg-configuration.json, or the
// manifest's "vcpkg-configuration" member when it has one (the tool refuses both).
struct RegistryConfiguration
{
    QString file;            // the file that declares it (or would: vcpkg-configuration.json)
    bool inManifest = false; // the manifest's member
    bool declared = false;   // there is a configuration at all
    QByteArray bytes;        // the declaring file as it was read (null: there is none yet)
    // The default registry: declared, or the tool's own with the manifest's builtin-baseline.
    RegistryDeclaration defaultRegistry;
    bool defaultDeclared = false;
    QList<RegistryDeclaration> registries;
    QStringList overlayPorts; // as written; relative ones are from the project's folder
    QStringList overlayTriplets;
    // Why this program writes nothing to the file: members it does not know, comments.
    QStringList problems;
    QString error; // the file is no JSON object: nothing of it is known
};
Q_DECLARE_METATYPE(RegistryConfiguration)

// manifest: vcpkg.json's bytes; configurationFile: vcpkg-configuration.json's, null when there is none.
RegistryConfiguration parseRegistryConfiguration(const QByteArray &manifest,
                                                 const QByteArray &configurationFile,
                                                 const QString &projectFolder);
// The same read from the project's folder.
RegistryConfiguration readRegistryConfiguration(const QString &projectFolder);

// "git", "filesystem"… and a word for the default when it is the tool's own.
QString registryKindText(const RegistryDeclaration &registry);
// A registry named for a person: "git /srv/registry (main)".
QString registryTitle(const RegistryDeclaration &registry);

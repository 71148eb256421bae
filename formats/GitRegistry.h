#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What git says of the clone the tool lives in, and what an update of it
// would change in the registry's baseline.

// `git status --porcelain=v2 --branch --untracked-files=no`
struct GitBranchState
{
    QString commit;        // branch.oid
    QString branch;        // empty when HEAD is detached
    QString upstream;      // "origin/master"; empty: none
    QStringList changed;   // tracked files with local changes
    QStringList untracked; // listed only when asked for (--untracked-files=all)
};
GitBranchState parseGitStatus(const QStringList &lines);

// versions/baseline.json: port -> "1.3.1" or "1.3.1#2" (port-version > 0).
using Baseline = QHash<QString, QString>;
Baseline parseBaseline(const QByteArray &json);

// The new side of `git diff HEAD <target> -- versions/baseline.json` for the
// ports the diff touches (with its default context, every touched port's
// name, baseline and port-version are in it): their new versions, and the
// ports gone from it.
struct BaselineChanges
{
    Baseline changed;
    QStringList removed;
};
BaselineChanges parseBaselineDiff(const QStringList &diffLines);

struct PortChange
{
    QString port;
    QString before; // empty: added
    QString after;
    bool installed = false;
};

// What an update brings, installed ports first, then by name.
struct RegistryPreview
{
    int commits = 0;
    QList<PortChange> added;
    QList<PortChange> changed;
};
Q_DECLARE_METATYPE(RegistryPreview)

RegistryPreview registryPreview(const Baseline &before, const BaselineChanges &changes,
                                const QStringList &installedPorts, int commits);

// `git rev-list --left-right --count HEAD...<target>`: "local<TAB>upstream".
bool parseLeftRight(const QStringList &lines, int *localOnly, int *upstreamOnly);

// scripts/vcpkg-tool-metadata.txt: VCPKG_TOOL_RELEASE_TAG, the tool release the registry expects.
QString expectedToolRelease(const QByteArray &metadata);
// The release a `vcpkg version` answer names: "2026-07-27" of "… version 2026-07-27-98d7…".
QString toolRelease(const QStringList &versionLines);

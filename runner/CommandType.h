#pragma once

#include <QMetaType>
#include <QString>

// What the runner is asked to run, and the notices of its results. The tool's
// own command words come first (Version to Log, as the tool names them);
// InstallFinished and RemoveFinished are not commands but notices after a
// batch; Git and Bootstrap run another program than the tool.
enum CommandType : int {
    // The tool's commands.
    Version = 0,
    List = 1,
    Search = 2,
    Install = 3,
    Remove = 4,
    Help = 5,
    Integrate = 6,
    Log = 7,
    // Notices: results only, never run.
    InstallFinished = 8,
    RemoveFinished = 9,
    // The tool's later commands.
    // `install --dry-run`: the plan of an install; its own type, so that no
    // page takes it for an install.
    InstallPlan = 10,
    // `update`: which installed packages are outdated.
    Update = 11,
    // `upgrade` (a dry run) and `upgrade --no-dry-run`.
    UpgradePlan = 12,
    Upgrade = 13,
    // `remove --recurse --dry-run`: what a removal takes along.
    RemovePlan = 14,
    // `list` in a project's folder: what is installed for the project.
    ProjectList = 15,
    // The project's own commands, all in its folder: `add port`,
    // `format-manifest`, `install --dry-run`, `install` and `x-update-baseline`.
    ProjectAdd = 16,
    ProjectFormat = 17,
    ProjectInstallPlan = 18,
    ProjectInstall = 19,
    ProjectBaseline = 20,
    // `install --binarysource=… <an installed package>`: whether the tool
    // takes a list of binary caches. A dry run ends before the tool reads them;
    // an install of what is installed reads them and changes nothing.
    BinarySourceCheck = 21,
    // `export --dry-run`: what an export takes along; `export` itself.
    ExportPlan = 22,
    Export = 23,
    // Other programs than the tool: git in a clone, and the clone's bootstrap script.
    Git = 24,
    Bootstrap = 25,
    // The ABI entries of a plan, changing nothing: `x-set-installed <every spec> --dry-run --debug`
    // outside a project, `install --dry-run --debug` in a project's folder.
    AbiPlan = 26,
    ProjectAbiPlan = 27,
    // `install --only-downloads`: fetches the sources of what would build, builds nothing
    // (in a project's folder, the project's).
    DownloadOnly = 28,
    // A registry clone's own commands, in the clone: `x-add-version` and `x-ci-verify-versions`.
    AddVersion = 29,
    VerifyVersions = 30,
};

// The words of the commands Version to Log.
extern const char *const commandWords[8];
// The word of any command type ("install" for InstallPlan); empty for the notices.
QString commandWord(CommandType type);
// Git and Bootstrap: another program than the tool.
bool isOtherProgram(CommandType type);
// Install, Upgrade and ProjectInstall: the tool builds or restores packages.
bool buildsPackages(CommandType type);
// Those and DownloadOnly: the tool fetches sources, through the asset caches when it is given some.
bool downloadsSources(CommandType type);
// Those and Remove: the tool works package by package (the installed tree
// changes, or a package's downloads are fetched).
bool changesPackages(CommandType type);

Q_DECLARE_METATYPE(CommandType)

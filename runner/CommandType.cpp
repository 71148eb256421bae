/*
 * Maps each command type to the word passed to the tool, and sorts types into groups by their
 * effect. The group tests build on one another, from building through downloading to changing
 * packages, so a type added to buildsPackages() joins the two wider groups as well.
 */
#include "runner/CommandType.h"

// Indexed by the enum's value, so the order must follow Version to Log: Install is 3 and finds
// "install".
const char *const commandWords[8] = {"version", "list", "search",    "install",
                                     "remove",  "help", "integrate", "log"};

QString commandWord(CommandType type)
{
    // The range check keeps the index inside the table; the types it covers have no case below.
    if (type >= Version && type <= Log)
        return QString::fromLatin1(commandWords[type]);
    switch (type) {
    case InstallPlan:
    case ProjectInstallPlan:
    case ProjectInstall:
    case BinarySourceCheck:
        return QStringLiteral("install");
    case Update:
        return QStringLiteral("update");
    case UpgradePlan:
    case Upgrade:
        return QStringLiteral("upgrade");
    case RemovePlan:
        return QStringLiteral("remove");
    case ProjectList:
        return QStringLiteral("list");
    case ProjectAdd:
        return QStringLiteral("add");
    case ProjectFormat:
        return QStringLiteral("format-manifest");
    case ProjectBaseline:
        return QStringLiteral("x-update-baseline");
    case ExportPlan:
    case Export:
        return QStringLiteral("export");
    case AbiPlan:
        return QStringLiteral("x-set-installed");
    case ProjectAbiPlan:
    case DownloadOnly:
        return QStringLiteral("install");
    case AddVersion:
        return QStringLiteral("x-add-version");
    case VerifyVersions:
        return QStringLiteral("x-ci-verify-versions");
    // Git, Bootstrap and the two notices end here and get an empty word.
    default:
        break;
    }
    return QString();
}

bool isOtherProgram(CommandType type)
{
    return type == Git || type == Bootstrap;
}

bool buildsPackages(CommandType type)
{
    return type == Install || type == Upgrade || type == ProjectInstall;
}

bool downloadsSources(CommandType type)
{
    return buildsPackages(type) || type == DownloadOnly;
}

bool changesPackages(CommandType type)
{
    return downloadsSources(type) || type == Remove;
}

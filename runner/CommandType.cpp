#include "runner/CommandType.h"

const char *const commandWords[8] = {"version", "list", "search", "install",
                                     "remove",  "help", "integrate", "log"};

QString commandWord(CommandType type)
{
    if (type >= Version && type <= Log)
        return QString::fromLatin1(commandWords[type]);
    if (type == InstallPlan)
        return QStringLiteral("install");
    return QString();
}

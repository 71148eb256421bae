#include "registryupdate/BootstrapScript.h"

#include <QDir>

BootstrapCommand bootstrapCommand(const QString &root)
{
    BootstrapCommand command;
    command.script = QDir(root).filePath(QStringLiteral("bootstrap-vcpkg.sh"));
    // Through sh: a clone checked out without its execute bits still runs.
    command.program = QStringLiteral("/bin/sh");
    command.arguments = QStringList{command.script};
    return command;
}

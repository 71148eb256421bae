/*
 * Builds the command line for the root's batch file, which needs the Windows command shell to
 * interpret it; /c makes the shell end with the script.
 */
#include "registryupdate/BootstrapScript.h"

#include <QDir>
#include <QProcessEnvironment>

BootstrapCommand bootstrapCommand(const QString &root)
{
    BootstrapCommand command;
    command.script = QDir::toNativeSeparators(QDir(root).filePath(QStringLiteral("bootstrap-vcpkg.bat")));
    const QString shell = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ComSpec"));
    // Without ComSpec the bare name is used, left to the system's program search.
    command.program = shell.isEmpty() ? QStringLiteral("cmd.exe") : shell;
    command.arguments = QStringList{QStringLiteral("/c"), command.script};
    return command;
}

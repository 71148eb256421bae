#include "window/CommandPrompt.h"

#include <QProcess>
#include <QProcessEnvironment>

QString commandPromptProgram()
{
    // Where Windows itself says its command interpreter is.
    return qEnvironmentVariable("ComSpec", QStringLiteral("C:/Windows/System32/cmd.exe"));
}

bool openCommandPromptIn(const QString &toolFolder, const QString &startupPath)
{
    // The console gets the user's PATH and the tool's folder through its own
    // process: the program's environment and folder, which the runner's
    // worker reads, are never touched. A detached console program gets a
    // console of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), startupPath);
    QProcess process;
    process.setProgram(commandPromptProgram());
    process.setWorkingDirectory(toolFolder);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

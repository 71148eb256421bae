/*
 * Opens a terminal emulator as a process of its own, or reports through the return value that it
 * couldn't. Both entry points find the program through terminalOn(), so they agree as long as they
 * are given the same PATH.
 */
#include "window/CommandPrompt.h"

#include "app/App.h"
#include "runner/ToolLocator.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
QString terminalOn(const QString &pathValue)
{
    return findTerminal(pathValue, qEnvironmentVariable("TERMINAL"));
}
} // namespace

QString commandPromptProgram()
{
    return terminalOn(App::startupPath());
}

bool openCommandPromptIn(const QString &toolFolder, const QString &startupPath)
{
    const QString terminal = terminalOn(startupPath);
    if (terminal.isEmpty()) {
        qWarning("No terminal emulator found: install one or set TERMINAL to its name");
        return false;
    }
    // The child gets the user's PATH; the program's own PATH is never touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces PATH in this copy only; the remaining variables pass through as they are.
    environment.insert(QStringLiteral("PATH"), startupPath);
    QProcess process;
    process.setProgram(terminal);
    process.setWorkingDirectory(toolFolder);
    process.setProcessEnvironment(environment);
    // Detached, so the terminal keeps running after the local QProcess is destroyed.
    if (!process.startDetached()) {
        qWarning("Couldn't start the terminal %s", qPrintable(terminal));
        return false;
    }
    return true;
}

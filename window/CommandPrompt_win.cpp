#include "window/CommandPrompt.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

QString commandPromptProgram()
{
    return QStringLiteral("C:/Windows/System32/cmd.exe");
}

bool openCommandPromptIn(const QString &toolFolder, const QString &startupPath)
{
    qputenv("PATH", startupPath.toUtf8());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(toolFolder);
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(commandPromptProgram()));
    QDir::setCurrent(previous);
    qputenv("PATH", toolFolder.toUtf8());
    return opened;
}

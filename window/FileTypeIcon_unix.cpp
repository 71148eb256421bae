#include "window/FileTypeIcon.h"

#include "runner/ToolLocator.h"

#include <QFileInfo>
#include <QMimeDatabase>

// The desktop's icon theme by the file's type; terminal programs get the terminal icon.
QIcon platformFileIcon(const QString &path, bool isDirectory)
{
    if (isDirectory)
        return QIcon::fromTheme(QStringLiteral("folder"));
    if (path.isEmpty())
        return QIcon();
    const QFileInfo info(path);
    if (info.isExecutable() && isTerminalProgram(path))
        return QIcon::fromTheme(QStringLiteral("utilities-terminal"),
                                QIcon::fromTheme(QStringLiteral("terminal")));
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
}

/*
 * Picks the installed tree's path from the two folders; a non-empty projectFolder wins.
 */
#include "formats/ToolPlaces.h"

#include <QDir>

QString ToolPlaces::installedRoot() const
{
    return projectFolder.isEmpty() ? QDir(toolRoot).filePath(QStringLiteral("installed"))
                                   : QDir(projectFolder).filePath(QStringLiteral("vcpkg_installed"));
}

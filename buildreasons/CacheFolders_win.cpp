/*
 * Takes VCPKG_DEFAULT_BINARY_CACHE as it stands, else vcpkg/archives under LOCALAPPDATA, without
 * checking that the folder exists.
 */
#include "buildreasons/CacheFolders.h"

#include <QDir>

QString defaultBinaryCacheFolder()
{
    const QString set = qEnvironmentVariable("VCPKG_DEFAULT_BINARY_CACHE");
    if (!set.isEmpty())
        return set;
    return QDir(qEnvironmentVariable("LOCALAPPDATA")).filePath(QStringLiteral("vcpkg/archives"));
}

/*
 * Finds the default archive folder from VCPKG_DEFAULT_BINARY_CACHE, else under XDG_CACHE_HOME,
 * else under ~/.cache, without checking that it exists.
 */
#include "buildreasons/CacheFolders.h"

#include <QDir>

QString defaultBinaryCacheFolder()
{
    const QString set = qEnvironmentVariable("VCPKG_DEFAULT_BINARY_CACHE");
    if (!set.isEmpty())
        return set;
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    return QDir(cache.isEmpty() ? QDir::home().filePath(QStringLiteral(".cache")) : cache)
        .filePath(QStringLiteral("vcpkg/archives"));
}

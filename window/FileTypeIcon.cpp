/*
 * Finds a path's icon through a process-wide cache, calling the given lookup when the type is not
 * cached or not yet known.
 */
#include "window/FileTypeIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {
QMap<QString, QIcon> &iconCache()
{
    static QMap<QString, QIcon> cache;
    return cache;
}
} // namespace

FileIconKey fileIconCacheKey(const QString &path, const QString &suffix, bool isRoot, bool isDirectory)
{
    // Such files can carry icons of their own, so one suffix does not mean one icon.
    if (suffix == QLatin1String("exe") || suffix == QLatin1String("ico"))
        return {false, QString()};
    // Tested before isDirectory, as a root is a folder too but may have its own icon.
    if (isRoot)
        return {true, path};
    if (isDirectory)
        return {true, QStringLiteral("*")};
    return {true, suffix};
}

QIcon fileTypeIconWith(const QString &path, const FileIconLookup &lookup)
{
    const QFileInfo info(path);
    const bool isDirectory = info.isDir();
    const FileIconKey key =
        fileIconCacheKey(path, info.suffix(), !path.isEmpty() && info.isRoot(), isDirectory);
    if (key.cached) {
        const auto it = iconCache().constFind(key.key);
        if (it != iconCache().constEnd())
            return it.value();
    }
    // A folder is asked about as the current folder, as every folder shares one icon.
    const QString asked = isDirectory && !info.isRoot() ? QDir::currentPath() : path;
    const QIcon icon = lookup(asked, isDirectory);
    // A null icon is not kept, so a failed lookup is tried again next time.
    if (!icon.isNull() && key.cached)
        iconCache().insert(key.key, icon);
    return icon;
}

QIcon fileTypeIcon(const QString &path)
{
    return fileTypeIconWith(path, platformFileIcon);
}

void clearFileIconCache()
{
    iconCache().clear();
}

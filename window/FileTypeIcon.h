#pragma once

#include <QIcon>
#include <QString>
#include <functional>

// The platform's small icon for a file path, cached per file type.
QIcon fileTypeIcon(const QString &path);

// What fileTypeIcon caches under: no key for "exe" and "ico", a root by its
// path, every folder under "*", any other file under its suffix.
struct FileIconKey
{
    bool cached;
    QString key;
};
FileIconKey fileIconCacheKey(const QString &path, const QString &suffix, bool isRoot, bool isDirectory);

// The platform lookup, asked only on a cache miss; tests put their own in.
using FileIconLookup = std::function<QIcon(const QString &path, bool isDirectory)>;
QIcon platformFileIcon(const QString &path, bool isDirectory);
QIcon fileTypeIconWith(const QString &path, const FileIconLookup &lookup);
void clearFileIconCache();

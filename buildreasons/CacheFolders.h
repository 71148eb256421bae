#pragma once

#include "binarycaches/BinaryCacheSource.h"

#include <QString>
#include <QStringList>

// The caches a build is compared against: the files caches' folders, and the others by name
// (HTTP and cloud caches cannot be listed).
struct CacheFolders
{
    QStringList folders;  // every files cache, the tool's default folder resolved
    QStringList readable; // those the tool restores from (read or readwrite)
    QStringList unlisted; // "https://cache.example/{sha}.zip", "x-azblob,https://…": never their secrets
    bool any() const { return !folders.isEmpty() || !unlisted.isEmpty(); }
};

CacheFolders cacheFolders(const BinaryCacheSources &sources);
// The tool's default files cache on this system, as the tool finds it (VCPKG_DEFAULT_BINARY_CACHE first).
QString defaultBinaryCacheFolder();

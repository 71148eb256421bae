#pragma once

#include "buildreasons/AbiEntries.h"

#include <QList>
#include <QString>
#include <atomic>

// One archive of a files binary cache: <folder>/<first two hex>/<ABI>.zip.
struct CachedBuild
{
    QString archive; // its path
    QString abi;     // from its name
    QString port;    // the share/<port>/ its entries file is in
    AbiEntries entries;
    QString problem; // why its entries could not be read: the archive is named with it, never compared
};

// Every archive of a files cache, its entries read from share/<port>/vcpkg_abi_info.txt. stop, when set
// meanwhile, ends the walk early.
QList<CachedBuild> scanFilesCache(const QString &folder, const std::atomic_bool *stop = nullptr);
// Whether the folder holds the archive of this ABI: the tool restores it from there.
bool filesCacheHolds(const QString &folder, const QString &abi);
// The readable archive of port with the fewest entries differing from now; null: none.
const CachedBuild *nearestBuild(const QList<CachedBuild> &builds, const QString &port, const AbiEntries &now);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a CMake project needs to use the tool's packages: the toolchain and
// triplet arguments, and the packages' usage texts merged into one block.

// -DCMAKE_TOOLCHAIN_FILE=<root>/scripts/buildsystems/vcpkg.cmake, quoted as a
// shell needs it when the path holds a blank or another special character.
QString toolchainArgument(const QString &toolRoot);
QString toolchainFile(const QString &toolRoot);
// -DVCPKG_TARGET_TRIPLET=<triplet>, or empty when it is the host's default
// (the toolchain picks that one by itself).
QString tripletArgument(const QString &triplet, const QString &hostTriplet);

// One package's usage as the tool gives it (x-package-info --x-installed).
struct PackageUsage
{
    QString package; // "zlib:x64-linux"
    QString usage;   // empty when the tool knows none
};

// The usages merged for one target: every find_package, find_path and
// find_library once, the targets' calls gathered into one
// target_link_libraries and one target_include_directories for target; a
// package without usage is named with the folder to look in.
struct MergedUsage
{
    QString text;
    QStringList unknown; // packages without usage
};
MergedUsage mergeUsage(const QList<PackageUsage> &usages, const QString &target,
                       const QString &toolRoot = QString());

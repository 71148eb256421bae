#pragma once

#include <QString>

// The triplet the tool installs for when none is named: VCPKG_DEFAULT_TRIPLET
// when it is set, else this machine's architecture and system as the tool
// names them ("x64-linux", "arm64-osx", "x86-windows").
QString defaultTriplet(const QString &environmentValue, const QString &cpuArchitecture, const QString &system);
// The same for this machine and environment.
QString hostDefaultTriplet();

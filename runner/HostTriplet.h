#pragma once

#include <QString>

// The triplet the tool installs for when none is named: VCPKG_DEFAULT_TRIPLET
// when it is set, else this machine's architecture and system as the tool
// names them ("x64-linux", "arm64-osx", "x86-windows").
QString defaultTriplet(const QString &environmentValue, const QString &cpuArchitecture,
                       const QString &system);
// The same for this machine and environment.
QString hostDefaultTriplet();
// Why a triplet cannot build on a host of this kernel ("linux", "winnt", "darwin",
// as QSysInfo::kernelType() names it), or empty when it may: the tool refuses a
// Windows triplet elsewhere than on Windows, and Apple's systems need Apple's tools.
QString tripletHostProblem(const QString &triplet, const QString &hostKernel);
QString tripletHostProblem(const QString &triplet);

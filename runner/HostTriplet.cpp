/*
 * Works out the triplet to build for, and tells why a triplet cannot be built on a given host. The
 * longer forms depend only on their arguments; the shorter ones feed them this machine's
 * environment and what QSysInfo reports. An empty string means that no triplet could be named in
 * the first case, and that there is no objection in the second.
 */
#include "runner/HostTriplet.h"

#include <QCoreApplication>
#include <QStringList>
#include <QSysInfo>

QString defaultTriplet(const QString &environmentValue, const QString &cpuArchitecture, const QString &system)
{
    // A value of blanks only counts as unset. Anything else wins over detection and is returned
    // trimmed but unchecked.
    if (!environmentValue.trimmed().isEmpty())
        return environmentValue.trimmed();
    QString architecture;
    if (cpuArchitecture == QLatin1String("x86_64"))
        architecture = QStringLiteral("x64");
    else if (cpuArchitecture == QLatin1String("i386"))
        architecture = QStringLiteral("x86");
    else if (cpuArchitecture == QLatin1String("arm64") || cpuArchitecture == QLatin1String("arm"))
        architecture = cpuArchitecture;
    else
        return QString();
    if (system == QLatin1String("linux") || system == QLatin1String("windows") ||
        system == QLatin1String("freebsd"))
        return architecture + QLatin1Char('-') + system;
    // Qt's kernel name differs from the triplet's here: "x86_64" on "darwin" gives "x64-osx".
    if (system == QLatin1String("darwin"))
        return architecture + QStringLiteral("-osx");
    if (system == QLatin1String("winnt"))
        return architecture + QStringLiteral("-windows");
    return QString();
}

QString hostDefaultTriplet()
{
    return defaultTriplet(qEnvironmentVariable("VCPKG_DEFAULT_TRIPLET"), QSysInfo::currentCpuArchitecture(),
                          QSysInfo::kernelType());
}

QString tripletHostProblem(const QString &triplet, const QString &hostKernel)
{
    // Whole parts are compared, so "x64-windows-static" counts as Windows through its middle part,
    // while a custom name such as "mywindows" raises no objection.
    const QStringList parts = triplet.toLower().split(QLatin1Char('-'));
    const bool windowsHost = hostKernel == QLatin1String("winnt");
    const bool appleHost = hostKernel == QLatin1String("darwin");
    // MinGW triplets cross-compile with GCC: they need no Visual Studio.
    const bool visualStudio =
        (parts.contains(QLatin1String("windows")) || parts.contains(QLatin1String("uwp"))) &&
        !parts.contains(QLatin1String("mingw"));
    if (visualStudio && !windowsHost)
        return QCoreApplication::translate("HostTriplet",
                                           "Windows triplets need Visual Studio, which runs on Windows only");
    if ((parts.contains(QLatin1String("osx")) || parts.contains(QLatin1String("ios"))) && !appleHost)
        return QCoreApplication::translate(
            "HostTriplet", "macOS and iOS triplets need Apple's tools, which run on macOS only");
    // Other hosts pass: a Linux triplet on "darwin" gets no objection.
    if (parts.contains(QLatin1String("linux")) && windowsHost)
        return QCoreApplication::translate(
            "HostTriplet", "Linux triplets build on Linux (or in WSL), not on Windows itself");
    return QString();
}

QString tripletHostProblem(const QString &triplet)
{
    return tripletHostProblem(triplet, QSysInfo::kernelType());
}

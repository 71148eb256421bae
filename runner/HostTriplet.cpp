#include "runner/HostTriplet.h"

#include <QSysInfo>

QString defaultTriplet(const QString &environmentValue, const QString &cpuArchitecture, const QString &system)
{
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
    if (system == QLatin1String("linux") || system == QLatin1String("windows") || system == QLatin1String("freebsd"))
        return architecture + QLatin1Char('-') + system;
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

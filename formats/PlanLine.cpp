/*
 * Recognises the lines of a printed plan by their indent and fixed markers, one line at a time and
 * with no state between calls.
 */
#include "formats/PlanLine.h"

QString planLinePackage(const QString &line, bool &dependency)
{
    if (!line.startsWith(QLatin1String("  ")))
        return QString();
    // Set for every indented line, even one rejected below; a line without the indent leaves the
    // caller's value as it was.
    dependency = line.startsWith(QLatin1String("  * "));
    QString package = line.mid(dependency ? 4 : 2).trimmed();
    const int path = package.indexOf(QLatin1String(" -- "));
    if (path >= 0)
        package.truncate(path);
    // A package name holds no spaces, so indented prose is turned away here.
    return package.contains(QLatin1Char(' ')) ? QString() : package;
}

QString planLineSource(const QString &line)
{
    const int path = line.indexOf(QLatin1String(" -- "));
    return path < 0 ? QString() : line.mid(path + 4).trimmed();
}

bool isBuildPlanHeading(const QString &line)
{
    return line.startsWith(QLatin1String("The following packages will be built and installed:")) ||
           line.startsWith(QLatin1String("The following packages will be rebuilt:"));
}

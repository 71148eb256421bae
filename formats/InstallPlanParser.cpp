/*
 * Reads the plan the tool prints before it installs, upgrades or removes packages. A heading
 * selects one of the plan's lists, and the indented lines below it are appended there, split by
 * parsePlanSpec. The mark of a dependency and the source come from the whole line, so they are set
 * after the split.
 */
#include "formats/InstallPlanParser.h"

#include "formats/PackageSpec.h"

#include "formats/PlanLine.h"

PlanEntry parsePlanSpec(const QString &spec)
{
    PlanEntry entry;
    entry.spec = spec;
    QString rest = spec;
    const int at = rest.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        entry.version = rest.mid(at + 1);
        rest.truncate(at);
    }
    const PackageSpec package = PackageSpec::parse(rest);
    entry.port = package.name;
    entry.features = package.features;
    entry.triplet = package.triplet;
    return entry;
}

PackagePlan parseInstallPlan(const QStringList &lines)
{
    PackagePlan plan;
    QList<PlanEntry> *section = nullptr;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("The following packages will be built and installed:"))) {
            section = &plan.build;
        } else if (line.startsWith(QLatin1String("The following packages will be rebuilt:"))) {
            section = &plan.rebuild;
        } else if (line.startsWith(QLatin1String("The following packages are already installed:"))) {
            section = &plan.installed;
        } else if (line.startsWith(QLatin1String("The following packages will be removed:"))) {
            section = &plan.removed;
        } else if (section && line.startsWith(QLatin1String("  "))) {
            bool dependency = false;
            const QString package = planLinePackage(line, dependency);
            // An indented line that names no package is skipped without ending the section.
            if (package.isEmpty())
                continue;
            PlanEntry entry = parsePlanSpec(package);
            entry.dependency = dependency;
            entry.source = planLineSource(line);
            section->append(entry);
        } else {
            // Any other line, a blank one too, ends the section, so indented lines under an
            // unknown heading are not added to the list before.
            section = nullptr;
        }
    }
    return plan;
}

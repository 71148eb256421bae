/*
 * Sorts a report's packages into restored, built and unknown, taking only those the plan builds or
 * rebuilds and keeping the report's order.
 */
#include "buildreasons/BuildTally.h"

#include <QSet>

BuildTally tallyPlanBuilds(const BuildReport &report, const PackagePlan &plan)
{
    // Keys must have the form of a verdict's package, `tinyport:x64-linux`, or the lookup below
    // would leave the package out.
    QSet<QString> planned;
    for (const QList<PlanEntry> *entries : {&plan.build, &plan.rebuild})
        for (const PlanEntry &entry : *entries)
            planned.insert(entry.port + QLatin1Char(':') + entry.triplet);
    BuildTally tally;
    for (const BuildVerdict &verdict : report.verdicts) {
        if (!planned.contains(verdict.package))
            continue;
        switch (verdict.outcome) {
        case BuildVerdict::Restored:
            tally.restored << verdict.package;
            break;
        case BuildVerdict::Builds:
            tally.built << verdict.package;
            break;
        case BuildVerdict::NotKnown:
            tally.unknown << verdict.package;
            break;
        }
    }
    return tally;
}

#pragma once

#include "buildreasons/BuildReasons.h"
#include "formats/InstallPlanParser.h"

#include <QStringList>

// What a plan's own packages do against the caches. The tool's debug plan names every installed
// package too (the whole installed set is asked): those are neither restored nor built by this plan.
struct BuildTally
{
    QStringList restored;
    QStringList built;
    QStringList unknown; // restored or built: the caches that cannot be listed decide
};

BuildTally tallyPlanBuilds(const BuildReport &report, const PackagePlan &plan);

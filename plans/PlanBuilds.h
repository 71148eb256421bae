#pragma once

#include "buildreasons/PlanBuildCheck.h"

class UIPlanDialog;

// Marks a plan's packages restored or built when a binary cache is in use (a files cache on disk, or
// one that cannot be listed) and the plan builds anything; place's caches are the ones in use now.
void explainBuildsIn(UIPlanDialog *dialog, const PackagePlan &plan, BuildPlace place);

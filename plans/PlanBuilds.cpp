/*
 * Fills in the caches in use and starts the dialog's comparison, unless nothing builds or they are
 * not worth checking.
 */
#include "plans/PlanBuilds.h"

#include "plans/UIPlanDialog.h"

void explainBuildsIn(UIPlanDialog *dialog, const PackagePlan &plan, BuildPlace place)
{
    if (plan.build.isEmpty() && plan.rebuild.isEmpty())
        return;
    place.caches = PlanBuildCheck::cachesInUse();
    if (PlanBuildCheck::worthChecking(place.caches))
        dialog->explainBuilds(plan, place);
}

/*
 * Runs the same arbitrary lines through the install-plan, update and installed-feature parsers,
 * and aborts when a result breaks its rules.
 */
#include "FuzzInput.h"
#include "formats/InstallPlanParser.h"
#include "formats/UpdateParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = linesOf(data, size);
    const PackagePlan plan = parseInstallPlan(lines);
    // One sum over the four sections, so lines entered in two of them can push it past the input's
    // line count.
    FUZZ_CHECK(plan.build.size() + plan.rebuild.size() + plan.installed.size() + plan.removed.size() <=
               lines.size());
    for (const QList<PlanEntry> *section : {&plan.build, &plan.rebuild, &plan.installed, &plan.removed})
        for (const PlanEntry &e : *section)
            FUZZ_CHECK(!e.spec.isEmpty() && !hasSpace(e.spec) && !e.port.contains(QLatin1Char('[')));
    const auto outdated = parseUpdateOutput(lines);
    FUZZ_CHECK(outdated.size() <= lines.size());
    for (const PackageRow &row : parseInstalledFeatures(lines))
        FUZZ_CHECK(row.name.contains(QLatin1Char('[')) && !featurePort(row.name).contains(QLatin1Char('[')));
    return 0;
}

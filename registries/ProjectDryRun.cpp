/*
 * Queues one dry-run install on the caller's chain, then hands back the parsed plan together with
 * either an empty text or the tool's own output.
 */
#include "registries/ProjectDryRun.h"

#include "runner/CommandChain.h"

void askProjectDryRun(CommandChain *chain, const QString &projectFolder, const QString &doing,
                      const std::function<void(const PackagePlan &, const QString &)> &done)
{
    chain->tool(
        projectFolder, ProjectInstallPlan, {QStringLiteral("--dry-run")}, doing,
        [done](const CommandResult &result) {
            const PackagePlan plan = parseInstallPlan(result.lines);
            QStringList words = result.lines;
            if (!result.status.errorText.isEmpty())
                words << result.status.errorText.split(QLatin1Char('\n'));
            // A plan that was parsed counts even when the command failed, and a successful run
            // that lists nothing gives an empty plan with an empty text.
            const bool failed = plan.isEmpty() && !result.status.succeeded();
            done(plan, failed ? words.join(QLatin1Char('\n')).trimmed() : QString());
        },
        CommandChain::OnFailure::Continue);
}

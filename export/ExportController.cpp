/*
 * Turns an export choice into a command for the runner and the lines that come back into an
 * ExportOutcome. Both askPlan() and run() go through ask(), wait for the reply's finished signal,
 * parse what was printed and pass it on by a signal of their own.
 */
#include "export/ExportController.h"

#include "runner/VCPKGProcess.h"

ExportController::ExportController(VCPKGProcess *runner, const QString &folder, QObject *parent)
    : QObject(parent), runner(runner), projectFolder(folder)
{
}

CommandReply *ExportController::ask(CommandType type, const ExportChoice &choice)
{
    // The caller's choice stays as it is: whether this is a project's export follows from the
    // folder given to the constructor.
    ExportChoice asked = choice;
    asked.project = !projectFolder.isEmpty();
    const QStringList arguments = exportArguments(asked, type == ExportPlan);
    return projectFolder.isEmpty() ? runner->ask(type, arguments)
                                   : runner->askIn(projectFolder, type, arguments);
}

void ExportController::askPlan(const ExportChoice &choice)
{
    const int generation = ++planGeneration; // only the newest plan is shown
    connect(ask(ExportPlan, choice), &CommandReply::finished, this,
            [this, generation](const CommandResult &result, CommandReply::End end) {
                // After two calls the counter is 2, so the reply that captured 1 is dropped
                // without a signal.
                if (generation != planGeneration)
                    return;
                if (end != CommandReply::End::Finished) {
                    emit planFailed(end == CommandReply::End::Stopped ? tr("The plan was stopped.")
                                                                      : result.status.reason);
                    return;
                }
                const ExportOutcome plan = parseExportOutput(result.lines);
                // Neither a package nor a missing one was named, so there is no plan to show.
                if (plan.packages.isEmpty() && plan.notBuilt.isEmpty()) {
                    emit planFailed(plan.error.isEmpty() ? tr("vcpkg named nothing to export.") : plan.error);
                    return;
                }
                emit planReady(plan);
            });
}

void ExportController::run(const ExportChoice &choice)
{
    running = true;
    removeLinkedTargets(choice);
    connect(ask(Export, choice), &CommandReply::finished, this,
            [this, choice](const CommandResult &result, CommandReply::End end) {
                // Cleared before the signal, so that a slot asking isRunning() gets false.
                running = false;
                ExportOutcome outcome = parseExportOutput(result.lines);
                if (end == CommandReply::End::Stopped)
                    outcome.partialRemoved = removePartialArchives(choice);
                emit exportFinished(outcome, result.status, end);
            });
}

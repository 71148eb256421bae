#pragma once

#include "export/ExportCommand.h"
#include "runner/CommandReply.h"

#include <QObject>

class VCPKGProcess;

// One export: its plan (a dry run) first, then the export itself, both
// through the runner's queue, so that they show in the pane and Stop ends
// them. In a project's folder the tool exports what the project installed.
class ExportController : public QObject
{
    Q_OBJECT
public:
    // folder: a project's folder, or empty for the tool's own packages.
    ExportController(VCPKGProcess *runner, const QString &folder, QObject *parent);

    void askPlan(const ExportChoice &choice);
    void run(const ExportChoice &choice);
    bool isRunning() const { return running; }
    QString folder() const { return projectFolder; }

signals:
    // The dry run's answer: what goes in, or what is not installed.
    void planReady(const ExportOutcome &plan);
    // The plan could not be asked, or the tool said nothing of a plan.
    void planFailed(const QString &reason);
    void exportFinished(const ExportOutcome &outcome, const CommandStatus &status, CommandReply::End end);

private:
    CommandReply *ask(CommandType type, const ExportChoice &choice);

    VCPKGProcess *runner = nullptr;
    QString projectFolder;
    bool running = false;
    int planGeneration = 0;
};

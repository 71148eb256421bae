/*
 * Runs one download-only command at a time and turns its output into a DownloadReport. fill() and
 * checkOffline() share start(), which differs for the check in blocking the original sites and in
 * not needing a writable mirror. A refusal comes back as text from the call itself, while the
 * outcome of a started run arrives later through finished().
 */
#include "assetsources/DownloadController.h"

#include "assetsources/AssetSourceSetup.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("DownloadController", source);
}
} // namespace

DownloadController::DownloadController(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), runner(runner)
{
}

DownloadController::~DownloadController() = default;

bool DownloadController::isRunning() const
{
    return running;
}

QString DownloadController::fill(const QStringList &specs, const QString &projectFolder)
{
    return start(specs, projectFolder, false);
}

QString DownloadController::checkOffline(const QStringList &specs, const QString &projectFolder)
{
    return start(specs, projectFolder, true);
}

QString DownloadController::start(const QStringList &specs, const QString &projectFolder, bool offline)
{
    if (isRunning())
        return text("a download run is going on");
    if (runner->toolProgram().isEmpty())
        return text("choose the vcpkg executable first");
    if (specs.isEmpty() && projectFolder.isEmpty())
        return text("nothing to download");
    const AssetSourceList list = AssetSourceSetup::saved();
    bool anyMirror = false;
    // A mirror counts when it is enabled and has a location; a row just added and left blank does
    // not.
    for (const AssetSource &source : list.sources)
        anyMirror = anyMirror || (source.enabled && !source.location.trimmed().isEmpty());
    if (!anyMirror)
        return text("no mirror is set up: add one and save first");
    if (!offline && !list.canStore())
        return text("no mirror is read and write: what is downloaded would not be kept");
    const QString problem = AssetSourceSetup::listProblem(list);
    if (!problem.isEmpty())
        return problem;
    QString tokenProblem;
    const PassedAssetSources sources =
        AssetSourceSetup::argumentFor(offline ? blockingOrigins(list) : list, &tokenProblem);
    // An unreadable token ends the attempt here, since a run without it would report files as
    // missing that the mirror may well have.
    if (!tokenProblem.isEmpty())
        return text("a mirror's token cannot be read: %1").arg(tokenProblem);
    auto scratch = std::make_shared<QTemporaryDir>();
    if (!scratch->isValid())
        return text("no scratch folder for the run: %1").arg(scratch->errorString());
    // State changes start here, after the last check, so a refused call leaves running and run
    // untouched.
    const quint64 id = ++run;
    running = true;
    CommandReply *reply =
        runner->askDownloads(projectFolder, downloadArguments(specs, scratch->path()), sources);
    // The roots belong to the run, not to whoever shows it: they go with the reply, once the tool has ended.
    connect(reply, &CommandReply::finished, reply, [scratch] {});
    connect(reply, &CommandReply::finished, this,
            [this, id, offline](const CommandResult &result, CommandReply::End end) {
                // An answer counts just for the latest run number.
                if (id != run)
                    return;
                DownloadReport report;
                report.offlineCheck = offline;
                // Rows are read even when the run stopped or failed, so a partial result can be
                // shown beside the problem.
                report.rows = downloadRows(result.lines);
                if (end == CommandReply::End::Stopped)
                    report.problem = text("The run was stopped.");
                else if (end == CommandReply::End::NotRun)
                    report.problem = text("The run did not start: %1").arg(result.status.reason);
                else if (!result.status.succeeded())
                    report.problem = text("vcpkg could not plan the downloads: %1")
                                         .arg(toolMessage(result.lines, result.status));
                // Cleared before the signal, so that a slot asking isRunning() already gets false
                // and can enable its buttons.
                running = false;
                emit finished(report);
            });
    return QString();
}

#include "diskusage/DiskUsageController.h"

#include "binarycaches/BinaryCacheSetup.h"
#include "diskusage/ToolProcesses.h"
#include "runner/VCPKGProcess.h"

#include <QtConcurrent>

DiskUsageController::DiskUsageController(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), runner(runner)
{
    connect(&counting, &QFutureWatcher<DiskReport>::finished, this, [this] {
        // A count cut short (a clean began, or another count) is no answer.
        if (progress && !progress->cancel)
            emit counted(counting.result());
    });
    connect(&cleaning, &QFutureWatcher<RemoveResult>::finished, this, [this] {
        endHold();
        const RemoveResult result = cleaning.result();
        emit cleaned(result.freed, result.failed, QString());
        count();
    });
}

DiskUsageController::~DiskUsageController()
{
    if (progress)
        progress->cancel = true;
    counting.waitForFinished();
    cleaning.waitForFinished(); // the locks and the hold go only once nothing is deleted any more
    endHold();
}

void DiskUsageController::endHold()
{
    if (!holding)
        return;
    holding = false;
    locks.release();
    runner->releaseHold();
}

void DiskUsageController::count()
{
    if (progress)
        progress->cancel = true;
    counting.waitForFinished();
    toolRoot = runner->toolRoot();
    if (toolRoot.isEmpty()) {
        emit counted(DiskReport());
        return;
    }
    progress = std::make_shared<TreeProgress>();
    const QString cache = binaryCacheFolderInUse(BinaryCacheSetup::savedSources(), runner->toolEnvironment());
    counting.setFuture(QtConcurrent::run(
        [root = toolRoot, cache, shared = progress] { return countDiskUsage(root, cache, shared.get()); }));
}

void DiskUsageController::clean(const CleanChoice &choice)
{
    if (cleaning.isRunning())
        return;
    if (toolRoot.isEmpty()) {
        emit cleaned(0, {}, tr("No vcpkg tool is chosen."));
        return;
    }
    // Our own commands wait meanwhile: one started now would fail on the locks.
    if (!runner->holdIfIdle()) {
        emit cleaned(
            0, {},
            tr("A command is running: clean once it has ended, or stop it first. Nothing was deleted."));
        return;
    }
    // A tool before the 2026 lock change holds no lock in classic mode: one that runs is seen by its process.
    if (const QList<qint64> running = runningToolProcesses(runner->toolProgram()); !running.isEmpty()) {
        runner->releaseHold();
        emit cleaned(
            0, {},
            tr("vcpkg is running (process %1): a tool released before 2026 takes no lock that a clean could "
               "wait for, so nothing was deleted. Clean once it has ended.")
                .arg(running.first()));
        return;
    }
    QString busy;
    QString error;
    if (!locks.take(toolLockFiles(toolRoot), &busy, &error)) {
        runner->releaseHold();
        emit cleaned(
            0, {},
            busy.isEmpty()
                ? tr("The tool's lock cannot be taken (%1). Nothing was deleted.").arg(error)
                : tr("Another vcpkg is running (it holds %1). Nothing was deleted: clean once it has ended.")
                      .arg(QDir::toNativeSeparators(busy)));
        return;
    }
    if (progress)
        progress->cancel = true; // a count of what is being deleted means nothing
    holding = true;
    cleaning.setFuture(QtConcurrent::run([root = toolRoot, choice] { return cleanUnder(root, choice); }));
}

qint64 DiskUsageController::entriesSeen() const
{
    return progress ? progress->entries.load() : 0;
}

qint64 DiskUsageController::bytesSeen() const
{
    return progress ? progress->bytes.load() : 0;
}

#pragma once

#include "diskusage/DiskUsage.h"
#include "diskusage/ToolLocks.h"

#include <QFutureWatcher>
#include <QObject>
#include <memory>

class VCPKGProcess;

// Counts what fills the disk under the tool's root off the window's thread,
// and cleans build trees, packages and downloads while holding the tool's
// locks, only while no command of ours runs.
class DiskUsageController : public QObject
{
    Q_OBJECT
public:
    DiskUsageController(VCPKGProcess *runner, QObject *parent);
    ~DiskUsageController() override;

    // The tool's root and binary cache as the runner has them now.
    void count();
    void clean(const CleanChoice &choice);
    // What the count has seen so far (read from the window's timer).
    // A clean deletes now (the runner is held, the locks are taken).
    bool isCleaning() const { return holding; }
    qint64 entriesSeen() const;
    qint64 bytesSeen() const;

signals:
    void counted(const DiskReport &report);
    // refused: why nothing was deleted; else what was freed and what could not go.
    void cleaned(qint64 freed, const QStringList &failed, const QString &refused);

private:
    void endHold();

    VCPKGProcess *runner = nullptr;
    QString toolRoot;
    std::shared_ptr<TreeProgress> progress;
    QFutureWatcher<DiskReport> counting;
    QFutureWatcher<RemoveResult> cleaning;
    ToolLocks locks;
    bool holding = false; // the runner's hold and the locks, while a clean deletes
};

#pragma once

#include "runner/CommandResult.h"
#include "runner/BinaryCacheSource.h"
#include "runner/CommandType.h"
#include "runner/VCPKGProcess.h"

#include <QElapsedTimer>
#include <QThread>
#include <QFutureWatcher>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QProcessEnvironment>
#include <QStringList>
#include <QWaitCondition>
#include <functional>
#include <memory>

class ProcessGroup;
class VCPKGProcess;

class VCPKGProcessPrivate
{
public:
    struct Entry
    {
        CommandType type;
        QStringList arguments;
        bool followUp;
        QString folder; // empty: the tool's own folder
        int toolGeneration = 0; // which choice of tool it was asked under
        PassedBinarySources binarySources; // what a building command restores from and stores to
    };

    explicit VCPKGProcessPrivate(VCPKGProcess *owner);

    void workerLoop();
    void runCommand(const Entry &entry);
    void waitForTool(class ToolProcess &process, ProcessGroup &group);
    void drain();
    void notifyGui();
    // Runs f on the GUI thread, after every notice posted before it.
    void post(std::function<void()> f);
    void runNotice();
    void interruptRunning();

    VCPKGProcess *q;
    std::unique_ptr<QThread> worker; // runs workerLoop until the runner goes
    int stopping = 0;
    QMutex requestMutex;
    QMutex resultMutex;
    QWaitCondition requestCondition;
    QList<Entry> requests;
    QList<CommandResult> results;
    // Carries the worker's notices to the GUI thread; never given a future.
    QFutureWatcher<void> watcher;

    // Under requestMutex:
    QString program;
    QProcessEnvironment environment;
    int toolGeneration = 0; // counts setTool calls
    PassedBinarySources binarySources;
    bool running = false;
    CommandType runningType = Version;
    bool closing = false; // stopForClose: no new work
    bool stopRequested = false;
    VCPKGProcess::Timings timings;
    QElapsedTimer stopClock;
    ProcessGroup *group = nullptr; // the running command's, owned by the worker

    // The worker's typed notices, in order, waiting for the GUI thread.
    QMutex noticeMutex;
    QList<std::function<void()>> notices;

    // GUI thread only:
    bool batchStopped = false;
    QList<Entry> dropped; // by a Stop: their packages were not reached
    bool batchUnavailable = false; // the tool could not be started in this batch
    bool draining = false;
    QElapsedTimer batchClock;
};

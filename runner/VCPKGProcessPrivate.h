#pragma once

#include "runner/CommandReply.h"
#include "runner/CommandRequest.h"
#include "runner/CommandResult.h"
#include "runner/EnvironmentValue.h"

#include "runner/CommandType.h"
#include "runner/VCPKGProcess.h"
#include <QHash>

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <memory>

class ProcessGroup;
class VCPKGProcess;

class VCPKGProcessPrivate
{
public:
    explicit VCPKGProcessPrivate(VCPKGProcess *owner);

    // Under requestMutex: the request as asked now, with the tool chosen now.
    CommandRequest makeRequest(CommandType type, const QStringList &arguments, const QString &folder,
                               const EnvironmentValue &sources) const;
    // Under requestMutex: takes the queued requests that match out of the queue, in order.
    QList<CommandRequest> takeRequests(const std::function<bool(const CommandRequest &)> &matches);
    // Under requestMutex: the tool later requests are asked of (empty: none).
    void chooseTool(const QString &program, const QProcessEnvironment &environment);
    // Queues it; a reply when one is wanted (GUI thread), answered "not run" while closing.
    // otherProgram: run instead of the tool (git, the bootstrap script).
    // assets: the mirrors it fetches through; null: those set for every command that downloads.
    CommandReply *enqueue(CommandType type, const QStringList &arguments, const QString &folder,
                          const EnvironmentValue &sources, bool wantReply,
                          const QString &otherProgram = QString(), const EnvironmentValue *assets = nullptr);
    // GUI thread: ends the request's reply, if it has one still waiting.
    void answer(quint64 replyId, const CommandResult &result, CommandReply::End end);
    // Requests that will not run, answered on the GUI thread after the caller returns.
    void answerLater(const QList<CommandRequest> &requests, CommandReply::End end, const QString &reason,
                     bool toolUnavailable);

    void workerLoop();
    // One command, step by step: echoed, run with its output forwarded, ended
    // under the request lock, its failures read, its result handed over.
    void runCommand(const CommandRequest &entry);
    struct RunningOutput;
    void announce(const CommandRequest &entry);
    bool runProcess(const CommandRequest &entry, CommandResult &result);
    // Takes the request lock; whether the user stopped it.
    bool endRunning(const CommandRequest &entry, bool started, const CommandStatus &status);
    void readFailureCauses(CommandResult &result, const QStringList &secrets);
    void deliver(const CommandRequest &entry, const CommandResult &result);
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
    QList<CommandRequest> requests;
    QList<CommandResult> results;
    // Carries the worker's notices to the GUI thread; never given a future.
    QFutureWatcher<void> watcher;

    // Under requestMutex:
    QString program;
    QProcessEnvironment environment;
    int toolGeneration = 0; // counts setTool calls
    // The generation whose `version` has not been judged yet: its other requests wait. 0: none.
    int trialGeneration = 0;
    bool waitsForVerdict(const CommandRequest &request) const
    {
        return trialGeneration != 0 && request.toolGeneration == trialGeneration && request.type != Version;
    }
    // Under requestMutex: a command runs, waits, or its batch is not yet reported.
    bool busy() const { return running || !requests.isEmpty() || unreported > 0; }
    bool runnable() const { return !held && !requests.isEmpty() && !waitsForVerdict(requests.first()); }
    bool held = false; // holdIfIdle: what is asked waits until releaseHold
    EnvironmentValue forBuilding;
    EnvironmentValue forDownloading;
    bool cleanAfterBuild = false;
    QString overlayTriplets;
    bool running = false;
    int unreported = 0; // taken by the worker, its result not yet drained: the batch goes on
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
    QHash<quint64, QPointer<CommandReply>> replies;
    quint64 lastReplyId = 0;
    bool batchStopped = false;
    QList<CommandRequest> dropped; // by a Stop: their packages were not reached
    bool batchUnavailable = false; // the tool could not be started in this batch
    bool draining = false;
    QElapsedTimer batchClock;
};

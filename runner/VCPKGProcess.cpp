#include "runner/VCPKGProcess.h"

#include "formats/PackageSpec.h"
#include "formats/ProgressLine.h"
#include "runner/OutputCollector.h"
#include "runner/SecretMask.h"
#include "runner/ThreadSanitizer.h"
#include "runner/ToolProcess.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcessPrivate.h"

#include "formats/PackageSpec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QThread>
#include <algorithm>

namespace {
VCPKGProcess *runnerInstance = nullptr;

// A QMutexLocker that also tells ThreadSanitizer about the lock.
class Locker
{
public:
    explicit Locker(QMutex *mutex) : mutex(mutex)
    {
        mutex->lock();
        tsanAcquire(mutex);
    }
    ~Locker()
    {
        if (locked)
            unlock();
    }
    void unlock()
    {
        tsanRelease(mutex);
        mutex->unlock();
        locked = false;
    }
    void wait(QWaitCondition *condition)
    {
        tsanRelease(mutex);
        condition->wait(mutex);
        tsanAcquire(mutex);
    }

private:
    QMutex *mutex;
    bool locked = true;
};

QString closingReason()
{
    return QCoreApplication::translate("VCPKGProcess", "the program is closing");
}

// Why the chosen file cannot run, before QProcess says it less plainly.
QString toolFileProblem(const QString &program)
{
    const QFileInfo info(program);
    if (!info.exists())
        return QCoreApplication::translate("VCPKGProcess", "the file %1 no longer exists")
            .arg(QDir::toNativeSeparators(program));
    if (!info.isFile() || !info.isExecutable())
        return QCoreApplication::translate("VCPKGProcess", "%1 is not executable")
            .arg(QDir::toNativeSeparators(program));
    return QString();
}

CommandStatus statusOf(const QProcess &process, bool started)
{
    CommandStatus status;
    if (!started) {
        status.kind = ExitKind::NotStarted;
        status.reason = process.errorString();
    } else if (process.exitStatus() == QProcess::CrashExit) {
        status.kind = ExitKind::Signalled;
        status.code = process.exitCode(); // the signal's number
    } else if (process.exitCode() != 0) {
        status.kind = ExitKind::Failed;
        status.code = process.exitCode();
    }
    return status;
}
} // namespace

namespace {
void runWorker(VCPKGProcessPrivate *worker)
{
    worker->workerLoop();
}
} // namespace

VCPKGProcessPrivate::VCPKGProcessPrivate(VCPKGProcess *owner) : q(owner) {}

void VCPKGProcessPrivate::workerLoop()
{
    tsanAcquire(this);
    bool announced = false; // the GUI thread heard that the queue ran empty
    for (;;) {
        Locker locker(&requestMutex);
        while (!stopping && !runnable() && announced)
            locker.wait(&requestCondition);
        if (stopping)
            return tsanRelease(&worker);
        if (!runnable()) { // empty, or what is left waits for the tool's verdict
            // Never under the lock: nothing of ours is signalled while it is held.
            locker.unlock();
            notifyGui();
            emit watcher.finished();
            announced = true;
            continue;
        }
        const CommandRequest entry = requests.takeFirst();
        running = true;
        ++unreported;
        runningType = entry.type;
        announced = false;
        locker.unlock();
        runCommand(entry);
    }
}

void VCPKGProcessPrivate::post(std::function<void()> f)
{
    // The notice waits in our own queue, behind an annotated lock; the watcher's
    // signal only says "one more", so nothing of ours crosses inside Qt.
    {
        Locker locker(&noticeMutex);
        notices.append(std::move(f));
    }
    notifyGui();
    emit watcher.resultReadyAt(0);
}

void VCPKGProcessPrivate::runNotice()
{
    tsanAcquire(&watcher);
    std::function<void()> notice;
    {
        Locker locker(&noticeMutex);
        if (notices.isEmpty())
            return;
        notice = notices.takeFirst(); // one per signal: the order of all notices holds
    }
    notice();
}

namespace {
// What git reads to find its repository elsewhere than its working folder: an
// inherited one would point it at another clone.
const char *const gitRepositoryVariables[] = {"GIT_DIR",
                                              "GIT_WORK_TREE",
                                              "GIT_IMPLICIT_WORK_TREE",
                                              "GIT_INDEX_FILE",
                                              "GIT_OBJECT_DIRECTORY",
                                              "GIT_ALTERNATE_OBJECT_DIRECTORIES",
                                              "GIT_COMMON_DIR",
                                              "GIT_CONFIG",
                                              "GIT_CONFIG_PARAMETERS",
                                              "GIT_CONFIG_COUNT",
                                              "GIT_GRAFT_FILE",
                                              "GIT_NO_REPLACE_OBJECTS",
                                              "GIT_REPLACE_REF_BASE",
                                              "GIT_PREFIX",
                                              "GIT_INTERNAL_SUPER_PREFIX",
                                              "GIT_SHALLOW_FILE",
                                              "GIT_NAMESPACE"};

// The environment the request runs in: the tool's, with the caches it is given.
QProcessEnvironment environmentFor(const CommandRequest &entry)
{
    QProcessEnvironment environment = entry.environment;
    // Read by the tool before any option; a secret in one stays off the command line.
    for (const EnvironmentValue *value : {&entry.forBuilding, &entry.forDownloading})
        if (!value->isEmpty())
            environment.insert(value->name, value->value);
    if (entry.type == Git) { // never a prompt nobody sees; words the caller reads; this clone alone
        environment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        for (const char *variable : gitRepositoryVariables)
            environment.remove(QLatin1String(variable));
    }
    return environment;
}

QString shownSourcesOf(const CommandRequest &entry)
{
    QString shown;
    for (const EnvironmentValue *value : {&entry.forBuilding, &entry.forDownloading})
        if (!value->isEmpty())
            shown += value->name + QLatin1Char('=') + value->shown + QLatin1Char(' ');
    return shown;
}

QStringList secretsOf(const CommandRequest &entry)
{
    return entry.forBuilding.secrets + entry.forDownloading.secrets;
}
} // namespace

// One command's output on its way: forwarded to the pane as it comes, masked,
// with the progress lines it holds; collected whole for the result.
struct VCPKGProcessPrivate::RunningOutput
{
    RunningOutput(VCPKGProcessPrivate *d, ToolProcess &process, const QStringList &secrets)
        : d(d), process(process), outputMask(secrets), errorMask(secrets)
    {
    }

    void forwardOutput()
    {
        const QByteArray bytes = process.readAllStandardOutput();
        if (bytes.isEmpty())
            return;
        const QString text = outputMask.take(output.addChunk(bytes));
        if (!text.isEmpty())
            d->post([q = d->q, text] {
                emit q->executeRead(Log, text);
                emit q->outputRead(OutputKind::StandardOutput, text);
            });
        const QStringList &lines = output.completeLines();
        for (; linesSeen < lines.size(); ++linesSeen) {
            ProgressStep step;
            if (parseProgressLine(lines.at(linesSeen), step))
                d->post([q = d->q, step] { emit q->progressChanged(step); });
        }
    }

    void forwardErrors()
    {
        const QByteArray bytes = process.readAllStandardError();
        if (bytes.isEmpty())
            return;
        const QString text = errorMask.take(errors.addChunk(bytes));
        if (!text.isEmpty())
            d->post([q = d->q, text] { emit q->outputRead(OutputKind::StandardError, text); });
    }

    // A last line without its line feed, held back while it might have been cut in a secret.
    void finish(CommandResult &result)
    {
        if (const QString rest = outputMask.finish(); !rest.isEmpty())
            d->post([q = d->q, rest] {
                emit q->executeRead(Log, rest);
                emit q->outputRead(OutputKind::StandardOutput, rest);
            });
        if (const QString rest = errorMask.finish(); !rest.isEmpty())
            d->post([q = d->q, rest] { emit q->outputRead(OutputKind::StandardError, rest); });
        result.lines = output.finish();
        if (!outputMask.isEmpty())
            for (QString &line : result.lines)
                line = outputMask.mask(line);
        result.status.errorText = outputMask.mask(errors.finish().join(QLatin1Char('\n')));
    }

    VCPKGProcessPrivate *d;
    ToolProcess &process;
    SecretMask outputMask;
    SecretMask errorMask;
    OutputCollector output;
    OutputCollector errors;
    int linesSeen = 0;
};

void VCPKGProcessPrivate::announce(const CommandRequest &entry)
{
    const bool otherProgram = isOtherProgram(entry.type);
    const QString word = commandWord(entry.type);
    const QString shownSources = shownSourcesOf(entry);
    // The caches go to the tool's environment, never its command line (which every
    // local user can read); the pane and the status bar show them masked.
    const QString echo = otherProgram ? otherEchoLine(entry.program, entry.arguments)
                                      : echoLine(word, entry.arguments, shownSources);
    post([this, echo] {
        emit q->executeRead(Log, echo);
        emit q->outputRead(OutputKind::Echo, echo);
    });
    const QString status = otherProgram ? echo.mid(2) + QStringLiteral("... ")
                                        : shownSources + statusLine(QStringList(word) + entry.arguments);
    post([this, type = entry.type, args = entry.arguments, status, followUp = entry.followUp] {
        if (!batchClock.isValid())
            batchClock.start();
        emit q->commandStarted(type, args, status, followUp);
    });
}

bool VCPKGProcessPrivate::runProcess(const CommandRequest &entry, CommandResult &result)
{
    const bool otherProgram = isOtherProgram(entry.type);
    ToolProcess process;
    ProcessGroup group;
    RunningOutput output(this, process, secretsOf(entry));
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&output] { output.forwardOutput(); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&output] { output.forwardErrors(); });

    // The tool it was asked of, as it was then: a tool chosen since has its own requests.
    process.setProgram(entry.program);
    process.setProcessEnvironment(environmentFor(entry));
    // The tool's own folder: elsewhere a vcpkg.json around the user's
    // folder would switch it to manifest mode.
    process.setWorkingDirectory(entry.folder.isEmpty() ? QFileInfo(process.program()).absolutePath()
                                                       : entry.folder);
    process.setArguments(otherProgram ? entry.arguments
                                      : QStringList(commandWord(entry.type)) + entry.arguments);
    const bool chosen = !process.program().isEmpty();
    const QString fileProblem = chosen ? toolFileProblem(process.program()) : QString();
    if (chosen && fileProblem.isEmpty())
        process.start(QIODevice::ReadWrite);
    const bool started = chosen && fileProblem.isEmpty() && process.waitForStarted(-1);
    if (started) {
        waitForTool(process, group);
        output.forwardOutput(); // whatever was buffered after the last notice
        output.forwardErrors();
    }
    result.status = statusOf(process, started);
    output.finish(result);
    if (!chosen)
        result.status.reason = QCoreApplication::translate("VCPKGProcess", "no vcpkg tool is chosen");
    else if (!fileProblem.isEmpty())
        result.status.reason = fileProblem;
    // git or a script that does not start says nothing of the tool.
    result.status.toolUnavailable = chosen && !started && !otherProgram;
    return started;
}

bool VCPKGProcessPrivate::endRunning(const CommandRequest &entry, bool started, const CommandStatus &status)
{
    Locker locker(&requestMutex);
    group = nullptr;
    const bool stoppedByUser = stopRequested && started;
    stopRequested = false;
    running = false;
    // Every later command asked of this tool would fail the same way; what
    // was asked after another tool was chosen stays.
    if (status.toolUnavailable) {
        const int failed = entry.toolGeneration;
        const QList<CommandRequest> left =
            takeRequests([failed](const CommandRequest &r) { return r.toolGeneration <= failed; });
        locker.unlock();
        answerLater(left, CommandReply::End::NotRun, status.reason, true);
    }
    return stoppedByUser;
}

void VCPKGProcessPrivate::readFailureCauses(CommandResult &result, const QStringList &secrets)
{
    if (!buildsPackages(result.type) || !result.status.failed())
        return;
    // Off the window's thread: the build logs are read here (their last MiB at most).
    // The tool says some refusals on standard error alone ("error: in triplet x64-windows: …").
    SecretMask mask(secrets);
    result.causes =
        failureCauses(result.lines + result.status.errorText.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    for (FailureCause &cause : result.causes) {
        readBuildLogs(cause);
        cause.line = mask.mask(cause.line); // a log may quote the sources too
    }
}

void VCPKGProcessPrivate::deliver(const CommandRequest &entry, const CommandResult &result)
{
    const CommandStatus ended = result.status;
    post([this, type = entry.type, ended] {
        if (ended.toolUnavailable)
            batchUnavailable = true;
        emit q->commandFinished(type, ended);
        if (ended.toolUnavailable)
            emit q->toolUnavailable(ended.reason);
    });
    const QString closing = closingLine(result);
    if (!closing.isEmpty())
        post([this, closing] { emit q->outputRead(OutputKind::Closing, closing); });
    if (entry.replyId != 0) {
        const CommandReply::End end = result.status.toolUnavailable ? CommandReply::End::NotRun
                                      : result.status.stoppedByUser ? CommandReply::End::Stopped
                                                                    : CommandReply::End::Finished;
        post([this, id = entry.replyId, result, end] { answer(id, result, end); });
    }
    Locker locker(&resultMutex);
    results.append(result);
}

void VCPKGProcessPrivate::runCommand(const CommandRequest &entry)
{
    announce(entry);
    CommandResult result;
    result.type = entry.type;
    result.arguments = entry.arguments;
    const bool started = runProcess(entry, result);
    result.status.stoppedByUser = endRunning(entry, started, result.status);
    result.status.arguments = entry.arguments;
    result.status.folder = entry.folder;
    result.status.program = entry.program;
    result.status.binarySource = entry.forBuilding.shown;
    result.status.answeredByDesign = isAnsweredByDesign(entry.type, result.lines, result.status);
    readFailureCauses(result, secretsOf(entry));
    result.followUp = entry.followUp;
    deliver(entry, result);
}

CommandRequest VCPKGProcessPrivate::makeRequest(CommandType type, const QStringList &arguments,
                                                const QString &folder, const EnvironmentValue &sources) const
{
    CommandRequest request;
    request.type = type;
    request.arguments = arguments;
    request.folder = folder;
    request.program = program;
    request.environment = environment;
    request.forBuilding = sources;
    request.followUp = draining;
    request.toolGeneration = toolGeneration;
    return request;
}

QList<CommandRequest>
VCPKGProcessPrivate::takeRequests(const std::function<bool(const CommandRequest &)> &matches)
{
    QList<CommandRequest> taken;
    std::copy_if(requests.begin(), requests.end(), std::back_inserter(taken), matches);
    requests.erase(std::remove_if(requests.begin(), requests.end(), matches), requests.end());
    return taken;
}

void VCPKGProcessPrivate::chooseTool(const QString &newProgram, const QProcessEnvironment &newEnvironment)
{
    program = newProgram.isEmpty() ? QString() : QFileInfo(newProgram).absoluteFilePath();
    environment = newEnvironment;
    ++toolGeneration;
    trialGeneration = 0;
    requestCondition.wakeAll();
}

CommandReply *VCPKGProcessPrivate::enqueue(CommandType type, const QStringList &arguments,
                                           const QString &folder, const EnvironmentValue &sources,
                                           bool wantReply, const QString &otherProgram,
                                           const EnvironmentValue *assets)
{
    CommandReply *reply = wantReply ? new CommandReply : nullptr;
    Locker locker(&requestMutex);
    CommandRequest request = makeRequest(type, arguments, folder, sources);
    if (assets)
        request.forDownloading = *assets;
    else if (downloadsSources(type) && otherProgram.isEmpty())
        request.forDownloading = forDownloading;
    if (!otherProgram.isEmpty())
        request.program = otherProgram;
    // What builds cleans up after each port when the user asked for it; shown in the echo like any argument.
    const bool builds = buildsPackages(type) && !arguments.contains(QLatin1String("--dry-run"));
    if (cleanAfterBuild && builds && !request.arguments.contains(QLatin1String("--clean-after-build")))
        request.arguments << QStringLiteral("--clean-after-build");
    // A project's own configuration names its triplets; `version` answers before any is needed.
    if (!overlayTriplets.isEmpty() && folder.isEmpty() && otherProgram.isEmpty() && !isOtherProgram(type) &&
        type != Version && type != Log && type != Integrate && QFileInfo(overlayTriplets).isDir())
        request.arguments << QStringLiteral("--overlay-triplets=") + overlayTriplets;
    if (reply) {
        request.replyId = ++lastReplyId;
        replies.insert(request.replyId, reply);
    }
    if (closing) {
        locker.unlock();
        answerLater({request}, CommandReply::End::NotRun, closingReason(), false);
        return reply;
    }
    requests.append(request);
    requestCondition.wakeAll();
    return reply;
}

void VCPKGProcessPrivate::answer(quint64 replyId, const CommandResult &result, CommandReply::End end)
{
    const QPointer<CommandReply> reply = replies.take(replyId);
    if (reply)
        reply->finish(result, end);
}

void VCPKGProcessPrivate::answerLater(const QList<CommandRequest> &requests, CommandReply::End end,
                                      const QString &reason, bool toolUnavailable)
{
    const bool onWorker = QThread::currentThread() != q->thread();
    for (const CommandRequest &request : requests) {
        if (request.replyId == 0)
            continue;
        CommandResult result;
        result.type = request.type;
        result.arguments = request.arguments;
        result.followUp = request.followUp;
        result.status.kind = ExitKind::NotStarted;
        result.status.reason = reason;
        result.status.stoppedByUser = end == CommandReply::End::Stopped;
        result.status.arguments = request.arguments;
        result.status.folder = request.folder;
        result.status.program = request.program;
        result.status.binarySource = request.forBuilding.shown;
        result.status.toolUnavailable = toolUnavailable;
        auto notice = [this, id = request.replyId, result, end] { answer(id, result, end); };
        // On the GUI thread after the caller returns; the worker's, in order with its other notices.
        if (onWorker)
            post(std::move(notice));
        else
            QMetaObject::invokeMethod(q, std::move(notice), Qt::QueuedConnection);
    }
}

void VCPKGProcessPrivate::waitForTool(ToolProcess &process, ProcessGroup &group)
{
    group.attach(process);
    {
        Locker locker(&requestMutex);
        this->group = &group;
        if (stopRequested || stopping)
            group.interrupt();
    }
    bool killed = false;
    int pollMs;
    {
        Locker locker(&requestMutex);
        pollMs = timings.pollMs;
    }
    auto killWhenOverdue = [&] {
        Locker locker(&requestMutex);
        if ((stopRequested || stopping) && !killed && stopClock.isValid() &&
            stopClock.elapsed() > timings.interruptGraceMs) {
            group.kill();
            killed = true;
        }
        return stopRequested || stopping;
    };
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(pollMs))
        killWhenOverdue();
    // A stopped tool's build processes go with it: nothing may keep its lock.
    while (killWhenOverdue() && group.alive())
        QThread::msleep(pollMs);
}

void VCPKGProcessPrivate::interruptRunning()
{
    // Under requestMutex.
    stopClock.start();
    if (running)
        stopRequested = true;
    if (group)
        group->interrupt();
}

void VCPKGProcessPrivate::notifyGui()
{
    tsanRelease(&watcher);
}

void VCPKGProcessPrivate::drain()
{
    tsanAcquire(&watcher);
    QList<CommandResult> batch;
    {
        // Taken out first: a subscriber may run an event loop of its own.
        Locker locker(&resultMutex);
        batch.swap(results);
    }
    {
        Locker locker(&requestMutex);
        unreported -= int(batch.size());
    }
    draining = true;
    BatchSummary summary;
    summary.followUp = true;
    bool installSeen = false;
    bool removeSeen = false;
    for (const CommandResult &result : qAsConst(batch)) {
        const CommandStatus &status = result.status;
        installSeen = installSeen || result.type == Install;
        removeSeen = removeSeen || result.type == Remove;
        summary.followUp = summary.followUp && result.followUp;
        if (status.toolUnavailable) {
            if (summary.toolProblem.isEmpty())
                summary.toolProblem = status.reason;
        } else if (status.failed() && result.type != BinarySourceCheck) { // the dialog that asked says it
            CommandResult failure = result;
            failure.lines.clear();
            summary.failures.append(failure);
        }
        summary.packages += packageOutcomes(result.type, result.lines, status);
        summary.causes += result.causes;
        const bool builds = buildsPackages(result.type);
        for (const QString &warning : builds ? cacheWarnings(result.lines, status) : QStringList())
            if (!summary.cacheWarnings.contains(warning))
                summary.cacheWarnings << warning;
        if (downloadsSources(result.type))
            summary.downloads += downloadsSaid(result.lines);
        if (!result.followUp) {
            const QString done = doneText(result.type, result.lines, status);
            if (!done.isEmpty())
                summary.done << done;
        }
        emit q->executeResult(result.type, result.lines, status);
    }
    summary.stopped = batchStopped;
    batchStopped = false;
    for (const CommandRequest &entry : qAsConst(dropped)) {
        if (!changesPackages(entry.type))
            continue;
        for (const QString &argument : entry.arguments) {
            if (argument.startsWith(QLatin1String("--")))
                continue;
            PackageOutcome outcome;
            outcome.package = packageKey(argument);
            outcome.state = PackageOutcome::NotReached;
            summary.packages.append(outcome);
        }
    }
    dropped.clear();
    const bool unavailable = batchUnavailable;
    batchUnavailable = false;
    // A stopped batch already holds the `list` that makes the pages true again;
    // a tool that cannot start would only fail it.
    if (installSeen && !summary.stopped && !unavailable)
        emit q->executeResult(InstallFinished, QStringList(), CommandStatus());
    if (removeSeen && !summary.stopped && !unavailable)
        emit q->executeResult(RemoveFinished, QStringList(), CommandStatus());
    draining = false;
    summary.elapsedMs = batchClock.isValid() ? batchClock.elapsed() : 0;
    batchClock.invalidate();
    // The idle worker's first notice and wake-ups with nothing to do end no batch.
    if (!batch.isEmpty())
        emit q->batchFinished(summary);
    // The stopped batch and what its listeners would have queued are behind us;
    // the window that asked has closed by now, or was kept open after all.
    Locker locker(&requestMutex);
    if (requests.isEmpty() && !running)
        closing = false;
}

VCPKGProcess::VCPKGProcess() : d(new VCPKGProcessPrivate(this))
{
    qRegisterMetaType<CommandType>("CommandType");
    qRegisterMetaType<CommandStatus>("CommandStatus");
    qRegisterMetaType<CommandResult>("CommandResult");
    qRegisterMetaType<OutputKind>("OutputKind");
    qRegisterMetaType<BatchSummary>("BatchSummary");
    qRegisterMetaType<ProgressStep>("ProgressStep");
    qRegisterMetaType<PackageOutcome>("PackageOutcome");
    runnerInstance = this;
    connect(&d->watcher, &QFutureWatcherBase::finished, this, [this] { d->drain(); });
    connect(&d->watcher, &QFutureWatcherBase::resultReadyAt, this, [this](int) { d->runNotice(); });
    tsanRelease(d.get());
    // A thread of its own for the runner's whole life: in Qt's global pool it would
    // hold one of its threads for good, all of them on a one-processor machine.
    d->worker.reset(QThread::create(&runWorker, d.get()));
    d->worker->setObjectName(QStringLiteral("vcpkg runner"));
    d->worker->start();
}

VCPKGProcess::~VCPKGProcess()
{
    {
        Locker locker(&d->requestMutex);
        d->stopping = 1;
        d->requests.clear();
        d->interruptRunning();
        d->requestCondition.wakeAll();
    }
    d->worker->wait();
    tsanAcquire(&d->worker);
    // Whoever still waits hears that it will not run: there is no later to answer in.
    CommandResult closed;
    closed.status.kind = ExitKind::NotStarted;
    closed.status.reason = closingReason();
    const QList<QPointer<CommandReply>> waiting = d->replies.values();
    d->replies.clear();
    for (const QPointer<CommandReply> &reply : waiting) {
        if (!reply)
            continue;
        reply->finish(closed, CommandReply::End::NotRun);
        delete reply.data(); // no event loop may be left to take it
    }
}

VCPKGProcess *VCPKGProcess::instance()
{
    return runnerInstance;
}

void VCPKGProcess::request(CommandType type, const QStringList &arguments)
{
    requestIn(QString(), type, arguments);
}

void VCPKGProcess::requestIn(const QString &folder, CommandType type, const QStringList &arguments)
{
    d->enqueue(type, arguments, folder, sourcesFor(type), false);
}

EnvironmentValue VCPKGProcess::sourcesFor(CommandType type) const
{
    if (!buildsPackages(type))
        return EnvironmentValue();
    Locker locker(&d->requestMutex);
    return d->forBuilding;
}

CommandReply *VCPKGProcess::ask(CommandType type, const QStringList &arguments)
{
    return askIn(QString(), type, arguments);
}

CommandReply *VCPKGProcess::askIn(const QString &folder, CommandType type, const QStringList &arguments)
{
    return d->enqueue(type, arguments, folder, sourcesFor(type), true);
}

CommandReply *VCPKGProcess::askProgram(CommandType type, const QString &program, const QString &folder,
                                       const QStringList &arguments)
{
    return d->enqueue(type, arguments, folder, EnvironmentValue(), true, program);
}

void VCPKGProcess::setCleanAfterBuild(bool clean)
{
    Locker locker(&d->requestMutex);
    d->cleanAfterBuild = clean;
}

void VCPKGProcess::setOverlayTriplets(const QString &folder)
{
    Locker locker(&d->requestMutex);
    d->overlayTriplets = folder;
}

void VCPKGProcess::setDownloadingEnvironment(const EnvironmentValue &sources)
{
    Locker locker(&d->requestMutex);
    d->forDownloading = sources;
}

CommandReply *VCPKGProcess::askDownloads(const QString &folder, const QStringList &arguments,
                                         const EnvironmentValue &sources)
{
    return d->enqueue(DownloadOnly, arguments, folder, EnvironmentValue(), true, QString(), &sources);
}

void VCPKGProcess::setBuildingEnvironment(const EnvironmentValue &sources)
{
    Locker locker(&d->requestMutex);
    d->forBuilding = sources;
}

CommandReply *VCPKGProcess::checkBinarySources(const EnvironmentValue &sources,
                                               const QStringList &installedSpecs)
{
    // No usage text: only whether the tool takes the list matters.
    return d->enqueue(BinarySourceCheck, QStringList(QStringLiteral("--no-print-usage")) + installedSpecs,
                      QString(), sources, true);
}

void VCPKGProcess::setTool(const QString &program, const QProcessEnvironment &environment)
{
    Locker locker(&d->requestMutex);
    d->chooseTool(program, environment);
}

void VCPKGProcess::putOnTrial(const QString &program, const QProcessEnvironment &environment)
{
    QList<CommandRequest> unchecked;
    {
        Locker locker(&d->requestMutex);
        // What was asked of a file still on trial goes with it: that file was never accepted.
        if (d->trialGeneration != 0)
            unchecked = d->takeRequests([this](const CommandRequest &r) { return d->waitsForVerdict(r); });
        d->chooseTool(program, environment);
        d->trialGeneration = d->toolGeneration;
    }
    d->answerLater(unchecked, CommandReply::End::NotRun,
                   tr("another vcpkg was chosen before this one answered `version`"), false);
}

void VCPKGProcess::acceptTool(const QString &program)
{
    Locker locker(&d->requestMutex);
    if (d->trialGeneration != 0 && d->program == QFileInfo(program).absoluteFilePath()) {
        d->trialGeneration = 0;
        d->requestCondition.wakeAll();
    }
}

void VCPKGProcess::refuseTool(const QString &program, const QString &reason)
{
    const QString refused = QFileInfo(program).absoluteFilePath();
    QList<CommandRequest> left;
    {
        Locker locker(&d->requestMutex);
        left = d->takeRequests([&refused](const CommandRequest &r) { return r.program == refused; });
        if (d->program == refused)
            d->chooseTool(QString(), QProcessEnvironment());
        d->requestCondition.wakeAll();
    }
    d->answerLater(left, CommandReply::End::NotRun, reason, false);
}

QString VCPKGProcess::toolProgram() const
{
    Locker locker(&d->requestMutex);
    return d->program;
}

QString VCPKGProcess::toolRoot() const
{
    const QString program = toolProgram();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

QProcessEnvironment VCPKGProcess::toolEnvironment() const
{
    Locker locker(&d->requestMutex);
    return d->environment;
}

void VCPKGProcess::stop()
{
    Locker locker(&d->requestMutex);
    if (!d->running && d->requests.isEmpty())
        return;
    const QList<CommandRequest> dropped = d->requests;
    d->dropped += d->requests;
    d->requests.clear();
    const bool closing = d->closing;
    // The list makes the pages true again after a stopped change; a stopped
    // `version` changed nothing, and its tool is not known to answer at all.
    if (!closing && !(d->running && d->runningType == Version)) {
        CommandRequest list = d->makeRequest(List, {}, QString(), EnvironmentValue());
        list.followUp = true;
        d->requests.append(list);
    }
    d->interruptRunning();
    d->batchStopped = true;
    d->requestCondition.wakeAll();
    locker.unlock();
    if (closing)
        d->answerLater(dropped, CommandReply::End::NotRun, closingReason(), false);
    else
        d->answerLater(dropped, CommandReply::End::Stopped, tr("dropped by Stop before it ran"), false);
}

void VCPKGProcess::stopForClose()
{
    {
        Locker locker(&d->requestMutex);
        d->closing = true;
    }
    stop();
}

void VCPKGProcess::setTimings(const Timings &timings)
{
    Locker locker(&d->requestMutex);
    d->timings = timings;
}

VCPKGProcess::Timings VCPKGProcess::timings() const
{
    Locker locker(&d->requestMutex);
    return d->timings;
}

bool VCPKGProcess::holdIfIdle()
{
    Locker locker(&d->requestMutex);
    if (d->busy() || d->held)
        return false;
    d->held = true;
    return true;
}

void VCPKGProcess::releaseHold()
{
    Locker locker(&d->requestMutex);
    d->held = false;
    d->requestCondition.wakeAll();
}

bool VCPKGProcess::isBusy() const
{
    Locker locker(&d->requestMutex);
    return d->busy();
}

void VCPKGProcess::version()
{
    instance()->request(Version, {});
}

void VCPKGProcess::list()
{
    instance()->request(List, {});
}

void VCPKGProcess::search()
{
    instance()->request(Search, {});
}

void VCPKGProcess::install(const QString &package)
{
    instance()->request(Install, {package});
}

void VCPKGProcess::remove(const QString &package)
{
    instance()->request(Remove, {package});
}

void VCPKGProcess::help(const QString &topic)
{
    instance()->request(Help, {topic});
}

void VCPKGProcess::integrate(const QString &action)
{
    instance()->request(Integrate, {action});
}

void VCPKGProcess::onResult(QObject *subscriber,
                            std::function<void(CommandType, const QStringList &)> callback)
{
    QObject::connect(instance(), &VCPKGProcess::executeResult, subscriber,
                     [callback = std::move(callback)](CommandType type, const QStringList &text,
                                                      const CommandStatus &) { callback(type, text); });
}

void VCPKGProcess::onResult(
    QObject *subscriber,
    std::function<void(CommandType, const QStringList &, const CommandStatus &)> callback)
{
    QObject::connect(instance(), &VCPKGProcess::executeResult, subscriber, std::move(callback));
}

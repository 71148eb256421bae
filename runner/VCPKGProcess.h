#pragma once

#include "formats/ProgressLine.h"
#include "runner/CommandReply.h"
#include "runner/CommandResult.h"
#include "runner/CommandType.h"
#include "runner/EnvironmentValue.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <memory>

class VCPKGProcessPrivate;

// Runs the tool's commands one at a time on a worker thread of its own; hands
// their output to the GUI thread live and their results once per batch. It
// knows nothing of the window: it announces, and whoever shows things listens.
// Who listens to what:
// - a request's own reply (ask, askIn, checkBinarySources): whoever asked and
//   waits for that answer — the tool's check, the binary-cache check, the
//   project session, the plan dialogs. Each answer comes with its own request.
// - outputRead, commandStarted, progressChanged, commandFinished: the pane and
//   the status bar, for whatever command runs.
// - executeResult (the whole batch, after it ends): the pages that show what the
//   tool lists (installed, available, triplets, the caption's version).
// - batchFinished, toolUnavailable: the status bar's outcome and the path row.
class VCPKGProcess : public QObject
{
    Q_OBJECT
public:
    VCPKGProcess();
    // Stops a running command (its whole process group) and drops the queue.
    ~VCPKGProcess() override;

    static VCPKGProcess *instance();

    static void version();
    static void list();
    static void search();
    static void install(const QString &package);
    static void remove(const QString &package);
    static void help(const QString &topic);
    static void integrate(const QString &action);

    // Subscribes callback to executeResult; the subscription ends with subscriber.
    static void onResult(QObject *subscriber, std::function<void(CommandType, const QStringList &)> callback);
    static void
    onResult(QObject *subscriber,
             std::function<void(CommandType, const QStringList &, const CommandStatus &)> callback);

    void request(CommandType type, const QStringList &arguments);
    // The same in another folder: a project's, where the tool works in manifest mode.
    void requestIn(const QString &folder, CommandType type, const QStringList &arguments);
    // The same, with a reply of its own that ends exactly once (finished, stopped or
    // not run, with the reason); the command's output still goes to outputRead and
    // its result to executeResult with its batch. Connect to the reply at once.
    CommandReply *ask(CommandType type, const QStringList &arguments);
    CommandReply *askIn(const QString &folder, CommandType type, const QStringList &arguments);

    // Another program through the same queue, in folder (git in the tool's
    // clone, the tool's bootstrap script): echoed in the pane, ended by Stop,
    // its failure to start never taken for the tool's.
    CommandReply *askProgram(CommandType type, const QString &program, const QString &folder,
                             const QStringList &arguments);
    // Whether every command that builds gets --clean-after-build.
    void setCleanAfterBuild(bool clean);
    // A folder of the user's own triplets, passed to every command of the tool's
    // outside a project as --overlay-triplets (while the folder is there); empty: none.
    void setOverlayTriplets(const QString &folder);

    // The tool every later command runs: the file itself, in its own folder,
    // with this environment.
    void setTool(const QString &program, const QProcessEnvironment &environment);
    // The variable every later install, upgrade and project install gets (the binary caches);
    // empty: none is passed and the tool's own defaults apply.
    void setBuildingEnvironment(const EnvironmentValue &value);
    // The variable every later command that downloads gets (the mirrors); empty: none is
    // passed and the user's own environment applies.
    void setDownloadingEnvironment(const EnvironmentValue &value);
    // `install --only-downloads` with these words, in folder (a project's; empty: the
    // tool's own), with this variable rather than the one set for every command.
    CommandReply *askDownloads(const QString &folder, const QStringList &arguments,
                               const EnvironmentValue &value);
    // Asks the tool whether it takes this building variable, without building anything:
    // an install of packages that are installed already.
    CommandReply *checkBinarySources(const EnvironmentValue &value, const QStringList &installedSpecs);
    // A file the user chose, until its `version` is judged: what is asked of it
    // meanwhile waits (the `version` itself runs); acceptTool lets it through.
    void putOnTrial(const QString &program, const QProcessEnvironment &environment);
    void acceptTool(const QString &program);
    // The file did not answer `version` as vcpkg does: what was asked of it is
    // answered "not run" with the reason, and it is no longer the tool.
    void refuseTool(const QString &program, const QString &reason);
    QString toolProgram() const;
    // The tool's folder, the root of its registry; empty while no tool is chosen.
    QString toolRoot() const;
    QProcessEnvironment toolEnvironment() const;

    // Ends the running command and its whole process group (SIGINT, then
    // SIGKILL after the grace), drops the rest of the batch and queues `list`
    // (not after a `version`: a tool that has not answered gets nothing more).
    void stop();
    // The same for a program on its way out: nothing is queued after it, and
    // nothing asked from now on runs.
    void stopForClose();

    // How long a stopped tool's group may take before it is killed, and how
    // often the worker looks up from a running tool to see a stop through.
    struct Timings
    {
        int interruptGraceMs = 5000;
        int pollMs = 20;
    };
    void setTimings(const Timings &timings);
    Timings timings() const;
    // A command runs or waits, or the batch of one that ended is not yet reported.
    bool isBusy() const;
    // While the program itself works under the tool's root (a clean): nothing
    // starts until releaseHold; what is asked meanwhile waits in the queue.
    // False, and nothing held, while isBusy.
    bool holdIfIdle();
    void releaseHold();

signals:
    void executeResult(CommandType type, QStringList text, CommandStatus status);
    void executeRead(CommandType type, QString message);

    // Pane text, told apart: echo, standard output, standard error, closing line.
    void outputRead(OutputKind kind, QString text);
    // followUp: queued by a subscriber while the last batch was handed out
    // (the refresh after an install), not by the user.
    void commandStarted(CommandType type, QStringList arguments, QString statusText, bool followUp);
    void progressChanged(ProgressStep step);
    // One command has ended; its result follows with the batch.
    void commandFinished(CommandType type, CommandStatus status);
    // The chosen file could not be started (gone, not executable): the rest of
    // the batch was dropped.
    void toolUnavailable(QString reason);
    // After every result of the batch and its finished notices; never for an empty batch.
    void batchFinished(BatchSummary summary);

private:
    EnvironmentValue sourcesFor(CommandType type) const;

    friend class VCPKGProcessPrivate;
    std::unique_ptr<VCPKGProcessPrivate> d;
};

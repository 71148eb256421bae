#pragma once

#include "formats/GitRegistry.h"
#include "runner/CommandResult.h"

#include <QObject>
#include <functional>

class VCPKGProcess;

// Updates the registry the tool lives in, a git clone, only by fast-forward:
// git runs through the runner (echoed in the pane, ended by Stop). First
// where the clone stands, then a fetch, then what the update would change;
// the update itself only when confirmed. Never a merge, a reset or a stash.
class RegistryUpdate : public QObject
{
    Q_OBJECT
public:
    RegistryUpdate(VCPKGProcess *runner, QObject *parent);

    // installedPorts: marked first in the preview. git: the program (empty: found on PATH).
    void start(const QStringList &installedPorts, const QString &git = QString());
    // After previewReady: the fast-forward.
    void update();
    // The root's bootstrap script, for a tool older than the registry expects.
    void bootstrap();
    // After an update stopped half way (interrupted): HEAD's files written back, the clone whole again.
    void repair();
    QString root() const { return toolRoot; }

signals:
    // Where the clone stands: its commit, the commit's date, and what it follows.
    void stateKnown(const QString &commit, const QString &date, const QString &branch,
                    const QString &upstream);
    // What is being done now, in words.
    void progress(const QString &text);
    // Nothing was changed: why, and what to do.
    void refused(const QString &reason);
    void previewReady(const RegistryPreview &preview);
    // Already at the upstream's newest commit.
    void upToDate();
    // The update is made: the clone is at commit.
    void updated(const QString &commit);
    // The registry expects a newer tool release than the tool reports.
    void toolOutdated(const QString &expected, const QString &have);
    void bootstrapEnded(bool succeeded, const QString &message);
    // An update was stopped while git changed the clone: what it left, and that repair() mends it.
    void interrupted(const QString &whatWasLeft);

private:
    using Next = std::function<void(const CommandResult &)>;
    // Runs git in the root; next gets a finished, successful result; a failure, a
    // Stop or a git that does not start ends the update with its reason.
    void git(const QStringList &arguments, const QString &doing, Next next);
    void afterStatus(const GitBranchState &state);
    void describeHead();
    void afterFetch();
    void compare();
    void preview(int commits);
    void checkToolRelease();
    void finishUpdate();
    void afterStoppedUpdate();

    VCPKGProcess *runner = nullptr;
    QString toolRoot;
    QString gitProgram;
    QStringList installed;
    GitBranchState state;
    QString remote;
    QString target;
    int generation = 0;
    bool updating = false; // between Update and its end: a stop then is looked into
    QString headBefore;
};

/*
 * Fast-forwards the git clone at the tool's root through a chain of asynchronous git commands, the
 * callback of one starting the next. start() leads through status, remote, fetch and comparison to
 * a preview and rests there; update() goes on from the state and target that chain left in the
 * members. Outcomes are told by signals, with refused as the usual way out. A Stop during the
 * update goes to afterStoppedUpdate(), which settles the matter or offers repair(). The release
 * check and the bootstrap script use the runner directly, outside git().
 */
#include "registryupdate/RegistryUpdate.h"

#include "app/FileHelpers.h"
#include "registryupdate/BootstrapScript.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The last three non-empty lines joined for a message, with the error output placed after the
// normal output. Five such lines give mid(2), the third to the fifth; two give mid(0), both.
QString lastLines(const CommandResult &result)
{
    QStringList text = result.lines;
    if (!result.status.errorText.isEmpty())
        text << result.status.errorText.split(QLatin1Char('\n'));
    text.removeAll(QString());
    return text.mid(qMax(0, int(text.size()) - 3)).join(QLatin1Char(' ')).trimmed();
}
} // namespace

namespace {
// Where the clone stands and which tracked files differ from HEAD.
QStringList statusArguments()
{
    // Porcelain v2 keeps its format whatever the user's git settings, so it can be parsed.
    // Untracked files are left out: they do not count as local changes and do not block an update.
    return {QStringLiteral("status"), QStringLiteral("--porcelain=v2"), QStringLiteral("--branch"),
            QStringLiteral("--untracked-files=no")};
}
} // namespace

RegistryUpdate::RegistryUpdate(VCPKGProcess *runner, QObject *parent) : QObject(parent), runner(runner) {}

// The git commands of this class pass here, so next needs no error check of its own. The outcomes
// are tested in order: a reply to an earlier start(), a Stop, a git that never ran, a failed git,
// then success.
void RegistryUpdate::git(const QStringList &arguments, const QString &doing, Next next)
{
    emit progress(doing);
    // Compared when the reply comes: start() raises the generation, so a late reply from an
    // earlier run is dropped without a signal.
    const int asked = generation;
    CommandReply *reply = runner->askProgram(Git, gitProgram, toolRoot, arguments);
    connect(
        reply, &CommandReply::finished, this,
        [this, asked, next = std::move(next), arguments](const CommandResult &result, CommandReply::End end) {
            if (asked != generation)
                return;
            if (end == CommandReply::End::Stopped) {
                // Before update() the chain only reads and fetches; once updating is set, only a
                // look at the clone can tell what a Stop left.
                if (updating)
                    afterStoppedUpdate(); // git may have moved HEAD or written half the files
                else
                    emit refused(tr("Stopped. Nothing was changed by the update."));
                return;
            }
            if (end == CommandReply::End::NotRun || result.status.kind == ExitKind::NotStarted) {
                emit refused(tr("git did not run: %1").arg(result.status.reason));
                return;
            }
            if (!result.status.succeeded()) {
                emit refused(tr("git %1 failed: %2").arg(arguments.value(0), lastLines(result)));
                return;
            }
            next(result);
        });
}

// These checks can emit refused before start() returns, so receivers have to be connected before
// the call.
void RegistryUpdate::start(const QStringList &installedPorts, const QString &gitPath)
{
    ++generation;
    installed = installedPorts;
    toolRoot = runner->toolRoot();
    gitProgram = gitPath.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("git")) : gitPath;
    if (toolRoot.isEmpty()) {
        emit refused(tr("No vcpkg tool is chosen."));
        return;
    }
    if (!QFileInfo::exists(QDir(toolRoot).filePath(QStringLiteral(".git")))) {
        emit refused(tr("%1 is not a git clone, so it cannot be updated here: the tool came some other way "
                        "(a package, "
                        "an archive). Update it the way it was installed.")
                         .arg(QDir::toNativeSeparators(toolRoot)));
        return;
    }
    if (gitProgram.isEmpty()) {
        emit refused(tr("git is not installed (or not on PATH): install git to update the registry."));
        return;
    }
    git(statusArguments(), tr("Looking at the clone…"),
        [this](const CommandResult &result) { afterStatus(parseGitStatus(result.lines)); });
}

void RegistryUpdate::afterStatus(const GitBranchState &status)
{
    state = status;
    if (!state.changed.isEmpty()) {
        // Thousands of paths would push the advice out of sight: the count, the first few, the advice.
        constexpr int named = 10;
        QString paths = state.changed.mid(0, named).join(QStringLiteral(", "));
        if (state.changed.size() > named)
            paths = tr("%1 and %2 more").arg(paths).arg(state.changed.size() - named);
        emit refused(tr("The clone has local changes to tracked files (%n): %1. An update could lose them: "
                        "commit or undo "
                        "them first (git status in %2 shows them). Nothing was changed.",
                        nullptr, int(state.changed.size()))
                         .arg(paths, QDir::toNativeSeparators(toolRoot)));
        return;
    }
    // A checked-out branch needs an upstream: it is what the clone is compared with and what git
    // pull takes commits from.
    if (!state.branch.isEmpty() && state.upstream.isEmpty()) {
        emit refused(
            tr("The branch %1 follows no upstream branch: set one (git branch --set-upstream-to) and update "
               "again. Nothing was changed.")
                .arg(state.branch));
        return;
    }
    // An empty branch means a detached HEAD: there is no branch whose remote could be looked up,
    // so origin is taken.
    if (state.branch.isEmpty()) {
        remote = QStringLiteral("origin");
        describeHead();
        return;
    }
    // The remote by its own name: "team/fork/master" follows the remote "team/fork", not "team".
    git({QStringLiteral("for-each-ref"), QStringLiteral("--format=%(upstream:remotename)"),
         QStringLiteral("refs/heads/") + state.branch},
        tr("Looking at the clone…"), [this](const CommandResult &result) {
            remote = result.lines.value(0).trimmed();
            // The fallback takes the part before the first slash: "origin" from "origin/master".
            if (remote.isEmpty())
                remote = state.upstream.section(QLatin1Char('/'), 0, 0);
            describeHead();
        });
}

void RegistryUpdate::describeHead()
{
    git({QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%H %cs")},
        tr("Looking at the clone…"), [this](const CommandResult &result) {
            // The line holds the full hash, a space and the committer's date, so section 0 is the
            // hash and the rest the date.
            const QString line = result.lines.value(0).trimmed();
            emit stateKnown(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1),
                            state.branch, state.upstream);
            // The fetch does not touch HEAD or the working files; that waits for update(). The --
            // keeps a remote's name from being read as an option.
            git({QStringLiteral("fetch"), QStringLiteral("--"), remote},
                tr("Fetching from %1… (git's output is in the pane; Stop ends it)").arg(remote),
                [this](const CommandResult &) { afterFetch(); });
        });
}

// Sets target, the remote-tracking name that compare(), preview() and update() work with: the
// branch's upstream or, for a detached HEAD, the remote's default branch.
void RegistryUpdate::afterFetch()
{
    if (!state.branch.isEmpty()) {
        target = state.upstream;
        compare();
        return;
    }
    // A detached head follows the remote's own default branch, as the remote names it.
    git({QStringLiteral("ls-remote"), QStringLiteral("--symref"), QStringLiteral("--"), remote,
         QStringLiteral("HEAD")},
        tr("Finding %1's default branch…").arg(remote), [this](const CommandResult &result) {
            target.clear();
            // The prefix is 16 characters long, so mid(16) leaves "master", a tab and "HEAD"; the
            // part before the tab makes "origin/master".
            for (const QString &line : result.lines) // "ref: refs/heads/master<TAB>HEAD"
                if (line.startsWith(QLatin1String("ref: refs/heads/")))
                    target =
                        remote + QLatin1Char('/') + line.mid(16).section(QLatin1Char('\t'), 0, 0).trimmed();
            if (target.isEmpty()) {
                emit refused(
                    tr("HEAD is detached and %1's default branch is not known: check out a branch and update "
                       "again. Nothing was changed.")
                        .arg(remote));
                return;
            }
            compare();
        });
}

void RegistryUpdate::compare()
{
    git({QStringLiteral("rev-list"), QStringLiteral("--left-right"), QStringLiteral("--count"),
         QStringLiteral("HEAD...") + target},
        tr("Comparing with %1…").arg(target), [this](const CommandResult &result) {
            // HEAD stands left of the three dots, so the left count is of commits only HEAD has,
            // the right of those only target has. 0 and 12 mean twelve new commits; 2 and 12 mean
            // the clone has diverged.
            int local = 0, upstream = 0;
            if (!parseLeftRight(result.lines, &local, &upstream)) {
                emit refused(tr("git gave no count of the commits. Nothing was changed."));
                return;
            }
            // Tested before the upstream count, so a clone with its own commits is refused even
            // when the remote has nothing new.
            if (local > 0) {
                emit refused(
                    (local == 1
                         ? tr("The clone cannot be fast-forwarded: it has a commit that %1 does not have.")
                               .arg(target)
                         : tr("The clone cannot be fast-forwarded: it has %1 commits that %2 does not have.")
                               .arg(local)
                               .arg(target)) +
                    QLatin1Char(' ') +
                    tr("Merge or rebase it yourself if that is wanted. Nothing was changed."));
                return;
            }
            if (upstream == 0) {
                emit upToDate();
                // A current registry can still sit beside a tool older than it asks for.
                checkToolRelease();
                return;
            }
            preview(upstream);
        });
}

// Builds the preview from the baseline file on disk and its diff up to target. The chain rests
// here until update() is called.
void RegistryUpdate::preview(int commits)
{
    git({QStringLiteral("diff"), QStringLiteral("HEAD"), target, QStringLiteral("--"),
         QStringLiteral("versions/baseline.json")},
        tr("Reading what changes…"), [this, commits](const CommandResult &result) {
            // Without local changes to tracked files, the file on disk is HEAD's.
            const Baseline before = parseBaseline(
                readFileBytes(QDir(toolRoot).filePath(QStringLiteral("versions/baseline.json"))));
            emit previewReady(registryPreview(before, parseBaselineDiff(result.lines), installed, commits));
        });
}

// A checked-out branch is pulled; a detached HEAD is put on a local branch named like target's,
// which is created or fast-forwarded.
void RegistryUpdate::update()
{
    // Empty until afterFetch() has set it, so a call before that does nothing.
    if (target.isEmpty())
        return;
    // Set before the first command, so a Stop from here on is looked into, with headBefore as the
    // commit to compare against.
    updating = true;
    headBefore = state.commit;
    if (!state.branch.isEmpty()) {
        // git pull fetches again, so it can bring commits newer than the preview's. With --ff-only
        // it fails rather than merges if the histories have diverged.
        git({QStringLiteral("pull"), QStringLiteral("--ff-only")}, tr("Updating…"),
            [this](const CommandResult &) { finishUpdate(); });
        return;
    }
    // Detached: the branch it follows, created there, or moved there when it only lags behind.
    const QString branch =
        target.section(QLatin1Char('/'), 1, -1); // "origin/release/2025" names release/2025
    // for-each-ref succeeds and prints nothing when no ref matches, so a missing branch shows as
    // empty output and not as a failure, which git() would refuse.
    git({QStringLiteral("for-each-ref"), QStringLiteral("--format=%(refname)"),
         QStringLiteral("refs/heads/") + branch},
        tr("Updating…"), [this, branch](const CommandResult &exists) {
            if (exists.lines.join(QString()).trimmed().isEmpty()) {
                git({QStringLiteral("checkout"), QStringLiteral("--track"), target}, tr("Updating…"),
                    [this](const CommandResult &) { finishUpdate(); });
                return;
            }
            // Counts the commits the local branch has and target lacks: 0 means it is level or
            // only behind. Asked before the checkout, so a refusal here leaves HEAD where it was.
            git({QStringLiteral("rev-list"), QStringLiteral("--count"),
                 target + QStringLiteral("..") + branch},
                tr("Updating…"), [this, branch](const CommandResult &ahead) {
                    if (ahead.lines.value(0).trimmed() != QLatin1String("0")) {
                        emit refused(tr("The branch %1 has commits that %2 does not have: it cannot be "
                                        "fast-forwarded. "
                                        "Nothing was changed.")
                                         .arg(branch, target));
                        return;
                    }
                    // The checkout comes first because git merge moves the branch that is checked
                    // out.
                    git({QStringLiteral("checkout"), branch}, tr("Updating…"), [this](const CommandResult &) {
                        git({QStringLiteral("merge"), QStringLiteral("--ff-only"), target}, tr("Updating…"),
                            [this](const CommandResult &) { finishUpdate(); });
                    });
                });
        });
}

// The common end of an update that ran through, was found done after a Stop, or was completed by
// repair(). The commit is read again because a pull may have gone past the previewed one.
void RegistryUpdate::finishUpdate()
{
    updating = false;
    git({QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%H %cs")}, tr("Updating…"),
        [this](const CommandResult &result) {
            const QString line = result.lines.value(0).trimmed();
            const QString commit = line.section(QLatin1Char(' '), 0, 0);
            // The header shows where the clone stands now.
            const QString branch =
                state.branch.isEmpty() ? target.section(QLatin1Char('/'), 1, -1) : state.branch;
            // state still holds what start() read, so for a clone that was detached both names
            // come from target: "origin/master" gives the branch master.
            emit stateKnown(commit, line.section(QLatin1Char(' '), 1), branch,
                            state.upstream.isEmpty() ? target : state.upstream);
            emit updated(commit);
            checkToolRelease();
        });
}

// Judges by two facts: whether tracked files differ from HEAD, and whether HEAD left headBefore.
// Clean and unmoved counts as nothing done, clean and moved as finished; with changed files left,
// repair() is offered and the text says which commit HEAD is at.
void RegistryUpdate::afterStoppedUpdate()
{
    // Cleared first, so a Stop during this check does not start another one.
    updating = false;
    // The git that was stopped held the index's lock; left behind, it would refuse every git after it.
    QFile::remove(QDir(toolRoot).filePath(QStringLiteral(".git/index.lock")));
    git(statusArguments(), tr("Looking at what the stopped update left…"),
        [this](const CommandResult &result) {
            const GitBranchState left = parseGitStatus(result.lines);
            const bool moved = left.commit != headBefore;
            if (left.changed.isEmpty()) {
                if (!moved) {
                    emit refused(tr("Stopped. Nothing was changed by the update."));
                    return;
                }
                emit progress(
                    tr("Stopped, but git had already moved the clone to %1: the update is complete.")
                        .arg(left.commit.left(10)));
                finishUpdate();
                return;
            }
            constexpr int named = 5;
            QString files = left.changed.mid(0, named).join(QStringLiteral(", "));
            if (left.changed.size() > named)
                files = tr("%1 and %2 more").arg(files).arg(left.changed.size() - named);
            if (moved)
                emit interrupted(
                    tr("Stopped while git updated the files: HEAD moved from %1 to %2, and %3 tracked "
                       "files still differ from it (%4). Repair writes HEAD's files (git checkout HEAD -- "
                       ".), "
                       "which completes the update.")
                        .arg(headBefore.left(10), left.commit.left(10))
                        .arg(left.changed.size())
                        .arg(files));
            else
                emit interrupted(
                    tr("Stopped while git updated the files: HEAD is still at %1, but %2 tracked files "
                       "were changed (%3). Repair writes HEAD's files back (git checkout HEAD -- .): the "
                       "clone is then as it was before the update.")
                        .arg(headBefore.left(10))
                        .arg(left.changed.size())
                        .arg(files));
        });
}

// Writes the index and the tracked files from HEAD. afterStatus() refuses a clone with local
// changes, so what differs now is taken for the stopped update's work.
void RegistryUpdate::repair()
{
    git({QStringLiteral("checkout"), QStringLiteral("HEAD"), QStringLiteral("--"), QStringLiteral(".")},
        tr("Repairing…"), [this](const CommandResult &) {
            // The checkout's success is not enough: it does not remove files that are in the index
            // but not in HEAD, so the status is read again.
            git(statusArguments(), tr("Repairing…"), [this](const CommandResult &result) {
                const GitBranchState now = parseGitStatus(result.lines);
                if (!now.changed.isEmpty()) {
                    emit interrupted(tr("Repair left %1 tracked files changed: look at git status in %2.")
                                         .arg(now.changed.size())
                                         .arg(QDir::toNativeSeparators(toolRoot)));
                    return;
                }
                // HEAD had already moved, so with its files in place the update is complete and is
                // announced as one.
                if (now.commit != headBefore) {
                    finishUpdate();
                    return;
                }
                emit refused(tr("Repaired: the clone is as it was before the update. Nothing was changed."));
            });
        });
}

// Stays quiet when the metadata gives no release, the query does not finish or the tool's release
// cannot be read: the registry's own result has already been reported.
void RegistryUpdate::checkToolRelease()
{
    const QString expected = expectedToolRelease(
        readFileBytes(QDir(toolRoot).filePath(QStringLiteral("scripts/vcpkg-tool-metadata.txt"))));
    if (expected.isEmpty())
        return;
    const int asked = generation;
    connect(runner->ask(Version, {}), &CommandReply::finished, this,
            [this, asked, expected](const CommandResult &result, CommandReply::End end) {
                if (asked != generation || end != CommandReply::End::Finished)
                    return;
                const QString have = toolRelease(result.lines);
                // Compared as text, which follows time only for releases written year first with
                // month and day at fixed width.
                if (!have.isEmpty() && have < expected)
                    emit toolOutdated(expected, have);
            });
}

// Its end is told by bootstrapEnded, not by refused, since it does not pass through git().
void RegistryUpdate::bootstrap()
{
    const BootstrapCommand command = bootstrapCommand(toolRoot);
    emit progress(tr("Running %1… (its output is in the pane; Stop ends it)")
                      .arg(QFileInfo(command.script).fileName()));
    connect(runner->askProgram(Bootstrap, command.program, toolRoot, command.arguments),
            &CommandReply::finished, this, [this](const CommandResult &result, CommandReply::End end) {
                if (end == CommandReply::End::Stopped)
                    emit bootstrapEnded(false, tr("Stopped."));
                else if (end == CommandReply::End::NotRun || result.status.kind == ExitKind::NotStarted)
                    emit bootstrapEnded(false, result.status.reason);
                else
                    emit bootstrapEnded(result.status.succeeded(), lastLines(result));
            });
}

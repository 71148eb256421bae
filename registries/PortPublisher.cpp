/*
 * Drives git and the vcpkg tool through one CommandChain, where each step's callback queues the
 * next. A publish goes from the clone's status to a verdict, then to formatting, the port's
 * commit, the version entry, the versions' commit and a last look at the baseline. The callbacks
 * share clone, port, version and reached, so one object does one run at a time. Steps queued with
 * OnFailure::Continue judge their own exit status; the others end in the failed handler.
 */
#include "registries/PortPublisher.h"

#include "app/FileHelpers.h"
#include "formats/Baseline.h"
#include "formats/PortJson.h"
#include "formats/RegistryRules.h"
#include "registries/PublishCheck.h"
#include "runner/CommandChain.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

PortPublisher::PortPublisher(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), chain(new CommandChain(runner, this))
{
    connect(chain, &CommandChain::stepStarted, this, &PortPublisher::stepStarted);
    connect(chain, &CommandChain::stepEnded, this, &PortPublisher::stepEnded);
    // The wording depends on how far the run came: reached is read when the failure arrives, so it
    // has to be moved on before the step it describes is queued.
    connect(chain, &CommandChain::failed, this, [this](const QString &reason) {
        if (reached == Reached::Verifying)
            emit refused(reason);
        else if (reached == Reached::PortCommitted)
            emit refused(reason + QLatin1Char(' ') +
                         tr("ports/%1 is committed, versions/ is not: Publish again finishes it.").arg(port));
        else
            emit refused(reason + QLatin1Char(' ') + tr("Nothing was committed."));
    });
}

// Used by both x-add-version and x-ci-verify-versions, so that the two look at the same ports and
// versions folders.
QStringList PortPublisher::registryOptions(const QString &clone)
{
    const QDir dir(clone);
    return {QStringLiteral("--x-builtin-ports-root=") + dir.filePath(QStringLiteral("ports")),
            QStringLiteral("--x-builtin-registry-versions-dir=") + dir.filePath(QStringLiteral("versions"))};
}

void PortPublisher::publish(const QString &cloneFolder, const QString &portName)
{
    // Comes before the members change: callbacks read clone, port and version when they run, not
    // when they were queued.
    chain->cancel();
    reached = Reached::Nothing;
    clone = QDir(cloneFolder).absolutePath();
    port = portName;
    // Checked before the name becomes part of a path, a git argument or a commit message.
    if (const QString problem = portNameProblem(port); !problem.isEmpty()) {
        emit refused(problem);
        return;
    }
    // Tests only that .git exists, because in a linked worktree it is a file and not a folder.
    if (!QFileInfo::exists(QDir(clone).filePath(QStringLiteral(".git")))) {
        emit refused(tr("%1 is not a git clone: only a git registry's ports are published this way.")
                         .arg(QDir::toNativeSeparators(clone)));
        return;
    }
    if (!QFileInfo::exists(QDir(clone).filePath(QStringLiteral("ports/%1/vcpkg.json").arg(port)))) {
        emit refused(
            tr("%1 has no port %2 (ports/%2/vcpkg.json).").arg(QDir::toNativeSeparators(clone), port));
        return;
    }
    // Porcelain v2 keeps its format stable for parsing, and --untracked-files=all lists the files
    // inside an untracked folder instead of just the folder.
    chain->git(clone,
               {QStringLiteral("status"), QStringLiteral("--porcelain=v2"), QStringLiteral("--branch"),
                QStringLiteral("--untracked-files=all")},
               tr("Looking at the clone…"),
               [this](const CommandResult &result) { afterStatus(result.lines); });
}

// Gathers the facts for judgePublish: the status lines, the tree HEAD holds for the port, the
// version in its manifest and the versions published so far. Continue is needed because rev-parse
// fails for a port that was never committed; that is a normal case and gives an empty
// committedTree.
void PortPublisher::afterStatus(const QStringList &statusLines)
{
    chain->git(
        clone,
        {QStringLiteral("rev-parse"), QStringLiteral("--verify"), QStringLiteral("-q"),
         QStringLiteral("HEAD:ports/") + port},
        tr("Looking for the port's last commit…"),
        [this, statusLines](const CommandResult &result) {
            PublishFacts facts;
            facts.port = port;
            facts.status = parseGitStatus(statusLines);
            facts.committedTree = result.status.succeeded() ? result.lines.value(0).trimmed() : QString();
            const QJsonObject manifest =
                QJsonDocument::fromJson(
                    readFileBytes(QDir(clone).filePath(QStringLiteral("ports/%1/vcpkg.json").arg(port))))
                    .object();
            // A manifest without "port-version" gives 0 here.
            facts.version = PortVersion{versionOf(manifest),
                                        manifest.value(QStringLiteral("port-version")).toInt(), false};
            facts.published = parsePublishedVersions(readFileBytes(versionsFileOf(clone, port)));
            // Kept as text for the commit messages and for the comparison with the baseline in
            // finish().
            version = facts.version.text();
            const PublishVerdict verdict = judgePublish(facts);
            if (verdict.kind == PublishVerdict::Kind::Refused) {
                emit refused(verdict.reason);
                return;
            }
            // Nothing is left to commit, but finish() still checks the baseline and reports the
            // clone's HEAD.
            if (verdict.kind == PublishVerdict::Kind::AlreadyPublished) {
                finish(true);
                return;
            }
            // Formatting has to come before the commit: x-add-version records the git tree of the
            // port's folder, and a later change to the file would give another tree.
            chain->tool(clone, ProjectFormat,
                        {QDir(clone).filePath(QStringLiteral("ports/%1/vcpkg.json").arg(port))},
                        tr("Formatting ports/%1/vcpkg.json…").arg(port),
                        [this](const CommandResult &) { commitPort(); });
        },
        CommandChain::OnFailure::Continue);
}

void PortPublisher::commitPort()
{
    const QString path = QStringLiteral("ports/") + port;
    // Staging first lets the diff of the index below see new files as well as changed ones.
    chain->git(clone, {QStringLiteral("add"), QStringLiteral("--"), path}, tr("Adding %1…").arg(path),
               [this, path](const CommandResult &) {
                   // With --quiet git diff exits with 0 for no difference and 1 for some, so a
                   // "failed" step is the usual way on to the commit and must not stop the chain.
                   chain->git(
                       clone,
                       {QStringLiteral("diff"), QStringLiteral("--cached"), QStringLiteral("--quiet"),
                        QStringLiteral("--"), path},
                       tr("Looking for changes to commit…"),
                       [this, path](const CommandResult &diff) {
                           if (diff.status.succeeded()) { // committed already
                               addVersion();
                               return;
                           }
                           // The path after "--" limits the commit to this port; changes staged
                           // elsewhere in the clone stay out of it. Port zlib at 1.3.1 gives the
                           // message "[zlib] 1.3.1".
                           chain->git(clone,
                                      {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"),
                                       QStringLiteral("[%1] %2").arg(port, version), QStringLiteral("--"),
                                       path},
                                      tr("Committing %1…").arg(path),
                                      [this](const CommandResult &) { addVersion(); });
                       },
                       CommandChain::OnFailure::Continue);
               });
}

void PortPublisher::addVersion()
{
    // Also set when the port had been committed before this run, so a failure from here on tells
    // the user that only versions/ remains.
    reached = Reached::PortCommitted;
    // Continue hands a failing result to the callback, which needs the tool's output to explain
    // the refusal.
    chain->tool(
        clone, AddVersion, QStringList{port} + registryOptions(clone),
        tr("Adding version %1 of %2…").arg(version, port),
        [this](const CommandResult &result) {
            if (!result.status.succeeded()) {
                const QString explained = explainAddVersionRefusal(
                    result.lines + result.status.errorText.split(QLatin1Char('\n')), port);
                // An empty explanation means the output was not recognised; the tool's last lines
                // are shown instead.
                emit refused(explained.isEmpty()
                                 ? tr("vcpkg x-add-version failed: %1").arg(CommandChain::lastLines(result))
                                 : explained);
                return;
            }
            commitVersions();
        },
        CommandChain::OnFailure::Continue);
}

// Same add, diff and commit sequence as commitPort(), over the whole versions folder, since a new
// version touches both the baseline and the port's own versions file.
void PortPublisher::commitVersions()
{
    const QString path = QStringLiteral("versions");
    chain->git(clone, {QStringLiteral("add"), QStringLiteral("--"), path}, tr("Adding %1…").arg(path),
               [this, path](const CommandResult &) {
                   chain->git(
                       clone,
                       {QStringLiteral("diff"), QStringLiteral("--cached"), QStringLiteral("--quiet"),
                        QStringLiteral("--"), path},
                       tr("Looking for changes to commit…"),
                       [this, path](const CommandResult &diff) {
                           // Nothing staged is no error: the entry may be committed already, and
                           // finish() decides by the baseline.
                           if (diff.status.succeeded()) {
                               finish(false);
                               return;
                           }
                           chain->git(
                               clone,
                               {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"),
                                QStringLiteral("[%1] Update version database for %2").arg(port, version),
                                QStringLiteral("--"), path},
                               tr("Committing %1…").arg(path),
                               [this](const CommandResult &) { finish(false); });
                       },
                       CommandChain::OnFailure::Continue);
               });
}

// Common end of both paths; already is only passed on to the signal. The baseline is read from the
// working folder after the commits, so a refusal here undoes none of them.
void PortPublisher::finish(bool already)
{
    const QHash<QString, BaselineVersion> baseline =
        parseBaselineVersions(readFileBytes(QDir(clone).filePath(QStringLiteral("versions/baseline.json"))));
    if (baseline.value(port).text() != version) {
        emit refused(
            tr("versions/baseline.json names %1 at \"%2\", not %3: look at the clone before using it.")
                .arg(port, baseline.value(port).text(), version));
        return;
    }
    // The commit is asked for last, so that it is the one holding the versions and not only the
    // port.
    chain->git(clone, {QStringLiteral("rev-parse"), QStringLiteral("HEAD")},
               tr("Reading the clone's commit…"), [this, already](const CommandResult &result) {
                   emit published(port, version, result.lines.value(0).trimmed(), already);
               });
}

// Shares the chain with publish() and so cancels a publish under way. Verifying makes the failed
// handler report the bare reason, as this run commits nothing.
void PortPublisher::verify(const QString &cloneFolder)
{
    chain->cancel();
    reached = Reached::Verifying;
    clone = QDir(cloneFolder).absolutePath();
    chain->tool(
        clone, VerifyVersions, registryOptions(clone), tr("Checking every version of the registry…"),
        [this](const CommandResult &result) {
            // The second argument comes from the exit status and not from the list: a failure
            // whose output holds no known problem gives an empty list and false.
            emit verified(
                parseVersionProblems(result.lines + result.status.errorText.split(QLatin1Char('\n'))),
                result.status.succeeded());
        },
        CommandChain::OnFailure::Continue);
}

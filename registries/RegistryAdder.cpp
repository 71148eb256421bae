/*
 * Checks a registry draft in stages and writes it into the project's configuration only when the
 * last check has passed. add() keeps its arguments in members, because the git checks answer later
 * through callbacks on the command chain; the folder checks run straight through. Both routes end
 * in write(), which announces the file and then asks for a dry run. A new add() or
 * findNewestCommit() cancels what the shared chain was doing, so one request is in progress at a
 * time.
 */
#include "registries/RegistryAdder.h"

#include "app/FileHelpers.h"
#include "formats/Baseline.h"
#include "formats/RegistryRules.h"
#include "registries/ConfigurationWrite.h"
#include "registries/ProjectDryRun.h"
#include "registries/RegistryScratch.h"
#include "runner/CommandChain.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

RegistryAdder::RegistryAdder(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), chain(new CommandChain(runner, this))
{
    connect(chain, &CommandChain::stepStarted, this, &RegistryAdder::progress);
    // A step that fails on the chain ends in the same signal as a failed check, so a listener has
    // one place to hear of it.
    connect(chain, &CommandChain::failed, this, &RegistryAdder::refused);
}

RegistryAdder::~RegistryAdder() = default;

QString RegistryAdder::draftProblem(const RegistryConfiguration &seen, const RegistryDraft &draft)
{
    // A configuration that could not be read, or that has problems, blocks every draft: the claim
    // check at the end needs a complete list of the registries already there.
    if (!seen.error.isEmpty())
        return seen.error;
    if (!seen.problems.isEmpty())
        return seen.problems.join(QStringLiteral("; "));
    const bool git = draft.kind == RegistryDeclaration::Kind::Git;
    if (draft.location.trimmed().isEmpty())
        return git ? tr("The repository's URL or path is missing.") : tr("The registry's folder is missing.");
    // Given to git as a word of its own: one that begins with "-" would be read as an option.
    if (draft.location.startsWith(QLatin1Char('-')) || draft.reference.startsWith(QLatin1Char('-')))
        return tr("A repository or reference cannot begin with \"-\".");
    // An empty baseline passes, since checkGit() fills it with the newest commit. A branch name
    // such as "main" is refused here, before any command runs.
    if (git && !draft.baseline.isEmpty() && !isCommitHash(draft.baseline))
        return tr("\"%1\" is no commit: a git registry's baseline is a commit's 40 hex digits.")
            .arg(draft.baseline);
    if (draft.packages.isEmpty())
        return tr("Name at least one package (or pattern such as \"company-*\") the registry serves.");
    // Stops at the first pattern with a problem, so the user sees one message at a time.
    for (const QString &pattern : draft.packages)
        if (const QString problem = packagePatternProblem(pattern); !problem.isEmpty())
            return problem;
    return claimProblem(seen, draft.packages);
}

void RegistryAdder::findNewestCommit(const QString &projectFolder, const QString &repository,
                                     const QString &reference)
{
    chain->cancel();
    // This path does not go through draftProblem(), so it repeats the test for a leading "-"
    // before the words reach git.
    if (repository.trimmed().isEmpty() || repository.startsWith(QLatin1Char('-')) ||
        reference.startsWith(QLatin1Char('-'))) {
        emit refused(tr("Give the repository first."));
        return;
    }
    // The repository and reference go back with the commit, so a listener can tell whether its
    // fields still hold what was asked about.
    askNewestCommit(chain, projectFolder, repository, reference,
                    [this, repository, reference](const QString &commit, const QString &problem) {
                        if (commit.isEmpty())
                            emit refused(problem);
                        else
                            emit newestCommit(repository, reference, commit);
                    });
}

void RegistryAdder::add(const QString &projectFolder, const RegistryConfiguration &seen,
                        const RegistryDraft &asked)
{
    chain->cancel();
    folder = projectFolder;
    configuration = seen;
    draft = asked;
    // Done before the check, so the patterns that are checked are exactly the ones written.
    draft.packages.removeDuplicates();
    if (const QString problem = draftProblem(seen, draft); !problem.isEmpty()) {
        emit refused(problem);
        return;
    }
    if (draft.kind == RegistryDeclaration::Kind::Git)
        checkGit();
    else
        checkFilesystem();
}

void RegistryAdder::checkGit()
{
    // Asked even when the draft names a baseline: the answer also shows that the repository can be
    // reached and the reference found. The commit itself is used only when the baseline was left
    // empty.
    askNewestCommit(
        chain, folder, draft.location, draft.reference,
        [this](const QString &newest, const QString &problem) {
            if (newest.isEmpty()) {
                emit refused(problem + QLatin1Char(' ') + tr("Nothing was written."));
                return;
            }
            if (draft.baseline.isEmpty())
                draft.baseline = newest;
            // Each check gets a folder of its own, and the chain takes a share in it because its
            // steps work there after this function has returned.
            scratch = std::make_shared<QTemporaryDir>();
            chain->hold(scratch);
            if (!scratch->isValid()) {
                emit refused(tr("No temporary folder can be made to look at the registry."));
                return;
            }
            // The path is made reachable from the project's folder for this fetch only; write()
            // puts the location into the file as the user gave it.
            fetchBaselineFile(
                chain, scratch->path(), reachableLocation(folder, draft.location), draft.baseline,
                [this](const QByteArray &baseline, const QString &missing) {
                    if (!missing.isEmpty()) {
                        emit refused(missing);
                        return;
                    }
                    // A registry without ports yet is still accepted: {"default": {}} lists no
                    // versions but has the key. JSON with neither, or bytes that are no JSON, is
                    // refused.
                    if (parseBaselineVersions(baseline).isEmpty() &&
                        !QJsonDocument::fromJson(baseline).object().contains(QStringLiteral("default"))) {
                        emit refused(
                            tr("versions/baseline.json at %1 is no registry's baseline: nothing was written.")
                                .arg(draft.baseline));
                        return;
                    }
                    write();
                });
        });
}

void RegistryAdder::checkFilesystem()
{
    // A relative path counts from the project's folder, while an absolute one is kept as it is.
    const QString root = QDir(folder).absoluteFilePath(draft.location);
    const QString baselinePath = QDir(root).filePath(QStringLiteral("versions/baseline.json"));
    if (!QFileInfo(root).isDir()) {
        emit refused(tr("%1 is no folder: nothing was written.").arg(QDir::toNativeSeparators(root)));
        return;
    }
    const FileRead read = readRegularFile(baselinePath, 64 * 1024 * 1024);
    if (!read.ok()) {
        emit refused(tr("%1 is not a registry: it has no versions/baseline.json. Nothing was written.")
                         .arg(QDir::toNativeSeparators(root)));
        return;
    }
    // Has to come before the lookup below, which would otherwise search for a baseline with an
    // empty name.
    if (draft.baseline.isEmpty())
        draft.baseline = QStringLiteral("default");
    // The baseline must be a key at the top level that holds an object. In {"default": {},
    // "stable": {}} both names pass, while "beta" is refused.
    if (!QJsonDocument::fromJson(read.bytes).object().value(draft.baseline).isObject()) {
        emit refused(tr("%1 has no baseline named \"%2\": nothing was written.")
                         .arg(QDir::toNativeSeparators(baselinePath), draft.baseline));
        return;
    }
    write();
}

void RegistryAdder::write()
{
    QJsonObject registry;
    const bool git = draft.kind == RegistryDeclaration::Kind::Git;
    registry.insert(QStringLiteral("kind"), git ? QStringLiteral("git") : QStringLiteral("filesystem"));
    registry.insert(git ? QStringLiteral("repository") : QStringLiteral("path"), draft.location);
    // An empty reference is left out of the entry rather than written as an empty string.
    if (git && !draft.reference.isEmpty())
        registry.insert(QStringLiteral("reference"), draft.reference);
    registry.insert(QStringLiteral("baseline"), draft.baseline);
    registry.insert(QStringLiteral("packages"), QJsonArray::fromStringList(draft.packages));
    // The edit starts from the file's current bytes and is handed the bytes the user saw, so a
    // file changed in between ends as an error here and not as a lost edit. The result is used at
    // once, which is why the lambda can hold the local entry by reference.
    const ConfigurationWrite done = editProjectConfiguration(
        folder,
        [&registry](const QByteArray &json, bool inManifest) {
            return addRegistry(json, registry, inManifest);
        },
        configuration.bytes);
    if (!done.ok) {
        emit refused(done.error);
        return;
    }
    // The file is on disk from here on. A dry run that fails is reported through planChecked and
    // does not take the entry out again.
    emit written(done.file);
    askProjectDryRun(
        chain, folder, tr("vcpkg reads the new configuration…"),
        [this](const PackagePlan &plan, const QString &failure) { emit planChecked(plan, failure); });
}

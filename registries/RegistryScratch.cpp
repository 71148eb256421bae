/*
 * Runs git through a CommandChain and hands the outcome to a callback as a value and a problem,
 * where an empty problem means success. One path asks a repository which commit a reference points
 * at. The other makes a scratch repository when needed, fetches a single commit into it and reads
 * the baseline file from there, each git command started from the result handler of the one
 * before.
 */
#include "registries/RegistryScratch.h"

#include "formats/GitLocation.h"

#include "app/FileHelpers.h"
#include "runner/CommandChain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("RegistryScratch", source);
}
} // namespace

void askNewestCommit(CommandChain *chain, const QString &folder, const QString &location,
                     const QString &reference,
                     const std::function<void(const QString &, const QString &)> &done)
{
    chain->git(
        folder, lsRemoteArguments(location, reference),
        text("Asking %1 for its newest commit…").arg(location),
        [location, reference, done](const CommandResult &result) {
            if (!result.status.succeeded()) {
                done(QString(), text("%1 does not answer as a git repository (%2).")
                                    .arg(location, CommandChain::lastLines(result, 2)));
                return;
            }
            // git ls-remote succeeds even when nothing matches, so a missing reference such as
            // "v9" shows up here as an empty commit, not as a failed command.
            const QString commit = commitOfLsRemote(result.lines, reference);
            done(commit, commit.isEmpty()
                             ? text("%1 has no reference \"%2\".")
                                   .arg(location, reference.isEmpty() ? QStringLiteral("HEAD") : reference)
                             : QString());
        },
        CommandChain::OnFailure::Continue);
}

void fetchBaselineFile(CommandChain *chain, const QString &scratchFolder, const QString &location,
                       const QString &commit,
                       const std::function<void(const QByteArray &, const QString &)> &done)
{
    // The steps are written last one first, since fetch captures show. They capture by value
    // because the handlers can run after this function has returned.
    auto show = [chain, scratchFolder, commit, done, location] {
        // "commit:path" names the file inside the commit's tree, so no checkout is needed and a
        // bare repository is enough.
        const QString file = commit + QStringLiteral(":versions/baseline.json");
        // cat-file -e prints no content and answers by its exit status, which tells a commit
        // without the file apart from a failure to read it.
        chain->git(
            scratchFolder, {QStringLiteral("cat-file"), QStringLiteral("-e"), file},
            text("Looking for versions/baseline.json at %1…").arg(commit.left(12)),
            [chain, scratchFolder, file, done, location, commit](const CommandResult &result) {
                if (!result.status.succeeded()) {
                    done(QByteArray(),
                         text("%1 at commit %2 has no versions/baseline.json: it is not a registry "
                              "there. Nothing was written.")
                             .arg(location, commit));
                    return;
                }
                chain->git(scratchFolder, {QStringLiteral("show"), file},
                           text("Reading versions/baseline.json…"), [done](const CommandResult &shown) {
                               // The bytes are put together again from the output lines, joined by
                               // "\n", not copied from the file as stored.
                               done(shown.lines.join(QLatin1Char('\n')).toUtf8(), QString());
                           });
            },
            CommandChain::OnFailure::Continue);
    };
    auto fetch = [chain, scratchFolder, location, commit, done, show] {
        // "--" ends the options, so a location that starts with a dash is not taken for one.
        chain->git(
            scratchFolder,
            {QStringLiteral("fetch"), QStringLiteral("-q"), QStringLiteral("--depth=1"), QStringLiteral("--"),
             location, commit},
            text("Fetching commit %1 of %2…").arg(commit.left(12), location),
            [done, location, commit, show](const CommandResult &result) {
                if (!result.status.succeeded()) {
                    done(QByteArray(), text("The baseline %1 is not a commit of %2: %3")
                                           .arg(commit, location, CommandChain::lastLines(result, 2)));
                    return;
                }
                show();
            },
            CommandChain::OnFailure::Continue);
    };
    // A bare repository keeps HEAD directly in its folder, so that file marks a scratch folder
    // already initialised by an earlier call.
    if (QFileInfo::exists(QDir(scratchFolder).filePath(QStringLiteral("HEAD")))) {
        fetch();
        return;
    }
    chain->git(scratchFolder, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare")},
               text("Making a scratch repository…"), [fetch](const CommandResult &) { fetch(); });
}

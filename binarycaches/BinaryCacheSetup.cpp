/*
 * Loads, checks and stores the list of binary cache sources, keeping secret values in SecretStore
 * and just their ids in the settings. A new list goes through save(), which holds it as a
 * candidate, has vcpkg check it through the runner when it can, and calls commit() once it is
 * accepted. commit() writes the secrets, then the settings, then hands the runner its new
 * environment. Callers learn the outcome from the signals saved, refused and failed, possibly
 * after save() has returned.
 */
#include "binarycaches/BinaryCacheSetup.h"

#include "app/Settings.h"
#include "runner/VCPKGProcess.h"
#include "secrets/SecretStore.h"

#include <QCoreApplication>
#include <QSet>

// The runner is not owned here, and save() and commit() use it unchecked, so it must be valid and
// outlive this object.
BinaryCacheSetup::BinaryCacheSetup(VCPKGProcess *runner, QObject *parent) : QObject(parent), runner(runner) {}

BinaryCacheSources BinaryCacheSetup::savedSources()
{
    return binaryCacheSourcesFromJson(appSettings.binaryCaches);
}

// Resolves secret ids through the store as the argument is built. A failed read does not stop it;
// the first error is kept in problem, which may be null.
PassedBinarySources BinaryCacheSetup::savedArgument(QString *problem)
{
    return passedBinarySources(savedSources(), [problem](const QString &id) {
        QString error;
        const QString value = SecretStore::read(id, &error);
        if (!error.isEmpty() && problem && problem->isEmpty())
            *problem = error;
        return value;
    });
}

// The first of three that has something wins: the saved list, the environment variable, the tool's
// default. The settings are left untouched here.
BinaryCacheSources BinaryCacheSetup::startingSources(QHash<QString, QString> &secrets)
{
    BinaryCacheSources sources = savedSources();
    if (!sources.isEmpty())
        return sources;
    // Trimmed, so a variable holding nothing but spaces counts as unset.
    const QString inherited = qEnvironmentVariable("VCPKG_BINARY_SOURCES").trimmed();
    if (!inherited.isEmpty())
        return binaryCacheSourcesFromValue(inherited, secrets, [] { return SecretStore::newId(); });
    BinaryCacheSource defaults; // what the tool does by itself, shown as the entry it is
    defaults.kind = BinaryCacheSource::DefaultFolder;
    return {defaults};
}

QString BinaryCacheSetup::moveOldSecrets()
{
    QString problem = SecretStore::moveOldFile();
    BinaryCacheSources sources = savedSources();
    bool moved = false;
    for (BinaryCacheSource &source : sources) {
        // An entry that already has an id was moved before, which makes repeated calls harmless.
        if (source.kind != BinaryCacheSource::Other || !source.secretId.isEmpty() ||
            source.location.isEmpty())
            continue;
        const QString id = SecretStore::newId();
        QString error;
        if (!SecretStore::write(id, source.location.trimmed(), &error)) {
            if (problem.isEmpty())
                problem = error;
            continue; // stays where it was until the store takes it
        }
        // The location is masked after the store has accepted the full line, since masking first
        // would lose the text if the write failed.
        source.secretId = id;
        source.location = maskedOtherLine(source.location);
        moved = true;
    }
    if (moved) {
        // At once: the line in the clear must not wait for the program's end.
        appSettings.binaryCaches = binaryCacheSourcesToJson(sources);
        saveSettings();
    }
    return problem;
}

void BinaryCacheSetup::save(BinaryCacheSources sources, const QHash<QString, QString> &secrets,
                            const QStringList &installedSpecs)
{
    // Held in a member because commit() may run later, when the tool has answered and the caller's
    // hash may be gone.
    candidateSecrets = secrets;
    for (BinaryCacheSource &source : sources) {
        if (source.kind == BinaryCacheSource::Other && source.secretId.isEmpty() &&
            !source.location.trimmed().isEmpty()) {
            // A line typed without an id gets a new one, and its full text joins the candidate
            // secrets before the location is masked below.
            source.secretId = SecretStore::newId();
            candidateSecrets.insert(source.secretId, source.location.trimmed());
        } else if (source.kind != BinaryCacheSource::Http && source.kind != BinaryCacheSource::Other) {
            // Without its id the entry no longer counts as using the secret, so commit() clears a
            // value stored for it earlier.
            source.secretId.clear();
        }
        if (source.kind == BinaryCacheSource::Other && !source.secretId.isEmpty())
            source.location = maskedOtherLine(source.location);
    }
    candidate = sources;
    // Values entered now come before stored ones, so the check runs with what commit() would
    // write. The test is on presence, so a value entered as empty also hides the stored one.
    const PassedBinarySources argument = passedBinarySources(candidate, [this](const QString &id) {
        return candidateSecrets.contains(id) ? candidateSecrets.value(id) : SecretStore::read(id);
    });
    if (argument.isEmpty() || installedSpecs.isEmpty() || runner->toolProgram().isEmpty()) {
        // Nothing to ask the tool about, or nobody to ask: it speaks at the next install.
        if (commit())
            emit saved(false);
        return;
    }
    pending = argument;
    CommandReply *reply = runner->checkBinarySources(argument, installedSpecs);
    connect(
        reply, &CommandReply::finished, this,
        [this, shown = argument.shown](const CommandResult &result, CommandReply::End end) {
            // A check asked before this one may still end: only the newest decides.
            if (pending.isEmpty() || pending.shown != shown)
                return;
            // Reset before the outcome is looked at, so that stopped, refused and accepted checks
            // alike leave no check pending.
            pending = PassedBinarySources();
            // A check that did not finish gives no verdict on the list, so it is reported as
            // failed and the saved settings stay.
            if (end != CommandReply::End::Finished) {
                emit failed(
                    QCoreApplication::translate("BinaryCacheSetup", "vcpkg could not check the list: %1")
                        .arg(end == CommandReply::End::Stopped
                                 ? QCoreApplication::translate("BinaryCacheSetup", "the check was stopped")
                                 : result.status.reason));
                return;
            }
            if (result.status.succeeded()) {
                if (commit())
                    emit saved(true);
            } else {
                // The tool's error and its caret; the plan it printed first is beside the point.
                const QString message = toolMessage(result.lines, result.status);
                // Cuts off what precedes the error: "plan, error: x" becomes "error: x". With no
                // such marker, or with it at the very start, the whole message is sent.
                const int error = message.indexOf(QLatin1String("error:"));
                emit refused(error > 0 ? message.mid(error) : message);
            }
        });
}

// Returns false, after emitting failed, if a secret could not be written; the settings are then
// unchanged.
bool BinaryCacheSetup::commit()
{
    QSet<QString> kept;
    for (const BinaryCacheSource &source : qAsConst(candidate))
        if (!source.secretId.isEmpty())
            kept.insert(source.secretId);
    QString error;
    for (auto it = candidateSecrets.cbegin(); it != candidateSecrets.cend(); ++it) {
        // A candidate secret that no entry refers to is written as empty, so that its value does
        // not stay in the store.
        if (it.key().isEmpty() ||
            SecretStore::write(it.key(), kept.contains(it.key()) ? it.value() : QString(), &error))
            continue;
        // The settings stay as they were: an entry naming a secret the store lacks would go out without it.
        emit failed(
            QCoreApplication::translate("BinaryCacheSetup", "the secrets could not be stored in %1: %2")
                .arg(SecretStore::location(), error));
        return false;
    }
    // The secrets of entries that are gone go with them.
    for (const BinaryCacheSource &source : savedSources())
        if (!source.secretId.isEmpty() && !kept.contains(source.secretId))
            SecretStore::write(source.secretId, QString());
    // Replaced after the loop above, which reads the old list from these same settings to find the
    // secrets to drop.
    appSettings.binaryCaches = binaryCacheSourcesToJson(candidate);
    saveSettings();
    // Comes last, because savedArgument() reads back the settings and secrets just written.
    runner->setBuildingEnvironment(savedArgument());
    return true;
}

/*
 * Saves a list of binary caches in two steps. save() sets the list and its new headers aside as
 * the candidate, then either commits at once or has the runner put the list to the tool. In the
 * second case the answer arrives through executeResult, and commit() or the refused signal ends
 * the round. Settings and secret store stay untouched until commit(), which reads the candidate
 * members, so these must last until the answer.
 */
#include "pages/core/BinaryCacheSetup.h"

#include "app/core/SecretStore.h"
#include "app/core/Settings.h"
#include "runner/VCPKGProcess.h"

#include <QSet>

BinaryCacheSetup::BinaryCacheSetup(VCPKGProcess *runner, QObject *parent)
    : QObject(parent)
    , runner(runner)
{
    connect(runner, &VCPKGProcess::executeResult, this,
            [this](CommandType type, const QStringList &lines, const CommandStatus &status) {
                // The answer to this list alone: a check asked before may still come in.
                if (type != BinarySourceCheck || pending.isEmpty() || status.binarySource != pending.shown)
                    return;
                // Cleared before the signals go out: a slot that calls save() again sets a new
                // pending, which clearing it later would wipe.
                pending = BinarySourceArgument();
                if (status.succeeded()) {
                    commit();
                    emit saved(true);
                } else {
                    // The tool's error and its caret; the plan it printed first is beside the point.
                    const QString message = toolMessage(lines, status);
                    // Cuts off what stands before "error:"; when the word is missing (-1) or
                    // already leads (0), the message is shown whole.
                    const int error = message.indexOf(QLatin1String("error:"));
                    emit refused(error > 0 ? message.mid(error) : message);
                }
            });
}

BinaryCacheSources BinaryCacheSetup::savedSources()
{
    return binaryCacheSourcesFromJson(appSettings.binaryCaches);
}

BinarySourceArgument BinaryCacheSetup::savedArgument()
{
    return binarySourceArgument(savedSources(), [](const QString &id) { return SecretStore::read(id); });
}

void BinaryCacheSetup::save(BinaryCacheSources sources, const QHash<QString, QString> &headers,
                            const QStringList &installedSpecs)
{
    // Only Http entries keep a header. An entry changed to another kind loses its id here, and
    // commit() then finds the id unused and empties its stored secret.
    for (BinaryCacheSource &source : sources)
        if (source.kind != BinaryCacheSource::Http)
            source.secretId.clear();
    candidate = sources;
    candidateHeaders = headers;
    // A header given now wins over the stored one, even when it is empty, so the tool checks what
    // would be saved before anything is written.
    const BinarySourceArgument argument = binarySourceArgument(candidate, [this](const QString &id) {
        return candidateHeaders.contains(id) ? candidateHeaders.value(id) : SecretStore::read(id);
    });
    if (argument.isEmpty() || installedSpecs.isEmpty() || runner->toolProgram().isEmpty()) {
        commit(); // nothing to ask the tool about, or nobody to ask: it speaks at the next install
        emit saved(false);
        return;
    }
    pending = argument;
    runner->checkBinarySources(argument, installedSpecs);
}

void BinaryCacheSetup::commit()
{
    // The ids the new list still uses; a secret outside this set is blanked below.
    QSet<QString> kept;
    for (const BinaryCacheSource &source : qAsConst(candidate))
        if (!source.secretId.isEmpty())
            kept.insert(source.secretId);
    for (auto it = candidateHeaders.cbegin(); it != candidateHeaders.cend(); ++it)
        if (!it.key().isEmpty())
            SecretStore::write(it.key(), kept.contains(it.key()) ? it.value() : QString());
    // Headers of entries that are gone go with them.
    for (const BinaryCacheSource &source : savedSources())
        if (!source.secretId.isEmpty() && !kept.contains(source.secretId))
            SecretStore::write(source.secretId, QString());
    // Must come after the loop over savedSources(), which needs the old list, and before
    // savedArgument(), which reads back the new list and the secrets just written.
    appSettings.binaryCaches = binaryCacheSourcesToJson(candidate);
    saveSettings();
    runner->setBinarySources(savedArgument());
}

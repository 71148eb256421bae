/*
 * Turns the mirror list in the settings into the argument a vcpkg run is given, and stores an
 * edited list. The settings hold the list with an id for each token, and SecretStore holds the
 * tokens, so building an argument joins the two. save() writes the tokens, clears stale ones,
 * writes the settings and then hands the runner a fresh argument.
 */
#include "assetsources/AssetSourceSetup.h"

#include "app/Settings.h"
#include "assetsources/AssetSourceTester.h"
#include "runner/VCPKGProcess.h"
#include "secrets/SecretStore.h"

#include <QCoreApplication>
#include <QSet>

namespace AssetSourceSetup {

AssetSourceList saved()
{
    return assetSourcesFromJson(appSettings.assetSources);
}

PassedAssetSources savedArgument(QString *problem)
{
    return argumentFor(saved(), problem);
}

PassedAssetSources argumentFor(const AssetSourceList &list, QString *problem)
{
    return passedAssetSources(list, [problem](const QString &id) {
        QString error;
        const QString value = SecretStore::read(id, &error);
        // The first read error is the one reported, and a text already in *problem is left alone.
        if (!error.isEmpty() && problem && problem->isEmpty())
            *problem = error;
        return value;
    });
}

QString inheritedValue()
{
    return qEnvironmentVariable("X_VCPKG_ASSET_SOURCES").trimmed();
}

QString listProblem(const AssetSourceList &list)
{
    for (const AssetSource &source : list.sources) {
        // Disabled scripts are passed over, so a list with a script that cannot run can still be
        // saved while that script is off.
        if (!source.enabled || source.kind != AssetSource::Script)
            continue;
        const QString problem = AssetSourceTester::scriptProblem(source.location);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

bool save(VCPKGProcess *runner, const AssetSourceList &list, const QHash<QString, QString> &tokens,
          QString *error)
{
    QSet<QString> kept;
    for (const AssetSource &source : list.sources)
        if (source.kind == AssetSource::Http && !source.secretId.isEmpty())
            kept.insert(source.secretId);
    for (auto it = tokens.cbegin(); it != tokens.cend(); ++it) {
        QString why;
        // With kept {a} and tokens {a: x, b: y}, a is stored as x and b as empty, because no HTTP
        // mirror in the list names b.
        if (it.key().isEmpty() ||
            SecretStore::write(it.key(), kept.contains(it.key()) ? it.value() : QString(), &why))
            continue;
        // A mirror naming a token the store lacks would go out without it: nothing is kept.
        if (error)
            *error =
                QCoreApplication::translate("AssetSourceSetup", "the tokens could not be stored in %1: %2")
                    .arg(SecretStore::location(), why);
        return false;
    }
    // saved() must still give the old list here, so this loop has to run before the settings are
    // overwritten.
    for (const AssetSource &source : saved().sources) // the tokens of mirrors that are gone go with them
        if (!source.secretId.isEmpty() && !kept.contains(source.secretId))
            SecretStore::write(source.secretId, QString());
    AssetSourceList stored = list;
    for (AssetSource &source : stored.sources)
        if (source.kind != AssetSource::Http)
            source.secretId.clear();
    appSettings.assetSources = assetSourcesToJson(stored);
    saveSettings();
    // savedArgument() rereads both the settings and the store, so both must be written by now.
    if (runner)
        runner->setDownloadingEnvironment(savedArgument());
    return true;
}

} // namespace AssetSourceSetup

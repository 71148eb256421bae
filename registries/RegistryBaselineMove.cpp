/*
 * Works in two phases: preview() compares two baselines of one git registry and keeps the result,
 * and apply() writes the kept target into the configuration. Between them stand the stored folder,
 * configuration and pending preview, with a flag that is set only once a comparison is complete.
 * The comparison fetches the new baseline, then the old one, in nested callbacks on the command
 * chain, and looks only at the dependencies this registry serves. After the write a dry run
 * reports how the tool takes the file.
 */
#include "registries/RegistryBaselineMove.h"

#include "formats/Baseline.h"
#include "formats/ServedBy.h"
#include "registries/ConfigurationWrite.h"
#include "registries/ProjectDryRun.h"
#include "registries/RegistryScratch.h"
#include "runner/CommandChain.h"

#include <QTemporaryDir>

RegistryBaselineMove::RegistryBaselineMove(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), chain(new CommandChain(runner, this))
{
    connect(chain, &CommandChain::stepStarted, this, &RegistryBaselineMove::progress);
    connect(chain, &CommandChain::failed, this, &RegistryBaselineMove::refused);
}

RegistryBaselineMove::~RegistryBaselineMove() = default;

void RegistryBaselineMove::preview(const QString &projectFolder, const RegistryConfiguration &seen, int index,
                                   const QStringList &dependencies, const QString &target)
{
    chain->cancel();
    // Cleared before any check, so once a new preview starts, even one that is refused, apply()
    // can no longer write the earlier result.
    ready = false;
    folder = projectFolder;
    configuration = seen;
    if (!seen.error.isEmpty() || !seen.problems.isEmpty()) {
        emit refused(seen.error.isEmpty() ? seen.problems.join(QStringLiteral("; ")) : seen.error);
        return;
    }
    // Only the upper end is tested, because a negative index is a valid request for the default
    // registry.
    if (index >= seen.registries.size()) {
        emit refused(tr("That registry is no longer in the file."));
        return;
    }
    registry = index < 0 ? seen.defaultRegistry : seen.registries.at(index);
    if (registry.kind == RegistryDeclaration::Kind::Builtin) {
        emit refused(tr("The tool's own registry moves with Update baseline (vcpkg x-update-baseline)."));
        return;
    }
    if (registry.kind != RegistryDeclaration::Kind::Git) {
        emit refused(tr("A %1 registry's baseline is a name its versions/baseline.json defines; change it in "
                        "the file.")
                         .arg(registryKindText(registry)));
        return;
    }
    served.clear();
    // Overlay ports take part in the question of who serves a port, so one that an overlay
    // supplies is not counted for this registry. The answer follows the configuration's rules
    // alone; a plan made earlier has no say here.
    const QHash<QString, QString> overlays = overlayPortsOf(seen.overlayPorts, projectFolder);
    for (const QString &port : dependencies) {
        const ServingRegistry serving = servingRegistry(seen, overlays, port);
        if ((index < 0 && serving.from == ServingRegistry::From::Default) ||
            (serving.from == ServingRegistry::From::Registry && serving.index == index))
            served << port;
    }
    // A fresh value, so the changes and the unchanged count do not add up over several previews.
    pending = BaselineMovePreview();
    pending.index = index;
    pending.from = registry.baseline;
    // With a given target the repository is not asked for its newest commit, and the target goes
    // straight to the fetch, where a commit without a baseline file is refused.
    if (!target.isEmpty()) {
        pending.to = target;
        fetchBoth();
        return;
    }
    askNewestCommit(chain, folder, registry.location, registry.reference,
                    [this](const QString &commit, const QString &problem) {
                        if (commit.isEmpty()) {
                            emit refused(problem);
                            return;
                        }
                        pending.to = commit;
                        fetchBoth();
                    });
}

void RegistryBaselineMove::fetchBoth()
{
    // Nothing would change, so no folder is made and no preview follows; the flag stays false and
    // apply() does nothing.
    if (pending.to == pending.from) {
        emit upToDate(pending.to);
        return;
    }
    scratch = std::make_shared<QTemporaryDir>();
    chain->hold(scratch);
    if (!scratch->isValid()) {
        emit refused(tr("No temporary folder can be made to look at the registry."));
        return;
    }
    const QString location = reachableLocation(folder, registry.location);
    // The new baseline comes first because the move depends on it: a problem there ends the
    // preview. The old one serves only for comparison, so its absence is recorded and the preview
    // goes on.
    fetchBaselineFile(chain, scratch->path(), location, pending.to,
                      [this, location](const QByteArray &after, const QString &problem) {
                          if (!problem.isEmpty()) {
                              emit refused(problem);
                              return;
                          }
                          fetchBaselineFile(chain, scratch->path(), location, pending.from,
                                            [this, after](const QByteArray &before, const QString &missing) {
                                                // Without the old file the table of old versions is
                                                // empty, and each dependency the new baseline lists
                                                // appears as new.
                                                pending.fromMissing = !missing.isEmpty();
                                                const QHash<QString, BaselineVersion> old =
                                                    parseBaselineVersions(before);
                                                const QHash<QString, BaselineVersion> now =
                                                    parseBaselineVersions(after);
                                                for (const QString &port : qAsConst(served)) {
                                                    // A port the baseline does not list gets an empty
                                                    // text. From 1.2.13 to 1.3.1 is a change, from empty
                                                    // to 1.3.1 is a port new to the registry, and one
                                                    // missing from both gives two equal empty texts and
                                                    // counts as unchanged.
                                                    const QString was = old.value(port).version.isEmpty()
                                                                            ? QString()
                                                                            : old.value(port).text();
                                                    const QString will = now.value(port).version.isEmpty()
                                                                             ? QString()
                                                                             : now.value(port).text();
                                                    if (was == will)
                                                        ++pending.unchanged;
                                                    else
                                                        pending.changes << PortChange{port, was, will, false};
                                                }
                                                // Set before the signal, so a listener may call
                                                // apply() directly from its handler.
                                                ready = true;
                                                emit previewReady(pending);
                                            });
                      });
}

void RegistryBaselineMove::apply()
{
    if (!ready)
        return;
    // One preview allows one write. After a refused edit the user needs a new preview, which also
    // takes up the file's new bytes.
    ready = false;
    const int index = pending.index;
    const QString commit = pending.to;
    // Passes the bytes the preview was worked out from, so the index still points at the same
    // registry when the edit goes through: a file whose registries were reordered since then has
    // other bytes.
    const ConfigurationWrite done = editProjectConfiguration(
        folder,
        [index, commit](const QByteArray &json, bool inManifest) {
            return setRegistryBaseline(json, index, commit, inManifest);
        },
        configuration.bytes);
    if (!done.ok) {
        emit refused(done.error);
        return;
    }
    // As the file is already written here, planChecked tells only how the tool reads it; a failure
    // there leaves the new baseline in place.
    emit written(done.file);
    askProjectDryRun(
        chain, folder, tr("vcpkg reads the new baseline…"),
        [this](const PackagePlan &plan, const QString &failure) { emit planChecked(plan, failure); });
}

/*
 * Finds the details of the selected package and announces them, or a message in their place.
 * select() answers from the kept results if it can, else from the registry's file (available ports
 * only) or by asking the tool; both kinds of answer pass through take(), which stores them and
 * calls show(). For an installed package a second step, askPort(), fetches what the port itself
 * says, to be merged in. Separately, setInstalled() asks about the whole list, and listAnswered()
 * turns the dependencies round into requiredBy.
 */
#include "details/DetailsController.h"

#include "formats/PackageSpec.h"
#include "runner/PackageInfoQuery.h"
#include "runner/VCPKGProcess.h"

namespace {
// ports, portsAsked and versions are keyed by this name, so one port's answer serves its packages
// under several triplets.
QString portOf(const QString &key)
{
    return PackageSpec::parse(key).name;
}
} // namespace

DetailsController::DetailsController(VCPKGProcess *runner, bool installed, QObject *parent)
    : QObject(parent), runner(runner), installed(installed), infoQuery(new PackageInfoQuery(runner, this))
{
    connect(infoQuery, &PackageInfoQuery::answered, this,
            [this](const QStringList &names, bool installedAnswer, const QByteArray &json) {
                answered(names, installedAnswer, json);
            });
}

void DetailsController::select(const QString &key)
{
    selected = key;
    if (key.isEmpty()) {
        emit messageReady(tr("Select a package to see its details."));
        return;
    }
    // show() comes first, so the pane has the package while the port's part may still be on its
    // way.
    if (known.contains(key) || unknown.contains(key)) {
        show();
        askPort();
        return;
    }
    // Not for an installed package: the registry describes the port, and take() would file that
    // under ports, not known.
    if (!installed && takeFromRegistry(key))
        return;
    emit messageReady(tr("Asking vcpkg about %1…").arg(key));
    infoQuery->ask({key}, installed);
}

void DetailsController::setInstalled(const QStringList &keys)
{
    requiredBy.clear();
    if (keys.isEmpty())
        return;
    if (!listQuery) {
        // Its own query: a selection must not push the list's question aside.
        listQuery = new PackageInfoQuery(runner, this);
        connect(
            listQuery, &PackageInfoQuery::answered, this,
            [this](const QStringList &names, bool, const QByteArray &json) { listAnswered(names, json); });
    }
    listQuery->ask(keys, true);
}

// Reverses the dependencies: if app:x64-linux depends on zlib, requiredBy["zlib:x64-linux"] gets
// app:x64-linux.
void DetailsController::listAnswered(const QStringList &keys, const QByteArray &json)
{
    const QHash<QString, PackageDetails> results = parsePackageInfo(json);
    const QSet<QString> asked(keys.begin(), keys.end());
    requiredBy.clear();
    for (auto it = results.begin(); it != results.end(); ++it) {
        if (!asked.contains(it.key()))
            continue;
        // Details already kept for a selection stay as they are.
        if (!known.contains(it.key()))
            known.insert(it.key(), it.value());
        for (const DependencyInfo &d : it.value().dependencies) {
            // An installed package names its dependencies as name:triplet.
            const QString key =
                d.name.contains(QLatin1Char(':')) ? d.name : d.name + QLatin1Char(':') + it.value().triplet;
            // A dependency may be named more than once; its dependent is listed once.
            if (!requiredBy[key].contains(it.key()))
                requiredBy[key] << it.key();
        }
    }
    // The results come from a hash in no fixed order, so the lists are sorted to look the same
    // each time.
    for (QStringList &list : requiredBy)
        list.sort();
    // A selection still waiting for its own answer keeps its message, unless this list has just
    // supplied it.
    if (known.contains(selected) || unknown.contains(selected))
        show();
}

void DetailsController::forget()
{
    known.clear();
    unknown.clear();
    ports.clear();
    // Must go together with ports: a name left here would keep askPort() from fetching that port
    // again.
    portsAsked.clear();
    versions.clear();
}

void DetailsController::answered(const QStringList &names, bool installedAnswer, const QByteArray &json)
{
    // Empty json means no answer was had. The names then do not become unknown, so selecting one
    // again asks again.
    take(names, installedAnswer, parsePackageInfo(json), !json.isEmpty());
}

// The registry's own file answers at once, a build holding the lock or not.
bool DetailsController::takeFromRegistry(const QString &port)
{
    const PackageDetails fromRegistry = readRegistryPort(runner->toolRoot(), port);
    if (fromRegistry.name.isEmpty())
        return false;
    // Passed on as a complete answer about one port, so portsAnswered is emitted just as for the
    // tool's.
    take({port}, false, {{port, fromRegistry}}, true);
    return true;
}

void DetailsController::take(const QStringList &names, bool installedAnswer,
                             const QHash<QString, PackageDetails> &results, bool complete)
{
    if (!installedAnswer && complete)
        emit portsAnswered(names, results);
    else if (!installedAnswer)
        emit portsUnanswered(names);
    // On the installed page this fills in a package already settled, so it goes to ports and
    // leaves known and unknown alone. Returning here also keeps takeFromRegistry() from leading
    // back into askPort().
    if (installed && !installedAnswer) { // the port of an installed package
        for (const QString &name : names)
            if (results.contains(name))
                ports.insert(name, results.value(name));
        if (names.contains(portOf(selected)))
            show();
        return;
    }
    for (const QString &name : names) {
        if (results.contains(name))
            known.insert(name, results.value(name));
        else if (complete)
            unknown.insert(name);
    }
    if (names.contains(selected))
        show();
    // Comes after the stores are filled, since askPort() does nothing until the selection is known
    // or unknown.
    askPort();
}

// What the port itself says, shown with what is installed of it: from the
// registry's file when it has one, else from the tool.
void DetailsController::askPort()
{
    // infoQuery carries both questions, so the port's waits until the package's is settled.
    const QString port = portOf(selected);
    if (!installed || (!known.contains(selected) && !unknown.contains(selected)) || portsAsked.contains(port))
        return;
    portsAsked.insert(port);
    if (!takeFromRegistry(port))
        infoQuery->ask({port}, false);
}

void DetailsController::show()
{
    if (known.contains(selected)) {
        PackageDetails details = known.value(selected);
        if (installed && ports.contains(portOf(selected)))
            details = withPort(details, ports.value(portOf(selected)));
        // What the registry under the tool's root knows of the port.
        const QString port = portOf(selected);
        // Tested by key, not by content: a port with an empty version list is not read again
        // either.
        if (!versions.contains(port))
            versions.insert(port, readPortVersions(runner->toolRoot(), port));
        details.versions = versions.value(port);
        details.requiredBy = requiredBy.value(selected);
        emit detailsReady(details);
        return;
    }
    if (unknown.contains(selected) && (requiredBy.contains(selected) || ports.contains(portOf(selected)))) {
        // The tool told nothing of the package, but of its port, or the others' answers tell what needs it.
        PackageDetails details = ports.value(portOf(selected));
        // ports may hold nothing for this name, and what it holds describes a port, not a package.
        // Name, installed and triplet are therefore set from the selected key.
        details.name = portOf(selected);
        details.installed = true;
        details.triplet = PackageSpec::parse(selected).triplet;
        details.requiredBy = requiredBy.value(selected);
        emit detailsReady(details);
    } else if (unknown.contains(selected))
        emit messageReady(tr("no details"));
    else
        emit messageReady(tr("vcpkg gave no details for %1.").arg(selected));
}

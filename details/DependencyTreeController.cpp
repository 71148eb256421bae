#include "details/DependencyTreeController.h"

#include "formats/InstallPlanParser.h"
#include "runner/HostTriplet.h"
#include "runner/PackageInfoQuery.h"
#include "runner/VCPKGProcess.h"

DependencyTreeController::DependencyTreeController(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), runner(runner), query(new PackageInfoQuery(runner, this)),
      hostTriplet(hostDefaultTriplet())
{
    connect(query, &PackageInfoQuery::answered, this,
            [this](const QStringList &names, bool, const QByteArray &json) {
                // An answer that could not be had leaves its names unknown: asked once per list.
                takePorts(names, parsePackageInfo(json));
            });
}

void DependencyTreeController::select(const QString &newSpec, const QString &newTriplet)
{
    spec = newSpec;
    triplet = newTriplet.isEmpty() ? hostTriplet : newTriplet;
    asked.clear(); // a question for an earlier selection may have been dropped
    unanswered.clear();
    rebuild();
}

void DependencyTreeController::setInstalled(const QSet<QString> &keys)
{
    installed = keys;
    if (!spec.isEmpty())
        rebuild();
}

void DependencyTreeController::forget()
{
    ports.clear();
    unknownPorts.clear();
    notInRegistry.clear();
    asked.clear();
}

void DependencyTreeController::rebuild()
{
    if (spec.isEmpty() || (unanswered.contains(rootName()) && !ports.contains(rootName()))) {
        emit treeReady(spec, {}, true);
        return;
    }
    QSet<QString> missing;
    QList<DependencyTreeLine> lines;
    do {
        missing.clear();
        lines = dependencyTree(spec, triplet, hostTriplet, ports, unknownPorts, installed, &missing);
    } while (!missing.isEmpty() && readFromRegistry(missing));
    QSet<QString> toAsk = missing - asked;
    toAsk.remove(rootName()); // the details ask about it
    if (!toAsk.isEmpty()) {
        asked += toAsk;
        QStringList names(toAsk.begin(), toAsk.end());
        names.sort();
        query->ask(names, false);
    }
    // A port the tool does not know pulls in nothing worth a tree: the details say so.
    if (lines.size() == 1 && lines.first().unknown)
        lines.clear();
    emit treeReady(spec, lines, missing.isEmpty());
}

// The registry's own manifests: a few small files, read far sooner than the tool could answer.
// The registry's own manifests: a few small files, read far sooner than the tool could answer.
bool DependencyTreeController::readFromRegistry(const QSet<QString> &names)
{
    const QString root = runner->toolRoot();
    if (root.isEmpty())
        return false;
    bool found = false;
    for (const QString &name : names) {
        if (notInRegistry.contains(name))
            continue;
        const PackageDetails port = readRegistryPort(root, name);
        if (port.name.isEmpty()) {
            notInRegistry.insert(name);
            continue;
        }
        ports.insert(name, port);
        found = true;
    }
    return found;
}

QString DependencyTreeController::rootName() const
{
    return parsePlanSpec(spec).port;
}

void DependencyTreeController::takeNoAnswer(const QStringList &names)
{
    for (const QString &name : names)
        unanswered.insert(name);
    if (!spec.isEmpty())
        rebuild();
}

void DependencyTreeController::takePorts(const QStringList &names,
                                         const QHash<QString, PackageDetails> &answer)
{
    for (const QString &name : names) {
        asked.remove(name);
        if (answer.contains(name))
            ports.insert(name, answer.value(name));
        else
            unknownPorts.insert(name);
    }
    if (!spec.isEmpty())
        rebuild();
}

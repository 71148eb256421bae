/*
 * Asks the tool, by a dry run with debug output, about a plan's packages and has a
 * BuildReasonsController explain the answer. Inside a project check() asks at once; outside one it
 * first gathers the package specs on a pool thread and asks when the watcher reports them ready.
 * Both ways end in listen(), which turns the reply into failed or hands its lines to the
 * controller, whose explained signal is passed on.
 */
#include "buildreasons/PlanBuildCheck.h"

#include "binarycaches/BinaryCacheSetup.h"
#include "buildreasons/BuildReasonsController.h"
#include "formats/InstalledStatus.h"
#include "runner/CommandReply.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("PlanBuildCheck", source);
}

// Gives port[feature,feature]:triplet, such as curl[http2,ssl]:x64-linux, with no brackets when
// there are no features.
QString specOf(const PlanEntry &entry)
{
    QString spec = entry.port;
    if (!entry.features.isEmpty())
        spec += QLatin1Char('[') + entry.features.join(QLatin1Char(',')) + QLatin1Char(']');
    return spec + QLatin1Char(':') + entry.triplet;
}

// What x-set-installed is to keep: every installed package with its features, the plan's own in its place.
QStringList setInstalledSpecs(const PackagePlan &plan, const QString &installedRoot)
{
    QStringList specs;
    QSet<QString> planned;
    for (const QList<PlanEntry> *entries : {&plan.build, &plan.rebuild, &plan.installed})
        for (const PlanEntry &entry : *entries) {
            // Keyed without features, so a planned package replaces the installed one even when
            // their features differ.
            planned.insert(entry.port + QLatin1Char(':') + entry.triplet);
            specs << specOf(entry);
        }
    for (const InstalledPackage &package : readInstalledStatus(installedRoot).packages) {
        if (planned.contains(package.key()))
            continue;
        QString spec = package.name;
        if (!package.features.isEmpty())
            spec += QLatin1Char('[') + package.features.join(QLatin1Char(',')) + QLatin1Char(']');
        specs << spec + QLatin1Char(':') + package.triplet;
    }
    return specs;
}
} // namespace

class PlanBuildCheckPrivate
{
public:
    VCPKGProcess *runner = nullptr;
    BuildReasonsController *reasons = nullptr;
    QFutureWatcher<QStringList> specs;
    BuildPlace place;
    int asked = 0; // a later check makes an earlier answer stale

    void listen(PlanBuildCheck *q, CommandReply *reply)
    {
        // Fixed when listening starts. check() raises asked, so a reply to a superseded question
        // is dropped without either signal.
        const int question = asked;
        QObject::connect(reply, &CommandReply::finished, q,
                         [this, q, question](const CommandResult &result, CommandReply::End end) {
                             if (question != asked)
                                 return;
                             if (end != CommandReply::End::Finished)
                                 emit q->failed(end == CommandReply::End::Stopped ? text("stopped")
                                                                                  : result.status.reason);
                             else
                                 reasons->explainPlan(result.lines, place.installedRoot, place.caches);
                         });
    }
};

PlanBuildCheck::PlanBuildCheck(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), d(new PlanBuildCheckPrivate)
{
    d->runner = runner;
    d->reasons = new BuildReasonsController(this);
    connect(d->reasons, &BuildReasonsController::explained, this, &PlanBuildCheck::explained);
    // The runner is used here, on this object's thread, and not from the worker that reads the
    // specs.
    connect(&d->specs, &QFutureWatcher<QStringList>::finished, this, [this] {
        d->listen(this, d->runner->ask(AbiPlan, d->specs.result() + QStringList{QStringLiteral("--dry-run"),
                                                                                QStringLiteral("--debug")}));
    });
}

// Defined here because unique_ptr needs the complete private class to delete it.
PlanBuildCheck::~PlanBuildCheck() = default;

bool PlanBuildCheck::worthChecking(const CacheFolders &caches)
{
    if (!caches.unlisted.isEmpty())
        return true;
    // A folder that is not on disk has no archives to compare with; one existing folder is enough.
    for (const QString &folder : caches.folders)
        if (QFileInfo(folder).isDir())
            return true;
    return false;
}

CacheFolders PlanBuildCheck::cachesInUse()
{
    QHash<QString, QString> secrets; // only the places are wanted, never what unlocks them
    return cacheFolders(BinaryCacheSetup::startingSources(secrets));
}

void PlanBuildCheck::check(const PackagePlan &plan, const BuildPlace &place)
{
    ++d->asked;
    // Kept because the reply comes after check() has returned and still needs the installed root
    // and the caches.
    d->place = place;
    if (!place.projectFolder.isEmpty()) {
        QStringList arguments{QStringLiteral("--dry-run"), QStringLiteral("--debug")};
        if (!place.triplet.isEmpty())
            arguments << QStringLiteral("--triplet=") + place.triplet;
        // The plan argument is not used on this path: the tool is run in the project's folder
        // instead of being given specs.
        d->listen(this, d->runner->askIn(place.projectFolder, ProjectAbiPlan, arguments));
        return;
    }
    // The status database is a file: read beside the window.
    const QString installedRoot = place.installedRoot;
    // Both values are captured by copy, since the caller's plan may be gone while the worker runs.
    d->specs.setFuture(
        QtConcurrent::run([plan, installedRoot] { return setInstalledSpecs(plan, installedRoot); }));
}

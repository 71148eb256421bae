/*
 * Collects the facts about a port's version from disk and git on a pool thread and turns them into
 * an answer. ask() copies the question into a task running answerFor(), which reads the project's
 * manifest, finds the registry that serves the port, takes the baseline version from it and
 * gathers the minimums. These facts go to whyVersion(), or to versionErrorAnswer() when the tool's
 * output holds a version error it knows. The watcher brings the result back to the controller's
 * thread, where answered() is emitted.
 */
#include "why/VersionController.h"

#include "app/FileHelpers.h"
#include "formats/Baseline.h"
#include "formats/ManifestParser.h"
#include "formats/PortJson.h"
#include "formats/PortVersions.h"
#include "formats/RegistryCommit.h"
#include "formats/ServedBy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {
// Free functions have no tr() of their own, so the translation context is named here.
QString text(const char *source)
{
    return QCoreApplication::translate("VersionController", source);
}

// The limit, 4 MiB, that readSmall() passes along for each manifest, configuration and baseline
// file it reads.
constexpr qint64 fileLimit = 4 * 1024 * 1024;

QByteArray readSmall(const QString &path)
{
    return readRegularFile(path, fileLimit).bytes;
}

// versions/baseline.json of a registry clone at a commit: the working tree's when the clone stands
// there, else git's. problem says why there is none.
QByteArray baselineAt(const QString &git, const QString &clone, const QString &commit, QString *problem)
{
    // This is a comparison of whole strings: a shortened commit does not match the full one and is
    // looked up through git instead.
    if (registryCommit(clone) == commit)
        return readSmall(QDir(clone).filePath(QStringLiteral("versions/baseline.json")));
    // The commit becomes part of a git argument, so only 7 to 64 hex digits pass: "a1b2c3d" does,
    // while a branch name such as "main" or anything starting with a dash ends in a problem.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{7,64}$"));
    if (!hex.match(commit).hasMatch()) {
        *problem = text("\"%1\" is not a commit").arg(commit);
        return {};
    }
    if (git.isEmpty()) {
        *problem = text("git was not found to read the baseline at %1").arg(commit);
        return {};
    }
    // Started with a list of arguments and no shell, so spaces in the path of the clone need no
    // quoting. Blocking here is fine, since this runs on a pool thread.
    QProcess process;
    process.start(git, {QStringLiteral("-C"), clone, QStringLiteral("show"),
                        commit + QStringLiteral(":versions/baseline.json")});
    // Waits up to 30 seconds. A git that does not start, takes too long, crashes or returns an
    // error code ends in the same way: a problem and no bytes.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Matters after a time-out, when git is still running; the short wait lets it end before
        // the QProcess is destroyed.
        process.kill();
        process.waitForFinished(1000);
        *problem = text("the commit %1 is not in %2").arg(commit, QDir::toNativeSeparators(clone));
        return {};
    }
    return process.readAllStandardOutput();
}

// The "version>=" a manifest puts on port, in its dependencies or its features'.
QString minimumIn(const QByteArray &manifest, const QString &port)
{
    // Bytes that are empty or not JSON give an empty object, so a missing manifest simply yields
    // no minimum.
    const QJsonObject o = QJsonDocument::fromJson(manifest).object();
    // The manifest's own dependencies come first, then those of each feature; the first entry that
    // fits is returned.
    QList<QJsonValue> lists{o.value(QStringLiteral("dependencies"))};
    const QJsonObject features = o.value(QStringLiteral("features")).toObject();
    for (auto it = features.begin(); it != features.end(); ++it)
        lists << it.value().toObject().value(QStringLiteral("dependencies"));
    // A dependency written as a plain string turns into an empty object here and is passed over,
    // as it cannot carry a minimum. An entry with the name "zlib" and "version>=" of "1.2.13"
    // returns "1.2.13" for zlib.
    for (const QJsonValue &list : lists)
        for (const QJsonValue &entry : list.toArray())
            if (entry.toObject().value(QStringLiteral("name")).toString() == port &&
                entry.toObject().contains(QStringLiteral("version>=")))
                return entry.toObject().value(QStringLiteral("version>=")).toString();
    return {};
}

// Runs wholly on the pool thread and works only on its arguments. What cannot be read does not
// stop it: the reason goes into baselineProblem, and the other constraints are still gathered.
VersionAnswer answerFor(const QString &git, const QString &projectFolder, const QString &toolRoot,
                        const QString &port, const QString &chosen, const QStringList &dependents,
                        const QStringList &toolWords)
{
    const QDir project(projectFolder);
    const Manifest manifest =
        parseManifest(readSmall(project.filePath(QStringLiteral("vcpkg.json"))),
                      readSmall(project.filePath(QStringLiteral("vcpkg-configuration.json"))));
    VersionFacts facts;
    facts.port = port;
    facts.chosen = chosen;
    facts.override = manifest.overrides.value(port);
    // Where the port's versions are: the tool's registry, or a registry of the configuration on disk.
    QString clone;
    const RegistryConfiguration configuration = readRegistryConfiguration(projectFolder);
    const ServingRegistry serving = servingRegistry(configuration, {}, port);
    // The index is used only in this branch, where a registry of the configuration serves the
    // port.
    if (serving.from == ServingRegistry::From::Registry) {
        const RegistryDeclaration &registry = configuration.registries.at(serving.index);
        facts.registry = text("the %1 registry %2").arg(registry.kindText, registry.location);
        facts.baselineCommit = registry.baseline;
        // A relative location counts from the project's folder; an absolute one is kept as it is.
        const QFileInfo local(QDir(projectFolder).filePath(registry.location));
        // Only a Git registry in a local folder gives a clone to read. For the others clone stays
        // empty and the problem says why, which also skips the baseline below.
        if (registry.kind == RegistryDeclaration::Kind::Git &&
            !registry.location.contains(QLatin1String("://")) && local.isDir())
            clone = local.absoluteFilePath();
        else
            facts.baselineProblem = text("a registry not on this disk: its baseline is not read here");
    } else {
        facts.registry = text("the tool's registry");
        facts.baselineCommit = manifest.baseline;
        clone = toolRoot;
        if (manifest.baseline.isEmpty())
            facts.baselineProblem = text("the project names no baseline");
    }
    // From here on an empty baselineProblem means that nothing has failed so far; baselineAt()
    // reports through the same field.
    if (!clone.isEmpty() && facts.baselineProblem.isEmpty()) {
        const QByteArray bytes = baselineAt(git, clone, facts.baselineCommit, &facts.baselineProblem);
        if (facts.baselineProblem.isEmpty()) {
            facts.baselineVersion = parseBaselineVersions(bytes).value(port).text();
            if (facts.baselineVersion.isEmpty())
                facts.baselineProblem = text("the baseline has no entry for %1").arg(port);
        }
    }
    // The empty first member marks the project itself as the source; whyVersion() puts words in
    // its place.
    for (const ManifestDependency &dependency : manifest.dependencies)
        if (dependency.name == port && !dependency.minimumVersion.isEmpty())
            facts.minimums.append({QString(), dependency.minimumVersion});
    for (const QString &dependent : dependents) {
        // The name becomes part of a path below, so one that is not a port's name is left out, as
        // is the port itself.
        if (dependent == port || !isPortName(dependent))
            continue;
        const QString minimum =
            minimumIn(readSmall(QDir(toolRoot).filePath(QStringLiteral("ports/") + dependent +
                                                        QStringLiteral("/vcpkg.json"))),
                      port);
        if (!minimum.isEmpty())
            facts.minimums.append({dependent, minimum});
    }
    // Without an error it recognises, the question is the ordinary one about the version as things
    // stand.
    const VersionError error = parseVersionError(toolWords);
    if (error.kind == VersionError::None)
        return whyVersion(facts);
    QStringList existing;
    for (const PortVersion &version : readPortVersions(clone, port))
        existing << version.text();
    return versionErrorAnswer(error, facts, existing);
}
} // namespace

class VersionControllerPrivate
{
public:
    // Only touched on the controller's thread; each task gets its own copy.
    QString git;
    // Never waited for: a closed view lets its answer finish on its own.
    QFutureWatcher<VersionAnswer> asking;
};

VersionController::VersionController(QObject *parent) : QObject(parent), d(new VersionControllerPrivate)
{
    qRegisterMetaType<VersionAnswer>();
    d->git = QStandardPaths::findExecutable(QStringLiteral("git"));
    connect(&d->asking, &QFutureWatcher<VersionAnswer>::finished, this,
            [this] { emit answered(d->asking.result()); });
}

VersionController::~VersionController() = default;

void VersionController::setGitProgram(const QString &program)
{
    d->git = program;
}

void VersionController::ask(const QString &projectFolder, const QString &toolRoot, const QString &port,
                            const QString &chosen, const QStringList &dependents,
                            const QStringList &toolWords)
{
    // Copied into a local so that the lambda captures the string. Using d->git inside would
    // capture this, and the task may outlive the controller.
    const QString git = d->git;
    d->asking.setFuture(QtConcurrent::run(
        [=] { return answerFor(git, projectFolder, toolRoot, port, chosen, dependents, toolWords); }));
}

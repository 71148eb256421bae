#include "project/ProjectSession.h"

#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "formats/ConfigurationEdit.h"
#include "formats/InstalledListParser.h"
#include "formats/ManifestEdit.h"
#include "formats/PackageSpec.h"
#include "formats/ServedBy.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {
// The Project tab's words: its catalogue holds them under the tab's name.
QString text(const char *source)
{
    return QCoreApplication::translate("ProjectSession", source);
}

// A version edit that met a file changed since it was read.
QString chooseAgain()
{
    return text("vcpkg.json changed on disk and was read again: check it and choose again");
}
} // namespace

class ProjectSessionPrivate
{
public:
    ProjectSession *q = nullptr;
    VCPKGProcess *runner = nullptr;
    QFileSystemWatcher watcher;
    QTimer reread;
    QString folder;
    QByteArray readBytes;
    QByteArray configurationBytes; // vcpkg-configuration.json as last read
    Manifest manifest;
    QString toolFailure;                        // the tool's own words when it could not load the manifest
    QHash<QString, QString> installed;          // port name -> "version (triplet)"
    QHash<QString, QString> installedVersions;  // port name -> "version"
    QHash<QString, QStringList> installedSpecs; // port name -> "port:triplet", one per triplet
    bool installedKnown = false;                // the project's list has answered
    // Commands that rewrite the project's files and have not answered: the watcher sees their writes
    // first, and what they wrote is read when they end.
    int rewriting = 0;
    // The registry's versions of a port, read once until the project is read again.
    mutable QHash<QString, QList<PortVersion>> versions;

    QString manifestPath() const { return QDir(folder).filePath(QStringLiteral("vcpkg.json")); }
    QString configurationPath() const
    {
        return QDir(folder).filePath(QStringLiteral("vcpkg-configuration.json"));
    }
    void show(const QByteArray &bytes)
    {
        readBytes = bytes;
        configurationBytes = readFileBytes(configurationPath());
        manifest = parseManifest(readBytes, configurationBytes);
        emit q->manifestChanged();
        emit q->failureChanged();
    }
    void read() { show(readFileBytes(manifestPath())); }
    void askInstalled()
    {
        if (!folder.isEmpty() && !runner->toolProgram().isEmpty())
            ask(folder, ProjectList, {});
    }
    // A project command whose answer comes back here, with the folder it was asked in.
    // One that rewrites the project's files says which before, and what it changed after.
    void ask(const QString &in, CommandType type, const QStringList &arguments)
    {
        const QStringList rewritten = filesRewrittenBy(in, type);
        QHash<QString, QByteArray> before;
        for (const QString &file : rewritten)
            before.insert(file, readFileBytes(QDir(in).filePath(file)));
        if (!rewritten.isEmpty())
            emit q->statusMessage(text("vcpkg %1 will rewrite %2")
                                      .arg(commandWord(type), rewritten.join(QStringLiteral(", "))));
        CommandReply *reply = runner->askIn(in, type, arguments);
        if (!rewritten.isEmpty())
            ++rewriting;
        QObject::connect(reply, &CommandReply::finished, q,
                         [this, in, type, before](const CommandResult &result, CommandReply::End end) {
                             if (!before.isEmpty() && --rewriting == 0)
                                 reread.start(); // what the watcher saw meanwhile, once the answer is read
                             if (!before.isEmpty() && result.status.kind != ExitKind::NotStarted)
                                 emit q->statusMessage(rewriteReport(in, type, before));
                             // Dropped by a Stop or never started while the program closes: nothing changed.
                             if (end != CommandReply::End::Finished &&
                                 result.status.kind == ExitKind::NotStarted && !result.status.toolUnavailable)
                                 return;
                             // Another project's answer, asked before the user switched, is not this one's.
                             if (!folder.isEmpty() && result.status.folder == folder)
                                 commandEnded(result.type, result.lines, result.status);
                         });
    }
    static QString commandWord(CommandType type)
    {
        return type == ProjectBaseline ? QStringLiteral("x-update-baseline") : QStringLiteral("add port");
    }
    // The files of the project a command may rewrite: `add port` the manifest;
    // `x-update-baseline` the manifest and the configuration beside it.
    static QStringList filesRewrittenBy(const QString &in, CommandType type)
    {
        QStringList files;
        if (type == ProjectAdd || type == ProjectBaseline)
            files << QStringLiteral("vcpkg.json");
        if (type == ProjectBaseline &&
            QFileInfo::exists(QDir(in).filePath(QStringLiteral("vcpkg-configuration.json"))))
            files << QStringLiteral("vcpkg-configuration.json");
        return files;
    }
    // "vcpkg x-update-baseline changed vcpkg-configuration.json (default-registry); vcpkg.json is as it was"
    static QString rewriteReport(const QString &in, CommandType type,
                                 const QHash<QString, QByteArray> &before)
    {
        QStringList changed, kept;
        QStringList files = before.keys();
        files.sort();
        for (const QString &file : files) {
            const QByteArray after = readFileBytes(QDir(in).filePath(file));
            if (after == before.value(file)) {
                kept << file;
                continue;
            }
            // Which of its members differ, when both are JSON objects.
            const QJsonObject was = QJsonDocument::fromJson(before.value(file)).object();
            const QJsonObject is = QJsonDocument::fromJson(after).object();
            QStringList members;
            for (const QString &key : was.keys() + is.keys())
                if (was.value(key) != is.value(key) && !members.contains(key))
                    members << key;
            changed << (members.isEmpty()
                            ? file
                            : QStringLiteral("%1 (%2)").arg(file, members.join(QStringLiteral(", "))));
        }
        if (changed.isEmpty())
            return text("vcpkg %1 changed no file").arg(commandWord(type));
        QString report =
            text("vcpkg %1 changed %2").arg(commandWord(type), changed.join(QStringLiteral("; ")));
        if (!kept.isEmpty())
            report += text("; %1 as it was").arg(kept.join(QStringLiteral(", ")));
        return report;
    }
    void rereadIfChanged();
    ProjectSession::EditResult edit(const std::function<ManifestEdit(const QByteArray &)> &change,
                                    const QString &done, const QString &changedOnDisk);
    void showInstalled(const QStringList &lines);
    void commandEnded(CommandType type, const QStringList &lines, const CommandStatus &status);
};

// An edit of the file as it was shown: atomic; a file changed on disk since is
// read again and left alone; then the tool's own layout, as after `add port`.
ProjectSession::EditResult
ProjectSessionPrivate::edit(const std::function<ManifestEdit(const QByteArray &)> &change,
                            const QString &done, const QString &changedOnDisk)
{
    const QByteArray onDisk = readFileBytes(manifestPath());
    if (onDisk != readBytes) {
        // Changed since it was shown: the user sees the new file first.
        show(onDisk);
        askInstalled();
        emit q->statusMessage(changedOnDisk);
        return ProjectSession::EditResult::ChangedOnDisk;
    }
    if (!manifest.valid)
        return ProjectSession::EditResult::Refused; // a broken file is the user's to mend
    const ManifestEdit edit = change(onDisk);
    if (!edit.ok) {
        emit q->statusMessage(text("vcpkg.json was left as it is: %1").arg(edit.error));
        return ProjectSession::EditResult::Refused;
    }
    if (!writeFileAtomically(manifestPath(), edit.json)) {
        emit q->statusMessage(text("vcpkg.json could not be written"));
        return ProjectSession::EditResult::Refused;
    }
    emit q->statusMessage(done);
    show(edit.json);
    ask(folder, ProjectFormat, {manifestPath()});
    return ProjectSession::EditResult::Done;
}

void ProjectSessionPrivate::rereadIfChanged()
{
    if (folder.isEmpty())
        return;
    if (!watcher.files().contains(manifestPath()) && QFileInfo::exists(manifestPath()))
        watcher.addPath(manifestPath());
    if (rewriting > 0)
        return;
    const QByteArray bytes = readFileBytes(manifestPath());
    // The configuration beside it says where the dependencies come from: its change is shown too.
    if (bytes == readBytes && readFileBytes(configurationPath()) == configurationBytes)
        return;          // our own write, already shown, or a touch
    toolFailure.clear(); // said of the file as it was
    show(bytes);
    askInstalled();
}

void ProjectSessionPrivate::showInstalled(const QStringList &lines)
{
    installed.clear();
    installedVersions.clear();
    installedSpecs.clear();
    installedKnown = true;
    for (const PackageRow &row : parseInstalledList(lines)) {
        const PackageSpec spec = PackageSpec::parse(row.name);
        const QString port = spec.nameWithFeatures();
        installed.insert(port, QStringLiteral("%1 (%2)").arg(row.version, spec.triplet));
        installedVersions.insert(port, row.version);
        if (!port.contains(QLatin1Char('[')))
            installedSpecs[port] << row.name;
    }
    emit q->installedChanged();
}

void ProjectSessionPrivate::commandEnded(CommandType type, const QStringList &lines,
                                         const CommandStatus &status)
{
    const QString failure = manifestLoadFailure(lines + status.errorText.split(QLatin1Char('\n')));
    if (!failure.isEmpty())
        toolFailure = failure;
    else if (status.succeeded() && type != ProjectList)
        toolFailure.clear();
    switch (type) {
    case ProjectList:
        if (status.succeeded())
            showInstalled(lines);
        emit q->failureChanged();
        break;
    case ProjectInstallPlan: {
        emit q->failureChanged();
        if (status.toolUnavailable)
            break; // the caption says why; there is no plan to show
        const PackagePlan plan = parseInstallPlan(lines);
        const QString planFailure = plan.isEmpty() && !status.succeeded()
                                        ? (toolFailure.isEmpty() ? toolMessage(lines, status) : toolFailure)
                                        : QString();
        // After the runner has handed out the whole batch: a dialog may open on it.
        const QString planFolder = status.folder;
        QString triplet;
        for (const QString &argument : status.arguments)
            if (argument.startsWith(QLatin1String("--triplet=")))
                triplet = argument.mid(10);
        QMetaObject::invokeMethod(
            q,
            [this, planFolder, plan, planFailure, triplet] {
                if (planFolder == folder) // not closed or changed meanwhile
                    emit q->planReady(planFolder, plan, planFailure, triplet);
            },
            Qt::QueuedConnection);
        break;
    }
    case ProjectInstall: // stopped or not: show what is there now
        read();
        askInstalled();
        break;
    case ProjectBaseline:
        read();
        // The file lost its baseline since it was read: the tool only warned.
        if (!status.arguments.contains(QLatin1String("--add-initial-baseline")) &&
            std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
                return line.contains(QLatin1String("--add-initial-baseline"));
            }))
            emit q->baselineMissing();
        break;
    default: // the file may have changed: add, format
        read();
        break;
    }
}

ProjectSession::ProjectSession(VCPKGProcess *runner, QObject *parent)
    : QObject(parent), d(new ProjectSessionPrivate)
{
    d->q = this;
    d->runner = runner;
    // An editor or git may replace the file: the folder is watched too. One save
    // may signal both, and the re-read and the project's list run once.
    d->reread.setSingleShot(true);
    d->reread.setInterval(100);
    connect(&d->reread, &QTimer::timeout, this, [this] { d->rereadIfChanged(); });
    connect(&d->watcher, &QFileSystemWatcher::fileChanged, this, [this] { d->reread.start(); });
    connect(&d->watcher, &QFileSystemWatcher::directoryChanged, this, [this] { d->reread.start(); });
}

ProjectSession::~ProjectSession() = default;

bool ProjectSession::open(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (!QFileInfo(QDir(absolute).filePath(QStringLiteral("vcpkg.json"))).isFile())
        return false;
    close();
    d->versions.clear();
    d->folder = absolute;
    d->watcher.addPath(d->manifestPath());
    d->watcher.addPath(absolute);
    d->read();
    d->askInstalled();
    appSettings.project = absolute;
    emit projectChanged(absolute);
    return true;
}

void ProjectSession::close()
{
    if (d->folder.isEmpty())
        return;
    const QStringList watched = d->watcher.files() + d->watcher.directories();
    if (!watched.isEmpty())
        d->watcher.removePaths(watched);
    d->reread.stop();
    d->folder.clear();
    d->readBytes.clear();
    d->manifest = Manifest();
    d->toolFailure.clear();
    d->installed.clear();
    d->installedVersions.clear();
    d->installedKnown = false;
    appSettings.project.clear();
    emit manifestChanged();
    emit failureChanged();
    emit projectChanged(QString());
}

QString ProjectSession::folder() const
{
    return d->folder;
}

void ProjectSession::reload()
{
    d->versions.clear();
    if (d->folder.isEmpty())
        return;
    d->read();
    d->askInstalled();
}

const Manifest &ProjectSession::manifest() const
{
    return d->manifest;
}

QByteArray ProjectSession::readBytes() const
{
    return d->readBytes;
}

QString ProjectSession::failureText() const
{
    if (!d->toolFailure.isEmpty())
        return d->toolFailure;
    if (!d->folder.isEmpty() && !d->manifest.valid)
        return text("This vcpkg.json cannot be read: %1").arg(d->manifest.error);
    return QString();
}

QString ProjectSession::installedText(const QString &port) const
{
    return d->installed.value(port, d->installedKnown ? text("not installed") : QString());
}

QString ProjectSession::installedVersion(const QString &port) const
{
    return d->installedVersions.value(port);
}

QStringList ProjectSession::installedDependencies() const
{
    QStringList specs;
    for (const ManifestDependency &dependency : d->manifest.dependencies)
        for (const QString &spec : d->installedSpecs.value(dependency.name))
            if (!specs.contains(spec))
                specs << spec;
    return specs;
}

QStringList ProjectSession::installedPackages() const
{
    QStringList specs;
    for (const QStringList &perTriplet : qAsConst(d->installedSpecs))
        specs += perTriplet;
    specs.sort();
    return specs;
}

void ProjectSession::addPorts(const QStringList &specs)
{
    if (d->folder.isEmpty())
        return;
    for (const QString &spec : specs) {
        // The tool would rewrite the entry it has (its features, its constraint): said, and left alone.
        const QString port = PackageSpec::parse(spec).nameWithFeatures();
        const bool listed =
            !port.contains(QLatin1Char('[')) &&
            std::any_of(d->manifest.dependencies.cbegin(), d->manifest.dependencies.cend(),
                        [&port](const ManifestDependency &dependency) { return dependency.name == port; });
        if (listed) {
            emit statusMessage(text("%1 is already in vcpkg.json").arg(port));
            continue;
        }
        d->ask(d->folder, ProjectAdd, {QStringLiteral("port"), spec});
    }
}

void ProjectSession::askPlan(const QString &triplet)
{
    QStringList arguments{QStringLiteral("--dry-run")};
    if (!triplet.isEmpty())
        arguments << QStringLiteral("--triplet=") + triplet;
    if (!d->folder.isEmpty())
        d->ask(d->folder, ProjectInstallPlan, arguments);
}

void ProjectSession::install(const QString &planFolder, const QString &triplet)
{
    // Manifest mode takes no package arguments: the file says what to install.
    if (!planFolder.isEmpty() && planFolder == d->folder)
        d->ask(planFolder, ProjectInstall,
               triplet.isEmpty() ? QStringList() : QStringList{QStringLiteral("--triplet=") + triplet});
}

ProjectSession::EditResult ProjectSession::removeDependencies(const QSet<int> &positions)
{
    if (d->folder.isEmpty() || positions.isEmpty())
        return EditResult::NothingToDo;
    QStringList names;
    QSet<QString> stay;
    for (const ManifestDependency &dependency : d->manifest.dependencies) {
        if (positions.contains(dependency.position))
            names << dependency.name;
        else
            stay.insert(dependency.name);
    }
    // A pin of a port no longer depended on would stay behind with no row to unpin it: it goes too.
    QStringList unpinned;
    for (const QString &name : qAsConst(names))
        if (d->manifest.overrides.contains(name) && !stay.contains(name) && !unpinned.contains(name))
            unpinned << name;
    const QString done =
        unpinned.isEmpty() ? text("%1 removed from vcpkg.json").arg(names.join(QStringLiteral(", ")))
                           : text("%1 removed from vcpkg.json, with the pinned version of %2")
                                 .arg(names.join(QStringLiteral(", ")), unpinned.join(QStringLiteral(", ")));
    return d->edit(
        [&](const QByteArray &bytes) {
            ManifestEdit result = removeManifestDependencies(bytes, positions);
            for (const QString &name : qAsConst(unpinned)) {
                if (!result.ok)
                    break;
                result = unpinManifestVersion(result.json, name);
            }
            return result;
        },
        done, text("vcpkg.json changed on disk and was read again: check it and press Remove again"));
}

const ManifestDependency *ProjectSession::dependencyAt(int position) const
{
    for (const ManifestDependency &dependency : d->manifest.dependencies)
        if (dependency.position == position)
            return &dependency;
    return nullptr;
}

QList<PortVersion> ProjectSession::portVersions(const QString &port) const
{
    auto found = d->versions.constFind(port);
    if (found == d->versions.constEnd())
        found = d->versions.insert(port, readPortVersions(d->runner->toolRoot(), port));
    return found.value();
}

ProjectSession::EditResult ProjectSession::editVersion(VersionEdit kind, int position,
                                                       const PortVersion &version)
{
    const ManifestDependency *dependency = dependencyAt(position);
    if (d->folder.isEmpty() || !dependency)
        return EditResult::NothingToDo;
    if (kind != VersionEdit::Unpin && d->manifest.valid && d->manifest.baseline.isEmpty()) {
        emit baselineMissing(); // the tool would refuse versions without one
        return EditResult::Refused;
    }
    const QString name = dependency->name;
    const QString again = chooseAgain();
    switch (kind) {
    case VersionEdit::RequireAtLeast:
        return d->edit(
            [&](const QByteArray &bytes) { return requireManifestVersion(bytes, position, version); },
            text("%1 now requires at least %2").arg(name, version.text()), again);
    case VersionEdit::Pin:
        return d->edit([&](const QByteArray &bytes) { return pinManifestVersion(bytes, name, version); },
                       text("%1 pinned to %2").arg(name, version.text()), again);
    case VersionEdit::Unpin:
        return unpin(name);
    }
    return EditResult::NothingToDo;
}

ProjectSession::EditResult ProjectSession::turnDefaultFeaturesOff(const QString &port)
{
    const ManifestDependency *found = nullptr;
    for (const ManifestDependency &dependency : d->manifest.dependencies)
        if (dependency.name == port && !found)
            found = &dependency;
    if (d->folder.isEmpty() || !found)
        return EditResult::NothingToDo;
    const int position = found->position;
    const EditResult result =
        d->edit([&](const QByteArray &bytes) { return ::turnDefaultFeaturesOff(bytes, position); },
                text("%1's default features are off in vcpkg.json").arg(port), chooseAgain());
    // What it changes is the plan's to show, before anything is installed.
    if (result == EditResult::Done)
        askPlan();
    return result;
}

ProjectSession::EditResult ProjectSession::unpin(const QString &port)
{
    if (d->folder.isEmpty())
        return EditResult::NothingToDo;
    return d->edit([&](const QByteArray &bytes) { return unpinManifestVersion(bytes, port); },
                   text("%1 is no longer pinned").arg(port), chooseAgain());
}

QString ProjectSession::overlayPortFolder(const QString &port) const
{
    if (d->folder.isEmpty())
        return QString();
    return QDir::toNativeSeparators(overlayPortsOf(d->manifest.overlayPorts, d->folder).value(port));
}

void ProjectSession::updateBaseline()
{
    if (d->folder.isEmpty() || !d->manifest.valid)
        return;
    if (d->manifest.baseline.isEmpty()) {
        emit baselineMissing(); // the tool would only warn
        return;
    }
    d->ask(d->folder, ProjectBaseline, {});
}

void ProjectSession::addInitialBaseline()
{
    if (!d->folder.isEmpty() && d->manifest.valid)
        d->ask(d->folder, ProjectBaseline, {QStringLiteral("--add-initial-baseline")});
}

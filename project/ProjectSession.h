#pragma once

#include "formats/InstallPlanParser.h"
#include "formats/ManifestParser.h"
#include "formats/PortVersions.h"
#include "runner/CommandResult.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>

class VCPKGProcess;
class ProjectSessionPrivate;

// One open project: its vcpkg.json as read (bytes and parse), the file and
// folder watched for outside edits, the tool's commands in the project's
// folder and their answers (an answer for a folder no longer open is dropped),
// what is installed for it, and the edits to the file (atomic; a file changed
// on disk since it was read is read again and left alone).
class ProjectSession : public QObject
{
    Q_OBJECT
public:
    explicit ProjectSession(VCPKGProcess *runner, QObject *parent = nullptr);
    ~ProjectSession() override;

    // False when folder holds no vcpkg.json.
    bool open(const QString &folder);
    void close();
    QString folder() const;
    // Reads the file again and asks the tool what is installed for it.
    void reload();

    const Manifest &manifest() const;
    // The file as the session last read or wrote it.
    QByteArray readBytes() const;
    // The tool's own words when it could not load the file; else ours when the
    // file is no JSON; else empty.
    QString failureText() const;
    // "version (triplet)", "not installed", or empty before the project's list answered.
    QString installedText(const QString &port) const;
    // The version installed for the project ("1.3.1#2"), or empty.
    QString installedVersion(const QString &port) const;
    // The project's dependencies as installed for it ("zlib:x64-linux").
    QStringList installedDependencies() const;
    // Everything the tool lists as installed for the project, dependencies of dependencies too.
    QStringList installedPackages() const;

    // `vcpkg add port SPEC` in the project's folder, one per spec.
    void addPorts(const QStringList &specs);
    // Asks for the plan of `vcpkg install` in the project's folder (for this triplet, empty: the
    // tool's default); planReady answers.
    void askPlan(const QString &triplet = QString());
    // The install itself, for the plan shown of planFolder and its triplet; nothing when another project is
    // open now.
    void install(const QString &planFolder, const QString &triplet = QString());
    enum class EditResult { Done, ChangedOnDisk, Refused, NothingToDo };
    // "default-features": false on the project's dependency on port, then the plan that results (planReady).
    EditResult turnDefaultFeaturesOff(const QString &port);
    // Takes the dependencies at these positions out of the file, then asks the
    // tool to format it. Says the outcome through statusMessage too.
    EditResult removeDependencies(const QSet<int> &positions);
    // The dependency at this position of the file's "dependencies", if any.
    const ManifestDependency *dependencyAt(int position) const;
    // The versions the tool's registry knows of a port, newest first; read once until the project is read
    // again.
    QList<PortVersion> portVersions(const QString &port) const;
    enum class VersionEdit { RequireAtLeast, Pin, Unpin };
    // "version>=" on the dependency at this position, an override pinning it,
    // or neither any more (version unused). Made as Remove makes its edit; a
    // file without a baseline cannot use versions: baselineMissing asks first.
    EditResult editVersion(VersionEdit kind, int position, const PortVersion &version = PortVersion());
    // The override of a port that is no dependency any more taken out, as Unpin does.
    EditResult unpin(const QString &port);
    // The overlay folder the project's configuration takes this port from, or empty:
    // such a port has the one version its folder holds.
    QString overlayPortFolder(const QString &port) const;
    // `x-update-baseline`; a file without a baseline gets none that way: baselineMissing says so.
    void updateBaseline();
    // `x-update-baseline --add-initial-baseline`: the registry's commit as the project's first baseline.
    void addInitialBaseline();

signals:
    // A project was opened or closed.
    void projectChanged(const QString &folder);
    // The file was read again (or written): its dependencies may differ.
    void manifestChanged();
    void installedChanged();
    void failureChanged();
    // The plan of an install asked by askPlan, with the triplet it was asked for; failure is set when the
    // tool gave none.
    void planReady(const QString &planFolder, const PackagePlan &plan, const QString &failure,
                   const QString &triplet);
    void statusMessage(const QString &text);
    // The file has no builtin-baseline: updating one needs the user's yes to add it.
    void baselineMissing();

private:
    std::unique_ptr<ProjectSessionPrivate> d;
};

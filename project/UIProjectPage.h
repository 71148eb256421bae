#pragma once

#include <QWidget>
#include <memory>

class UIProjectPagePrivate;

// Shows a project session: the vcpkg.json's name, version, baseline and
// dependencies, each with what is installed for the project. Installs the
// project after showing its plan, removes the unticked dependencies from the
// file and updates the baseline.
class UIProjectPage : public QWidget
{
    Q_OBJECT
public:
    explicit UIProjectPage(QWidget *parent = nullptr);
    ~UIProjectPage() override;

    // False when folder holds no vcpkg.json.
    bool open(const QString &folder);
    void close();
    QString folder() const;
    // Reads the file again and asks the tool what is installed for it.
    void reload();

    // `vcpkg add port SPEC` in the project's folder, one per spec.
    void addPorts(const QStringList &specs);
    // The plan of `vcpkg install` in the project's folder, then the install itself.
    void installProject();
    // The triplets Install project offers: the tool's default and those ticked on the Architecture page.
    void refillTriplets();
    // "default-features": false on the dependency on port, then the plan that results.
    void turnDefaultFeaturesOff(const QString &port);
    // Takes the unticked dependencies out of vcpkg.json; a file changed on disk
    // since it was read is read again instead, and left as it is.
    void removeUnticked();
    void updateBaseline();

signals:
    // A project was opened or closed.
    void projectChanged(const QString &folder);
    void statusMessage(const QString &text);
    // "Add CMake preset…" for the open project.
    void cmakePresetRequested(const QString &folder);
    // "Export…": what the project installed, for a machine without vcpkg.
    void exportRequested(const QString &folder);
    // "Licenses…": the licenses of what the project installed, from its installed tree.
    void licensesRequested(const QString &installedRoot, const QStringList &packages,
                           const QString &projectFolder);
    // "Why is it here?" on a dependency: package ("zlib:x64-linux") as installed for the project,
    // asked: the project's dependencies as installed.
    void whyRequested(const QString &projectFolder, const QString &package, const QStringList &asked);
    // "Why this version?" on a dependency (chosen: its installed version, empty: none), or a plan the tool
    // refused over a version (toolWords: its output).
    void whyVersionRequested(const QString &projectFolder, const QString &port, const QString &chosen,
                             const QStringList &dependents, const QStringList &toolWords);
    // "Use in CMake…": the project's dependencies as installed for it.
    void cmakeUsageRequested(const QString &folder, const QStringList &packages);

private:
    friend class UIProjectPagePrivate;
    std::unique_ptr<UIProjectPagePrivate> d;
};

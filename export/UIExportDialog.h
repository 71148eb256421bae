#pragma once

#include <QDialog>
#include <memory>

class UIExportDialogPrivate;
class VCPKGProcess;

// "Export…": installed packages with their dependencies and the CMake
// toolchain, as a zip, a 7z, a plain folder or a NuGet package for a machine
// without vcpkg. The tool's plan shows first; the export runs through the
// runner (in the pane, with Stop); the outcome names what was written.
class UIExportDialog : public QDialog
{
    Q_OBJECT
public:
    // packages: "zlib:x64-linux", empty for everything installed; projectFolder:
    // a project's folder (its installed packages), or empty.
    UIExportDialog(VCPKGProcess *runner, const QStringList &packages, const QString &projectFolder,
                   QWidget *parent = nullptr);
    ~UIExportDialog() override;

signals:
    // "Install first…": what the plan said is not installed.
    void installRequested(const QStringList &packages);
    // The export ended, whichever way: the outcome is shown.
    void exportEnded();

private:
    std::unique_ptr<UIExportDialogPrivate> d;
};

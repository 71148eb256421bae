#pragma once

#include <QDialog>
#include <memory>

class UICMakeUsageDialogPrivate;
class VCPKGProcess;

// What a CMake project needs to use the packages: the toolchain argument for
// the tool's root, the triplet's when it is not the host's default, and the
// packages' usage merged into one block for a target the user names, each
// with Copy. The usage comes from the tool (x-package-info --x-installed).
class UICMakeUsageDialog : public QDialog
{
    Q_OBJECT
public:
    // packages: "zlib:x64-linux"; triplet: the one the project builds for;
    // projectFolder: a project's, whose installed packages these are.
    UICMakeUsageDialog(VCPKGProcess *runner, const QStringList &packages, const QString &triplet,
                       QWidget *parent = nullptr, const QString &projectFolder = QString());
    ~UICMakeUsageDialog() override;

private:
    std::unique_ptr<UICMakeUsageDialogPrivate> d;
};

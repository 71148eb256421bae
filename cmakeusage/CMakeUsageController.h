#pragma once

#include "cmakeusage/CMakeUsage.h"

#include <QObject>
#include <memory>

class CMakeUsageControllerPrivate;
class VCPKGProcess;

// What a CMake project needs to use installed packages: the toolchain and
// triplet arguments for the tool's root, and the packages' usage, asked of
// the tool (x-package-info --x-installed) beside its command queue.
class CMakeUsageController : public QObject
{
    Q_OBJECT
public:
    // packages: "zlib:x64-linux"; triplet: the one the project builds for;
    // projectFolder: a project's, whose installed packages these are.
    CMakeUsageController(VCPKGProcess *runner, const QStringList &packages, const QString &triplet,
                         const QString &projectFolder, QObject *parent = nullptr);
    ~CMakeUsageController() override;

    QString toolchainArgument() const;
    QString tripletArgument() const; // empty for the host's default triplet
    const QStringList &packages() const;
    bool hasAnswer() const;
    // The usages merged for target, once the tool has answered.
    MergedUsage usageFor(const QString &target) const;

    // Asks the tool; usageReady() follows. Nothing is asked without packages.
    void ask();

signals:
    void usageReady();

private:
    std::unique_ptr<CMakeUsageControllerPrivate> d;
};

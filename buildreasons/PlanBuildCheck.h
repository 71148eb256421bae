#pragma once

#include "buildreasons/BuildReasons.h"
#include "buildreasons/CacheFolders.h"
#include "formats/InstallPlanParser.h"

#include <QObject>
#include <memory>

class VCPKGProcess;
class PlanBuildCheckPrivate;

// Where a plan's packages would build, and against which caches.
struct BuildPlace
{
    QString projectFolder; // empty: outside a project
    QString installedRoot; // installed/ or the project's vcpkg_installed/
    QString triplet;       // a project's plan asked for this triplet; empty: the tool's default
    CacheFolders caches;
};

// Whether a plan's packages come from a cache or build, and why: the tool's ABI entries of the plan
// (a dry run with --debug, queued after the plan itself), then the comparisons off the window's thread.
class PlanBuildCheck : public QObject
{
    Q_OBJECT
public:
    explicit PlanBuildCheck(VCPKGProcess *runner, QObject *parent = nullptr);
    ~PlanBuildCheck() override;

    // Worth asking: a files cache is on disk, or a cache that cannot be listed is set up.
    static bool worthChecking(const CacheFolders &caches);
    // The caches the tool uses now: the saved list, else VCPKG_BINARY_SOURCES, else its default folder.
    static CacheFolders cachesInUse();

    void check(const PackagePlan &plan, const BuildPlace &place);

signals:
    void explained(const BuildReport &report);
    // The tool did not answer: why, in words.
    void failed(const QString &reason);

private:
    std::unique_ptr<PlanBuildCheckPrivate> d;
};

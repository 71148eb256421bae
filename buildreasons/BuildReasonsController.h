#pragma once

#include "buildreasons/BuildReasons.h"
#include "buildreasons/CacheFolders.h"

#include <QObject>
#include <memory>

class BuildReasonsControllerPrivate;

// Explains off the window's thread why packages build instead of coming from a cache: the files caches
// read archive by archive, the installed builds' entries, the comparisons. A later question replaces an
// earlier one; closing never waits for the walk, which stops at its next archive.
class BuildReasonsController : public QObject
{
    Q_OBJECT
public:
    explicit BuildReasonsController(QObject *parent = nullptr);
    ~BuildReasonsController() override;

    // A plan's packages from the tool's `--dry-run --debug` output; installedRoot: installed/ or a project's
    // vcpkg_installed/, where the builds of the same names are.
    void explainPlan(const QStringList &debugOutput, const QString &installedRoot,
                     const CacheFolders &caches);
    // An installed package ("tinyport:x64-linux") after the fact: its entries against the caches' archives.
    void explainInstalled(const QString &package, const QString &installedRoot, const CacheFolders &caches);

signals:
    void explained(const BuildReport &report);

private:
    std::unique_ptr<BuildReasonsControllerPrivate> d;
};

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One package of a plan: "  * tinyport2[core,extra]:x64-linux@2.1.0 -- /path".
struct PlanEntry
{
    QString spec; // "tinyport2[core,extra]:x64-linux@2.1.0"
    QString port; // "tinyport2"
    QStringList features;
    QString triplet;
    QString version;
    QString previousVersion; // what is installed now, when the plan replaces it (an upgrade)
    bool dependency = false; // marked "*": it only comes along
    QString source;          // its port's folder or "git+<repository>@<tree>"; empty: the registry's own
};

// What `install --dry-run` (or `upgrade`) says it will do.
struct PackagePlan
{
    QList<PlanEntry> build;     // will be built and installed
    QList<PlanEntry> rebuild;   // will be rebuilt
    QList<PlanEntry> installed; // already installed
    QList<PlanEntry> removed;   // will be removed
    bool isEmpty() const
    {
        return build.isEmpty() && rebuild.isEmpty() && installed.isEmpty() && removed.isEmpty();
    }
};

Q_DECLARE_METATYPE(PackagePlan)

PackagePlan parseInstallPlan(const QStringList &lines);
PlanEntry parsePlanSpec(const QString &spec);

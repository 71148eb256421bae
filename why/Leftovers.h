#pragma once

#include "formats/InstallPlanParser.h"
#include "formats/InstalledStatus.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// An installed package nothing installed depends on.
struct Leftover
{
    QString package;          // "zlib:x64-linux"
    bool askedByName = false; // installed by name through this program: never offered for removal
};
Q_DECLARE_METATYPE(Leftover)

// What nothing installed depends on, by name; askedByName: what the user installed by name
// ("zlib:x64-linux").
QList<Leftover> findLeftovers(const InstalledStatus &status, const QStringList &askedByName);

// The remembered list with packages ("zlib:x64-linux") added, or taken out once removed; in order, once each.
QStringList rememberAsked(const QStringList &remembered, const QStringList &packages);
QStringList forgetAsked(const QStringList &remembered, const QStringList &packages);
// The packages an install asked for by name ("zlib", "tinyport2[extra]:x64-linux"), as "name:triplet" with
// the triplet the plan gives them when the package names none.
QStringList askedInPlan(const QStringList &specs, const PackagePlan &plan);

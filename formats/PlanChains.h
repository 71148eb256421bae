#pragma once

#include "formats/InstallPlanParser.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Where a plan's package's port is: the folder the plan names, else the registry's own under
// toolRoot's ports/; empty when it is not on disk (a git registry's, before it is installed).
QString planPortFolder(const PlanEntry &entry, const QString &toolRoot);
// Each package's ("name:triplet") port dependencies, by name, from its vcpkg.json. Reads files.
QHash<QString, QStringList> planPortDependencies(const PackagePlan &plan, const QString &toolRoot);
// The shortest way from what was asked to each package that goes in: the names from an
// asked package down to it; one name when it was asked itself.
QHash<QString, QStringList> planChains(const PackagePlan &plan,
                                       const QHash<QString, QStringList> &dependencies);

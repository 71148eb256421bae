#pragma once

#include "formats/InstallPlanParser.h"

#include <QString>
#include <functional>

class CommandChain;

// `install --dry-run` in the project's folder, after a change to its configuration: the
// tool's plan shows it reads the file; its own words when it gives none.
void askProjectDryRun(CommandChain *chain, const QString &projectFolder, const QString &doing,
                      const std::function<void(const PackagePlan &plan, const QString &failure)> &done);

#pragma once

#include "formats/InstallPlanParser.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What `vcpkg export` makes of installed packages: an archive, a plain folder
// or a NuGet package, with their dependencies and the CMake toolchain file.
enum class ExportFormat { Zip, SevenZip, Folder, NuGet };

struct ExportChoice
{
    ExportFormat format = ExportFormat::Zip;
    QString outputFolder; // absolute
    QString name;         // --output: the archive's or folder's name, without extension
    QString nugetId;      // NuGet only; empty: the name
    QString nugetVersion; // NuGet only; empty: the tool's 1.0.0
    QStringList packages; // "zlib:x64-linux"; empty: everything installed
    bool project = false; // a project's folder: the tool exports all it installed, and needs the folder
};

// The words after "export": the packages (or --x-all-installed), the format and where.
// A dry run names no format: the plan is the same for each.
QStringList exportArguments(const ExportChoice &choice, bool dryRun);

// What is wrong with the choice before the tool is asked; empty when nothing is.
QString exportChoiceProblem(const ExportChoice &choice);

// The paths the export writes, replacing what is there: the tool always
// gathers the files in <folder>/<name> first (deleting a folder of that name,
// and, unless the format is a folder, deleting it again after), then writes
// the archive or the package beside it.
QStringList exportTargets(const ExportChoice &choice);

// Those of exportTargets that are there now.
QStringList existingTargets(const ExportChoice &choice);
// The tool writes through a link named like a target, into the file it points to:
// the links go before it runs, so that the export replaces the link alone. The paths removed.
QStringList removeLinkedTargets(const ExportChoice &choice);
// After a stopped export: an archive it may have been writing, removed rather than left looking whole.
QStringList removePartialArchives(const ExportChoice &choice);

// The name the tool itself would give: vcpkg-export-<yyyyMMdd-HHmmss>.
QString defaultExportName(const QDateTime &when);

// What an export, or its dry run, said.
struct ExportOutcome
{
    QString written;            // the archive, package or folder written
    QList<PlanEntry> packages;  // what goes in; dependency: only as a dependency
    QStringList notBuilt;       // asked for, but not installed ("zlib:x64-linux")
    bool monoMissing = false;   // NuGet on a system without mono
    QString error;              // the tool's first error line, if any
    QStringList partialRemoved; // a stopped export's archives, removed as incomplete
};

ExportOutcome parseExportOutput(const QStringList &lines);

/*
 * Turns an ExportChoice into the tool's export arguments, checks the choice, names the paths it
 * leads to and reads the tool's output back into an ExportOutcome. nugetId() and nugetVersion()
 * give the same defaults to the arguments, the check and the paths, so the three agree. The
 * functions that find or remove targets build on exportTargets(), whose first entry is the plain
 * output path, with the archive, if there is one, after it.
 */
#include "export/ExportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
QString archiveExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Zip:
        return QStringLiteral(".zip");
    case ExportFormat::SevenZip:
        return QStringLiteral(".7z");
    default:
        return QString();
    }
}

QString nugetId(const ExportChoice &choice)
{
    return choice.nugetId.isEmpty() ? choice.name : choice.nugetId;
}

QString nugetVersion(const ExportChoice &choice)
{
    return choice.nugetVersion.isEmpty() ? QStringLiteral("1.0.0") : choice.nugetVersion;
}

// One file name, not a path: the name is joined to the folder the user chose.
bool isPlainName(const QString &name)
{
    // "." and ".." would name the chosen folder or its parent; the backslash is refused on every
    // platform, not just where it separates paths.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.startsWith(QLatin1Char('-')) && !name.contains(QLatin1Char('\0'));
}
} // namespace

QStringList exportArguments(const ExportChoice &choice, bool dryRun)
{
    QStringList arguments;
    // In a project the tool exports what the project installed and takes no packages.
    if (!choice.project) {
        if (choice.packages.isEmpty())
            arguments << QStringLiteral("--x-all-installed");
        else
            arguments << choice.packages;
    }
    // A plan needs neither format nor name, so it returns before both are added.
    if (dryRun) {
        arguments << QStringLiteral("--dry-run");
        if (choice.project) // required there, even for a plan
            arguments << QStringLiteral("--output-dir=") + QDir::toNativeSeparators(choice.outputFolder);
        return arguments;
    }
    switch (choice.format) {
    case ExportFormat::Zip:
        arguments << QStringLiteral("--zip");
        break;
    case ExportFormat::SevenZip:
        arguments << QStringLiteral("--7zip");
        break;
    case ExportFormat::Folder:
        arguments << QStringLiteral("--raw");
        break;
    case ExportFormat::NuGet:
        arguments << QStringLiteral("--nuget") << QStringLiteral("--nuget-id=") + nugetId(choice)
                  << QStringLiteral("--nuget-version=") + nugetVersion(choice);
        break;
    }
    arguments << QStringLiteral("--output-dir=") + QDir::toNativeSeparators(choice.outputFolder)
              << QStringLiteral("--output=") + choice.name;
    return arguments;
}

// Returns the first problem found, as text for the user, or an empty string when the choice can be
// used.
QString exportChoiceProblem(const ExportChoice &choice)
{
    if (choice.outputFolder.isEmpty() || !QDir::isAbsolutePath(choice.outputFolder))
        return QCoreApplication::translate("ExportCommand", "Choose the folder to export to.");
    if (!QFileInfo(choice.outputFolder).isDir())
        return QCoreApplication::translate("ExportCommand", "%1 is not a folder.")
            .arg(QDir::toNativeSeparators(choice.outputFolder));
    if (!isPlainName(choice.name))
        return QCoreApplication::translate(
            "ExportCommand", "The name is one file name: no slashes, not starting with a dash.");
    if (choice.format == ExportFormat::NuGet) {
        // The effective id is tested: with the id left empty, an export named "my libs" passes as
        // a file name but fails here for its blank.
        static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
        static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+){1,3}(-[A-Za-z0-9.-]+)?$"));
        if (!id.match(nugetId(choice)).hasMatch())
            return QCoreApplication::translate(
                "ExportCommand", "A NuGet id has letters, digits, dots, dashes and underscores only.");
        if (!version.match(nugetVersion(choice)).hasMatch())
            return QCoreApplication::translate("ExportCommand",
                                               "A NuGet version reads like 1.0.0 or 2.1.0-beta.");
    }
    return QString();
}

// For the name deps in /out, Zip gives /out/deps and /out/deps.zip, Folder just /out/deps, and
// NuGet with its own fields empty /out/deps and /out/deps.1.0.0.nupkg.
QStringList exportTargets(const ExportChoice &choice)
{
    const QDir folder(choice.outputFolder);
    QStringList targets{folder.filePath(choice.name)};
    if (choice.format == ExportFormat::NuGet)
        targets << folder.filePath(nugetId(choice) + QLatin1Char('.') + nugetVersion(choice) +
                                   QStringLiteral(".nupkg"));
    else if (choice.format != ExportFormat::Folder)
        targets << folder.filePath(choice.name + archiveExtension(choice.format));
    return targets;
}

QString defaultExportName(const QDateTime &when)
{
    return QStringLiteral("vcpkg-export-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

ExportOutcome parseExportOutput(const QStringList &lines)
{
    ExportOutcome outcome;
    // The heading last seen decides how indented lines are read. A line that is neither a heading
    // nor an entry closes the section, so the install command has to come right after its heading.
    enum { None, Exported, NotBuilt, Command } section = None;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(
                QLatin1String("The following packages are already built and will be exported:"))) {
            section = Exported;
            continue;
        }
        if (line.startsWith(QLatin1String("The following packages will be built and installed:"))) {
            section = NotBuilt;
            continue;
        }
        if (line.startsWith(QLatin1String("There are packages that have not been built."))) {
            section = Command; // "vcpkg install zlib:x64-linux" follows: those asked for
            // The command line that follows replaces what was gathered under the earlier heading,
            // where dependencies are listed too.
            outcome.notBuilt.clear();
            continue;
        }
        if (section == Command && line.startsWith(QLatin1String("vcpkg install "))) {
            // 14 is the length of "vcpkg install ", so "vcpkg install zlib fmt" leaves zlib and
            // fmt.
            outcome.notBuilt = line.mid(14).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            section = None;
            continue;
        }
        if ((section == Exported || section == NotBuilt) && line.startsWith(QLatin1String("  "))) {
            // A star marks a dependency: "  * zlib:x64-linux" gives the spec zlib:x64-linux with
            // dependency set.
            const bool dependency = line.trimmed().startsWith(QLatin1Char('*'));
            const QString spec = line.trimmed().remove(0, dependency ? 1 : 0).trimmed();
            if (spec.isEmpty())
                continue;
            if (section == Exported) {
                PlanEntry entry = parsePlanSpec(spec);
                entry.dependency = dependency;
                outcome.packages << entry;
            } else if (!outcome.notBuilt.contains(spec)) {
                outcome.notBuilt << spec;
            }
            continue;
        }
        section = None;
        // "Zip archive exported at: <path>", "7zip archive exported at: …", "Files exported at: …",
        // "Created nupkg: <path>" (quoted by some releases).
        static const QRegularExpression written(QStringLiteral(
            "^(?:(?:Zip archive|7zip archive|Files) exported at:|Created nupkg:) \"?(.+?)\"?$"));
        // The lazy group leaves a closing quote to the optional one after it, so a quoted path
        // comes out bare. A later match replaces an earlier one.
        const QRegularExpressionMatch match = written.match(line);
        if (match.hasMatch()) {
            outcome.written = match.captured(1).trimmed();
            continue;
        }
        if (line.contains(QLatin1String("Could not fetch mono")))
            outcome.monoMissing = true;
        // The first error line is kept; later ones do not replace it.
        if (outcome.error.isEmpty() && line.startsWith(QLatin1String("error: ")))
            outcome.error = line;
    }
    return outcome;
}

QStringList existingTargets(const ExportChoice &choice)
{
    QStringList existing;
    // exists() follows links and reads a dangling one as absent, hence the second test.
    for (const QString &path : exportTargets(choice))
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            existing << path;
    return existing;
}

QStringList removeLinkedTargets(const ExportChoice &choice)
{
    QStringList removed;
    // Removes the link itself and leaves what it points to. A link that cannot be removed is
    // missing from the result.
    for (const QString &path : exportTargets(choice))
        if (QFileInfo(path).isSymLink() && QFile::remove(path))
            removed << path;
    return removed;
}

QStringList removePartialArchives(const ExportChoice &choice)
{
    QStringList removed;
    const QStringList targets = exportTargets(choice);
    for (int i = 1; i < targets.size(); ++i) { // the first is the folder the tool gathers in
        const QFileInfo info(targets.at(i));
        // isFile() is also true for a link to a file, so links are ruled out separately.
        if (info.isFile() && !info.isSymLink() && QFile::remove(targets.at(i)))
            removed << targets.at(i);
    }
    return removed;
}

#include "runner/PackageOutcome.h"

#include "formats/PackageSpec.h"
#include "formats/PlanLine.h"
#include "formats/ProgressLine.h"
#include "formats/SourceValue.h"
#include "runner/CommandResult.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {
// One line of the tool's plan; the flags record the section it stood in and whether it is a
// dependency.
struct Planned
{
    QString key;
    bool removal = false;
    bool already = false;
    bool dependency = false;
};

// "Elapsed time to handle tinyport2:x64-linux: 688 us" -> "tinyport2:x64-linux"
QString handledKey(const QString &line)
{
    static const QString prefix = QStringLiteral("Elapsed time to handle ");
    if (!line.startsWith(prefix))
        return QString();
    // The colon inside "tinyport2:x64-linux" has no space after it, so the search for a colon and
    // a space stops behind the whole key.
    const int end = line.indexOf(QLatin1String(": "), prefix.size());
    return end < 0 ? QString() : packageKey(line.mid(prefix.size(), end - prefix.size()));
}

// "Building tinyport2:x64-linux@2.1.0..." -> "tinyport2:x64-linux"
QString buildingKey(const QString &line)
{
    static const QString prefix = QStringLiteral("Building ");
    if (!line.startsWith(prefix) || !line.endsWith(QLatin1String("...")))
        return QString();
    // The 3 is the length of the closing dots; packageKey() then drops the version.
    return packageKey(line.mid(prefix.size(), line.size() - prefix.size() - 3));
}

// The tool says so whenever it read a binary cache, "Restored 0 package(s) …" too.
bool isRestoredLine(const QString &line)
{
    return line.startsWith(QLatin1String("Restored ")) && line.contains(QLatin1String(" package(s) from "));
}

// "Restored 1 package(s) from HTTP servers in 14.8 ms. …" -> 1
int restoredCount(const QString &line)
{
    static const QString prefix = QStringLiteral("Restored ");
    if (!line.startsWith(prefix) || !line.contains(QLatin1String(" package(s) from ")))
        return 0;
    // Takes the text up to the first space as the number; anything that is not a number counts as
    // 0.
    return line.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toInt();
}
} // namespace

QList<PackageOutcome> packageOutcomes(CommandType type, const QStringList &lines, const CommandStatus &status)
{
    QList<PackageOutcome> outcomes;
    if (!changesPackages(type) || status.toolUnavailable)
        return outcomes;
    QList<Planned> plan;
    QSet<QString> handled, failed, built;
    // A rebuild removes first, then installs again: only its install lines put a package back.
    QSet<QString> takenOut, installing;
    int restored = 0;
    bool cacheRead = false; // the tool looked in a binary cache before it built
    QString current;        // the package the tool works on
    enum Section { None, Build, Already, Removal } section = None;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isBuildPlanHeading(line)) {
            section = Build;
            continue;
        }
        if (line.startsWith(QLatin1String("The following packages are already installed:"))) {
            section = Already;
            continue;
        }
        if (line.startsWith(QLatin1String("The following packages will be removed:"))) {
            section = Removal;
            continue;
        }
        if (section != None) {
            bool dependency = false;
            const QString package = planLinePackage(line, dependency);
            if (!package.isEmpty()) {
                Planned entry;
                entry.key = packageKey(package);
                entry.removal = section == Removal;
                entry.already = section == Already;
                entry.dependency = dependency;
                plan.append(entry);
                continue;
            }
            section = None;
        }
        ProgressStep step;
        if (parseProgressLine(line, step)) {
            // An upgrade removes what it rebuilds first: only its installs finish a package.
            const bool removing = step.action == ProgressStep::Removing;
            if (removing && type != Remove && type != ProjectInstall) {
                takenOut.insert(packageKey(step.package));
                current.clear(); // its "Elapsed time" line says the removal is done, not an install
                continue;
            }
            if (!removing)
                installing.insert(packageKey(step.package));
            if (!current.isEmpty() && removing)
                handled.insert(current); // a removal says nothing when it is done
            current = packageKey(step.package);
            continue;
        }
        const QString done = handledKey(line);
        if (!done.isEmpty()) {
            if (!takenOut.contains(done) || installing.contains(done))
                handled.insert(done);
            continue;
        }
        const QString building = buildingKey(line);
        if (!building.isEmpty()) {
            built.insert(building);
            continue;
        }
        restored += restoredCount(line);
        cacheRead = cacheRead || isRestoredLine(line);
        const QString broken = failedKey(line);
        if (!broken.isEmpty())
            failed.insert(broken);
    }
    const bool whole = status.succeeded();
    if (plan.isEmpty()) {
        if (whole)
            return outcomes;
        // Refused before it planned (an unknown port): what was asked for failed.
        for (const QString &argument : status.arguments) {
            if (argument.startsWith(QLatin1String("--")))
                continue;
            PackageOutcome outcome;
            outcome.package = packageKey(argument);
            outcome.state = status.stoppedByUser ? PackageOutcome::Stopped : PackageOutcome::Failed;
            outcomes.append(outcome);
        }
        return outcomes;
    }
    for (const Planned &entry : qAsConst(plan)) {
        PackageOutcome outcome;
        outcome.package = entry.key;
        outcome.dependency = entry.dependency;
        const QString &key = entry.key;
        if (entry.already)
            outcome.state = PackageOutcome::AlreadyInstalled;
        else if (!whole && takenOut.contains(key) && !handled.contains(key))
            outcome.state = PackageOutcome::RemovedNotReinstalled;
        else if (status.stoppedByUser && key == current && (!handled.contains(key) || failed.contains(key)))
            // Its BUILD_FAILED is the Stop's doing, and the tool says so even after the interrupt.
            outcome.state = PackageOutcome::Stopped;
        else if (status.stoppedByUser && current.isEmpty() && !entry.dependency)
            outcome.state = PackageOutcome::Stopped; // stopped while the tool was still preparing
        else if (failed.contains(key))
            outcome.state = PackageOutcome::Failed;
        else if (whole || handled.contains(key))
            outcome.state = entry.removal ? PackageOutcome::Removed : PackageOutcome::Installed;
        else if (key == current && !status.stoppedByUser)
            outcome.state = PackageOutcome::Failed; // it was at work when the tool gave up
        else if (!whole && current.isEmpty() && !status.stoppedByUser && !entry.dependency)
            outcome.state = PackageOutcome::Failed; // refused as a whole (a removal others depend on)
        else
            outcome.state = PackageOutcome::NotReached;
        if (outcome.state == PackageOutcome::Installed && type == DownloadOnly) {
            outcome.state = PackageOutcome::Downloaded; // nothing was built or restored
            outcomes.append(outcome);
            continue;
        }
        if (outcome.state == PackageOutcome::Installed)
            outcome.origin = built.contains(key) ? PackageOutcome::Built
                             : restored > 0      ? PackageOutcome::Restored
                                                 : PackageOutcome::OriginUnknown;
        outcome.cacheInUse = cacheRead;
        outcomes.append(outcome);
    }
    return outcomes;
}

QStringList cacheWarnings(const QStringList &lines, const CommandStatus &status)
{
    QString curl;
    QString upload; // "curl failed to PUT file to <url> with response code 500."
    bool notStored = false;
    for (const QString &line : lines) {
        if (upload.isEmpty() && line.startsWith(QLatin1String("warning: curl failed to PUT")))
            upload = line.mid(9).trimmed();
        // "warning: curl operation failed with error code 7 (Couldn't connect to server)."
        if (curl.isEmpty() && line.startsWith(QLatin1String("warning: curl operation failed")))
            curl = line.mid(9).trimmed();
        // "Completed submission of tinyport2:x64-linux@2.1.0 to 0 binary cache(s) in 10.3 ms (1/1)"
        if (line.startsWith(QLatin1String("Completed submission of ")) &&
            line.contains(QLatin1String(" to 0 binary cache(s)")))
            notStored = true;
    }
    if (curl.isEmpty() && !notStored && upload.isEmpty())
        return {};
    const QStringList names = remoteSourceNames(status.binarySource);
    const QString which = names.isEmpty() ? QCoreApplication::translate("PackageOutcome", "a binary cache")
                                          : names.join(QStringLiteral(", "));
    if (!curl.isEmpty())
        return {QCoreApplication::translate("PackageOutcome", "warning: %1 could not be reached (%2)")
                    .arg(which, curl)};
    if (!upload.isEmpty())
        return {QCoreApplication::translate("PackageOutcome", "warning: %1 did not take the build (%2)")
                    .arg(which, upload)};
    return {QCoreApplication::translate("PackageOutcome", "warning: %1 did not take the build").arg(which)};
}

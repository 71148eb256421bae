/*
 * Turns command results into the sentences shown to the user, and reads a command's output lines
 * for what they reveal. The functions are free and keep no state, so each answer depends on the
 * arguments alone. closingLine() relies on answeredByDesign being set in the status beforehand, a
 * verdict of the kind isAnsweredByDesign() computes from the output. batchOutcomeText() condenses
 * a whole summary into one line, from package counts, failure causes and the ready-made texts the
 * summary carries.
 */
#include "runner/CommandResult.h"

#include "formats/DownloadOrigins.h"
#include "formats/PackageSpec.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <algorithm>

namespace {
// Every type except Git gets the bootstrap name, so callers check isOtherProgram() first.
QString otherProgramName(CommandType type)
{
    return type == Git ? QStringLiteral("git") : QStringLiteral("bootstrap-vcpkg");
}

QString wordAndArguments(CommandType type, const QStringList &arguments)
{
    if (isOtherProgram(type))
        return (QStringList(otherProgramName(type)) + arguments).join(QLatin1Char(' '));
    return (QStringList(commandWord(type)) + arguments).join(QLatin1Char(' '));
}
} // namespace

QString commandText(CommandType type, const QStringList &arguments)
{
    // Git and Bootstrap already start with their own program's name; the rest get the tool's in
    // front, so Install with zlib:x64-linux becomes "vcpkg install zlib:x64-linux".
    if (isOtherProgram(type))
        return wordAndArguments(type, arguments);
    return QStringLiteral("vcpkg ") + wordAndArguments(type, arguments);
}

QString closingLine(const CommandResult &result)
{
    const QString command = commandText(result.type, result.arguments);
    const CommandStatus &s = result.status;
    // Tested before the kind, because such a command still has the kind Failed and would otherwise
    // be announced as a failure.
    if (s.answeredByDesign)
        return QString();
    // A Stop that came too late to matter, with the command already successful, falls through to
    // the empty line.
    if (s.stoppedByUser && s.kind != ExitKind::Succeeded)
        return QCoreApplication::translate("CommandResult", "%1 was stopped").arg(command);
    switch (s.kind) {
    case ExitKind::Succeeded:
        return QString();
    case ExitKind::Failed:
        return QCoreApplication::translate("CommandResult", "%1 failed (exit code %2)")
            .arg(command)
            .arg(s.code);
    case ExitKind::Signalled:
        return QCoreApplication::translate("CommandResult", "%1 was stopped (signal %2)")
            .arg(command)
            .arg(s.code);
    case ExitKind::NotStarted:
        return QCoreApplication::translate("CommandResult", "%1 could not be started: %2")
            .arg(command, s.reason);
    }
    return QString();
}

QString failureSummary(const CommandResult &result)
{
    return QCoreApplication::translate("CommandResult", "%1 failed")
        .arg(wordAndArguments(result.type, result.arguments));
}

QString batchFailureText(const QList<CommandResult> &failures)
{
    if (failures.isEmpty())
        return QString();
    const QString first = failureSummary(failures.first());
    if (failures.size() == 1)
        return first;
    // %n takes the failures beyond the first: three failures give "install zlib:x64-linux failed
    // (and 2 more)".
    return QCoreApplication::translate("CommandResult", "%1 (and %n more)", nullptr, int(failures.size() - 1))
        .arg(first);
}

QString toolMessage(const QStringList &lines, const CommandStatus &status)
{
    QStringList message = lines;
    if (!status.errorText.isEmpty())
        message << status.errorText;
    return message.join(QLatin1Char('\n')).trimmed();
}

namespace {
QString portOf(const QString &package)
{
    return PackageSpec::parse(package).name;
}

QString originText(PackageOutcome::Origin origin)
{
    switch (origin) {
    case PackageOutcome::Built:
        return QCoreApplication::translate("CommandResult", ", built");
    case PackageOutcome::Restored:
        return QCoreApplication::translate("CommandResult", ", restored from cache");
    default:
        return QString();
    }
}

// The cause alone, without the port it is said of.
QString causeText(const FailureCause &cause)
{
    // The caller has already named the package, so a leading "zlib: " is cut from the summary; a
    // summary that starts in another way is kept whole.
    const QString port = portOf(cause.package) + QStringLiteral(": ");
    const QString words = cause.summary();
    return words.startsWith(port) ? words.mid(port.size()) : words;
}

QString namesIn(const QList<PackageOutcome> &packages, PackageOutcome::State state)
{
    QStringList names;
    // Names keep the order of first appearance and are listed once. Two entries whose specs parse
    // to the same name therefore show one name beside a count of 2.
    for (const PackageOutcome &p : packages)
        if (p.state == state && !names.contains(portOf(p.package)))
            names << portOf(p.package);
    return names.join(QStringLiteral(", "));
}
} // namespace

QStringList downloadsSaid(const QStringList &lines)
{
    const QList<DownloadOrigin> origins = downloadOrigins(lines);
    // One download through an asset cache is enough to report them all, those that did not come
    // through it included.
    bool asked = false;
    for (const DownloadOrigin &origin : origins)
        asked = asked || origin.viaAssetCache;
    QStringList said;
    for (const DownloadOrigin &origin : origins)
        if (asked)
            said << (origin.package.isEmpty() ? QString() : portOf(origin.package) + QStringLiteral(": ")) +
                        downloadOriginText(origin);
    return said;
}

QString batchOutcomeText(const BatchSummary &summary)
{
    // Takes precedence over everything else in the summary: packages, causes and downloads are not
    // mentioned.
    if (!summary.toolProblem.isEmpty())
        return QCoreApplication::translate("CommandResult", "vcpkg could not be started: %1")
            .arg(summary.toolProblem);
    const QList<PackageOutcome> &packages = summary.packages;
    QHash<int, int> counts;
    for (const PackageOutcome &p : packages)
        ++counts[p.state];
    // True when some package did not end as wanted. It decides whether installed packages are
    // listed by name, and whether a stopped batch still needs the word "Stopped".
    const bool partial = counts.value(PackageOutcome::Failed) || counts.value(PackageOutcome::Stopped) ||
                         counts.value(PackageOutcome::NotReached) ||
                         counts.value(PackageOutcome::RemovedNotReinstalled);
    QStringList parts;
    // Installed and removed names in brackets, the rest after a colon:
    // "2 installed (vcpkg-cmake, vcpkg-cmake-config); 1 failed: zlib".
    auto part = [&](PackageOutcome::State state, const char *text, bool named) {
        const int n = counts.value(state);
        if (n == 0)
            return;
        QString words = QCoreApplication::translate("CommandResult", text, nullptr, n);
        if (named && (state == PackageOutcome::Installed || state == PackageOutcome::Removed))
            words += QStringLiteral(" (") + namesIn(packages, state) + QLatin1Char(')');
        else if (named)
            words += QStringLiteral(": ") + namesIn(packages, state);
        parts << words;
    };
    // A single package says its name and what became of it.
    if (packages.size() == 1 && summary.done.isEmpty()) {
        const PackageOutcome &p = packages.first();
        // Indexed by the package's state, so the order here must match the values of
        // PackageOutcome::State, and a new state needs its text in the same position.
        static const char *const words[] = {QT_TRANSLATE_NOOP("VCPKGProcess", "%1 installed"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 already installed"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 removed"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 failed"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 stopped"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 not reached"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 removed, not reinstalled"),
                                            QT_TRANSLATE_NOOP("VCPKGProcess", "%1 ready for offline")};
        QString single = QCoreApplication::translate("CommandResult", words[p.state]).arg(p.package) +
                         originText(p.origin);
        // Replaces the whole text, origin included. With no cause, or with several, the plain "%1
        // failed" stays.
        if (p.state == PackageOutcome::Failed && summary.causes.size() == 1)
            single = QCoreApplication::translate("CommandResult", "%1 failed: %2")
                         .arg(p.package, causeText(summary.causes.first()));
        return (QStringList(single) + summary.downloads + summary.cacheWarnings).join(QStringLiteral("; "));
    }
    // After a failure or a Stop what did get in is named too.
    part(PackageOutcome::Installed, QT_TRANSLATE_NOOP("VCPKGProcess", "%n installed"), partial);
    part(PackageOutcome::AlreadyInstalled, QT_TRANSLATE_NOOP("VCPKGProcess", "%n already installed"), false);
    // A removal is named always: a project's install removes what its manifest no longer names.
    part(PackageOutcome::Removed, QT_TRANSLATE_NOOP("VCPKGProcess", "%n removed"), true);
    part(PackageOutcome::Failed, QT_TRANSLATE_NOOP("VCPKGProcess", "%n failed"), true);
    part(PackageOutcome::Stopped, QT_TRANSLATE_NOOP("VCPKGProcess", "%n stopped"), true);
    part(PackageOutcome::NotReached, QT_TRANSLATE_NOOP("VCPKGProcess", "%n not reached"), true);
    part(PackageOutcome::RemovedNotReinstalled,
         QT_TRANSLATE_NOOP("VCPKGProcess", "%n removed, not reinstalled"), true);
    part(PackageOutcome::Downloaded, QT_TRANSLATE_NOOP("VCPKGProcess", "%n ready for offline"), false);
    // Counts entries and not names, and these packages are also part of the counts above: "2
    // installed; 1 restored from cache" speaks of two packages, not three.
    int restored = 0;
    for (const PackageOutcome &p : packages)
        restored += p.origin == PackageOutcome::Restored;
    if (restored)
        parts << QCoreApplication::translate("CommandResult", "%n restored from cache", nullptr, restored);
    // What a cache was asked for and did not have: Why did this build? answers for each.
    QStringList builtAnyway;
    // Only packages built while a cache was in use belong here; a build with no cache in use
    // missed nothing.
    for (const PackageOutcome &p : packages)
        if (p.origin == PackageOutcome::Built && p.cacheInUse && !builtAnyway.contains(portOf(p.package)))
            builtAnyway << portOf(p.package);
    if (!builtAnyway.isEmpty())
        // Restored would have been the cache's doing: these missed it.
        parts << QCoreApplication::translate("CommandResult", "built, no cache held the build: %1")
                     .arg(builtAnyway.join(QStringLiteral(", ")));
    for (const FailureCause &cause : summary.causes)
        parts << cause.summary();
    parts += summary.done;
    parts += summary.downloads;
    parts += summary.cacheWarnings;
    // Stopped or unreached packages already show that the batch was cut short. Without such a part
    // the word leads the line, as in "Stopped; 2 installed", or stands alone when there is nothing
    // else to tell.
    if (summary.stopped && !partial)
        parts.prepend(QCoreApplication::translate("CommandResult", "Stopped"));
    return parts.join(QStringLiteral("; "));
}

bool isAnsweredByDesign(CommandType type, const QStringList &lines, const CommandStatus &status)
{
    // Only a plain non-zero exit can be by design; a signal, a failed start or the user's Stop
    // never is.
    if (status.kind != ExitKind::Failed || status.stoppedByUser)
        return false;
    // The versions check exits 1 when it names problems: they are what was asked for.
    if (type == VerifyVersions)
        return std::any_of(lines.cbegin(), lines.cend(),
                           [](const QString &line) { return line.contains(QLatin1String(": error: ")); });
    // A dry run that would rebuild exits 1 and still states its plan.
    if (type != InstallPlan && type != UpgradePlan && type != RemovePlan && type != ProjectInstallPlan &&
        type != ExportPlan)
        return false;
    // The plan's heading is the evidence that the dry run got as far as a plan; without it the
    // exit code counts as an error.
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("The following packages ")))
            return true;
    return false;
}

QString doneText(CommandType type, const QStringList &lines, const CommandStatus &status)
{
    // This also leaves out commands answered by design, since their kind is still Failed.
    if (!status.succeeded())
        return QString();
    switch (type) {
    case ProjectAdd:
        // The arguments exclude the command word: for "add port zlib" they are "port" and "zlib",
        // so index 1 is the port. value() gives an empty string if the list is shorter.
        return QCoreApplication::translate("CommandResult", "%1 added to vcpkg.json")
            .arg(status.arguments.value(1));
    case ProjectBaseline:
        // The first line that matches one of the three patterns decides the answer, and later
        // lines are not read.
        for (const QString &line : lines) {
            // "updated registry '…': baseline '' -> '127402f…'"
            const int arrow = line.indexOf(QLatin1String("' -> '"));
            // The arrow pattern is six characters long and starts at the quote closing the old
            // baseline, so arrow + 6 is the first character of the new one. section() then keeps
            // what precedes the next quote, here "127402f…".
            if (arrow >= 0 && line.contains(QLatin1String("baseline '")))
                return QCoreApplication::translate("CommandResult", "baseline \u2192 %1")
                    .arg(line.mid(arrow + 6).section(QLatin1Char('\''), 0, 0));
            if (line.contains(QLatin1String("not updated")))
                return QCoreApplication::translate("CommandResult",
                                                   "the baseline is already the newest: nothing changed");
            if (line.contains(QLatin1String("--add-initial-baseline")))
                return QCoreApplication::translate("CommandResult",
                                                   "vcpkg.json has no baseline: nothing changed");
        }
        return QString();
    case Export:
        for (const QString &line : lines) {
            // "Zip archive exported at: <path>", "Created nupkg: <path>"
            const int at = line.indexOf(QLatin1String(" exported at: "));
            // The offsets are the lengths of the markers: " exported at: " has 14 characters and
            // may stand anywhere in the line, while "Created nupkg: " has 15 and must begin it.
            const QString written = at >= 0                                             ? line.mid(at + 14)
                                    : line.startsWith(QLatin1String("Created nupkg: ")) ? line.mid(15)
                                                                                        : QString();
            // A marker with no path after it is passed over, and the search goes on to the next
            // line. Double quotes are removed from the path before it is shown.
            if (!written.isEmpty())
                return QCoreApplication::translate("CommandResult", "exported to %1")
                    .arg(QDir::toNativeSeparators(written.trimmed().remove(QLatin1Char('"'))));
        }
        return QString();
    case Integrate:
        return QCoreApplication::translate("CommandResult", "vcpkg integrate %1 done")
            .arg(status.arguments.value(0));
    default:
        return QString();
    }
}

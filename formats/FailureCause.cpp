/*
 * Finds out why packages failed and puts it into words. failureCauses goes through the tool's
 * output once, gathering facts in current until a failure line copies it into the result.
 * readBuildLogs comes after it, since it needs the log paths found there, and replaces the cause
 * with the first error line of a log. summary() and help() word whatever the cause then holds, and
 * readLogTail and firstErrorLine also serve the log viewer.
 */
#include "formats/FailureCause.h"

#include "formats/DownloadOrigins.h"
#include "formats/PackageSpec.h"
#include "formats/PlanLine.h"
#include "formats/ProgressLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("FailureCause", source);
}

// An absolute path starts with '/' or has a colon as its second character, as in "C:\x"; this is
// what ends the list of logs in failureCauses.
bool isLogPath(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('/')) || (t.size() > 2 && t.at(1) == QLatin1Char(':'));
}

// One form on every platform: the tool on Windows writes \ (and a folder given with / may be
// joined with \).
QString oneForm(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path.trimmed()));
}
} // namespace

QString FailureCause::summary() const
{
    const QString port = PackageSpec::parse(package).name;
    switch (kind) {
    case DownloadFailed:
        return text("%1: the source could not be downloaded (no network?)").arg(port);
    case MissingProgram:
        return text("%1: %2 is needed and was not found").arg(port, program);
    case DownloadBlocked:
        return mirror.isEmpty() ? text("%1: blocked: %2 is in no mirror").arg(port, file)
                                : text("%1: blocked: %2 is not in the mirror (%3)").arg(port, file, mirror);
    // line can still be empty for a BuildError whose logs have not been read or hold no error
    // line; the general text at the end covers that.
    case BuildError:
    case ToolError:
        if (!line.isEmpty())
            return port + QStringLiteral(": ") + line;
        break;
    case Unknown:
        break;
    }
    return text("%1: the build failed").arg(port);
}

QString FailureCause::help() const
{
    switch (kind) {
    case DownloadFailed: {
        QString words = text("vcpkg could not reach the network to fetch the source (%1).").arg(line);
        if (!proxyVariables.isEmpty())
            words += QLatin1Char(' ') + text("Behind a proxy, set %1 (as http://address:port) in the "
                                             "environment the program starts with.")
                                            .arg(proxyVariables.join(QStringLiteral(" / ")));
        return words;
    }
    case MissingProgram:
        return text("Install %1 with the system's package manager, then try again.").arg(program);
    // For this kind line holds the original site's address rather than a message, so it fills the
    // place of the machine to reach.
    case DownloadBlocked:
        return text("Downloads from the original sites are blocked (x-block-origin) and the mirror does not "
                    "have %1. "
                    "Fill the mirror from a machine that reaches %2 (Download only, with a mirror that is "
                    "read and write), "
                    "or let this machine use the original sites.")
            .arg(file, line);
    case ToolError:
        // "error: in triplet x64-windows: Use of Visual Studio's Developer Prompt is unsupported on
        // non-Windows hosts."
        if (line.startsWith(QLatin1String("in triplet ")) &&
            line.contains(QLatin1String("non-Windows hosts")))
            return text("Windows triplets (x64-windows and the like) build only on Windows: choose a Linux "
                        "triplet such as x64-linux, or a triplet file that names a toolchain for this host.");
        return QString();
    default:
        return QString();
    }
}

QList<FailureCause> failureCauses(const QStringList &lines)
{
    QList<FailureCause> causes;
    FailureCause current; // of the package being worked on
    bool inLogs = false;
    bool afterFailure = false; // the report advice follows the failure it belongs to
    bool submitNext = false;
    static const QRegularExpression curlError(QStringLiteral("^error: (curl operation failed.*)$"));
    // The name may have dots inside it, but the full stop that ends the sentence is left out of
    // the capture.
    static const QRegularExpression notFound(
        // As the tool's scripts say it: "Could not find pkg-config. Please install it via your package
        // manager:"
        QStringLiteral("^\\s*(?:error: )?Could not find "
                       "([A-Za-z0-9_+-]+(?:\\.[A-Za-z0-9_+-]+)*)\\.?\\s+Please install it"));
    static const QRegularExpression proxy(QStringLiteral("\\b(HTTPS?_PROXY)\\b"));
    static const QRegularExpression trying(
        QStringLiteral("^Trying to download (\\S+) using asset cache (\\S+)$"));
    static const QRegularExpression blocked(
        QStringLiteral("^error: there were no asset cache hits, and x-block-origin blocks trying the "
                       "authoritative source (\\S+)$"));
    QString askedFile, askedMirror; // the download the tool was last at
    QString firstPlanned;           // the tool may refuse the whole plan before building any of it
    bool inPlan = false;
    for (QString line : lines) {
        // A carriage return left at the end would defeat the whole-line comparison below and end
        // up in the stored lines.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isBuildPlanHeading(line)) {
            inPlan = true;
            continue;
        }
        if (inPlan) {
            bool dependency = false;
            const QString planned = planLinePackage(line, dependency);
            if (!planned.isEmpty()) {
                if (firstPlanned.isEmpty())
                    firstPlanned = packageKey(planned);
                continue;
            }
            // The first line that is no plan entry ends the plan and is still examined by the
            // tests below.
            inPlan = false;
        }
        ProgressStep step;
        // A new package starts from a blank cause. A failure of the one before has already been
        // copied into causes, so nothing reported is lost, and proxy names or logs do not pass
        // from one package to the next.
        if (parseProgressLine(line, step) && step.action == ProgressStep::Installing) {
            current = FailureCause();
            current.package = packageKey(step.package);
            current.outputMark = line;
            inLogs = false;
            afterFailure = false;
            continue;
        }
        if (inLogs) {
            if (isLogPath(line)) {
                current.logs << oneForm(line);
                continue;
            }
            // The line that ends the list of logs is not skipped; it may itself be a failure line.
            inLogs = false;
        }
        if (line.trimmed() == QLatin1String("See logs for more information:")) {
            inLogs = true;
            if (current.outputCause.isEmpty())
                current.outputCause = line;
            continue;
        }
        const QRegularExpressionMatch attempt = trying.match(line);
        if (attempt.hasMatch()) {
            // Kept because the line that reports a block names just the site's address. The latest
            // attempt supplies the file and the mirror.
            askedFile = attempt.captured(1);
            askedMirror = mirrorOfAssetUrl(attempt.captured(2));
            continue;
        }
        const QRegularExpressionMatch block = blocked.match(line);
        // Over the mirror's own curl error, which only says the file was not there.
        if (block.hasMatch() &&
            (current.kind == FailureCause::Unknown || current.kind == FailureCause::DownloadFailed)) {
            current.kind = FailureCause::DownloadBlocked;
            current.line = block.captured(1);
            current.file = askedFile;
            current.mirror = askedMirror;
            current.outputCause = line;
            continue;
        }
        const QRegularExpressionMatch curl = curlError.match(line);
        // The first cause found wins: this and the tests for a failed download or a missing
        // program act while the kind is Unknown. A block is the exception, as it also replaces
        // DownloadFailed.
        if (curl.hasMatch() && current.kind == FailureCause::Unknown) {
            current.kind = FailureCause::DownloadFailed;
            current.line = curl.captured(1);
            current.outputCause = line;
            continue;
        }
        if (line.contains(QLatin1String("Download failed, halting portfile")) &&
            current.kind == FailureCause::Unknown) {
            current.kind = FailureCause::DownloadFailed;
            current.line = line.trimmed();
            current.outputCause = line;
            continue;
        }
        // Proxy names are gathered beside the cause, without ending the line's examination; help()
        // offers them when the download failed.
        for (auto it = proxy.globalMatch(line); it.hasNext();) {
            const QString name = it.next().captured(1);
            if (!current.proxyVariables.contains(name))
                current.proxyVariables << name;
        }
        const QRegularExpressionMatch missing = notFound.match(line);
        if (missing.hasMatch() && current.kind == FailureCause::Unknown) {
            current.kind = FailureCause::MissingProgram;
            current.program = missing.captured(1);
            current.line = line.trimmed();
            current.outputCause = line;
            continue;
        }
        // This marks a place in the output but sets no kind, so a more exact cause can still
        // follow.
        if (line.startsWith(QLatin1String("CMake Error")) && current.outputCause.isEmpty())
            current.outputCause = line;
        const QString failed = failedKey(line);
        if (!failed.isEmpty()) {
            if (current.package.isEmpty())
                current.package = failed;
            // Logs were named but no cause was recognised. readBuildLogs is expected to supply the
            // line afterwards.
            if (current.kind == FailureCause::Unknown && !current.logs.isEmpty())
                current.kind = FailureCause::BuildError; // the logs say which line
            if (current.outputCause.isEmpty())
                current.outputCause = line;
            causes << current;
            afterFailure = true;
            continue;
        }
        // The kind stays Unknown on purpose, so that a recognised cause later in the output can
        // replace this line. 7 is the length of "error: ".
        if (line.startsWith(QLatin1String("error: ")) && current.kind == FailureCause::Unknown &&
            current.line.isEmpty()) {
            current.line = line.mid(7).trimmed(); // the tool's own words, until a better cause comes
            current.outputCause = line;
        }
        if (afterFailure && !causes.isEmpty()) {
            if (submitNext) {
                submitNext = false;
                const QString url = line.trimmed();
                causes.last().issueUrl = url;
                // "…&body=Copy%20issue%20body%20from%20%2Fhome%2F…%2Fissue_body.md"
                const QString decoded = QUrl::fromPercentEncoding(url.toUtf8());
                // "Copy issue body from " is 21 characters long; the path follows it and runs to
                // the next '&', where another query parameter would begin.
                const int from = decoded.indexOf(QLatin1String("Copy issue body from "));
                if (from >= 0)
                    causes.last().issueBody = oneForm(decoded.mid(from + 21).section(QLatin1Char('&'), 0, 0));
            } else if (line.startsWith(QLatin1String("You can submit a new issue at:"))) {
                submitNext = true;
            }
        }
    }
    // Refused before any build ("error: in triplet x64-windows: …"): the tool's line is the cause.
    if (causes.isEmpty() && current.package.isEmpty() && !current.line.isEmpty() && !firstPlanned.isEmpty()) {
        // No "Installing" line was seen, so the first package of the plan stands for the whole
        // refused plan.
        current.package = firstPlanned;
        causes << current;
    }
    // This waits for the end because, during the pass, Unknown means that a better cause is still
    // welcome.
    for (FailureCause &cause : causes)
        if (cause.kind == FailureCause::Unknown && !cause.line.isEmpty())
            cause.kind = FailureCause::ToolError;
    return causes;
}

// Failures are returned in problem with an empty text, so callers test problem before they use the
// text.
LogText readLogTail(const QString &path, qint64 maxBytes)
{
    LogText log;
    const QFileInfo info(path);
    if (!info.exists()) {
        log.problem = text("%1 is no longer there").arg(path);
        return log;
    }
    if (!info.isFile()) { // a pipe or a device would never end
        log.problem = text("%1 is not a plain file").arg(path);
        return log;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log.problem = text("%1 cannot be read: %2").arg(path, file.errorString());
        return log;
    }
    const qint64 size = file.size();
    if (size > maxBytes) {
        // A file of 3 MiB with a limit of 1 MiB is read from 2 MiB on. The limit on read() below
        // also holds when the file grows after its size was taken.
        file.seek(size - maxBytes);
        log.cut = true;
    }
    QByteArray bytes = file.read(maxBytes);
    // Dropping the partial first line also removes a UTF-8 character split by the cut. Without any
    // newline the bytes are kept as they are.
    if (log.cut) { // start at a whole line
        const int newline = bytes.indexOf('\n');
        if (newline >= 0)
            bytes.remove(0, newline + 1);
    }
    log.text = QString::fromUtf8(bytes);
    return log;
}

int firstErrorLine(const QStringList &lines)
{
    // "error" has to start the line or follow ": ", with "fatal " allowed before it, and be
    // followed by a colon or a space. "main.c:3:5: error: x" matches; "0 errors" and "error_code"
    // do not.
    static const QRegularExpression error(QStringLiteral("(^|: )(fatal )?error[: ]"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < lines.size(); ++i)
        if (error.match(lines.at(i)).hasMatch())
            return i;
    return -1;
}

void readBuildLogs(FailureCause &cause)
{
    if (cause.logs.isEmpty())
        return;
    // The err log holds the compiler's words; the others may only repeat the command.
    QStringList order = cause.logs;
    // The sort is stable, so logs within either group keep the order in which the tool named them.
    std::stable_sort(order.begin(), order.end(), [](const QString &a, const QString &b) {
        return a.endsWith(QLatin1String("-err.log")) && !b.endsWith(QLatin1String("-err.log"));
    });
    for (const QString &path : qAsConst(order)) {
        const LogText log = readLogTail(path);
        if (!log.problem.isEmpty()) {
            // The first problem is kept for display, and the remaining logs are still tried.
            if (cause.logProblem.isEmpty())
                cause.logProblem = log.problem;
            continue;
        }
        const QStringList lines = log.text.split(QLatin1Char('\n'));
        const int at = firstErrorLine(lines);
        if (at >= 0) {
            // An error found in a log overrides whatever kind the output suggested; when no log
            // has one, the cause keeps its kind and line.
            cause.kind = FailureCause::BuildError;
            cause.line = lines.at(at).trimmed();
            cause.firstLog = path;
            // Counts from 0 within the text that was read, while UILogViewer's line counts from 1.
            cause.logLine = at;
            return;
        }
    }
}

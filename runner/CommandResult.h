#pragma once

#include "formats/FailureCause.h"
#include "runner/CommandType.h"
#include "runner/PackageOutcome.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// How a command's process ended.
enum class ExitKind : int {
    Succeeded,  // exited with code 0
    Failed,     // exited with another code
    Signalled,  // ended by a signal (a crash, or the user's Stop)
    NotStarted, // the program could not be started
};

struct CommandStatus
{
    ExitKind kind = ExitKind::Succeeded;
    int code = 0;      // the exit code, or the signal's number
    QString reason;    // why it could not be started
    QString errorText; // what it wrote to standard error
    bool stoppedByUser = false;
    // The request this answers: the words after the command word, and the
    // folder it was asked to run in (a project's; empty: the tool's own).
    QStringList arguments;
    QString folder;
    QString program; // the tool file it ran
    // The exit code the command has by design: a dry run that names what it
    // would rebuild exits 1 and is still the plan that was asked for.
    bool answeredByDesign = false;
    // The chosen tool file could not be started at all (gone, not executable).
    bool toolUnavailable = false;
    // The --binarysource it ran with, headers masked; empty: none was passed.
    QString binarySource;

    bool succeeded() const { return kind == ExitKind::Succeeded; }
    // Neither done as asked nor stopped by the user: what the user should hear of.
    bool failed() const { return !succeeded() && !answeredByDesign && !stoppedByUser; }
};

// One finished command as the runner announces it.
struct CommandResult
{
    CommandType type = Log;
    QStringList arguments; // the words after the command word
    QStringList lines;     // its standard output, split at line feeds
    CommandStatus status;
    bool followUp = false;      // queued by the program while a batch was handed out
    QList<FailureCause> causes; // of its failed packages
};

// What a piece of pane text is.
enum class OutputKind : int {
    Echo,           // "> vcpkg list ": a line of its own
    StandardOutput, // as the tool wrote it
    StandardError,  // as the tool wrote it
    Closing,        // the line after a command that did not succeed
};

// The end of a batch: what failed in it, what became of each package, and how long it took.
struct BatchSummary
{
    QList<CommandResult> failures;  // without their lines
    QList<PackageOutcome> packages; // of the batch's installs, upgrades and removals, in order
    QStringList done;               // what other commands the user asked for did, in words
    QString toolProblem;            // why the tool could not be started, when it could not
    QStringList cacheWarnings;      // binary caches that could not be reached; the installs still count
    QStringList downloads;          // where each download came from, when an asset cache was asked
    QList<FailureCause> causes;     // why each failed package failed
    qint64 elapsedMs = 0;
    bool stopped = false;
    bool followUp = false; // only work the program queued itself (a refresh)
};

// "fetchport: fetchport-1.0.tar.gz from the mirror", a line per download, when the output shows that an
// asset cache was asked; none otherwise (every download from its site is no news).
QStringList downloadsSaid(const QStringList &lines);

// "vcpkg install zlib:x64-linux"
QString commandText(CommandType type, const QStringList &arguments);
// The pane's closing line for a command that did not succeed; empty on success.
QString closingLine(const CommandResult &result);
// "install zlib:x64-linux failed", as the status bar keeps it after the batch.
QString failureSummary(const CommandResult &result);
// All a command said, for a dialog: its standard output, then its standard error.
QString toolMessage(const QStringList &lines, const CommandStatus &status);
// The status bar's words for a batch's failures: the first one, and how many more.
QString batchFailureText(const QList<CommandResult> &failures);
// What a batch did, in one line: "2 installed (a, b), 1 failed: zlib:x64-linux".
QString batchOutcomeText(const BatchSummary &summary);
// A plan the tool states with the exit code it has by design (1: it would rebuild).
bool isAnsweredByDesign(CommandType type, const QStringList &lines, const CommandStatus &status);
// What a successful command the user asked for changed, in words; empty for
// the commands whose packages or lists say it themselves.
QString doneText(CommandType type, const QStringList &lines, const CommandStatus &status);

Q_DECLARE_METATYPE(CommandStatus)
Q_DECLARE_METATYPE(CommandResult)
Q_DECLARE_METATYPE(OutputKind)
Q_DECLARE_METATYPE(BatchSummary)

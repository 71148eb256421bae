#pragma once

#include "runner/CommandType.h"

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
    int code = 0;   // the exit code, or the signal's number
    QString reason;    // why it could not be started
    QString errorText; // what it wrote to standard error
    bool stoppedByUser = false;
    QString folder; // the folder it was asked to run in (a project's); empty: the tool's own

    bool succeeded() const { return kind == ExitKind::Succeeded; }
};

// One finished command as the runner announces it.
struct CommandResult
{
    CommandType type = Log;
    QStringList arguments; // the words after the command word
    QStringList lines;     // its standard output, split at line feeds
    CommandStatus status;
};

// What a piece of pane text is.
enum class OutputKind : int {
    Echo,           // "> vcpkg list ": a line of its own
    StandardOutput, // as the tool wrote it
    StandardError,  // as the tool wrote it
    Closing,        // the line after a command that did not succeed
};

// The end of a batch: what failed in it and how long it took.
struct BatchSummary
{
    QList<CommandResult> failures; // without their lines
    qint64 elapsedMs = 0;
    bool stopped = false;
};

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

Q_DECLARE_METATYPE(CommandStatus)
Q_DECLARE_METATYPE(CommandResult)
Q_DECLARE_METATYPE(OutputKind)
Q_DECLARE_METATYPE(BatchSummary)

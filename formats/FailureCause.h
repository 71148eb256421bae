#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Why one package of a batch failed, as the tool's own output and the build
// logs it names say it, with what a user needs to act on it.
struct FailureCause
{
    enum Kind {
        Unknown,
        BuildError,      // the first "error:" line of the build's logs
        DownloadFailed,  // a source could not be fetched
        MissingProgram,  // the tool names a program it could not find
        ToolError,       // the tool's own "error:" line
        DownloadBlocked, // x-block-origin kept the tool from the original site and no mirror had the file
    };
    Kind kind = Unknown;
    QString package;            // "failport:x64-linux"
    QString line;               // the line that names the cause
    QStringList logs;           // the log files the tool named, in its order
    QString firstLog;           // the log holding `line`, when it came from one
    int logLine = -1;           // its line number there (0-based)
    QString outputMark;         // a line of the tool's output to find the package's part by
    QString outputCause;        // the line of the tool's output to point at
    QString issueBody;          // the issue text file the tool wrote for it
    QString issueUrl;           // where the tool suggests reporting it
    QStringList proxyVariables; // the proxy variables the tool's advice names
    QString program;            // the program it could not find
    QString file;               // a blocked download: the file, and the mirror that did not have it
    QString mirror;
    QString logProblem; // a named log could not be read: why

    // "failport: broken.c:3:14: error: expected ; before } token"
    QString summary() const;
    // What to do next, from what the tool's own output supports; empty if nothing.
    QString help() const;
};
Q_DECLARE_METATYPE(FailureCause)

// The failed packages of one command's output, in order.
QList<FailureCause> failureCauses(const QStringList &lines);

// The last maxBytes of a log at most, as text; problem says why it could not be read.
struct LogText
{
    QString text;
    bool cut = false; // only its end was read
    QString problem;
};
constexpr qint64 logReadLimit = 1024 * 1024;
LogText readLogTail(const QString &path, qint64 maxBytes = logReadLimit);
// The first line of a compiler's or tool's error in text ("…: error: …", "error: …"); -1 when none.
int firstErrorLine(const QStringList &lines);
// Reads the logs a build error names: the first error line found (the err log first).
void readBuildLogs(FailureCause &cause);

#pragma once

#include "runner/CommandResult.h"
#include "runner/CommandType.h"

#include <QString>

// The program's own --debug queries (what a plan will build, and why) show in the pane as their
// command and one line for their debug lines: hundreds of "[DEBUG]" lines would bury the
// commands the user asked for. Every other command's output passes as it came.
class DebugFold
{
public:
    void commandStarted(CommandType type);
    // What of a piece of output goes to the pane: all of it, or, while folding, its whole lines
    // that are no debug lines (a line cut between pieces waits for its end).
    QString take(OutputKind kind, const QString &text);
    // At the command's end: what was held back of a last line, then the line that says how
    // many were folded ("412 debug lines of the program's own query, not shown"), or nothing.
    QString finish();

private:
    bool folding = false;
    int folded = 0;
    QString pendingOut;
    QString pendingErr;
};

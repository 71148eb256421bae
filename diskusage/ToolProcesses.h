#pragma once

#include <QList>
#include <QString>

// The processes running the tool program now, but those this program started
// (the details' queries beside the queue, and what they started). Tools before the 2026 lock change
// take no lock in classic mode: only such a look tells that one still runs.
QList<qint64> runningToolProcesses(const QString &toolProgram);

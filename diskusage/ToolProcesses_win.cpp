#include "diskusage/ToolProcesses.h"

// Every Windows release of the tool takes its lock files: they are enough there.
QList<qint64> runningToolProcesses(const QString &)
{
    return {};
}

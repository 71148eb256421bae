#include "runner/ToolProcess.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {
void leadOwnGroup()
{
    ::setpgid(0, 0);
}

// Field 3 of /proc/PID/stat is the state, field 5 the process group; the
// name before them may hold blanks and parentheses, so read from the last ')'.
bool runsInGroup(const QByteArray &stat, qint64 group)
{
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 3)
        return false;
    const char state = fields.at(0).isEmpty() ? '?' : fields.at(0).at(0);
    return fields.at(2).toLongLong() == group && state != 'Z' && state != 'X';
}
} // namespace

ToolProcess::ToolProcess()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    setChildProcessModifier(leadOwnGroup);
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void ToolProcess::setupChildProcess()
{
    leadOwnGroup();
}
#endif

ProcessGroup::~ProcessGroup() = default;

void ProcessGroup::attach(const QProcess &process)
{
    groupId = process.processId();
}

void ProcessGroup::interrupt()
{
    if (groupId > 0)
        ::kill(-pid_t(groupId), SIGINT);
}

void ProcessGroup::kill()
{
    if (groupId > 0)
        ::kill(-pid_t(groupId), SIGKILL);
}

bool ProcessGroup::alive() const
{
    if (groupId <= 0)
        return false;
    if (::kill(-pid_t(groupId), 0) != 0 && errno == ESRCH)
        return false;
    // Zombies count for kill(); where nobody reaps orphans they never go. Ask /proc.
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return true;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
        if (stat.open(QIODevice::ReadOnly) && runsInGroup(stat.readAll(), groupId))
            return true;
    }
    return false;
}

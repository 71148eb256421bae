/*
 * Scans /proc for processes whose exe link equals the tool's canonical path, then follows parent
 * links to leave out those that descend from this program.
 */
#include "diskusage/ToolProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {
// The parent of pid, from /proc/<pid>/stat ("pid (name) state ppid …"; the name may hold blanks).
qint64 parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.read(4096);
    // The last ')' ends the name even if the name has one itself: "42 (a) b) S 7 …" leaves "S 7
    // …", whose field 1 is the parent, 7.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : -1;
}

bool descendsFrom(qint64 pid, qint64 ancestor)
{
    for (int depth = 0; depth < 64 && pid > 1; ++depth) {
        pid = parentOf(QString::number(pid));
        if (pid == ancestor)
            return true;
    }
    return false;
}
} // namespace

QList<qint64> runningToolProcesses(const QString &toolProgram)
{
    QList<qint64> found;
    // The exe link holds a resolved path, so the tool's path must be canonical too; it is empty
    // when the file does not exist.
    const QString program = QFileInfo(toolProgram).canonicalFilePath();
    if (program.isEmpty())
        return found;
    const qint64 self = getpid();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number || id == self)
            continue;
        // A process of another user cannot be looked at; one of ours can.
        if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) != program)
            continue;
        if (descendsFrom(id, self))
            continue;
        found << id;
    }
    return found;
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tool's own lock files, held while the program deletes under the tool's
// root: a vcpkg that starts meanwhile waits, and one that runs is never cut off.
class ToolLocks
{
public:
    ToolLocks() = default;
    ~ToolLocks();
    ToolLocks(const ToolLocks &) = delete;
    ToolLocks &operator=(const ToolLocks &) = delete;

    // Takes all of them (creating the files, as the tool does) or none. On
    // false, busy names the one another process holds, else error says why.
    bool take(const QStringList &paths, QString *busy, QString *error);
    void release();

private:
    QList<qintptr> held;
};

#pragma once

#include <QProcess>

// The tool's process, started as the head of a process group of its own (a
// job object on Windows), so that a stop reaches the build processes it
// started too: stopping the tool alone leaves them running with its lock held.
class ToolProcess : public QProcess
{
public:
    ToolProcess();

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0) && !defined(Q_OS_WIN)
protected:
    void setupChildProcess() override;
#endif
};

// A started tool's whole group. Its calls may come from any thread.
class ProcessGroup
{
public:
    ProcessGroup() = default;
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup &) = delete;
    ProcessGroup &operator=(const ProcessGroup &) = delete;

    // Takes the group of a process that has just started.
    void attach(const QProcess &process);
    // Asks every process of the group to end (SIGINT).
    void interrupt();
    // Ends every process of the group at once.
    void kill();
    // Whether any process of the group still runs.
    bool alive() const;

private:
    qint64 groupId = 0;
#ifdef Q_OS_WIN
    void *job = nullptr;
#endif
};

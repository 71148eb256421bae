#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// What the tests ask of the system they run on. Windows has no FIFOs, user switches, rlimits or
// signals, and QFile::link makes shortcuts there: the cases that need them skip on Windows and say so.
namespace TestPlatform {
bool onWindows();
// ".exe" on Windows: the tool double's file is vcpkg with it.
QString executableSuffix();

bool makeFifo(const QString &path);
bool makeHardLink(const QString &existing, const QString &link);

// Runs body in a child process as user nobody when the tests run as root (who reads and writes
// anywhere), handing back what it returned; nothing when it did not end normally or where there
// is no such child.
std::optional<QByteArray> asNobody(const std::function<QByteArray()> &body);
bool runsAsRoot();

// Runs body with writes limited to this many bytes a file; false where there are no such limits.
bool withFileSizeLimit(qint64 bytes, const std::function<void()> &body);

// Whether a process of the tool double's call still runs: its process group (POSIX), or the
// process and the children it started (Windows, where the double notes its own id as the group).
bool processGroupAlive(qint64 group);
qint64 ownProcessGroup();
bool processAlive(qint64 pid);
// Ends a process at once (SIGKILL / TerminateProcess).
bool killProcess(qint64 pid);
// Makes program the command prompt the program opens (TERMINAL / ComSpec) and gives a start-up PATH
// under which it is found.
QString useAsCommandPrompt(const QString &program);
bool sendSignal(qint64 pid, int signalNumber);
// Ends the test program with its code once main's own objects are gone. Under Wine a process
// now and then never finishes the system's part of its exit (one thread left waiting on Wine's
// server, every result written): on Windows the process ends there and then.
int endProcess(int code);
} // namespace TestPlatform

/*
 * Gives the tests the Windows answers to questions about processes, files and the environment.
 * Where an operation is not offered here, the function leaves its arguments unused, callbacks
 * included, and returns false or an empty optional, so a caller has to read the result before
 * relying on the effect. The process functions take plain process ids and close the handles they
 * open before they return.
 */
#include "TestPlatform.h"

#include <QDir>

#include <cstdio>

#include <windows.h>

#include <tlhelp32.h>

namespace TestPlatform {
bool onWindows()
{
    return true;
}

QString executableSuffix()
{
    return QStringLiteral(".exe");
}

bool makeFifo(const QString &)
{
    return false;
}

bool makeHardLink(const QString &existing, const QString &link)
{
    // CreateHardLinkW takes the new name first and the existing file second, the reverse of this
    // function's own order.
    return CreateHardLinkW(reinterpret_cast<const wchar_t *>(link.utf16()),
                           reinterpret_cast<const wchar_t *>(existing.utf16()), nullptr);
}

std::optional<QByteArray> asNobody(const std::function<QByteArray()> &)
{
    return std::nullopt;
}

bool runsAsRoot()
{
    return false;
}

bool withFileSizeLimit(qint64, const std::function<void()> &)
{
    return false;
}

// The double's group is its own id: the tree is that process and the children it started.
bool processGroupAlive(qint64 group)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless dwSize holds the structure's size beforehand.
    entry.dwSize = sizeof entry;
    bool alive = false;
    // A child keeps its parent's id in the snapshot after the parent has ended, so group 40 still
    // counts as alive while a process with parent 40 is listed.
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !alive;
         more = Process32NextW(snapshot, &entry))
        alive = qint64(entry.th32ProcessID) == group || qint64(entry.th32ParentProcessID) == group;
    CloseHandle(snapshot);
    return alive;
}

qint64 ownProcessGroup()
{
    return qint64(GetCurrentProcessId());
}

bool processAlive(qint64 pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

bool killProcess(qint64 pid)
{
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, 1);
    CloseHandle(process);
    return ended;
}

QString useAsCommandPrompt(const QString &program)
{
    qputenv("ComSpec", QDir::toNativeSeparators(program).toLocal8Bit());
    return QStringLiteral("C:\\windows\\system32;C:\\windows");
}

bool sendSignal(qint64, int)
{
    return false;
}

int endProcess(int code)
{
    // TerminateProcess runs no exit handlers and flushes no stdio buffers, so buffered output
    // would be lost without this.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(code));
    return code;
}
} // namespace TestPlatform

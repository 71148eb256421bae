#include "TestPlatform.h"

#include <QDir>

#include <windows.h>

#include <tlhelp32.h>

namespace TestPlatform {
bool onWindows()
{
    return true;
}

QString toolFileName()
{
    return QStringLiteral("vcpkg.exe");
}

bool hasFifos()
{
    return false;
}

bool makeFifo(const QString &)
{
    return false;
}

bool makeHardLink(const QString &existing, const QString &link)
{
    return CreateHardLinkW(reinterpret_cast<const wchar_t *>(link.utf16()),
                           reinterpret_cast<const wchar_t *>(existing.utf16()), nullptr);
}

bool canRunAsNobody()
{
    return false;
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
    entry.dwSize = sizeof entry;
    bool alive = false;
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

bool lockIsFree(const QString &path)
{
    HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    OVERLAPPED at = {};
    const bool free =
        LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at);
    if (free)
        UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &at);
    CloseHandle(file);
    return free;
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

bool hasSignals()
{
    return false;
}

bool sendSignal(qint64, int)
{
    return false;
}
} // namespace TestPlatform

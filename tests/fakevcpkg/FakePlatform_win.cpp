/*
 * Gives the tool double the same services through the Windows API and the C runtime. Where POSIX
 * forks, startLockHolder starts this executable again with --hold-lock; isLockHolderCall
 * recognises such a call and holdLock then keeps the lock until the process ends. The starter
 * polls the lock file to learn when the child has it, and endChild later finds the child by its
 * process id alone.
 */
#include "FakePlatform.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <winsock2.h>

#include <windows.h>

namespace {
std::string stopLog;

void logSignalAndDie(int sig)
{
    // The clock of the call log's other lines.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    fake::appendText(stopLog,
                     "end " + std::to_string(now) + " " + std::to_string(fake::processId()) + " signal\n");
    // Ends at once, without destructors or atexit handlers. SIGINT (2) gives 130, SIGTERM (15)
    // gives 143.
    std::_Exit(128 + sig);
}
} // namespace

namespace fake {
std::string ownFolder()
{
    char buf[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
    // A path too long for the buffer is cut and the buffer's size returned, so n >= sizeof buf
    // means an incomplete path.
    if (n == 0 || n >= sizeof buf)
        return ".";
    const std::string path(buf, n);
    return path.substr(0, path.find_last_of("\\/"));
}

int processId()
{
    return int(GetCurrentProcessId());
}

int processGroup()
{
    return processId();
}

std::string currentFolder()
{
    char buf[MAX_PATH * 4];
    // If the buffer is too small, the return value is the size needed, not a length written; the
    // check below turns that into "?".
    const DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
    std::string folder = n > 0 && n < sizeof buf ? std::string(buf, n) : "?";
    for (char &c : folder) // as Qt writes paths, so that the tests compare them as they are
        if (c == '\\')
            c = '/';
    return folder;
}

void appendText(const std::string &path, const std::string &text)
{
    // FILE_APPEND_DATA without general write access puts each write at the current end of the
    // file. The sharing flags let concurrent calls open the log at the same time.
    HANDLE file =
        CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

void makeFolder(const std::string &path)
{
    CreateDirectoryA(path.c_str(), nullptr);
}

// A Stop on Windows ends the process tree outright: nothing to hold back.
void holdStops() {}

void letStopsThrough(const std::string &logPath, bool ignoreInterrupt)
{
    // Set before the handlers are installed, as they read it.
    stopLog = logPath;
    std::signal(SIGINT, ignoreInterrupt ? SIG_IGN : logSignalAndDie);
    std::signal(SIGTERM, logSignalAndDie);
}

namespace {
// Shares everything, so that holder and prober can both have the file open and only the byte-range
// lock decides between them.
HANDLE openLockFile(const std::string &path)
{
    return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Probes by trying to take the lock without waiting, and gives it straight back on success. A file
// that cannot be opened counts as not taken.
bool lockTaken(const std::string &path)
{
    HANDLE file = openLockFile(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    OVERLAPPED at = {};
    // The range starts at offset 0 and has the greatest length, so a lock on any part of the file
    // conflicts with it.
    const bool free =
        LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at);
    if (free)
        UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &at);
    CloseHandle(file);
    return !free;
}
} // namespace

bool isLockHolderCall(int argc, char **argv)
{
    // Program name, flag and lock path make three arguments.
    return argc == 3 && std::string(argv[1]) == "--hold-lock";
}

void holdLock(const std::string &lockPath)
{
    HANDLE file = openLockFile(lockPath);
    OVERLAPPED at = {};
    // Without LOCKFILE_FAIL_IMMEDIATELY this waits for its turn. The handle is never closed; the
    // system drops the lock when the process ends.
    if (file != INVALID_HANDLE_VALUE)
        LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &at);
    waitForever();
}

// No fork: this program again, in the job the tool runs in, as a build's compiler would be.
long startLockHolder(const std::string &lockPath)
{
    char self[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
    if (n == 0 || n >= sizeof self)
        return 0;
    // The quotes keep paths with spaces whole: the lock path C:/a b/lock must arrive as one
    // argument, or argc would be 4 and the call not recognised.
    std::string commandLine = "\"" + std::string(self, n) + "\" --hold-lock \"" + lockPath + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    // The command line must be a writable buffer, hence &commandLine[0]. FALSE means the child
    // inherits no handles.
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &child))
        return 0;
    CloseHandle(child.hThread);
    // Noted once it holds the lock.
    for (int i = 0; i < 1000 && !lockTaken(lockPath); ++i) {
        // Serves as the pause between probes and notices a child that died early. 1000 rounds of
        // 10 ms bound the wait at about 10 s; the id is returned either way.
        if (WaitForSingleObject(child.hProcess, 10) == WAIT_OBJECT_0)
            break;
    }
    // Closing the handle does not end the child.
    CloseHandle(child.hProcess);
    return long(child.dwProcessId);
}

void endChild(long child)
{
    if (child <= 0)
        return;
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, DWORD(child))) {
        TerminateProcess(process, 1);
        // TerminateProcess only starts the ending, so this waits, for at most 5 s, until the
        // process is gone.
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}

bool loopbackPortAnswers(int port)
{
    // Winsock must be started before any socket call, and each successful start is paired with one
    // WSACleanup.
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return false;
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok =
        s != INVALID_SOCKET && connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (s != INVALID_SOCKET)
        closesocket(s);
    WSACleanup();
    return ok;
}

std::string shellOutput(const std::string &command)
{
    std::string out;
    if (FILE *pipe = _popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        // As on POSIX, a failing command yields nothing, even if it printed something first.
        if (_pclose(pipe) != 0)
            return "";
    }
    return out;
}

long writeTo(int stream, const char *data, unsigned long size)
{
    // In text mode the added CR is not counted: "a\n" goes out as three bytes and returns 2.
    return long(_write(stream, data, unsigned(size)));
}

void writeBytesAsGiven()
{
    // Applies to both streams and stays in force for the rest of the process.
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

void waitForever()
{
    for (;;)
        Sleep(INFINITE);
}
} // namespace fake

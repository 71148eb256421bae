#include "FakePlatform.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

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
    std::_Exit(128 + sig);
}
} // namespace

namespace fake {
std::string ownFolder()
{
    char buf[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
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
    return 0;
}

std::string currentFolder()
{
    char buf[MAX_PATH * 4];
    const DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
    return n > 0 && n < sizeof buf ? std::string(buf, n) : "?";
}

void appendText(const std::string &path, const std::string &text)
{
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
    stopLog = logPath;
    std::signal(SIGINT, ignoreInterrupt ? SIG_IGN : logSignalAndDie);
    std::signal(SIGTERM, logSignalAndDie);
}

long startLockHolder(const std::string &)
{
    return 0; // flock is POSIX's: tested there
}

void endChild(long) {}

bool loopbackPortAnswers(int port)
{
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
        if (_pclose(pipe) != 0)
            return "";
    }
    return out;
}

long writeTo(int stream, const char *data, unsigned long size)
{
    return long(_write(stream, data, unsigned(size)));
}

void waitForever()
{
    for (;;)
        Sleep(INFINITE);
}
} // namespace fake

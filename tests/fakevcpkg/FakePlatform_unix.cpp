/*
 * Gives the tool double its system services on POSIX: paths, the call log, signals, a lock-holding
 * child, a port probe and raw output. The stop functions share the static buffers and the saved
 * signal mask, so holdStops must run before letStopsThrough, which restores that mask. The lock
 * holder is a forked child that reports through a pipe and then sleeps until endChild kills it.
 */
#include "FakePlatform.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// For the signal handler: the log's path and the pid, ready before any signal.
char signalLogPath[4200];
// Kept as text so that the handler only has to copy characters.
char signalPid[32];
// The mask holdStops found, put back by letStopsThrough.
sigset_t stopsBefore;

// Stands in for snprintf, which is not async-signal-safe. Digits come out last first and are then
// copied in reverse: 120 is stored as 0, 2, 1 and written as "120". The do loop gives 0 its one
// digit. No terminator is added; at carries the length.
void appendNumber(char *out, size_t &at, long long value)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 24);
    while (n > 0)
        out[at++] = digits[--n];
}

void logSignalAndDie(int sig)
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    char line[128];
    size_t at = 0;
    for (const char *p = "end "; *p; ++p)
        line[at++] = *p;
    // Milliseconds since the epoch: 5 s and 250000000 ns give 5250.
    appendNumber(line, at, (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
    line[at++] = ' ';
    for (const char *p = signalPid; *p; ++p)
        line[at++] = *p;
    for (const char *p = " signal\n"; *p; ++p)
        line[at++] = *p;
    const int fd = open(signalLogPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        (void)!write(fd, line, at);
        close(fd);
    }
    // With the default action back, raising the signal again lets the parent see a death by
    // signal, not an exit code.
    signal(sig, SIG_DFL);
    raise(sig);
}
} // namespace

namespace fake {
std::string ownFolder()
{
    char buf[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

int processId()
{
    return int(getpid());
}

int processGroup()
{
    return int(getpgrp());
}

std::string currentFolder()
{
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? cwd : "?";
}

void appendText(const std::string &path, const std::string &text)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    (void)!write(fd, text.data(), text.size());
    close(fd);
}

void makeFolder(const std::string &path)
{
    // A folder that exists already makes mkdir fail, which is ignored; missing parents are not
    // created.
    mkdir(path.c_str(), 0755);
}

void holdStops()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(SIG_BLOCK, &stops, &stopsBefore);
}

void letStopsThrough(const std::string &logPath, bool ignoreInterrupt)
{
    snprintf(signalLogPath, sizeof signalLogPath, "%s", logPath.c_str());
    snprintf(signalPid, sizeof signalPid, "%d", int(getpid()));
    signal(SIGINT, ignoreInterrupt ? SIG_IGN : logSignalAndDie);
    signal(SIGTERM, logSignalAndDie);
    // Last on purpose: a signal held since holdStops is delivered here and must find the handlers
    // and the log path in place.
    sigprocmask(SIG_SETMASK, &stopsBefore, nullptr);
}

long startLockHolder(const std::string &lockPath)
{
    // The child is noted once it holds the lock.
    int ready[2] = {-1, -1};
    (void)!pipe(ready);
    const pid_t child = fork();
    if (child == 0) {
        // The fork inherits the parent's handlers; left alone, a signal to the child could log an
        // "end" line of its own.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        close(ready[0]);
        // The descriptor stays open, since closing it would give up the flock lock.
        const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd >= 0)
            flock(fd, LOCK_EX);
        (void)!write(ready[1], "x", 1);
        close(ready[1]);
        waitForever();
    }
    // With the parent's write end closed, read returns at end of file if the child dies early,
    // instead of blocking for good.
    close(ready[1]);
    char byte;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    return long(child);
}

bool isLockHolderCall(int, char **)
{
    return false; // forked instead
}

void holdLock(const std::string &lockPath)
{
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd >= 0)
        flock(fd, LOCK_EX);
    waitForever();
}

void endChild(long child)
{
    // A failed fork gives -1, and kill with -1 would signal every process it may reach.
    if (child <= 0)
        return;
    kill(pid_t(child), SIGKILL);
    waitpid(pid_t(child), nullptr, 0);
}

bool loopbackPortAnswers(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return ok;
}

std::string shellOutput(const std::string &command)
{
    std::string out;
    // The tool double may run with a PATH of its own: git is looked for where Debian puts it too.
    if (FILE *pipe = popen(("PATH=\"$PATH:/usr/bin:/bin\"; " + command).c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        // A non-zero status drops the output already read, so callers never get half a result.
        if (pclose(pipe) != 0)
            return "";
    }
    return out;
}

long writeTo(int stream, const char *data, unsigned long size)
{
    return long(write(stream, data, size));
}

void writeBytesAsGiven() {}

void waitForever()
{
    // pause returns after a handled signal, hence the loop.
    for (;;)
        pause();
}
} // namespace fake

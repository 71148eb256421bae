/*
 * Answers the tests' questions about the system with POSIX calls, and with /proc for process
 * groups. Two functions run a given body under restrictions: asNobody() in a forked child that
 * answers through a pipe, withFileSizeLimit() in this process, undoing the limit afterwards.
 */
#include "TestPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestPlatform {
bool onWindows()
{
    return false;
}

QString executableSuffix()
{
    return QString();
}

bool makeFifo(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeHardLink(const QString &existing, const QString &link)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) == 0;
}

std::optional<QByteArray> asNobody(const std::function<QByteArray()> &body)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        // The group has to change first: after setuid() the child no longer has the right to
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        const QByteArray answer = body();
        for (qsizetype done = 0; done < answer.size();) {
            const ssize_t n = write(pipeFds[1], answer.constData() + done, size_t(answer.size() - done));
            if (n <= 0)
                _exit(3);
            done += n;
        }
        _exit(0);
    }
    // While this process holds a write end open, the read below never sees the end of the data.
    // Reading comes before waitpid(), as a child whose answer is larger than the pipe holds could
    // not finish.
    close(pipeFds[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, int(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

bool runsAsRoot()
{
    return geteuid() == 0;
}

bool withFileSizeLimit(qint64 bytes, const std::function<void()> &body)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process at a write past the limit; ignored, the write fails
    // with an error instead. Only the soft limit is lowered, so it can be raised again.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    body();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    return true;
}

bool processGroupAlive(qint64 group)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The program name may itself hold spaces or brackets, so splitting starts after the last
        // bracket: "42 (my tool) S 1 40" gives S, 1, 40, with the state at 0 and the group at 2. A
        // zombie (Z) does not count as alive.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == group && fields.at(0) != "Z")
            return true;
    }
    return false;
}

qint64 ownProcessGroup()
{
    return qint64(getpgrp());
}

bool processAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only checks. A zombie still counts here, unlike in
    // processGroupAlive().
    return ::kill(pid_t(pid), 0) == 0;
}

bool killProcess(qint64 pid)
{
    return ::kill(pid_t(pid), SIGKILL) == 0;
}

QString useAsCommandPrompt(const QString &program)
{
    qputenv("TERMINAL", QFile::encodeName(QFileInfo(program).fileName()));
    return QFileInfo(program).absolutePath(); // no x-terminal-emulator there to come first
}

bool sendSignal(qint64 pid, int signalNumber)
{
    return ::kill(pid_t(pid), signalNumber) == 0;
}

int endProcess(int code)
{
    return code;
}
} // namespace TestPlatform

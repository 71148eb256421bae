#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

// The system's monotonic clock: the same in every process, so a child's time can be set against its parent's.
inline qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits in a running event loop, as the program runs: QTest::qWaitFor sleeps
// 10 ms between its passes, and a gap measured through it would be its own.
template <typename Predicate> bool waitInEventLoop(Predicate done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    if (!done())
        loop.exec();
    return done();
}

// Watches the GUI thread's event loop: the longest time between two ticks of a 10 ms timer.
class LoopGapMeter : public QObject
{
public:
    LoopGapMeter()
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                longest = qMax(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
    double longestMs() const { return longest / 1e6; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
};

// VmHWM, not ru_maxrss: the latter carries the parent's peak across fork and exec.
inline double peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

inline void figure(const char *name, double value, const char *unit)
{
    std::printf("%-58s %12.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

/*
 * Times a command runner against a fake tool in three parts: many short commands, one large
 * output, and stopping a hanging install. Each part starts a command through the runner, turns the
 * event loop until a lambda has recorded the answer in a local of main, then prints figures. The
 * runner is one shared instance, so connections made in one part stay active in the later ones.
 * The tool's path has to be set and settled before the first command is timed.
 */
#include "BenchCommon.h"
#include "FakeTool.h"

#include "app/App.h"
#include "app/LogHandler.h"
#include "runner/VCPKGProcess.h"

#include <QProcess>
#include <QTest>

// Runner overhead against plain sequential processes, and output throughput.
int main(int argc, char **argv)
{
    QTemporaryDir workDir;
    // Done before App is built, so that whatever is written by a relative path lands in the
    // temporary folder.
    QDir::setCurrent(workDir.path());
    App app(argc, argv);
    FakeTool tool;
    App::setVcpkgPath(tool.program());
    // The tool's acceptance first: requests made before it count for a tool not yet chosen.
    tool.waitUntilQuiet();
    VCPKGProcess *runner = VCPKGProcess::instance();
    const int commands = 200;

    QElapsedTimer plain;
    plain.start();
    for (int i = 0; i < commands; ++i) {
        QProcess process;
        process.start(tool.program(), {QStringLiteral("version")});
        // No time limit, and each process ends before the next one starts: the baseline is
        // strictly one after another.
        process.waitForFinished(-1);
        process.readAllStandardOutput();
    }
    const double plainMs = plain.nsecsElapsed() / 1e6;

    int results = 0;
    QObject::connect(runner, &VCPKGProcess::executeResult, runner,
                     [&](CommandType, const QStringList &) { ++results; });
    QElapsedTimer viaRunner;
    viaRunner.start();
    for (int i = 0; i < commands; ++i)
        VCPKGProcess::version();
    (void)QTest::qWaitFor([&] { return results == commands; }, 120000);
    const double runnerMs = viaRunner.nsecsElapsed() / 1e6;
    figure("200 plain sequential QProcess runs", plainMs, "ms");
    figure("200 commands through the runner", runnerMs, "ms");
    figure("ratio runner / plain (aim <= 1.15)", runnerMs / plainMs, "");

    // 20 MB of output in 64 KiB chunks to an executeRead subscriber.
    tool.setControl(QStringLiteral("file=search\nrepeat_mb=20\nchunk=65536"));
    qint64 bytes = 0;
    bool done = false;
    // Text arrives as UTF-16, so it is encoded again to count bytes: 20 MiB in half a second then
    // reads as 40 MB/s.
    QObject::connect(runner, &VCPKGProcess::executeRead, runner,
                     [&](CommandType, const QString &text) { bytes += text.toUtf8().size(); });
    // Latched, and tied to the search's type, so another command's result neither ends the wait
    // nor resets it.
    QObject::connect(runner, &VCPKGProcess::executeResult, runner,
                     [&](CommandType type, const QStringList &) { done = done || type == Search; });
    LoopGapMeter gaps;
    QElapsedTimer throughput;
    throughput.start();
    VCPKGProcess::search();
    (void)waitInEventLoop([&] { return done; }, 300000);
    const double seconds = throughput.nsecsElapsed() / 1e9;
    figure("output delivered to executeRead", bytes / 1048576.0 / seconds, "MB/s");
    figure("longest GUI event-loop gap meanwhile (aim < 50)", gaps.longestMs(), "ms");

    // Stop: from the click to the batch's end (status bar idle) with the group gone,
    // while the double's build child holds the lock.
    QTemporaryDir scratch;
    tool.reset();
    tool.setControl(QStringLiteral("install.hang=1\ninstall.child_lock=") +
                    scratch.filePath(QStringLiteral("lock")));
    bool idle = false;
    QObject::connect(runner, &VCPKGProcess::batchFinished, runner, [&] { idle = true; });
    const int rounds = 10;
    double totalMs = 0, worstMs = 0;
    for (int i = 0; i < rounds; ++i) {
        // Emptied each round, so that the child and pgid notes read below come from this round's
        // install.
        tool.clearLog();
        idle = false;
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        (void)QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 10000);
        QTest::qWait(50);
        const qint64 group = tool.notes(QStringLiteral("pgid")).value(0).toLongLong();
        // Cleared again just before the clock starts: a batch end signalled while the install was
        // getting under way must not count as the answer to stop().
        idle = false;
        QElapsedTimer clock;
        clock.start();
        runner->stop();
        (void)QTest::qWaitFor([&] { return idle && !TestPlatform::processGroupAlive(group); }, 20000);
        const double ms = clock.nsecsElapsed() / 1e6;
        totalMs += ms;
        worstMs = qMax(worstMs, ms);
    }
    figure("Stop to idle with the group gone, mean (aim < 200)", totalMs / rounds, "ms");
    figure("Stop to idle with the group gone, worst", worstMs, "ms");
    return 0;
}

#include "BenchCommon.h"
#include "FakeTool.h"

#include "app/App.h"
#include "app/core/LogHandler.h"
#include "runner/VCPKGProcess.h"

#include <QProcess>
#include <QTest>

// Runner overhead against plain sequential processes, and output throughput.
int main(int argc, char **argv)
{
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    App app(argc, argv);
    FakeTool tool;
    App::setVcpkgPath(tool.program());
    VCPKGProcess *runner = VCPKGProcess::instance();
    const int commands = 200;

    QElapsedTimer plain;
    plain.start();
    for (int i = 0; i < commands; ++i) {
        QProcess process;
        process.start(tool.program(), {QStringLiteral("version")});
        process.waitForFinished(-1);
        process.readAllStandardOutput();
    }
    const double plainMs = plain.nsecsElapsed() / 1e6;

    int results = 0;
    QObject::connect(runner, &VCPKGProcess::executeResult, runner, [&](CommandType, const QStringList &) { ++results; });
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
    QObject::connect(runner, &VCPKGProcess::executeRead, runner,
                     [&](CommandType, const QString &text) { bytes += text.toUtf8().size(); });
    QObject::connect(runner, &VCPKGProcess::executeResult, runner, [&](CommandType type, const QStringList &) {
        done = done || type == Search;
    });
    LoopGapMeter gaps;
    QElapsedTimer throughput;
    throughput.start();
    VCPKGProcess::search();
    (void)QTest::qWaitFor([&] { return done; }, 300000);
    const double seconds = throughput.nsecsElapsed() / 1e9;
    figure("output delivered to executeRead", bytes / 1048576.0 / seconds, "MB/s");
    figure("longest GUI event-loop gap meanwhile (aim < 50)", gaps.longestMs(), "ms");
    return 0;
}

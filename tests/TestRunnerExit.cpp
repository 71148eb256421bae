#include "FakeTool.h"

#include "TestWorkFolder.h"
#include "runner/VCPKGProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

// The runner on its own, built and destroyed per case as the program does at exit.
class TestRunnerExit : public QObject
{
    Q_OBJECT
    FakeTool tool;

    VCPKGProcess *newRunner()
    {
        auto *runner = new VCPKGProcess;
        runner->setTool(tool.program(), QProcessEnvironment::systemEnvironment());
        return runner;
    }

private slots:
    void init() { tool.reset(); }

    void idleRunnerEndsWithoutRunningAnything()
    {
        auto *runner = newRunner();
        int batches = 0;
        connect(runner, &VCPKGProcess::batchFinished, this, [&batches] { ++batches; });
        QTest::qWait(50);
        delete runner;
        QVERIFY(tool.calls().isEmpty());
        QCOMPARE(batches, 0); // the idle worker's first notice ends no batch
    }

    // At exit no process of the tool is left behind, its build children included.
    void runningCommandIsStoppedAndQueuedOnesNeverStart()
    {
        QTemporaryDir scratch;
        tool.setControl(QStringLiteral("list.hang=1\nlist.child_lock=") + scratch.filePath("lock"));
        auto *runner = newRunner();
        VCPKGProcess::list();
        QVERIFY(QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 10000));
        const qint64 group = tool.notes(QStringLiteral("pgid")).first().toLongLong();
        VCPKGProcess::version();
        VCPKGProcess::install(QStringLiteral("zlib:x64-linux"));
        delete runner;
        QVERIFY(!TestPlatform::processGroupAlive(group));
        const QList<FakeTool::Span> spans = tool.spans();
        QCOMPARE(spans.size(), 1);
        QCOMPARE(spans.first().args, QStringLiteral("list"));
        if (!TestPlatform::onWindows()) // there the job is ended outright: the tool writes no end
            QVERIFY2(spans.first().end > 0, "the tool did not end on the interrupt");
        // The runner is gone: whatever it would have started was started by now.
        QCOMPARE(tool.calls(), QStringList{"list"});
    }

    void resultsStoredAfterTheLoopAreNeverDelivered()
    {
        tool.setControl(QStringLiteral("hang_ms=300"));
        auto *runner = newRunner();
        int delivered = 0;
        connect(runner, &VCPKGProcess::executeResult, this,
                [&](CommandType, const QStringList &) { ++delivered; });
        VCPKGProcess::version();
        QVERIFY(tool.waitForCalls(1));
        delete runner;
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }
};

int main(int argc, char **argv)
{
    const int code = [&] {
        const TestWorkFolder workFolder;
        QApplication app(argc, argv);
        TestRunnerExit tc;
        return QTest::qExec(&tc, argc, argv);
    }();
    return TestPlatform::endProcess(code);
}
#include "TestRunnerExit.moc"

#include "FakeTool.h"

#include "app/core/LogHandler.h"
#include "runner/VCPKGProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

// The runner on its own, built and destroyed per case as the program does at exit.
class TestRunnerExit : public QObject
{
    Q_OBJECT
    FakeTool tool;

private slots:
    void initTestCase()
    {
        qputenv("PATH", (tool.folder() + QLatin1Char(':') + QString::fromUtf8(qgetenv("PATH"))).toUtf8());
    }

    void init()
    {
        tool.reset();
    }

    void idleRunnerEndsWithoutRunningAnything()
    {
        auto *runner = new VCPKGProcess;
        QTest::qWait(50);
        delete runner;
        QVERIFY(tool.calls().isEmpty());
    }

    void runningCommandEndsAndQueuedOnesNeverStart()
    {
        tool.setControl(QStringLiteral("list.hang_ms=700"));
        auto *runner = new VCPKGProcess;
        VCPKGProcess::list();
        QVERIFY(tool.waitForCalls(1));
        VCPKGProcess::version();
        VCPKGProcess::install(QStringLiteral("zlib:x64-linux"));
        delete runner;
        const QList<FakeTool::Span> spans = tool.spans();
        QCOMPARE(spans.size(), 1);
        QCOMPARE(spans.first().args, QStringLiteral("list"));
        QVERIFY2(spans.first().end > 0, "the runner returned before the tool ended");
        QTest::qWait(300);
        QCOMPARE(tool.calls(), QStringList{"list"});
    }

    void resultsStoredAfterTheLoopAreNeverDelivered()
    {
        tool.setControl(QStringLiteral("hang_ms=300"));
        auto *runner = new VCPKGProcess;
        int delivered = 0;
        connect(runner, &VCPKGProcess::executeResult, this, [&](CommandType, const QStringList &) { ++delivered; });
        VCPKGProcess::version();
        QVERIFY(tool.waitForCalls(1));
        delete runner;
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }
};

int main(int argc, char **argv)
{
    installLogHandler();
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    QApplication app(argc, argv);
    TestRunnerExit tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "TestRunnerExit.moc"

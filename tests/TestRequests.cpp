// Each request and its own answer, from the tool it was asked of: the runner
// and the tool's check as the core library alone gives them.
#include "CoreTestMain.h"
#include "FakeTool.h"
#include "WarningGuard.h"

#include "runner/ToolSetup.h"
#include "runner/VCPKGProcess.h"

#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(CommandReply::End)

// How each watched reply ended, and how often.
class Replies : public QObject
{
public:
    void watch(CommandReply *reply, const QString &name)
    {
        QVERIFY(reply);
        QVERIFY(!reply->isFinished()); // never before the call that asked has returned
        connect(reply, &CommandReply::finished, this,
                [this, name](const CommandResult &result, CommandReply::End end) {
                    ++count[name];
                    ends.insert(name, end);
                    results.insert(name, result);
                });
        names << name;
    }
    bool waitForAll(int timeoutMs = 20000)
    {
        return QTest::qWaitFor([this] { return count.size() == names.size(); }, timeoutMs);
    }
    QStringList names;
    QHash<QString, int> count;
    QHash<QString, CommandReply::End> ends;
    QHash<QString, CommandResult> results;
};

class TestRequests : public QObject
{
    Q_OBJECT
    FakeTool tool;
    WarningGuard guard;

    static VCPKGProcess *runner() { return VCPKGProcess::instance(); }

private slots:
    void init()
    {
        tool.reset();
        tool.use();
        guard.start();
    }

    void cleanup()
    {
        tool.waitUntilQuiet();
        tool.use();
        // A failed start or a dropped request is said through its reply, not in a warning.
        QCOMPARE(guard.finish(), QStringList());
    }

    // Tool A busy, B chosen: what was asked of A runs with A, as confirmed;
    // B's `version` is the first thing B is asked, and B's requests follow it.
    void eachRequestRunsWithTheToolItWasAskedOf()
    {
        FakeTool other;
        tool.setControl(QStringLiteral("list.delay_ms=600\n"));
        Replies replies;
        replies.watch(runner()->ask(List, {}), QStringLiteral("A list"));
        QVERIFY(tool.waitForCalls(1));
        replies.watch(runner()->ask(Install, {QStringLiteral("tinyport:x64-linux")}),
                      QStringLiteral("A install"));
        ToolSetup setup(runner(), QString());
        QSignalSpy accepted(&setup, &ToolSetup::accepted);
        setup.apply(other.program());
        replies.watch(runner()->ask(Search, {}), QStringLiteral("B search"));
        QVERIFY(replies.waitForAll());
        QTRY_COMPARE(accepted.size(), 1);
        QCOMPARE(tool.calls(), (QStringList{"list", "install tinyport:x64-linux"}));
        QCOMPARE(other.calls(), (QStringList{"version", "search"}));
        QCOMPARE(replies.results.value(QStringLiteral("A install")).status.program, tool.program());
        QCOMPARE(replies.results.value(QStringLiteral("B search")).status.program, other.program());
        for (const QString &name : replies.names)
            QCOMPARE(replies.ends.value(name), CommandReply::End::Finished);
        // Every reply ended once, however many notices came after.
        QVERIFY(other.waitForQueueMarker());
        for (const QString &name : replies.names)
            QCOMPARE(replies.count.value(name), 1);
    }

    // A file that answers otherwise is refused: what was asked of it after its
    // `version` does not run, and says why.
    void aRefusedToolRunsNothingMore()
    {
        FakeTool other;
        other.setControl(QStringLiteral("version.file=none\nversion.stderr=not vcpkg\n"));
        ToolSetup setup(runner(), QString());
        QSignalSpy refused(&setup, &ToolSetup::refused);
        setup.apply(other.program());
        Replies replies;
        replies.watch(runner()->ask(List, {}), QStringLiteral("list"));
        QVERIFY(replies.waitForAll());
        QCOMPARE(refused.size(), 1);
        QCOMPARE(replies.ends.value(QStringLiteral("list")), CommandReply::End::NotRun);
        QVERIFY(
            replies.results.value(QStringLiteral("list")).status.reason.contains(QLatin1String("version")));
        QCOMPARE(other.calls(), QStringList{"version"});
        QVERIFY(runner()->toolProgram().isEmpty());
    }

    // A file chosen while the last one is still on trial: what was asked of
    // the unchecked one goes with it, said so, and the new one is checked.
    void aFileSupersededOnTrialTakesItsRequestsWithIt()
    {
        FakeTool first, second;
        first.setControl(QStringLiteral("version.delay_ms=400\n"));
        ToolSetup setup(runner(), QString());
        QSignalSpy accepted(&setup, &ToolSetup::accepted);
        setup.apply(first.program());
        Replies replies;
        replies.watch(runner()->ask(Search, {}), QStringLiteral("search of the first"));
        setup.apply(second.program());
        QVERIFY(replies.waitForAll());
        QCOMPARE(replies.ends.value(QStringLiteral("search of the first")), CommandReply::End::NotRun);
        QVERIFY(replies.results.value(QStringLiteral("search of the first"))
                    .status.reason.contains(QLatin1String("another vcpkg")));
        QTRY_COMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().at(0).toString(), second.program());
        QVERIFY(second.waitForQueueMarker());
        QCOMPARE(first.calls(), QStringList{"version"});
        QCOMPARE(second.calls().value(0), QStringLiteral("version"));
    }

    // How each request ends, exactly once: run, stopped, dropped by Stop, a tool
    // gone, the program closing.
    void everyRequestIsAnsweredOnce_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("expected"); // name=end, in the order asked
        QTest::newRow("Stop") << "stop" << QStringList{"install=Stopped", "list=Stopped", "search=Stopped"};
        QTest::newRow("closing") << "close"
                                 << QStringList{"install=Stopped", "list=NotRun", "search=NotRun",
                                                "after=NotRun"};
        QTest::newRow("the tool vanished")
            << "vanish" << QStringList{"install=NotRun", "list=NotRun", "search=NotRun"};
    }
    void everyRequestIsAnsweredOnce()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, expected);
        FakeTool own; // a file of its own that may go
        own.use();
        Replies replies;
        if (event == QLatin1String("vanish")) {
            QVERIFY(QFile::remove(own.program()));
        } else {
            own.setControl(own.lockingInstallControl());
        }
        replies.watch(runner()->ask(Install, {QStringLiteral("tinyport:x64-linux")}),
                      QStringLiteral("install"));
        if (event != QLatin1String("vanish"))
            QTRY_COMPARE(own.notes(QStringLiteral("child")).size(), 1); // it builds, holding the lock
        replies.watch(runner()->ask(List, {}), QStringLiteral("list"));
        replies.watch(runner()->ask(Search, {}), QStringLiteral("search"));
        if (event == QLatin1String("stop"))
            runner()->stop();
        if (event == QLatin1String("close")) {
            runner()->stopForClose();
            replies.watch(runner()->ask(Version, {}), QStringLiteral("after"));
        }
        QVERIFY(replies.waitForAll());
        static const char *endNames[] = {"Finished", "Stopped", "NotRun"};
        QStringList ended;
        for (const QString &name : replies.names)
            ended << name + QLatin1Char('=') + QLatin1String(endNames[int(replies.ends.value(name))]);
        QCOMPARE(ended, expected);
        const CommandStatus list = replies.results.value(QStringLiteral("list")).status;
        QVERIFY2(!list.reason.isEmpty(), "a request that did not run says why");
        if (event == QLatin1String("vanish"))
            QVERIFY2(list.reason.contains(QLatin1String("no longer exists")), qPrintable(list.reason));
        if (event == QLatin1String("close"))
            QCOMPARE(list.reason, QStringLiteral("the program is closing"));
        tool.use();
        QTRY_VERIFY_WITH_TIMEOUT(!runner()->isBusy(), 15000);
        QVERIFY(tool.waitForQueueMarker());
        for (const QString &name : replies.names)
            QCOMPARE(replies.count.value(name), 1);
    }
};

TARNWICK_CORE_TEST_MAIN(TestRequests)
#include "TestRequests.moc"

/*
 * Runs the shared VCPKGProcess with a scripted FakeTool as its command and compares what reaches
 * the GUI thread with what the tool itself noted. A typical test sets the tool's control text,
 * creates a Recorder, makes its requests and then waits in the event loop. Output travels twice:
 * as pane text through executeRead, and as finished lines through executeResult, which is held
 * back until the batch of queued commands has ended. The runner outlives each test, so cleanup
 * lets the tool fall quiet first, and a test that changes the tool has to put it back.
 */
#include "FakeTool.h"
#include "TestMain.h"
#include "WarningGuard.h"

#include "app/Settings.h"
#include "runner/OutputCollector.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcess.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTimer>

using Result = QPair<CommandType, QStringList>;
using Requests = QList<QPair<int, QString>>;

// Collects what the runner hands to the GUI thread.
class Recorder : public QObject
{
public:
    // Must exist before the request is made, as signals sent earlier are not seen. With this
    // object as receiver, the connections end when it goes out of scope, so one test's recorder
    // gets nothing from the next.
    Recorder()
    {
        VCPKGProcess *runner = VCPKGProcess::instance();
        connect(runner, &VCPKGProcess::executeRead, this,
                [this](CommandType, const QString &text) { reads.append(text); });
        connect(runner, &VCPKGProcess::executeResult, this,
                [this](CommandType type, const QStringList &lines) {
                    results.append({type, lines});
                    resultTimes.append(QDateTime::currentMSecsSinceEpoch());
                });
    }
    // Counts from construction, not from the call, and is content with more than asked. A test
    // that must rule out surplus results has to wait for something later in the queue, as
    // batchOrder does.
    bool waitForResults(int count, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return results.size() >= count; }, timeoutMs);
    }
    QList<CommandType> types() const
    {
        QList<CommandType> list;
        for (const Result &r : results)
            list.append(r.first);
        return list;
    }
    // The echo line first, then the output in whatever pieces it was read. The cuts depend on
    // timing, so join the pieces before comparing them.
    QStringList reads;
    QList<Result> results;
    // Runs parallel to results. Milliseconds on the wall clock, so that they can be compared with
    // the begin and end of the tool's spans.
    QList<qint64> resultTimes;
};

class TestRunner : public QObject
{
    Q_OBJECT
    FakeTool tool;
    WarningGuard guard;

private slots:
    // Done once, not before each test: init() resets the tool but does not choose it again for the
    // runner.
    void initTestCase() { tool.use(App::startupPath()); }

    void init()
    {
        tool.reset();
        guard.start();
    }

    void cleanup()
    {
        // Comes before the guard is read, so that a warning from a command still ending counts
        // against this test and not the next one.
        tool.waitUntilQuiet();
        QCOMPARE(guard.finish(), QStringList());
    }

    void echoLineAndStatusText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("status");
        // Without arguments the echo line still ends in a space, while the status text has none
        // before its dots.
        QTest::newRow("no argument") << int(Version) << QStringList()
                                     << QStringLiteral("> %1 version ").arg(toolProgramName())
                                     << "vcpkg version... ";
        QTest::newRow("one argument")
            << int(Help) << QStringList{"triplet"}
            << QStringLiteral("> %1 help triplet").arg(toolProgramName()) << "vcpkg help triplet... ";
    }

    void echoLineAndStatusText()
    {
        QFETCH(int, type);
        QFETCH(QStringList, args);
        QFETCH(QString, echo);
        QFETCH(QString, status);
        Recorder recorder;
        VCPKGProcess::instance()->request(CommandType(type), args);
        QVERIFY(recorder.waitForResults(1));
        QCOMPARE(recorder.reads.value(0), echo);
        // The type serves as index into commandWords: Help with "triplet" becomes the words "help"
        // and "triplet", hence "vcpkg help triplet... ".
        QCOMPARE(statusLine(QStringList(QString::fromLatin1(commandWords[type])) + args), status);
    }

    void chunking_data()
    {
        QTest::addColumn<QString>("control");
        // Output that ends in a line feed gives a last empty line, so "a\nb\n" is three entries
        // and "a\nb" two. No output at all gives an empty list, not one empty line.
        QTest::addColumn<QStringList>("lines");
        // A null string means the pane is not compared, unless the expected lines are empty too.
        QTest::addColumn<QString>("paneText");

        const QStringList search = fixtureLines(QStringLiteral("search.txt"));
        // The first letter takes one byte and the second two in UTF-8, so chunks of two bytes cut
        // the second in half. Decoding each chunk by itself would give replacement characters.
        QTest::newRow("utf-8 character split across chunks")
            << "raw=61c3b1620a\nchunk=2\nchunk_delay_ms=80"
            << QStringList{QStringLiteral("a\u00f1b"), QString()} << QStringLiteral("a\u00f1b\n");
        QTest::newRow("line split across two chunks")
            << "raw=68656c6c6f20776f726c640a6279650a\nchunk=8\nchunk_delay_ms=60"
            << QStringList{"hello world", "bye", ""} << "hello world\nbye\n";
        QTest::newRow("line split across three chunks")
            << "raw=68656c6c6f20776f726c640a\nchunk=4\nchunk_delay_ms=60" << QStringList{"hello world", ""}
            << "hello world\n";
        // The tool's line ends on Windows: the pane shows the bytes, the lines end before the CR.
        QTest::newRow("CR LF lines end before their CR")
            << "raw=610d0a620d0a" << QStringList{"a", "b", ""} << "a\r\nb\r\n";
        QTest::newRow("no line end at the end") << "raw=610a62" << QStringList{"a", "b"} << "a\nb";
        QTest::newRow("nothing printed") << "file=none" << QStringList() << QString();
        // Every byte kept, whatever it is and however the reads cut it.
        QTest::newRow("a NUL, bytes that are not UTF-8 and a CR within a line, in reads of 5")
            << "raw=616200636a0a78ff790a700d710a\nchunk=5\nchunk_delay_ms=150"
            << QStringList{QStringLiteral("ab") + QChar(0) + QStringLiteral("cj"), QStringLiteral("x\ufffdy"),
                           QStringLiteral("p\rq"), QString()}
            << QStringLiteral("ab") + QChar(0) + QStringLiteral("cj\nx\ufffdy\np\rq\n");
        // The capture rows differ in chunk size alone and expect the same lines. Their pane text
        // is left null, so it is not checked.
        QTest::newRow("search capture at once") << "" << search << QString();
        QTest::newRow("search capture in 1-byte chunks") << "search.chunk=1" << search << QString();
        QTest::newRow("search capture in 7-byte chunks") << "search.chunk=7" << search << QString();
        QTest::newRow("search capture in 4096-byte chunks")
            << "search.chunk=4096\nsearch.chunk_delay_ms=1" << search << QString();
    }

    void chunking()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, lines);
        QFETCH(QString, paneText);
        tool.setControl(control);
        Recorder recorder;
        VCPKGProcess::search();
        // A byte a write is slow through Wine's pipes: half a million of them take a minute there.
        QVERIFY(recorder.waitForResults(1, 120000));
        QCOMPARE(recorder.results.first().first, Search);
        const QStringList got = recorder.results.first().second;
        QCOMPARE(got.size(), lines.size());
        QCOMPARE(got, lines);
        // The pane gets the echo line, then every chunk's text as it came.
        QCOMPARE(recorder.reads.first(), QStringLiteral("> %1 search ").arg(toolProgramName()));
        // For "nothing printed" the expected pane text is null as well, but there the empty list
        // of lines keeps the check on: nothing may follow the echo line.
        if (!paneText.isNull() || lines.isEmpty())
            QCOMPARE(recorder.reads.mid(1).join(QString()), paneText);
        // The echo line and at least two pieces of output. If the reads had merged into one, the
        // row would pass without having tested a split line.
        if (QTest::currentDataTag() == QByteArray("line split across three chunks"))
            QVERIFY2(recorder.reads.size() >= 3, "expected the output to arrive in several chunks");
    }

    void batchOrder_data()
    {
        // Pairs of command type and argument, where an empty argument stands for none.
        QTest::addColumn<Requests>("requests");
        QTest::addColumn<QList<int>>("types");
        using R = QList<QPair<int, QString>>;
        QTest::newRow("two commands") << R{{List, {}}, {Version, {}}} << QList<int>{List, Version};
        QTest::newRow("three installs")
            << R{{Install, "a:x64-linux"}, {Install, "b:x64-linux"}, {Install, "c:x64-linux"}}
            << QList<int>{Install, Install, Install, InstallFinished};
        // The closing notices come after all the command results, once per kind however many
        // commands there were, and installs before removes even though a remove was asked first.
        QTest::newRow("removes and installs")
            << R{{Remove, "a:x64-linux"}, {Install, "b:x64-linux"}, {Remove, "c:x64-linux"}}
            << QList<int>{Remove, Install, Remove, InstallFinished, RemoveFinished};
    }

    void batchOrder()
    {
        QFETCH(Requests, requests);
        QFETCH(QList<int>, types);
        // With each command slowed down, a result reported as soon as its own command ended would
        // carry a time well before the end of the last one.
        tool.setControl(QStringLiteral("delay_ms=100"));
        Recorder recorder;
        for (const auto &request : requests)
            VCPKGProcess::instance()->request(CommandType(request.first), request.second.isEmpty()
                                                                              ? QStringList()
                                                                              : QStringList(request.second));
        QVERIFY(recorder.waitForResults(types.size()));
        QVERIFY(tool.waitForQueueMarker()); // a result more would come before the marker's
        QList<int> got;
        for (CommandType t : recorder.types())
            got.append(t);
        // The marker is itself a `version` command and leaves a result of its own. For "two
        // commands" the types are List, Version, Version, and the last one is taken off before
        // comparing.
        QCOMPARE(got.takeLast(), int(Version));
        QCOMPARE(got, types);
        // One batch: every result arrives after the last command has ended.
        QList<FakeTool::Span> spans = tool.spans();
        QCOMPARE(spans.takeLast().args, QStringLiteral("version marker"));
        QCOMPARE(spans.size(), requests.size());
        // Results are recorded in order of arrival, so if the first is not earlier than the last
        // command's end, none is.
        QVERIFY(recorder.resultTimes.first() >= spans.last().end);
        for (int i = 0; i < requests.size(); ++i) {
            // Install with "a:x64-linux" gives "install a:x64-linux"; List with no argument gives
            // "list" without a trailing space.
            const QString expected =
                QString::fromLatin1(commandWords[requests[i].first]) +
                (requests[i].second.isEmpty() ? QString() : QLatin1Char(' ') + requests[i].second);
            QCOMPARE(spans[i].args, expected);
        }
    }

    void requestWhileRunningIsQueued()
    {
        tool.setControl(QStringLiteral("list.hang_ms=400"));
        Recorder recorder;
        VCPKGProcess::list();
        // Makes sure `list` is already running, so that the next two requests meet a busy runner.
        QVERIFY(tool.waitForCalls(1));
        VCPKGProcess::version();
        VCPKGProcess::search();
        QVERIFY(recorder.waitForResults(3));
        const QList<FakeTool::Span> spans = tool.spans();
        QCOMPARE(spans.size(), 3);
        for (int i = 1; i < spans.size(); ++i)
            QVERIFY2(spans[i].begin >= spans[i - 1].end, "a command started before the previous one ended");
        QCOMPARE(recorder.types(), (QList<CommandType>{List, Version, Search}));
    }

    // A command that has ended but whose batch is not yet reported still keeps the
    // runner busy: a window waiting to close must not go before the batch's results,
    // and a clean may not hold the queue the batch's follow-ups go to.
    void busyUntilTheBatchIsReported()
    {
        // Ends both connections when the function returns, also on a failed check. The lambdas
        // refer to its local variables and must not be called after that.
        QObject context;
        QList<bool> busyAt;
        bool heldBeforeTheReport = false;
        auto *runner = VCPKGProcess::instance();
        connect(runner, &VCPKGProcess::commandFinished, &context, [&] {
            busyAt << runner->isBusy();
            heldBeforeTheReport = runner->holdIfIdle();
            // Should the hold be granted against expectation, it is given back at once; otherwise
            // the queue would stay held for the tests that follow.
            if (heldBeforeTheReport)
                runner->releaseHold();
        });
        connect(runner, &VCPKGProcess::batchFinished, &context, [&] { busyAt << runner->isBusy(); });
        VCPKGProcess::version();
        QTRY_COMPARE(busyAt.size(), 2);
        // Still busy when the command has ended, already idle when the batch is announced.
        QCOMPARE(busyAt, (QList<bool>{true, false}));
        QVERIFY(!heldBeforeTheReport);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("lines");
        // What was printed before the crash is still delivered as lines.
        QTest::newRow("crash after output") << "file=version\ncrash=1" << fixtureLines("version.txt");
        QTest::newRow("non-zero exit")
            << "file=install-notfound\nexit=1" << fixtureLines("install-notfound.txt");
        // Text on standard error does not get into the result's lines.
        QTest::newRow("only standard error") << "file=none\nstderr=error: something" << QStringList();
    }

    void faults()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, lines);
        tool.setControl(control);
        Recorder recorder;
        VCPKGProcess::version();
        QVERIFY(recorder.waitForResults(1));
        QCOMPARE(recorder.results.first().second, lines);
    }

    void missingToolGivesEchoAndEmptyResult()
    {
        QTemporaryDir empty;
        VCPKGProcess::instance()->setTool(empty.filePath(QStringLiteral("vcpkg")),
                                          QProcessEnvironment::systemEnvironment());
        Recorder recorder;
        VCPKGProcess::list();
        // Kept in a variable because a failing QVERIFY returns at once. Checked here, it would
        // leave the later tests with a tool that does not exist.
        const bool arrived = recorder.waitForResults(1);
        tool.use(App::startupPath());
        QVERIFY(arrived);
        QCOMPARE(recorder.reads, QStringList{QStringLiteral("> %1 list ").arg(toolProgramName())});
        QCOMPARE(recorder.results.first(), Result(List, QStringList()));
    }

    void guiThreadRunsWhileToolWorks()
    {
        tool.setControl(QStringLiteral("hang_ms=1500"));
        Recorder recorder;
        VCPKGProcess::version();
        QVERIFY(tool.waitForCalls(1));
        bool ran = false;
        QObject context; // gone with this function, even when a check fails
        QTimer::singleShot(0, &context, [&] { ran = true; });
        // The limit lies below the 1500 ms the tool hangs, so a GUI thread blocked until the tool
        // ended would miss it.
        QTRY_VERIFY_WITH_TIMEOUT(ran, 1000);
        // A negative end marks a command that has not ended yet, which shows that the timer fired
        // while the tool was at work.
        QVERIFY2(tool.spans().first().end < 0, "the tool had already ended");
        QVERIFY(recorder.waitForResults(1));
    }

    void setVcpkgPath()
    {
        const QString startup = App::startupPath();
        const QByteArray pathBefore = qgetenv("PATH");
        QStringList order;
        QObject context;
        // Qt calls slots in the order they were connected, so one announcement adds "0", "1", "2"
        // and a repeated one would show as extra entries.
        for (int i = 0; i < 3; ++i)
            connect(App::instance(), &App::vcpkgEnabled, &context,
                    [&order, i] { order << QString::number(i); });
        tool.reset();
        App::setVcpkgPath(tool.program());
        // Announced once the file has answered `version` as vcpkg does, not before.
        QVERIFY(order.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"0", "1", "2"}), 10000);
        QCOMPARE(tool.calls().value(0), QStringLiteral("version"));
        // The tool's environment is its own; the program's stays as it started.
        QCOMPARE(VCPKGProcess::instance()->toolEnvironment().value(QStringLiteral("PATH")),
                 QDir::toNativeSeparators(tool.folder()) + QDir::listSeparator() + startup);
        QCOMPARE(qgetenv("PATH"), pathBefore);
        QCOMPARE(App::startupPath(), startup);

        // A relative path is resolved against the folder that is current during the call. That
        // folder is put back before the comparison, so PATH must already hold the full path to
        // "sub", while the setting keeps the text as given. No check stands between the two
        // changes of folder, so a failure cannot leave the wrong one current.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(tool.folder());
        App::setVcpkgPath(QStringLiteral("sub/vcpkg"));
        QDir::setCurrent(previous);
        QCOMPARE(VCPKGProcess::instance()->toolEnvironment().value(QStringLiteral("PATH")),
                 QDir::toNativeSeparators(tool.folder() + QStringLiteral("/sub")) + QDir::listSeparator() +
                     startup);
        QCOMPARE(appSettings.vcpkgPath, QStringLiteral("sub/vcpkg"));
        App::setVcpkgPath(tool.program());
        // Two announcements of three entries each. Waiting for the second leaves the working tool
        // accepted again for the tests that follow.
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 6, 10000);
        tool.waitUntilQuiet();
    }

    void collectorMatchesWholeSplit_data()
    {
        // Empty bytes stand for the search capture, which the test reads itself.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines"); // empty: the bytes split at each line feed
        QTest::newRow("real search capture") << QByteArray() << QStringList();
        // The tool's line ends on Windows; a CR alone (a progress line) stays.
        QTest::newRow("CR LF and empty lines")
            << QByteArray("a\r\n\r\n\nb\rc\r\r\nd\r") << QStringList{"a", "", "", "b\rc\r", "d\r"};
    }

    // Without a process: every split point of the bytes gives the same lines.
    void collectorMatchesWholeSplit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        if (bytes.isEmpty()) {
            QFile file(fixturePath(QStringLiteral("search.txt")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll().left(20000);
        }
        // The plain split is a fair measure just for bytes without CR LF, since it keeps the CR
        // that the collector drops. Rows with CR LF therefore spell out their lines.
        const QStringList whole = lines.isEmpty() ? QString::fromUtf8(bytes).split(QLatin1Char('\n')) : lines;
        // The step is a 97th of the size but at least 1: 20000 bytes are cut at 0, 206, 412 and so
        // on, the 14 bytes of the CR LF row at each position from 0 to 14. At 0 and at 14 one of
        // the two chunks is empty, which must change nothing.
        for (int cut = 0; cut <= bytes.size(); cut += qMax(1, bytes.size() / 97)) {
            OutputCollector collector;
            collector.addChunk(bytes.left(cut));
            collector.addChunk(bytes.mid(cut));
            QCOMPARE(collector.finish(), whole);
        }
    }
};

TARNWICK_TEST_MAIN(TestRunner)
#include "TestRunner.moc"

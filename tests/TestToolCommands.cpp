// The runner as the core library alone gives it: no widgets, no display.
#include "CoreTestMain.h"
#include "FakeTool.h"
#include "WarningGuard.h"

#include "app/LogHandler.h"
#include "runner/HostTriplet.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>
#include <memory>

// Everything the runner announces, in the order it arrives.
class Announcements : public QObject
{
public:
    // The recorder hears just what is announced after it is built, so a test creates it before
    // asking for a command. Passing this as the context object ends the connections when the
    // recorder goes out of scope; the runner is shared by the tests and would otherwise go on
    // calling lambdas that write to dead lists. Lambdas need no slots, so the class does without
    // Q_OBJECT.
    Announcements()
    {
        VCPKGProcess *runner = VCPKGProcess::instance();
        connect(runner, &VCPKGProcess::outputRead, this, [this](OutputKind kind, const QString &text) {
            pieces.append({kind, text});
        });
        // The signal carries a type, the lines and a status. The other CommandResult members are
        // filled with empty values and say nothing about the command, so tests read just those
        // three from results.
        connect(runner, &VCPKGProcess::executeResult, this,
                [this](CommandType type, const QStringList &lines, const CommandStatus &status) {
                    results.append({type, {}, lines, status, false, {}});
                });
        // A step is kept as one string so that a whole run compares against a plain string list.
        // Index 2, total 3 and package tinyapp:x64-linux under Installing become "Installing 2/3
        // tinyapp:x64-linux"; any other action is written as Removing.
        connect(runner, &VCPKGProcess::progressChanged, this, [this](const ProgressStep &step) {
            steps.append(QStringLiteral("%1 %2/%3 %4")
                             .arg(step.action == ProgressStep::Installing ? "Installing" : "Removing")
                             .arg(step.index)
                             .arg(step.total)
                             .arg(step.package));
        });
        connect(runner, &VCPKGProcess::batchFinished, this,
                [this](const BatchSummary &summary) { batches.append(summary); });
    }
    // Spins the event loop until a batch has been recorded. It looks at the list, not at new
    // arrivals, so with an earlier batch still in it the call returns at once. A test that runs
    // several batches takes the old one out first or waits for a larger count.
    bool waitForBatch(int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return !batches.isEmpty(); }, timeoutMs);
    }
    // Joins the pieces of one kind in arrival order, so a check does not depend on how the output
    // was cut up on its way here.
    QString text(OutputKind kind) const
    {
        QString all;
        for (const auto &piece : pieces)
            if (piece.first == kind)
                all += piece.second;
        return all;
    }
    // The kinds share one list on purpose: it keeps their order relative to each other, which is
    // how a test can tell that the closing line came last or that the echo came first.
    QList<QPair<OutputKind, QString>> pieces;
    QList<CommandResult> results;
    QStringList steps;
    QList<BatchSummary> batches;
};

class TestToolCommands : public QObject
{
    // Started at the end of init and read in cleanup, so it covers the body of one test or one
    // data row.
    WarningGuard guard;
    Q_OBJECT
    FakeTool tool;
    // Lives as long as the test object and is shared by its tests, so whatever is put here stays
    // for the later ones. The lock files and logs therefore carry distinct names.
    QTemporaryDir scratch;

    static VCPKGProcess *runner() { return VCPKGProcess::instance(); }
    // Sets the program and environment on the shared runner, where they stay until the next call.
    // An empty pathValue keeps the PATH of the test process; a given one replaces it in the copy
    // handed to the runner and leaves the process's own environment alone.
    void useTool(const QString &program, const QString &pathValue = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!pathValue.isEmpty())
            environment.insert(QStringLiteral("PATH"), pathValue);
        runner()->setTool(program, environment);
    }

private slots:
    // The runner outlives each test, so the tool chosen by the previous one would still be set.
    // Resetting the double and choosing it again gives each row the same start, even when the row
    // before it returned early from a failed check.
    void init()
    {
        tool.reset();
        useTool(tool.program());
        guard.start();
    }

    // Also runs after a failed check. The wait comes before the guard is read, so that a warning
    // raised while the last command winds down is still counted against the test that caused it.
    void cleanup()
    {
        tool.waitUntilQuiet();
        // The runner says what went wrong in its results, never in a Qt warning.
        QCOMPARE(guard.finish(), QStringList());
    }

    // Started from a project folder, the tool must not see the project's manifest.
    void commandsRunInTheToolsFolder()
    {
        // The current directory belongs to the whole process. It is put back before done is
        // checked, because QVERIFY returns from the function on failure and later tests would
        // otherwise run inside the scratch folder.
        const QString previous = QDir::currentPath();
        QFile manifest(scratch.filePath(QStringLiteral("vcpkg.json")));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write("{\"name\": \"demo\", \"dependencies\": []}");
        manifest.close();
        QDir(scratch.path()).mkpath(QStringLiteral("src"));
        // The manifest lies one level above the current directory. vcpkg looks for vcpkg.json in
        // its working directory and then upwards, so a tool that inherited this directory would
        // find the project from here.
        QDir::setCurrent(scratch.filePath(QStringLiteral("src")));
        Announcements seen;
        VCPKGProcess::list();
        VCPKGProcess::install(QStringLiteral("zlib:x64-linux"));
        const bool done = seen.waitForBatch();
        QDir::setCurrent(previous);
        QVERIFY(done);
        QStringList folders;
        // Both sides are made canonical, since a temporary folder may be reached through a
        // symbolic link and the tool may report the resolved path. Two commands were asked for, so
        // two equal folders are expected.
        for (const QString &folder : tool.notes(QStringLiteral("cwd")))
            folders << QDir(folder).canonicalPath();
        QCOMPARE(folders,
                 (QStringList{QDir(tool.folder()).canonicalPath(), QDir(tool.folder()).canonicalPath()}));
    }

    // The first row keeps the double's own path; the other two put a copy or a link beside it
    // under another name. In all three an impostor waits on PATH, so a runner that looked the
    // program up by name would start the wrong one.
    void theChosenFileRuns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("link");
        QTest::newRow("another vcpkg first on PATH") << "vcpkg" << false;
        QTest::newRow("a versioned copy") << "vcpkg-2026" << false;
        QTest::newRow("a link with another name") << "vcpkg-latest" << true;
    }

    void theChosenFileRuns()
    {
        QFETCH(QString, name);
        QFETCH(bool, link);
        if (link && TestPlatform::onWindows())
            QSKIP("QFile::link makes a shortcut on Windows, which does not run");
        // An impostor vcpkg first on PATH: another copy of the double, whose call log is the mark.
        QTemporaryDir impostorFolder;
        // The double logs its calls beside itself, so a file at this path after the run means that
        // the impostor was started.
        const QString mark = impostorFolder.filePath(QStringLiteral("fake-calls.log"));
        QVERIFY(QFile::copy(tool.program(), impostorFolder.filePath(QStringLiteral("vcpkg") +
                                                                    TestPlatform::executableSuffix())));

        QString chosen = tool.program();
        if (name != QLatin1String("vcpkg")) {
            // On Windows a program without .exe does not start: nobody would choose one.
            chosen = tool.folder() + QLatin1Char('/') + name + TestPlatform::executableSuffix();
            // QFile::copy and QFile::link refuse to overwrite an existing target, so a leftover of
            // the same name has to go first.
            QFile::remove(chosen);
            QVERIFY(link ? QFile::link(tool.program(), chosen) : QFile::copy(tool.program(), chosen));
        }
        // The impostor's folder is put in front of the real PATH and wins any lookup by name. The
        // separator is a colon on Unix and a semicolon on Windows.
        useTool(chosen, impostorFolder.path() + QDir::listSeparator() + qEnvironmentVariable("PATH"));
        Announcements seen;
        VCPKGProcess::version();
        QVERIFY(seen.waitForBatch());
        // The chosen path is checked from both sides: the double's log holds the one call, and the
        // impostor's log does not exist. Either check alone would miss a run in which both
        // programs were started.
        QCOMPARE(tool.calls(), QStringList{"version"});
        QVERIFY(!QFile::exists(mark));
        QCOMPARE(seen.results.value(0).lines, fixtureLines(QStringLiteral("version.txt")));
        // The echo still names the program as before.
        QCOMPARE(seen.pieces.value(0),
                 qMakePair(OutputKind::Echo, QStringLiteral("> %1 version ").arg(toolProgramName())));
    }

    // An empty program means the double, an empty closing means that no closing line may appear,
    // and errors is the full text expected on standard error. The exit kind travels as an int,
    // which needs no meta-type registration to be a test column.
    void errorsAndClosingLines_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("errors");
        const QString notFoundErrors = fixtureLines("install-notfound.stderr.txt").join('\n');
        QTest::newRow("success") << "file=install"
                                 << "" << int(ExitKind::Succeeded) << 0 << ""
                                 << "";
        QTest::newRow("exit code") << "file=install-notfound\nexit=1"
                                   << "" << int(ExitKind::Failed) << 1
                                   << "vcpkg install nosuchport:x64-linux failed (exit code 1)"
                                   << notFoundErrors;
        // The same control text ends differently on the two systems. On Unix abort() raises
        // SIGABRT, so the row expects the Signalled kind with code 6; on Windows it is an ordinary
        // exit, so the row expects Failed with code 3.
        if (!TestPlatform::onWindows())
            QTest::newRow("signal") << "file=none\nstderr=dying\ncrash=1"
                                    << "" << int(ExitKind::Signalled) << 6
                                    << "vcpkg install nosuchport:x64-linux was stopped (signal 6)"
                                    << "dying\n";
        else // abort() ends a Windows program with exit code 3
            QTest::newRow("abort") << "file=none\nstderr=dying\ncrash=1"
                                   << "" << int(ExitKind::Failed) << 3
                                   << "vcpkg install nosuchport:x64-linux failed (exit code 3)"
                                   << "dying\n";
        // Named as the system names it: Z:\nonexistent\vcpkg on Windows.
        const QString missing =
            QDir::toNativeSeparators(QFileInfo(QStringLiteral("/nonexistent/vcpkg")).absoluteFilePath());
        // A tool that never started has no exit code, so code stays 0 and the kind alone tells
        // this row from success. The closing line gives the reason with the absolute path.
        QTest::newRow("missing tool")
            << ""
            << "/nonexistent/vcpkg" << int(ExitKind::NotStarted) << 0
            << "vcpkg install nosuchport:x64-linux could not be started: the file " + missing +
                   " no longer exists"
            << "";
    }

    // Runs one install per row and checks its end in four places: the status, the closing line,
    // the batch summary and the standard error text. They have to agree, for instance that a
    // successful command leaves neither a closing line nor a failure.
    void errorsAndClosingLines()
    {
        QFETCH(QString, control);
        QFETCH(QString, program);
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, closing);
        QFETCH(QString, errors);
        tool.setControl(control);
        if (!program.isEmpty())
            useTool(program);
        Announcements seen;
        VCPKGProcess::install(QStringLiteral("nosuchport:x64-linux"));
        QVERIFY(seen.waitForBatch());
        // value(0) gives a default result when nothing arrived, where first() on an empty list
        // would be undefined. The comparisons below then report the mismatch.
        const CommandStatus status = seen.results.value(0).status;
        QCOMPARE(int(status.kind), kind);
        QCOMPARE(status.code, code);
        if (closing.isEmpty()) {
            QCOMPARE(seen.text(OutputKind::Closing), QString());
            QCOMPARE(seen.batches.first().failures.size(), 0);
        } else {
            QVERIFY2(seen.text(OutputKind::Closing).startsWith(closing),
                     qPrintable(seen.text(OutputKind::Closing)));
            // The closing line comes after every piece of the command's output.
            QCOMPARE(seen.pieces.last().first, OutputKind::Closing);
        }
        if (kind == int(ExitKind::NotStarted)) {
            // Not one more failed command: the tool itself is gone, and the batch says so.
            QVERIFY(status.toolUnavailable);
            QCOMPARE(seen.batches.first().failures.size(), 0);
            QCOMPARE(seen.batches.first().toolProblem, status.reason);
            QVERIFY(seen.batches.first().packages.isEmpty());
        } else if (!closing.isEmpty()) {
            // This branch is for a tool that ran and ended badly. The one command gives exactly
            // one failure, whether it left by exit code or by signal, and the summary uses the
            // same short wording for both.
            QCOMPARE(seen.batches.first().failures.size(), 1);
            QCOMPARE(failureSummary(seen.batches.first().failures.first()),
                     QStringLiteral("install nosuchport:x64-linux failed"));
        }
        if (kind == int(ExitKind::NotStarted))
            QVERIFY(!status.reason.isEmpty());
        // As the tool wrote it: with CR LF on Windows.
        QCOMPARE(seen.text(OutputKind::StandardError).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                 errors);
        // Standard error never becomes a row of a page.
        for (const QString &line : seen.results.value(0).lines)
            QVERIFY2(!errors.contains(line) || line.isEmpty(), qPrintable(line));
    }

    void progressOfAThreePackageInstall()
    {
        tool.setControl(QStringLiteral("file=install-with-dependencies\nline_delay_ms=15"));
        Announcements seen;
        VCPKGProcess::install(QStringLiteral("tinyapp:x64-linux"));
        QVERIFY(seen.waitForBatch());
        // The whole list is compared, so a missing, repeated or reordered step fails. Features in
        // brackets and the version after the @ stay part of the package text.
        QCOMPARE(seen.steps, (QStringList{"Installing 1/3 tinyport:x64-linux@1.0.0",
                                          "Installing 2/3 tinyport2[core,extra]:x64-linux@2.1.0",
                                          "Installing 3/3 tinyapp:x64-linux@1.2.0"}));
    }

    // A progress line needs a leading Installing or Removing, a fraction whose index runs from 1
    // to the total, and a package after it. A trailing "..." and a carriage return are dropped
    // from the package. So 6/6 is a step, while 4/3 and 0/3 are not, and "1/1 ..." fails because
    // nothing is left once the dots are gone.
    void progressLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("step");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("package");
        QTest::newRow("install") << "Installing 2/3 tinyport2[core,extra]:x64-linux@2.1.0..." << true << 2
                                 << 3 << "tinyport2[core,extra]:x64-linux@2.1.0";
        QTest::newRow("remove of an upgrade")
            << "Removing 1/6 tinyapp:x64-linux" << true << 1 << 6 << "tinyapp:x64-linux";
        QTest::newRow("CR LF") << "Installing 6/6 tinyapp:x64-linux@1.2.0...\r" << true << 6 << 6
                               << "tinyapp:x64-linux@1.2.0";
        QTest::newRow("plan line") << "    tinyapp:x64-linux@1.2.0 -- /home/dev/overlay-ports/tinyapp"
                                   << false << 0 << 0 << "";
        QTest::newRow("licence note")
            << "Installed contents are licensed to you by owners." << false << 0 << 0 << "";
        QTest::newRow("no fraction") << "Installing tinyport:x64-linux" << false << 0 << 0 << "";
        QTest::newRow("index past total") << "Installing 4/3 x:x64-linux" << false << 0 << 0 << "";
        QTest::newRow("index zero") << "Removing 0/3 x:x64-linux" << false << 0 << 0 << "";
        QTest::newRow("no package") << "Installing 1/1 ..." << false << 0 << 0 << "";
    }

    // The numbers and the package are compared for accepted lines alone. The zeros and empty
    // strings in the rejected rows merely fill the columns and make no promise about what parsed
    // holds after a refusal.
    void progressLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, step);
        ProgressStep parsed;
        QCOMPARE(parseProgressLine(line, parsed), step);
        if (step) {
            QFETCH(int, index);
            QFETCH(int, total);
            QFETCH(QString, package);
            QCOMPARE(parsed.index, index);
            QCOMPARE(parsed.total, total);
            QCOMPARE(parsed.package, package);
        }
    }

    // A stop ends the tool's whole group: its build child with the lock goes too.
    void stopEndsTheWholeGroupAndTheBatch()
    {
        // The double's child is to hold this lock while it runs. When the lock is free again after
        // the stop, the child has ended too, which the end of the tool process alone would not
        // show.
        const QString lock = scratch.filePath(QStringLiteral("vcpkg-running.lock"));
        tool.setControl(
            QStringLiteral("install.file=install-cancelled\ninstall.hang=1\ninstall.child_lock=") + lock);
        Announcements seen;
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        // These two wait behind the hanging install. They give the stop something to drop: neither
        // may appear in the tool's calls afterwards.
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        VCPKGProcess::remove(QStringLiteral("tinyapp:x64-linux"));
        // The stop has to come after the child exists, or the test would say nothing about ending
        // it. The second wait makes sure that the tool's output has reached the runner, so the
        // stop falls in the middle of a build.
        QVERIFY(QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 10000));
        QVERIFY(QTest::qWaitFor(
            [&] { return seen.text(OutputKind::StandardOutput).contains("Building slowport"); }));
        const qint64 group = tool.notes(QStringLiteral("pgid")).first().toLongLong();
        // A group of its own: signalling it never reaches this test.
        QVERIFY(group != TestPlatform::ownProcessGroup());
        // Seeing the group alive first gives the later check its meaning: a wrong group number
        // would also look like a group that has ended.
        QVERIFY(TestPlatform::processGroupAlive(group));
        QVERIFY(runner()->isBusy());

        runner()->stop();
        QVERIFY(seen.waitForBatch());
        QVERIFY(!TestPlatform::processGroupAlive(group));
        QVERIFY(lockIsFree(lock));
        // The queued install and removal are gone, and a list has run in their place. It is part
        // of the same batch, so waitForBatch returns after it and the batch ends with what is
        // really installed.
        QCOMPARE(tool.calls(), (QStringList{"install slowport:x64-linux", "list"}));
        QCOMPARE(seen.results.size(), 2); // no InstallFinished: the batch's list makes the pages true
        QCOMPARE(seen.results.at(0).type, Install);
        if (!TestPlatform::onWindows()) { // on Windows, the job is ended outright
            // Code 2 is SIGINT: the tool went at the first, polite signal and did not have to be
            // killed.
            QCOMPARE(int(seen.results.at(0).status.kind), int(ExitKind::Signalled));
            QCOMPARE(seen.results.at(0).status.code, 2);
        }
        QVERIFY(seen.results.at(0).status.stoppedByUser);
        QCOMPARE(seen.results.at(1).type, List);
        QVERIFY(seen.results.at(1).status.succeeded());
        // A stop by the user is worded without the signal number, unlike the "was stopped (signal
        // 6)" of a tool that died by itself. The whole text is compared, so the dropped commands
        // must not add closing lines of their own.
        QCOMPARE(seen.text(OutputKind::Closing),
                 QStringLiteral("vcpkg install slowport:x64-linux was stopped"));
        QVERIFY(seen.batches.first().failures.isEmpty()); // stopped is no failure
        QVERIFY(seen.batches.first().stopped);
        QVERIFY(!runner()->isBusy());
    }

    // A tool that ignores the interrupt is killed, group and all, once the grace is over.
    void stopKillsWhatIgnoresTheInterrupt()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no interrupt to ignore: a Stop ends the job at once");
        const QString lock = scratch.filePath(QStringLiteral("stubborn.lock"));
        tool.setControl(QStringLiteral("install.hang=1\ninstall.ignore_int=1\ninstall.child_lock=") + lock);
        Announcements seen;
        const VCPKGProcess::Timings usual = runner()->timings();
        QCOMPARE(usual.interruptGraceMs, 5000);
        // The timings belong to the shared runner. Only the grace is changed; the poll interval is
        // carried over from the usual values, which are also kept so that they can be put back.
        runner()->setTimings({1500, usual.pollMs}); // a shorter grace, the same path
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QVERIFY(QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 10000));
        const qint64 group = tool.notes(QStringLiteral("pgid")).first().toLongLong();
        QElapsedTimer sinceStop;
        // The clock starts before stop(), so the measured time includes the whole grace. Under
        // 1500 ms would mean that the group was killed without being given its time to react to
        // the interrupt.
        sinceStop.start();
        runner()->stop();
        QVERIFY(QTest::qWaitFor([group] { return !TestPlatform::processGroupAlive(group); }, 15000));
        QVERIFY2(sinceStop.elapsed() >= 1500,
                 qPrintable(QStringLiteral("killed %1 ms after Stop").arg(sinceStop.elapsed())));
        QVERIFY(seen.waitForBatch(15000));
        runner()->setTimings(usual);
        // Code 9 is SIGKILL, the signal a process cannot ignore, whereas the test above ends with
        // the interrupt's code 2.
        QCOMPARE(seen.results.at(0).status.code, 9);
        tool.reset(); // the killed double wrote no end line
    }

    // The runner's worker is a thread of its own: with Qt's global pool down to
    // one thread (a one-processor machine), QtConcurrent work still runs.
    void theWorkerLeavesQtsPoolFree()
    {
        // The global pool is shared by the whole process, so its size is remembered here. It is
        // put back before ran is checked, because a failed QVERIFY returns at once and would leave
        // one thread to the tests that follow.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        // An atomic, not the future's result: Qt 5's own locks are hidden from ThreadSanitizer.
        const auto answer = std::make_shared<std::atomic<int>>(0); // outlives a task that comes too late
        QtConcurrent::run([answer] { *answer = 7; });
        const bool ran = QTest::qWaitFor([&answer] { return *answer == 7; }, 5000);
        pool->setMaxThreadCount(threads);
        QVERIFY(ran);
    }

    void stopWhenIdleDoesNothing()
    {
        Announcements seen;
        runner()->stop();
        // A list queued by the stop would run before the marker, and end a batch of its own.
        QVERIFY(tool.waitForQueueMarker());
        // The marker is a command of its own that passes through the queue. Seeing it as the
        // single call, with a single batch recorded, shows that the idle stop neither ran the
        // usual list nor announced an end.
        QCOMPARE(tool.calls(), QStringList{"version marker"});
        QCOMPARE(seen.batches.size(), 1);
    }

    // What became of each package, read from the real captures.
    // Where each download came from, from the real tool's lines: said only where an asset cache was asked.
    void downloadsFromTheToolsLines_data()
    {
        // Each row pairs a captured output with the sentences expected from it, in order. An empty
        // list means that nothing may be said, not that the row is unchecked.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("said");
        const QString patchelf = "patchelf-0.19.0-x86_64.tar.gz";
        QTest::newRow("no asset cache: no news") << "download-from-origin.txt" << QStringList();
        QTest::newRow("a miss filled into the mirror")
            << "download-fill-mirror.txt"
            << QStringList{"fetchport: fetchport-1.0.tar.gz from the original site, stored to the mirror"};
        QTest::newRow("a hit with the site down")
            << "download-from-mirror-origin-down.txt"
            << QStringList{"fetchport: fetchport-1.0.tar.gz from the mirror"};
        QTest::newRow("a miss the origin block keeps out")
            << "download-blocked-miss.txt"
            << QStringList{"fetchport: fetchport-1.0.tar.gz blocked: not in the mirror "
                           "(file:///home/dev/demo/empty-mirror)"};
        // One run can give several sentences for one port, because the helper programs a build
        // needs are downloaded as well. The git fetch is reported in words of its own, since no
        // mirror could have served it.
        QTest::newRow("git is no download; a tool the mirror lacks is blocked")
            << "download-only-blocked.txt"
            << QStringList{
                   "fetchport: fetchport-1.0.tar.gz from the mirror",
                   "fetchport: " + patchelf + " blocked: not in the mirror (file:///home/dev/demo/mirror)",
                   "gitport: fetched with git from file:///home/dev/demo/gitsrc (a mirror cannot serve it)",
                   "gitport: " + patchelf + " blocked: not in the mirror (file:///home/dev/demo/mirror)"};
        // The sentence names the patchelf archive, not the port's own source: what is reported is
        // the file that failed, under the port that needed it.
        QTest::newRow("a miss with the site down")
            << "download-only-fill.txt" << QStringList{"fetchport: " + patchelf + " not downloaded"};
    }

    void downloadsFromTheToolsLines()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, said);
        QCOMPARE(downloadsSaid(fixtureLines(fixture)), said);
    }

    // In outcomes a trailing asterisk marks a package that counts as a dependency; the one named
    // in arguments has none. The column text is the sentence made from the same packages, so a row
    // checks both the parsing and the wording.
    void packageOutcomesFromTheToolsLines_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("capture");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("text");
        const int ok = int(ExitKind::Succeeded), failed = int(ExitKind::Failed),
                  signalled = int(ExitKind::Signalled);
        // The three installs split into two restored from the cache and one built. The restored
        // ones are given as a count, while the built one is named.
        QTest::newRow("with dependencies")
            << int(Install) << "install-with-dependencies" << ok << false << QStringList{"tinyapp:x64-linux"}
            << QStringList{"tinyapp:x64-linux installed", "tinyport:x64-linux installed*",
                           "tinyport2:x64-linux installed*"}
            << "3 installed; 2 restored from cache; built, no cache held the build: tinyapp";
        // The command failed, yet the two helper ports installed before zlib keep their own
        // result. The exit kind of the command does not overrule what the lines say about packages
        // that were already done.
        QTest::newRow("download failure keeps what came before")
            << int(Install) << "install-offline-zlib" << failed << false << QStringList{"zlib:x64-linux"}
            << QStringList{"vcpkg-cmake:x64-linux installed*", "vcpkg-cmake-config:x64-linux installed*",
                           "zlib:x64-linux failed"}
            << "2 installed (vcpkg-cmake, vcpkg-cmake-config); 1 failed: zlib; built, no cache held the "
               "build: vcpkg-cmake, vcpkg-cmake-config";
        QTest::newRow("stopped while building")
            << int(Install) << "install-cancelled" << signalled << true << QStringList{"slowport:x64-linux"}
            << QStringList{"slowport:x64-linux stopped"} << "slowport:x64-linux stopped";
        // The kind here is Failed, but the stopped flag wins: a package cut short by the user is
        // reported as stopped, even though the tool's own output goes on to call it failed.
        QTest::newRow("stopped: the real tool goes on to call it failed")
            << int(Install) << "install-interrupted" << failed << true << QStringList{"slowport:x64-linux"}
            << QStringList{"slowport:x64-linux stopped"} << "slowport:x64-linux stopped";
        // Options such as --recurse are not packages, and the features in tinyapp[gui] are left
        // out of the name. The request still matches tinyapp, which therefore carries no asterisk,
        // while slowport does.
        QTest::newRow("a stopped rebuild leaves its package removed")
            << int(Install) << "install-rebuild-interrupted" << failed << true
            << QStringList{"--recurse", "tinyapp[gui]:x64-linux"}
            << QStringList{"tinyapp:x64-linux removed, not reinstalled", "slowport:x64-linux stopped*"}
            << "1 stopped: slowport; 1 removed, not reinstalled: tinyapp";
        // The same capture as the row above with the stopped flag off. Just slowport changes, from
        // stopped to failed; tinyapp was already removed and not put back, which is true whatever
        // ended the command.
        QTest::newRow("a rebuild that failed elsewhere leaves it removed too")
            << int(Install) << "install-rebuild-interrupted" << failed << false
            << QStringList{"--recurse", "tinyapp[gui]:x64-linux"}
            << QStringList{"tinyapp:x64-linux removed, not reinstalled", "slowport:x64-linux failed*"}
            << "1 failed: slowport; 1 removed, not reinstalled: tinyapp";
        // The capture holds a plan and no build. The package asked for takes the stop, and the
        // dependencies from the plan are listed as not reached.
        QTest::newRow("stopped before the first build")
            << int(Install) << "install-dry-run" << signalled << true << QStringList{"tinyapp:x64-linux"}
            << QStringList{"tinyapp:x64-linux stopped", "tinyport:x64-linux not reached*",
                           "tinyport2:x64-linux not reached*"}
            << "1 stopped: tinyapp; 2 not reached: tinyport, tinyport2";
        // With no plan in the output, the package can come from nowhere but the command's
        // arguments, so a stop this early still names what was asked for.
        QTest::newRow("stopped before the plan")
            << int(Install) << "list-empty" << signalled << true << QStringList{"slowport:x64-linux"}
            << QStringList{"slowport:x64-linux stopped"} << "slowport:x64-linux stopped";
        QTest::newRow("already installed")
            << int(Install) << "install-already" << ok << false << QStringList{"tinyport2[extra]:x64-linux"}
            << QStringList{"tinyport2:x64-linux already installed"}
            << "tinyport2:x64-linux already installed";
        QTest::newRow("unknown port")
            << int(Install) << "install-notfound" << failed << false << QStringList{"nosuchport:x64-linux"}
            << QStringList{"nosuchport:x64-linux failed"} << "nosuchport:x64-linux failed";
        // The arguments name no package, so all three carry the asterisk. An upgrade takes the old
        // version out before it installs the new one; the later install decides, and the result is
        // installed, not removed.
        QTest::newRow("upgrade: the installs finish each package")
            << int(Upgrade) << "upgrade-no-dry-run" << ok << false << QStringList{"--no-dry-run"}
            << QStringList{"tinyapp:x64-linux installed*", "tinyport:x64-linux installed*",
                           "tinyport2:x64-linux installed*"}
            << "3 installed; built, no cache held the build: tinyapp, tinyport, tinyport2";
        QTest::newRow("removal") << int(Remove) << "remove" << ok << false
                                 << QStringList{"tinyport:x64-linux"}
                                 << QStringList{"tinyport:x64-linux removed"} << "tinyport:x64-linux removed";
        // The refused removal is the failure of the package asked for. The dependent that stood in
        // the way was left as it was, so it counts as not reached.
        QTest::newRow("removal refused for its dependents")
            << int(Remove) << "remove-with-dependents" << failed << false << QStringList{"tinyport:x64-linux"}
            << QStringList{"tinyapp:x64-linux not reached*", "tinyport:x64-linux failed"}
            << "1 failed: tinyport; 1 not reached: tinyapp";
        QTest::newRow("project install that removes")
            << int(ProjectInstall) << "manifest-install-after-remove" << ok << false << QStringList()
            << QStringList{"tinyport2:x64-linux already installed", "tinyport:x64-linux removed"}
            << "1 already installed; 1 removed (tinyport)";
        QTest::newRow("a list has no packages")
            << int(List) << "list-installed" << ok << false << QStringList() << QStringList() << "";
    }

    void packageOutcomesFromTheToolsLines()
    {
        QFETCH(int, type);
        QFETCH(QString, capture);
        QFETCH(int, kind);
        QFETCH(bool, stopped);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, text);
        CommandStatus status;
        status.kind = ExitKind(kind);
        status.stoppedByUser = stopped;
        status.arguments = arguments;
        // Indexed by the numeric value of a package's state, so the order here has to follow the
        // enum. A state added in the middle of the enum needs its word at the same place, or the
        // rows would compare against the wrong names.
        static const char *const states[] = {
            "installed",   "already installed",       "removed", "failed", "stopped",
            "not reached", "removed, not reinstalled"};
        QStringList seen;
        BatchSummary summary;
        summary.packages = packageOutcomes(CommandType(type), fixtureLines(capture + ".txt"), status);
        for (const PackageOutcome &p : summary.packages)
            seen << p.package + QLatin1Char(' ') + QLatin1String(states[p.state]) + (p.dependency ? "*" : "");
        QCOMPARE(seen, outcomes);
        QCOMPARE(batchOutcomeText(summary), text);
    }

    // Where each package came from, and a cache that was down: a warning
    // naming the configured source, never a failure.
    void originsAndCacheWarnings_data()
    {
        // The column sources is the binary cache setting the command ran with. It does not change
        // what is read about a package; it decides how a cache is named in a warning.
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QStringList>("origins");
        QTest::addColumn<QString>("text");
        const QString http =
            QStringLiteral("clear;http,http://127.0.0.1:8765/{name}/{triplet}/{sha}.zip,readwrite");
        QTest::newRow("cache miss: built") << "install-http-cache-miss" << http << QStringList{"built"}
                                           << "tinyport2:x64-linux installed, built";
        QTest::newRow("cache hit: restored") << "install-http-cache-hit" << http << QStringList{"restored"}
                                             << "tinyport2:x64-linux installed, restored from cache";
        QTest::newRow("cache down: built, with a warning")
            << "install-http-cache-down" << http << QStringList{"built"}
            << "tinyport2:x64-linux installed, built; warning: "
               "http://127.0.0.1:8765/{name}/{triplet}/{sha}.zip "
               "could not be reached (curl operation failed with error code 7 (Couldn't connect to server).)";
        // The same capture as the row above without a configured source. The warning then speaks
        // of "a binary cache" and gives no address, though curl's own message is still quoted.
        QTest::newRow("the tool's own caches: unnamed")
            << "install-http-cache-down" << QString() << QStringList{"built"}
            << "tinyport2:x64-linux installed, built; warning: a binary cache could not be reached (curl "
               "operation "
               "failed with error code 7 (Couldn't connect to server).)";
        // The upload comes after the build, so the package still counts as installed and built.
        // What the server refused becomes a warning beside that result.
        QTest::newRow("a server that refuses the upload")
            << "install-http-cache-put-fails"
            << QStringLiteral("clear;http,http://127.0.0.1:8799/{name}/{triplet}/{sha}.zip,readwrite")
            << QStringList{"built"}
            << "tinyport2:x64-linux installed, built; warning: "
               "http://127.0.0.1:8799/{name}/{triplet}/{sha}.zip "
               "did not take the build (curl failed to PUT file to http://127.0.0.1:8799/tinyport2/x64-linux/"
               "1a4b0d609fd010878d0baabe8d07bfdd4a50c1e5164d2d18b36f7d2433cbaa29.zip with response code "
               "500.)";
        QTest::newRow("restored from the default folder")
            << "install-cached" << QString() << QStringList{"restored"}
            << "tinyport:x64-linux installed, restored from cache";
    }

    // Reads outcomes and warnings separately from the same lines and puts both into one summary,
    // so the text shows that a warning is added after the result without turning it into a
    // failure.
    void originsAndCacheWarnings()
    {
        QFETCH(QString, capture);
        QFETCH(QString, sources);
        CommandStatus status;
        status.binarySource = sources;
        const QStringList lines = fixtureLines(capture + ".txt");
        BatchSummary summary;
        summary.packages = packageOutcomes(Install, lines, status);
        summary.cacheWarnings = cacheWarnings(lines, status);
        QStringList origins;
        for (const PackageOutcome &p : summary.packages)
            origins << (p.origin == PackageOutcome::Built      ? "built"
                        : p.origin == PackageOutcome::Restored ? "restored"
                                                               : "?");
        QTEST(origins, "origins");
        QTEST(batchOutcomeText(summary), "text");
    }

    // The cause of a failed package, named: the build log's first error line
    // (the err log read from the tool's root), or the download failure with
    // the proxy variables the tool's advice names.
    void failureCausesThroughTheRunner()
    {
        Announcements seen;
        VCPKGProcess::install(QStringLiteral("failport:x64-linux"));
        QVERIFY(seen.waitForBatch());
        // Taking the batch out empties the list, so the next waitForBatch really waits for the
        // next command.
        BatchSummary summary = seen.batches.takeFirst();
        QCOMPARE(summary.causes.size(), 1);
        FailureCause cause = summary.causes.first();
        const QString root = tool.folder();
        QCOMPARE(cause.kind, FailureCause::BuildError);
        QCOMPARE(cause.package, QStringLiteral("failport:x64-linux"));
        QCOMPARE(cause.line, QStringLiteral("broken.c:3:14: error: expected ; before } token"));
        QCOMPARE(cause.logs, (QStringList{root + "/buildtrees/failport/build-x64-linux-out.log",
                                          root + "/buildtrees/failport/build-x64-linux-err.log"}));
        // Both logs are offered in the order the tool listed them, but firstLog is the second one,
        // the err log, because the error line was found there.
        QCOMPARE(cause.firstLog, cause.logs.at(1));
        QCOMPARE(cause.logLine, 0);
        QCOMPARE(cause.outputMark, QStringLiteral("Installing 1/1 failport:x64-linux@0.1.0..."));
        QCOMPARE(cause.issueBody, root + "/installed/vcpkg/issue_body.md");
        QVERIFY(
            cause.issueUrl.startsWith(QLatin1String("https://github.com/microsoft/vcpkg/issues/new?title=")));
        QCOMPARE(
            batchOutcomeText(summary),
            QStringLiteral("failport:x64-linux failed: broken.c:3:14: error: expected ; before } token"));

        tool.setControl(QStringLiteral("install.file=install-offline-zlib"));
        VCPKGProcess::install(QStringLiteral("zlib:x64-linux"));
        QVERIFY(seen.waitForBatch());
        summary = seen.batches.takeFirst();
        QCOMPARE(summary.causes.size(), 1);
        cause = summary.causes.first();
        // This cause comes from the tool's output, where curl's message is quoted as it stands.
        // The proxy variables named in the advice are collected in order and repeated by help().
        QCOMPARE(cause.kind, FailureCause::DownloadFailed);
        QCOMPARE(cause.line,
                 QStringLiteral("curl operation failed with error code 6 (Couldn't resolve host name)."));
        QCOMPARE(cause.proxyVariables, (QStringList{"HTTPS_PROXY", "HTTP_PROXY"}));
        QVERIFY(cause.help().contains(QLatin1String("HTTPS_PROXY / HTTP_PROXY")));
        // With several outcomes in a batch the cause follows at the end under the package's name.
        // With a single one, as for failport above, it is joined directly to the word failed.
        QCOMPARE(batchOutcomeText(summary),
                 QStringLiteral("2 installed (vcpkg-cmake, vcpkg-cmake-config); 1 failed: zlib; built, no "
                                "cache held the build: vcpkg-cmake, "
                                "vcpkg-cmake-config; "
                                "zlib: the source could not be downloaded (no network?)"));

        // Refused before building, on standard error: the tool's line is the cause, and where to look.
        tool.setControl(QStringLiteral("install.file=install-windows-triplet-on-linux\ninstall.exit=1\n"));
        VCPKGProcess::install(QStringLiteral("tinyport:x64-windows"));
        QVERIFY(seen.waitForBatch());
        summary = seen.batches.takeFirst();
        QCOMPARE(summary.causes.size(), 1);
        cause = summary.causes.first();
        QCOMPARE(cause.kind, FailureCause::ToolError);
        QCOMPARE(cause.package, QStringLiteral("tinyport:x64-windows"));
        // outputCause keeps the tool's line whole, with its "error: " in front. The batch text
        // below drops that prefix, since it already says that the package failed.
        QCOMPARE(cause.outputCause,
                 QStringLiteral("error: in triplet x64-windows: Use of Visual Studio's Developer "
                                "Prompt is unsupported on non-Windows hosts."));
        QVERIFY(cause.help().contains(QLatin1String("Windows triplets")));
        QCOMPARE(batchOutcomeText(summary),
                 QStringLiteral("tinyport:x64-windows failed: in triplet x64-windows: Use of Visual Studio's "
                                "Developer Prompt is unsupported on non-Windows hosts."));
    }

    // A program the tool's scripts could not find is named, with what to do;
    // an error the program knows nothing of is the tool's own words.
    void causesFromTheToolsWords_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("help");
        // These lines frame each case the way the tool prints a failing build, so the rows differ
        // only in what stands between them. The package libx:x64-linux can be read from the frame
        // alone.
        const QStringList start{"Installing 1/1 libx:x64-linux@1.0...", "Building libx:x64-linux@1.0..."};
        const QStringList end{"error: building libx:x64-linux failed with: BUILD_FAILED"};
        QTest::newRow("a missing program")
            << start +
                   QStringList{"CMake Error at scripts/cmake/vcpkg_find_acquire_program.cmake:166 (message):",
                               "  Could not find autoconf.  Please install it via your package manager:",
                               "      sudo apt-get install autoconf"} +
                   end
            << "libx: autoconf is needed and was not found"
            << "Install autoconf with the system's package manager, then try again.";
        // The "error: " prefix is cut from the summary and the rest is left as the tool wrote it.
        // With no known remedy the help is empty.
        QTest::newRow("the tool's own error")
            << start + QStringList{"error: the patch 0001-fix.patch does not apply"} + end
            << "libx: the patch 0001-fix.patch does not apply"
            << "";
        // The closing "error: building libx:x64-linux failed with" line is in the frame of each
        // row, but it only reports the failure. It must not be taken for the cause, so the summary
        // falls back to a general sentence.
        QTest::newRow("nothing said") << start + end << "libx: the build failed"
                                      << "";
    }
    void causesFromTheToolsWords()
    {
        QFETCH(QStringList, lines);
        const QList<FailureCause> causes = failureCauses(lines);
        QCOMPARE(causes.size(), 1);
        QCOMPARE(causes.first().package, QStringLiteral("libx:x64-linux"));
        QTEST(causes.first().summary(), "summary");
        QTEST(causes.first().help(), "help");
    }

    // A log that is gone, not a plain file, or huge: said, never a hang.
    void readingLogs_data()
    {
        // The column kind chooses what the test puts at the path, and nothing is created for
        // "missing". The column problem is a part of the expected message, empty when the log
        // should be readable.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("cut");
        QTest::newRow("missing") << "missing"
                                 << "is no longer there" << false;
        QTest::newRow("a pipe") << "fifo"
                                << "is not a plain file" << false;
        QTest::newRow("a folder") << "folder"
                                  << "is not a plain file" << false;
        QTest::newRow("20 MiB: its end") << "huge"
                                         << "" << true;
    }
    void readingLogs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        const QString path = scratch.filePath(QStringLiteral("log-") + kind);
        if (kind == QLatin1String("fifo") && TestPlatform::onWindows())
            QSKIP("Windows has no FIFOs");
        // Opening a FIFO to read blocks until something opens it to write, and nothing does here.
        // What sort of file it is has to be settled before such an open, or the test would hang.
        if (kind == QLatin1String("fifo"))
            QVERIFY(TestPlatform::makeFifo(path));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        if (kind == QLatin1String("huge")) {
            // Writes 200 * 1024 lines of 100 bytes, 20,480,000 bytes in all, and then the line
            // with the error. The QFile ends with this block, which flushes and closes it before
            // the log is read.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line(99, 'x');
            for (int i = 0; i < 200 * 1024; ++i)
                file.write(line + '\n');
            file.write("the last line: error: it broke\n");
        }
        const LogText log = readLogTail(path);
        // An empty problem is compared with isEmpty and not with contains, because each string
        // contains the empty string and an unexpected message would pass.
        QVERIFY2(problem.isEmpty() ? log.problem.isEmpty() : log.problem.contains(problem),
                 qPrintable(log.problem));
        QTEST(log.cut, "cut");
        if (log.cut) {
            QVERIFY(log.text.size() <= logReadLimit);
            // The cut can fall anywhere in a line, so a first line of exactly 99 characters shows
            // that a partial one was dropped. The text is plain ASCII, so its length in characters
            // equals its length in bytes.
            QVERIFY(
                log.text.startsWith(QString(99, QLatin1Char('x')) + QLatin1Char('\n'))); // a whole line first
            const QStringList lines = log.text.split(QLatin1Char('\n'));
            // firstErrorLine gives an index into the list. The error stands after all the filler,
            // so finding it also shows that the end of the file was kept.
            QCOMPARE(lines.at(firstErrorLine(lines)), QStringLiteral("the last line: error: it broke"));
        }
    }

    // Expected answers are no failures: a plan that would rebuild, an upgrade's dry run.
    void plansAnsweredByDesign()
    {
        Announcements seen;
        tool.setControl(QStringLiteral("install-dry-run.file=install-dry-run-feature-rebuild"));
        // Both requests go out before the event loop runs again, and both results are expected in
        // the one batch waited for below.
        runner()->request(InstallPlan,
                          {QStringLiteral("--dry-run"), QStringLiteral("tinyapp[gui]:x64-linux")});
        runner()->request(UpgradePlan, {});
        QVERIFY(seen.waitForBatch());
        QCOMPARE(seen.results.size(), 2);
        for (const CommandResult &result : qAsConst(seen.results)) {
            QCOMPARE(result.status.code, 1);
            // The exit code stays 1 and is not rewritten to success. The separate flag is what
            // makes failed() answer no, and with it the closing line and the batch's failures stay
            // empty.
            QVERIFY(result.status.answeredByDesign);
            QVERIFY(!result.status.failed());
        }
        QCOMPARE(seen.text(OutputKind::Closing), QString());
        QVERIFY(seen.batches.first().failures.isEmpty());
        // The answer names the request it answers.
        QCOMPARE(seen.results.first().status.arguments,
                 (QStringList{QStringLiteral("--dry-run"), QStringLiteral("tinyapp[gui]:x64-linux")}));
        QCOMPARE(seen.results.first().status.program, tool.program());

        // So is a registry's versions check that names what is wrong.
        tool.setControl(QStringLiteral(
            "x-ci-verify-versions.file=x-ci-verify-versions.txt\nx-ci-verify-versions.exit=1"));
        // askIn runs the command in a folder of the caller's choice and gives back a reply object,
        // whose finished signal brings this one result. The command still ends a batch, which the
        // recorder sees as its second.
        CommandReply *verified = runner()->askIn(tool.folder(), VerifyVersions, {});
        CommandResult checked;
        bool ended = false;
        connect(verified, &CommandReply::finished, this, [&](const CommandResult &result, CommandReply::End) {
            checked = result;
            ended = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return ended; }, 20000));
        QCOMPARE(checked.status.code, 1);
        QVERIFY(checked.status.answeredByDesign);
        // The first batch is still in the list, so waitForBatch would return at once. Waiting for
        // the count makes sure that last() is the batch of the versions check.
        QVERIFY(QTest::qWaitFor([&] { return seen.batches.size() >= 2; }, 20000));
        QVERIFY(seen.batches.last().failures.isEmpty());

        // A plan the tool could not make is a failure, whatever its type.
        tool.setControl(QString());
        // The request has the same type as the first plan in this test, but this time the status
        // counts as failed. The type alone therefore does not make an exit code an expected
        // answer; what the tool printed matters too.
        runner()->request(InstallPlan, {QStringLiteral("--dry-run"), QStringLiteral("nosuchport:x64-linux")});
        QVERIFY(QTest::qWaitFor([&] { return seen.batches.size() >= 3; }, 20000));
        QVERIFY(seen.results.last().status.failed());
        QCOMPARE(seen.batches.last().failures.size(), 1);
    }

    // A file that is gone drops the rest of the batch and says why, once.
    void aVanishedToolDropsTheBatch()
    {
        QTemporaryDir gone;
        const QString path = gone.filePath(QStringLiteral("vcpkg"));
        QVERIFY(QFile::copy(tool.program(), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        Announcements seen;
        QStringList reasons;
        // Declared after reasons and so destroyed before it. The connection to the shared runner
        // ends with this object, and no late signal can reach a list that is gone.
        QObject context;
        connect(runner(), &VCPKGProcess::toolUnavailable, &context,
                [&reasons](const QString &r) { reasons << r; });
        // A command of the good tool holds the queue while the rest is asked for.
        tool.setControl(QStringLiteral("version.hang_ms=300"));
        VCPKGProcess::version();
        // The version command must already be running with the good tool before another is set.
        // The copy still exists when it is chosen and is removed before the queued commands get
        // their turn, so it vanishes between choice and use.
        QVERIFY(tool.waitForCalls(1));
        useTool(path);
        QVERIFY(QFile::remove(path));
        VCPKGProcess::list();
        VCPKGProcess::search();
        VCPKGProcess::install(QStringLiteral("zlib:x64-linux"));
        QVERIFY(seen.waitForBatch());
        QCOMPARE(seen.results.size(),
                 2); // the version, then the list; the rest would have failed the same way
        seen.results.removeFirst();
        // Three commands were waiting for the missing file, but the reason is announced a single
        // time, by the first one that tried. The same text is kept as the batch's toolProblem,
        // while failures stays empty.
        QCOMPARE(
            reasons,
            QStringList{QStringLiteral("the file %1 no longer exists").arg(QDir::toNativeSeparators(path))});
        QCOMPARE(seen.batches.first().toolProblem, reasons.first());
        QVERIFY(seen.batches.first().failures.isEmpty());
        QVERIFY(!runner()->isBusy());
        useTool(tool.program());
    }

    void defaultTriplets_data()
    {
        // The column environment is the value of the user's triplet setting; cpu and system are
        // the machine's names as the system reports them. They are translated into vcpkg's words,
        // for example darwin to osx and i386 to x86.
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("triplet");
        QTest::newRow("x64 Linux") << ""
                                   << "x86_64"
                                   << "linux"
                                   << "x64-linux";
        QTest::newRow("arm64 macOS") << ""
                                     << "arm64"
                                     << "darwin"
                                     << "arm64-osx";
        QTest::newRow("x86 Windows") << ""
                                     << "i386"
                                     << "winnt"
                                     << "x86-windows";
        // A given value beats the detected machine and is trimmed of the spaces around it. An
        // unknown processor, as in the next row, gives an empty triplet and not a guess.
        QTest::newRow("the variable wins") << " x64-linux-dynamic "
                                           << "x86_64"
                                           << "linux"
                                           << "x64-linux-dynamic";
        QTest::newRow("unknown machine") << ""
                                         << "riscv64"
                                         << "linux"
                                         << "";
    }

    // The machine is passed in as arguments and not looked up, so the rows for each system can be
    // checked on any one host.
    void defaultTriplets()
    {
        QFETCH(QString, environment);
        QFETCH(QString, cpu);
        QFETCH(QString, system);
        QTEST(defaultTriplet(environment, cpu, system), "triplet");
    }

    // What a host cannot build, as the tool refuses it (or its toolchain is missing there).
    void tripletsAHostCannotBuild_data()
    {
        // builds is true when no problem is reported. The middle rows matter most: a triplet for
        // another system is not refused merely for being foreign, since mingw and android can be
        // cross-compiled from Linux, while windows, uwp and osx cannot.
        QTest::addColumn<QString>("triplet");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<bool>("builds");
        QTest::newRow("linux on linux") << "x64-linux"
                                        << "linux" << true;
        QTest::newRow("windows on linux") << "x64-windows"
                                          << "linux" << false;
        QTest::newRow("static windows on linux") << "x64-windows-static-md"
                                                 << "linux" << false;
        QTest::newRow("uwp on linux") << "arm64-uwp"
                                      << "linux" << false;
        QTest::newRow("mingw on linux: a cross compiler") << "x64-mingw-dynamic"
                                                          << "linux" << true;
        QTest::newRow("osx on linux") << "arm64-osx"
                                      << "linux" << false;
        QTest::newRow("osx on macOS") << "arm64-osx"
                                      << "darwin" << true;
        QTest::newRow("android on linux") << "arm64-android"
                                          << "linux" << true;
        QTest::newRow("windows on windows") << "x64-windows"
                                            << "winnt" << true;
        QTest::newRow("linux on windows") << "x64-linux"
                                          << "winnt" << false;
    }
    // Only whether there is an objection is compared, not its wording, so the message can change
    // without touching these rows.
    void tripletsAHostCannotBuild()
    {
        QFETCH(QString, triplet);
        QFETCH(QString, kernel);
        QTEST(tripletHostProblem(triplet, kernel).isEmpty(), "builds");
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source file
// and not in a header. It has to come after the class, as the generated code refers to its full
// definition.
TARNWICK_CORE_TEST_MAIN(TestToolCommands)
#include "TestToolCommands.moc"

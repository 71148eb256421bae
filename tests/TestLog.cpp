/*
 * Runs a small logging program, LOG_PROBE, as a child process in a temporary folder and judges it
 * from outside by App.log, standard error and exit code. A test first prepares what lies in the
 * log's place (nothing, an older log, a FIFO, a folder or a read-only file), then calls runProbe,
 * which waits for the child. The count given to the child sets how many messages it writes, and
 * the expected line totals follow from it. The tests share no state, since each makes its own
 * folder and process.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "TestPlatform.h"

// The log as a separate process writes it: App.log in its current folder and standard error.
class TestLog : public QObject
{
    Q_OBJECT

    // asUser: as an ordinary user, for whom permissions hold (the suite may run as root).
    static QProcess *runProbe(const QString &folder, int count, bool asUser = false)
    {
        // The caller owns the process. Tests hold it in a QScopedPointer declared after the
        // QTemporaryDir, so the process object goes before the folder is removed.
        auto *probe = new QProcess;
        probe->setWorkingDirectory(folder);
        // Root passes over permission bits, so setpriv first switches to an unprivileged user and
        // group and then runs the probe.
        if (asUser && TestPlatform::runsAsRoot())
            probe->start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                     QStringLiteral(LOG_PROBE), QString::number(count)});
        else
            probe->start(QStringLiteral(LOG_PROBE), {QString::number(count)});
        // Gives up after 30 seconds without reporting it; a probe that still hangs shows in its
        // state().
        probe->waitForFinished(30000);
        return probe;
    }

private slots:
    void linesFollowThePattern()
    {
        QTemporaryDir dir;
        QScopedPointer<QProcess> probe(runProbe(dir.path(), 200));
        QCOMPARE(probe->exitCode(), 0);
        QFile log(dir.filePath(QStringLiteral("App.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        QVERIFY(bytes.endsWith(" \n"));
        // The file was opened without QIODevice::Text, so a carriage return would arrive here
        // untranslated.
        QVERIFY(!bytes.contains('\r'));
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // 200 messages from the gui side, 200 from the worker and one last line: 2 * 200 + 1 =
        // 401.
        QCOMPARE(lines.size(), 401);
        // Anchored at both ends, so a line torn or mixed by two threads writing at once does not
        // match. The first group captures the thread's number.
        const QRegularExpression pattern(
            QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\] \\[default\\] \\[(\\d+)\\] "
                           "(\\S+:\\d+|unknown:0) => (gui|worker) message \\d+ with some text to make the "
                           "line longer than a "
                           "few words $"));
        QSet<QString> threads;
        for (const QString &line : lines.mid(0, 400)) {
            const QRegularExpressionMatch m = pattern.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            threads.insert(m.captured(1));
        }
        QCOMPARE(threads.size(), 2);
        QVERIFY(lines.last().endsWith(QLatin1String(" => last ")));
        // Standard error gets the same lines.
        const QString err = QString::fromUtf8(probe->readAllStandardError())
                                .replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QCOMPARE(err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 401);
    }

    void appendsToAnExistingLog()
    {
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("App.log")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier line \n");
        old.close();
        QScopedPointer<QProcess> probe(runProbe(dir.path(), 1));
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray bytes = old.readAll();
        QVERIFY(bytes.startsWith("earlier line \n"));
        // One earlier line plus 2 * 1 + 1 from the probe makes 4.
        QCOMPARE(bytes.count('\n'), 4);
    }

    void unopenableLogStillReachesStandardError_data()
    {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::newRow("read-only file") << true;
        QTest::newRow("folder in its place") << false;
    }

    // A FIFO in the log's place would block the program before its window
    // (opening a FIFO for writing waits for a reader): never opened.
    void aFifoLogDoesNotBlock()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no FIFOs");
        QTemporaryDir dir;
        QVERIFY(TestPlatform::makeFifo(dir.filePath(QStringLiteral("App.log"))));
        QScopedPointer<QProcess> probe(runProbe(dir.path(), 1));
        // A probe stuck in opening the FIFO would still be running after the wait. This comes
        // first because an exit code means nothing before the process has ended.
        QCOMPARE(probe->state(), QProcess::NotRunning);
        QCOMPARE(probe->exitCode(), 0);
        QVERIFY(QString::fromUtf8(probe->readAllStandardError())
                    .contains(QLatin1String("is not a regular file")));
    }

    void unopenableLogStillReachesStandardError()
    {
        QFETCH(bool, readOnlyFile);
        QTemporaryDir dir;
        // QTemporaryDir makes a folder for its owner alone, but the probe may run as another user.
        // Each hex digit is one of Qt's four permission groups, with 7 for read, write and
        // execute.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        const QString logPath = dir.filePath(QStringLiteral("App.log"));
        if (readOnlyFile) {
            QFile log(logPath);
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.close();
            QFile::setPermissions(logPath,
                                  QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadOther);
            // The probe runs as nobody when the test is root; else as the test's own user.
            if (!TestPlatform::runsAsRoot() && QFile(logPath).open(QIODevice::WriteOnly | QIODevice::Append))
                QSKIP("a read-only file can still be written here (Wine run as root)");
        } else {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("App.log")));
        }
        // Only the read-only row needs the ordinary user: a folder cannot be opened as a file for
        // writing even by root.
        QScopedPointer<QProcess> probe(runProbe(dir.path(), 1, readOnlyFile));
        QCOMPARE(probe->exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe->exitCode(), 0);
        const QString err = QString::fromUtf8(probe->readAllStandardError())
                                .replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QVERIFY(err.contains(QLatin1String(" => gui message 0 with some text")));
        if (readOnlyFile) {
            QVERIFY(err.contains(QLatin1String(" \nCannot open log file:App.log")));
            // The notice follows the log line and has no newline of its own, so it ends the
            // output.
            QVERIFY(err.endsWith(QLatin1String(" => last \nCannot open log file:App.log")));
        } else { // not a regular file: said once, never opened
            QCOMPARE(err.count(QLatin1String("is not a regular file")), 1);
            QVERIFY(err.endsWith(QLatin1String(" => last \n")));
        }
        if (readOnlyFile)
            QCOMPARE(QFileInfo(logPath).size(), qint64(0));
    }
};

// No GUI application is needed here, as the logging happens in the child process.
QTEST_GUILESS_MAIN(TestLog)
#include "TestLog.moc"

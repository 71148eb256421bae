// What fills the disk under the tool's root, and cleaning it: sizes as du
// counts them, links never followed out, the tool's locks respected.
#include "CoreTestMain.h"
#include "FakeTool.h"

#include "diskusage/DiskTree.h"
#include "diskusage/DiskUsage.h"
#include "diskusage/DiskUsageController.h"
#include "diskusage/ToolProcesses.h"
#include "runner/VCPKGProcess.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

// Each test lays out files under the fake tool's folder, drives a DiskUsageController through
// countWith() and cleanWith(), then checks both the reported numbers and what is left on disk. The
// command runner is one instance shared by all tests, so a test must leave it idle and with its
// settings put back.
class TestDiskUsage : public QObject
{
    Q_OBJECT
    FakeTool tool;

    // Creates the missing parent folders, then a file of exactly that many bytes. The size is
    // narrowed to int and the content is built in memory, so a huge file has to be made another
    // way, as the sparse case does. A failing QVERIFY returns from this helper alone; the calling
    // test goes on, already marked as failed.
    static void put(const QString &path, qint64 bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(int(bytes), 'x'));
    }
    QString root() const { return tool.folder(); }
    // A tool from before the 2026 lock change, started elsewhere (not a child of
    // ours), takes no lock: its process alone says that it runs.
    void cleanRefusedForAnUnlockedTool(DiskUsageController &controller, const CleanChoice &packages)
    {
        // The listing is told to hang so that its process is still there while the clean is
        // attempted.
        tool.setControl(QStringLiteral("list.hang=1"));
        QVERIFY(QProcess::startDetached(tool.program(), {QStringLiteral("list")}));
        QList<qint64> running;
        // The assignment sits inside the polled condition: the processes are looked up again on
        // each try, and the list that ended the wait is the one used below for the process number.
        QTRY_VERIFY(!(running = runningToolProcesses(tool.program())).isEmpty());
        const Cleaned outcome = cleanWith(controller, packages);
        QVERIFY2(
            outcome.refused.startsWith(QStringLiteral("vcpkg is running (process %1)").arg(running.first())),
            qPrintable(outcome.refused));
        QVERIFY(QFileInfo::exists(root() + QStringLiteral("/packages/zlib_x64-linux/lib/libz.a")));
        // A detached process has no QProcess object to end it, so it is killed by number. Waiting
        // until it is gone keeps it from refusing the cleans that follow in the calling test.
        TestPlatform::killProcess(running.first());
        QTRY_VERIFY(runningToolProcesses(tool.program()).isEmpty());
    }

    // A port's build tree as the tool leaves it: sources and objects in folders, logs beside them.
    void buildTree(const QString &port, qint64 objects)
    {
        // The logs add up to 1000 bytes and the source to 3000. With 5000 bytes of objects the
        // files hold 9000 in all, of which 8000 go when the logs are kept.
        const QString dir = root() + QStringLiteral("/buildtrees/") + port;
        put(dir + QStringLiteral("/src/v1/main.c"), 3000);
        put(dir + QStringLiteral("/x64-linux-dbg/main.o"), objects);
        put(dir + QStringLiteral("/build-x64-linux-out.log"), 700);
        put(dir + QStringLiteral("/stdout-x64-linux.log"), 300);
    }

    // The three arguments of the controller's cleaned signal. If the signal does not come in time,
    // freed stays at -1, which fails the lower bounds the tests set on it.
    struct Cleaned
    {
        qint64 freed = -1;
        QStringList failed;
        QString refused;
    };
    static Cleaned cleanWith(DiskUsageController &controller, const CleanChoice &choice)
    {
        Cleaned outcome;
        // The spy must exist before clean() is called, because the signal may be emitted during
        // that call, for instance on a refusal. The wait is then skipped; otherwise it would sit
        // out 20 seconds for a second signal.
        QSignalSpy cleaned(&controller, &DiskUsageController::cleaned);
        controller.clean(choice);
        if (cleaned.isEmpty() && !cleaned.wait(20000))
            return outcome;
        outcome.freed = cleaned.first().at(0).toLongLong();
        outcome.failed = cleaned.first().at(1).toStringList();
        outcome.refused = cleaned.first().at(2).toString();
        return outcome;
    }
    static DiskReport countWith(DiskUsageController &controller)
    {
        // Same order as in cleanWith(): spy first, then the call, and a wait only if no signal has
        // come yet. On a timeout the caller gets a default report, which then fails its checks on
        // ports or sizes.
        QSignalSpy counted(&controller, &DiskUsageController::counted);
        controller.count();
        if (counted.isEmpty())
            counted.wait(20000);
        return counted.isEmpty() ? DiskReport() : counted.first().first().value<DiskReport>();
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so all rows of
    // awkwardTrees() start without build trees or packages.
    void init()
    {
        tool.reset();
        tool.use();
        // The "linkedroot" row leaves buildtrees/ as a link to a temporary folder that is gone by
        // now. removeRecursively() would find no folder there and leave the dangling link in
        // place, so the link is first removed as a file.
        if (QFileInfo(root() + QStringLiteral("/buildtrees")).isSymLink())
            QFile::remove(root() + QStringLiteral("/buildtrees"));
        QDir(root() + QStringLiteral("/buildtrees")).removeRecursively();
        QDir(root() + QStringLiteral("/packages")).removeRecursively();
    }

    // Runs after a failed test too, so a command still running from one test does not reach into
    // the next.
    void cleanup() { tool.waitUntilQuiet(); }

    // du -sb's apparent sizes, counted as the user who runs the program: an
    // unreadable folder is named and counts as what can be seen of it.
    void sizesAreWhatDuCounts()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no user to switch to, nor du");
        QTemporaryDir outside;
        // Reachable only through the links made below: if either were followed, these 50000 bytes
        // would push our count above du's.
        put(outside.filePath(QStringLiteral("big.bin")), 50000);
        buildTree(QStringLiteral("tinyport"), 12345);
        buildTree(QStringLiteral("zlib"), 777);
        const QString trees = root() + QStringLiteral("/buildtrees");
        put(trees + QStringLiteral("/zlib/src/v1/deep/er/still.h"), 42);
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("big.bin")),
                            trees + QStringLiteral("/zlib/src/big-link")));
        QVERIFY(QFile::link(outside.path(), trees + QStringLiteral("/outside-folder")));
        put(trees + QStringLiteral("/tinyport/locked/secret.bin"), 9999);
        // Mode 0 lets an ordinary user neither list nor enter the folder, so secret.bin must be
        // missing from our count just as it is from du's.
        QVERIFY(chmod(QFile::encodeName(trees + QStringLiteral("/tinyport/locked")).constData(), 0) == 0);
        // The way down must be open to the user the count runs as.
        for (QString dir = trees; dir.size() > 1 && dir != QStringLiteral("/tmp");
             dir = QFileInfo(dir).absolutePath())
            chmod(QFile::encodeName(dir).constData(), 0755);

        // As nobody when the tests run as root, who reads everything.
        const std::optional<QByteArray> seen = TestPlatform::asNobody([&] {
            // The same tree is measured in two ways, in one walk and port by port, and du gives
            // the figure both must match.
            const TreeSize ours = measureTree(trees);
            const DiskReport report = countDiskUsage(root(), outside.path(), nullptr);
            // Stays -1 if du cannot be started or prints no number. Its complaint about the locked
            // folder is sent to /dev/null; the total it still prints is what counts.
            long long du = -1;
            if (FILE *p = popen(("du -sb '" + trees.toStdString() + "' 2>/dev/null").c_str(), "r")) {
                if (fscanf(p, "%lld", &du) != 1)
                    du = -1;
                pclose(p);
            }
            // The results leave the callback as one line of seven fields, taken apart again at the
            // spaces below. A new value must be added to the field count there, and no path in the
            // line may contain a space.
            const QByteArray line = QByteArray::number(ours.bytes) + ' ' +
                                    QByteArray::number(report.folders.first().size.bytes) + ' ' +
                                    QByteArray::number(du) + ' ' +
                                    QFile::encodeName(ours.unreadable.join(QLatin1Char(','))) + ' ' +
                                    QByteArray::number(report.ports.size()) + ' ' +
                                    QFile::encodeName(report.ports.value(0).port) + ' ' +
                                    QByteArray::number(report.ports.value(0).logBytes);
            return line;
        });
        // Done before the first check, since a failing QVERIFY returns at once and would leave a
        // folder that the next init() cannot empty.
        chmod(QFile::encodeName(trees + QStringLiteral("/tinyport/locked")).constData(), 0755);
        QVERIFY(seen);
        const QByteArray answer = *seen;
        const QList<QByteArray> fields = answer.split(' ');
        QCOMPARE(fields.size(), 7);
        // The files of tinyport visible to the user alone hold 12345 + 3000 + 1000 = 16345 bytes,
        // so a du that failed (-1) or saw just empty folders falls below the bound. Without this,
        // equal but meaningless numbers could pass the next two checks.
        QVERIFY2(fields[2].toLongLong() > 16000, answer.constData()); // du ran and saw the files
        QCOMPARE(fields[0], fields[2]);                               // the whole tree at once
        QCOMPARE(fields[1], fields[2]);                               // port by port, summed
        QCOMPARE(QString::fromUtf8(fields[3]), trees + QStringLiteral("/tinyport/locked"));
        QCOMPARE(fields[4], QByteArray("2"));        // the link to a folder is no port
        // tinyport has 16345 visible bytes in files, zlib 3000 + 777 + 1000 + 42 = 4819.
        QCOMPARE(fields[5], QByteArray("tinyport")); // largest first
        QCOMPARE(fields[6], QByteArray("1000"));     // its logs
    }

    // One port's build tree with its logs kept; then every build tree; what a
    // link points to outside stays; the lock files stay.
    void cleaningKeepsLogsAndWhatLinksPointTo()
    {
        QTemporaryDir outside;
        put(outside.filePath(QStringLiteral("keep/me.txt")), 100);
        buildTree(QStringLiteral("tinyport"), 5000);
        buildTree(QStringLiteral("zlib"), 6000);
        const QString trees = root() + QStringLiteral("/buildtrees");
        // One link to a folder and one to a file: deleting must remove the links themselves and
        // leave keep/me.txt outside alone.
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("keep")),
                            trees + QStringLiteral("/tinyport/src/linked-folder")));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("keep/me.txt")),
                            trees + QStringLiteral("/zlib/linked-file")));
        put(root() + QStringLiteral("/packages/zlib_x64-linux/lib/libz.a"), 4000);

        DiskUsageController controller(VCPKGProcess::instance(), nullptr);
        const DiskReport before = countWith(controller);
        QCOMPARE(before.ports.size(), 2);
        CleanChoice choice;
        // Naming a port limits the clean to its tree; the default choice further down, with no
        // port named, covers all of them.
        choice.ports = QStringList{QStringLiteral("tinyport")};
        choice.keepLogs = true;
        Cleaned outcome = cleanWith(controller, choice);
        QVERIFY2(outcome.refused.isEmpty() && outcome.failed.isEmpty(),
                 qPrintable(outcome.refused + outcome.failed.join(';')));
        // 3000 bytes of source and 5000 of objects. A lower bound, because the removed folders may
        // add their own sizes.
        QVERIFY(outcome.freed >= 8000);
        // An exact list: src/, with the link inside it, and the object folder must be gone, and
        // both logs must remain.
        QCOMPARE(QDir(trees + QStringLiteral("/tinyport")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"build-x64-linux-out.log", "stdout-x64-linux.log"}));
        QVERIFY(QFileInfo::exists(trees + QStringLiteral("/zlib/x64-linux-dbg/main.o")));

        outcome = cleanWith(controller, CleanChoice());
        QVERIFY(outcome.refused.isEmpty() && outcome.failed.isEmpty());
        // zlib's objects, source and logs, 6000 + 3000 + 1000, plus the 1000 bytes of tinyport
        // logs the first clean kept: 11000 in all.
        QVERIFY(outcome.freed >= 6000 + 3000 + 1000 + 1000);
        // The test itself does not create this file, and it is the one entry that may remain once
        // everything is cleaned.
        QCOMPARE(QDir(trees).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"vcpkg-running.lock"});
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("keep/me.txt"))));

        choice = CleanChoice();
        // A fresh choice acts on build trees, so packages have to be chosen explicitly.
        choice.what = DiskFolderKind::Packages;
        outcome = cleanWith(controller, choice);
        QVERIFY(outcome.freed >= 4000);
        QCOMPARE(
            QDir(root() + QStringLiteral("/packages")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"vcpkg-running.lock"});
    }

    // Nothing is deleted while a vcpkg holds its lock, ours or another's.
    void aCleanWaitsForEveryVcpkg()
    {
        put(root() + QStringLiteral("/packages/zlib_x64-linux/lib/libz.a"), 4000);
        DiskUsageController controller(VCPKGProcess::instance(), nullptr);
        countWith(controller);
        CleanChoice packages;
        packages.what = DiskFolderKind::Packages;

        // Another vcpkg, started outside the program, building under the same root.
        const QString lock = root() + QStringLiteral("/packages/vcpkg-running.lock");
        // The fake install starts a child that holds the lock and then hangs, as a real build
        // would keep it for a long time.
        tool.setControl(QStringLiteral("install.child_lock=%1\ninstall.hang=1").arg(lock));
        QProcess other;
        other.start(tool.program(), {QStringLiteral("install"), QStringLiteral("zlib")});
        QVERIFY(other.waitForStarted());
        // That the process has started does not yet mean the lock is taken, so the test waits for
        // the child's note before it tries to clean.
        QTRY_COMPARE(tool.notes(QStringLiteral("child")).size(), 1);
        Cleaned outcome = cleanWith(controller, packages);
        QVERIFY2(
            outcome.refused.startsWith(
                QStringLiteral("Another vcpkg is running (it holds %1)").arg(QDir::toNativeSeparators(lock))),
            qPrintable(outcome.refused));
        QVERIFY(QFileInfo::exists(root() + QStringLiteral("/packages/zlib_x64-linux/lib/libz.a")));
        // The note holds the child's process number. Child and parent are killed separately,
        // because ending the parent does not end its child, and a surviving child would keep the
        // lock.
        TestPlatform::killProcess(tool.notes(QStringLiteral("child")).first().toLongLong());
        other.kill();
        QVERIFY(other.waitForFinished());

        // Every Windows release of the tool takes its locks: a tool without one is Linux's alone.
        if (!TestPlatform::onWindows())
            cleanRefusedForAnUnlockedTool(controller, packages);
        // A failing check inside the helper returns only from the helper, so the failure has to be
        // passed on here by hand.
        if (QTest::currentTestFailed())
            return;
        // The helper replaced the control text with its own, so the hanging install is set up once
        // more.
        tool.setControl(QStringLiteral("install.child_lock=%1\ninstall.hang=1").arg(lock));

        // Ours: a command that runs.
        tool.clearLog();
        // The log was cleared just before, so the one command waited for is this install and not
        // an earlier one. It is set to take the same lock as the other vcpkg did, yet the refusal
        // must speak of our own running command.
        VCPKGProcess::instance()->request(Install, {QStringLiteral("zlib:x64-linux")});
        QVERIFY(tool.waitForCommands(1));
        outcome = cleanWith(controller, packages);
        QVERIFY2(outcome.refused.startsWith(QLatin1String("A command is running")),
                 qPrintable(outcome.refused));
        VCPKGProcess::instance()->stop();
        tool.waitUntilQuiet();
        // The tool's process can be gone before the runner has handled its end, so the runner's
        // own state is polled as well, with the event loop running. Cleaning while it is still
        // busy would be refused again.
        QVERIFY(QTest::qWaitFor([] { return !VCPKGProcess::instance()->isBusy(); }, 20000));
        // Without the hang and the lock, the choice that was refused before must now go through,
        // which shows that a refusal does not outlast its cause.
        tool.setControl(QString());
        outcome = cleanWith(controller, packages);
        QVERIFY2(outcome.refused.isEmpty(), qPrintable(outcome.refused));
        QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/packages/zlib_x64-linux")));
    }

    // While the program deletes, commands asked wait and run after it: the
    // runner holds its queue only when nothing runs or waits.
    void commandsWaitForAClean()
    {
        VCPKGProcess *runner = VCPKGProcess::instance();
        QVERIFY(runner->holdIfIdle());
        QVERIFY(!runner->holdIfIdle()); // held once
        // Queued behind the hold: the runner already reports itself busy although no process has
        // been started for it.
        runner->request(List, {});
        QVERIFY(runner->isBusy());
        // Taken before the hold is released, so a command that began while it was still in force
        // would show an earlier start time and fail the check below.
        const qint64 released = QDateTime::currentMSecsSinceEpoch();
        runner->releaseHold();
        QVERIFY(tool.waitForCommands(1));
        QTRY_VERIFY(!tool.spans().isEmpty());
        QVERIFY(tool.spans().first().begin >= released);
        // A running command refuses a hold: aCleanWaitsForEveryVcpkg.
    }

    // --clean-after-build goes to what builds, and only while asked for.
    void cleanAfterBuildOnlyWhenAsked()
    {
        VCPKGProcess *runner = VCPKGProcess::instance();
        runner->setCleanAfterBuild(true);
        runner->request(InstallPlan, {QStringLiteral("--dry-run"), QStringLiteral("tinyport:x64-linux")});
        runner->request(Install, {QStringLiteral("tinyport:x64-linux")});
        // Both commands must have reached the tool before the setting is switched off, so the
        // order in the final list does not depend on when the runner reads it.
        QVERIFY(tool.waitForCommands(2));
        runner->setCleanAfterBuild(false);
        runner->request(Install, {QStringLiteral("tinyport:x64-linux")});
        QVERIFY(tool.waitForCommands(3));
        // The dry run builds nothing and gets no flag, even though the setting was on when it was
        // asked for. The install that follows it has the flag appended after its own arguments.
        QCOMPARE(tool.commands(), (QStringList{"install --dry-run tinyport:x64-linux",
                                               "install tinyport:x64-linux --clean-after-build",
                                               "install tinyport:x64-linux"}));
    }

    // The cache counted is the one builds are stored to: the user's first writable folder, else the default.
    void theBinaryCacheInUse()
    {
        // Starts empty rather than from the system's environment, so a cache variable set on the
        // machine cannot change the answers.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/dev"));
        environment.insert(QStringLiteral("LOCALAPPDATA"), QStringLiteral("C:/Users/dev/AppData/Local"));
        const QString usersOwn = TestPlatform::onWindows()
                                     ? QStringLiteral("C:/Users/dev/AppData/Local/vcpkg/archives")
                                     : QStringLiteral("/home/dev/.cache/vcpkg/archives");
        QCOMPARE(binaryCacheFolderInUse({}, environment), usersOwn);
        BinaryCacheSource shared;
        shared.location = QStringLiteral("/mnt/team/cache/");
        // Copied from the shared source, whose access is left at its default and counts as
        // writable; only the folder and the access differ.
        BinaryCacheSource readOnly = shared;
        readOnly.location = QStringLiteral("/mnt/other");
        readOnly.access = BinaryCacheSource::Read;
        BinaryCacheSource byDefault;
        byDefault.kind = BinaryCacheSource::DefaultFolder;
        // The read-only folder comes first but is passed over, since builds cannot be stored
        // there. The trailing slash of the shared folder is dropped in the answer.
        QCOMPARE(binaryCacheFolderInUse({readOnly, shared}, environment), QStringLiteral("/mnt/team/cache"));
        // Order decides between writable sources: the default folder is listed first and wins over
        // the shared one.
        QCOMPARE(binaryCacheFolderInUse({byDefault, shared}, environment), usersOwn);
        // The variable moves the default folder itself, so the same source now gives another path.
        environment.insert(QStringLiteral("VCPKG_DEFAULT_BINARY_CACHE"), QStringLiteral("/srv/archives"));
        QCOMPARE(binaryCacheFolderInUse({byDefault}, environment), QStringLiteral("/srv/archives"));
    }

    // Trees as users and tools leave them: a file linked into two ports, a
    // buildtrees/ moved to another disk behind a link, a read-only folder, a
    // folder listed but not entered, another file system mounted inside.
    void awkwardTrees_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a hard link in two ports") << "hardlink";
        QTest::newRow("buildtrees/ a link to elsewhere") << "linkedroot";
        QTest::newRow("a read-only tree") << "readonly";
        QTest::newRow("a folder listed, not entered") << "noentry";
        QTest::newRow("a bind mount inside") << "mount";
        QTest::newRow("a 5 GB sparse file") << "sparse";
    }

    // Each row builds one kind of tree and checks it in its own branch; the last branch takes
    // "mount". The rows that change permissions or mount something must undo it even when a check
    // fails, or the next init() meets a tree it cannot clear.
    void awkwardTrees()
    {
        QFETCH(QString, kind);
        if (TestPlatform::onWindows())
            QSKIP("these trees are POSIX's: links, mode bits, bind mounts, sparse files");
        const QString trees = root() + QStringLiteral("/buildtrees");
        QTemporaryDir elsewhere;
        DiskUsageController controller(VCPKGProcess::instance(), nullptr);
        if (kind == QLatin1String("hardlink")) {
            put(trees + QStringLiteral("/a/big.o"), 100000);
            QDir().mkpath(trees + QStringLiteral("/b"));
            QVERIFY(TestPlatform::makeHardLink(trees + QStringLiteral("/a/big.o"),
                                               trees + QStringLiteral("/b/big.o")));
            const DiskReport report = countWith(controller);
            // Counted once, the 100000 bytes plus a few folders stay below 150000; counted in both
            // ports they would reach 200000.
            QVERIFY(report.folders.first().size.bytes < 150000); // the file once
            // The total summed over the ports must agree with one walk over the whole tree, so a
            // file already counted in one port has to be remembered in the next.
            QCOMPARE(report.folders.first().size.bytes, measureTree(trees).bytes);
        } else if (kind == QLatin1String("linkedroot")) {
            // A link cannot be made where a folder of that name stands. removeRecursively() also
            // succeeds when there is none.
            QVERIFY(QDir(trees).removeRecursively());
            QVERIFY(QFile::link(elsewhere.path(), trees));
            put(elsewhere.filePath(QStringLiteral("zlib/src/z.c")), 50000);
            put(elsewhere.filePath(QStringLiteral("zlib/build-x64-linux-out.log")), 600);
            const DiskReport report = countWith(controller);
            // The source file alone has 50000 bytes and the log 600 more, so the total passes the
            // bound only if the link at the root is followed, unlike links further down.
            QVERIFY2(report.folders.first().size.bytes > 50000,
                     qPrintable(QString::number(report.folders.first().size.bytes)));
            QCOMPARE(report.ports.size(), 1);
            QCOMPARE(report.ports.first().port, QStringLiteral("zlib"));
            CleanChoice keepLogs;
            keepLogs.keepLogs = true;
            const Cleaned kept = cleanWith(controller, keepLogs);
            QVERIFY2(kept.failed.isEmpty(), qPrintable(kept.failed.join(QLatin1Char('|'))));
            QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("zlib/src"))));
            QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("zlib/build-x64-linux-out.log"))));
            const Cleaned all = cleanWith(controller, CleanChoice());
            QVERIFY2(all.failed.isEmpty(), qPrintable(all.failed.join(QLatin1Char('|'))));
            QVERIFY(QFileInfo(trees).isSymLink()); // the link stays, what it held is gone
            QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("zlib"))));
        } else if (kind == QLatin1String("sparse")) {
            QDir().mkpath(trees + QStringLiteral("/big"));
            QFile sparse(trees + QStringLiteral("/big/image.bin"));
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            // Setting the length writes no data: the file claims 5,000,000,000 bytes, while a file
            // system with sparse files allocates next to nothing. put() would have to write them
            // all, and the size does not fit its int.
            QVERIFY(sparse.resize(qint64(5) * 1000 * 1000 * 1000));
            sparse.close();
            const DiskReport report = countWith(controller);
            QVERIFY(report.folders.first().size.bytes > qint64(5) * 1000 * 1000 * 1000);
            QVERIFY2(report.folders.first().size.allocated < 1024 * 1024,
                     qPrintable(QString::number(report.folders.first().size.allocated)));
            // The space taken by buildtrees/ itself belongs to no port, so it is subtracted before
            // the total is compared with the single port.
            QCOMPARE(report.ports.first().allocated,
                     report.folders.first().size.allocated - entrySize(trees, true, true));
            const Cleaned cleaned = cleanWith(controller, CleanChoice());
            // What a clean reports as freed is the space the disk gets back, not the 5 GB the file
            // appeared to hold.
            QVERIFY2(cleaned.freed < 1024 * 1024, qPrintable(QString::number(cleaned.freed)));
            QVERIFY(!QFileInfo::exists(trees + QStringLiteral("/big")));
        } else if (kind == QLatin1String("readonly")) {
            put(trees + QStringLiteral("/gomod/pkg/mod/cache/x.go"), 1000);
            // Removing an entry needs write permission on the folder that holds it. For an
            // ordinary user x.go cannot leave cache/, nor cache/ leave mod/, until the clean has
            // made these folders writable.
            QVERIFY(QFile::setPermissions(trees + QStringLiteral("/gomod/pkg/mod/cache"),
                                          QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(QFile::setPermissions(trees + QStringLiteral("/gomod/pkg/mod"),
                                          QFile::ReadOwner | QFile::ExeOwner));
            countWith(controller);
            const Cleaned cleaned = cleanWith(controller, CleanChoice());
            QVERIFY2(cleaned.failed.isEmpty(), qPrintable(cleaned.failed.join(QLatin1Char('|'))));
            QVERIFY(!QFileInfo::exists(trees + QStringLiteral("/gomod")));
        } else if (kind == QLatin1String("noentry")) {
            if (TestPlatform::runsAsRoot())
                QSKIP("root enters every folder: the case needs an ordinary user");
            put(trees + QStringLiteral("/locked/inner/file.o"), 5000);
            // Read without execute permission: the names inside can be listed, but nothing below
            // can be examined. Such a folder must be reported as unreadable rather than silently
            // counted as small.
            QVERIFY(QFile::setPermissions(trees + QStringLiteral("/locked"),
                                          QFile::ReadOwner | QFile::WriteOwner));
            const TreeSize size = measureTree(trees);
            // Given back before the check, which returns on failure, so that the tree can still be
            // deleted.
            QFile::setPermissions(trees + QStringLiteral("/locked"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY2(size.unreadable.contains(trees + QStringLiteral("/locked")),
                     qPrintable(size.unreadable.join(QLatin1Char('|'))));
        } else {
            put(elsewhere.filePath(QStringLiteral("precious.txt")), 100);
            QDir().mkpath(trees + QStringLiteral("/mounted"));
            QProcess mount;
            mount.start(QStringLiteral("mount"),
                        {QStringLiteral("--bind"), elsewhere.path(), trees + QStringLiteral("/mounted")});
            if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
                QSKIP("mounting is not allowed here (the test mounts as root, as CI runs it)");
            // The destructor unmounts however the branch is left, by a failing check too. Declared
            // after elsewhere, it runs before that folder is deleted, and the next init() then
            // does not delete through the mount.
            struct Unmount
            {
                QString at;
                ~Unmount() { QProcess::execute(QStringLiteral("umount"), {at}); }
            } unmount{trees + QStringLiteral("/mounted")};
            // An ordinary port beside the mount: the clean must leave the mounted folder alone,
            // name it among the failures, and still remove this one.
            put(trees + QStringLiteral("/zlib/z.o"), 2000);
            put(trees + QStringLiteral("/zlib/inner/z.o"), 2000);
            const DiskReport report = countWith(controller);
            QVERIFY(report.folders.first().size.mounts.contains(trees + QStringLiteral("/mounted")));
            const Cleaned cleaned = cleanWith(controller, CleanChoice());
            QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("precious.txt"))));
            QVERIFY(!QFileInfo::exists(trees + QStringLiteral("/zlib")));
            QVERIFY2(cleaned.failed.join(QLatin1Char('|')).contains(QLatin1String("another file system")),
                     qPrintable(cleaned.failed.join(QLatin1Char('|'))));
        }
    }

    void byteTexts()
    {
        // Small sizes are given in plain bytes. 3 * 1024 * 1024 is 3145728, which reads 3.0 when
        // divided by 1024 twice but would read 3.1 in steps of 1000.
        QCOMPARE(byteText(12), QStringLiteral("12 bytes"));
        QVERIFY(byteText(3 * 1024 * 1024).startsWith(QLatin1String("3.0")));
    }
};

TARNWICK_CORE_TEST_MAIN(TestDiskUsage)
#include "TestDiskUsage.moc"

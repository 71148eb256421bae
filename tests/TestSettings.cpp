/*
 * Tests how settings are read from and saved to a JSON file in the current folder, along with the
 * file helpers and the window placement that rest on them. A typical case puts a file in place,
 * calls loadSettings, looks at the global appSettings, then saves and reads back what is on disk.
 * That global and that file name are shared, so init resets both before each row, while the
 * ".damaged-" copies are removed by the case that makes them. Checks of access rights run in a
 * child process under another user and come back as an exit code.
 */
#include "TestMain.h"

#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "app/SettingsProbe.h"
#include "window/WindowPlacement.h"

#include "TestPlatform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>

#include <csignal>
#include <functional>

class TestSettings : public QObject
{
    Q_OBJECT

    static QString file() { return settingsFileName(); }

    // QVERIFY returns from this helper alone: if the open fails, the failure is recorded but the
    // calling test still runs its next line.
    static void writeFile(const QByteArray &bytes)
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Bytes that are no JSON object give an empty object here, so a broken save shows up as a
    // wrong value in the comparison.
    static QJsonObject savedObject() { return QJsonDocument::fromJson(readFileBytes(file())).object(); }

    // Filled through the handler that init installs; under Qt Test's own handler a warning would
    // go to the test output instead.
    static QByteArray logText() { return readFileBytes(QStringLiteral("App.log")); }

    // Qt Test's handler, held between init and cleanup.
    QtMessageHandler testHandler = nullptr;

    // Runs body in a child process as user nobody (root writes anywhere) and
    // gives its exit code; -1 when it did not exit normally.
    static int exitCodeAsNobody(const std::function<int()> &body)
    {
        // The int travels back as text. The child has its own memory, so what the body does to
        // appSettings or to the current folder is not seen here afterwards.
        const std::optional<QByteArray> answer =
            TestPlatform::asNobody([&body] { return QByteArray::number(body()); });
        // The bodies below return 0, 1, 3, 4 or 5, so -1 cannot be mistaken for one of their
        // answers.
        return answer ? answer->toInt() : -1;
    }

private slots:
    // The test runner takes the message handler over; give it back to the program's own.
    void init()
    {
        testHandler = qInstallMessageHandler(logMessageHandler);
        // Reset before the load below, because a load that finds no file leaves the values as they
        // are.
        appSettings = Settings();
        // QFile::remove deletes no folder and rmdir deletes no file, so the two together clear
        // whichever kind an earlier row left under this name.
        QFile::remove(file());
        QDir(QDir::currentPath()).rmdir(file());
        loadSettings(); // none: the program's state on a first start
    }

    // Qt Test calls this after a failed or skipped row too, so the next init again finds Qt Test's
    // handler to set aside.
    void cleanup() { qInstallMessageHandler(testHandler); }

    // Qt Test runs conversions() once per row, with init and cleanup around each.
    void conversions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QStringList>("archeTypes");

        // Expected when the file is a JSON object without usable triplets. With no file at all the
        // list stays empty instead, see missingFileKeepsBuiltInValues.
        const QStringList fallbackTypes{"x86-windows"};
        QTest::newRow("pair") << QByteArray(R"({"pos":"10 20","size":"900 700"})") << QPoint(10, 20)
                              << QSize(900, 700) << 0 << fallbackTypes;
        // The object has no "size", and the result is 100 x 100, not the built-in 800 x 600:
        // reading an object replaces the size even when the key is absent.
        QTest::newRow("negative pair")
            << QByteArray(R"({"pos":"-8 -8"})") << QPoint(-8, -8) << QSize(100, 100) << 0 << fallbackTypes;
        // A pair is two numbers with exactly one blank between them. A second blank spoils the
        // whole pair, so neither 10 nor 20 is kept.
        QTest::newRow("two blanks") << QByteArray(R"({"pos":"10  20","size":"900  700"})") << QPoint(0, 0)
                                    << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("leading blank")
            << QByteArray(R"({"pos":" 10 20"})") << QPoint(0, 0) << QSize(100, 100) << 0 << fallbackTypes;
        // With the blank in the right place the halves are converted one by one: "abc" gives 0 and
        // the 5 stays.
        QTest::newRow("not a number")
            << QByteArray(R"({"pos":"abc 5"})") << QPoint(0, 5) << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("JSON number") << QByteArray(R"({"pos":5,"size":5})") << QPoint(0, 0) << QSize(100, 100)
                                     << 0 << fallbackTypes;
        QTest::newRow("JSON null") << QByteArray(R"({"pos":null,"size":null})") << QPoint(0, 0)
                                   << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("absent members")
            << QByteArray("{}") << QPoint(0, 0) << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("timeout 30.0")
            << QByteArray(R"({"timeout":30.0})") << QPoint(0, 0) << QSize(100, 100) << 30 << fallbackTypes;
        // 30.0 is a whole number and is taken as 30; 30.5 is not rounded or cut to 30 but read as
        // 0.
        QTest::newRow("timeout 30.5")
            << QByteArray(R"({"timeout":30.5})") << QPoint(0, 0) << QSize(100, 100) << 0 << fallbackTypes;
        // A number in quotes is not converted either.
        QTest::newRow("timeout string")
            << QByteArray(R"({"timeout":"30"})") << QPoint(0, 0) << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("empty triplets")
            << QByteArray(R"({"archeTypes":[]})") << QPoint(0, 0) << QSize(100, 100) << 0 << fallbackTypes;
        // An entry that is not a text keeps its place in the list as an empty string.
        QTest::newRow("triplet and number") << QByteArray(R"({"archeTypes":["x64-linux",5]})") << QPoint(0, 0)
                                            << QSize(100, 100) << 0 << QStringList{"x64-linux", ""};
    }

    void conversions()
    {
        QFETCH(QByteArray, json);
        writeFile(json);
        loadSettings();
        // QTEST compares with the row's column of the given name, so the expected values need no
        // QFETCH.
        QTEST(appSettings.pos, "pos");
        QTEST(appSettings.size, "size");
        QTEST(appSettings.timeout, "timeout");
        QTEST(appSettings.archeTypes, "archeTypes");
    }

    // init has already loaded once without a file; a second load must not change the built-in
    // values either.
    void missingFileKeepsBuiltInValues()
    {
        loadSettings();
        QCOMPARE(appSettings.size, QSize(800, 600));
        QCOMPARE(appSettings.pos, QPoint(0, 0));
        QVERIFY(appSettings.archeTypes.isEmpty());
    }

    // Each kind of settings file the program may meet at start: what it starts
    // with, what is on disk after a run (the user's file never replaced without
    // a word), and what it says.
    void settingsFilesAtStart_data()
    {
        QTest::addColumn<QString>("kind"); // "bytes", "fifo", "folder", "dangling link", "link"
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("vcpkgPath"); // what the program starts with
        QTest::addColumn<QString>(
            "afterwards"); // "kept aside", "untouched", "written", "written through the link"
        QTest::addColumn<QString>("message"); // a piece of what it says; empty: nothing
        // Also the content behind the good link, the one row that expects a vcpkgPath to be read.
        const QByteArray good = R"({"vcpkgPath": "/home/dev/vcpkg/vcpkg", "archeTypes": ["x64-linux"]})";
        // The first 40 bytes end just after the quote that opens "archeTypes". The path before it
        // is complete, yet it is expected to stay empty: nothing is picked out of a damaged file.
        QTest::newRow("cut off") << "bytes" << good.left(40) << ""
                                 << "kept aside"
                                 << "was damaged (";
        QTest::newRow("not JSON") << "bytes" << QByteArray("hello") << ""
                                  << "kept aside"
                                  << "was damaged (";
        // Valid JSON, but a list at the top holds no keys, so it is treated as damage too.
        QTest::newRow("a JSON list") << "bytes" << QByteArray(R"(["pos","10 20"])") << ""
                                     << "kept aside"
                                     << "was damaged (not a JSON object)";
        // 20 * 1024 * 1024 = 20971520 bytes, which must also be found again whole in the copy kept
        // aside.
        QTest::newRow("20 MB of x") << "bytes" << QByteArray(20 * 1024 * 1024, 'x') << ""
                                    << "kept aside"
                                    << "was damaged (";
        // Zero bytes hold nothing to lose, so an empty file gives no message and no copy.
        QTest::newRow("empty") << "bytes" << QByteArray() << ""
                               << "written"
                               << "";
        // One bad value does not make the file damaged: that key alone falls back, and the save
        // then writes a text in place of the 5.
        QTest::newRow("a key of the wrong type")
            << "bytes" << QByteArray(R"({"vcpkgPath": 5, "archeTypes": ["x64-linux"], "size": "900 700"})")
            << ""
            << "written"
            << "\"vcpkgPath\" was not a text";
        // Opening a FIFO for reading blocks until someone writes to it, so a load that simply
        // opened it would hang here.
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << ""
                                << "untouched"
                                << "is not a regular file";
        QTest::newRow("a folder") << "folder" << QByteArray() << ""
                                  << "untouched"
                                  << "is a folder";
        // The link's target does not exist yet. That counts as a first start, without a message,
        // and the save is to create the target.
        QTest::newRow("a dangling link") << "dangling link" << QByteArray() << ""
                                         << "written through the link"
                                         << "";
        QTest::newRow("a link to a good file") << "link" << good << "/home/dev/vcpkg/vcpkg"
                                               << "written through the link"
                                               << "";
    }
    void settingsFilesAtStart()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, afterwards);
        QFETCH(QString, message);
        if (kind != QLatin1String("bytes") && kind != QLatin1String("folder") && TestPlatform::onWindows())
            QSKIP("Windows has no FIFOs, and QFile::link makes shortcuts there, not links");
        // The link's target lies outside the working folder, so a save that replaced the link with
        // a file would leave the target unchanged and be noticed.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("real.json"));
        if (kind == QLatin1String("bytes"))
            writeFile(content);
        else if (kind == QLatin1String("fifo"))
            QVERIFY(TestPlatform::makeFifo(file()));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(file()));
        else if (kind == QLatin1String("link") || kind == QLatin1String("dangling link")) {
            // For the dangling link the target is left out on purpose.
            if (kind == QLatin1String("link"))
                QVERIFY(writeFileAtomically(target, content));
            QVERIFY(QFile::link(target, file()));
        }
        // A temporary file a save cut off by a kill left behind.
        QVERIFY(writeFileAtomically(file() + QStringLiteral(".Ab12Cd"), "{}"));

        // At most one problem is expected per row, and it must name the file by its full path in
        // the platform's own notation.
        const QStringList problems = loadSettings();
        QTEST(appSettings.vcpkgPath, "vcpkgPath");
        if (message.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        else
            QVERIFY2(
                problems.size() == 1 && problems.first().contains(message) &&
                    problems.first().contains(QDir::toNativeSeparators(QFileInfo(file()).absoluteFilePath())),
                qPrintable(problems.join('\n')));
        // Checked before the save, so it is the load that has to clear the leftover.
        QVERIFY(!QFile::exists(file() + QStringLiteral(".Ab12Cd")));
        // The QByteArray makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (QTest::currentDataTag() == QByteArray("a key of the wrong type")) {
            QCOMPARE(appSettings.archeTypes, QStringList{"x64-linux"}); // the other keys are read
            QCOMPARE(appSettings.size, QSize(900, 700));
        }

        // Gives the save a value to write that no row's file contains, so finding it on disk
        // proves that this save wrote it.
        appSettings.selectArcheType = QStringLiteral("x64-linux"); // a run changes something
        // True is expected for the FIFO and the folder as well, though the file name must still
        // hold them afterwards.
        QVERIFY(saveSettings());
        // Listed after the save, so a copy made by either the load or the save is counted.
        const QStringList aside =
            QDir::current().entryList({file() + QStringLiteral(".damaged-*")}, QDir::Files);
        if (afterwards == QLatin1String("kept aside")) {
            QCOMPARE(aside.size(), 1);
            QCOMPARE(readFileBytes(aside.first()), content); // byte for byte
            QCOMPARE(savedObject().value(QStringLiteral("selectArcheType")).toString(),
                     QStringLiteral("x64-linux"));
            // A second damaged file never replaces the first copy.
            writeFile("again");
            // By now the file held the good save, and "again" damaged it anew; this load has to
            // make a second copy under a name of its own.
            QVERIFY(!loadSettings().isEmpty());
            QCOMPARE(QDir::current().entryList({file() + QStringLiteral(".damaged-*")}, QDir::Files).size(),
                     2);
            // The name comes from the earlier list, so this is the first copy, still with its
            // first content.
            QCOMPARE(readFileBytes(aside.first()), content);
        } else {
            QVERIFY(aside.isEmpty());
        }
        if (afterwards == QLatin1String("untouched")) {
            QFileInfo info(file());
            QVERIFY(info.exists() && !info.isFile()); // still the FIFO or the folder
        }
        if (afterwards == QLatin1String("written")) {
            QCOMPARE(savedObject().value(QStringLiteral("selectArcheType")).toString(),
                     QStringLiteral("x64-linux"));
            // In the row with the wrong type the value 5 has become a text.
            QVERIFY(savedObject().value(QStringLiteral("vcpkgPath")).isString());
        }
        if (afterwards == QLatin1String("written through the link")) {
            // Still a link: the new content went to its target and the link was not replaced.
            QVERIFY(QFileInfo(file()).isSymLink());
            const QJsonObject written = QJsonDocument::fromJson(readFileBytes(target)).object();
            QCOMPARE(written.value(QStringLiteral("selectArcheType")).toString(),
                     QStringLiteral("x64-linux"));
        }
        // For a link this removes the link itself. The copies go as well, since init does not look
        // for them and the next row's count of one would be wrong.
        QFile::remove(file());
        QDir().rmdir(file());
        for (const QString &name :
             QDir::current().entryList({file() + QStringLiteral(".damaged-*")}, QDir::Files))
            QFile::remove(name);
    }

    // Two copies in one folder, each changing another key, closed in turn:
    // the second writes its own change over what the first saved, not over it.
    void twoCopiesLoseNothing()
    {
        writeFile(
            R"({"vcpkgPath": "/v/vcpkg", "archeTypes": ["x64-linux"], "selectArcheType": "x64-linux"})");
        // What is read here is what this copy later measures its own changes against.
        QVERIFY(loadSettings().isEmpty()); // this copy starts
        // The other copy, started at the same time, ticks a triplet and quits first.
        QProcess other;
        // The probe has to find the same settings file, whose name is relative.
        other.setWorkingDirectory(QDir::currentPath());
        other.start(QStringLiteral(SETTINGS_PROBE), {QCoreApplication::applicationName(),
                                                     QStringLiteral("archeTypes=x64-linux,arm64-linux")});
        // Waiting for its end fixes the order: the other copy's save is on disk before this one
        // begins.
        QVERIFY(other.waitForFinished(20000));
        QCOMPARE(other.exitCode(), 0);
        // This copy chose another tool, and quits.
        appSettings.vcpkgPath = QStringLiteral("/w/vcpkg");
        // In this process archeTypes is still the single "x64-linux" it loaded. The save must
        // write vcpkgPath alone and keep the two triplets found on disk.
        QVERIFY(saveSettings());
        const QJsonObject saved = savedObject();
        QCOMPARE(saved.value(QStringLiteral("vcpkgPath")).toString(), QStringLiteral("/w/vcpkg"));
        QCOMPARE(saved.value(QStringLiteral("archeTypes")).toArray(),
                 (QJsonArray{"x64-linux", "arm64-linux"}));
        // A later change of that key in this copy is its own: the last to save it wins.
        appSettings.archeTypes = QStringList{"x64-linux", "x64-windows"};
        // A list counts as one value: "arm64-linux" from the other copy is gone, not merged in.
        QVERIFY(saveSettings());
        QCOMPARE(savedObject().value(QStringLiteral("archeTypes")).toArray(),
                 (QJsonArray{"x64-linux", "x64-windows"}));
    }

    void roundTrip()
    {
        // A negative coordinate, as a window partly off the screen has, must survive the trip
        // through text.
        appSettings.pos = QPoint(-8, 120);
        appSettings.size = QSize(1024, 768);
        appSettings.timeout = 30;
        appSettings.archeTypes = QStringList{"x64-linux", "arm64-osx"};
        appSettings.selectArcheType = QStringLiteral("arm64-osx");
        appSettings.column = QStringLiteral("00ff");
        appSettings.columnAva = QStringLiteral("abcd");
        appSettings.vcpkgPath = QStringLiteral("/home/dev/vcpkg/vcpkg");
        appSettings.maximized = true;
        const Settings written = appSettings;
        saveSettings();
        const QByteArray bytes = readFileBytes(file());
        // Pins the layout on disk: one key per line, four blanks of indent, and the pair as one
        // text.
        QVERIFY(bytes.contains("\n    \"pos\": \"-8 120\",\n"));
        // QJsonObject keeps its keys sorted, so the order in the file does not depend on the order
        // of saving.
        QVERIFY(bytes.indexOf("\"archeTypes\"") < bytes.indexOf("\"vcpkgPath\""));
        // Emptied first, so that the values compared below can come from the file alone.
        appSettings = Settings();
        loadSettings();
        QCOMPARE(appSettings.pos, written.pos);
        QCOMPARE(appSettings.size, written.size);
        QCOMPARE(appSettings.timeout, written.timeout);
        QCOMPARE(appSettings.archeTypes, written.archeTypes);
        QCOMPARE(appSettings.selectArcheType, written.selectArcheType);
        QCOMPARE(appSettings.column, written.column);
        QCOMPARE(appSettings.columnAva, written.columnAva);
        QCOMPARE(appSettings.vcpkgPath, written.vcpkgPath);
        QCOMPARE(appSettings.maximized, true);
    }

    // A write cut short by the file size limit leaves the previous file as it was.
    void cutShortWriteKeepsThePreviousFile()
    {
        // 400 characters make a file that differs plainly from the later one; 4000 cannot fit into
        // the 1024 bytes allowed below.
        appSettings.vcpkgPath = QString(400, QLatin1Char('p'));
        saveSettings();
        const QByteArray before = readFileBytes(file());
        // Removed so that the message looked for below can come from the limited save alone.
        QFile::remove(QStringLiteral("App.log"));
        appSettings.vcpkgPath = QString(4000, QLatin1Char('q'));

        // False means that no limit could be set, and then there is nothing to check.
        if (!TestPlatform::withFileSizeLimit(1024, [] { saveSettings(); }))
            QSKIP("Windows has no file size limits");

        QCOMPARE(readFileBytes(file()), before);
        QVERIFY(logText().contains("Settings not saved to"));
        // The filter matches names that contain the settings file's name, so a temporary named
        // after it would make the count 2.
        QCOMPARE(QDir::current().entryList(QDir::Files).filter(file()).size(), 1); // no temporary left
    }

    // A folder the program may not write to: the save is refused and the old file stays.
    void unwritableFolderKeepsThePreviousFile()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no user to switch to for a check of rights");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tarnwick.json"));
        QVERIFY(writeJsonFile(
            path, [](QJsonObject &o) { o.insert(QStringLiteral("pos"), QStringLiteral("1 2")); }));
        const QByteArray before = readFileBytes(path);
        // Opening to append creates the log if it is missing and keeps what it holds. The other
        // user may not be able to create it, so it has to exist and be writable beforehand.
        QFile log(QStringLiteral("App.log"));
        log.open(QIODevice::WriteOnly | QIODevice::Append);
        log.close();
        QFile::setPermissions(QStringLiteral("App.log"), QFileDevice::Permissions(0x6666));
        // Others may enter and list the folder but not create files in it, so the refusal comes
        // from the missing write right and not from a path out of reach.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther);
        // 1 means that the file was written, 0 that the write was refused.
        const int code = exitCodeAsNobody([&] {
            return writeJsonFile(path, [](QJsonObject &o) { o.insert(QStringLiteral("pos"), "3 4"); }) ? 1
                                                                                                       : 0;
        });
        // Given back before the checks, since a failed check returns at once and QTemporaryDir
        // could then not delete the content.
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(code, 0);
        QCOMPARE(readFileBytes(path), before);
    }

    // A settings file the user may not read: built-in values, said, and the
    // file left as it is (it may hold every setting the user has).
    void unreadableFileIsNeverWrittenOver()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no user to switch to for a check of rights");
        QTemporaryDir folder;
        // Everyone may create and replace files here, so the folder's rights do not protect the
        // file: the program itself has to hold back.
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
        const QString path = folder.filePath(settingsFileName());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"size":"1000 900","vcpkgPath":"/secret"})");
        f.close();
        // Read while the file's rights still allow it.
        const QByteArray before = readFileBytes(path);
        // Write-only: the user may replace it but not read it.
        QFile::setPermissions(path,
                              QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteOther);
        QFile log(QStringLiteral("App.log"));
        log.open(QIODevice::WriteOnly | QIODevice::Append);
        log.close();
        QFile::setPermissions(QStringLiteral("App.log"), QFileDevice::Permissions(0x6666));
        // A child cannot report a failed check to this test, so each step has its own exit code: 3
        // the folder, 4 the values, 5 the message.
        const int code = exitCodeAsNobody([&] {
            if (!QDir::setCurrent(folder.path()))
                return 3;
            // The child starts with a copy of this process's settings, so they are reset before
            // the load.
            appSettings = Settings();
            const QStringList problems = loadSettings();
            if (appSettings.size != QSize(800, 600) || !appSettings.vcpkgPath.isEmpty())
                return 4;
            if (problems.size() != 1 || !problems.first().contains(QLatin1String("cannot be read")))
                return 5;
            // The result is not looked at; the comparison of bytes below decides.
            saveSettings();
            return 0;
        });
        QCOMPARE(code, 0);
        // Rights do not bind root, which this process has to be to switch users, so it can read
        // the write-only file.
        QCOMPARE(readFileBytes(path), before);
    }

    void readTextFileDecodesUtf8()
    {
        QFile f(QStringLiteral("text.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A byte order mark, an e with an acute accent in UTF-8 and two CRLF line ends. The escape
        // \xbf ends at the "l" because that is no hex digit; a text starting with a to f would be
        // swallowed by it.
        f.write("\xef\xbb\xbfline \xc3\xa9\r\nnext\r\n");
        f.close();
        // The mark is dropped and CRLF becomes LF; a missing file gives an empty text.
        QCOMPARE(readTextFile(QStringLiteral("text.txt"), 1), QStringLiteral("line \u00e9\nnext\n"));
        QCOMPARE(readTextFile(QStringLiteral("missing.txt"), 1), QString());
    }

    void windowPlacement_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("secondScreen");
        QTest::addColumn<QRect>("placed");
        // A primary screen of 1920 x 1040 available and a second one to its right.
        QTest::newRow("no keys: centred on the primary")
            << false << QRect(0, 0, 800, 600) << true << QRect(560, 220, 800, 600);
        // 100 x 100 is what reading gives for an unusable size, so it counts as no size: the
        // window gets 800 x 600, centred at (1920 - 800) / 2 = 560 and (1040 - 600) / 2 = 220.
        QTest::newRow("garbage size") << true << QRect(40, 40, 100, 100) << true << QRect(560, 220, 800, 600);
        QTest::newRow("normal value exactly")
            << true << QRect(100, 120, 900, 700) << true << QRect(100, 120, 900, 700);
        QTest::newRow("on the second screen")
            << true << QRect(2000, 100, 800, 600) << true << QRect(2000, 100, 800, 600);
        // The size is cut to the screen's available area before the position is settled.
        QTest::newRow("too large") << true << QRect(0, 0, 99999, 99999) << true << QRect(0, 0, 1920, 1040);
        QTest::newRow("off to the right")
            << true << QRect(5000, 100, 800, 600) << true << QRect(2400, 100, 800, 600);
        // Only the coordinate that is out of range moves: y becomes 1040 - 600 = 440 and x stays
        // 100.
        QTest::newRow("below") << true << QRect(100, 4000, 800, 600) << true << QRect(100, 440, 800, 600);
        QTest::newRow("negative") << true << QRect(-3000, -2000, 800, 600) << true << QRect(0, 0, 800, 600);
        QTest::newRow("half over the edge")
            << true << QRect(1500, 500, 800, 600) << false << QRect(1120, 440, 800, 600);
        // Without the second screen x = 2000 is pulled back to 1920 - 800 = 1120, the nearest
        // place that shows the whole window.
        QTest::newRow("its screen is gone")
            << true << QRect(2000, 100, 800, 600) << false << QRect(1120, 100, 800, 600);
    }

    // The screens are plain rectangles handed in, so the result does not depend on the machine's
    // real ones. The first in the list is the primary.
    void windowPlacement()
    {
        QFETCH(bool, known);
        QFETCH(QRect, saved);
        QFETCH(bool, secondScreen);
        QFETCH(QRect, placed);
        QList<QRect> screens{QRect(0, 0, 1920, 1040)};
        // The second screen spans x from 1920 to 3200, so 5000 is pulled back to 3200 - 800 =
        // 2400.
        if (secondScreen)
            screens.append(QRect(1920, 0, 1280, 1024));
        QCOMPARE(restoredWindowGeometry(saved.topLeft(), saved.size(), known, screens), placed);
    }

    // The flag is what lets the window tell a saved place from fallback values: one unusable half
    // is enough to make it false.
    void geometryKnownOnlyWhenBothKeysRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("known");
        QTest::newRow("both") << QByteArray(R"({"pos": "10 20", "size": "800 600"})") << true;
        QTest::newRow("no size") << QByteArray(R"({"pos": "10 20"})") << false;
        QTest::newRow("garbage pos") << QByteArray(R"({"pos": "x", "size": "800 600"})") << false;
        QTest::newRow("neither") << QByteArray("{}") << false;
    }

    void geometryKnownOnlyWhenBothKeysRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, known);
        // A local object, so the shared appSettings stays out of this case.
        Settings settings;
        settingsFromJson(settings, QJsonDocument::fromJson(json).object());
        QCOMPARE(settings.geometryKnown, known);
    }

    // Tried as the save would be done: as an ordinary user in a folder only root may write.
    void settingsWritableProbe()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no user to switch to for a check of rights");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tarnwick.json"));
        // The file does not exist yet; being able to create it counts as writable.
        QVERIFY(canWriteFile(path));
        // mkpath makes a folder under the file's name, which no file can replace.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("taken.json")));
        QVERIFY(!canWriteFile(folder.filePath(QStringLiteral("taken.json"))));
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther);
        const int code = exitCodeAsNobody([&] { return canWriteFile(path) ? 1 : 0; });
        // Restored before the check, so that the temporary folder can be removed even when the
        // check fails.
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(code, 0);
        // Neither probe may leave the file behind that it asked about.
        QVERIFY(!QFile::exists(path));
    }
};

TARNWICK_TEST_MAIN(TestSettings)
#include "TestSettings.moc"

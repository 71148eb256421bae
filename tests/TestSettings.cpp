#include "TestMain.h"

#include "app/core/FileHelpers.h"
#include "app/core/Settings.h"
#include "app/core/WindowPlacement.h"
#include "app/core/SettingsProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSettings : public QObject
{
    Q_OBJECT

    static QString file() { return settingsFileName(); }

    static void writeFile(const QByteArray &bytes)
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    static QJsonObject savedObject()
    {
        return QJsonDocument::fromJson(readFileBytes(file())).object();
    }

    static QByteArray logText()
    {
        return readFileBytes(QStringLiteral("App.log"));
    }

    QtMessageHandler testHandler = nullptr;

    // Runs body in a child process as user nobody (root writes anywhere) and
    // gives its exit code; -1 when it did not exit normally.
    static int exitCodeAsNobody(const std::function<int()> &body)
    {
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            _exit(body());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private slots:
    // The test runner takes the message handler over; give it back to the program's own.
    void init()
    {
        testHandler = qInstallMessageHandler(logMessageHandler);
        appSettings = Settings();
        QFile::remove(file());
        QDir(QDir::currentPath()).rmdir(file());
    }

    void cleanup() { qInstallMessageHandler(testHandler); }

    void conversions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QStringList>("archeTypes");

        const QStringList fallbackTypes{"x86-windows"};
        QTest::newRow("pair") << QByteArray(R"({"pos":"10 20","size":"900 700"})") << QPoint(10, 20)
                              << QSize(900, 700) << 0 << fallbackTypes;
        QTest::newRow("negative pair") << QByteArray(R"({"pos":"-8 -8"})") << QPoint(-8, -8) << QSize(100, 100) << 0
                                       << fallbackTypes;
        QTest::newRow("two blanks") << QByteArray(R"({"pos":"10  20","size":"900  700"})") << QPoint(0, 0)
                                    << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("leading blank") << QByteArray(R"({"pos":" 10 20"})") << QPoint(0, 0) << QSize(100, 100) << 0
                                       << fallbackTypes;
        QTest::newRow("not a number") << QByteArray(R"({"pos":"abc 5"})") << QPoint(0, 5) << QSize(100, 100) << 0
                                      << fallbackTypes;
        QTest::newRow("JSON number") << QByteArray(R"({"pos":5,"size":5})") << QPoint(0, 0) << QSize(100, 100) << 0
                                     << fallbackTypes;
        QTest::newRow("JSON null") << QByteArray(R"({"pos":null,"size":null})") << QPoint(0, 0) << QSize(100, 100)
                                   << 0 << fallbackTypes;
        QTest::newRow("absent members") << QByteArray("{}") << QPoint(0, 0) << QSize(100, 100) << 0 << fallbackTypes;
        QTest::newRow("timeout 30.0") << QByteArray(R"({"timeout":30.0})") << QPoint(0, 0) << QSize(100, 100) << 30
                                      << fallbackTypes;
        QTest::newRow("timeout 30.5") << QByteArray(R"({"timeout":30.5})") << QPoint(0, 0) << QSize(100, 100) << 0
                                      << fallbackTypes;
        QTest::newRow("timeout string") << QByteArray(R"({"timeout":"30"})") << QPoint(0, 0) << QSize(100, 100) << 0
                                        << fallbackTypes;
        QTest::newRow("empty triplets") << QByteArray(R"({"archeTypes":[]})") << QPoint(0, 0) << QSize(100, 100) << 0
                                        << fallbackTypes;
        QTest::newRow("triplet and number") << QByteArray(R"({"archeTypes":["x64-linux",5]})") << QPoint(0, 0)
                                            << QSize(100, 100) << 0 << QStringList{"x64-linux", ""};
    }

    void conversions()
    {
        QFETCH(QByteArray, json);
        writeFile(json);
        loadSettings();
        QTEST(appSettings.pos, "pos");
        QTEST(appSettings.size, "size");
        QTEST(appSettings.timeout, "timeout");
        QTEST(appSettings.archeTypes, "archeTypes");
    }

    void missingFileKeepsBuiltInValues()
    {
        loadSettings();
        QCOMPARE(appSettings.size, QSize(800, 600));
        QCOMPARE(appSettings.pos, QPoint(0, 0));
        QVERIFY(appSettings.archeTypes.isEmpty());
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::newRow("not JSON") << QByteArray("{pos: 10 20") << true;
        QTest::newRow("JSON array") << QByteArray(R"(["pos","10 20"])") << true;
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 7919) & 0xff));
        QTest::newRow("binary garbage") << garbage << true;
        QTest::newRow("20 MB") << QByteArray(20 * 1024 * 1024, 'x') << true;
        QTest::newRow("empty") << QByteArray() << false;
    }

    // A bad file gives the fallbacks (or, unread, the built-in values) and is replaced by a valid one.
    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        writeFile(content);
        loadSettings();
        QCOMPARE(appSettings.size, read ? QSize(100, 100) : QSize(800, 600));
        QCOMPARE(appSettings.archeTypes, read ? QStringList{"x86-windows"} : QStringList());
        QCOMPARE(appSettings.vcpkgPath, QString());
        saveSettings();
        const QJsonObject saved = savedObject();
        QCOMPARE(saved.keys(), (QStringList{"archeTypes", "binaryCaches", "column", "columnAva", "details", "detailsAva", "pos",
                                            "project", "selectArcheType", "size",
                                            "timeout", "vcpkgPath"}));
    }

    void folderInPlaceOfTheFile()
    {
        QVERIFY(QDir(QDir::currentPath()).mkdir(file()));
        loadSettings();
        QCOMPARE(appSettings.size, QSize(800, 600));
        saveSettings(); // cannot replace a folder: warned, nothing else
        QVERIFY(QFileInfo(file()).isDir());
        QVERIFY(logText().contains("Couldn't open save.json"));
        QDir(QDir::currentPath()).rmdir(file());
    }

    void roundTrip()
    {
        appSettings.pos = QPoint(-8, 120);
        appSettings.size = QSize(1024, 768);
        appSettings.timeout = 30;
        appSettings.archeTypes = QStringList{"x64-linux", "arm64-osx"};
        appSettings.selectArcheType = QStringLiteral("arm64-osx");
        appSettings.column = QStringLiteral("00ff");
        appSettings.columnAva = QStringLiteral("abcd");
        appSettings.vcpkgPath = QStringLiteral("/home/dev/vcpkg/vcpkg");
        const Settings written = appSettings;
        saveSettings();
        const QByteArray bytes = readFileBytes(file());
        QVERIFY(bytes.contains("\n    \"pos\": \"-8 120\",\n"));
        QVERIFY(bytes.indexOf("\"archeTypes\"") < bytes.indexOf("\"vcpkgPath\""));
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
    }

    // A write cut short by the file size limit leaves the previous file as it was.
    void cutShortWriteKeepsThePreviousFile()
    {
        appSettings.vcpkgPath = QString(400, QLatin1Char('p'));
        saveSettings();
        const QByteArray before = readFileBytes(file());
        QFile::remove(QStringLiteral("App.log"));
        appSettings.vcpkgPath = QString(4000, QLatin1Char('q'));

        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        limited.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        saveSettings();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(readFileBytes(file()), before);
        QVERIFY(logText().contains("Couldn't open save.json"));
        QCOMPARE(QDir::current().entryList(QDir::Files).filter(file()).size(), 1); // no temporary left
    }

    // A folder the program may not write to: the save is refused and the old file stays.
    void unwritableFolderKeepsThePreviousFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tarnwick.json"));
        QVERIFY(writeJsonFile(path, [](QJsonObject &o) { o.insert(QStringLiteral("pos"), QStringLiteral("1 2")); }));
        const QByteArray before = readFileBytes(path);
        QFile log(QStringLiteral("App.log"));
        log.open(QIODevice::WriteOnly | QIODevice::Append);
        log.close();
        QFile::setPermissions(QStringLiteral("App.log"), QFileDevice::Permissions(0x6666));
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                 | QFileDevice::ExeOther);
        const int code = exitCodeAsNobody([&] {
            return writeJsonFile(path, [](QJsonObject &o) { o.insert(QStringLiteral("pos"), "3 4"); }) ? 1 : 0;
        });
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(code, 0);
        QCOMPARE(readFileBytes(path), before);
        QVERIFY(logText().contains("Couldn't open save.json"));
    }

    // A settings file the user may not read: built-in values, and a valid file at exit.
    void unreadableFileGivesBuiltInValuesAndIsReplaced()
    {
        QTemporaryDir folder;
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
        const QString path = folder.filePath(settingsFileName());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"size":"1000 900","vcpkgPath":"/secret"})");
        f.close();
        // Write-only: the user may replace it but not read it.
        QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteOther);
        QFile log(QStringLiteral("App.log"));
        log.open(QIODevice::WriteOnly | QIODevice::Append);
        log.close();
        QFile::setPermissions(QStringLiteral("App.log"), QFileDevice::Permissions(0x6666));
        const int code = exitCodeAsNobody([&] {
            if (!QDir::setCurrent(folder.path()))
                return 3;
            appSettings = Settings();
            loadSettings();
            if (appSettings.size != QSize(800, 600) || !appSettings.vcpkgPath.isEmpty())
                return 4;
            saveSettings();
            return 0;
        });
        QCOMPARE(code, 0);
        const QJsonObject saved = QJsonDocument::fromJson(readFileBytes(path)).object();
        QCOMPARE(saved.value(QStringLiteral("size")).toString(), QStringLiteral("800 600"));
    }

    void readTextFileDecodesUtf8()
    {
        QFile f(QStringLiteral("text.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xef\xbb\xbfline \xc3\xa9\r\nnext\r\n");
        f.close();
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
        QTest::newRow("no keys: centred on the primary") << false << QRect(0, 0, 800, 600) << true
                                                         << QRect(560, 220, 800, 600);
        QTest::newRow("garbage size") << true << QRect(40, 40, 100, 100) << true << QRect(560, 220, 800, 600);
        QTest::newRow("normal value exactly") << true << QRect(100, 120, 900, 700) << true << QRect(100, 120, 900, 700);
        QTest::newRow("on the second screen") << true << QRect(2000, 100, 800, 600) << true
                                              << QRect(2000, 100, 800, 600);
        QTest::newRow("too large") << true << QRect(0, 0, 99999, 99999) << true << QRect(0, 0, 1920, 1040);
        QTest::newRow("off to the right") << true << QRect(5000, 100, 800, 600) << true
                                          << QRect(2400, 100, 800, 600);
        QTest::newRow("below") << true << QRect(100, 4000, 800, 600) << true << QRect(100, 440, 800, 600);
        QTest::newRow("negative") << true << QRect(-3000, -2000, 800, 600) << true << QRect(0, 0, 800, 600);
        QTest::newRow("half over the edge") << true << QRect(1500, 500, 800, 600) << false
                                            << QRect(1120, 440, 800, 600);
        QTest::newRow("its screen is gone") << true << QRect(2000, 100, 800, 600) << false
                                            << QRect(1120, 100, 800, 600);
    }

    void windowPlacement()
    {
        QFETCH(bool, known);
        QFETCH(QRect, saved);
        QFETCH(bool, secondScreen);
        QFETCH(QRect, placed);
        QList<QRect> screens{QRect(0, 0, 1920, 1040)};
        if (secondScreen)
            screens.append(QRect(1920, 0, 1280, 1024));
        QCOMPARE(restoredWindowGeometry(saved.topLeft(), saved.size(), known, screens), placed);
    }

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
        Settings settings;
        settingsFromJson(settings, QJsonDocument::fromJson(json).object());
        QCOMPARE(settings.geometryKnown, known);
    }

    // Tried as the save would be done: as an ordinary user in a folder only root may write.
    void settingsWritableProbe()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tarnwick.json"));
        QVERIFY(canWriteFile(path));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("taken.json")));
        QVERIFY(!canWriteFile(folder.filePath(QStringLiteral("taken.json"))));
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                 | QFileDevice::ExeOther);
        const int code = exitCodeAsNobody([&] { return canWriteFile(path) ? 1 : 0; });
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(code, 0);
        QVERIFY(!QFile::exists(path));
    }
};

TARNWICK_TEST_MAIN(TestSettings)
#include "TestSettings.moc"

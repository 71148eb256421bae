// Binary caches as the core library gives them: the list's --binarysource,
// what the runner passes and shows, the checks, and the header kept secret.
#include "CacheServer.h"
#include "CoreTestMain.h"
#include "FakeTool.h"

#include "app/core/FileHelpers.h"
#include "app/core/LogHandler.h"
#include "app/core/SecretStore.h"
#include "app/core/Settings.h"
#include "pages/core/BinaryCacheSetup.h"
#include "pages/core/BinaryCacheTester.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const char token[] = "Authorization: Bearer s3cr3t-t0ken";

BinaryCacheSource source(BinaryCacheSource::Kind kind, const QString &location,
                         BinaryCacheSource::Access access = BinaryCacheSource::ReadWrite, const QString &secretId = {})
{
    BinaryCacheSource s;
    s.kind = kind;
    s.location = location;
    s.access = access;
    s.secretId = secretId;
    return s;
}
} // namespace

// Everything the pane would show.
class PaneText : public QObject
{
public:
    PaneText()
    {
        connect(VCPKGProcess::instance(), &VCPKGProcess::outputRead, this,
                [this](OutputKind, const QString &piece) { text += piece; });
        connect(VCPKGProcess::instance(), &VCPKGProcess::commandStarted, this,
                [this](CommandType, const QStringList &, const QString &status, bool) { text += status; });
        connect(VCPKGProcess::instance(), &VCPKGProcess::batchFinished, this,
                [this](const BatchSummary &summary) { batches << summary; });
    }
    QString text;
    QList<BatchSummary> batches;
};

class TestBinaryCaches : public QObject
{
    Q_OBJECT
    FakeTool tool;

    static VCPKGProcess *runner() { return VCPKGProcess::instance(); }
    static BinarySourceArgument argumentFor(const BinaryCacheSources &sources)
    {
        return binarySourceArgument(sources, [](const QString &) { return QString::fromLatin1(token); });
    }
    QString installCall()
    {
        const QStringList calls = tool.commands().filter(QRegularExpression(QStringLiteral("^install ")));
        return calls.isEmpty() ? QString() : calls.last();
    }

private slots:
    void init()
    {
        tool.reset();
        tool.use();
        runner()->setBinarySources({});
        appSettings = Settings();
        QFile::remove(SecretStore::fileName());
        QFile::remove(settingsFileName());
    }

    void cleanup() { tool.waitUntilQuiet(); }

    // The list in order, as one value; escapes for the list's own separators;
    // a header shown nowhere but in the value itself.
    void sourceValues_data()
    {
        QTest::addColumn<BinaryCacheSources>("sources");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        using S = BinaryCacheSource;
        QTest::newRow("nothing set up: nothing passed") << BinaryCacheSources() << QString() << QString();
        QTest::newRow("in the user's order")
            << BinaryCacheSources{source(S::Folder, "/srv/cache", S::Read), source(S::DefaultFolder, {}),
                                  source(S::Http, "http://cache:8080/{name}/{sha}.zip", S::Write)}
            << "clear;files,/srv/cache,read;default,readwrite;http,http://cache:8080/{name}/{sha}.zip,write"
            << "clear;files,/srv/cache,read;default,readwrite;http,http://cache:8080/{name}/{sha}.zip,write";
        QTest::newRow("a header, masked where shown")
            << BinaryCacheSources{source(S::Http, "https://c/{sha}", S::ReadWrite, "id1")}
            << "clear;http,https://c/{sha},readwrite,Authorization: Bearer s3cr3t-t0ken"
            << "clear;http,https://c/{sha},readwrite,***";
        QTest::newRow("separators in a folder escaped")
            << BinaryCacheSources{source(S::Folder, "/srv/a,b;c`d")} << "clear;files,/srv/a`,b`;c``d,readwrite"
            << "clear;files,/srv/a`,b`;c``d,readwrite";
        BinaryCacheSource off = source(S::DefaultFolder, {});
        off.enabled = false;
        QTest::newRow("the default folder off: clear alone") << BinaryCacheSources{off} << "clear" << "clear";
        QTest::newRow("a cloud line as written")
            << BinaryCacheSources{source(S::Other, "x-aws,s3://bucket/p/,read")} << "clear;x-aws,s3://bucket/p/,read"
            << "clear;x-aws,s3://bucket/p/,read";
    }
    void sourceValues()
    {
        QFETCH(BinaryCacheSources, sources);
        const BinarySourceArgument argument = argumentFor(sources);
        QTEST(argument.value, "value");
        QTEST(argument.shown, "shown");
        QCOMPARE(binaryCacheSourcesFromJson(binaryCacheSourcesToJson(sources)), sources);
        QCOMPARE(remoteSourceNames(argument.value).size(),
                 int(std::count_if(sources.cbegin(), sources.cend(), [](const BinaryCacheSource &s) {
                     return s.enabled && (s.kind == BinaryCacheSource::Folder || s.kind == BinaryCacheSource::Http
                                          || s.kind == BinaryCacheSource::Other);
                 })));
    }

    // Only commands that build get the list, as one argument, last; nothing
    // set up passes nothing; the pane shows the header masked.
    void theRunnerPassesTheListToBuilds()
    {
        PaneText pane;
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        tool.waitUntilQuiet();
        QCOMPARE(installCall(), QStringLiteral("install tinyport:x64-linux"));

        const BinarySourceArgument argument = argumentFor(
            {source(BinaryCacheSource::Folder, "/srv/team cache"), source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}",
                                                                           BinaryCacheSource::Read, "id")});
        runner()->setBinarySources(argument);
        tool.clearLog();
        VCPKGProcess::list();
        runner()->request(InstallPlan, {QStringLiteral("--dry-run"), QStringLiteral("tinyport:x64-linux")});
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        runner()->request(Upgrade, {QStringLiteral("--no-dry-run")});
        QVERIFY(tool.waitForCommands(4));
        tool.waitUntilQuiet();
        const QString passed = QStringLiteral("--binarysource=") + argument.value;
        QCOMPARE(tool.commands(), (QStringList{"list", "install --dry-run tinyport:x64-linux",
                                            "install tinyport:x64-linux " + passed, "upgrade --no-dry-run " + passed}));
        QVERIFY(pane.text.contains(QLatin1String("--binarysource=clear;files,/srv/team cache,readwrite;http,http://127.0.0.1:9/{sha},read,***")));
        QVERIFY(!pane.text.contains(QLatin1String("s3cr3t")));
    }

    // The tool's own words for a list it refuses, its caret under the bad
    // entry; the header it repeats is masked there too.
    void theToolRefusesAnUnknownProvider()
    {
        PaneText pane;
        BinaryCacheSources sources{source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}", BinaryCacheSource::Read, "id"),
                                   source(BinaryCacheSource::Other, "bogus,xyz")};
        const BinarySourceArgument argument = argumentFor(sources);
        runner()->checkBinarySources(argument, {QStringLiteral("tinyport2:x64-linux")});
        QTRY_COMPARE(pane.batches.size(), 1);
        QVERIFY(pane.batches.first().failures.isEmpty()); // the dialog that asked says it, not the status bar
        QVERIFY(pane.text.contains(QLatin1String("unknown binary provider type")));
        // Masked as long as the header: the tool's caret still points at the bad entry.
        const QString expression = QStringLiteral("  on expression: clear;http,http://127.0.0.1:9/{sha},read,")
                                 + QString(int(strlen(token)), QLatin1Char('*')) + QStringLiteral(";bogus,xyz");
        const QStringList paneLines = pane.text.split(QLatin1Char('\n'));
        const int at = paneLines.indexOf(expression);
        QVERIFY2(at >= 0, qPrintable(pane.text));
        QCOMPARE(paneLines.value(at + 1).indexOf(QLatin1Char('^')), expression.indexOf(QLatin1String("bogus")));
        QVERIFY(!pane.text.contains(QLatin1String("s3cr3t")));
        QCOMPARE(tool.commands(), QStringList{"install --no-print-usage tinyport2:x64-linux --binarysource=" + argument.value});
    }

    // Saving asks the tool first: a refused list is not kept, a taken one is,
    // its header in the user's own secret file and nowhere else.
    void savingChecksWithTheTool()
    {
        PaneText pane;
        BinaryCacheSetup setup(runner());
        QSignalSpy saved(&setup, &BinaryCacheSetup::saved);
        QSignalSpy refused(&setup, &BinaryCacheSetup::refused);
        const QString id = SecretStore::newId();
        BinaryCacheSources sources{source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}", BinaryCacheSource::ReadWrite, id),
                                   source(BinaryCacheSource::Other, "bogus,xyz")};
        setup.save(sources, {{id, QString::fromLatin1(token)}}, {QStringLiteral("tinyport2:x64-linux")});
        QVERIFY(refused.wait(10000));
        QVERIFY(refused.first().at(0).toString().contains(QLatin1String("unknown binary provider type")));
        QVERIFY(appSettings.binaryCaches.isEmpty());
        QVERIFY(!QFile::exists(SecretStore::fileName()));

        sources.removeLast();
        setup.save(sources, {{id, QString::fromLatin1(token)}}, {QStringLiteral("tinyport2:x64-linux")});
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(0).toBool(), true);
        QCOMPARE(BinaryCacheSetup::savedSources(), sources);
        QCOMPARE(SecretStore::read(id), QString::fromLatin1(token));
        // Owner, group and others: read and write for the owner alone.
        QCOMPARE(int(QFile::permissions(SecretStore::fileName()) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(!readFileBytes(settingsFileName()).contains("s3cr3t"));
        QVERIFY(readFileBytes(settingsFileName()).contains("binaryCaches"));
        tool.clearLog();
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        tool.waitUntilQuiet();
        QCOMPARE(installCall(), "install tinyport:x64-linux --binarysource=clear;http,http://127.0.0.1:9/{sha},readwrite,"
                                    + QString::fromLatin1(token));

        // Taking the entry away takes its header with it.
        setup.save({}, {}, {QStringLiteral("tinyport2:x64-linux")});
        QCOMPARE(saved.size(), 2);
        QCOMPARE(SecretStore::read(id), QString());
        QVERIFY(!pane.text.contains(QLatin1String("s3cr3t")));
        QVERIFY(!readFileBytes(QStringLiteral("App.log")).contains("s3cr3t"));
    }

    // Against a real server: a miss builds and stores, the next install
    // restores; a server that is down is a warning and the install still succeeds.
    void installsAgainstAServer()
    {
        CacheServer server;
        QVERIFY(server.running());
        PaneText pane;
        runner()->setBinarySources(argumentFor({source(BinaryCacheSource::Http, server.url())}));
        VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.batches.size(), 1, 10000);
        QCOMPARE(batchOutcomeText(pane.batches.last()), QStringLiteral("tinyport2:x64-linux installed, built"));
        VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.batches.size(), 2, 10000);
        QCOMPARE(batchOutcomeText(pane.batches.last()), QStringLiteral("tinyport2:x64-linux installed, restored from cache"));

        const QString down = QStringLiteral("http://127.0.0.1:%1/{sha}.zip").arg(CacheServer::closedPort());
        runner()->setBinarySources(argumentFor({source(BinaryCacheSource::Http, down)}));
        VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.batches.size(), 3, 10000);
        const BatchSummary &summary = pane.batches.last();
        QVERIFY(summary.failures.isEmpty());
        QCOMPARE(summary.packages.first().state, PackageOutcome::Installed);
        QCOMPARE(summary.cacheWarnings.size(), 1);
        QVERIFY(summary.cacheWarnings.first().contains(down));
    }

    // The HTTP check is a module of its own: where it cannot be loaded, the check says
    // so, rather than that the server could not be reached. Beside the build, it loads.
    void theHttpModuleFoundOrSaidMissing()
    {
        CacheServer server;
        QVERIFY(server.running());
        auto run = [&](const QString &probe) {
            QProcess process;
            process.start(probe, {server.url()});
            return process.waitForFinished(20000) ? QString::fromUtf8(process.readAllStandardOutput()).trimmed()
                                                  : QStringLiteral("(no answer)");
        };
        QCOMPARE(run(QStringLiteral(HTTP_PROBE)), QStringLiteral("1 the server answers (HTTP 404)"));
        const int requests = int(readFileBytes(server.log()).count("HEAD "));
        QCOMPARE(requests, 1);

        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath(QStringLiteral("http_probe"));
        QVERIFY(QFile::copy(QStringLiteral(HTTP_PROBE), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner));
        const QString answer = run(copy);
        QVERIFY2(answer.startsWith(QLatin1String("0 cannot be checked: the HTTP module did not load (")), qPrintable(answer));
        QCOMPARE(int(readFileBytes(server.log()).count("HEAD ")), requests); // nothing was sent
    }

    // "Test": a server that answers (404 for a package it cannot have), one
    // that is not there, a folder, and one the user may not write to.
    void testingAnEntry()
    {
        CacheServer server;
        QVERIFY(server.running());
        BinaryCacheTester tester;
        QSignalSpy tested(&tester, &BinaryCacheTester::tested);
        tester.test(7, source(BinaryCacheSource::Http, server.url()), QString::fromLatin1(token));
        QVERIFY(tested.wait(10000));
        QCOMPARE(tested.last().at(0).toInt(), 7);
        auto result = tested.last().at(1).value<BinaryCacheTester::Result>();
        QVERIFY2(result.ok, qPrintable(result.text));
        QVERIFY(result.text.contains(QLatin1String("404")));
        // The header went with the request.
        QVERIFY(readFileBytes(server.log()).contains("HEAD /tarnwick-cache-test/x64-linux/" + QByteArray(64, '0')
                                                     + ".zip Bearer s3cr3t-t0ken"));

        tester.test(8, source(BinaryCacheSource::Http, QStringLiteral("http://127.0.0.1:%1/{sha}").arg(CacheServer::closedPort())), {});
        QVERIFY(tested.wait(10000));
        result = tested.last().at(1).value<BinaryCacheTester::Result>();
        QVERIFY(!result.ok);
        QVERIFY(result.text.startsWith(QLatin1String("could not be reached")));

        QTemporaryDir folder;
        tester.test(9, source(BinaryCacheSource::Folder, folder.path()), {});
        QVERIFY(tested.wait(10000));
        QVERIFY(tested.last().at(1).value<BinaryCacheTester::Result>().ok);
        QCOMPARE(BinaryCacheTester::folderProblem(folder.filePath(QStringLiteral("gone")), BinaryCacheSource::Read),
                 QStringLiteral("the folder does not exist"));

        // Read-only for everyone; checked as nobody when the tests run as root.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                 | QFileDevice::ExeOther);
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            const bool writeRefused =
                BinaryCacheTester::folderProblem(folder.path(), BinaryCacheSource::ReadWrite).startsWith(QLatin1String("the folder cannot be written"));
            const bool readFine = BinaryCacheTester::folderProblem(folder.path(), BinaryCacheSource::Read).isEmpty();
            _exit(writeRefused && readFine ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

TARNWICK_CORE_TEST_MAIN(TestBinaryCaches)
#include "TestBinaryCaches.moc"

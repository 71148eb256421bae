// Binary caches as the core library gives them: the list's value, what the
// runner passes (in the tool's environment) and shows, the checks, and the
// secrets kept secret.
#include "CacheServer.h"
#include "CoreTestMain.h"
#include "FakeTool.h"

#include "app/FileHelpers.h"
#include "app/LogHandler.h"
#include "app/Settings.h"
#include "binarycaches/BinaryCacheSetup.h"
#include "binarycaches/BinaryCacheTester.h"
#include "formats/SourceValue.h"
#include "runner/VCPKGProcess.h"
#include "secrets/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char token[] = "Authorization: Bearer s3cr3t-t0ken";
const char azureLine[] = "x-azblob,https://acct.blob.core.windows.net/c,sv=2020-08&sig=SAS-s3cr3t,readwrite";

BinaryCacheSource source(BinaryCacheSource::Kind kind, const QString &location,
                         BinaryCacheSource::Access access = BinaryCacheSource::ReadWrite,
                         const QString &secretId = {})
{
    BinaryCacheSource s;
    s.kind = kind;
    s.location = location;
    s.access = access;
    s.secretId = secretId;
    return s;
}
} // namespace

// Everything the pane, the status bar and the log would show, and the results' lines.
class PaneText : public QObject
{
public:
    PaneText()
    {
        connect(VCPKGProcess::instance(), &VCPKGProcess::outputRead, this,
                [this](OutputKind, const QString &piece) { text += piece; });
        connect(VCPKGProcess::instance(), &VCPKGProcess::executeRead, this,
                [this](CommandType, const QString &piece) { text += piece; });
        connect(VCPKGProcess::instance(), &VCPKGProcess::commandStarted, this,
                [this](CommandType, const QStringList &, const QString &status, bool) { text += status; });
        connect(VCPKGProcess::instance(), &VCPKGProcess::executeResult, this,
                [this](CommandType, const QStringList &lines, const CommandStatus &status) {
                    results += lines.join(QLatin1Char('\n')) + status.errorText + status.binarySource;
                });
        connect(VCPKGProcess::instance(), &VCPKGProcess::batchFinished, this,
                [this](const BatchSummary &summary) { batches << summary; });
    }
    // Nothing of a secret, not even a piece of it cut at a read.
    bool holdsSecret() const
    {
        for (const QString &all : {text, results})
            for (const char *piece : {"s3cr3t", "t0ken", "s3cr", "3t-t", "SAS-"})
                if (all.contains(QLatin1String(piece)))
                    return true;
        return false;
    }
    QString text;
    QString results;
    QList<BatchSummary> batches;
};

class TestBinaryCaches : public QObject
{
    Q_OBJECT
    FakeTool tool;

    static VCPKGProcess *runner() { return VCPKGProcess::instance(); }
    QTemporaryDir config; // the user's configuration folder, where the secret file goes

    // The header for "id" and the like; the cloud line for "line".
    static QString storedSecret(const QString &id)
    {
        return QString::fromLatin1(id == QLatin1String("line") ? azureLine : token);
    }
    static PassedBinarySources argumentFor(const BinaryCacheSources &sources)
    {
        return passedBinarySources(sources, storedSecret);
    }
    // What the double found in its environment for each call, in call order.
    QStringList passedSources() const { return tool.notes(QStringLiteral("binarysources")); }
    QString installCall()
    {
        const QStringList calls = tool.commands().filter(QRegularExpression(QStringLiteral("^install ")));
        return calls.isEmpty() ? QString() : calls.last();
    }

private slots:
    void initTestCase()
    {
        // The fallback file, in a configuration folder of the test's own, whatever the desktop has.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        SecretStore::useFileOnly(true);
    }

    void init()
    {
        tool.reset();
        tool.use();
        runner()->setBuildingEnvironment({});
        appSettings = Settings();
        QDir(config.path()).removeRecursively();
        QDir().mkpath(config.path());
        QFile::remove(SecretStore::oldFileName());
        QFile::remove(settingsFileName());
        qunsetenv("VCPKG_BINARY_SOURCES");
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
            << BinaryCacheSources{source(S::Folder, "/srv/a,b;c`d")}
            << "clear;files,/srv/a`,b`;c``d,readwrite"
            << "clear;files,/srv/a`,b`;c``d,readwrite";
        BinaryCacheSource off = source(S::DefaultFolder, {});
        off.enabled = false;
        QTest::newRow("the default folder off: clear alone") << BinaryCacheSources{off} << "clear"
                                                             << "clear";
        QTest::newRow("a cloud line of an older file, as written, shown masked after its location")
            << BinaryCacheSources{source(S::Other, "x-aws,s3://bucket/p/,read")}
            << "clear;x-aws,s3://bucket/p/,read"
            << "clear;x-aws,s3://bucket/p/,***";
        QTest::newRow("a stored cloud line: from the store, its key masked")
            << BinaryCacheSources{source(S::Other, maskedOtherLine(azureLine), S::ReadWrite, "line")}
            << QString("clear;") + azureLine << "clear;x-azblob,https://acct.blob.core.windows.net/c,***";
        QTest::newRow("a line without fields after its location shows whole")
            << BinaryCacheSources{source(S::Other, "x-aws-config,no-sign-request")}
            << "clear;x-aws-config,no-sign-request"
            << "clear;x-aws-config,no-sign-request";
    }
    void sourceValues()
    {
        QFETCH(BinaryCacheSources, sources);
        const PassedBinarySources argument = argumentFor(sources);
        QTEST(argument.value, "value");
        QTEST(argument.shown, "shown");
        for (const QString &secret : argument.secrets) // what is masked in the output is never shown
            QVERIFY2(!argument.shown.contains(secret), qPrintable(secret));
        QCOMPARE(binaryCacheSourcesFromJson(binaryCacheSourcesToJson(sources)), sources);
        QCOMPARE(remoteSourceNames(argument.value).size(),
                 int(std::count_if(sources.cbegin(), sources.cend(), [](const BinaryCacheSource &s) {
                     return s.enabled &&
                            (s.kind == BinaryCacheSource::Folder || s.kind == BinaryCacheSource::Http ||
                             s.kind == BinaryCacheSource::Other);
                 })));
    }

    // Only commands that build get the list, in their environment and never on
    // their command line (which every local user can read); nothing set up passes
    // nothing; the pane and the status bar show it masked.
    void theRunnerPassesTheListToBuilds()
    {
        PaneText pane;
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        tool.waitUntilQuiet();
        QCOMPARE(installCall(), QStringLiteral("install tinyport:x64-linux"));
        QCOMPARE(passedSources(), QStringList{QString()});

        const PassedBinarySources argument = argumentFor(
            {source(BinaryCacheSource::Folder, "/srv/team cache"),
             source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}", BinaryCacheSource::Read, "id")});
        runner()->setBuildingEnvironment(argument);
        tool.clearLog();
        VCPKGProcess::list();
        runner()->request(InstallPlan, {QStringLiteral("--dry-run"), QStringLiteral("tinyport:x64-linux")});
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        runner()->request(Upgrade, {QStringLiteral("--no-dry-run")});
        QVERIFY(tool.waitForCommands(4));
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), (QStringList{"list", "install --dry-run tinyport:x64-linux",
                                               "install tinyport:x64-linux", "upgrade --no-dry-run"}));
        QCOMPARE(passedSources(), (QStringList{QString(), QString(), argument.value, argument.value}));
        QVERIFY(argument.value.contains(QLatin1String("s3cr3t")));
        QVERIFY(!tool.calls().join(QLatin1Char('\n')).contains(QLatin1String("s3cr3t")));
        QVERIFY(pane.text.contains(QLatin1String("VCPKG_BINARY_SOURCES=clear;files,/srv/team "
                                                 "cache,readwrite;http,http://127.0.0.1:9/{sha},read,***")));
        QVERIFY(!pane.holdsSecret());
    }

    // A list the user's environment had before starts the dialog's list, the
    // tool's default folder first unless it is cleared; its secrets go to the
    // entries that hold them.
    void anInheritedListStartsTheDialogs_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<bool>("passedAsItCame");
        QTest::newRow("cleared, each kind")
            << QString("clear;files,/srv/c,read;http,http://c/{sha},readwrite,%1;%2").arg(token, azureLine)
            << QStringList{"files /srv/c read", "http http://c/{sha} readwrite",
                           "other x-azblob,https://acct.blob.core.windows.net/c,***"}
            << QStringList{token, azureLine} << true;
        QTest::newRow("not cleared: the defaults first")
            << QString("files,/srv/c`,d,write") << QStringList{"default  readwrite", "files /srv/c,d write"}
            << QStringList() << false;
        QTest::newRow("no access given: read, as the tool takes it")
            << QString("clear;http,http://c/{sha}") << QStringList{"http http://c/{sha} read"}
            << QStringList() << false;
    }
    void anInheritedListStartsTheDialogs()
    {
        QFETCH(QString, value);
        qputenv("VCPKG_BINARY_SOURCES", value.toUtf8());
        QHash<QString, QString> secrets;
        const BinaryCacheSources sources = BinaryCacheSetup::startingSources(secrets);
        QStringList got;
        QStringList held;
        for (const BinaryCacheSource &s : sources) {
            const char *const words[] = {"default", "files", "http", "other"};
            got << QStringLiteral("%1 %2 %3")
                       .arg(QLatin1String(words[s.kind]), s.location, accessWord(s.access));
            if (!s.secretId.isEmpty())
                held << secrets.value(s.secretId);
        }
        for (QString &k : got)
            if (k.startsWith(QLatin1String("other")))
                k.chop(k.size() - k.lastIndexOf(QLatin1Char(' '))); // an Other line has no access of its own
        QTEST(got, "kinds");
        QTEST(held, "secrets");
        // The same list passed as it came, secrets and all.
        QFETCH(bool, passedAsItCame);
        if (passedAsItCame)
            QCOMPARE(binarySourceValue(sources, [&](const QString &id) { return secrets.value(id); }), value);

        // A saved list is the start whatever the environment holds.
        appSettings.binaryCaches = binaryCacheSourcesToJson({source(BinaryCacheSource::Folder, "/saved")});
        QCOMPARE(BinaryCacheSetup::startingSources(secrets),
                 (BinaryCacheSources{source(BinaryCacheSource::Folder, "/saved")}));
    }

    // The tool's own words for a list it refuses, its caret under the bad
    // entry; the secrets it repeats are masked there too, also when a read of
    // the pipe ends inside one.
    void theToolRefusesAnUnknownProvider_data()
    {
        QTest::addColumn<QString>("cutInside"); // the read ends in the middle of this; empty: one read
        QTest::newRow("in one read") << QString();
        QTest::newRow("the header cut between two reads") << QStringLiteral("s3cr3t");
        QTest::newRow("the cloud line's key cut between two reads") << QStringLiteral("SAS-s3cr3t");
    }
    void theToolRefusesAnUnknownProvider()
    {
        QFETCH(QString, cutInside);
        PaneText pane;
        BinaryCacheSources sources{
            source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}", BinaryCacheSource::Read, "id"),
            source(BinaryCacheSource::Other, maskedOtherLine(azureLine), BinaryCacheSource::ReadWrite,
                   "line"),
            source(BinaryCacheSource::Other, "bogus,xyz")};
        const PassedBinarySources argument = argumentFor(sources);
        if (!cutInside.isEmpty()) {
            // The double writes the capture up to its expression line, then the value the tool got.
            const QByteArray capture =
                readFileBytes(fixturePath(QStringLiteral("install-binarysource-invalid.txt")));
            const QByteArray before = capture.left(capture.indexOf("  on expression: ") + 17);
            const int cut = before.size() + argument.value.indexOf(cutInside) + 3;
            tool.setControl(QStringLiteral("install.chunk=%1\ninstall.chunk_delay_ms=150\n").arg(cut));
        }
        runner()->checkBinarySources(argument, {QStringLiteral("tinyport2:x64-linux")});
        QTRY_COMPARE_WITH_TIMEOUT(pane.batches.size(), 1, 10000);
        QVERIFY(pane.batches.first().failures.isEmpty()); // the dialog that asked says it, not the status bar
        QVERIFY(pane.text.contains(QLatin1String("unknown binary provider type")));
        // Masked as long as each secret: the tool's caret still points at the bad entry.
        const QString expression =
            QStringLiteral("  on expression: clear;http,http://127.0.0.1:9/{sha},read,") +
            QString(int(strlen(token)), QLatin1Char('*')) +
            QStringLiteral(";x-azblob,https://acct.blob.core.windows.net/c,") +
            QString(int(strlen(azureLine)) - 46, QLatin1Char('*')) + QStringLiteral(";bogus,xyz");
        const QStringList paneLines = QString(pane.text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        const int at = paneLines.indexOf(expression);
        QVERIFY2(at >= 0, qPrintable(pane.text));
        QCOMPARE(paneLines.value(at + 1).indexOf(QLatin1Char('^')),
                 expression.indexOf(QLatin1String("bogus")));
        QVERIFY2(!pane.holdsSecret(), qPrintable(pane.text + pane.results));
        QVERIFY(pane.results.contains(expression));
        QCOMPARE(tool.commands(), QStringList{"install --no-print-usage tinyport2:x64-linux"});
        QCOMPARE(passedSources(), QStringList{argument.value});
    }

    // Saving asks the tool first: a refused list is not kept, a taken one is,
    // its header and cloud line in the user's own secret file and nowhere else.
    void savingChecksWithTheTool()
    {
        PaneText pane;
        BinaryCacheSetup setup(runner());
        QSignalSpy saved(&setup, &BinaryCacheSetup::saved);
        QSignalSpy refused(&setup, &BinaryCacheSetup::refused);
        const QString id = SecretStore::newId();
        BinaryCacheSources sources{
            source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}", BinaryCacheSource::ReadWrite, id),
            source(BinaryCacheSource::Other, azureLine), source(BinaryCacheSource::Other, "bogus,xyz")};
        setup.save(sources, {{id, QString::fromLatin1(token)}}, {QStringLiteral("tinyport2:x64-linux")});
        QVERIFY(refused.wait(10000));
        QVERIFY(refused.first().at(0).toString().contains(QLatin1String("unknown binary provider type")));
        QVERIFY(!refused.first().at(0).toString().contains(QLatin1String("s3cr3t")));
        QVERIFY(appSettings.binaryCaches.isEmpty());
        QVERIFY(!QFile::exists(SecretStore::fileName()));

        sources.removeLast();
        setup.save(sources, {{id, QString::fromLatin1(token)}}, {QStringLiteral("tinyport2:x64-linux")});
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(0).toBool(), true);
        const BinaryCacheSources kept = BinaryCacheSetup::savedSources();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.first(), sources.first());
        QCOMPARE(kept.last().location, QStringLiteral("x-azblob,https://acct.blob.core.windows.net/c,***"));
        QCOMPARE(SecretStore::read(id), QString::fromLatin1(token));
        QCOMPARE(SecretStore::read(kept.last().secretId), QString::fromLatin1(azureLine));
        // Owner, group and others: read and write for the owner alone, in a folder only the owner enters.
        QCOMPARE(int(QFile::permissions(SecretStore::fileName()) & 0x7077),
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(int(QFile::permissions(QFileInfo(SecretStore::fileName()).path()) & 0x7077),
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFileInfo(SecretStore::fileName()).absoluteFilePath().startsWith(config.path()));
        QVERIFY(!QFile::exists(SecretStore::oldFileName())); // never the start folder
        QVERIFY(!readFileBytes(settingsFileName()).contains("s3cr3t"));
        QVERIFY(readFileBytes(settingsFileName()).contains("binaryCaches"));
        tool.clearLog();
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        tool.waitUntilQuiet();
        QCOMPARE(installCall(), QStringLiteral("install tinyport:x64-linux"));
        QCOMPARE(passedSources().last(), "clear;http,http://127.0.0.1:9/{sha},readwrite," +
                                             QString::fromLatin1(token) + ";" +
                                             QString::fromLatin1(azureLine));

        // Taking the entries away takes their secrets with them.
        setup.save({}, {}, {QStringLiteral("tinyport2:x64-linux")});
        QCOMPARE(saved.size(), 2);
        QCOMPARE(SecretStore::read(id), QString());
        QVERIFY(!readFileBytes(SecretStore::fileName()).contains("s3cr3t"));
        QVERIFY(!pane.holdsSecret());
        QVERIFY(!readFileBytes(QStringLiteral("App.log")).contains("s3cr3t"));
    }

    // Where older versions kept secrets, they are moved from once: the start
    // folder's file (then removed) and cloud lines in the settings.
    void oldSecretsMoveToTheStore()
    {
        QVERIFY(writeFileAtomically(SecretStore::oldFileName(),
                                    "{\"old-id\": \"Authorization: Bearer s3cr3t-t0ken\"}"));
        appSettings.binaryCaches = binaryCacheSourcesToJson({source(BinaryCacheSource::Other, azureLine)});
        QCOMPARE(BinaryCacheSetup::moveOldSecrets(), QString());
        QVERIFY(!QFile::exists(SecretStore::oldFileName()));
        QCOMPARE(SecretStore::read(QStringLiteral("old-id")), QString::fromLatin1(token));
        const BinaryCacheSources sources = BinaryCacheSetup::savedSources();
        QCOMPARE(sources.first().location,
                 QStringLiteral("x-azblob,https://acct.blob.core.windows.net/c,***"));
        QCOMPARE(SecretStore::read(sources.first().secretId), QString::fromLatin1(azureLine));
        QVERIFY(!readFileBytes(settingsFileName()).contains("SAS-"));
        QCOMPARE(BinaryCacheSetup::savedArgument().value, QStringLiteral("clear;") + azureLine);
        QCOMPARE(BinaryCacheSetup::moveOldSecrets(), QString()); // nothing left to move
    }

    // A store that cannot take a secret makes Save say so and keep nothing; a
    // damaged secret file is named and left byte for byte, never written over.
    void aStoreThatFailsIsSaid()
    {
        BinaryCacheSetup setup(runner());
        QSignalSpy saved(&setup, &BinaryCacheSetup::saved);
        QSignalSpy failed(&setup, &BinaryCacheSetup::failed);
        const QString id = SecretStore::newId();
        const BinaryCacheSources sources{
            source(BinaryCacheSource::Http, "http://127.0.0.1:9/{sha}", BinaryCacheSource::ReadWrite, id)};

        // A file where the store's folder belongs: the write fails, as root too.
        QVERIFY(writeFileAtomically(config.filePath(QStringLiteral("tarnwick")), "not a folder"));
        setup.save(sources, {{id, QString::fromLatin1(token)}}, {});
        QCOMPARE(failed.size(), 1);
        QCOMPARE(saved.size(), 0);
        QVERIFY2(failed.first().at(0).toString().contains(QLatin1String("cannot be")),
                 qPrintable(failed.first().at(0).toString()));
        QVERIFY(appSettings.binaryCaches.isEmpty());
        QFile::remove(config.filePath(QStringLiteral("tarnwick")));

        const QByteArray damaged = "{\"kept\": \"Authorization: Bearer s3cr3t";
        QDir().mkpath(QFileInfo(SecretStore::fileName()).path());
        QVERIFY(writeFileAtomically(SecretStore::fileName(), damaged));
        QString error;
        QCOMPARE(SecretStore::read(QStringLiteral("kept"), &error), QString());
        QVERIFY2(error.contains(QDir::toNativeSeparators(SecretStore::fileName())) &&
                     error.contains(QLatin1String("damaged")),
                 qPrintable(error));
        setup.save(sources, {{id, QString::fromLatin1(token)}}, {});
        QCOMPARE(failed.size(), 2);
        QVERIFY(failed.last().at(0).toString().contains(QLatin1String("damaged")));
        QCOMPARE(readFileBytes(SecretStore::fileName()), damaged);
        QString problem;
        appSettings.binaryCaches = binaryCacheSourcesToJson(sources);
        BinaryCacheSetup::savedArgument(&problem);
        QVERIFY(problem.contains(QLatin1String("damaged")));
    }

    // The system's secret store, a real Secret Service (gnome-keyring, unlocked,
    // on a D-Bus session of the test's own): the secret goes there and comes
    // back, and no file is made. Without a session bus the file takes it.
    void theSystemSecretStore()
    {
        if (TestPlatform::onWindows())
            QSKIP("the system's store checked here is GNOME Keyring on a D-Bus session: Linux's");
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        auto run = [&](const QString &program, const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, arguments);
            if (!process.waitForFinished(60000))
                return QStringLiteral("(no answer)");
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        };
        const QString probe = QStringLiteral(SECRET_PROBE);
        const QString keyring = run(QStringLiteral("dbus-run-session"),
                                    {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                     QStringLiteral("printf pw | gnome-keyring-daemon --unlock "
                                                    "--components=secrets >/dev/null && \"$0\" \"$1\""),
                                     probe, QString::fromLatin1(token)});
        QCOMPARE(keyring, QStringLiteral("the system's secret store\n%1\n0").arg(QString::fromLatin1(token)));

        const QString file = run(probe, {QString::fromLatin1(token)});
        const QString secretFile = home.filePath(QStringLiteral("config/tarnwick/secrets.json"));
        QCOMPARE(file, QStringLiteral("%1\n%2\n1").arg(secretFile, QString::fromLatin1(token)));
        QCOMPARE(int(QFile::permissions(secretFile) & 0x7077),
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    // Against a real server: a miss builds and stores, the next install
    // restores; a server that is down is a warning and the install still succeeds.
    void installsAgainstAServer()
    {
        CacheServer server;
        QVERIFY(server.running());
        PaneText pane;
        runner()->setBuildingEnvironment(argumentFor({source(BinaryCacheSource::Http, server.url())}));
        VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.batches.size(), 1, 10000);
        QCOMPARE(batchOutcomeText(pane.batches.last()),
                 QStringLiteral("tinyport2:x64-linux installed, built"));
        VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.batches.size(), 2, 10000);
        QCOMPARE(batchOutcomeText(pane.batches.last()),
                 QStringLiteral("tinyport2:x64-linux installed, restored from cache"));

        const QString down = QStringLiteral("http://127.0.0.1:%1/{sha}.zip").arg(CacheServer::closedPort());
        runner()->setBuildingEnvironment(argumentFor({source(BinaryCacheSource::Http, down)}));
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
            return process.waitForFinished(20000)
                       ? QString::fromUtf8(process.readAllStandardOutput()).trimmed()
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
        QVERIFY2(answer.startsWith(QLatin1String("0 cannot be checked: the HTTP module did not load (")),
                 qPrintable(answer));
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
        QVERIFY(readFileBytes(server.log())
                    .contains("HEAD /tarnwick-cache-test/x64-linux/" + QByteArray(64, '0') +
                              ".zip Bearer s3cr3t-t0ken"));

        tester.test(8,
                    source(BinaryCacheSource::Http,
                           QStringLiteral("http://127.0.0.1:%1/{sha}").arg(CacheServer::closedPort())),
                    {});
        QVERIFY(tested.wait(10000));
        result = tested.last().at(1).value<BinaryCacheTester::Result>();
        QVERIFY(!result.ok);
        QVERIFY(result.text.startsWith(QLatin1String("could not be reached")));

        QTemporaryDir folder;
        tester.test(9, source(BinaryCacheSource::Folder, folder.path()), {});
        QVERIFY(tested.wait(10000));
        QVERIFY(tested.last().at(1).value<BinaryCacheTester::Result>().ok);
        QCOMPARE(BinaryCacheTester::folderProblem(folder.filePath(QStringLiteral("gone")),
                                                  BinaryCacheSource::Read),
                 QStringLiteral("the folder does not exist"));

        if (TestPlatform::onWindows())
            QSKIP("Windows has no user to switch to for a check of rights");
        // Read-only for everyone; checked as nobody when the tests run as root.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther);
        const std::optional<QByteArray> seen = TestPlatform::asNobody([&folder] {
            const bool writeRefused =
                BinaryCacheTester::folderProblem(folder.path(), BinaryCacheSource::ReadWrite)
                    .startsWith(QLatin1String("the folder cannot be written"));
            const bool readFine =
                BinaryCacheTester::folderProblem(folder.path(), BinaryCacheSource::Read).isEmpty();
            return QByteArray(writeRefused ? "write refused" : "write allowed") +
                   (readFine ? ", read fine" : "");
        });
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(seen.value_or("did not end"), QByteArray("write refused, read fine"));
    }

    // Test sends the header to the configured server alone: a redirect is
    // reported with where it points, and its target hears nothing.
    void aRedirectIsNotFollowed()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("second.log"));
        QProcess servers;
        servers.start(QStringLiteral("python3"), {QStringLiteral(REDIRECT_SERVER_SCRIPT), log});
        QVERIFY(servers.waitForStarted(5000));
        // The line may come in pieces (an unbuffered Python writes each part of a print).
        while (!servers.canReadLine() && servers.waitForReadyRead(10000)) {
        }
        const QStringList ports = QString::fromLatin1(servers.readLine()).trimmed().split(QLatin1Char(' '));
        QCOMPARE(ports.size(), 2);
        BinaryCacheTester tester;
        QSignalSpy tested(&tester, &BinaryCacheTester::tested);
        tester.test(1,
                    source(BinaryCacheSource::Http,
                           QStringLiteral("http://127.0.0.1:%1/{name}/{sha}.zip").arg(ports.first())),
                    QString::fromLatin1(token));
        QVERIFY(tested.wait(10000));
        const auto result = tested.last().at(1).value<BinaryCacheTester::Result>();
        QVERIFY(!result.ok);
        QCOMPARE(result.text,
                 QStringLiteral("the server redirects to http://127.0.0.1:%1/elsewhere").arg(ports.last()));
        QVERIFY(!QFile::exists(log));
        servers.kill();
        servers.waitForFinished(5000);
    }
};

TARNWICK_CORE_TEST_MAIN(TestBinaryCaches)
#include "TestBinaryCaches.moc"

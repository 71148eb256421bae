// Downloads through mirrors as the core library gives them: the list's value and
// what the runner passes (in the tool's environment, masked in its echo), the
// checks of each kind of mirror, and what the tool's own lines say of a run.
#include "CacheServer.h"
#include "CoreTestMain.h"
#include "FakeTool.h"

#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "assetsources/AssetSource.h"
#include "assetsources/AssetSourceSetup.h"
#include "assetsources/AssetSourceTester.h"
#include "assetsources/DownloadController.h"
#include "assetsources/DownloadReport.h"
#include "formats/FailureCause.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// Builds one mirror for the tests. The defaults are a mirror that is only read, has no token and
// is turned on, so a call spells out just what differs from that.
AssetSource mirror(AssetSource::Kind kind, const QString &location,
                   AssetSource::Access access = AssetSource::Read, const QString &secretId = QString(),
                   bool enabled = true)
{
    AssetSource s;
    s.kind = kind;
    s.location = location;
    s.access = access;
    s.secretId = secretId;
    s.enabled = enabled;
    return s;
}

// The "s3cr3t" inside it is what later checks search for in the settings file, the command line
// and the echo, so a changed token must keep that part or those checks would pass without proving
// anything.
const char token[] = "sv=2024&sig=s3cr3t-t0ken";

// Stands in for the store of tokens: "t1" is the one id it knows. Any other id, the empty one of a
// mirror without a token included, gives an empty string.
QString tokenById(const QString &id)
{
    return id == QLatin1String("t1") ? QString::fromLatin1(token) : QString();
}

// What /proc gives of a process (its files say size 0, so they are read to the end).
QByteArray procFile(const QString &pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(name)));
    // A process that has ended, or an empty pid, gives an empty array rather than an error, so a
    // caller that checks for the absence of a text must first check that something was read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pid of the double's call that is still running, from its call log.
QString runningPid(const FakeTool &tool)
{
    // Fields are counted from 0, so the pid is the third word of a line. With "begin a 41", "end a
    // 41", "begin b 42" the pid is set to 41, cleared, then set to 42, which is returned. An "end"
    // of another pid changes nothing, and an empty result means that the call begun last has
    // ended.
    QString pid;
    for (const QString &line :
         QString::fromUtf8(readFileBytes(QDir(tool.folder()).filePath(QStringLiteral("fake-calls.log"))))
             .split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("begin ")))
            pid = line.section(QLatin1Char(' '), 2, 2);
        else if (line.startsWith(QLatin1String("end ")) && line.section(QLatin1Char(' '), 2, 2) == pid)
            pid.clear();
    }
    return pid;
}
} // namespace

// Lets the list travel as a column of test data, which QTest stores by its meta type. The macro
// specialises a template of Qt's and so has to stand outside any namespace or class.
Q_DECLARE_METATYPE(AssetSourceList)

class TestAssetSources : public QObject
{
    Q_OBJECT
    FakeTool tool;

private slots:
    void values_data()
    {
        // Each row gives a list, the value the tool must get for it, and the same value as it may
        // be shown to the user. The last two differ only where a token is passed.
        QTest::addColumn<AssetSourceList>("list");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << AssetSourceList() << QString() << QString();
        // The slash at the end of the folder is dropped. The token's field stays, empty, between
        // the two commas: without it "readwrite" would stand where the token belongs.
        QTest::newRow("a folder the tool stores to")
            << AssetSourceList{{mirror(AssetSource::Folder, QStringLiteral("/srv/mirror/"),
                                       AssetSource::ReadWrite)},
                               false}
            << QStringLiteral("x-azurl,file:///srv/mirror,,readwrite")
            << QStringLiteral("x-azurl,file:///srv/mirror,,readwrite");
        // curl reads the URL: a space encoded; the list's own separators escaped.
        QTest::newRow("a folder with a space and a comma")
            << AssetSourceList{{mirror(AssetSource::Folder, QStringLiteral("/srv/team mirror,2"))}, false}
            << QStringLiteral("x-azurl,file:///srv/team%20mirror`,2")
            << QStringLiteral("x-azurl,file:///srv/team%20mirror`,2");
        // A mirror that is only read gets no access field, so the entry ends with the token. The
        // shown text has "***" in the token's place.
        QTest::newRow("an HTTP mirror with a token, read")
            << AssetSourceList{{mirror(AssetSource::Http,
                                       QStringLiteral("https://mirror.example.com/assets/"),
                                       AssetSource::Read, QStringLiteral("t1"))},
                               false}
            << QStringLiteral("x-azurl,https://mirror.example.com/assets,") + token
            << QStringLiteral("x-azurl,https://mirror.example.com/assets,***");
        QTest::newRow("an HTTP mirror without a token, read and write")
            << AssetSourceList{{mirror(AssetSource::Http, QStringLiteral("https://mirror.example.com/a"),
                                       AssetSource::ReadWrite)},
                               false}
            << QStringLiteral("x-azurl,https://mirror.example.com/a,,readwrite")
            << QStringLiteral("x-azurl,https://mirror.example.com/a,,readwrite");
        // The mirror turned off leaves no trace in the value, not even an empty entry between
        // semicolons. Blocking the original sites is an entry of its own after the mirrors, and
        // the script's placeholders pass through unchanged.
        QTest::newRow("a script, a mirror turned off, the original sites blocked")
            << AssetSourceList{{mirror(AssetSource::Script,
                                       QStringLiteral("/opt/fetch {url} {sha512} {dst}")),
                                mirror(AssetSource::Folder, QStringLiteral("/srv/off"), AssetSource::Read,
                                       QString(), false)},
                               true}
            << QStringLiteral("x-script,/opt/fetch {url} {sha512} {dst};x-block-origin")
            << QStringLiteral("x-script,/opt/fetch {url} {sha512} {dst};x-block-origin");
    }
    void values()
    {
        QFETCH(AssetSourceList, list);
        const PassedAssetSources passed = passedAssetSources(list, tokenById);
        QTEST(passed.value, "value");
        QTEST(passed.shown, "shown");
        // The token must be listed as a secret exactly when the value carries it: for the rows
        // without a token both sides are false.
        QCOMPARE(passed.secrets.contains(QLatin1String(token)), passed.value.contains(QLatin1String(token)));
        // What the environment had reads back as the same list.
        QHash<QString, QString> secrets;
        QStringList notUnderstood;
        // Reading a value makes a new id for a token and files the token under it in secrets. The
        // maker here gives "t1" each time, which is enough as no row has more than one token.
        AssetSourceList back = assetSourcesFromValue(
            passed.value, secrets, [] { return QStringLiteral("t1"); }, &notUnderstood);
        QVERIFY(notUnderstood.isEmpty());
        // The values are compared, not the lists: a mirror that is turned off is not in the value,
        // so it cannot come back from it.
        QCOMPARE(passedAssetSources(back, [&secrets](const QString &id) { return secrets.value(id); }).value,
                 passed.value);
        // And the settings file keeps the token's id, never the token.
        const AssetSourceList stored = assetSourcesFromJson(assetSourcesToJson(list));
        // Here the lists themselves are compared, so the mirror turned off has to survive the
        // settings as well.
        QCOMPARE(stored, list);
        QVERIFY(!QJsonDocument(assetSourcesToJson(list)).toJson().contains(token));
    }

    // Entries this program does not know are named, and clear starts again.
    void anEnvironmentsValue()
    {
        QHash<QString, QString> secrets;
        QStringList notUnderstood;
        int ids = 0;
        // Read from left to right: "clear" drops the folder before it, the HTTP mirror becomes the
        // one source, and x-block-origin sets the flag. The x-gcs entry is of an unknown kind and
        // "x-azurl,a,b,c,d" has a field too many, so both are reported and neither becomes a
        // source.
        const AssetSourceList list = assetSourcesFromValue(
            QStringLiteral("x-azurl,file:///old;clear;x-azurl,https://m.example.com,sig=1;x-gcs,gs://"
                           "b;x-azurl,a,b,c,d;x-block-origin"),
            secrets, [&ids] { return QStringLiteral("id%1").arg(++ids); }, &notUnderstood);
        QCOMPARE(list.sources.size(), 1);
        QCOMPARE(list.sources.first().kind, AssetSource::Http);
        // The token is looked up through the id its source was given, so the test does not depend
        // on how many ids were made before.
        QCOMPARE(secrets.value(list.sources.first().secretId), QStringLiteral("sig=1"));
        QVERIFY(list.blockOrigin);
        // Entries not understood come back whole and in the order of the value, so they can be
        // shown as they were written.
        QCOMPARE(notUnderstood,
                 (QStringList{QStringLiteral("x-gcs,gs://b"), QStringLiteral("x-azurl,a,b,c,d")}));
    }

    // Test on each kind: good, missing, refusing.
    void testEachKind()
    {
        CacheServer server;
        QVERIFY(server.running());
        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("fetch.sh"));
        // The script is written without the right to execute it, which one of the cases below
        // relies on. It copies its first argument to its third, matching the order {url} {sha512}
        // {dst} of the commands that name it.
        QVERIFY(writeFileAtomically(script, "#!/bin/sh\ncp \"$1\" \"$3\"\n"));
        struct Case
        {
            // The token is handed to the tester directly, not through the source's id. The words
            // are only the start of the expected text, so a case need not repeat details that
            // follow.
            AssetSource source;
            QString token;
            bool ok;
            QString words;
        };
        // An answer of 404 counts as a success, since it shows that the mirror was reached and let
        // the request in, while 403 and a closed port are failures. The last case names a program
        // to run but no {dst}, so the command itself is refused.
        const QList<Case> cases{
            {mirror(AssetSource::Folder, folder.path(), AssetSource::ReadWrite), QString(), true,
             QStringLiteral("the folder is usable")},
            {mirror(AssetSource::Folder, folder.filePath(QStringLiteral("gone"))), QString(), false,
             QStringLiteral("the folder does not exist")},
            {mirror(AssetSource::Http, server.url(QStringLiteral("/assets"))),
             QStringLiteral("sv=1&sig=a`b,c;d%2F"), true,
             QStringLiteral("the mirror answers (HTTP 404 for a file it does not have)")},
            {mirror(AssetSource::Http,
                    QStringLiteral("http://127.0.0.1:%1/assets").arg(CacheServer::closedPort())),
             QString(), false, QStringLiteral("could not be reached")},
            {mirror(AssetSource::Http, server.url(QStringLiteral("/refuse/assets"))), QString(), false,
             QStringLiteral("the mirror refuses access (HTTP 403): check the token")},
            {mirror(AssetSource::Http, QStringLiteral("ftp://mirror.example.com")), QString(), false,
             QStringLiteral("not an http:// or https:// address")},
            {mirror(AssetSource::Script, script + QStringLiteral(" {url} {sha512} {dst}")), QString(), false,
             QStringLiteral("the script %1 is not executable").arg(script)},
            {mirror(AssetSource::Script, QStringLiteral("/no/such/fetch {url} {dst}")), QString(), false,
             QStringLiteral("the script /no/such/fetch does not exist")},
            {mirror(AssetSource::Script, QStringLiteral("sh -c true {url}")), QString(), false,
             QStringLiteral("the command must write the file to {dst}")},
        };
        AssetSourceTester tester;
        QSignalSpy tested(&tester, &AssetSourceTester::tested);
        // One test at a time: the index goes in as the request's id and must come back with the
        // answer, which ties each result to its case. The spy's wait() sees only signals emitted
        // while it waits, so even an answer that needs no network has to come after test() has
        // returned.
        for (int i = 0; i < cases.size(); ++i) {
            tester.test(i, cases.at(i).source, cases.at(i).token);
            QVERIFY(tested.wait(10000));
            const auto result = tested.last().at(1).value<AssetSourceTester::Result>();
            QCOMPARE(tested.last().at(0).toInt(), i);
            QVERIFY2(result.ok == cases.at(i).ok && result.text.startsWith(cases.at(i).words),
                     qPrintable(result.text));
        }
        // The same command that was refused in the loop has to pass once its owner may execute the
        // script. The other permissions are kept, and 99 is an id no case has used.
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeUser);
        tester.test(99, mirror(AssetSource::Script, script + QStringLiteral(" {url} {sha512} {dst}")),
                    QString());
        QVERIFY(tested.wait(10000));
        QVERIFY(tested.last().at(1).value<AssetSourceTester::Result>().ok);
        // The HEAD asked for a file no mirror has, with the token as the tool sends it: byte for byte,
        // a backtick and a percent sign as typed.
        const QByteArray log = readFileBytes(server.log());
        QVERIFY2(log.contains("HEAD /assets/" + QByteArray(128, '0') + "?sv=1&sig=a`b,c;d%2F"),
                 log.constData());
    }

    // The tool's lines of each run, read into rows: from the mirror, not in it, fetched with git.
    void rowsOfARun_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summary");
        // The patchelf archive is missing for both packages and counts once for each, which gives
        // 2 missing beside 1 in the mirror and 1 fetched with git.
        QTest::newRow("offline check")
            << QStringLiteral("download-only-blocked")
            << QStringList{QStringLiteral("fetchport:x64-linux fetchport-1.0.tar.gz in the mirror"),
                           QStringLiteral(
                               "fetchport:x64-linux patchelf-0.19.0-x86_64.tar.gz not in the mirror"),
                           QStringLiteral("gitport:x64-linux file:///home/dev/demo/gitsrc fetched with git: "
                                          "a mirror cannot serve it"),
                           QStringLiteral(
                               "gitport:x64-linux patchelf-0.19.0-x86_64.tar.gz not in the mirror")}
            << QStringLiteral(
                   "Not ready for offline: 1 file(s) in the mirror, 2 file(s) missing, 1 fetched with git");
        // A run that fills a mirror is summed up as "Downloaded" even when its only row is a
        // missing file: the words for offline use belong to the check alone.
        QTest::newRow("fill with the site down")
            << QStringLiteral("download-only-fill")
            << QStringList{QStringLiteral(
                   "fetchport:x64-linux patchelf-0.19.0-x86_64.tar.gz not in the mirror")}
            << QStringLiteral("Downloaded: 1 file(s) missing");
        // The row tells a file stored just now from one that was there before, but the summary
        // counts both as in the mirror.
        QTest::newRow("stored to the mirror")
            << QStringLiteral("download-fill-mirror")
            << QStringList{QStringLiteral("fetchport:x64-linux fetchport-1.0.tar.gz stored to the mirror")}
            << QStringLiteral("Downloaded: 1 file(s) in the mirror");
        QTest::newRow("no mirror asked")
            << QStringLiteral("download-from-origin")
            << QStringList{QStringLiteral("fetchport:x64-linux fetchport-1-12a5baeb.0.tar.gz from the "
                                          "original site, not kept in a mirror")}
            << QStringLiteral("Downloaded: 1 not kept in a mirror");
    }
    void rowsOfARun()
    {
        QFETCH(QString, fixture);
        DownloadReport report;
        // The rows come from the tool's lines, but the kind of run is set by hand. It decides
        // whether the summary speaks of being ready for offline use or of what was downloaded.
        report.offlineCheck = fixture == QLatin1String("download-only-blocked");
        report.rows = downloadRows(fixtureLines(fixture + QStringLiteral(".txt")));
        QStringList rows;
        for (const DownloadRow &row : report.rows)
            rows << row.package + QLatin1Char(' ') + row.file + QLatin1Char(' ') + row.stateText();
        QTEST(rows, "rows");
        QTEST(report.summary(), "summary");
        // Advice is checked for two states only. A missing patchelf file must come with the
        // address it can be fetched from, and a repository fetched with git with the request to
        // keep it reachable.
        for (const DownloadRow &row : report.rows) {
            if (row.state == DownloadRow::Missing && row.file.startsWith(QLatin1String("patchelf")))
                QVERIFY2(row.advice().contains(
                             QLatin1String("https://github.com/NixOS/patchelf/releases/download/0.19.0/")),
                         qPrintable(row.advice()));
            if (row.state == DownloadRow::FetchedWithGit)
                QVERIFY(
                    row.advice().startsWith(QLatin1String("Keep file:///home/dev/demo/gitsrc reachable")));
        }
    }

    // A download blocked under x-block-origin fails with that cause and the mirror's address,
    // not as a network failure.
    void aBlockedDownloadsCause()
    {
        const QList<FailureCause> causes =
            failureCauses(fixtureLines(QStringLiteral("download-blocked-miss.txt")));
        // Exactly one cause: the same lines must not also be reported as a second failure, such as
        // one of the network.
        QCOMPARE(causes.size(), 1);
        QCOMPARE(causes.first().kind, FailureCause::DownloadBlocked);
        QCOMPARE(causes.first().summary(),
                 QStringLiteral("fetchport: blocked: fetchport-1.0.tar.gz is not in the mirror "
                                "(file:///home/dev/demo/empty-mirror)"));
        QVERIFY(causes.first().help().contains(
            QLatin1String("reaches http://127.0.0.1:8766/fetchport-1.0.tar.gz")));
    }

    // The runner passes the list in the tool's environment, never on its command line, and
    // masks the token in its echo.
    void theTokenStaysOffTheCommandLine()
    {
        if (TestPlatform::onWindows())
            QSKIP("the running tool's command line and environment are read from /proc");
        // The settings and the double are shared with the other tests, so both are reset before
        // the runner is given anything.
        appSettings = Settings();
        tool.reset();
        tool.use();
        VCPKGProcess *runner = VCPKGProcess::instance();
        // The list holds just the id "t1"; the token itself travels in this separate map, which is
        // how it can be kept out of the settings file.
        QHash<QString, QString> tokens{{QStringLiteral("t1"), QString::fromLatin1(token)}};
        AssetSourceList list{{mirror(AssetSource::Http, QStringLiteral("http://127.0.0.1:9/assets"),
                                     AssetSource::Read, QStringLiteral("t1"))},
                             false};
        QString error;
        QVERIFY2(AssetSourceSetup::save(runner, list, tokens, &error), qPrintable(error));
        QVERIFY(!readFileBytes(settingsFileName()).contains("s3cr3t"));
        QSignalSpy output(runner, &VCPKGProcess::outputRead);
        // Set before the install starts, so that the double stays in that call and its process is
        // alive while /proc is read.
        tool.setControl(QStringLiteral("install.hang=1"));
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        QString pid;
        QTRY_VERIFY(!(pid = runningPid(tool)).isEmpty());
        // Both are read before the stop, because a process's entries in /proc go away with it.
        const QByteArray cmdline = procFile(pid, "cmdline");
        const QByteArray environment = procFile(pid, "environ");
        runner->stop();
        tool.waitUntilQuiet();
        // Without this the later call of the double would still run under the hanging install's
        // control.
        tool.setControl(QString());
        // Shows that the command line was read at all: an empty one would satisfy the next check
        // too.
        QVERIFY(cmdline.contains("tinyport"));
        QVERIFY(!cmdline.contains("s3cr3t"));
        QVERIFY(environment.contains(QByteArray("X_VCPKG_ASSET_SOURCES=x-azurl,http://127.0.0.1:9/assets,") +
                                     token));
        QString echoed;
        // The pieces are joined first, so the checks do not depend on how the output was split
        // over the signals.
        for (const QList<QVariant> &args : output)
            echoed += args.at(1).toString();
        QVERIFY(
            echoed.contains(QLatin1String("X_VCPKG_ASSET_SOURCES=x-azurl,http://127.0.0.1:9/assets,*** ")));
        QVERIFY(!echoed.contains(QLatin1String("s3cr3t")));
        QCOMPARE(tool.notes(QStringLiteral("assetsources")).value(0),
                 QStringLiteral("x-azurl,http://127.0.0.1:9/assets,") + token);
        // Commands that fetch nothing get none.
        tool.clearLog();
        // The log was cleared just before, so the first note looked at below can only come from
        // this call.
        VCPKGProcess::list();
        QVERIFY(tool.waitForCalls(1));
        tool.waitUntilQuiet();
        QCOMPARE(tool.notes(QStringLiteral("assetsources")).value(0), QString());
        // The runner is one instance for the whole program, so the mirror is taken away again for
        // the tests that follow.
        AssetSourceSetup::save(runner, AssetSourceList(), {{QStringLiteral("t1"), QString()}}, &error);
    }

    // Ready for offline? runs the downloads alone, in scratch roots, with the original sites
    // blocked; a run with nowhere to keep what it fetches is refused before anything runs.
    void aRunInScratchRoots()
    {
        appSettings = Settings();
        tool.reset();
        tool.use();
        VCPKGProcess *runner = VCPKGProcess::instance();
        QTemporaryDir folder;
        QString error;
        // The mirror is read only, the helper's default: that makes the fill below fail, while the
        // offline check, which stores nothing, accepts the same mirror.
        QVERIFY(AssetSourceSetup::save(runner, {{mirror(AssetSource::Folder, folder.path())}, false}, {},
                                       &error));
        DownloadController downloads(runner);
        // Both kinds of run return the reason for a refusal; an empty string means that the run
        // has started and that finished will follow.
        QCOMPARE(downloads.fill({QStringLiteral("fetchport:x64-linux")}, QString()),
                 QStringLiteral("no mirror is read and write: what is downloaded would not be kept"));
        QSignalSpy finished(&downloads, &DownloadController::finished);
        QCOMPARE(downloads.checkOffline(
                     {QStringLiteral("fetchport:x64-linux"), QStringLiteral("gitport:x64-linux")}, QString()),
                 QString());
        QVERIFY(finished.wait(10000));
        const DownloadReport report = finished.last().at(0).value<DownloadReport>();
        QVERIFY(!report.ready());
        QCOMPARE(report.rows.size(), 4);
        const QString call = tool.calls().value(0);
        QVERIFY2(call.startsWith(QLatin1String(
                     "install fetchport:x64-linux gitport:x64-linux --only-downloads --x-install-root=")),
                 qPrintable(call));
        QVERIFY(call.contains(QLatin1String(" --downloads-root=")));
        // Takes what follows the option's name up to the next space: "--x-install-root=/tmp/a/b
        // --downloads-root=..." gives "/tmp/a/b". A scratch path with a space in it would be cut
        // short here.
        const QString scratch =
            call.section(QStringLiteral("--x-install-root="), 1).section(QLatin1Char(' '), 0, 0);
        // The folder above the install root is the one checked, as the scratch roots lie in it.
        // Its removal is retried for, not expected at the moment the report arrives.
        QTRY_VERIFY(!QFileInfo::exists(QFileInfo(scratch).absolutePath())); // gone with the answer
        const QString passed = tool.notes(QStringLiteral("assetsources")).value(0);
        // The list was saved without blocking the original sites, so this last entry was added for
        // the check alone.
        QVERIFY2(passed.endsWith(QLatin1String(";x-block-origin")), qPrintable(passed));
        // The captured mirror is the one given.
        QCOMPARE(report.rows.first().mirror, QUrl::fromLocalFile(folder.path()).toString(QUrl::FullyEncoded));
        AssetSourceSetup::save(runner, AssetSourceList(), {}, &error);
    }

    // The dialog (and its controller) gone while the tool downloads into the scratch roots: they stay
    // under the running tool, and go once it has ended, here by Stop.
    void scratchRootsOutliveTheirController()
    {
        appSettings = Settings();
        tool.reset();
        tool.use();
        VCPKGProcess *runner = VCPKGProcess::instance();
        QTemporaryDir folder;
        QString error;
        // Read and write this time, as a fill is refused without a mirror that keeps what it
        // fetches.
        QVERIFY(AssetSourceSetup::save(
            runner, {{mirror(AssetSource::Folder, folder.path(), AssetSource::ReadWrite)}, false}, {},
            &error));
        tool.setControl(QStringLiteral("install.hang=1"));
        // Made with new so that it can be destroyed in the middle of the run, while the hanging
        // install still uses its folders.
        auto *downloads = new DownloadController(runner);
        QCOMPARE(downloads->fill({QStringLiteral("fetchport:x64-linux")}, QString()), QString());
        QVERIFY(tool.waitForAnswer(QStringLiteral("install fetchport:x64-linux --only-downloads")));
        const QString call = tool.calls().value(0);
        const QString scratch =
            QFileInfo(call.section(QStringLiteral("--x-install-root="), 1).section(QLatin1Char(' '), 0, 0))
                .absolutePath();
        QVERIFY(QFileInfo(scratch).isDir());
        delete downloads;
        QVERIFY(QFileInfo(scratch).isDir()); // the tool still runs in it
        // The runner outlives the controller and still holds the tool's process, so the stop goes
        // through it. The folder's removal must therefore hang on the end of the tool and not on
        // the controller.
        runner->stop();
        tool.waitUntilQuiet();
        QTRY_VERIFY(!QFileInfo::exists(scratch));
        tool.reset();
        AssetSourceSetup::save(runner, AssetSourceList(), {}, &error);
    }
};

TARNWICK_CORE_TEST_MAIN(TestAssetSources)
#include "TestAssetSources.moc"

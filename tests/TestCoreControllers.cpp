// The controllers the Project tab and the caption show, as the core library
// alone gives them: no widgets, no display.
#include "CoreTestMain.h"
#include "FakeTool.h"

#include "app/FileHelpers.h"
#include "app/LogHandler.h"
#include "details/DetailsController.h"
#include "project/ProjectSession.h"
#include "runner/ToolSetup.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestCoreControllers : public QObject
{
    Q_OBJECT
    FakeTool tool;
    QTemporaryDir projects;
    int made = 0;

    static VCPKGProcess *runner() { return VCPKGProcess::instance(); }
    QString projectWith(const QString &manifestFixture)
    {
        const QString folder = projects.filePath(QStringLiteral("demo-app-%1").arg(++made));
        QDir().mkpath(folder);
        QFile::copy(fixturePath(manifestFixture), folder + QStringLiteral("/vcpkg.json"));
        QFile::setPermissions(folder + QStringLiteral("/vcpkg.json"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return folder;
    }
    static QString manifestOf(const QString &folder) { return folder + QStringLiteral("/vcpkg.json"); }
    static QVariant jsonOf(const QByteArray &bytes) { return QJsonDocument::fromJson(bytes).toVariant(); }
    QStringList callsIn(const QString &folder) const { return tool.callsIn(folder); }
    static QStringList names(const ProjectSession &session)
    {
        QStringList all;
        for (const ManifestDependency &dependency : session.manifest().dependencies)
            all << dependency.name;
        return all;
    }

private slots:
    void init()
    {
        tool.reset();
        tool.use();
    }

    void cleanup() { tool.waitUntilQuiet(); }

    // `vcpkg new --application`: the baseline is the default registry's, in
    // vcpkg-configuration.json; versions use it and none is offered to be added.
    void aBaselineInTheConfigurationFile()
    {
        const QString folder = projects.filePath(QStringLiteral("new-app-%1").arg(++made));
        QDir().mkpath(folder);
        QFile manifest(manifestOf(folder));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write("{\n  \"dependencies\": [\"zlib\"]\n}\n");
        manifest.close();
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("manifest-new-application-configuration.json")),
                            folder + QStringLiteral("/vcpkg-configuration.json")));
        ProjectSession session(runner());
        QSignalSpy missing(&session, &ProjectSession::baselineMissing);
        QVERIFY(session.open(folder));
        QCOMPARE(session.manifest().baseline, QStringLiteral("127402f1c75bb3d5ff6bce04b285faa4930a5aca"));
        QCOMPARE(session.manifest().baselineSource, Manifest::BaselineFromConfigurationFile);
        QCOMPARE(session.manifest().overlayPorts, QStringList{"/home/dev/overlay"});
        QCOMPARE(
            session.editVersion(ProjectSession::VersionEdit::Pin, 0, PortVersion{QStringLiteral("1.3.1"), 0}),
            ProjectSession::EditResult::Done);
        QCOMPARE(session.manifest().overrides.value(QStringLiteral("zlib")), QStringLiteral("1.3.1"));
        // The update is announced with the files it may rewrite, and said after by what it changed.
        tool.setControl(QStringLiteral("baseline=00000000000000000000000000000000000000aa"));
        QSignalSpy messages(&session, &ProjectSession::statusMessage);
        session.updateBaseline();
        QCOMPARE(messages.value(0).value(0).toString(),
                 QStringLiteral("vcpkg x-update-baseline will rewrite vcpkg.json, vcpkg-configuration.json"));
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(messages.at(1).at(0).toString(),
                 QStringLiteral("vcpkg x-update-baseline changed "
                                "vcpkg-configuration.json (default-registry); vcpkg.json as it was"));
        QCOMPARE(session.manifest().baseline, QStringLiteral("00000000000000000000000000000000000000aa"));
        tool.setControl(QString());
        tool.waitUntilQuiet();
        QCOMPARE(missing.size(), 0);
        QVERIFY(callsIn(folder).contains(QStringLiteral("x-update-baseline")));
        // The manifest's own baseline comes first, as the tool reads it.
        QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        manifest.write("{\"builtin-baseline\": \"0000000000000000000000000000000000000001\", "
                       "\"dependencies\": [\"zlib\"]}");
        manifest.close();
        session.reload();
        QCOMPARE(session.manifest().baseline, QStringLiteral("0000000000000000000000000000000000000001"));
        QCOMPARE(session.manifest().baselineSource, Manifest::BaselineFromManifest);
        QCOMPARE(session.manifest().overlayPorts, QStringList{"/home/dev/overlay"});
        // A configuration of the manifest's own is the one the tool reads: the file's is not.
        QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        manifest.write(
            "{\"vcpkg-configuration\": {\"overlay-ports\": [\"mine\"]}, \"dependencies\": [\"zlib\"]}");
        manifest.close();
        session.reload();
        QCOMPARE(session.manifest().overlayPorts, QStringList{"mine"});
        QCOMPARE(session.manifest().baselineSource, Manifest::NoBaseline);
    }

    // A port already listed is not added again; a dependency removed takes its pin with it.
    void addingWhatIsListedAndRemovingWhatIsPinned()
    {
        const QString folder = projectWith(QStringLiteral("manifest-with-constraint.json"));
        ProjectSession session(runner());
        QSignalSpy messages(&session, &ProjectSession::statusMessage);
        QVERIFY(session.open(folder));
        QVERIFY(names(session).contains(QStringLiteral("zlib")));
        session.addPorts({QStringLiteral("zlib")});
        QCOMPARE(messages.takeLast().at(0).toString(), QStringLiteral("zlib is already in vcpkg.json"));
        QVERIFY(tool.waitForQueueMarker());
        QVERIFY(callsIn(folder).filter(QStringLiteral("add port")).isEmpty());

        const int zlib = names(session).indexOf(QStringLiteral("zlib"));
        QCOMPARE(session.editVersion(ProjectSession::VersionEdit::Pin,
                                     session.manifest().dependencies.at(zlib).position,
                                     PortVersion{QStringLiteral("1.3.1"), 0}),
                 ProjectSession::EditResult::Done);
        QVERIFY(session.manifest().overrides.contains(QStringLiteral("zlib")));
        QCOMPARE(session.removeDependencies({session.manifest().dependencies.at(zlib).position}),
                 ProjectSession::EditResult::Done);
        QCOMPARE(messages.takeLast().at(0).toString(),
                 QStringLiteral("zlib removed from vcpkg.json, with the pinned version of zlib"));
        QFile file(manifestOf(folder));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(written.value(QStringLiteral("overrides")).toArray().isEmpty());
        QVERIFY(!names(session).contains(QStringLiteral("zlib")));
    }

    // Opening reads the file and asks the project's list; what is installed follows its answer.
    void openReadsAndAsks()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        ProjectSession session(runner());
        QSignalSpy changed(&session, &ProjectSession::projectChanged);
        QVERIFY(!session.open(projects.filePath(QStringLiteral("nothing-here"))));
        QVERIFY(session.open(folder));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(names(session), (QStringList{"tinyport", "tinyport2"}));
        QCOMPARE(session.installedText(QStringLiteral("tinyport")), QString()); // not answered yet
        QSignalSpy installed(&session, &ProjectSession::installedChanged);
        QVERIFY(installed.wait(10000));
        QCOMPARE(callsIn(folder), QStringList{"list"});
        QVERIFY(!session.installedText(QStringLiteral("tinyport")).isEmpty());
        session.close();
        QCOMPARE(session.folder(), QString());
        QVERIFY(session.manifest().dependencies.isEmpty());
    }

    // Only the entries concerned go, atomically, then the tool formats the file;
    // a file changed on disk meanwhile is read again and left as it is.
    void removeEditsTheFile()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        ProjectSession session(runner());
        QVERIFY(session.open(folder));
        QSignalSpy said(&session, &ProjectSession::statusMessage);

        const QByteArray outside =
            R"({"name": "demo-app", "dependencies": ["fmt", "tinyport", "tinyport2"]})";
        QVERIFY(writeFileAtomically(manifestOf(folder), outside));
        QCOMPARE(session.removeDependencies({0}), ProjectSession::EditResult::ChangedOnDisk);
        QCOMPARE(readFileBytes(manifestOf(folder)), outside);
        QCOMPARE(names(session), (QStringList{"fmt", "tinyport", "tinyport2"}));
        QVERIFY(said.last().at(0).toString().contains(QLatin1String("read again")));

        QCOMPARE(session.removeDependencies({1}), ProjectSession::EditResult::Done);
        QCOMPARE(jsonOf(readFileBytes(manifestOf(folder))),
                 jsonOf(R"({"name": "demo-app", "dependencies": ["fmt", "tinyport2"]})"));
        QCOMPARE(said.last().at(0).toString(), QStringLiteral("tinyport removed from vcpkg.json"));
        QCOMPARE(names(session), (QStringList{"fmt", "tinyport2"}));
        tool.waitUntilQuiet();
        QVERIFY(callsIn(folder).contains(QStringLiteral("format-manifest ") + manifestOf(folder)));
        QCOMPARE(session.removeDependencies({}), ProjectSession::EditResult::NothingToDo);
    }

    // A broken file is the user's to mend: no edit, and the reason is said.
    void brokenFileIsLeftAlone()
    {
        const QString folder = projectWith(QStringLiteral("manifest-broken.json"));
        const QByteArray before = readFileBytes(manifestOf(folder));
        ProjectSession session(runner());
        QVERIFY(session.open(folder));
        QVERIFY(session.failureText().startsWith(QLatin1String("This vcpkg.json cannot be read")));
        QCOMPARE(session.removeDependencies({0}), ProjectSession::EditResult::Refused);
        QCOMPARE(readFileBytes(manifestOf(folder)), before);
    }

    // An edit made outside (an editor, git) is picked up and the list asked again.
    void outsideEditIsPickedUp()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        ProjectSession session(runner());
        QVERIFY(session.open(folder));
        tool.waitUntilQuiet();
        QVERIFY(writeFileAtomically(manifestOf(folder), R"({"name": "demo-app", "dependencies": ["zlib"]})"));
        QTRY_COMPARE(names(session), QStringList{"zlib"});
        tool.waitUntilQuiet();
        QCOMPARE(callsIn(folder), (QStringList{"list", "list"}));
    }

    // The plan answers for the folder it was asked in; an answer for a
    // project closed meanwhile is dropped, and install goes to that folder only.
    void planAnswersItsOwnProject()
    {
        const QString first = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        const QString second = projectWith(QStringLiteral("manifest-with-constraint.json"));
        ProjectSession session(runner());
        QSignalSpy plans(&session, &ProjectSession::planReady);
        QVERIFY(session.open(first));
        session.askPlan();
        QVERIFY(plans.wait(10000));
        QCOMPARE(plans.last().at(0).toString(), first);
        QVERIFY(!plans.last().at(1).value<PackagePlan>().isEmpty());
        QCOMPARE(plans.last().at(2).toString(), QString());

        plans.clear();
        tool.setControl(QStringLiteral("install-dry-run.delay_ms=500\n"));
        const int before = int(tool.calls().size()); // counted first: the call may begin at once
        session.askPlan();
        QVERIFY(tool.waitForCalls(before + 1));
        QVERIFY(session.open(second));
        QVERIFY(tool.waitForQueueMarker()); // the first project's plan has been answered by then
        QVERIFY(plans.isEmpty());
        session.install(first); // a dialog of the first project confirmed late
        tool.waitUntilQuiet();
        QVERIFY(!callsIn(first).contains(QStringLiteral("install")));
        QCOMPARE(callsIn(second), QStringList{"list"});
    }

    // Details come from the tool once, are kept until forgotten, and a port it
    // knows nothing of says so.
    void detailsAreAskedOnce()
    {
        DetailsController details(runner(), false, nullptr);
        QStringList messages;
        QStringList shown;
        connect(&details, &DetailsController::messageReady, this,
                [&](const QString &text) { messages << text; });
        connect(&details, &DetailsController::detailsReady, this, [&](const PackageDetails &package) {
            shown << package.name + QLatin1Char(' ') + package.version;
        });
        details.select(QStringLiteral("tinyapp"));
        QCOMPARE(messages, QStringList{"Asking vcpkg about tinyapp…"});
        QTRY_COMPARE(shown, QStringList{"tinyapp 1.2.0"});
        details.select(QStringLiteral("tinyapp"));
        QCOMPARE(shown.size(), 2);
        details.select(QStringLiteral("nosuchport"));
        QTRY_COMPARE(messages.last(), QStringLiteral("no details"));
        details.select(QString());
        QCOMPARE(messages.last(), QStringLiteral("Select a package to see its details."));
        tool.waitUntilQuiet();
        QCOMPARE(tool.calls().filter(QStringLiteral("x-package-info")).size(), 2);
        details.forget();
        details.select(QStringLiteral("tinyapp"));
        QTRY_COMPARE(shown.size(), 3);
        tool.waitUntilQuiet();
        QCOMPARE(tool.calls().filter(QStringLiteral("x-package-info")).size(), 3);
    }

    // The versions the registry under the tool's root knows, newest first,
    // the baseline's marked; a root without versions shows none.
    void versionsFromTheRegistry()
    {
        DetailsController details(runner(), false, nullptr);
        QList<PackageDetails> shown;
        connect(&details, &DetailsController::detailsReady, this,
                [&](const PackageDetails &p) { shown << p; });
        details.select(QStringLiteral("zlib"));
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(shown.first().versions.isEmpty());

        tool.addRegistryVersions(R"({"default": {"zlib": {"baseline": "1.3.2", "port-version": 1}}})");
        details.forget(); // the registry is read again with the next list
        details.select(QStringLiteral("zlib"));
        QTRY_COMPARE(shown.size(), 2);
        const QList<PortVersion> versions = shown.last().versions;
        const QJsonArray inFile =
            QJsonDocument::fromJson(readFileBytes(fixturePath(QStringLiteral("versions-zlib.json"))))
                .object()
                .value(QStringLiteral("versions"))
                .toArray();
        QCOMPARE(versions.size(), inFile.size());
        QCOMPARE(versions.at(0).text(), QStringLiteral("1.3.2#2"));
        QCOMPARE(versions.at(1).text(), QStringLiteral("1.3.2#1"));
        QCOMPARE(versions.at(3).text(), QStringLiteral("1.3.1"));
        QCOMPARE(std::count_if(versions.cbegin(), versions.cend(),
                               [](const PortVersion &v) { return v.baseline; }),
                 1);
        QVERIFY(versions.at(1).baseline);
        QVERIFY(packageDetailsHtml(shown.last()).contains(QLatin1String("1.3.2#1 <b>(baseline)</b>")));
        QDir(tool.folder() + QStringLiteral("/versions")).removeRecursively();
    }

    // The tool's set-up: version first and alone; only vcpkg's answer lets
    // the file stay; every command gets PATH = the tool's folder, then the
    // PATH the program started with.
    void toolSetupAcceptsAndRefuses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("vcpkg") << QString() << true;
        QTest::newRow("answers as no vcpkg")
            << QStringLiteral("version.raw=6c733a206e6f2076657273696f6e0a") << false;
        QTest::newRow("fails") << QStringLiteral("version.exit=1") << false;
    }
    void toolSetupAcceptsAndRefuses()
    {
        QFETCH(QString, control);
        QFETCH(bool, accepted);
        runner()->setTool(QString(), QProcessEnvironment());
        tool.setControl(control);
        // The PATH the program started with, handed on behind the tool's folder (with ; on Windows).
        const QString startup = QStringLiteral("/usr/bin") + QDir::listSeparator() + QStringLiteral("/bin");
        const QString expected =
            QDir::toNativeSeparators(QDir(tool.folder()).absolutePath()) + QDir::listSeparator() + startup;
        ToolSetup setup(runner(), startup);
        QSignalSpy yes(&setup, &ToolSetup::accepted);
        QSignalSpy no(&setup, &ToolSetup::refused);
        setup.apply(tool.program());
        QTRY_COMPARE(yes.size() + no.size(), 1);
        QCOMPARE(yes.size(), accepted ? 1 : 0);
        QCOMPARE(tool.calls(), QStringList{"version"});
        QCOMPARE(tool.notes(QStringLiteral("path")), QStringList{expected});
        QCOMPARE(runner()->toolProgram().isEmpty(), !accepted);
        // The process's own environment is not the place: it stays as it was.
        QVERIFY(qEnvironmentVariable("PATH") != expected);
    }
};

TARNWICK_CORE_TEST_MAIN(TestCoreControllers)
#include "TestCoreControllers.moc"

// A project's own registries: which registry serves each dependency, the
// configuration's edits, and publishing ports of a git registry made here,
// with the tool double doing x-add-version on the real clone.
#include "CoreTestMain.h"
#include "FakeTool.h"
#include "LocalRegistry.h"

#include "formats/ConfigurationEdit.h"
#include "formats/InstallPlanParser.h"
#include "formats/ManifestEdit.h"
#include "formats/RegistryConfiguration.h"
#include "formats/RegistryRules.h"
#include "formats/ServedBy.h"
#include "formats/VersionProblems.h"
#include "registries/ConfigurationWrite.h"
#include "registries/PortPublisher.h"
#include "registries/PortTemplate.h"
#include "registries/ProjectRegistries.h"
#include "registries/PublishCheck.h"
#include "registries/RegistryAdder.h"
#include "registries/RegistryBaselineMove.h"
#include "registries/RegistryScratch.h"
#include "runner/VCPKGProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Runs Qt tests in three layers: pure functions on text and captured output, edits of a project's
// configuration on disk, and whole sequences run through git and the tool double. Each test works
// in a temporary directory that init() renews, and the helpers at the top build a project or drive
// one asynchronous object until it answers. The publish and add helpers turn signals into plain
// structs, so a test reads as call, then compare. Refusal tests compare bytes, commits or git
// status as well as the message, because a refused action has to leave everything as it was.
Q_DECLARE_METATYPE(ServingRegistry::From)

class TestRegistries : public QObject
{
    Q_OBJECT
    FakeTool tool;
    // Replaced by init() before each test, which also deletes the previous directory. path(),
    // makeProject() and makeRegistry() all go through it, so none of them may be called before
    // init() has run.
    QScopedPointer<QTemporaryDir> temp;

    static QString git(const QString &dir, const QStringList &args, bool *ok = nullptr)
    {
        return LocalRegistry::git(dir, args, ok);
    }
    // QVERIFY returns from the function it stands in, so a failed write marks the test as failed
    // and ends this helper, while the calling test goes on to its next line.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(LocalRegistry::write(path, bytes));
    }
    static QByteArray read(const QString &path) { return LocalRegistry::read(path); }
    QString path(const QString &name) const { return temp->filePath(name); }
    QString makeRegistry() { return LocalRegistry::make(temp->path()); }

    // A null configuration and an empty one differ here: QByteArray() leaves the project without
    // vcpkg-configuration.json, while a non-null empty array would write an empty file. For the
    // manifest, null and empty both mean the default one with corelib and zlib.
    QString makeProject(const QByteArray &configuration, const QByteArray &manifest = QByteArray())
    {
        const QString project = path(QStringLiteral("project"));
        // Clears what an earlier call left in the same test, so a configuration or overlay folder
        // from before cannot answer for the new project.
        QDir(project).removeRecursively();
        write(project + QStringLiteral("/vcpkg.json"),
              manifest.isEmpty()
                  ? QByteArray("{\n  \"name\": \"app\",\n  \"dependencies\": [ \"corelib\", \"zlib\" ]\n}\n")
                  : manifest);
        if (!configuration.isNull())
            write(project + QStringLiteral("/vcpkg-configuration.json"), configuration);
        return project;
    }

    // What one publish run ended in. A refusal fills only the first field; a success fills the
    // commit and the flag. With no answer within the wait, refused and commit are both empty, so a
    // test for success has to look at the commit and not just at the missing refusal.
    struct Published
    {
        QString refused;
        QString commit;
        bool already = false;
    };
    // Turns the publisher's signals into a return value by running the event loop until one of the
    // two end signals arrives, for at most 30 seconds. The publisher lives only for this call, so
    // a test that has to step in half way, such as publishStoppedHalfWay, makes its own.
    static Published publish(const QString &clone, const QString &port)
    {
        PortPublisher publisher(VCPKGProcess::instance(), nullptr);
        // The spies are connected before publish() is called, so a refusal emitted inside the call
        // itself is still recorded.
        QSignalSpy refused(&publisher, &PortPublisher::refused);
        QSignalSpy published(&publisher, &PortPublisher::published);
        publisher.publish(clone, port);
        (void)QTest::qWaitFor([&] { return !refused.isEmpty() || !published.isEmpty(); }, 30000);
        Published result;
        if (!refused.isEmpty())
            result.refused = refused.first().first().toString();
        if (!published.isEmpty()) {
            // The positions follow the published signal's arguments: the third is the commit, the
            // fourth says whether the version was out already. Changing the order of the signal's
            // arguments would still compile here and read the wrong ones.
            result.commit = published.first().at(2).toString();
            result.already = published.first().at(3).toBool();
        }
        return result;
    }

    // Both halves of adding a registry: the file that was written, and what the dry run made of it
    // afterwards. The failure field belongs to the dry run, so it can be filled although the
    // configuration was written.
    struct Added
    {
        QString refused;
        QString written;
        PackagePlan plan;
        QString failure;
    };
    // Waits for a refusal or for the plan check, not for the written signal, which comes in
    // between. Stopping at written would return before the plan is there to compare.
    static Added addTo(const QString &project, const RegistryDraft &draft)
    {
        RegistryAdder adder(VCPKGProcess::instance(), nullptr);
        QSignalSpy refused(&adder, &RegistryAdder::refused);
        QSignalSpy written(&adder, &RegistryAdder::written);
        QSignalSpy checked(&adder, &RegistryAdder::planChecked);
        // The configuration is read from disk at the moment of the call, so a second add in the
        // same test starts from what the first one wrote.
        adder.add(project, readRegistryConfiguration(project), draft);
        (void)QTest::qWaitFor([&] { return !refused.isEmpty() || !checked.isEmpty(); }, 30000);
        Added added;
        if (!refused.isEmpty())
            added.refused = refused.first().first().toString();
        if (!written.isEmpty())
            added.written = written.first().first().toString();
        if (!checked.isEmpty()) {
            added.plan = checked.first().at(0).value<PackagePlan>();
            added.failure = checked.first().at(1).toString();
        }
        return added;
    }

private slots:
    void initTestCase()
    {
        // Git refuses to commit without an author's name and address, and most of the publishing
        // tests commit in their clones, so this comes before any of them.
        LocalRegistry::useTestIdentity();
        // QSignalSpy keeps signal arguments as QVariant, by their metatype. These three types
        // travel in signals the tests read back with value<T>(), so they are registered before the
        // first spy is made.
        qRegisterMetaType<PackagePlan>();
        qRegisterMetaType<BaselineMovePreview>();
        qRegisterMetaType<QList<VersionProblem>>();
    }

    // Qt Test calls this before each data row too, not just before each test function, so rows
    // cannot see each other's projects, clones or recorded tool calls.
    void init()
    {
        tool.reset();
        tool.use();
        temp.reset(new QTemporaryDir);
    }

    // Also runs when a QVERIFY has ended a test early. Waiting here keeps a tool process that is
    // still at work from having its directory deleted by the next init().
    void cleanup() { tool.waitUntilQuiet(); }

    void servedBy_data()
    {
        QTest::addColumn<QString>("port");
        // The enum can be a column because of its Q_DECLARE_METATYPE above. QFETCH in servedBy()
        // has to name exactly this type, as Qt Test checks it at run time.
        QTest::addColumn<ServingRegistry::From>("from");
        // Position in the configuration's "registries" array, counted from 0. It is -1 when an
        // overlay serves the port, as an overlay has no place in that array.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pattern");
        using F = ServingRegistry::From;
        // company-core fits "company-*" of registry 0 and the full name in registry 2. The answer
        // is 2, so neither the order in the file nor the first match decides.
        QTest::newRow("exact name beats a prefix") << "company-core" << F::Registry << 2 << "company-core";
        QTest::newRow("exact name in the captured registry") << "corelib" << F::Registry << 0 << "corelib";
        QTest::newRow("prefix") << "company-net" << F::Registry << 0 << "company-*";
        // Two prefixes fit: "company-" with 8 characters in registry 0 and "company-gui-" with 12
        // in registry 1. The longer one wins although it is declared later.
        QTest::newRow("longer prefix beats a shorter")
            << "company-gui-widgets" << F::Registry << 1 << "company-gui-*";
        QTest::newRow("* comes last") << "fmt" << F::Registry << 3 << "*";
        // Without the overlay folder the "*" of registry 3 would take this port, so the row fails
        // if overlays are asked after the registries.
        QTest::newRow("an overlay beats every registry") << "overlaid" << F::Overlay << -1 << "";
        // Registry 0 names corelib-extra in full, the strongest claim a registry can make, and the
        // overlay still wins. It comes from ./one-port, an overlay entry that is itself a port's
        // folder and not a folder of ports.
        QTest::newRow("an overlay beats an exact name") << "corelib-extra" << F::Overlay << -1 << "";
        // This folder holds a CONTROL file and no vcpkg.json. If only manifests counted as ports,
        // company-old would fall to "company-*" of registry 0.
        QTest::newRow("an older port with a CONTROL file") << "company-old" << F::Overlay << -1 << "";
    }
    void servedBy()
    {
        QFETCH(QString, port);
        QFETCH(ServingRegistry::From, from);
        QFETCH(int, index);
        QFETCH(QString, pattern);
        // One configuration serves all the rows, with overlapping patterns on purpose. Adding a
        // pattern or changing the order of the registries shifts the index column of
        // servedBy_data().
        const QString project = makeProject(
            "{\n  \"registries\": [\n"
            "    { \"kind\": \"git\", \"repository\": \"/srv/a\", \"baseline\": \"\", \"packages\": [ "
            "\"corelib\", \"company-*\", \"corelib-extra\" ] },\n"
            "    { \"kind\": \"git\", \"repository\": \"/srv/b\", \"baseline\": \"\", \"packages\": [ "
            "\"company-gui-*\" ] },\n"
            "    { \"kind\": \"filesystem\", \"path\": \"/srv/c\", \"packages\": [ \"company-core\" ] },\n"
            "    { \"kind\": \"git\", \"repository\": \"/srv/d\", \"baseline\": \"\", \"packages\": [ \"*\" "
            "] }\n"
            "  ],\n  \"overlay-ports\": [ \"./ports\", \"./one-port\" ]\n}\n");
        // The overlay ports have to be on disk before overlayPortsOf() is called, as it works from
        // the folders. The entries "./ports" and "./one-port" are relative, which is why the
        // project's folder is passed along with them.
        write(project + QStringLiteral("/ports/overlaid/vcpkg.json"),
              "{ \"name\": \"overlaid\", \"version\": \"1\" }");
        write(project + QStringLiteral("/one-port/vcpkg.json"),
              "{ \"name\": \"corelib-extra\", \"version\": \"1\" }");
        write(project + QStringLiteral("/ports/company-old/CONTROL"), "Source: company-old\nVersion: 1\n");
        const RegistryConfiguration configuration = readRegistryConfiguration(project);
        QVERIFY2(configuration.error.isEmpty() && configuration.problems.isEmpty(),
                 qPrintable(configuration.error));
        const ServingRegistry serving =
            servingRegistry(configuration, overlayPortsOf(configuration.overlayPorts, project), port);
        QCOMPARE(serving.from, from);
        QCOMPARE(serving.index, index);
        QCOMPARE(serving.pattern, pattern);
    }

    // With no "*" the default registry takes the rest; the tool's captured plan names the
    // same registry for every package as the rules do.
    void servedByAgreesWithTheCapturedPlan()
    {
        // The fixture pair belongs together: this configuration and the dry run's output parsed
        // below come from the same project. Replacing one without the other breaks the comparison
        // of rules and plan.
        const QString project =
            makeProject(read(fixturePath(QStringLiteral("registry-project-vcpkg-configuration.json"))));
        const RegistryConfiguration configuration = readRegistryConfiguration(project);
        QCOMPARE(configuration.defaultRegistry.kind, RegistryDeclaration::Kind::Builtin);
        QCOMPARE(configuration.defaultRegistry.baseline,
                 QStringLiteral("127402f1c75bb3d5ff6bce04b285faa4930a5aca"));
        QCOMPARE(configuration.registries.size(), 1);
        QCOMPARE(configuration.registries.first().location, QStringLiteral("/home/dev/demo/registry"));
        const PackagePlan plan =
            parseInstallPlan(fixtureLines(QStringLiteral("registry-project-dry-run.txt")));
        QCOMPARE(plan.build.size(), 4);
        QStringList served;
        for (const PlanEntry &entry : plan.build) {
            // Two independent routes to one answer: servingRegistry() applies the patterns to the
            // port's name, planSource() looks at the source text the tool printed for it. The
            // empty list means no overlays.
            const ServingRegistry ours = servingRegistry(configuration, {}, entry.port);
            const ServingRegistry theirs = planSource(configuration, entry.source, project);
            QVERIFY2(ours == theirs, qPrintable(entry.port));
            served << entry.port + QLatin1Char(' ') + servingText(configuration, theirs);
        }
        // Only corelib is claimed by the registry's patterns. The two vcpkg-cmake ports and zlib
        // match none, so the default registry takes them.
        QCOMPARE(served, (QStringList{"corelib git /home/dev/demo/registry",
                                      "vcpkg-cmake default: the tool's own registry",
                                      "vcpkg-cmake-config default: the tool's own registry",
                                      "zlib default: the tool's own registry"}));
        // A plan that takes a port from elsewhere than the rules say is seen as differing.
        ServedDependency dependency{
            QStringLiteral("zlib"), servingRegistry(configuration, {}, QStringLiteral("zlib")), true,
            planSource(configuration, QStringLiteral("git+/home/dev/demo/registry@aed5"), project)};
        QVERIFY(dependency.differs());
        // When rules and plan disagree, the plan's answer is the one shown: the rules say default
        // for zlib, the plan a git registry, and shown() gives the registry.
        QCOMPARE(dependency.shown().from, ServingRegistry::From::Registry);
        // A relative repository, which the plan may name resolved.
        RegistryConfiguration relative = configuration;
        // The project lies in the temporary directory as "project", so "../registry" resolves to
        // "registry" beside it, the absolute path the plan's source names. Comparing the two texts
        // as they stand would find no registry.
        relative.registries.first().location = QStringLiteral("../registry");
        QCOMPARE(planSource(relative, "git+" + path(QStringLiteral("registry")) + "@aed5", project).index, 0);

        // What the project tab shows: the tool's word, said to be the plan's when the rules say otherwise.
        ProjectRegistries registries;
        registries.setProject(project, {"corelib", "zlib"});
        // No plan has been set yet, so this text comes from the rules alone. It is the state the
        // plan's answer below has to replace.
        QCOMPARE(registries.servedText("zlib"), QStringLiteral("default: the tool's own registry"));
        PackagePlan differing = plan;
        // zlib is the last of the four build entries, as the served list above shows. Its source
        // now names the git registry, while the rules still send it to the default one.
        differing.build.last().source =
            QStringLiteral("git+/home/dev/demo/registry@aed5825e526056fc5bdc7dcdef939d6e97957a02");
        registries.setPlan(project, differing);
        QCOMPARE(registries.servedText("zlib"), QStringLiteral("git /home/dev/demo/registry (vcpkg's plan)"));
        QVERIFY(
            registries.servedToolTip("zlib").contains("would come from default: the tool's own registry"));
        // Where plan and rules agree, the text names the pattern that decided and leaves out the
        // remark about the plan.
        QCOMPARE(registries.servedText("corelib"),
                 QStringLiteral("git /home/dev/demo/registry, by \"corelib\""));
        // Listed as installed with no source named: not taken for the default registry's.
        PackagePlan installed;
        // An entry made from a bare spec has no source. An unknown source must not count as the
        // default registry, or corelib would be shown as differing from its own rule.
        installed.installed << parsePlanSpec(QStringLiteral("corelib:x64-linux@1.0.0"));
        registries.setPlan(project, installed);
        QCOMPARE(registries.servedText("corelib"),
                 QStringLiteral("git /home/dev/demo/registry, by \"corelib\""));
        // The differing plan is put back first, so the next call has something to spoil: had the
        // other project's plan been taken, zlib would read as the default registry's again.
        registries.setPlan(project, differing);
        registries.setPlan(QStringLiteral("/another/project"),
                           plan); // another project's plan is not this one's
        QCOMPARE(registries.servedText("zlib"), QStringLiteral("git /home/dev/demo/registry (vcpkg's plan)"));
    }

    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("port"); // checked as a port's name, else as a pattern
        QTest::addColumn<bool>("accepted");
        // The port rows together ask for lower-case letters, digits and single hyphens. The names
        // become folder names under ports/, so both kinds of path separator have their own row.
        QTest::newRow("port") << "corelib" << true << true;
        QTest::newRow("port with hyphens and digits") << "company-net2" << true << true;
        QTest::newRow("capitals") << "CoreLib" << true << false;
        QTest::newRow("path separator") << "ports/corelib" << true << false;
        QTest::newRow("backslash") << "..\\corelib" << true << false;
        QTest::newRow("double hyphen") << "core--lib" << true << false;
        // Every character in "default" is allowed, so this row fails if the check looks at the
        // characters alone.
        QTest::newRow("reserved") << "default" << true << false;
        QTest::newRow("underscore") << "core_lib" << true << false;
        QTest::newRow("pattern star") << "*" << false << true;
        QTest::newRow("pattern prefix") << "company-*" << false << true;
        QTest::newRow("pattern name") << "corelib" << false << true;
        // A star may stand once and only at the end, either alone or after a prefix. The rows "**"
        // and "com*pany" break one half of that rule each.
        QTest::newRow("pattern double star") << "**" << false << false;
        QTest::newRow("pattern star inside") << "com*pany" << false << false;
        QTest::newRow("pattern capitals") << "Company-*" << false << false;
        QTest::newRow("pattern empty") << "" << false << false;
    }
    void names()
    {
        QFETCH(QString, text);
        QFETCH(bool, port);
        QFETCH(bool, accepted);
        // Both functions return the problem in words, and an empty text means the name is
        // accepted. Only emptiness is compared, so the wording can change without touching this
        // test.
        const QString problem = port ? portNameProblem(text) : packagePatternProblem(text);
        QCOMPARE(problem.isEmpty(), accepted);
    }

    // Each edit changes its own bytes only, in the three places a configuration lives.
    void configurationEdits()
    {
        QJsonObject registry{{"kind", "git"},
                             {"repository", "/srv/registry"},
                             {"reference", "main"},
                             {"baseline", QString(40, QLatin1Char('b'))},
                             {"packages", QJsonArray{"corelib", "company-*"}}};
        const QByteArray captured =
            read(fixturePath(QStringLiteral("registry-project-vcpkg-configuration.json")));
        ManifestEdit edit = addRegistry(captured, registry, false);
        QVERIFY2(edit.ok, qPrintable(edit.error));
        // The order of the members is part of the check. QJsonObject keeps its keys sorted, which
        // would put "baseline" first, so addRegistry() has to set the order kind, repository,
        // reference, baseline, packages itself.
        const QByteArray line = "{ \"kind\": \"git\", \"repository\": \"/srv/registry\", \"reference\": "
                                "\"main\", \"baseline\": \"" +
                                QByteArray(40, 'b') + "\", \"packages\": [ \"corelib\", \"company-*\" ] }";
        // Finds the line end just before the bracket that closes "registries". The new entry goes
        // in there: a comma after the last entry, then the new one on its own line, and the rest
        // of the file byte for byte.
        const int end = captured.indexOf("\n  ]");
        QCOMPARE(edit.json, captured.left(end) + ",\n    " + line + captured.mid(end));
        QVERIFY(!addRegistry(edit.json, registry, false).ok); // not twice

        // There is no "registries" member here, so it is made as the last one. The comma is added
        // after the overlay-ports line and the new member takes that line's indent of two spaces.
        const QByteArray bare = "{\n  \"overlay-ports\": [ \"./ports\" ]\n}\n";
        edit = addRegistry(bare, registry, false);
        QCOMPARE(edit.json,
                 "{\n  \"overlay-ports\": [ \"./ports\" ],\n  \"registries\": [ " + line + " ]\n}\n");

        // The third argument says the configuration sits inside vcpkg.json, under
        // "vcpkg-configuration". The new member belongs in that inner object, at its deeper indent
        // of four spaces, and "name" outside it stays as it is.
        const QByteArray manifest = "{\n  \"name\": \"app\",\n  \"vcpkg-configuration\": {\n    "
                                    "\"overlay-ports\": [ \"./ports\" ]\n  }\n}\n";
        edit = addRegistry(manifest, registry, true);
        QCOMPARE(
            edit.json,
            "{\n  \"name\": \"app\",\n  \"vcpkg-configuration\": {\n    \"overlay-ports\": [ \"./ports\" ],\n"
            "    \"registries\": [ " +
                line + " ]\n  }\n}\n");

        // The second argument is the registry's position in the array. The expected bytes are made
        // from a copy with one commit id replaced, so any reformatting by the edit fails the
        // comparison.
        edit = setRegistryBaseline(captured, 0, QString(40, QLatin1Char('c')), false);
        QCOMPARE(edit.json, QByteArray(captured).replace("0000000000000000000000000000000000000000",
                                                         QByteArray(40, 'c')));
        // Index -1 means "default-registry", which stands outside the array.
        edit = setRegistryBaseline(captured, -1, QString(40, QLatin1Char('d')), false);
        QCOMPARE(edit.json, QByteArray(captured).replace("127402f1c75bb3d5ff6bce04b285faa4930a5aca",
                                                         QByteArray(40, 'd')));
        // The fixture declares one registry, so 0 is the last valid index and 1 has to fail
        // instead of adding an entry or changing another one.
        QVERIFY(!setRegistryBaseline(captured, 1, QString(40, QLatin1Char('d')), false).ok);

        edit = addOverlayPorts(captured, QStringLiteral("./ports"), false);
        // The last line end followed by a brace closes the whole file, so the new member is
        // expected after all the existing ones, with a comma added to the one before it.
        const int close = captured.lastIndexOf("\n}");
        QCOMPARE(edit.json,
                 captured.left(close) + ",\n  \"overlay-ports\": [ \"./ports\" ]" + captured.mid(close));
    }

    // A file in Windows line ends, with a byte order mark, or both: written back in its own shape, the
    // new registry in the same line ends; a member given twice is refused, naming the file it is in.
    void configurationLineEndsAndMarks_data()
    {
        QTest::addColumn<QByteArray>("start"); // before the file's first brace
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray() << QByteArray("\r\n");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("\n");
        QTest::newRow("both") << QByteArray("\xEF\xBB\xBF") << QByteArray("\r\n");
    }
    void configurationLineEndsAndMarks()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, lineEnd);
        // The line ends are changed first and the mark is put in front afterwards, so the start
        // column stands for the very first bytes of the file.
        const QByteArray captured =
            start + read(fixturePath(QStringLiteral("registry-project-vcpkg-configuration.json")))
                        .replace("\n", lineEnd);
        const QString project = makeProject(captured);
        const QJsonObject registry{{"kind", "git"},
                                   {"repository", "/srv/registry"},
                                   {"baseline", QString(40, QLatin1Char('b'))},
                                   {"packages", QJsonArray{"corelib2"}}};
        // Has the shape editProjectConfiguration() calls: it receives the bytes and a flag saying
        // whether they are the manifest's, and passes both on. The registry is captured by value,
        // as the same lambda serves both edits below.
        const auto add = [registry](const QByteArray &json, bool inManifest) {
            return addRegistry(json, registry, inManifest);
        };
        ConfigurationWrite done =
            editProjectConfiguration(project, add, readRegistryConfiguration(project).bytes);
        QVERIFY2(done.ok, qPrintable(done.error));
        // The position is that of the whole line end, so with CR LF the comma lands before the CR.
        // "}\r\n  ]" becomes "},\r\n    { ... }\r\n  ]"; searching for "\n" alone would put the
        // comma between CR and LF.
        const int end = captured.indexOf(lineEnd + "  ]");
        const QByteArray line = "{ \"kind\": \"git\", \"repository\": \"/srv/registry\", \"baseline\": \"" +
                                QByteArray(40, 'b') + "\", \"packages\": [ \"corelib2\" ] }";
        QCOMPARE(read(project + QStringLiteral("/vcpkg-configuration.json")),
                 captured.left(end) + "," + lineEnd + "    " + line + captured.mid(end));

        const QByteArray twice =
            start + QByteArray("{\"registries\": [],\"registries\": []}").replace("\n", lineEnd);
        write(project + QStringLiteral("/vcpkg-configuration.json"), twice);
        done = editProjectConfiguration(project, add, readRegistryConfiguration(project).bytes);
        QVERIFY(!done.ok);
        QVERIFY2(done.error.endsWith("\"registries\" is given twice in vcpkg-configuration.json"),
                 qPrintable(done.error));
        // The file is compared with its mark and line ends after the refusal as well, so a refused
        // edit may not even normalise it.
        QCOMPARE(read(project + QStringLiteral("/vcpkg-configuration.json")), twice);
    }

    // A file with comments or members this program does not know is named and never written;
    // neither is one changed on disk since it was read.
    void configurationRefusals_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QString>("named");
        QTest::newRow("comments") << QByteArray("{\n  // ours\n  \"registries\": []\n}\n") << "has comments";
        QTest::newRow("unknown member")
            << QByteArray("{\n  \"registries\": [],\n  \"overlay-portz\": []\n}\n") << "\"overlay-portz\"";
        QTest::newRow("unknown registry member")
            << QByteArray("{\n  \"registries\": [ { \"kind\": \"git\", \"repo\": \"/srv\", \"packages\": [] "
                          "} ]\n}\n")
            << "\"repo\"";
        // The body compares the running row's name with this text to decide when to change the
        // file, so a new name for the row has to be given in both places. The content itself is
        // valid and would be accepted unchanged.
        QTest::newRow("changed on disk") << QByteArray("{\n  \"registries\": []\n}\n") << "changed on disk";
    }
    void configurationRefusals()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(QString, named);
        const QString project = makeProject(configuration);
        // Stands for what the user had on screen. Its bytes are handed to the edit later, and a
        // file that no longer equals them is refused.
        const RegistryConfiguration seen = readRegistryConfiguration(project);
        if (QByteArray(QTest::currentDataTag()) == "changed on disk")
            write(project + QStringLiteral("/vcpkg-configuration.json"), configuration + "\n");
        // Read after the possible change on disk, not before. For that row the final comparison
        // then shows that the newer content survived, and was not put back to what had been read
        // first.
        const QByteArray before = read(project + QStringLiteral("/vcpkg-configuration.json"));
        const ConfigurationWrite done = editProjectConfiguration(
            project,
            [](const QByteArray &json, bool inManifest) {
                return addOverlayPorts(json, QStringLiteral("./ports"), inManifest);
            },
            seen.bytes);
        QVERIFY(!done.ok);
        QVERIFY2(done.error.contains(named), qPrintable(done.error));
        QCOMPARE(read(project + QStringLiteral("/vcpkg-configuration.json")), before);
    }

    // No configuration yet: vcpkg-configuration.json is begun, with its schema.
    void configurationBegun()
    {
        // The null array makes makeProject() write the manifest alone, which is what leaves the
        // configuration undeclared below.
        const QString project = makeProject(QByteArray());
        const RegistryConfiguration seen = readRegistryConfiguration(project);
        QVERIFY(!seen.declared);
        const ConfigurationWrite done = editProjectConfiguration(
            project,
            [](const QByteArray &json, bool inManifest) {
                return addOverlayPorts(json, QStringLiteral("./ports"), inManifest);
            },
            seen.bytes);
        QVERIFY2(done.ok, qPrintable(done.error));
        // Parsed and not compared as text, since a file begun from nothing has no earlier
        // formatting to keep. Of the schema's address only the ending is checked, so its host and
        // folder can change.
        const QJsonObject written =
            QJsonDocument::fromJson(read(project + QStringLiteral("/vcpkg-configuration.json"))).object();
        QCOMPARE(written.value("overlay-ports").toArray(), QJsonArray{"./ports"});
        QVERIFY(written.value("$schema").toString().endsWith("vcpkg-configuration.schema.json"));
    }

    void portTemplates_data()
    {
        // The kind travels as an int because PortDraft::Kind is not declared as a metatype here.
        // The rows cast it in and the test casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("portfileHas");
        // Whether the manifest has a "dependencies" member at all. The vcpkg_cmake_ functions come
        // from helper ports that a port has to depend on, while a header-only port file does
        // without them.
        QTest::addColumn<bool>("cmakeDependencies");
        QTest::newRow("header-only from git")
            << int(PortDraft::Kind::HeaderOnlyFromGit) << "https://example.org/lib.git"
            << QStringList{"vcpkg_from_git(", "URL \"https://example.org/lib.git\"", "/include/"} << false;
        QTest::newRow("header-only from a folder")
            << int(PortDraft::Kind::HeaderOnlyFromFolder) << "/srv/src/lib"
            << QStringList{"set(SOURCE_PATH \"/srv/src/lib\")"} << false;
        QTest::newRow("cmake library")
            << int(PortDraft::Kind::CMakeLibraryFromGit) << "https://example.org/lib.git"
            << QStringList{"vcpkg_cmake_configure(", "vcpkg_cmake_install()", "vcpkg_cmake_config_fixup()"}
            << true;
        // What CMake would read as a variable or the string's end stays text.
        QTest::newRow("cmake text escaped")
            << int(PortDraft::Kind::HeaderOnlyFromFolder) << "/srv/${HOME}/a\"b;c"
            << QStringList{"set(SOURCE_PATH \"/srv/\\${HOME}/a\\\"b;c\")"} << false;
    }
    void portTemplates()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(QStringList, portfileHas);
        QFETCH(bool, cmakeDependencies);
        PortDraft draft;
        draft.kind = PortDraft::Kind(kind);
        draft.name = QStringLiteral("mylib");
        draft.version = QStringLiteral("2.1");
        // The quotes in the description check that the manifest is written as proper JSON: they
        // have to come back unchanged once it is parsed.
        draft.description = QStringLiteral("My \"lib\"");
        draft.license = QStringLiteral("MIT");
        draft.source = source;
        draft.reference = QString(40, QLatin1Char('e'));
        QString error;
        QVERIFY2(writeNewPort(path(QStringLiteral("ports")), draft, &error), qPrintable(error));
        const QJsonObject manifest =
            QJsonDocument::fromJson(read(path(QStringLiteral("ports/mylib/vcpkg.json")))).object();
        QCOMPARE(manifest.value("name").toString(), QStringLiteral("mylib"));
        QCOMPARE(manifest.value("version").toString(), QStringLiteral("2.1"));
        QCOMPARE(manifest.value("description").toString(), QStringLiteral("My \"lib\""));
        QCOMPARE(manifest.value("license").toString(), QStringLiteral("MIT"));
        QCOMPARE(manifest.contains("dependencies"), cmakeDependencies);
        const QByteArray portfile = read(path(QStringLiteral("ports/mylib/portfile.cmake")));
        for (const QString &part : portfileHas)
            QVERIFY2(portfile.contains(part.toUtf8()), qPrintable(part));
        // The draft names no licence file, so LICENSE is the default. Here ${SOURCE_PATH} has to
        // stay a live variable, unlike a ${HOME} typed by the user, so the escaping may only be
        // applied to the draft's own values.
        QVERIFY(portfile.contains("vcpkg_install_copyright(FILE_LIST \"${SOURCE_PATH}/LICENSE\")"));
        QVERIFY(!writeNewPort(path(QStringLiteral("ports")), draft, &error)); // never over a port
        QVERIFY(error.contains("exists already"));
    }

    // What CMake itself reads back from the port file: each field as the user typed it, one argument
    // each, through cmake_parse_arguments(PARSE_ARGV) as vcpkg's helpers parse them.
    void portTemplateValuesReadBackByCMake_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "https://example.org/lib.git";
        // A semicolon separates list items in CMake, so an unescaped one would split the value in
        // two.
        QTest::newRow("a semicolon") << "https://h/a;b";
        QTest::newRow("a variable, a quote, a backslash") << "https://h/${HOME}/a\"b\\c";
        QTest::newRow("at signs and a closing parenthesis") << "https://h/@x@/a)b";
    }
    void portTemplateValuesReadBackByCMake()
    {
        QFETCH(QString, value);
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        // CMake is an outside program the rest of the tests do not start themselves, so without it
        // the row is skipped, not failed.
        if (cmake.isEmpty())
            QSKIP("cmake is not on PATH");
        PortDraft draft;
        draft.kind = PortDraft::Kind::HeaderOnlyFromGit;
        draft.name = QStringLiteral("mylib");
        draft.version = QStringLiteral("1.0");
        draft.source = value;
        draft.reference = QString(40, QLatin1Char('e'));
        draft.licenseFile = QStringLiteral("doc/LICENSE;") + value.section(QLatin1Char('/'), -1);
        QString error;
        QVERIFY2(writeNewPort(path(QStringLiteral("ports")), draft, &error), qPrintable(error));
        const QString out = path(QStringLiteral("read-back.txt"));
        const QByteArray script =
            "function(vcpkg_from_git)\n"
            "  cmake_parse_arguments(PARSE_ARGV 0 arg \"\" \"OUT_SOURCE_PATH;URL;REF\" \"\")\n"
            "  file(APPEND \"${OUT}\" \"URL=${arg_URL}\\n\")\n"
            "  set(${arg_OUT_SOURCE_PATH} \"${SOURCE}\" PARENT_SCOPE)\n"
            "endfunction()\n"
            "function(vcpkg_install_copyright)\n"
            "  cmake_parse_arguments(PARSE_ARGV 0 arg \"\" \"\" \"FILE_LIST\")\n"
            "  foreach(file IN LISTS arg_FILE_LIST)\n"
            "    file(APPEND \"${OUT}\" \"FILE=${file}\\n\")\n"
            "  endforeach()\n"
            "endfunction()\n"
            "include(\"${PORTFILE}\")\n";
        QFile runner(path(QStringLiteral("read-back.cmake")));
        QVERIFY(runner.open(QIODevice::WriteOnly));
        runner.write(script);
        // Closed before cmake starts, so that the buffered text is on disk when the other process
        // reads it.
        runner.close();
        QProcess process;
        // The header-only port file works on the source's include/ folder, so there has to be one
        // although no source was fetched.
        QVERIFY(QDir().mkpath(path(QStringLiteral("source/include"))));
        // With -P, cmake runs a script without a project, so the variables vcpkg would set are
        // given by hand. The -D options have to come before -P, or the script does not see them.
        process.start(cmake, {"-DOUT=" + out, "-DSOURCE=" + path(QStringLiteral("source")),
                              "-DCURRENT_PACKAGES_DIR=" + path(QStringLiteral("packages")),
                              "-DPORTFILE=" + path(QStringLiteral("ports/mylib/portfile.cmake")), "-P",
                              runner.fileName()});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QCOMPARE(QString::fromUtf8(read(out)),
                 QStringLiteral("URL=%1\nFILE=%2/%3\n")
                     .arg(value, path(QStringLiteral("source")), draft.licenseFile));
    }

    void portTemplateRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("source");
        QTest::newRow("capitals") << "MyLib" << QString(40, QLatin1Char('e')) << "https://x";
        QTest::newRow("separator") << "../mylib" << QString(40, QLatin1Char('e')) << "https://x";
        // A branch name can point to another commit tomorrow, so the reference has to be a full
        // commit id of forty characters, as in the other rows.
        QTest::newRow("no commit") << "mylib"
                                   << "main"
                                   << "https://x";
        // Written as it stands, the text after the line break would be a CMake command of its own
        // in the port file. Here the value is refused and not escaped.
        QTest::newRow("line break") << "mylib" << QString(40, QLatin1Char('e'))
                                    << "https://x\nfile(REMOVE_RECURSE /)";
    }
    void portTemplateRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(QString, source);
        PortDraft draft;
        draft.name = name;
        draft.reference = reference;
        draft.source = source;
        QString error;
        QVERIFY(!writeNewPort(path(QStringLiteral("ports")), draft, &error));
        QVERIFY(!error.isEmpty());
        // Not even the ports folder may exist, so the draft has to be checked before the first
        // folder is made.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("ports"))));
    }

    void versionProblems()
    {
        // The order of the four problems is that of the captured lines, and the checks below pick
        // them by position. A new capture means going through each index again.
        const QList<VersionProblem> problems =
            parseVersionProblems(fixtureLines(QStringLiteral("x-ci-verify-versions.txt")));
        QCOMPARE(problems.size(), 4);
        QCOMPARE(problems.at(0).level, VersionProblem::Level::Error);
        QCOMPARE(problems.at(0).path, QStringLiteral("/home/dev/demo/registry/versions/c-/corelib.json"));
        QVERIFY(problems.at(0).message.startsWith("corelib@1.0.0 git tree aed5825e"));
        QCOMPARE(problems.at(1).level, VersionProblem::Level::Note);
        QCOMPARE(problems.at(1).path, QStringLiteral("/home/dev/demo/registry/ports/corelib"));
        // The commands the tool suggests on the lines after a problem are kept as that problem's
        // details and not taken for problems of their own.
        QCOMPARE(problems.at(2).details, (QStringList{"vcpkg x-add-version corelib", "git add versions",
                                                      "git commit -m \"Update version database\""}));
        QVERIFY(problems.at(3).path.isEmpty());
        QCOMPARE(problems.at(3).details.first(),
                 QStringLiteral("vcpkg x-add-version corelib --overwrite-version"));
        // Where the tool names no line: a versions file at its git tree's line, a manifest at its version's.
        const QString versions = QString::fromUtf8(read(fixturePath(QStringLiteral("versions-zlib.json"))));
        VersionProblem inVersions = problems.at(0);
        // Cut at each "git-tree" label, piece 0 is the text before the first and piece 2 what
        // follows the second, so this takes the second entry's forty-character id. Using the first
        // would not show whether the search goes past the first entry.
        const QString tree = versions.section(QStringLiteral("\"git-tree\": \""), 2, 2).left(40);
        inVersions.message = QStringLiteral("zlib git tree %1 does not match the port directory").arg(tree);
        // problemLine() counts from 1 as editors do, hence the 1 taken off before indexing the
        // split text.
        QVERIFY(versions.split('\n').value(problemLine(inVersions, versions) - 1).contains(tree));
        QCOMPARE(problemLine(problems.at(2),
                             QStringLiteral("{\n  \"name\": \"corelib\",\n  \"version\": \"1.0.0\"\n}\n")),
                 3);
        // This problem names no path, so there is nothing to search for and the answer falls back
        // to the first line.
        QCOMPARE(problemLine(problems.at(3), QStringLiteral("anything")), 1);
        // The form with a position: path, line, column, level, message. The next check is its
        // counterpart: in "C:\r\..." the colon after the drive letter belongs to the path and must
        // not end it.
        const VersionProblem located =
            parseVersionProblems({"/r/versions/baseline.json:12:5: error: unexpected character"}).first();
        QCOMPARE(located.path, QStringLiteral("/r/versions/baseline.json"));
        QCOMPARE(located.line, 12);
        QCOMPARE(located.column, 5);
        QCOMPARE(located.message, QStringLiteral("unexpected character"));
        QCOMPARE(parseVersionProblems({"C:\\r\\versions\\z-\\zlib.json: warning: odd"}).first().path,
                 QStringLiteral("C:\\r\\versions\\z-\\zlib.json"));
    }

    // New port, Publish, and publishing again: the commits and versions/ files the sequence
    // leaves; the refusals change nothing.
    void publishOnALocalRegistry()
    {
        const QString clone = makeRegistry();
        QVERIFY(!clone.isEmpty());
        PortDraft draft;
        draft.kind = PortDraft::Kind::CMakeLibraryFromGit;
        draft.name = QStringLiteral("company-net");
        draft.version = QStringLiteral("0.3.0");
        draft.source = QStringLiteral("https://example.org/net.git");
        draft.reference = QString(40, QLatin1Char('f'));
        QString error;
        QVERIFY2(writeNewPort(clone + QStringLiteral("/ports"), draft, &error), qPrintable(error));
        // Counted after the port's files are written but before anything is committed, so the
        // difference later is the publisher's work alone.
        const int commitsBefore = git(clone, {"rev-list", "--count", "HEAD"}).toInt();

        const Published first = publish(clone, QStringLiteral("company-net"));
        QVERIFY2(first.refused.isEmpty(), qPrintable(first.refused));
        QCOMPARE(first.commit, git(clone, {"rev-parse", "HEAD"}));
        // Two commits, and their order matters: versions/ records the git tree of the port's
        // folder, which has to be committed before its id can be recorded. The reported commit is
        // the second one, the clone's new HEAD.
        QCOMPARE(git(clone, {"rev-list", "--count", "HEAD"}).toInt(), commitsBefore + 2);
        QCOMPARE(git(clone, {"log", "--format=%s", "-2"}),
                 QStringLiteral("[company-net] Update version database for 0.3.0\n[company-net] 0.3.0"));
        QCOMPARE(git(clone, {"status", "--porcelain"}), QString());
        // Git gives the id of the folder's tree for this form, not of a commit. The same id has to
        // stand as git-tree in the versions file, as that is how a published version is found
        // again.
        const QString tree = git(clone, {"rev-parse", "HEAD:ports/company-net"});
        const QList<PublishedVersion> versions =
            parsePublishedVersions(read(clone + QStringLiteral("/versions/c-/company-net.json")));
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions.first().version.text(), QStringLiteral("0.3.0"));
        QCOMPARE(versions.first().gitTree, tree);
        const QJsonObject baseline =
            QJsonDocument::fromJson(read(clone + QStringLiteral("/versions/baseline.json"))).object();
        QCOMPARE(
            baseline.value("default").toObject().value("company-net").toObject().value("baseline").toString(),
            QStringLiteral("0.3.0"));
        // corelib was in the baseline before, so this shows that publishing one port adds to the
        // file and does not write it anew.
        QCOMPARE(
            baseline.value("default").toObject().value("corelib").toObject().value("baseline").toString(),
            QStringLiteral("1.0.0"));
        QVERIFY(tool.calls().contains("format-manifest " + clone + "/ports/company-net/vcpkg.json"));
        // The two options point the tool at the clone's ports/ and versions/. Without them it
        // would work on its own registry.
        QVERIFY(tool.calls().contains("x-add-version company-net --x-builtin-ports-root=" + clone +
                                      "/ports --x-builtin-registry-versions-dir=" + clone + "/versions"));

        // Nothing has changed since, so this succeeds without a new commit and reports the earlier
        // one. A caller can tell the two cases apart by the flag only.
        const Published again = publish(clone, QStringLiteral("company-net"));
        QVERIFY(again.refused.isEmpty());
        QVERIFY(again.already);
        QCOMPARE(again.commit, first.commit);

        // Changed, not bumped: refused, and the change is left as it was.
        const QString portfile = clone + QStringLiteral("/ports/company-net/portfile.cmake");
        // One line added to the port file changes the folder's tree while the version stays 0.3.0,
        // which is recorded with the old tree already. One version cannot stand for two contents,
        // so the publisher refuses.
        write(portfile, read(portfile) + "# a fix\n");
        const QByteArray changed = read(portfile);
        const Published notBumped = publish(clone, QStringLiteral("company-net"));
        QVERIFY2(notBumped.refused.contains("Raise \"version\" or \"port-version\""),
                 qPrintable(notBumped.refused));
        QCOMPARE(git(clone, {"rev-parse", "HEAD"}), first.commit);
        QCOMPARE(read(portfile), changed);
        QCOMPARE(parsePublishedVersions(read(clone + QStringLiteral("/versions/c-/company-net.json"))).size(),
                 1);

        // A port-version raised: published as 0.3.0#1, newest first.
        const QString manifest = clone + QStringLiteral("/ports/company-net/vcpkg.json");
        // The port file's change refused above is still there and goes out with this version. The
        // replacement depends on the manifest's exact spacing: if the text were not found, nothing
        // would be raised and the publish would be refused again.
        write(manifest, read(manifest).replace("\"version\": \"0.3.0\",",
                                               "\"version\": \"0.3.0\",\n  \"port-version\": 1,"));
        const Published bumped = publish(clone, QStringLiteral("company-net"));
        QVERIFY2(bumped.refused.isEmpty(), qPrintable(bumped.refused));
        const QList<PublishedVersion> both =
            parsePublishedVersions(read(clone + QStringLiteral("/versions/c-/company-net.json")));
        QCOMPARE(both.size(), 2);
        QCOMPARE(both.first().version.text(), QStringLiteral("0.3.0#1"));
        QCOMPARE(both.first().gitTree, git(clone, {"rev-parse", "HEAD:ports/company-net"}));
    }

    // Stopped while x-add-version runs (the double has written the versions files by then): the
    // port's commit stays, the versions uncommitted; Publish again takes it from there.
    void publishStoppedHalfWay()
    {
        const QString clone = makeRegistry();
        const QString manifest = clone + QStringLiteral("/ports/corelib/vcpkg.json");
        write(manifest, read(manifest).replace("\"1.0.0\"", "\"1.0.1\""));
        const int before = git(clone, {"rev-list", "--count", "HEAD"}).toInt();
        // Makes the double stay running after it has written its files, which gives the test a
        // fixed moment to stop at.
        tool.setControl(QStringLiteral("x-add-version.hang=1\n"));
        PortPublisher publisher(VCPKGProcess::instance(), nullptr);
        QSignalSpy refused(&publisher, &PortPublisher::refused);
        QSignalSpy published(&publisher, &PortPublisher::published);
        publisher.publish(clone, QStringLiteral("corelib"));
        // Stopped once the tool has written both versions files, as a slow build may reach it.
        QVERIFY(tool.waitForAnswer(QStringLiteral("x-add-version corelib"), 30000));
        VCPKGProcess::instance()->stop();
        // QSignalSpy::wait() sees only a signal that arrives after it starts, so the refusal has
        // to come through the event loop and not from inside stop().
        QVERIFY(refused.wait(30000));
        QVERIFY2(refused.first().first().toString().startsWith("Stopped at: Adding version 1.0.1 of corelib"),
                 qPrintable(refused.first().first().toString()));
        QVERIFY(refused.first().first().toString().endsWith(
            "ports/corelib is committed, versions/ is not: Publish again finishes it."));
        QVERIFY(published.isEmpty());
        QCOMPARE(git(clone, {"rev-list", "--count", "HEAD"}).toInt(), before + 1);
        // For a file changed but not staged git prints a space, then M. The second line shows it;
        // the first lacks its space because the helper trims the output at both ends.
        QCOMPARE(git(clone, {"status", "--porcelain"}),
                 QStringLiteral("M versions/baseline.json\n M versions/c-/corelib.json"));

        tool.waitUntilQuiet();
        // Drops the hang setting, or the second publish would stop at the same place. The wait
        // before it lets the stopped process finish with its files first.
        tool.reset();
        const Published again = publish(clone, QStringLiteral("corelib"));
        QVERIFY2(again.refused.isEmpty(), qPrintable(again.refused));
        // One commit more than after the stop: the port's own commit is reused and only the one
        // for versions/ is added.
        QCOMPARE(git(clone, {"rev-list", "--count", "HEAD"}).toInt(), before + 2);
        const QList<PublishedVersion> versions =
            parsePublishedVersions(read(clone + QStringLiteral("/versions/c-/corelib.json")));
        // The stopped run had written 1.0.1 to this file already. Two entries and not three means
        // the second run did not record it twice.
        QCOMPARE(versions.size(), 2);
        QCOMPARE(versions.first().version.text(), QStringLiteral("1.0.1"));
        QCOMPARE(versions.first().gitTree, git(clone, {"rev-parse", "HEAD:ports/corelib"}));
        QCOMPARE(git(clone, {"status", "--porcelain"}), QString());
    }

    void publishRefusals_data()
    {
        // Chooses the set-up in the test's body, so a new row needs a branch there as well, or it
        // falls into the last one and just commits the change.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("changes outside the port") << "outside"
                                                  << "changes outside ports/corelib/";
        QTest::newRow("detached") << "detached"
                                  << "not on a branch";
        QTest::newRow("committed change, not bumped") << "committed"
                                                      << "Raise \"version\"";
        QTest::newRow("the tool's own refusal explained") << "tool"
                                                          << "vcpkg refused";
    }
    void publishRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const QString clone = makeRegistry();
        QVERIFY(!clone.isEmpty());
        const QString portfile = clone + QStringLiteral("/ports/corelib/portfile.cmake");
        // Every row starts from this change to the port with the version left at 1.0.0. The
        // branches then decide whether it stays uncommitted and what else is wrong.
        write(portfile, read(portfile) + "# a fix\n");
        if (kind == "outside") {
            write(clone + QStringLiteral("/README.md"), "notes\n");
        } else if (kind == "detached") {
            git(clone, {"checkout", "-q", "--detach"});
        } else {
            git(clone, {"commit", "-q", "-am", "fix"});
        }
        if (kind == "tool") // the check passes (no versions file to compare), the tool still refuses
            tool.setControl(
                QStringLiteral("x-add-version.file=x-add-version-not-bumped.txt\nx-add-version.exit=1\n"));
        if (kind == "tool") {
            git(clone, {"rm", "-q", "versions/c-/corelib.json"});
            git(clone, {"commit", "-q", "-m", "versions gone"});
        }
        // Taken after the set-up, since that makes commits of its own in some rows. Only what
        // publish() does may count as a difference.
        const QString head = git(clone, {"rev-parse", "HEAD"});
        const QString status = git(clone, {"status", "--porcelain"});
        const Published result = publish(clone, QStringLiteral("corelib"));
        QVERIFY2(result.refused.contains(said), qPrintable(result.refused));
        QVERIFY(result.commit.isEmpty());
        QCOMPARE(git(clone, {"rev-parse", "HEAD"}), head);
        QCOMPARE(git(clone, {"status", "--porcelain"}), status);
        // The double is asked for x-add-version in the "tool" row and in no other, so the
        // publisher's own checks have to come before that step. Both sides are compared as truth
        // values, which covers the two directions in one line.
        QVERIFY((kind == "tool") == tool.calls().join('\n').contains("x-add-version"));
    }

    // x-ci-verify-versions on the clone: a committed change without a new version is named,
    // at the versions file.
    void verifyVersions()
    {
        const QString clone = makeRegistry();
        PortPublisher publisher(VCPKGProcess::instance(), nullptr);
        QSignalSpy verified(&publisher, &PortPublisher::verified);
        publisher.verify(clone);
        QVERIFY(verified.wait(30000));
        // The signal carries the problems first and the verdict second. Both are checked, so a run
        // that fails without naming a problem would not pass for a good one.
        QVERIFY(verified.first().at(1).toBool());
        QVERIFY(verified.first().at(0).value<QList<VersionProblem>>().isEmpty());

        const QString portfile = clone + QStringLiteral("/ports/corelib/portfile.cmake");
        write(portfile, read(portfile) + "# a fix\n");
        git(clone, {"commit", "-q", "-am", "fix"});
        // Without this, first() below would still be the answer for the unchanged clone.
        verified.clear();
        publisher.verify(clone);
        QVERIFY(verified.wait(30000));
        QVERIFY(!verified.first().at(1).toBool());
        const QList<VersionProblem> problems = verified.first().at(0).value<QList<VersionProblem>>();
        QVERIFY(!problems.isEmpty());
        QCOMPARE(problems.first().level, VersionProblem::Level::Error);
        QCOMPARE(problems.first().path, clone + QStringLiteral("/versions/c-/corelib.json"));
        // The versions file records the port's tree from before the fix, which is now one commit
        // back. The message names that recorded tree, hence HEAD~1.
        QVERIFY(problems.first().message.contains(git(clone, {"rev-parse", "HEAD~1:ports/corelib"})));
    }

    // Add a registry to a project: checked against the repository, written, read by the tool's dry run.
    void addGitRegistry()
    {
        const QString clone = makeRegistry();
        const QByteArray configuration =
            "{\n  \"default-registry\": {\n    \"kind\": \"builtin\",\n    \"baseline\": "
            "\"127402f1c75bb3d5ff6bce04b285faa4930a5aca\"\n  }\n}\n";
        const QString project = makeProject(configuration);
        RegistryDraft draft;
        draft.location = clone;
        draft.reference = QStringLiteral("main");
        draft.packages = QStringList{"corelib", "company-*"};
        const Added added = addTo(project, draft);
        QVERIFY2(added.refused.isEmpty(), qPrintable(added.refused));
        QCOMPARE(added.written, project + QStringLiteral("/vcpkg-configuration.json"));
        // The draft gives no baseline, so the adder has to look it up: the commit "main" points to
        // in the repository, which here is the clone's HEAD.
        const QString head = git(clone, {"rev-parse", "HEAD"});
        const int close = configuration.lastIndexOf("\n}");
        QCOMPARE(read(added.written),
                 configuration.left(close) +
                     ",\n  \"registries\": [ { \"kind\": \"git\", \"repository\": \"" + clone.toUtf8() +
                     "\", \"reference\": \"main\", \"baseline\": \"" + head.toLatin1() +
                     "\", \"packages\": [ \"corelib\", \"company-*\" ] } ]" + configuration.mid(close));
        QVERIFY2(added.failure.isEmpty(), qPrintable(added.failure));
        // A plan's source has the form "git+", the repository, "@" and an id. Cutting at the first
        // "@" leaves the repository to compare.
        QCOMPARE(added.plan.build.first().source.section('@', 0, 0), "git+" + clone);
        const RegistryConfiguration after = readRegistryConfiguration(project);
        // The circle closes here: the tool's answer after the edit and the rules applied to the
        // new file name the same registry for corelib.
        QCOMPARE(planSource(after, added.plan.build.first().source, project),
                 servingRegistry(after, {}, QStringLiteral("corelib")));
    }

    // A folder registry: its path and baseline name ("default" unless given), checked in its
    // versions/baseline.json.
    void addFilesystemRegistry()
    {
        const QString share = path(QStringLiteral("share/registry"));
        // The names in this file are the baselines a draft may ask for: "default" and "2026-q4".
        // The second shows that having some named baseline is not enough, as the one asked for
        // below is neither.
        write(share + QStringLiteral("/versions/baseline.json"),
              "{\n  \"default\": { \"corelib\": { \"baseline\": \"1.0.0\", \"port-version\": 0 } },\n  "
              "\"2026-q4\": {}\n}\n");
        const QString project = makeProject(QByteArray());
        RegistryDraft draft;
        draft.kind = RegistryDeclaration::Kind::Filesystem;
        draft.location = share;
        draft.packages = QStringList{"corelib"};
        Added added = addTo(project, draft);
        QVERIFY2(added.refused.isEmpty(), qPrintable(added.refused));
        const RegistryConfiguration written = readRegistryConfiguration(project);
        QCOMPARE(written.registries.size(), 1);
        QCOMPARE(written.registries.first().kind, RegistryDeclaration::Kind::Filesystem);
        QCOMPARE(written.registries.first().location, share);
        QCOMPARE(written.registries.first().baseline, QStringLiteral("default"));
        QVERIFY(read(added.written)
                    .contains("{ \"kind\": \"filesystem\", \"path\": \"" + share.toUtf8() +
                              "\", \"baseline\": \"default\", \"packages\": [ \"corelib\" ] }"));

        draft.baseline = QStringLiteral("2027-q1");
        // corelib belongs to the registry added above. With the same pattern the refusal could be
        // about that claim, so another one is used to reach the check of the baseline.
        draft.packages = QStringList{"company-*"};
        added = addTo(project, draft);
        QVERIFY2(added.refused.contains("has no baseline named \"2027-q1\""), qPrintable(added.refused));
    }

    // A project that names the repository a clone came from is served by that clone once it is pushed.
    void cloneOrigin()
    {
        const QString clone = makeRegistry();
        // A registry made with git init alone has no origin, and the answer is then an empty text
        // and not an error.
        QCOMPARE(cloneOriginUrl(clone), QString());
        // Added before origin, so taking the first remote instead of the one named origin would
        // give the wrong address.
        git(clone, {"remote", "add", "upstream", "https://git.example.com/other.git"});
        git(clone, {"remote", "add", "origin", "https://git.example.com/team/registry.git"});
        QCOMPARE(cloneOriginUrl(clone), QStringLiteral("https://git.example.com/team/registry.git"));
    }

    void addRegistryRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("not a repository") << "folder"
                                          << "does not answer as a git repository";
        QTest::newRow("no such reference") << "reference"
                                           << "has no reference \"release\"";
        QTest::newRow("baseline not a commit of it") << "baseline"
                                                     << "is not a commit of";
        QTest::newRow("no versions/baseline.json there") << "noversions"
                                                         << "has no versions/baseline.json";
        QTest::newRow("pattern **") << "pattern"
                                    << "\"**\"";
        QTest::newRow("claimed by the same rule") << "claimed"
                                                  << "already served by";
        QTest::newRow("filesystem path not a registry") << "filesystem"
                                                        << "is not a registry";
        QTest::newRow("option-like location") << "option"
                                              << "cannot begin with \"-\"";
    }
    void addRegistryRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const QString clone = makeRegistry();
        // Claims "company-*" for another registry, which the "claimed" row runs into. The other
        // rows ask for different patterns and so do not meet it.
        const QByteArray configuration =
            "{\n  \"registries\": [ { \"kind\": \"git\", \"repository\": \"/srv/other\", "
            "\"baseline\": \"\", \"packages\": [ \"company-*\" ] } ]\n}\n";
        const QString project = makeProject(configuration);
        RegistryDraft draft;
        // The draft starts out acceptable, and each branch below spoils one thing, so the message
        // can be traced to that one cause.
        draft.location = clone;
        draft.packages = QStringList{"corelib"};
        if (kind == "folder") {
            QDir().mkpath(path(QStringLiteral("plain")));
            draft.location = path(QStringLiteral("plain"));
        } else if (kind == "reference") {
            draft.reference = QStringLiteral("release");
        } else if (kind == "baseline") {
            draft.baseline = QString(40, QLatin1Char('0'));
        } else if (kind == "noversions") {
            draft.baseline = git(clone, {"rev-list", "--max-parents=0", "HEAD"});
            git(clone, {"rm", "-q", "versions/baseline.json"});
            git(clone, {"commit", "-q", "-m", "no baseline"});
            // The commit itself is real and belongs to the repository. Only the file is gone from
            // it, so the check has to look into the commit and not stop once it is found.
            draft.baseline = git(clone, {"rev-parse", "HEAD"});
        } else if (kind == "pattern") {
            draft.packages = QStringList{"**"};
        } else if (kind == "claimed") {
            draft.packages = QStringList{"company-*"};
        } else if (kind == "filesystem") {
            draft.kind = RegistryDeclaration::Kind::Filesystem;
            // A folder that exists but lies one level too deep: versions/ stands beside ports/,
            // not in it.
            draft.location = clone + QStringLiteral("/ports");
        } else if (kind == "option") {
            // Git takes an argument that begins with a hyphen for an option and not for a
            // repository, so such a location has to be turned down before any git command is run
            // with it.
            draft.location = QStringLiteral("--upload-pack=touch /tmp/x");
        }
        const Added added = addTo(project, draft);
        QVERIFY2(added.refused.contains(said), qPrintable(added.refused));
        QVERIFY(added.written.isEmpty());
        QCOMPARE(read(project + QStringLiteral("/vcpkg-configuration.json")), configuration);
    }

    // One registry's baseline moved: the preview names this project's dependencies it serves, old → new.
    void moveOneBaseline()
    {
        const QString clone = makeRegistry();
        // The configuration pins this commit, at which corelib is 1.0.0. Everything published
        // below comes after it.
        const QString old = git(clone, {"rev-parse", "HEAD"});
        const QByteArray configuration =
            "{\n  \"registries\": [\n    {\n      \"kind\": \"git\",\n      \"repository\": \"" +
            clone.toUtf8() + "\",\n      \"baseline\": \"" + old.toLatin1() +
            "\",\n      \"packages\": [ \"corelib\" ]\n    }\n  ]\n}\n";
        const QString project = makeProject(configuration);
        const QString manifest = clone + QStringLiteral("/ports/corelib/vcpkg.json");
        write(manifest, read(manifest).replace("\"1.0.0\"", "\"1.1.0\""));
        // Goes through the publisher and not a plain commit, because the new version has to be in
        // versions/baseline.json for the preview to find it.
        QVERIFY(publish(clone, QStringLiteral("corelib")).refused.isEmpty());
        const QString newest = git(clone, {"rev-parse", "HEAD"});

        RegistryBaselineMove move(VCPKGProcess::instance(), nullptr);
        QSignalSpy previewed(&move, &RegistryBaselineMove::previewReady);
        QSignalSpy refused(&move, &RegistryBaselineMove::refused);
        // Both of the project's dependencies are passed in, but registry 0 serves corelib only.
        // zlib therefore has no place in the preview, which is why one change is expected below.
        move.preview(project, readRegistryConfiguration(project), 0, {"corelib", "zlib"});
        QVERIFY(QTest::qWaitFor([&] { return !previewed.isEmpty() || !refused.isEmpty(); }, 30000));
        // The message may be built even when the check holds. value(0) gives an empty default on
        // an empty list, where first() must not be called.
        QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).value(0).toString()));
        const BaselineMovePreview preview = previewed.first().first().value<BaselineMovePreview>();
        QCOMPARE(preview.from, old);
        QCOMPARE(preview.to, newest);
        QCOMPARE(preview.changes.size(), 1);
        QCOMPARE(preview.changes.first().port, QStringLiteral("corelib"));
        QCOMPARE(preview.changes.first().before, QStringLiteral("1.0.0"));
        QCOMPARE(preview.changes.first().after, QStringLiteral("1.1.0"));
        QCOMPARE(read(project + QStringLiteral("/vcpkg-configuration.json")),
                 configuration); // nothing before the yes

        QSignalSpy checked(&move, &RegistryBaselineMove::planChecked);
        // Takes no arguments: it carries out the move last previewed, so a preview has to have
        // succeeded on the same object before.
        move.apply();
        QVERIFY(checked.wait(30000));
        // The old commit id is replaced by the new one and nothing else in the file may differ,
        // line breaks and indents included.
        QCOMPARE(read(project + QStringLiteral("/vcpkg-configuration.json")),
                 QByteArray(configuration).replace(old.toLatin1(), newest.toLatin1()));

        // The tool's own registry moves with x-update-baseline, not here.
        refused.clear();
        // As in setRegistryBaseline(), -1 means the default registry. The count is compared with
        // no wait in between, so this refusal has to be emitted inside preview() itself.
        move.preview(project, readRegistryConfiguration(project), -1, {"corelib", "zlib"});
        QCOMPARE(refused.size(), 1);
    }
};

// The class is declared in a source file, so the output of Qt's moc has to be included at the end
// by hand. Without it the Q_OBJECT class would not link.
TARNWICK_CORE_TEST_MAIN(TestRegistries)
#include "TestRegistries.moc"

#include "CoreTestMain.h"
#include "FakeTool.h"

#include "app/FileHelpers.h"
#include "formats/InstalledStatus.h"
#include "licenses/LicensePolicyFile.h"
#include "licenses/PlanLicenses.h"
#include "licenses/ProjectSbom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates the parent folders and replaces any earlier content. The file closes when the function
// returns, so the bytes can be read back right after. A failed open marks the test as failed but
// leaves only this helper, and the caller runs on.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A port's vcpkg.json: license null for "null", none for an empty text.
QByteArray portJson(const QString &name, const QString &license, const QStringList &dependencies = {})
{
    QJsonObject port{{"name", name}, {"version", "1.0.0"}};
    // A null license and an absent one are different inputs: the first is written into the file,
    // the second leaves the key out.
    if (license == QLatin1String("null"))
        port.insert(QStringLiteral("license"), QJsonValue::Null);
    else if (!license.isEmpty())
        port.insert(QStringLiteral("license"), license);
    if (!dependencies.isEmpty())
        port.insert(QStringLiteral("dependencies"), QJsonArray::fromStringList(dependencies));
    return QJsonDocument(port).toJson();
}

// A captured plan with its overlay ports moved under root.
PackagePlan planIn(const QString &capture, const QString &root)
{
    // The capture holds absolute paths from the machine it was made on. Rewriting that prefix
    // makes the plan point at the port files the test has put under root, and lines without the
    // prefix pass unchanged.
    QStringList lines = fixtureLines(capture);
    for (QString &line : lines)
        line.replace(QLatin1String("/home/dev/overlay-ports"), root + QStringLiteral("/overlay-ports"));
    return parseInstallPlan(lines);
}

// Gives one line per mark: package, verdict and the chain that pulled it in, such as
// "tinyport2:x64-linux denied tinyapp → tinyport2".
QStringList shown(const PlanLicenseReport &report)
{
    // Indexed by the verdict's kind, so the order has to match the values of that enum.
    static const char *const kinds[] = {"allowed", "warned", "denied"};
    QStringList marks;
    for (const PlanLicenseMark &mark : report.marks)
        marks << QStringLiteral("%1 %2 %3")
                     .arg(mark.package, QLatin1String(kinds[mark.verdict.kind]), chainText(mark.chain));
    return marks;
}
} // namespace

class TestLicensePolicy : public QObject
{
    Q_OBJECT
private slots:
    // The captured plan of tinyapp, which pulls in tinyport (it says "license": null)
    // and tinyport2 (GPL-3.0-only), judged by several policies of a project.
    void planJudgedByThePolicy_data()
    {
        QTest::addColumn<QByteArray>("policy");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<bool>("blocked");
        // The state column is declared as int, and a row's values must have exactly the column's
        // type, so the enumerator is converted first.
        const int applied = LicensePolicyInForce::Applied;
        // One denied package is enough to block the plan. The null license of tinyport only warns,
        // since this policy does not say what to do with undeclared ones.
        QTest::newRow("a dependency denied, with its chain")
            << QByteArray(R"({"allowed": ["MIT"], "denied": ["GPL-3.0-only"]})") << applied
            << QStringList{"tinyapp:x64-linux allowed asked for",
                           "tinyport:x64-linux warned tinyapp \u2192 tinyport",
                           "tinyport2:x64-linux denied tinyapp \u2192 tinyport2"}
            << true;
        // A warning by itself does not block.
        QTest::newRow("the same, allowed")
            << QByteArray(R"({"allowed": ["MIT", "GPL-3.0-only"]})") << applied
            << QStringList{"tinyapp:x64-linux allowed asked for",
                           "tinyport:x64-linux warned tinyapp \u2192 tinyport",
                           "tinyport2:x64-linux allowed tinyapp \u2192 tinyport2"}
            << false;
        // The policy's not-declared setting turns the warning for tinyport into a denial, and that
        // alone blocks the plan although the other two packages are allowed.
        QTest::newRow("no license declared, denied")
            << QByteArray(R"({"allowed": ["MIT", "GPL-3.0-only"], "not-declared": "deny"})") << applied
            << QStringList{"tinyapp:x64-linux allowed asked for",
                           "tinyport:x64-linux denied tinyapp \u2192 tinyport",
                           "tinyport2:x64-linux allowed tinyapp \u2192 tinyport2"}
            << true;
        // One bad entry rejects the whole policy: the valid denied list beside it is not used
        // either, so there are no marks and nothing is blocked.
        QTest::newRow("a policy that is not one is not applied")
            << QByteArray(R"({"denied": ["GPL-3.0-only"], "allowed": ["MIT OR"]})")
            << int(LicensePolicyInForce::Broken) << QStringList() << false;
        // An empty text means that no policy file is written at all.
        QTest::newRow("no policy") << QByteArray() << int(LicensePolicyInForce::None) << QStringList()
                                   << false;
    }

    void planJudgedByThePolicy()
    {
        QFETCH(QByteArray, policy);
        QFETCH(int, state);
        QFETCH(QStringList, marks);
        QFETCH(bool, blocked);
        QTemporaryDir root;
        // These folders must match the path planIn puts into the plan, because the licenses are
        // read from there.
        put(root.filePath("overlay-ports/tinyapp/vcpkg.json"),
            portJson("tinyapp", "MIT", {"tinyport", "tinyport2"}));
        put(root.filePath("overlay-ports/tinyport/vcpkg.json"), portJson("tinyport", "null"));
        put(root.filePath("overlay-ports/tinyport2/vcpkg.json"), portJson("tinyport2", "GPL-3.0-only"));
        const QString project = root.filePath(QStringLiteral("project"));
        QDir().mkpath(project);
        if (!policy.isEmpty())
            put(project + QLatin1Char('/') + licensePolicyFileName(), policy);
        LicensePlace place;
        place.toolRoot = root.filePath(QStringLiteral("tool"));
        // The project has its own installed tree, apart from the tool's folder.
        place.installedRoot = project + QStringLiteral("/vcpkg_installed");
        place.projectFolder = project;
        const PlanLicenseReport report =
            checkPlanLicenses(planIn(QStringLiteral("install-dry-run.txt"), root.path()), place);
        QCOMPARE(int(report.policy.state), state);
        QCOMPARE(shown(report), marks);
        QCOMPARE(report.blocked(), blocked);
        // "MIT OR" lacks its second operand. The problem quotes the entry as it was written, so
        // that the user can find it in the file.
        if (state == LicensePolicyInForce::Broken)
            QCOMPARE(report.policy.problem,
                     QStringLiteral("\"MIT OR\" is not an SPDX license identifier or LicenseRef-…"));
        // Rows without a policy in force have no marks to index. For the others the comparison
        // above has already fixed the order: 1 is tinyport, 2 is tinyport2.
        if (!marks.isEmpty()) {
            QVERIFY(report.marks.at(1).source.contains(QLatin1String("\"license\": null")));
            // The source may be shown with the platform's own separators, so they are turned back
            // before comparing.
            QVERIFY(QDir::fromNativeSeparators(report.marks.at(2).source)
                        .endsWith(QLatin1String("overlay-ports/tinyport2/vcpkg.json")));
        }
    }

    // Classic mode's policy from the settings; ports of the registry's own (no
    // path in the plan), one from a git registry (not on disk before it is
    // installed) and one installed already (its vcpkg.spdx.json).
    void whereEachLicenseComesFrom()
    {
        QTemporaryDir root;
        const QString tool = root.filePath(QStringLiteral("tool"));
        put(tool + "/ports/zlib/vcpkg.json", portJson("zlib", "Zlib"));
        put(tool + "/ports/vcpkg-cmake/vcpkg.json", portJson("vcpkg-cmake", "MIT"));
        // Cut off in the middle of the JSON, so the port is found but its license cannot be read.
        put(tool + "/ports/vcpkg-cmake-config/vcpkg.json",
            "{\"name\": \"vcpkg-cmake-config\", \"license\": ");
        // The captured document belongs to tinyport2. Replacing the name together with its quotes
        // renames only whole strings and leaves longer texts that contain it alone.
        put(tool + "/installed/x64-linux/share/tinyapp/vcpkg.spdx.json",
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")))
                .replace("\"tinyport2\"", "\"tinyapp\""));
        // The project folder stays unset, so the policy comes from classicPolicy and not from a
        // project's file.
        LicensePlace place;
        place.toolRoot = tool;
        place.installedRoot = tool + QStringLiteral("/installed");
        // With undecided set to deny, corelib is refused, as its license is not on disk yet. The
        // unreadable vcpkg-cmake-config still only gets a warning.
        place.classicPolicy =
            QJsonDocument::fromJson(R"({"allowed": ["MIT", "Zlib", "Apache-2.0"], "undecided": "deny"})")
                .object();
        // Joins two captures: the packages to install come from the first, and the already
        // installed ones are taken from the second.
        PackagePlan plan = parseInstallPlan(fixtureLines(QStringLiteral("registry-project-dry-run.txt")));
        plan.installed =
            parseInstallPlan(fixtureLines(QStringLiteral("install-dry-run-already.txt"))).installed;
        const PlanLicenseReport report = checkPlanLicenses(plan, place);
        // The marks of installed packages follow those of the packages to be installed, so tinyapp
        // comes last, and the checks below index by this order.
        QCOMPARE(shown(report),
                 (QStringList{"corelib:x64-linux denied asked for",
                              "vcpkg-cmake:x64-linux allowed pulled in by what was asked",
                              "vcpkg-cmake-config:x64-linux warned pulled in by what was asked",
                              "zlib:x64-linux allowed asked for", "tinyapp:x64-linux allowed asked for"}));
        QVERIFY2(report.marks.at(0).verdict.reason.contains(
                     QLatin1String("git registry (/home/dev/demo/registry@")),
                 qPrintable(report.marks.at(0).verdict.reason));
        // The source text tells why the port was only warned about, and not just where its file
        // lies.
        QVERIFY(report.marks.at(2).source.contains(QLatin1String("cannot be read")));
        QCOMPARE(report.marks.at(4).expression, QStringLiteral("Apache-2.0 OR MIT"));
        QCOMPARE(report.marks.at(4).source, QStringLiteral("its installed vcpkg.spdx.json"));
    }

    // The project's policy file: read, refused when it changed since, and written
    // with what else it holds ("$schema") kept.
    void policyFileWrittenWithCare()
    {
        QTemporaryDir project;
        const QString path = project.filePath(licensePolicyFileName());
        put(path, "{\"$schema\": \"https://example.com/policy.json\", \"allowed\": [\"MIT\"]}");
        // The read returns the parsed policy together with the file's raw bytes. Those bytes are
        // handed back on writing to show which version the edit was based on.
        LicensePolicyInForce read = readProjectLicensePolicy(project.path());
        QCOMPARE(int(read.state), int(LicensePolicyInForce::Applied));
        // A copy, so the edit outlives the second read below and is used for both write attempts.
        LicensePolicy changed = read.policy;
        changed.denied << QStringLiteral("GPL-3.0-only");
        put(path, R"({"allowed": ["MIT", "BSD-3-Clause"]})"); // another hand, meanwhile
        QString error;
        // The bytes on disk no longer equal the bytes read, so the write is refused.
        QVERIFY(!writeProjectLicensePolicy(project.path(), changed, read.bytes, &error));
        QVERIFY2(error.contains(QLatin1String("changed on disk")), qPrintable(error));
        // The refusal leaves the other hand's content untouched.
        QCOMPARE(readFileBytes(path), QByteArray(R"({"allowed": ["MIT", "BSD-3-Clause"]})"));

        // Puts the first content back and reads it afresh, so that the same edit now matches what
        // is on disk.
        put(path, "{\"$schema\": \"https://example.com/policy.json\", \"allowed\": [\"MIT\"]}");
        read = readProjectLicensePolicy(project.path());
        QVERIFY2(writeProjectLicensePolicy(project.path(), changed, read.bytes, &error), qPrintable(error));
        const QJsonObject written = QJsonDocument::fromJson(readFileBytes(path)).object();
        // A key the policy itself does not use survives the rewrite.
        QCOMPARE(written.value("$schema").toString(), QStringLiteral("https://example.com/policy.json"));
        QCOMPARE(written.value("denied").toArray(), QJsonArray{"GPL-3.0-only"});
        // Reading the file once more shows that the written form is accepted as a policy again.
        QCOMPARE(readProjectLicensePolicy(project.path()).policy.denied, QStringList{"GPL-3.0-only"});

        // Text that is no JSON counts as a broken policy with a problem to show, and not as an
        // absent one.
        put(path, "not json");
        read = readProjectLicensePolicy(project.path());
        QCOMPARE(int(read.state), int(LicensePolicyInForce::Broken));
        QVERIFY(!read.problem.isEmpty());
    }

    // The status database as the tool keeps it: paragraphs per package and feature,
    // updates applied in order.
    void statusDatabase_data()
    {
        // Each element stands for one file, in the order in which the files are applied.
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<int>("problems");
        const QByteArray zlib =
            "Package: zlib\nVersion: 1.3.1\nPort-Version: 2\nArchitecture: x64-linux\nMulti-Arch: same\n"
            "Abi: 1234\nStatus: install ok installed\n\n";
        // The second paragraph belongs to a feature: it adds no package of its own, only the
        // feature's name and dependency to tinyport2. A dependency written without a triplet takes
        // that of its paragraph, so zlib becomes zlib:x64-linux.
        const QByteArray tinyport2 =
            "Package: tinyport2\nVersion: 2.1.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport2\nFeature: extra\nDepends: zlib\nArchitecture: x64-linux\n"
            "Status: install ok installed\n\n";
        // Version 1.3.1 with port-version 2 reads 1.3.1#2. A package without dependencies ends in
        // a blank, because the format leaves room for the list.
        QTest::newRow("a feature's dependency, a port-version")
            << QList<QByteArray>{zlib + tinyport2}
            << QStringList{"zlib:x64-linux 1.3.1#2 [] ", "tinyport2:x64-linux 2.1.0 [extra] zlib:x64-linux"}
            << 0;
        // The later file takes zlib out, while the dependency of tinyport2 on it stays listed.
        QTest::newRow("an update removes a package")
            << QList<QByteArray>{zlib + tinyport2, "Package: zlib\nVersion: 1.3.1\nArchitecture: x64-linux\n"
                                                   "Status: purge ok not-installed\n"}
            << QStringList{"tinyport2:x64-linux 2.1.0 [extra] zlib:x64-linux"} << 0;
        // tinyport takes the triplet of the package, arm64-linux, while vcpkg-cmake names
        // x64-linux itself and keeps it.
        QTest::newRow("a host dependency keeps its triplet")
            << QList<
                   QByteArray>{"Package: tinyapp\nVersion: 1.2.0\nDepends: tinyport, vcpkg-cmake:x64-linux\n"
                               "Architecture: arm64-linux\nStatus: install ok installed\n"}
            << QStringList{"tinyapp:arm64-linux 1.2.0 [] tinyport:arm64-linux,vcpkg-cmake:x64-linux"} << 0;
        // What was complete before the cut is still read, and the broken paragraph counts as two
        // problems.
        QTest::newRow("a paragraph cut short") << QList<QByteArray>{zlib + "Package: broken\nVersi"}
                                               << QStringList{"zlib:x64-linux 1.3.1#2 [] "} << 2;
    }

    void statusDatabase()
    {
        QFETCH(QList<QByteArray>, files);
        QFETCH(QStringList, packages);
        QFETCH(int, problems);
        const InstalledStatus status = parseInstalledStatus(files);
        QStringList read;
        for (const InstalledPackage &p : status.packages)
            read << QStringLiteral("%1 %2 [%3] %4")
                        .arg(p.key(), p.version, p.features.join(QLatin1Char(',')),
                             p.depends.join(QLatin1Char(',')));
        QCOMPARE(read, packages);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(status.problems.size()), problems);
    }

    // One document of a project: validated against the SPDX 2.3 schema by a real
    // validator, and its packages, licenses, files and relationships compared
    // with the tool's own per-package documents.
    void projectSbomValidatesAndMatchesThePackages()
    {
        QTemporaryDir root;
        const QString installed = root.filePath(QStringLiteral("vcpkg_installed"));
        const QByteArray spdx =
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")));
        QVERIFY(!spdx.isEmpty());
        // Makes a document for another package from the captured one. Here the bare name is
        // replaced wherever it occurs, so the package URL changes too, but the version inside
        // stays 2.1.0.
        auto document = [&](const char *name, const char *license) {
            put(QStringLiteral("%1/x64-linux/share/%2/vcpkg.spdx.json").arg(installed, QLatin1String(name)),
                QByteArray(spdx).replace("tinyport2", name).replace("(Apache-2.0 OR MIT)", license));
        };
        document("tinyapp", "LicenseRef-acme");
        document("tinyport", "MIT");
        document("tinyport2", "(Apache-2.0 OR MIT)");
        put(installed + "/x64-linux/share/tinyport2/copyright",
            "Copyright (c) 2024 Tiny Authors\nMIT License\n");
        // Installed according to the status below, but with a document that cannot be parsed: the
        // package must still appear, with less known about it.
        put(installed + "/x64-linux/share/broken/vcpkg.spdx.json", "{\"packages\": [");
        // The versions for tinyapp and tinyport differ from the 2.1.0 in their documents, which
        // lets the expected lines below tell the two sources apart. broken depends on gone, which
        // has no paragraph here.
        put(installed + "/vcpkg/status",
            "Package: tinyapp\nVersion: 1.2.0\nDepends: tinyport, tinyport2\nArchitecture: "
            "x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport2\nVersion: 2.1.0\nPort-Version: 1\nArchitecture: x64-linux\nStatus: install "
            "ok installed\n\n"
            "Package: broken\nVersion: 0.1\nDepends: gone\nArchitecture: x64-linux\nStatus: install ok "
            "installed\n");
        SbomRequest request;
        request.rootName = QStringLiteral("my-product");
        request.rootVersion = QStringLiteral("3.0");
        request.installedRoot = installed;
        // What was asked for becomes the dependencies of the root package, while tinyport and
        // tinyport2 hang below tinyapp.
        request.asked = QStringList{"tinyapp", "broken"};
        request.creator = QStringLiteral("tarnwick-test");
        // The time and the id are passed in, so the document does not depend on the clock or on
        // chance.
        request.created = QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
        request.uniqueId = QStringLiteral("0f8e2b4e-0000-4000-8000-000000000001");
        QStringList notes;
        const QByteArray sbom = projectSbom(request, readInstalledStatus(installed), &notes);
        // Neither problem stops the document from being built. Each is reported once: the
        // unreadable file and the dependency that is not installed.
        QCOMPARE(notes.size(), 2);
        QVERIFY(notes.at(0).startsWith(QLatin1String("broken:x64-linux: ")) &&
                notes.at(0).contains(QLatin1String("cannot be read")));
        QCOMPARE(notes.at(1),
                 QStringLiteral("broken:x64-linux depends on gone:x64-linux, which is not installed"));

        const QString path = root.filePath(QStringLiteral("sbom.spdx.json"));
        // The validator is a separate process and reads its input from disk.
        put(path, sbom);
        const QString invalid = schemaProblem(path);
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
        // The validator is real: a document without its name is refused.
        QJsonObject nameless = QJsonDocument::fromJson(sbom).object();
        // The name is required by the schema, so taking it out makes an otherwise valid document
        // invalid.
        nameless.remove(QStringLiteral("name"));
        put(root.filePath("nameless.json"), QJsonDocument(nameless).toJson());
        QVERIFY(schemaProblem(root.filePath("nameless.json"))
                    .contains(QLatin1String("'name' is a required property")));

        // Reads the file back with the program's own reader, so writer and reader are checked
        // against each other.
        const SbomContents back = readSbom(readFileBytes(path));
        QVERIFY2(back.problem.isEmpty(), qPrintable(back.problem));
        QCOMPARE(back.root, QStringLiteral("my-product"));
        QStringList packages;
        // The first arg call fills %1 to %5 with strings in one go. The file count is a number and
        // needs a second call, which takes the remaining %6.
        for (const SbomPackage &p : back.packages)
            packages << QStringLiteral("%1@%2 %3 %4 [%5] files:%6")
                            .arg(p.name, p.version, p.licenseConcluded, p.purl,
                                 p.dependsOn.join(QLatin1Char(',')))
                            .arg(p.files);
        // The three readable documents are copies of this one, so each of their packages has this
        // many files. Counting them here keeps a new capture from breaking the test.
        const int files = int(QJsonDocument::fromJson(spdx).object().value("files").toArray().size());
        QCOMPARE(
            packages,
            (QStringList{
                "my-product@3.0 NOASSERTION  [tinyapp,broken] files:0",
                QStringLiteral("tinyapp@1.2.0 LicenseRef-acme pkg:vcpkg/tinyapp@2.1.0?triplet=x64-linux "
                               "[tinyport,tinyport2] files:%1")
                    .arg(files),
                QStringLiteral("tinyport@1.0.0 MIT pkg:vcpkg/tinyport@2.1.0?triplet=x64-linux [] files:%1")
                    .arg(files),
                QStringLiteral(
                    "tinyport2@2.1.0#1 (Apache-2.0 OR MIT) pkg:vcpkg/tinyport2@2.1.0?triplet=x64-linux [] "
                    "files:%1")
                    .arg(files),
                "broken@0.1 NOASSERTION pkg:generic/broken@0.1 [] files:0"}));
        const QJsonObject written = QJsonDocument::fromJson(sbom).object();
        // A LicenseRef is defined in the document; copyright lines come from the license file.
        QCOMPARE(written.value("hasExtractedLicensingInfos")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("licenseId")
                     .toString(),
                 QStringLiteral("LicenseRef-acme"));
        // The packages are looked up by name, so their order does not matter here. The comparison
        // above has already shown that both names are present.
        for (const QJsonValue &value : written.value("packages").toArray()) {
            const QJsonObject package = value.toObject();
            if (package.value("name") == QJsonValue("tinyport2"))
                QCOMPARE(package.value("copyrightText").toString(),
                         QStringLiteral("Copyright (c) 2024 Tiny Authors"));
            // The gap left by the unreadable document is also noted in the SBOM itself, for a
            // reader who does not see the notes.
            if (package.value("name") == QJsonValue("broken"))
                QVERIFY(package.value("comment").toString().contains(QLatin1String("not declared here")));
        }
    }

private:
    // Debian's python3-jsonschema, as the test command installs it.
    // Empty when the document validates.
    static QString schemaProblem(const QString &path)
    {
        // Runs a two-line script with the document as its first argument and the schema as its
        // second. A document that fails validation raises an exception, which ends Python with a
        // traceback on its error output and a non-zero exit code.
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral(
                          "import json, sys, jsonschema\n"
                          "jsonschema.validate(json.load(open(sys.argv[1])), json.load(open(sys.argv[2])))"),
                      path, fixturePath(QStringLiteral("spdx-schema-2.3.json"))});
        // Waits up to a minute. A Python that could not be started ends up here as well.
        if (!python.waitForFinished(60000))
            return QStringLiteral("the validator did not finish");
        const QByteArray said = python.readAllStandardError();
        // Without the module no document could be judged, so the whole run is aborted instead of
        // blaming the document.
        if (said.contains("No module named 'jsonschema'"))
            qFatal("python3-jsonschema is missing: the test command installs it");
        // The exit code means something only if the process ended by itself, so both are checked.
        if (python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
            return QString();
        // jsonschema's own message, without the document it quotes.
        for (const QByteArray &line : said.split('\n'))
            if (line.contains("ValidationError: "))
                return QString::fromUtf8(line);
        // For other errors the end of the output is returned, since a Python traceback puts the
        // error itself last.
        return QString::fromUtf8(said.right(2000));
    }
};

TARNWICK_CORE_TEST_MAIN(TestLicensePolicy)
#include "TestLicensePolicy.moc"

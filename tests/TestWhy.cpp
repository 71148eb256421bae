/*
 * Hands small status databases, manifests and tool output to the functions that explain why a
 * package, a feature or a version is present, and compares the answers as lines of text. For
 * packages, the built paragraphs go through parseInstalledStatus(), and whyInstalled(),
 * featureReasons() or findLeftovers() works on the result. For versions, facts filled in by hand
 * or errors read from fixtures become a VersionAnswer. The last test takes the whole way instead,
 * with a git registry on disk and a controller that answers by a signal. A slot ending in _data
 * supplies the rows for the slot it is named after.
 */
#include "CoreTestMain.h"

#include "support/FakeTool.h"
#include "why/FeatureReasons.h"
#include "why/Leftovers.h"
#include "why/VersionController.h"
#include "why/VersionReasons.h"
#include "why/WhyInstalled.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QTest>

namespace {
// A status database paragraph: "name:triplet" and its Depends, core's or a feature's.
QByteArray paragraph(const char *package, const char *depends = "", const char *feature = nullptr)
{
    // The triplet is optional: "app:arm64-linux" gives the architecture arm64-linux, while plain
    // "app" has no second part and falls back to x64-linux.
    const QList<QByteArray> spec = QByteArray(package).split(':');
    QByteArray text = "Package: " + spec.at(0) + "\n";
    // A paragraph gets either a Feature or a Version line. A port with a feature therefore takes
    // two paragraphs, as in paragraph("tinyport2") + paragraph("tinyport2", "zlib", "extra").
    if (feature)
        text += QByteArray("Feature: ") + feature + "\n";
    else
        text += "Version: 1.0\n";
    // The first character is read to see whether there is anything to list, so depends must point
    // to a string, if only an empty one. Only feature may be null.
    if (*depends)
        text += QByteArray("Depends: ") + depends + "\n";
    // The blank line at the end closes the paragraph, which is what lets the tests join databases
    // together with a plain +.
    return text + "Architecture: " + spec.value(1, "x64-linux") + "\nStatus: install ok installed\n\n";
}
// Creates the missing folders and replaces a file that is already there. The QVERIFY returns from
// this function only: when the open fails the test is marked as failed, but its caller still runs
// on. The file is closed on return, so the bytes are on disk before git or the controller reads
// them.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// "baseline 1.0.0 decided" and the like: each constraint as the view lists it.
QStringList constraintsText(const VersionAnswer &answer)
{
    // Indexed by the constraint's kind, so the order here has to follow the enum's values: 0
    // baseline, 1 version>=, 2 override. A further kind needs a text here too, or the lookup runs
    // past the end of the array.
    static const char *const kinds[] = {"baseline", "version>=", "override"};
    QStringList shown;
    // A version that is not known is shown as "-", as in "baseline - reg at abc". All four texts
    // go into one arg() call, which fills the places in a single pass, so a percent sign in a path
    // or a version is not taken for another place.
    for (const VersionConstraint &c : answer.constraints)
        shown << QStringLiteral("%1 %2 %3%4")
                     .arg(QLatin1String(kinds[c.kind]), c.version.isEmpty() ? QStringLiteral("-") : c.version,
                          c.from, c.decided ? QStringLiteral(" decided") : QString());
    return shown;
}
} // namespace

// The class has no fields: each test builds its own input, so the tests can run alone or in any
// order.
class TestWhy : public QObject
{
    Q_OBJECT
private slots:
    // Chains from what was asked down to a package, over status databases of the shapes that matter.
    void chains_data()
    {
        // The names and types of the columns must match the QFETCH lines in chains(), which looks
        // them up by name while running. With topsToo set, a chain may also start at a package
        // that nothing depends on, not just at one that was asked for.
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("topsToo");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("chains");
        QTest::addColumn<QString>("said"); // asked, leftover, or empty
        // Two ways lead from app to c, one over a and one over b. Rows below reuse it with another
        // package added or other names asked for.
        const QByteArray diamond =
            paragraph("app", "a, b") + paragraph("a", "c") + paragraph("b", "c") + paragraph("c");
        // Only deep was asked for, so both chains begin there and not at app. They are equally
        // long, four packages each, and the one over a is expected before the one over b.
        QTest::newRow("a diamond: both ways, shortest first")
            << (diamond + paragraph("deep", "app")) << QStringList{"deep:x64-linux"} << false << "c:x64-linux"
            << QStringList{"deep:x64-linux \u2192 app:x64-linux \u2192 a:x64-linux \u2192 c:x64-linux",
                           "deep:x64-linux \u2192 app:x64-linux \u2192 b:x64-linux \u2192 c:x64-linux"}
            << "";
        // The core paragraph of tinyport2 depends on nothing; only its feature extra needs zlib.
        // The chain has to show that, with the feature in brackets behind the package that pulls
        // zlib in.
        QTest::newRow("a feature pulls it in")
            << (paragraph("app", "tinyport2") + paragraph("tinyport2") +
                paragraph("tinyport2", "zlib", "extra") + paragraph("zlib"))
            << QStringList{"app:x64-linux"} << false << "zlib:x64-linux"
            << QStringList{"app:x64-linux \u2192 tinyport2:x64-linux[extra] \u2192 zlib:x64-linux"} << "";
        // The dependency names its own triplet. Without it, the name would mean the triplet of
        // app, arm64-linux, for which this database has no vcpkg-cmake. Nothing was asked for
        // here, so the chain starts at app through topsToo.
        QTest::newRow("a host dependency on another triplet")
            << (paragraph("app:arm64-linux", "vcpkg-cmake:x64-linux") + paragraph("vcpkg-cmake"))
            << QStringList() << true << "vcpkg-cmake:x64-linux"
            << QStringList{"app:arm64-linux \u2192 vcpkg-cmake:x64-linux"} << "";
        // Being asked for does not end the search: a is marked as asked, and the chain from app is
        // listed as well. There is no extra chain made of a alone.
        QTest::newRow("asked for itself, and pulled in too")
            << diamond << QStringList{"app:x64-linux", "a:x64-linux"} << false << "a:x64-linux"
            << QStringList{"app:x64-linux \u2192 a:x64-linux"} << "asked";
        // Nothing depends on old, so with topsToo set it is itself one of the tops. That must not
        // become a chain of one package: the list stays empty and the leftover mark tells the
        // story.
        QTest::newRow("left over in classic mode")
            << (diamond + paragraph("old")) << QStringList{"app:x64-linux"} << true << "old:x64-linux"
            << QStringList() << "leftover";
        // The package a needs b, and the feature loop of b needs a again, so a search that
        // followed each dependency blindly would go round for ever. Only top has no dependent,
        // which leaves one chain, starting there.
        QTest::newRow("a cycle through a feature ends")
            << (paragraph("a", "b") + paragraph("b") + paragraph("b", "a", "loop") + paragraph("top", "a"))
            << QStringList() << true << "b:x64-linux"
            << QStringList{"top:x64-linux \u2192 a:x64-linux \u2192 b:x64-linux"} << "";
        // The broken paragraph stands between app and zlib, and the blank line after "Versi" ends
        // it. If reading stopped at the damage, zlib would count as not installed and the chain
        // would be missing.
        QTest::newRow("a damaged paragraph does not hide the rest")
            << (paragraph("app", "zlib") + "Package: broken\nVersi\n\n" + paragraph("zlib")) << QStringList()
            << true << "zlib:x64-linux" << QStringList{"app:x64-linux \u2192 zlib:x64-linux"} << "";
    }

    void chains()
    {
        QFETCH(QByteArray, status);
        QFETCH(QStringList, asked);
        QFETCH(bool, topsToo);
        QFETCH(QString, package);
        QFETCH(QStringList, chains);
        QFETCH(QString, said);
        const WhyAnswer answer = whyInstalled(parseInstalledStatus({status}), package, asked, topsToo);
        QStringList shown;
        for (const QList<WhyEdge> &chain : answer.chains)
            shown << whyChainText(chain);
        QCOMPARE(shown, chains);
        // Both marks are compared in each row, so "asked" also demands that leftover is false, and
        // an empty text demands that both are.
        QCOMPARE(answer.asked, said == QLatin1String("asked"));
        QCOMPARE(answer.leftover, said == QLatin1String("leftover"));
        QVERIFY(answer.problem.isEmpty());
    }

    // Who turned each installed feature of tinyport2 on: the manifests of its dependents and the project.
    void featureReasons_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("manifests"); // "name=json"; "" names the project's
        QTest::addColumn<QStringList>("reasons");
        // One port with one installed feature, so each expected line below starts with "extra: ".
        const QByteArray tinyport2 = paragraph("tinyport2") + paragraph("tinyport2", "", "extra");
        // Starts with the equals sign so that it can be put behind a port's name: "tinyport2" +
        // withDefault is a whole "name=json" entry. It makes extra a default feature.
        const QByteArray withDefault =
            R"(={"name": "tinyport2", "default-features": ["extra"], "features": {"extra": {"description": "x"}}})";
        // This manifest is spread over several lines because the reason names the line of the
        // entry: the brace, the name and the opening of the list come first, so tinyport2 is on
        // the fourth.
        QTest::newRow("a dependent asks for it")
            << (paragraph("app", "tinyport2") + tinyport2)
            << QStringList{"app={\n  \"name\": \"app\",\n  \"dependencies\": [\n    { \"name\": "
                           "\"tinyport2\", \"features\": [\"extra\"] }\n  ]\n}"}
            << QStringList{"extra: app:x64-linux asks for it (its vcpkg.json, line 4)"};
        // The project names tinyport2 as a plain string, which cannot say anything about default
        // features, so they stay on.
        QTest::newRow("default features from the project")
            << tinyport2 << QStringList{"tinyport2" + withDefault, R"(={"dependencies": ["tinyport2"]})"}
            << QStringList{"extra: a default feature of tinyport2: the project does not say "
                           "\"default-features\": false (its vcpkg.json, line 1)"};
        // The project switches the default features off, but app names tinyport2 without doing so,
        // and one such dependent is enough to keep extra on. Only app is given as a reason,
        // together with what could change it, since the project's own entry is already as strict
        // as it can be.
        QTest::newRow("off at the top, on by a dependent")
            << (paragraph("app", "tinyport2") + tinyport2)
            << QStringList{"tinyport2" + withDefault, R"(app={"dependencies": ["tinyport2"]})",
                           R"(={"dependencies": [{"name": "tinyport2", "default-features": false}, "app"]})"}
            << QStringList{"extra: a default feature of tinyport2: app:x64-linux does not say "
                           "\"default-features\": false (its vcpkg.json, "
                           "line 1); only a change to that port (an overlay of it) or an override to a "
                           "version of it that does can "
                           "turn it off"};
        // The core of app needs nothing, and its empty Depends is left out of the paragraph. The
        // request is found only by looking into the manifest's entry for the feature gui.
        QTest::newRow("through a feature of the dependent")
            << (paragraph("app", "") + paragraph("app", "tinyport2", "gui") + tinyport2)
            << QStringList{R"(app={"features": {"gui": {"dependencies": [{"name": "tinyport2", "features": ["extra"]}]}}})"}
            << QStringList{"extra: app:x64-linux asks for it (its vcpkg.json, line 1)"};
        // For x64-linux the first entry does not hold, so its request for extra does not count.
        // The second one holds, being linux and not arm, but names no feature. No default is known
        // either, as tinyport2 has no manifest here, and the answer falls back to "asked for by
        // name".
        QTest::newRow("a platform that leaves the triplet out pulls nothing")
            << (paragraph("app", "tinyport2") + tinyport2)
            << QStringList{R"(app={"dependencies": [{"name": "tinyport2", "features": ["extra"], "platform": "windows"}, )"
                           R"({"name": "tinyport2", "platform": "linux & !arm"}]})"}
            << QStringList{"extra: asked for by name when it was installed, as far as the manifests tell"};
        // An expression that breaks off after "&" counts as if it held, so the request is not lost
        // without a word. That gives two lines for one feature: the reason itself and a note about
        // the assumption.
        QTest::newRow("a platform the program cannot read is named")
            << (paragraph("app", "tinyport2") + tinyport2)
            << QStringList{R"(app={"dependencies": [{"name": "tinyport2", "features": ["extra"], "platform": "linux &"}]})"}
            << QStringList{"extra: app:x64-linux asks for it (its vcpkg.json, line 1)",
                           "extra: app:x64-linux names it with \"platform\": \"linux &\", which this program "
                           "cannot read: counted as "
                           "if it held for x64-linux"};
        // With no manifests at all, the database still shows that app depends on tinyport2. The
        // answer gives that much and says which file it lacked.
        QTest::newRow("a dependent's manifest not found")
            << (paragraph("app", "tinyport2") + tinyport2) << QStringList()
            << QStringList{"extra: app:x64-linux depends on it; its vcpkg.json was not found"};
    }

    void featureReasons()
    {
        QFETCH(QByteArray, status);
        QFETCH(QStringList, manifests);
        QFETCH(QStringList, reasons);
        // Each entry is cut at its first equals sign only, so one inside the JSON stays part of
        // the manifest. An entry that begins with the sign gets the empty name, which stands for
        // the project.
        QHash<QString, QByteArray> byName;
        for (const QString &manifest : manifests)
            byName.insert(manifest.section(QLatin1Char('='), 0, 0),
                          manifest.section(QLatin1Char('='), 1).toUtf8());
        // The leading :: is needed, because inside the class the plain name means this slot and
        // hides the function. A port without an entry gets empty bytes from the lookup, which is
        // how a manifest that was not found looks.
        const QList<FeatureReason> found = ::featureReasons(
            parseInstalledStatus({status}), QStringLiteral("tinyport2:x64-linux"),
            [&byName](const QString &port) { return byName.value(port); }, true);
        // One line per reason, with the feature's name repeated, so a feature with two reasons
        // gives two lines and the order of both is checked.
        QStringList shown;
        for (const FeatureReason &reason : found)
            for (const QString &why : reason.reasons)
                shown << reason.feature + QStringLiteral(": ") + why;
        QCOMPARE(shown, reasons);
    }

    // Many ways down: the answer is cut at the limit and says so.
    void manyChainsAreCut()
    {
        // The top needs ten packages, each of those needs the same ten others, and all of those
        // need leaf: 10 times 10 makes 100 chains, far above the limit of 20 given below.
        QByteArray status = paragraph("top", "m0, m1, m2, m3, m4, m5, m6, m7, m8, m9");
        // The temporary QByteArray lives until the end of the whole statement, so the pointer from
        // constData() stays valid while paragraph() reads it.
        for (int i = 0; i < 10; ++i)
            status += paragraph(QByteArray("m" + QByteArray::number(i)).constData(),
                                "n0, n1, n2, n3, n4, n5, n6, n7, n8, n9");
        for (int i = 0; i < 10; ++i)
            status += paragraph(QByteArray("n" + QByteArray::number(i)).constData(), "leaf");
        status += paragraph("leaf");
        // The last argument is the limit. Exactly 20 chains must come back and cut must be set, or
        // a reader would take the list for complete.
        const WhyAnswer answer = whyInstalled(parseInstalledStatus({status}), "leaf:x64-linux", {}, true, 20);
        QCOMPARE(answer.chains.size(), 20);
        QVERIFY(answer.cut);
        // A package that the database does not hold is told apart from one without chains: it sets
        // problem, which stays empty for the rows of chains().
        QCOMPARE(whyInstalled(parseInstalledStatus({status}), "gone:x64-linux", {}, true).problem,
                 QStringLiteral("gone:x64-linux is not installed"));
    }

    // What nothing depends on, and what of it the user asked for by name: a feature's dependency on its own
    // port keeps nothing, a host tool used by another triplet is no leftover.
    void leftovers()
    {
        // The feature gui of app depends on app itself; if that counted as a dependent, app would
        // not be listed. zlib is held by app, and vcpkg-cmake by app and by the tool of another
        // triplet.
        const InstalledStatus status = parseInstalledStatus(
            {paragraph("app", "zlib, vcpkg-cmake:x64-linux") + paragraph("app", "app", "gui") +
             paragraph("zlib") + paragraph("old") + paragraph("vcpkg-cmake") +
             paragraph("tool:arm64-linux", "vcpkg-cmake:x64-linux")});
        QStringList shown;
        // A name in the asked list only marks a package that is found anyway: old is still listed,
        // now with its mark, and gone, which is not installed, adds nothing.
        for (const Leftover &leftover : findLeftovers(status, {"old:x64-linux", "gone:x64-linux"}))
            shown << leftover.package + (leftover.askedByName ? QStringLiteral(" by name") : QString());
        QCOMPARE(shown, (QStringList{"app:x64-linux", "old:x64-linux by name", "tool:arm64-linux"}));

        // What a user typed is turned into installed names with the help of the plan:
        // "tinyport2[extra]" loses its feature and gains the planned triplet, "zlib:arm64-linux"
        // keeps its own, and a name the plan does not have is dropped.
        PackagePlan plan = parseInstallPlan(fixtureLines(QStringLiteral("install-dry-run.txt")));
        QCOMPARE(askedInPlan({"tinyapp", "tinyport2[extra]", "zlib:arm64-linux", "notplanned"}, plan),
                 (QStringList{"tinyapp:x64-linux", "tinyport2:x64-linux", "zlib:arm64-linux"}));
        // The name that is in both lists is kept once. Forgetting c, which was never remembered,
        // changes nothing.
        const QStringList remembered = rememberAsked({"a:x64-linux"}, {"b:x64-linux", "a:x64-linux"});
        QCOMPARE(remembered, (QStringList{"a:x64-linux", "b:x64-linux"}));
        QCOMPARE(forgetAsked(remembered, {"a:x64-linux", "c:x64-linux"}), QStringList{"b:x64-linux"});
    }

    // The tool's rule for a project's dependency: an override alone, else the highest of baseline and
    // "version>=".
    void versionDecided_data()
    {
        // An empty baseline means that it could not be read, and an empty override that there is
        // none. The expected lines name every constraint, since those that lost must stay in view.
        QTest::addColumn<QString>("baseline");
        QTest::addColumn<QStringList>("minimums"); // "port=version", no port: the project's
        QTest::addColumn<QString>("override");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the baseline alone")
            << "1.3.1" << QStringList() << "" << QStringList{"baseline 1.3.1 reg at abc decided"};
        QTest::newRow("the project's version>= above the baseline")
            << "1.3.1" << QStringList{"=1.3.2"} << ""
            << QStringList{"baseline 1.3.1 reg at abc", "version>= 1.3.2 the project decided"};
        // Compared as text, "1.10.0" would come before "1.3.2", because 1 sorts before 3. Compared
        // part by part as numbers, 10 is above 3 and tinyapp decides.
        QTest::newRow("a dependency's version>= above both, by number not text")
            << "1.3.1" << QStringList{"=1.3.2", "tinyapp=1.10.0"} << ""
            << QStringList{"baseline 1.3.1 reg at abc", "version>= 1.3.2 the project",
                           "version>= 1.10.0 tinyapp decided"};
        // The number behind # is the port version, and a version without one counts as 0. So
        // 1.3.1#2 is above 1.3.1 and the baseline keeps the decision.
        QTest::newRow("a version>= below the baseline weighs nothing")
            << "1.3.1#2" << QStringList{"tinyapp=1.3.1"} << ""
            << QStringList{"baseline 1.3.1#2 reg at abc decided", "version>= 1.3.1 tinyapp"};
        // 1.2.0 is lower than the baseline and the minimum alike and still decides, because an
        // override is not compared with them.
        QTest::newRow("an override wins even below a version>=")
            << "1.3.1" << QStringList{"tinyapp=1.4.0"} << "1.2.0"
            << QStringList{"baseline 1.3.1 reg at abc", "version>= 1.4.0 tinyapp",
                           "override 1.2.0 the project decided"};
        // The baseline keeps its line, with "-" for the version, and 2.0 decides as the only
        // version known.
        QTest::newRow("a baseline not read leaves the version>= to decide")
            << "" << QStringList{"=2.0"} << ""
            << QStringList{"baseline - reg at abc", "version>= 2.0 the project decided"};
    }

    void versionDecided()
    {
        QFETCH(QString, baseline);
        QFETCH(QStringList, minimums);
        QFETCH(QString, override);
        QFETCH(QStringList, shown);
        // The registry and the commit only shape the text of where the baseline comes from: "reg"
        // and "abc" come back as "reg at abc".
        VersionFacts facts;
        facts.port = QStringLiteral("zlib");
        facts.registry = QStringLiteral("reg");
        facts.baselineCommit = QStringLiteral("abc");
        facts.baselineVersion = baseline;
        // The part before the equals sign is the port that sets the minimum. It is empty in
        // "=1.3.2", which the answer shows as "the project".
        for (const QString &minimum : minimums)
            facts.minimums.append(
                {minimum.section(QLatin1Char('='), 0, 0), minimum.section(QLatin1Char('='), 1)});
        facts.override = override;
        QCOMPARE(constraintsText(whyVersion(facts)), shown);
    }

    // The real tool's version errors, read and turned into the view with what exists and what to do.
    void versionErrors()
    {
        const VersionError noEntry =
            parseVersionError(fixtureLines(QStringLiteral("version-no-database-entry.txt")));
        QCOMPARE(noEntry.kind, VersionError::NoDatabaseEntry);
        QCOMPARE(noEntry.port, QStringLiteral("corelib"));
        QCOMPARE(noEntry.version, QStringLiteral("9.9.9"));
        QCOMPARE(noEntry.available, QStringList{"1.0.0"});
        VersionFacts facts;
        facts.port = QStringLiteral("corelib");
        facts.override = QStringLiteral("9.9.9");
        // The versions go in unsorted and come back highest first, with 1.0.0#1 above 1.0.0. 1.0.0
        // is known from the tool's error as well and is still listed once.
        VersionAnswer answer = versionErrorAnswer(noEntry, facts, {"1.0.0", "0.9.0", "1.0.0#1"});
        QCOMPARE(answer.available, (QStringList{"1.0.0#1", "1.0.0", "0.9.0"}));
        QCOMPARE(answer.problem, QStringLiteral("The version database has no entry for corelib at 9.9.9."));
        // The override in the facts is the very version the tool did not find, so the advice
        // points to that line of the manifest.
        QCOMPARE(
            answer.advice,
            QStringLiteral("The override to 9.9.9 in vcpkg.json asks for it: pin a version that exists, or "
                           "remove the override. Versions that exist: 1.0.0#1, 1.0.0, 0.9.0."));
        // The override has to go first, leaving the minimum of tinyapp as the only request that
        // explains 9.9.9.
        facts.override.clear();
        facts.minimums.append({QStringLiteral("tinyapp"), QStringLiteral("9.9.9")});
        QVERIFY(versionErrorAnswer(noEntry, facts, {})
                    .advice.startsWith(QStringLiteral("tinyapp asks for it with \"version>=\"")));

        const VersionError missing =
            parseVersionError(fixtureLines(QStringLiteral("registry-baseline-missing.txt")));
        QCOMPARE(missing.kind, VersionError::BaselineMissing);
        QCOMPARE(missing.port, QStringLiteral("corelib"));
        QCOMPARE(missing.registry, QStringLiteral("/home/dev/demo/registry"));
        QCOMPARE(missing.commit, QString(40, QLatin1Char('0')));
        // Empty facts are enough here, because the sentence is built from the registry, commit and
        // port in the tool's error.
        QCOMPARE(versionErrorAnswer(missing, VersionFacts(), {}).problem,
                 QStringLiteral("The baseline 0000000000000000000000000000000000000000 is not in "
                                "/home/dev/demo/registry, so the "
                                "tool cannot read corelib's baseline version."));
        // Output without a version error must give None, so that an ordinary run is not shown as a
        // refusal.
        QCOMPARE(parseVersionError(fixtureLines(QStringLiteral("manifest-install-dry-run.txt"))).kind,
                 VersionError::None);
    }

    // A project whose corelib comes from a git registry on disk, its baseline an older commit than the
    // clone's: git reads the baseline there; a dependency's version>= in the tool's ports decides.
    void versionFromARegistryClone()
    {
        const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
        if (git.isEmpty())
            QSKIP("git is not installed");
        QTemporaryDir registry, project, toolRoot;
        // Runs git in the registry's folder and waits, so the commands take effect in the order
        // they are written. The -c settings give the commits an identity and switch signing off,
        // whatever the machine's own configuration says. The output is trimmed because the newline
        // after a hash would otherwise end up in the JSON.
        auto run = [&](const QStringList &arguments) {
            QProcess process;
            process.setWorkingDirectory(registry.path());
            process.start(
                git, QStringList{"-c", "user.name=t", "-c", "user.email=t@t", "-c", "commit.gpgsign=false"} +
                         arguments);
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        };
        run({"init", "-q"});
        put(registry.filePath("versions/baseline.json"),
            R"({"default": {"corelib": {"baseline": "1.0.0", "port-version": 0}}})");
        put(registry.filePath("versions/c-/corelib.json"),
            R"({"versions": [{"version": "1.0.0", "git-tree": "a"}]})");
        run({"add", "-A"});
        run({"commit", "-q", "-m", "one"});
        const QString first = run({"rev-parse", "HEAD"});
        // The second commit raises the baseline to 1.2.0. If the files in the folder or the newest
        // commit were read instead of the first one, 1.2.0 would show up and win over the 1.1.0 of
        // tinyapp.
        put(registry.filePath("versions/baseline.json"),
            R"({"default": {"corelib": {"baseline": "1.2.0", "port-version": 0}}})");
        run({"commit", "-q", "-am", "two"});
        // Equal hashes would mean that the second commit was not made, and the test would then
        // prove nothing about reading an older one.
        QVERIFY(run({"rev-parse", "HEAD"}) != first);

        put(project.filePath("vcpkg.json"), R"({"name": "app", "dependencies": ["corelib", "tinyapp"]})");
        // BASE is a place for the commit, filled in twice below. The package list sends corelib to
        // the git registry, while tinyapp matches neither entry and stays with the default one.
        const QByteArray configuration =
            "{\"default-registry\": {\"kind\": \"builtin\", \"baseline\": \"1234567\"},"
            " \"registries\": [{\"kind\": \"git\", \"repository\": \"" +
            registry.path().toUtf8() +
            "\", \"baseline\": \"BASE\", \"packages\": [\"company-*\", \"corelib\"]}]}";
        // replace() changes the array it is called on, so it works on a copy and the text keeps
        // its BASE for the second round.
        put(project.filePath("vcpkg-configuration.json"),
            QByteArray(configuration).replace("BASE", first.toUtf8()));
        // The minimum is set inside a feature of tinyapp, so a search through the top-level
        // dependencies alone would miss it.
        put(toolRoot.filePath("ports/tinyapp/vcpkg.json"),
            R"({"name": "tinyapp", "features": {"x": {"dependencies": [{"name": "corelib", "version>=": "1.1.0"}]}}})");

        VersionController controller;
        // The spy has to listen before the question is asked, and wait() only notices a signal
        // that comes while it waits, so the answer must not be given from within ask().
        QSignalSpy answered(&controller, &VersionController::answered);
        controller.ask(project.path(), toolRoot.path(), QStringLiteral("corelib"), QStringLiteral("1.1.0"),
                       {"tinyapp", "corelib"}, {});
        QVERIFY(answered.wait());
        const QString from = QStringLiteral("the git registry %1 at %2").arg(registry.path(), first);
        // 1.1.0 is above the 1.0.0 of the first commit, so tinyapp decides. takeFirst() also
        // empties the spy, which leaves the next answer in first place again.
        QCOMPARE(constraintsText(answered.takeFirst().at(0).value<VersionAnswer>()),
                 (QStringList{"baseline 1.0.0 " + from, "version>= 1.1.0 tinyapp decided"}));

        // A baseline the clone does not have is named, and the tool's refusal turned into the same view.
        put(project.filePath("vcpkg-configuration.json"),
            QByteArray(configuration).replace("BASE", QByteArray(40, 'f')));
        // Two troubles meet in this question. The configuration names a commit the clone lacks,
        // which ends up in the problem of the baseline constraint; the tool's lines tell of a
        // different registry, and they make the problem of the whole answer.
        controller.ask(project.path(), toolRoot.path(), QStringLiteral("corelib"), QString(), {},
                       fixtureLines("registry-baseline-missing.txt"));
        QVERIFY(answered.wait());
        const VersionAnswer refused = answered.takeFirst().at(0).value<VersionAnswer>();
        // value(0) gives an empty constraint if the list has none, so a missing baseline fails the
        // comparison instead of reading past the end.
        QCOMPARE(
            refused.constraints.value(0).problem,
            QStringLiteral("the commit %1 is not in %2").arg(QString(40, QLatin1Char('f')), registry.path()));
        QVERIFY(refused.problem.contains(QStringLiteral("is not in /home/dev/demo/registry")));
        // The versions that exist are still listed although the baseline could not be read.
        QCOMPARE(refused.available, QStringList{"1.0.0"});
    }
};

TARNWICK_CORE_TEST_MAIN(TestWhy)
#include "TestWhy.moc"

/*
 * Runs the ABI comparison from its smallest step to its largest: entry pairs give words and links,
 * debug output gives entries, archives give entries or a named problem, and whole plans give
 * verdicts and counts. Fixture files and one fixture cache folder supply the input; what a test
 * writes goes to a temporary folder. The later tests go through BuildReasonsController, which
 * answers with its explained signal, so each sets up a spy before asking and waits before reading
 * the report. Reports are flattened to text lines, so a failure shows the wording that differs.
 */
#include "CoreTestMain.h"

#include "app/FileHelpers.h"
#include "buildreasons/AbiReasons.h"
#include "buildreasons/BuildReasonsController.h"
#include "buildreasons/BuildTally.h"
#include "buildreasons/FilesCache.h"
#include "buildreasons/Inflate.h"
#include "buildreasons/ZipMember.h"
#include "support/FakeTool.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
AbiEntries fixtureEntries(const char *name)
{
    AbiEntries entries;
    parseAbiInfo(readFileBytes(fixturePath(QLatin1String(name))), &entries);
    return entries;
}

// A copy of entries with one value replaced, added (no old value) or taken out (no new one).
AbiEntries changedEntries(AbiEntries entries, const QString &name, const QString &value)
{
    // entries came in by value, so the caller's fixture stays as it was and one parsed set can
    // serve many rows. A replaced entry keeps its place.
    for (int i = 0; i < entries.entries.size(); ++i)
        if (entries.entries.at(i).first == name) {
            // Removal shifts the later entries down by one; that does no harm, as the function
            // returns before i is used again.
            if (value.isEmpty())
                entries.entries.removeAt(i);
            else
                entries.entries[i].second = value;
            return entries;
        }
    // Reached when no entry has the name: the new one goes last. An empty value is meant for names
    // the list holds, since here it would add an empty entry.
    entries.entries.append({name, value});
    return entries;
}

// Several tests count on exactly what lies in this folder: archives() lists eight files, plans()
// expects three damaged ones, and the verdicts depend on which archive is nearest. An archive
// added here changes those expectations.
QString cacheFolder()
{
    return fixturePath(QStringLiteral("abi-cache/cache"));
}

// Gives one line for each verdict, its parts split by " | ": package and outcome, then each
// comparison with its reasons, then the note. For example "tinyapp:x64-linux builds | the nearest
// archive in <folder>: dependency tinyport's ABI changed".
QStringList verdictLines(const BuildReport &report)
{
    // Indexed by the number of verdict.outcome, so the order must follow that enum: 0 restored, 1
    // builds, 2 not known. A value added to the enum needs a word here, or the lookup reads past
    // the array.
    static const char *const outcomes[] = {"restored", "builds", "not known"};
    QStringList lines;
    for (const BuildVerdict &verdict : report.verdicts) {
        QString line = verdict.package + QLatin1Char(' ') + QLatin1String(outcomes[verdict.outcome]);
        // Of against, just the part before the first ": " is kept, so whatever follows it is not
        // compared. A drive such as C:/ is not cut, as no space follows its colon.
        for (const BuildComparison &comparison : verdict.comparisons) {
            QStringList words;
            for (const AbiReason &reason : comparison.reasons)
                words << reason.text;
            // The folder as written here: the program shows it as the system writes paths.
            line += QStringLiteral(" | ") +
                    QDir::fromNativeSeparators(comparison.against.section(QStringLiteral(": "), 0, 0)) +
                    QStringLiteral(": ") + words.join(QStringLiteral(", "));
        }
        if (!verdict.note.isEmpty())
            line += QStringLiteral(" | ") + verdict.note;
        lines << line;
    }
    return lines;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the rows for
// the slot it is named after. With no init() here, a test makes the folders and controller it
// needs itself.
class TestBuildReasons : public QObject
{
    Q_OBJECT
private slots:
    // Real entry pairs and the words each gives.
    void differences_data()
    {
        QTest::addColumn<AbiEntries>("now");
        QTest::addColumn<AbiEntries>("before");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("hints"); // their links
        const AbiEntries tinyport = fixtureEntries("abi-info-tinyport.txt");
        const AbiEntries tinyapp = fixtureEntries("abi-info-tinyapp.txt");
        // Three parts joined by "-". The rows below swap one part and keep the others, to see that
        // the words name the right one.
        const QString tripletAbi = tinyport.value("triplet_abi");
        QTest::newRow("identical") << tinyport << tinyport << QStringList() << QStringList();
        QTest::newRow("a changed portfile")
            << changedEntries(tinyport, "portfile.cmake",
                              "3ddc7d89d34f9f2f177784d76a30bc9e14d46b9a8a16aef031408bfc5c76fd8b")
            << tinyport << QStringList{"portfile.cmake changed"} << QStringList();
        QTest::newRow("a new feature") << changedEntries(tinyport, "features", "core;extra") << tinyport
                                       << QStringList{"feature `extra` added"} << QStringList();
        QTest::newRow("a changed dependency")
            << changedEntries(tinyapp, "tinyport",
                              "24e5eee9c00547efa87dea78e3581e642f4d697f3ba71eb36bd6e0be69f5718a")
            << tinyapp << QStringList{"dependency tinyport's ABI changed"} << QStringList();
        // section('-', 0, 1) keeps the first two parts, so the third alone differs and the words
        // must blame the compiler, not the triplet file.
        QTest::newRow("a changed compiler hash")
            << changedEntries(tinyport, "triplet_abi",
                              tripletAbi.section('-', 0, 1) + "-0123456789abcdef0123456789abcdef01234567")
            << tinyport << QStringList{"the compiler changed (triplet_abi's third part)"}
            << QStringList{
                   "https://learn.microsoft.com/vcpkg/users/triplets#vcpkg_disable_compiler_tracking"};
        // Both sides set cmake, so the row does not depend on the version in the fixture. now is
        // given first, yet the words read from before to now: 3.28.3, then 3.31.6.
        QTest::newRow("a tool version")
            << changedEntries(tinyport, "cmake", "3.31.6") << changedEntries(tinyport, "cmake", "3.28.3")
            << QStringList{"cmake 3.28.3 \u2192 3.31.6"}
            << QStringList{"https://learn.microsoft.com/vcpkg/users/binarycaching"};
        // The opposite cut: section('-', 1) keeps the second part and all after it, so just the
        // first part differs.
        QTest::newRow("a triplet line")
            << changedEntries(tinyport, "triplet_abi", QString(64, 'a') + "-" + tripletAbi.section('-', 1))
            << tinyport << QStringList{"the triplet file changed (triplet_abi's first part)"}
            << QStringList{"https://learn.microsoft.com/vcpkg/users/triplets"};
        // before adds old_thing alone, so the 1 of sbom_info has to come from the fixture. The
        // words follow the order of now, where new_check was appended last, and end with the entry
        // that only before has.
        QTest::newRow("entries this program does not know, by their own names")
            << changedEntries(changedEntries(tinyport, "new_check", "1"), "sbom_info", "2")
            << changedEntries(tinyport, "old_thing", "x")
            << QStringList{"sbom_info changed (1 \u2192 2)", "new_check added", "old_thing removed"}
            << QStringList();
    }

    void differences()
    {
        QFETCH(AbiEntries, now);
        QFETCH(AbiEntries, before);
        QFETCH(QStringList, words);
        QFETCH(QStringList, hints);
        // The port names go in beside the entries: tinyport, the entry changed in the dependency
        // row, is one of them, while portfile.cmake is not.
        const QList<AbiReason> reasons = abiDifferences(now, before, {"tinyport", "tinyport2", "tinyapp"});
        QStringList said;
        for (const AbiReason &reason : reasons)
            said << reason.text;
        QCOMPARE(said, words);
        QStringList links;
        for (const AbiHint &hint : abiHints(reasons))
            links << hint.link;
        QCOMPARE(links, hints);
        // Ties the count to the words in both directions: entries that differ must give at least
        // one reason, and equal ones none. The count itself is compared with zero only.
        QCOMPARE(differingEntries(now, before) == 0, words.isEmpty());
    }

    // The tool's debug blocks: the entries in order, each package's ABI the SHA-256 of its file.
    void debugOutput()
    {
        bool recognized = false;
        const QList<AbiEntries> blocks =
            parseAbiDebugOutput(fixtureLines("abi-set-installed-dry-run-debug.txt"), &recognized);
        QVERIFY(recognized);
        QStringList packages;
        for (const AbiEntries &block : blocks)
            packages << block.package;
        // The inner parentheses are needed: without them the preprocessor would take the commas
        // between the braces as separating macro arguments.
        QCOMPARE(packages, (QStringList{"slowport:x64-linux", "tinyport:x64-linux", "tinyport2:x64-linux",
                                        "tinyapp:x64-linux"}));
        // Block 1 is tinyport. Its text must equal the file to the byte, since the ABI is a hash
        // of that text and one changed line ending would give another ABI.
        QCOMPARE(blocks.at(1).fileText(), readFileBytes(fixturePath("abi-info-tinyport.txt")));
        QCOMPARE(blocks.at(1).abi(),
                 QStringLiteral("b330b11a46a3d3e443fab0f926b94853f8d5d1fb8fa10d2df7882538ca68b9ce"));
        // Block 3 is tinyapp, block 2 tinyport2: a package's entry for a dependency holds that
        // dependency's ABI. This is how a change in one port reaches the ports that use it.
        QCOMPARE(blocks.at(3).value("tinyport2"), blocks.at(2).abi());
        // recognized is still true from the first call, so the parser has to set it to false
        // itself; leaving it alone would fail the next check.
        parseAbiDebugOutput(fixtureLines("manifest-install-dry-run.txt"), &recognized);
        QVERIFY(!recognized);
    }

    // Archives as a cache holds them, deflated and stored, and the damaged kinds, each named.
    void archives()
    {
        const QList<CachedBuild> builds = scanFilesCache(cacheFolder());
        QStringList seen;
        for (const CachedBuild &build : builds)
            seen << build.abi.left(4) + QLatin1Char(' ') +
                        (build.problem.isEmpty() ? build.port : build.problem);
        // Sorted so that the test does not depend on the order in which the folder is walked.
        seen.sort();
        QCOMPARE(seen, (QStringList{"1373 tinyport", "1a4b tinyport2", "b330 tinyport", "cc22 cut short",
                                    "d07a tinyapp", "d088 tinyport", "ee00 not a zip archive",
                                    "ff11 holds no share/<port>/vcpkg_abi_info.txt"}));
        for (const CachedBuild &build : builds)
            if (build.problem.isEmpty())
                QCOMPARE(build.entries.abi(), build.abi); // read back byte for byte, deflated or stored
        QVERIFY(filesCacheHolds(cacheFolder(),
                                "b330b11a46a3d3e443fab0f926b94853f8d5d1fb8fa10d2df7882538ca68b9ce"));
        QVERIFY(!filesCacheHolds(cacheFolder(),
                                 "525ba813ef72c255cb05d5508cb6f0bccdd00520d1a6f91526ce0431862c577d"));

        // A flipped byte in the packed data: the checksum or the codes say so, never wrong entries.
        QTemporaryDir dir;
        QByteArray bytes = readFileBytes(
            cacheFolder() + "/b3/b330b11a46a3d3e443fab0f926b94853f8d5d1fb8fa10d2df7882538ca68b9ce.zip");
        // The name is 33 characters long, so adding 40 lands 7 bytes past its end. indexOf finds
        // the first occurrence, the one in the member's own header ahead of its data, not the one
        // in the directory at the archive's end.
        const int at = int(bytes.indexOf("share/tinyport/vcpkg_abi_info.txt")) + 40;
        // XOR with a mask that is not zero changes the byte whatever it held, so the damage is
        // certain.
        bytes[at] = char(bytes.at(at) ^ 0x55);
        QFile damaged(dir.filePath("damaged.zip"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
        // Closed before the read: the archive is opened again by name, and bytes still in QFile's
        // buffer would be missing from it.
        damaged.close();
        const ZipMember member = readZipMember(
            damaged.fileName(), [](const QString &name) { return name.endsWith("vcpkg_abi_info.txt"); });
        QVERIFY(!member.found());
        QVERIFY2(member.problem.startsWith("damaged"), qPrintable(member.problem));
        QByteArray out;
        // Deflate reads bits from the low end: the first 0xff announces a final block of type 3,
        // which the format reserves, so decoding must fail at the first block.
        QVERIFY(!inflateRaw(QByteArray("\xff\xff\xff", 3), 1000, &out));
    }

    // A FIFO named like an archive, itself or through a link: named as unreadable at once, never opened
    // to wait for a writer, so a plan's comparison ends and the program can quit.
    void aFifoInACacheIsNamedNotWaitedOn()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows has no FIFOs");
        QTemporaryDir cache;
        const QString real = "b3/b330b11a46a3d3e443fab0f926b94853f8d5d1fb8fa10d2df7882538ca68b9ce.zip";
        QVERIFY(QDir().mkpath(cache.filePath("b3")) && QDir().mkpath(cache.filePath("ee")) &&
                QDir().mkpath(cache.filePath("ef")));
        QVERIFY(QFile::copy(cacheFolder() + QLatin1Char('/') + real, cache.filePath(real)));
        const QString fifo = cache.filePath("pipe");
        QVERIFY(TestPlatform::makeFifo(fifo));
        // "ee" and 62 zeros make 64 characters, the length of a real ABI, in a folder named after
        // the first two, as in the real archive's path. The name thus gives the walk no reason to
        // pass it over.
        const QString linked = cache.filePath("ee/ee" + QString(62, QLatin1Char('0')) + ".zip");
        const QString named = cache.filePath("ef/ef" + QString(62, QLatin1Char('1')) + ".zip");
        QVERIFY(QFile::link(fifo, linked));
        QVERIFY(TestPlatform::makeFifo(named));
        QStringList seen;
        for (const CachedBuild &build : scanFilesCache(cache.path()))
            seen << build.abi.left(4) + QLatin1Char(' ') +
                        (build.problem.isEmpty() ? build.port : build.problem);
        seen.sort();
        // The FIFO itself is no file to the walk; the link to one is, until it is opened.
        QCOMPARE(seen,
                 (QStringList{"b330 tinyport", "ee00 cannot be read: " + QDir::toNativeSeparators(linked) +
                                                   " is not a regular file"}));
        // The same walk behind Why did this build?: it answers.
        BuildReasonsController reasons;
        QSignalSpy explained(&reasons, &BuildReasonsController::explained);
        CacheFolders caches;
        caches.folders = caches.readable = QStringList{cache.path()};
        reasons.explainInstalled(QStringLiteral("tinyport:x64-linux"), cache.path(), caches);
        // Checks that an answer comes within ten seconds, not what it says.
        QVERIFY(explained.wait(10000));
    }

    // Any cut and any flipped byte of a real archive: the entries come out whole and right, or a problem is
    // named; never other bytes (the sanitizer runs see every read stay inside).
    void damagedArchivesNeverGiveWrongEntries()
    {
        const QString name =
            cacheFolder() + "/b3/b330b11a46a3d3e443fab0f926b94853f8d5d1fb8fa10d2df7882538ca68b9ce.zip";
        const QByteArray whole = readFileBytes(name);
        const QByteArray entries = readFileBytes(fixturePath("abi-info-tinyport.txt"));
        QTemporaryDir dir;
        const QString path = dir.filePath("a.zip");
        // Returns an empty string when the entries come back exact, "wrong bytes" when a read
        // claims success with other content, and otherwise the problem's text. The loops below
        // rest on telling these three apart.
        auto readBack = [&](const QByteArray &bytes) {
            QFile file(path);
            // Each call reuses the same path, so Truncate matters: a short cut written over a
            // longer archive would otherwise keep the old tail and its end record.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return QStringLiteral("not written");
            file.write(bytes);
            file.close();
            const ZipMember member =
                readZipMember(path, [](const QString &n) { return n.endsWith("vcpkg_abi_info.txt"); });
            return member.found() ? (member.bytes == entries ? QString() : QStringLiteral("wrong bytes"))
                                  : member.problem;
        };
        // The whole archive must read back first; otherwise a readBack that always failed would
        // pass both loops.
        QCOMPARE(readBack(whole), QString());
        // Cut anywhere, the end record is gone: always a problem, never entries.
        for (int cut = 0; cut < whole.size(); cut += 37) {
            // Lengths 0, 37, 74 and so on, each below the full size, so the empty file is tried
            // and the whole one is not.
            const QString said = readBack(whole.left(cut));
            QVERIFY2(!said.isEmpty() && said != QLatin1String("wrong bytes"),
                     qPrintable(QString::number(cut) + ": " + said));
        }
        // Each round damages one byte of a fresh copy. An empty result is allowed here, unlike for
        // the cuts, because the byte may lie outside what the entries depend on.
        for (int at = 0; at < whole.size(); at += 53) {
            QByteArray flipped = whole;
            flipped[at] = char(flipped.at(at) ^ 0xa5);
            QVERIFY2(readBack(flipped) != QLatin1String("wrong bytes"), qPrintable(QString::number(at)));
        }
    }

    // A plan against the cache: what it holds is restored; the rest builds, with the reasons against the
    // installed build and the nearest archive, or the word that there is nothing to compare with.
    void plans_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("verdicts");
        // tinyport's ABI, b330..., is in the cache, so it is restored; tinyport2 is there only
        // under another ABI, so it builds and is compared with that archive. The installed tree of
        // plans() holds tinyport alone, which is why no other package is compared with an
        // installed build.
        QTest::newRow("as installed")
            << "abi-set-installed-dry-run-debug.txt"
            << QStringList{"slowport:x64-linux builds | no earlier build of slowport in the caches you use",
                           "tinyport:x64-linux restored",
                           "tinyport2:x64-linux builds | the nearest archive in " + cacheFolder() +
                               ": feature `extra` added",
                           "tinyapp:x64-linux restored"};
        // One edit travels: the portfile gives tinyport a new ABI, which alters tinyapp's entry
        // for it, so tinyapp builds too although nothing of its own changed.
        QTest::newRow("tinyport's portfile changed")
            << "abi-portfile-changed-set-installed-dry-run-debug.txt"
            << QStringList{"tinyport:x64-linux builds | the installed build: portfile.cmake changed | the "
                           "nearest archive in " +
                               cacheFolder() + ": portfile.cmake changed",
                           "tinyport2:x64-linux builds | the nearest archive in " + cacheFolder() +
                               ": feature `extra` added",
                           "tinyapp:x64-linux builds | the nearest archive in " + cacheFolder() +
                               ": dependency tinyport's ABI changed"};
    }

    void plans()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, verdicts);
        QTemporaryDir installed;
        const QString share = installed.filePath("x64-linux/share/tinyport");
        QVERIFY(QDir().mkpath(share));
        QVERIFY(QFile::copy(fixturePath("abi-info-tinyport.txt"), share + "/vcpkg_abi_info.txt"));
        CacheFolders caches;
        caches.folders = caches.readable = QStringList{cacheFolder()};
        caches.unlisted = QStringList{"https://cache.example/{sha}.zip"};
        BuildReasonsController controller;
        QSignalSpy explained(&controller, &BuildReasonsController::explained);
        controller.explainPlan(fixtureLines(output), installed.path(), caches);
        // wait() counts only signals that arrive from here on, so the controller must emit after
        // explainPlan() has returned, once the event loop runs.
        QVERIFY(explained.wait());
        const BuildReport report = explained.at(0).at(0).value<BuildReport>();
        QVERIFY(report.recognized);
        QCOMPARE(verdictLines(report), verdicts);
        // The cut short archive, the one that is no zip, and the one without an ABI file, as
        // archives() names them. They are reported beside the verdicts and do not stop the plan.
        QCOMPARE(report.archiveProblems.size(), 3);
        QCOMPARE(report.unlisted, caches.unlisted);
    }

    // The counts a plan shows are of its own packages: the debug plan of the whole installed set
    // names the others too, restored or not.
    void tallyOfThePlansOwnPackages_data()
    {
        QTest::addColumn<QString>("planned"); // the plan's lines to build, then "|" and those installed
        QTest::addColumn<QString>("tally");   // restored, built, unknown
        // The debug output covers four packages: tinyport and tinyapp restored, slowport and
        // tinyport2 built. Only tinyport2 is to build in this plan, so 2 and 2 must shrink to 0
        // and 1.
        QTest::newRow("one to build, the rest installed") << "tinyport2|tinyport tinyapp slowport"
                                                          << "0 1 0";
        QTest::newRow("one restored, one built") << "tinyport2 tinyapp|tinyport"
                                                 << "1 1 0";
        QTest::newRow("everything") << "slowport tinyport tinyport2 tinyapp|"
                                    << "2 2 0";
        QTest::newRow("nothing to build") << "|tinyport tinyapp"
                                          << "0 0 0";
    }
    void tallyOfThePlansOwnPackages()
    {
        QFETCH(QString, planned);
        QFETCH(QString, tally);
        CacheFolders caches;
        caches.folders = caches.readable = QStringList{cacheFolder()};
        QTemporaryDir installed;
        BuildReasonsController controller;
        QSignalSpy explained(&controller, &BuildReasonsController::explained);
        controller.explainPlan(fixtureLines("abi-set-installed-dry-run-debug.txt"), installed.path(), caches);
        QVERIFY(explained.wait());
        PackagePlan plan;
        // SkipEmptyParts makes an empty side of the "|" an empty list; without it, parsePlanSpec
        // would get a spec with no port name.
        auto entries = [](const QString &ports) {
            QList<PlanEntry> list;
            for (const QString &port : ports.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                list << parsePlanSpec(port + QStringLiteral(":x64-linux@1.0.0"));
            return list;
        };
        plan.build = entries(planned.section(QLatin1Char('|'), 0, 0));
        plan.installed = entries(planned.section(QLatin1Char('|'), 1));
        const BuildTally counted = tallyPlanBuilds(explained.at(0).at(0).value<BuildReport>(), plan);
        // Joined into one string so that a failure shows the three counts together.
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(counted.restored.size())
                     .arg(counted.built.size())
                     .arg(counted.unknown.size()),
                 tally);
    }

    // After the fact: an installed package against the cache's nearest other archive.
    void afterTheFact()
    {
        QTemporaryDir installed;
        const QString share = installed.filePath("x64-linux/share/tinyport");
        QVERIFY(QDir().mkpath(share));
        QVERIFY(QFile::copy(fixturePath("abi-info-tinyport.txt"), share + "/vcpkg_abi_info.txt"));
        CacheFolders caches;
        caches.folders = caches.readable = QStringList{cacheFolder()};
        BuildReasonsController controller;
        QSignalSpy explained(&controller, &BuildReasonsController::explained);
        controller.explainInstalled("tinyport:x64-linux", installed.path(), caches);
        QVERIFY(explained.wait());
        // takeFirst() empties the spy, so the second question's report is again the first in it.
        BuildReport report = explained.takeFirst().at(0).value<BuildReport>();
        // tinyport counts as restored because its own ABI is in the cache. That archive would show
        // no difference, so the comparison has to be with another tinyport archive.
        QCOMPARE(verdictLines(report),
                 QStringList{"tinyport:x64-linux restored | the nearest archive in " + cacheFolder() +
                             ": cmake 3.28.3 \u2192 0, portfile.cmake changed"});
        controller.explainInstalled("zlib:x64-linux", installed.path(), caches);
        QVERIFY(explained.wait());
        report = explained.takeFirst().at(0).value<BuildReport>();
        // value(0) gives a default verdict if the list is empty, so a missing verdict fails the
        // comparison instead of reading out of range.
        QCOMPARE(report.verdicts.value(0).note,
                 QStringLiteral("zlib:x64-linux has no vcpkg_abi_info.txt in the installed tree: the tool "
                                "did not build it here"));
    }
};

TARNWICK_CORE_TEST_MAIN(TestBuildReasons)
#include "TestBuildReasons.moc"

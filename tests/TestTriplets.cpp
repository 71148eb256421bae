/*
 * Checks, without a window, how triplet files are written from choices and read back, which names
 * are accepted, and how an overlay folder is added to a project's JSON. Text goes in as bytes and
 * comes out as bytes, so most expectations are exact, down to indent and final newline. The last
 * test works on a temporary project instead, where each save depends on the file state left by the
 * step before.
 */
#include "CoreTestMain.h"

#include "app/FileHelpers.h"
#include "formats/ConfigurationEdit.h"
#include "formats/ManifestEdit.h"
#include "triplets/OverlayTriplets.h"
#include "triplets/TripletFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// Lets a list of exceptions travel through the test table, which stores its cells by meta type. It
// must stand before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(PortException)

namespace {
// The tool's own files of these two triplets.
const QByteArray linuxBase = "set(VCPKG_TARGET_ARCHITECTURE x64)\nset(VCPKG_CRT_LINKAGE "
                             "dynamic)\nset(VCPKG_LIBRARY_LINKAGE static)\n\n"
                             "set(VCPKG_CMAKE_SYSTEM_NAME Linux)\n";
// Has no system name line, which is how a Windows triplet is told apart here: summary prints an
// empty name as Windows.
const QByteArray windowsBase = "set(VCPKG_TARGET_ARCHITECTURE x64)\nset(VCPKG_CRT_LINKAGE "
                               "dynamic)\nset(VCPKG_LIBRARY_LINKAGE dynamic)\n";

// Puts the parsed settings on one line, so a failed comparison shows them all at once. An
// exception for qt5-base and zlib with dynamic libraries reads "qt5-base|zlib:dynamic".
QString summary(const TripletSettings &s)
{
    QStringList exceptions;
    // An exception without a linkage leaves nothing after the colon: boost-test, release only,
    // gives "boost-test:,release".
    for (const PortException &e : s.exceptions)
        exceptions << QStringLiteral("%1:%2%3").arg(e.ports.join(QLatin1Char('|')), e.libraryLinkage,
                                                    e.releaseOnly ? QStringLiteral(",release") : QString());
    // One arg call with all the values fills the places in a single pass, so a percent sign inside
    // a value is not taken for a place.
    return QStringLiteral("%1 %2 crt=%3 lib=%4%5 [%6]")
        .arg(s.architecture, s.systemName.isEmpty() ? QStringLiteral("Windows") : s.systemName, s.crtLinkage,
             s.libraryLinkage, s.releaseOnly ? QStringLiteral(" release") : QString(),
             exceptions.join(QLatin1Char(' ')));
}

// Replaces the whole file but makes no folders, so the folder must exist before the call.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// Each slot ending in _data fills a table, and the slot of the same name then runs once for each
// of its rows.
class TestTriplets : public QObject
{
    Q_OBJECT
private slots:
    // Triplet files written from the choices users make most, each read back.
    void writtenFromChoices_data()
    {
        // The column names must match the QFETCH names. An empty library or crt keeps what the
        // base file says.
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("crt");
        QTest::addColumn<bool>("releaseOnly");
        QTest::addColumn<QList<PortException>>("exceptions");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QByteArray>("contains");
        // Nothing in the base is replaced: the build type is a line of its own, and the linkages
        // read back are the base's.
        QTest::newRow("release only") << linuxBase << QString() << QString() << true << QList<PortException>()
                                      << "x64 Linux crt=dynamic lib=static release []"
                                      << QByteArray("\nset(VCPKG_BUILD_TYPE release)\n");
        // The library line is changed where it stands. The CRT line before it is already dynamic
        // in the base and stays so.
        QTest::newRow("dynamic")
            << linuxBase << "dynamic" << QString() << false << QList<PortException>()
            << "x64 Linux crt=dynamic lib=dynamic []"
            << QByteArray("set(VCPKG_CRT_LINKAGE dynamic)\nset(VCPKG_LIBRARY_LINKAGE dynamic)\n");
        // Both lines change from dynamic to static, each in its place.
        QTest::newRow("static, CRT too on Windows")
            << windowsBase << "static"
            << "static" << false << QList<PortException>() << "x64 Windows crt=static lib=static []"
            << QByteArray("set(VCPKG_CRT_LINKAGE static)\nset(VCPKG_LIBRARY_LINKAGE static)\n");
        // Static is asked for but the base names Linux, so the CRT line stays dynamic and the
        // choice has no effect.
        QTest::newRow("no CRT where it does not apply")
            << linuxBase << QString() << "static" << false << QList<PortException>()
            << "x64 Linux crt=dynamic lib=static []" << QByteArray("set(VCPKG_CRT_LINKAGE dynamic)");
        // The pattern is anchored at both ends, so zlib does not also match a longer name such as
        // zlib-ng. The second exception sets only the build type and is checked through the
        // read-back text.
        QTest::newRow("per-port exceptions")
            << linuxBase << QString() << QString() << false
            << QList<PortException>{{{"qt5-base", "zlib"}, "dynamic", false},
                                    {{"boost-test"}, QString(), true}}
            << "x64 Linux crt=dynamic lib=static [qt5-base|zlib:dynamic boost-test:,release]"
            << QByteArray("\nif(PORT MATCHES \"^(qt5-base|zlib)$\")\n    set(VCPKG_LIBRARY_LINKAGE "
                          "dynamic)\nendif()\n");
    }

    void writtenFromChoices()
    {
        QFETCH(QByteArray, base);
        QFETCH(QString, library);
        QFETCH(QString, crt);
        QFETCH(bool, releaseOnly);
        QFETCH(QList<PortException>, exceptions);
        QFETCH(QString, read);
        QFETCH(QByteArray, contains);
        // The fields are given by position, so their order must follow the struct's.
        const QByteArray written =
            writeTripletFile({QStringLiteral("x64-base"), base, library, crt, releaseOnly, exceptions});
        // On failure the whole written file is printed, not just the fact that the text is
        // missing.
        QVERIFY2(written.contains(contains), written.constData());
        // The first line names the base triplet, and the parser must give that name back as
        // writtenFrom.
        QVERIFY(written.startsWith("# Written by tarnwick from x64-base ("));
        const TripletSettings back = parseTripletFile(written);
        QCOMPARE(summary(back), read);
        QCOMPARE(back.writtenFrom, QStringLiteral("x64-base"));
        // A file just written must not count as edited, or it could not be changed again from the
        // dialog.
        QVERIFY(!back.changedByHand);
        // Compared as values too, since the summary is only a text form. The order of exceptions
        // and of their ports counts.
        QCOMPARE(back.exceptions, exceptions);
        // Written again from what was read: the same file, so an edit that changes nothing changes nothing.
        QCOMPARE(writeTripletFile(
                     {QStringLiteral("x64-base"), base, library, crt, back.releaseOnly, back.exceptions}),
                 written);
        // A line changed by hand shows.
        QVERIFY(parseTripletFile(QByteArray(written).append("set(VCPKG_C_FLAGS -O3)\n")).changedByHand);
    }

    void tripletNames_data()
    {
        QTest::addColumn<QString>("name");
        // An empty problem means that the name is accepted.
        QTest::addColumn<QString>("problem");
        QTest::newRow("fine") << "x64-linux-release"
                              << "";
        QTest::newRow("capitals") << "X64-Linux"
                                  << "\"X64-Linux\" is not a name vcpkg takes for a triplet: lower case "
                                     "letters and digits, separated by single dashes";
        // Dots and slashes are outside the allowed characters, so a name cannot point to another
        // folder.
        QTest::newRow("a path") << "../x64-linux"
                                << "\"../x64-linux\" is not a name vcpkg takes for a triplet: lower case "
                                   "letters and digits, separated by single dashes";
        QTest::newRow("double dash") << "x64--linux"
                                     << "\"x64--linux\" is not a name vcpkg takes for a triplet: lower case "
                                        "letters and digits, separated by single dashes";
        // Well formed, but in the list of taken names that the test passes in, hence another
        // message.
        QTest::newRow("the tool's own") << "x64-linux"
                                        << "vcpkg has a triplet called x64-linux already";
        // Has a message of its own instead of the one about allowed characters.
        QTest::newRow("empty") << ""
                               << "a triplet needs a name";
    }

    void tripletNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        // The taken names are handed in by the caller, so the check needs no tool and no disk.
        QCOMPARE(tripletNameProblem(name, {QStringLiteral("x64-linux"), QStringLiteral("x64-windows")}),
                 problem);
    }

    // "./triplets" into a project's configuration, wherever it is kept, every other byte kept.
    void overlayTripletsAdded_data()
    {
        QTest::addColumn<QByteArray>("before");
        // True when the bytes are a manifest, with the configuration inside its
        // vcpkg-configuration member, and false when they are the configuration itself.
        QTest::addColumn<bool>("inManifest");
        QTest::addColumn<QByteArray>("after");
        // The new member goes last: a comma after the old one, then a line with the same two-space
        // indent.
        QTest::newRow("a configuration without the member")
            << QByteArray("{\n  \"default-registry\": { \"kind\": \"builtin\", \"baseline\": \"abc\" }\n}\n")
            << false
            << QByteArray("{\n  \"default-registry\": { \"kind\": \"builtin\", \"baseline\": \"abc\" },\n  "
                          "\"overlay-triplets\": [ \"./triplets\" ]\n}\n");
        // The list is spread over lines, so the new entry gets its own line at the indent of the
        // first. The folder already listed stays in front. The input has no final newline and none
        // is added.
        QTest::newRow("a list with another folder")
            << QByteArray("{\n  \"overlay-triplets\": [\n    \"../shared\"\n  ]\n}") << false
            << QByteArray("{\n  \"overlay-triplets\": [\n    \"../shared\",\n    \"./triplets\"\n  ]\n}");
        // The member lands inside the nested object at its four-space indent, not at the top level
        // of the manifest.
        QTest::newRow("in the manifest's member")
            << QByteArray("{\n  \"name\": \"app\",\n  \"vcpkg-configuration\": {\n    \"overlay-ports\": "
                          "[\"./ports\"]\n  }\n}")
            << true
            << QByteArray("{\n  \"name\": \"app\",\n  \"vcpkg-configuration\": {\n    \"overlay-ports\": "
                          "[\"./ports\"],\n"
                          "    \"overlay-triplets\": [ \"./triplets\" ]\n  }\n}");
        // An empty result stands for nothing to write. It still counts as a success.
        QTest::newRow("there already")
            << QByteArray("{\"overlay-triplets\": [\"./triplets\"]}") << false << QByteArray();
    }

    void overlayTripletsAdded()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, inManifest);
        QFETCH(QByteArray, after);
        const ManifestEdit edit = addOverlayTriplets(before, QStringLiteral("./triplets"), inManifest);
        // Checked before the bytes, so a failed edit shows its own error text.
        QVERIFY2(edit.ok, qPrintable(edit.error));
        QCOMPARE(edit.json, after);
    }

    // Writing: a new file never replaces one that is there; an edit never one changed since.
    void tripletFilesWrittenWithCare()
    {
        QTemporaryDir project;
        // Only a manifest and no configuration file, so the first call has to create one.
        put(project.filePath("vcpkg.json"), "{\n  \"name\": \"app\"\n}\n");
        QString changed, error;
        QVERIFY2(addProjectOverlayTriplets(project.path(), &changed, &error), qPrintable(error));
        // The caller learns from this path which file was touched.
        QCOMPARE(changed, project.filePath("vcpkg-configuration.json"));
        // Parsed instead of compared as bytes: what matters for a new file is the entry, not its
        // layout.
        QCOMPARE(QJsonDocument::fromJson(readFileBytes(changed))
                     .object()
                     .value("overlay-triplets")
                     .toArray()
                     .at(0)
                     .toString(),
                 QStringLiteral("./triplets"));
        // changed still holds the path from the first call, so the next line also proves that it
        // is cleared.
        QVERIFY(addProjectOverlayTriplets(project.path(), &changed, &error));
        QVERIFY(changed.isEmpty()); // there already: nothing written

        const QString folder = projectTripletsFolder(project.path());
        // A null pointer for the earlier content means a new file. The folder exists once this has
        // succeeded, which put relies on below.
        QVERIFY2(saveTripletFile(folder, "x64-linux-release", "one", nullptr, &error), qPrintable(error));
        // Same name, still as a new file: refused because the first save is there.
        QVERIFY(!saveTripletFile(folder, "x64-linux-release", "two", nullptr, &error));
        QVERIFY(error.contains(QLatin1String("exists already")));
        // Stands for the content an editor read when it opened the file. Saving an edit compares
        // it with what is on disk.
        const QByteArray read = "one";
        // Now the disk no longer holds "one", so the save that follows must fail and leave these
        // bytes alone.
        put(folder + "/x64-linux-release.cmake", "changed by hand");
        QVERIFY(!saveTripletFile(folder, "x64-linux-release", "three", &read, &error));
        QVERIFY(error.contains(QLatin1String("changed on disk")));
        // A refusal alone is not enough: the content must be untouched as well.
        QCOMPARE(readFileBytes(folder + "/x64-linux-release.cmake"), QByteArray("changed by hand"));
        // The keys are triplet names without the .cmake ending. One key shows that the refused
        // saves left no second triplet file.
        QCOMPARE(tripletFilesIn(folder).keys(), QStringList{"x64-linux-release"});
    }
};

// This main comes from the core header, as nothing here needs a window.
TARNWICK_CORE_TEST_MAIN(TestTriplets)
#include "TestTriplets.moc"

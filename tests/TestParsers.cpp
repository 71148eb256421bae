/*
 * Checks the parsers, filters, orderings and text builders behind the package lists, licenses,
 * CMake usage and exports, by feeding them captured tool output or small hand-written input and
 * comparing the results. Qt Test calls the private slots by name: a slot ending in _data fills a
 * table first, then the slot without that ending runs once for each row and fetches its columns.
 * Captures come through fixtureLines, fixturePath and readFileBytes, while tests that need a
 * folder tree build one in a QTemporaryDir that is removed when the test function returns. No test
 * leaves anything behind for another, so any one can run alone.
 */
#include "FakeTool.h"

#include "app/FileHelpers.h"
#include "cmakeusage/CMakeUsage.h"
#include "details/WholeDescription.h"
#include "export/ExportCommand.h"
#include "formats/InstalledListParser.h"
#include "formats/PackageInfoParser.h"
#include "formats/PackageSpec.h"
#include "formats/SearchOutputParser.h"
#include "formats/TripletHelpParser.h"
#include "formats/VersionOrder.h"
#include "licenses/LicensePolicy.h"
#include "licenses/PackageLicenses.h"
#include "pages/WordFilter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <QTest>
#include <algorithm>

using Rows = QVector<PackageRow>;
using Triplets = QVector<TripletRow>;
// Test tables keep their cells as QVariant, so a column of Rows needs PackageRow known to the
// meta-type system; Qt then handles the QVector of it by itself. TripletRow needs no such line
// because no column here holds one.
Q_DECLARE_METATYPE(PackageRow)

namespace QTest {
// QCOMPARE calls this when two rows differ, so that the failure shows the fields and not just that
// the values were unequal. Qt Test frees the result with delete[], which is why it must come from
// qstrdup and not point into the temporary string.
template <> char *toString(const PackageRow &row)
{
    return qstrdup(qPrintable(QStringLiteral("{%1 | %2 | %3}").arg(row.name, row.version, row.description)));
}
} // namespace QTest

// Holds no fields, so whatever a test needs is built inside it. Q_OBJECT is required: without the
// meta-object Qt Test could not find the slots, and a new test has to be a private slot to be run.
class TestParsers : public QObject
{
    Q_OBJECT

    static QStringList fields(const QString &line)
    {
        // A second, simpler reading of a line, kept apart from the parser so the two can be
        // compared. Splitting on runs of white space and skipping empty parts means leading or
        // repeated blanks add no empty fields: "zlib   1.3  text" gives zlib, 1.3, text.
        return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }

private slots:
    // Every port line of the real search output gives its first field as name and second as version.
    void searchOverTheRealCapture()
    {
        const QStringList lines = fixtureLines(QStringLiteral("search.txt"));
        const Rows rows = parseSearchOutput(lines);
        // row moves on only for lines that are not empty, so the loop demands one parsed row for
        // each such line, in the order of the file. A line the parser drops shifts the rows after
        // it and fails at the next comparison.
        int ports = 0, features = 0, row = 0;
        for (const QString &line : lines) {
            if (line.isEmpty())
                continue;
            const QStringList f = fields(line);
            // Must come before the indexing below: QVERIFY2 leaves the test on failure, so too few
            // rows are reported with the line that lacks one and do not end in an out-of-range
            // access.
            QVERIFY2(row < rows.size(), qPrintable(line));
            QCOMPARE(rows[row].name, f[0]);
            // A bracket in the first field marks a feature. Its line has no version column, so
            // everything after the name has to be description, even when the next word looks like
            // a number.
            if (f[0].contains(QLatin1Char('['))) {
                ++features;
                QCOMPARE(rows[row].version, QString());
                QCOMPARE(rows[row].description, line.mid(f[0].size()).trimmed());
            } else {
                ++ports;
                QCOMPARE(rows[row].version, f[1]);
                // The search starts behind the name, since the version's characters may occur in
                // the name too. For a port named "lib2" with version "2", a search from 0 would
                // stop inside the name and the expected description would start too early.
                const int versionAt = line.indexOf(f[1], f[0].size());
                QCOMPARE(rows[row].description, line.mid(versionAt + f[1].size()).trimmed());
            }
            ++row;
        }
        // Fixed totals keep the test from passing on an empty or shortened capture, where the loop
        // would have little or nothing to compare. Together they stand for 6322 rows; a new
        // capture needs new numbers here.
        QCOMPARE(ports, 2867);
        QCOMPARE(features, 3455);
        // The loop proves that no row is missing; this proves that the parser added none beyond
        // the lines read.
        QCOMPARE(rows.size(), row);
        QCOMPARE(rows.last().name, QStringLiteral("zziplib"));
    }

    void searchNamesThePartsRealLinesLost_data()
    {
        // Each name is looked up in the real capture, so these rows depend on the fixture holding
        // them. An empty version is the expected value for a feature, not a gap in the table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::newRow("version Qt5#3") << "osg-qt"
                                       << "Qt5#3";
        QTest::newRow("feature with digits") << "redis-plus-plus[cxx17]"
                                             << "";
        QTest::newRow("feature with a digit inside") << "wt[sqlite3]"
                                                     << "";
        QTest::newRow("version with a letter") << "ade"
                                               << "0.1.2e#1";
    }

    void searchNamesThePartsRealLinesLost()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        const Rows rows = parseSearchOutput(fixtureLines(QStringLiteral("search.txt")));
        const auto it =
            std::find_if(rows.begin(), rows.end(), [&](const PackageRow &r) { return r.name == name; });
        // Guards the dereference below: when no row has the name, the iterator is end() and must
        // not be read.
        QVERIFY(it != rows.end());
        QCOMPARE(it->version, version);
    }

    void searchEdgeCases_data()
    {
        // Both columns are lists because one input line may give one row or none; an empty Rows
        // means the line is to be skipped without a trace.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("port") << QStringList{"zlib                 1.2.11#9         A compression library"}
                              << Rows{{"zlib", "1.2.11#9", "A compression library"}};
        QTest::newRow("feature") << QStringList{"cairo[x11]           build with X11 support"}
                                 << Rows{{"cairo[x11]", "", "build with X11 support"}};
        QTest::newRow("version with a letter")
            << QStringList{"openssl              1.1.1i           TLS library"}
            << Rows{{"openssl", "1.1.1i", "TLS library"}};
        // The "2" must stay in the description. A parser that took the first number-like word for
        // a version would misread this feature line.
        QTest::newRow("digits in the description") << QStringList{"bar[baz]             uses version 2 of x"}
                                                   << Rows{{"bar[baz]", "", "uses version 2 of x"}};
        // A line that starts with blanks has no name in its first column, so its text is dropped
        // and not added to the row before it.
        QTest::newRow("indented continuation") << QStringList{"                     and more text"} << Rows{};
        // Plain sentences can look like a name followed by more words; neither this remark nor the
        // next may turn into a package.
        QTest::newRow("remark") << QStringList{"If nothing fits, ask again"} << Rows{};
        QTest::newRow("tool remark")
            << QStringList{"The result may be outdated. Run `git pull` to get the latest results."} << Rows{};
        // Trailing blanks after the version give an empty description, and the row is still kept.
        // The version is a date here, so its dashes must not break it up.
        QTest::newRow("empty description") << QStringList{"vcpkg-cmake              2025-08-07          "}
                                           << Rows{{"vcpkg-cmake", "2025-08-07", ""}};
        // The carriage return has to go from the description, or it would end as "compression\r".
        // The empty second line, as splitting text at its last line end leaves it, adds no row.
        QTest::newRow("CR LF line") << QStringList{"zlib 1.3 compression\r", ""}
                                    << Rows{{"zlib", "1.3", "compression"}};
        // zziplib is the last port of the real capture, but it is no end mark: rows that come
        // after it still count.
        QTest::newRow("after zziplib")
            << QStringList{"zziplib              1.0              zip reader",
                           "zzz-overlay          2.0              private port"}
            << Rows{{"zziplib", "1.0", "zip reader"}, {"zzz-overlay", "2.0", "private port"}};
    }

    void searchEdgeCases()
    {
        QFETCH(QStringList, lines);
        QFETCH(Rows, rows);
        // Compares the finished rows; the loop below then checks the positions that the scanning
        // function gives for the same lines.
        QCOMPARE(parseSearchOutput(lines), rows);
        // The fields stand inside their lines: the list reads them as views of the lines.
        for (const SearchLineFields &f : scanSearchOutput(lines)) {
            const int size = lines.at(f.line).size();
            // A scanned line has at least one character of name. The name has a length but no
            // start of its own, so the length alone is held against the line's size.
            QVERIFY(f.nameLength > 0 && f.nameLength <= size);
            // A version length of 0 is allowed, as features have no version. Start plus length may
            // equal the size, which is the case when nothing follows the version.
            QVERIFY(f.versionLength >= 0 && f.versionStart + f.versionLength <= size);
            QVERIFY(f.descriptionLength >= 0 && f.descriptionStart >= 0 &&
                    f.descriptionStart + f.descriptionLength <= size);
        }
    }

    void listOverTheRealCaptures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Rows>("rows");
        // The rows that two of the captures share, in file order. Descriptions that the tool cut
        // keep their "..." here, because the list parser passes the text on as it finds it.
        const Rows installed{
            {"tinyport2:x64-linux", "0.2.0#1", "Second tiny offline test port, with an optional ..."},
            {"tinyport:x64-linux", "1.0.0", "A tiny offline test port that only writes one he..."},
            {"vcpkg-cmake-config:x64-linux", "2026-07-21", ""},
            {"vcpkg-cmake:x64-linux", "2025-08-07", ""}};
        QTest::newRow("list-installed") << "list-installed.txt" << installed;
        // Both the name and the version are cut in this capture. The parser must take a triplet
        // ending in "..." as part of the name and still find the version. The long-named row comes
        // first, hence the sum in this order.
        QTest::newRow("list-truncation")
            << "list-truncation.txt"
            << (Rows{{"tinyport-long-name-to-show-list-truncation:x64-...", "2.0.0rc13-pre...",
                      "Third tiny offline test port: its long name, let..."}} +
                installed);
        // A capture with nothing installed must give no rows rather than one made from the tool's
        // message.
        QTest::newRow("list-empty") << "list-empty.txt" << Rows{};
    }

    void listOverTheRealCaptures()
    {
        QFETCH(QString, file);
        QFETCH(Rows, rows);
        QCOMPARE(parseInstalledList(fixtureLines(file)), rows);
    }

    void listEdgeCases_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("three blanks") << "zlib:x64-windows   1.2.11#9   A compression library"
                                      << Rows{{"zlib:x64-windows", "1.2.11#9", "A compression library"}};
        // Columns are told apart by any white space: tabs work as well as blanks, and indentation
        // is ignored. This differs from the search output, where an indented line gives no row.
        QTest::newRow("leading blanks, tabs")
            << "  zlib:x64-windows\t2020-01-01\tdesc" << Rows{{"zlib:x64-windows", "2020-01-01", "desc"}};
        // Feature lines are left out of the installed list, whereas the search parser keeps them.
        // The next row adds a digit after the name, so that a number there does not make the
        // feature pass for a package with a version.
        QTest::newRow("feature line") << "curl[ssl]:x64-windows          TLS support" << Rows{};
        QTest::newRow("feature line with digits") << "curl[ssl]:x64-windows    3 things" << Rows{};
        QTest::newRow("capital letter")
            << "Zlib:x64-windows   1.2.11   desc" << Rows{{"Zlib:x64-windows", "1.2.11", "desc"}};
        QTest::newRow("version with a letter")
            << "openssl:x86-windows  1.1.1i  TLS" << Rows{{"openssl:x86-windows", "1.1.1i", "TLS"}};
        // The plus sign and the port version after # both belong to the version and stay in one
        // field.
        QTest::newRow("version with a plus") << "icu:x64-linux  2.1.12+20230128#1  Unicode"
                                             << Rows{{"icu:x64-linux", "2.1.12+20230128#1", "Unicode"}};
        QTest::newRow("carriage return")
            << "zlib:x64-windows   1.2.11   desc\r" << Rows{{"zlib:x64-windows", "1.2.11", "desc"}};
        QTest::newRow("remark") << "No packages are installed. Did you mean `search`?" << Rows{};
        QTest::newRow("empty") << "" << Rows{};
    }

    void listEdgeCases()
    {
        QFETCH(QString, line);
        QFETCH(Rows, rows);
        // The parser takes a list of lines, so the single line is wrapped in one; with the "empty"
        // row this means a list holding one empty string, not an empty list.
        QCOMPARE(parseInstalledList({line}), rows);
    }

    void tripletsOverTheRealCapture()
    {
        const Triplets rows = parseTripletHelp(fixtureLines(QStringLiteral("help-triplet.txt")));
        // Counts the built-in rows only; what is left over is compared below, so the two numbers
        // fix a total of 104 rows. The cast turns the iterator difference into the int that
        // QCOMPARE needs, as both its sides must have one type.
        const int builtIn = int(std::count_if(rows.begin(), rows.end(), [](const TripletRow &r) {
            return r.section == TripletSection::BuiltIn;
        }));
        QCOMPARE(builtIn, 13);
        QCOMPARE(rows.size() - builtIn, 91);
        QCOMPARE(rows.first(), (TripletRow{TripletSection::BuiltIn, "arm64-android"}));
        QCOMPARE(rows.last(), (TripletRow{TripletSection::Community, "riscv64-linux"}));
        // A blank inside a name, or an empty name, would mean that a heading or a sentence of the
        // help text was taken for a triplet.
        for (const TripletRow &r : rows)
            QVERIFY2(!r.name.isEmpty() && !r.name.contains(QLatin1Char(' ')), qPrintable(r.name));
        // With --overlay-triplets the tool names the folder, its triplets last.
        const Triplets overlay = parseTripletHelp(fixtureLines(QStringLiteral("help-triplet-overlay.txt")));
        // The overlay capture must hold what the plain one does and one triplet more. Its row also
        // carries the folder, which the heading gives and the triplet's own line does not.
        QCOMPARE(overlay.size(), rows.size() + 1);
        QCOMPARE(overlay.last(),
                 (TripletRow{TripletSection::Overlay, "x64-linux-release", "/home/dev/demo/triplets"}));
    }

    void tripletEdgeCases_data()
    {
        // There is no column for overlay triplets: the test writes them as "folder: name" into the
        // community list, where the folder in front tells them apart.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("builtIn");
        QTest::addColumn<QStringList>("community");
        QTest::newRow("older headings") << QStringList{"Known triplets",
                                                       "VCPKG built-in triplets:",
                                                       "  x64-windows",
                                                       "",
                                                       "VCPKG community triplets:",
                                                       "  arm64-osx"}
                                        << QStringList{"x64-windows"} << QStringList{"arm64-osx"};
        // Every line but the last ends in a carriage return, which must stick to neither the
        // headings nor the names. The closing "See ..." sentence stands below the community
        // heading and still must not count as a triplet.
        QTest::newRow("Windows line ends and blank lines")
            << QStringList{"Built-in Triplets:\r",
                           "  x64-windows\r",
                           "\r",
                           "Community Triplets:\r",
                           "  x64-mingw\r",
                           "See https://learn.microsoft.com/vcpkg/users/triplets for more information.\r",
                           ""}
            << QStringList{"x64-windows"} << QStringList{"x64-mingw"};
        // The folder is read from between the quotes of the heading, so a blank in its path does
        // not end it.
        QTest::newRow("overlay triplets under their own heading, with their folder")
            << QStringList{"Built-in Triplets:",
                           "  x64-linux",
                           "Community Triplets:",
                           "  x64-osx",
                           "Overlay Triplets from \"/home/dev/overlay triplets\":",
                           "  my-triplet"}
            << QStringList{"x64-linux"} << QStringList{"x64-osx", "/home/dev/overlay triplets: my-triplet"};
        // The same name under two headings gives two rows, one per section; the parser does not
        // merge duplicates.
        QTest::newRow("listed in both")
            << QStringList{"Built-in Triplets:", "  x", "Community Triplets:", "  x"} << QStringList{"x"}
            << QStringList{"x"};
        // Without a heading a triplet has no section, so the line is ignored and not given a
        // default one.
        QTest::newRow("no heading") << QStringList{"  x64-linux"} << QStringList{} << QStringList{};
        QTest::newRow("empty") << QStringList{} << QStringList{} << QStringList{};
    }

    void tripletEdgeCases()
    {
        QFETCH(QStringList, lines);
        QStringList builtIn, community;
        // The conditional picks one of the two lists by reference and appends to it. Only BuiltIn
        // goes to the first, so a row of any other section ends up in the second.
        for (const TripletRow &r : parseTripletHelp(lines))
            (r.section == TripletSection::BuiltIn ? builtIn : community)
                .append(r.section == TripletSection::Overlay ? r.folder + QStringLiteral(": ") + r.name
                                                             : r.name);
        // QTEST fetches the named column itself and compares it with the local value, so these two
        // columns need no QFETCH.
        QTEST(builtIn, "builtIn");
        QTEST(community, "community");
    }

    // As the tool's own search (search-term capture): names and descriptions, any case.
    void filterWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("shown");
        QTest::newRow("both words") << "boost asio"
                                    << "boost-asio"
                                    << "" << true;
        // The words are joined by "and": boost is found here, asio is not, so the row is hidden.
        QTest::newRow("one word missing") << "boost asio"
                                          << "boost-beast"
                                          << "" << false;
        QTest::newRow("any case") << "Boost"
                                  << "boost"
                                  << "" << true;
        QTest::newRow("description only") << "tiny"
                                          << "boolinq"
                                          << "Super tiny C++11 single-file header-only LINQ library" << true;
        QTest::newRow("name and description words")
            << "boolinq LINQ"
            << "boolinq"
            << "Super tiny C++11 single-file header-only LINQ library" << true;
        // Each word must lie wholly in the name or wholly in the description. Searching both as
        // one joined text would find "boolinqsuper" where the name ends and "Super tiny" begins.
        QTest::newRow("not across name and description") << "boolinqsuper"
                                                         << "boolinq"
                                                         << "Super tiny" << false;
        // Blanks and tabs around and between words make no empty words, and the order of the words
        // does not matter: "boost asio" finds asio-boost.
        QTest::newRow("white space runs") << "  boost \t asio "
                                          << "asio-boost"
                                          << "" << true;
        QTest::newRow("non-ASCII any case") << "ÄPFEL"
                                            << "x"
                                            << "äpfel" << true;
        // The name mixes ASCII letters with one that is not, so a quick way through ASCII text
        // must not give up or go wrong when it reaches the Ü.
        QTest::newRow("upper ASCII before non-ASCII") << "zürich"
                                                      << "ZÜRICH-Maps"
                                                      << "" << true;
        QTest::newRow("ASCII upper in the description") << "asio"
                                                        << "x"
                                                        << "Boost.ASIO networking" << true;
        // U+212A is the Kelvin sign, whose lower case is the plain letter k. An ASCII word can
        // therefore match text that is not ASCII, and skipping such characters would lose this
        // row.
        QTest::newRow("a sign that folds to ASCII") << "kelvin"
                                                    << "x" << QStringLiteral("\u212Aelvin scale") << true;
        // The word takes up the last 7 of the 14 characters, so a search loop that stops one
        // position early would miss it.
        QTest::newRow("at the very end") << "library"
                                         << "x"
                                         << "A LINQ library" << true;
        // The first 7 characters fit at the end of the text but the eighth lies beyond it: the
        // comparison has to stop at the end and answer no.
        QTest::newRow("cut off by the end") << "libraryx"
                                            << "x"
                                            << "A LINQ library" << false;
        // A word of 14 characters against a name of 4: computing the last possible start as length
        // minus word length goes below zero here and must not lead to a read.
        QTest::newRow("a word longer than the text") << "zlib-ng-compat"
                                                     << "zlib"
                                                     << "" << false;
        // No words means nothing to fail on, so an empty filter shows every row.
        QTest::newRow("empty") << ""
                               << "zlib"
                               << "" << true;
    }

    void narrowingFilters_data()
    {
        // A filter narrows another when whatever it shows was shown before as well, so that the
        // rows already hidden need no second look. These rows give the text before and after an
        // edit.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("narrows");
        QTest::newRow("a letter typed") << "bo"
                                        << "boo" << true;
        QTest::newRow("a word added") << "boost"
                                      << "boost asio" << true;
        // The empty filter shows everything, so any filter after it narrows; the last row is the
        // same step backwards and must say false.
        QTest::newRow("from nothing") << ""
                                      << "b" << true;
        QTest::newRow("a letter taken back") << "boo"
                                             << "bo" << false;
        QTest::newRow("another word") << "boost"
                                      << "zlib" << false;
        // Splitting a word can bring rows back: "asio-boost" matches "boost asio" but not
        // "boostasio". A longer text alone is therefore no proof of narrowing.
        QTest::newRow("a word split") << "boostasio"
                                      << "boost asio" << false;
        QTest::newRow("cleared") << "b"
                                 << "" << false;
    }

    void narrowingFilters()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The new filter is the first argument and the old one the second; swapped, the answers
        // would turn round. The leading :: is needed because this class has a slot named
        // filterWords that hides the free function.
        QTEST(narrowsFilter(::filterWords(after), ::filterWords(before)), "narrows");
    }

    void filterWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // The text is split into words once and the words are then matched against both fields. As
        // above, :: reaches the free function and not this slot.
        QTEST(matchesAllWords(name, description, ::filterWords(text)), "shown");
    }

    // Versions sort as a user reads them, both ways: dotted numbers by number,
    // a port version after its version, dates as dates, then text.
    void versionOrder_data()
    {
        // Each list is written in the order expected from the sort and holds no two versions that
        // compare as equal, since the test also expects the exact reverse for the other direction.
        QTest::addColumn<QStringList>("ascending");
        // 6.6.5 stands before 6.11.1 because 6 is less than 11; compared as text, "11" would come
        // before "6", and 10.0 would come first of them all.
        QTest::newRow("dotted numbers") << QStringList{"2.132.1", "6.6.5", "6.11.1", "8.1.0", "10.0"};
        // Text behind the numbers sorts after the same numbers without it, so 1.10.0-rc2 follows
        // 1.10.0 and still comes before 1.10.1.
        QTest::newRow("pre-releases and suffixes") << QStringList{"1.9.3", "1.10.0", "1.10.0-rc2", "1.10.1"};
        // The port version is compared as a number, so #10 follows #2. It decides only between
        // equal versions: 1.3.1#10 stays below 1.3.2.
        QTest::newRow("port versions") << QStringList{"1.3.1", "1.3.1#1", "1.3.1#2", "1.3.1#10", "1.3.2"};
        // Dates form a group of their own behind the dotted numbers, and within it the later date
        // is the greater. A port version after a date counts as it does elsewhere.
        QTest::newRow("dates after numbers")
            << QStringList{"0.2.0", "3.1", "2024-12-31", "2025-02-26", "2025-02-26#1"};
        // Case is ignored among texts: by character code the capital B of Beta would come before
        // the a of alpha.
        QTest::newRow("text last, in any case")
            << QStringList{"1.0", "2025-01-01", "alpha", "Beta", "vcpkg-2024"};
        // Parts are compared by value, so 02, 3 and 10 rise whatever zeros stand in front, and 01
        // equals 1. An empty version sorts behind the others.
        QTest::newRow("leading zeros; no version after the versions")
            << QStringList{"1.02", "1.3", "01.10", ""};
    }
    void versionOrder()
    {
        QFETCH(QStringList, ascending);
        // Reversing and then moving the first entry to the end gives an order that is neither
        // rising nor falling: 1 2 3 4 becomes 4 3 2 1 and then 3 2 1 4. The sort thus has real
        // work to do. The rotation needs at least one entry.
        QStringList shuffled = ascending;
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
        QStringList sorted = shuffled;
        // compareVersions returns a negative, zero or positive number, while the sort wants a
        // strict "less than", hence the comparison with 0. Using <= would break what
        // std::stable_sort requires.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return compareVersions(a, b) < 0; });
        QCOMPARE(sorted, ascending);
        // Falling order swaps the two arguments rather than negating the result. It must give the
        // exact mirror image, which shows that the comparison agrees with itself both ways.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return compareVersions(b, a) < 0; });
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(sorted, descending);
        // A version compared with itself must give 0; otherwise it would count as less than itself
        // and the sorts above would have no defined result.
        for (const QString &v : ascending)
            QCOMPARE(compareVersions(v, v), 0);
    }

    // A description the tool's list cut, made whole from the registry's port
    // file only when that file's text starts as the cut one does.
    void wholeDescriptions_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        const QString whole = QStringLiteral("Second tiny offline test port, with an optional extra header");
        // The first part of the whole text with "..." in place of the rest. The dots are the sign
        // that something was cut; the text before them is what gets compared with the port file.
        const QString cut = QStringLiteral("Second tiny offline test port, with an optional ...");
        // The triplet is no part of the port's folder, so the row with one and the search row
        // without one must lead to the same port file.
        QTest::newRow("installed package") << "tinyport2:x64-linux" << cut << whole;
        QTest::newRow("search row") << "tinyport2" << cut << whole;
        // For a feature the text comes from the member of that name under "features", not from the
        // port's own description.
        QTest::newRow("feature") << "tinyport2[extra]:x64-linux"
                                 << "Install an extra header that ..."
                                 << "Install an extra header that no one needs";
        // A description in vcpkg.json may be a list of strings. They are joined with one blank
        // before the comparison, so the cut may fall in a later paragraph.
        QTest::newRow("second paragraph joined") << "paragraphs"
                                                 << "First part. Second ..."
                                                 << "First part. Second part.";
        // Without the "..." the text counts as complete and is returned as it is, although the
        // port file has a longer one with the same start.
        QTest::newRow("not cut") << "tinyport2"
                                 << "Second tiny"
                                 << "Second tiny";
        // The port file exists but its text starts differently, so it describes another state of
        // the port than the one listed; the cut text stays.
        QTest::newRow("registry says otherwise") << "tinyport2"
                                                 << "An older text ..."
                                                 << "An older text ...";
        // When the port or the feature cannot be found the cut text is returned unchanged, so the
        // caller gets something to show in either case.
        QTest::newRow("no such port (an overlay)") << "overlayport" << cut << cut;
        QTest::newRow("unknown feature") << "tinyport2[none]" << cut << cut;
        QTest::newRow("a cut name is no port")
            << "tinyport-long-name-to-show-list-truncation:x64-..." << cut << cut;
        // The name is used to find a folder below ports/, so one that climbs out of it is answered
        // with the text as given.
        QTest::newRow("a name leaving the folder") << "../tinyport2" << cut << cut;
    }
    void wholeDescriptions()
    {
        QTemporaryDir root;
        // QVERIFY works in this lambda because it returns nothing: on failure it leaves only the
        // lambda, and the test goes on with the failure already recorded. The QFile closes when
        // the lambda ends, so the JSON is on disk before wholeDescription reads it.
        const auto port = [&root](const char *name, const QByteArray &json) {
            QVERIFY(QDir(root.path()).mkpath(QStringLiteral("ports/") + QLatin1String(name)));
            QFile file(root.filePath(QStringLiteral("ports/%1/vcpkg.json").arg(QLatin1String(name))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
        };
        port("tinyport2", R"({"name": "tinyport2", "version": "0.2.0",
            "description": "Second tiny offline test port, with an optional extra header",
            "features": {"extra": {"description": "Install an extra header that no one needs"}}})");
        // The list form of a description, needed for the row that joins paragraphs. Both ports are
        // written anew for each row of the table, into a fresh folder.
        port("paragraphs",
             R"({"name": "paragraphs", "version": "1", "description": ["First part.", "Second part."]})");
        QFETCH(QString, row);
        QFETCH(QString, shown);
        QTEST(wholeDescription(root.path(), row, shown), "expected");
    }

    void cmakeArguments_data()
    {
        // The last two columns are the exact words expected on a command line, with the shell's
        // quotes included where they are needed.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("triplet");
        QTest::addColumn<QString>("toolchain");
        QTest::addColumn<QString>("tripletArgument");
        // The chosen triplet equals the host's, which the test sets to x64-linux, so no triplet
        // argument is needed and the expected text is empty.
        QTest::newRow("plain root, the host's triplet")
            << "/home/dev/vcpkg"
            << "x64-linux"
            << "-DCMAKE_TOOLCHAIN_FILE=/home/dev/vcpkg/scripts/buildsystems/vcpkg.cmake"
            << "";
        // The quotes go round the whole argument, -D included, so that a shell hands it to CMake
        // as one word in spite of the blank.
        QTest::newRow("a root with blanks")
            << "/home/dev/my tools/vcpkg"
            << "x64-linux"
            << "\"-DCMAKE_TOOLCHAIN_FILE=/home/dev/my tools/vcpkg/scripts/buildsystems/vcpkg.cmake\""
            << "";
        // Inside double quotes a shell still acts on " and $, so each gets a backslash: a"b$c is
        // written as a\"b\$c and reaches CMake as the real path. The triplet differs from the
        // host's here, so it is spelled out.
        QTest::newRow("quotes and dollars kept as they are")
            << "/opt/a\"b$c"
            << "x64-linux-dynamic"
            << "\"-DCMAKE_TOOLCHAIN_FILE=/opt/a\\\"b\\$c/scripts/buildsystems/vcpkg.cmake\""
            << "-DVCPKG_TARGET_TRIPLET=x64-linux-dynamic";
        QTest::newRow("no triplet chosen") << "/v"
                                           << ""
                                           << "-DCMAKE_TOOLCHAIN_FILE=/v/scripts/buildsystems/vcpkg.cmake"
                                           << "";
    }

    void cmakeArguments()
    {
        QFETCH(QString, root);
        QFETCH(QString, triplet);
        QTEST(toolchainArgument(root), "toolchain");
        // The host triplet is passed in and not asked of the machine, which keeps the expected
        // text the same wherever the test runs.
        QTEST(tripletArgument(triplet, QStringLiteral("x64-linux")), "tripletArgument");
    }

    // The tool's usage texts of the captures, and one of a library with targets
    // (as zlib's reads), merged for one target of the user's.
    void usagesMerged()
    {
        QList<PackageUsage> usages;
        const QHash<QString, PackageDetails> answer = parsePackageInfo(
            fixtureLines(QStringLiteral("package-info-installed.txt")).join(QLatin1Char('\n')).toUtf8());
        // A QHash gives its entries in no fixed order, while the merged text follows the order of
        // its input. The sort by package name below makes the expected text repeatable.
        for (auto it = answer.cbegin(); it != answer.cend(); ++it)
            usages << PackageUsage{it.key(), it.value().usage};
        std::sort(usages.begin(), usages.end(),
                  [](const PackageUsage &a, const PackageUsage &b) { return a.package < b.package; });
        // The capture gives two packages, whose find_path lines come first in the expected text.
        // Checking the count here names a wrong capture before the long comparison does.
        QCOMPARE(usages.size(), 2);
        usages << PackageUsage{
            QStringLiteral("tinyport:x64-linux"),
            QStringLiteral("tinyport is header-only and can be used from CMake via:\n\n"
                           "  find_path(TINYPORT_INCLUDE_DIRS \"tinyport.h\")\n"
                           "  target_include_directories(main PRIVATE ${TINYPORT_INCLUDE_DIRS})\n\n")};
        const QString zlib = QStringLiteral("The package zlib is compatible with built-in CMake targets:\n\n"
                                            "    find_package(ZLIB REQUIRED)\n"
                                            "    target_link_libraries(main PRIVATE ZLIB::ZLIB)\n");
        // The same usage for two triplets of zlib: its find_package line and its target may appear
        // only once in the merged text.
        usages << PackageUsage{QStringLiteral("zlib:x64-linux"), zlib}
               << PackageUsage{QStringLiteral("zlib:x64-linux-dynamic"), zlib};
        // A call spread over several lines, one target that zlib has named already, and an
        // alternative in comments. The merge has to read the call as a whole, add only fmt::fmt
        // and leave the commented lines out.
        usages << PackageUsage{
            QStringLiteral("fmt:x64-linux"),
            QStringLiteral("The package fmt provides CMake targets:\n\n"
                           "    find_package(fmt CONFIG REQUIRED)\n"
                           "    target_link_libraries(main PRIVATE\n"
                           "        fmt::fmt\n"
                           "        ZLIB::ZLIB)\n"
                           "    # Or use the header-only version\n"
                           "    # target_link_libraries(main PRIVATE fmt::fmt-header-only)\n")};
        // An empty usage stands for a package the tool says nothing about. It must still show up
        // in the result, as a comment line and in the list of unknown packages.
        usages << PackageUsage{QStringLiteral("vcpkg-cmake:x64-linux"), QString()};
        // "app" takes the place of main, the target the tool's texts use. The root is needed only
        // to name the folder to look in for a package without usage.
        const MergedUsage merged =
            mergeUsage(usages, QStringLiteral("app"), QStringLiteral("/home/dev/vcpkg"));
        // The find lines come first, as the variables and targets they define are used below. Each
        // kind of target call is then gathered into one, its arguments in the order they first
        // appeared: ZLIB::ZLIB from zlib, then fmt::fmt. Comments for unknown packages end the
        // text.
        QCOMPARE(
            merged.text,
            QStringLiteral(
                "find_path(TINYAPP_INCLUDE_DIRS \"tinyapp.h\")\n"
                "find_path(TINYPORT2_INCLUDE_DIRS \"tinyport2.h\")\n"
                "find_path(TINYPORT_INCLUDE_DIRS \"tinyport.h\")\n"
                "find_package(ZLIB REQUIRED)\n"
                "find_package(fmt CONFIG REQUIRED)\n"
                "target_include_directories(app PRIVATE ${TINYAPP_INCLUDE_DIRS} ${TINYPORT2_INCLUDE_DIRS} "
                "${TINYPORT_INCLUDE_DIRS})\n"
                "target_link_libraries(app PRIVATE ZLIB::ZLIB fmt::fmt)\n"
                "# vcpkg-cmake:x64-linux: vcpkg gives no usage; look in "
                "/home/dev/vcpkg/installed/x64-linux/share/vcpkg-cmake/\n"));
        QCOMPARE(merged.unknown, QStringList{"vcpkg-cmake:x64-linux"});
    }

    // An installed tree as the tool leaves it, from the captured share folder:
    // the four overlay ports' licenses, a package without vcpkg.spdx.json and one
    // whose file is cut off; tinyport2 on two triplets.
    void installedLicenses()
    {
        QTemporaryDir installed;
        // The captured document serves as a template: the ports below get copies with the license
        // and the name replaced.
        QString spdx = QString::fromUtf8(
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json"))));
        // The replacement below does nothing when its search text is absent, so a changed capture
        // would quietly give each port the same license. This stops the test first.
        QVERIFY(spdx.contains(QLatin1String("(Apache-2.0 OR MIT)")));
        // Writes one file to <triplet>/share/<name>/, with both parts taken from the parsed spec.
        // mkpath also succeeds for a folder that exists, so several files can be put into one
        // package. The file is closed when the lambda returns.
        auto put = [&](const QString &package, const QString &file, const QByteArray &bytes) {
            const QString folder = installed.filePath(
                QStringLiteral("%1/share/%2")
                    .arg(PackageSpec::parse(package).triplet, PackageSpec::parse(package).name));
            QDir().mkpath(folder);
            QFile out(folder + QLatin1Char('/') + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        // Works on a copy of the template, so one port's changes do not reach the next. The name
        // is replaced together with its quotes, which leaves longer strings that merely contain
        // tinyport2 as they are.
        auto port = [&](const QString &package, const QString &license, const QByteArray &copyright) {
            QString json = spdx;
            json.replace(QLatin1String("(Apache-2.0 OR MIT)"), license)
                .replace(QLatin1String("\"tinyport2\""),
                         QStringLiteral("\"%1\"").arg(PackageSpec::parse(package).name));
            put(package, QStringLiteral("vcpkg.spdx.json"), json.toUtf8());
            put(package, QStringLiteral("copyright"), copyright);
        };
        const QByteArray tinyport2Text =
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/copyright")));
        port(QStringLiteral("tinyport:x64-linux"), QStringLiteral("MIT"),
             "tinyport test port. MIT License.\n");
        port(QStringLiteral("tinyport2:x64-linux"), QStringLiteral("(Apache-2.0 OR MIT)"), tinyport2Text);
        port(QStringLiteral("tinyport2:x64-linux-dynamic"), QStringLiteral("(Apache-2.0 OR MIT)"),
             tinyport2Text);
        port(QStringLiteral("tinyapp:x64-linux"), QStringLiteral("BSD-3-Clause"),
             "tinyapp test port. BSD License.\n");
        port(QStringLiteral("slowport:x64-linux"), QStringLiteral("NOASSERTION"),
             readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/copyright-slowport"))));
        put(QStringLiteral("vcpkg-cmake:x64-linux"), QStringLiteral("copyright"),
            "Copyright the vcpkg authors\n");
        put(QStringLiteral("broken:x64-linux"), QStringLiteral("vcpkg.spdx.json"), "{\"packages\": [");
        // The result is expected in this order, and the checks below use it: index 1 is tinyport2,
        // 4 slowport, 5 vcpkg-cmake and 6 broken.
        const QStringList packages{"tinyport:x64-linux", "tinyport2:x64-linux", "tinyport2:x64-linux-dynamic",
                                   "tinyapp:x64-linux",  "slowport:x64-linux",  "vcpkg-cmake:x64-linux",
                                   "broken:x64-linux"};
        const QList<PackageLicense> licenses = readPackageLicenses(installed.path(), packages);
        QStringList shown;
        for (const PackageLicense &l : licenses)
            shown << l.package + QLatin1Char('=') +
                         (l.expression.isEmpty() ? QStringLiteral("not declared") : l.expression);
        // The outer parentheses of "(Apache-2.0 OR MIT)" are gone from the expression. An empty
        // expression is written out as "not declared", so that a failure stays readable.
        QCOMPARE(shown, (QStringList{"tinyport:x64-linux=MIT", "tinyport2:x64-linux=Apache-2.0 OR MIT",
                                     "tinyport2:x64-linux-dynamic=Apache-2.0 OR MIT",
                                     "tinyapp:x64-linux=BSD-3-Clause", "slowport:x64-linux=not declared",
                                     "vcpkg-cmake:x64-linux=not declared", "broken:x64-linux=not declared"}));
        QCOMPARE(licenses.at(1).version, QStringLiteral("2.1.0"));
        // Three different causes lead to an empty expression, and the problem text must tell them
        // apart: no license stated, no file, and a file that is no valid JSON.
        QVERIFY(licenses.at(4).problem.contains(QLatin1String("declares no license")));
        QVERIFY(licenses.at(5).problem.contains(QLatin1String("is missing")));
        QVERIFY(licenses.at(6).problem.contains(QLatin1String("cannot be read")));

        // Collects the packages that a filter text lets through, in the order of the list.
        auto found = [&licenses](const QString &filter) {
            QStringList names;
            for (const PackageLicense &l : licenses)
                if (licenseFilterMatches(l, filter))
                    names << l.package;
            return names;
        };
        // MIT also finds tinyport2, as it is one side of that port's OR.
        QCOMPARE(found(QStringLiteral("MIT")),
                 (QStringList{"tinyport:x64-linux", "tinyport2:x64-linux", "tinyport2:x64-linux-dynamic"}));
        QCOMPARE(found(QStringLiteral("bsd-3-clause")), QStringList{"tinyapp:x64-linux"});
        // The two words are found in different places, apache-2.0 in the license and dynamic in
        // the triplet, which leaves one of the two tinyport2 entries.
        QCOMPARE(found(QStringLiteral("apache-2.0 dynamic")), QStringList{"tinyport2:x64-linux-dynamic"});
        // The words shown for a missing license can be filtered for as well; they find slowport,
        // vcpkg-cmake and broken.
        QCOMPARE(found(QStringLiteral("not declared")).size(), 3);
        // Operators and parentheses fall away and the identifiers keep their order. An exception
        // after WITH is listed in its own right.
        QCOMPARE(licenseIds(
                     QStringLiteral("(GPL-2.0-or-later WITH Classpath-exception-2.0) AND (MIT OR BSL-1.0)")),
                 (QStringList{"GPL-2.0-or-later", "Classpath-exception-2.0", "MIT", "BSL-1.0"}));

        const QByteArray notices = thirdPartyNotices(licenses);
        QCOMPARE(notices.count(tinyport2Text.trimmed()), 1); // one text for both triplets
        // Two triplets with the same port, version and license share one heading that names both,
        // which is why the text below it is there once.
        QVERIFY(
            notices.contains("tinyport2 2.1.0 (x64-linux, x64-linux-dynamic)\nLicense: Apache-2.0 OR MIT"));
        // tinyport comes first in the package list but tinyapp first in the notices, so these are
        // ordered by name. The blank in each search text matters: without it "tinyport" would also
        // match tinyport2.
        QVERIFY(notices.indexOf("tinyapp ") < notices.indexOf("tinyport "));
        // Reading the tree again must give the same bytes, so that notices made twice from one
        // installation do not differ.
        QCOMPARE(thirdPartyNotices(readPackageLicenses(installed.path(), packages)), notices);
    }

    // Files a hostile or broken tree holds where the licenses are read: none
    // may block the read, grow it without end or be taken whole when huge.
    void hostileLicenseFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a FIFO") << "fifo" << QString() << false;
        QTest::newRow("a link to /dev/zero") << "zero" << QString() << false;
        QTest::newRow("a 20 MB one-line file")
            << "huge" << QString(int(copyrightLimit), QLatin1Char('x')) << true;
    }

    void hostileLicenseFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, copyright);
        QFETCH(bool, cut);
        QTemporaryDir installed;
        const QString share = installed.filePath(QStringLiteral("x64-linux/share/odd"));
        QVERIFY(QDir().mkpath(share));
        for (const QString &name : {QStringLiteral("copyright"), QStringLiteral("vcpkg.spdx.json")}) {
            const QByteArray path = QFile::encodeName(share + QLatin1Char('/') + name);
            if (kind == QLatin1String("fifo")) {
                // Opening a FIFO to read normally waits until someone writes, and nobody does
                // here: a plain open would hang the test rather than fail it.
                QCOMPARE(mkfifo(path.constData(), 0600), 0);
            } else if (kind == QLatin1String("zero")) {
                // The link leads to a device that has no end and reports no useful size, so a
                // reader that goes on until the end of the file would never finish.
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QFile::decodeName(path)));
            } else {
                QFile file(QFile::decodeName(path));
                QVERIFY(file.open(QIODevice::WriteOnly));
                QVERIFY(file.resize(20 * 1000 * 1000));
                QVERIFY(file.seek(0));
                // The content is one run of x without a line end, so reading line by line gives no
                // bound either. The file closes at the end of this block, before the package is
                // read.
                file.write(QByteArray(20 * 1000 * 1000, 'x'));
            }
        }
        const PackageLicense license = readPackageLicense(installed.path(), QStringLiteral("odd:x64-linux"));
        QCOMPARE(license.copyright, copyright);
        QCOMPARE(license.copyrightCut, cut);
        // No kind yields a license: the FIFO and the device are not read as documents, and a run
        // of x is not JSON. Each has to be reported as unreadable and not as missing.
        QVERIFY(license.expression.isEmpty());
        QVERIFY2(license.problem.contains(QLatin1String("cannot be read")), qPrintable(license.problem));
        if (cut)
            QVERIFY(copyrightText(license).endsWith(QLatin1String("KiB; this is its start)")));
    }

    // Specs as the tool writes them, parsed and printed back.
    void packageSpecs_data()
    {
        // The parts expected from each text; a part that the text lacks is an empty string or an
        // empty list.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("features");
        QTest::addColumn<QString>("triplet");
        QTest::newRow("name") << "zlib"
                              << "zlib" << QStringList() << QString();
        QTest::newRow("triplet") << "zlib:x64-linux"
                                 << "zlib" << QStringList() << "x64-linux";
        // The features keep their order, and core is listed like any other, since the text must
        // come back unchanged when it is printed.
        QTest::newRow("features and triplet") << "zlib[core,extra]:x64-linux"
                                              << "zlib" << QStringList{"core", "extra"} << "x64-linux";
        QTest::newRow("a feature row") << "tinyport2[extra]"
                                       << "tinyport2" << QStringList{"extra"} << QString();
        // Only the colon parts the name from the triplet. The dashes belong to both sides and
        // split nothing.
        QTest::newRow("a triplet with dashes") << "qt5-base:x64-linux-dynamic"
                                               << "qt5-base" << QStringList() << "x64-linux-dynamic";
    }

    void packageSpecs()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QStringList, features);
        QFETCH(QString, triplet);
        const PackageSpec spec = PackageSpec::parse(text);
        QCOMPARE(spec.name, name);
        QCOMPARE(spec.features, features);
        QCOMPARE(spec.triplet, triplet);
        // Printing must give back exactly what was parsed, so no part may be lost, sorted or
        // normalised on the way.
        QCOMPARE(spec.toString(), text);
        // The short form leaves the features out: zlib[core,extra]:x64-linux becomes
        // zlib:x64-linux. Without a triplet there is no colon either.
        QCOMPARE(spec.nameWithTriplet(), triplet.isEmpty() ? name : name + QLatin1Char(':') + triplet);
    }

    // Expressions as SPDX reads them, against a policy that allows MIT, Apache-2.0,
    // BSL-1.0 and one exception of the GPL, and denies the GPL and LGPL.
    void licensePolicyVerdicts_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reason");
        // The kinds are kept as int so that they fit a plain int column; the test converts the
        // judged kind in the same way before comparing.
        const int allowed = LicenseVerdict::Allowed, warned = LicenseVerdict::Warned,
                  denied = LicenseVerdict::Denied;
        QTest::newRow("allowed") << "MIT" << allowed << "allowed: MIT";
        // One allowed side is enough for OR, and the reason names only the license that decided
        // it.
        QTest::newRow("OR with one allowed") << "MIT OR GPL-3.0-only" << allowed << "allowed: MIT";
        // AND needs both sides, so the denied one settles the verdict and is the one named.
        QTest::newRow("AND with one denied") << "MIT AND GPL-3.0-only" << denied << "denied: GPL-3.0-only";
        QTest::newRow("OR with both denied")
            << "GPL-3.0-only OR LGPL-2.1-only" << denied << "denied: GPL-3.0-only, LGPL-2.1-only";
        // AND binds more tightly, so this reads as (GPL-3.0-only AND MIT) OR Apache-2.0. The left
        // side is denied and the right allowed; reading from the right instead would deny it all.
        QTest::newRow("AND before OR")
            << "GPL-3.0-only AND MIT OR Apache-2.0" << allowed << "allowed: Apache-2.0";
        // Nearly the same words as in the row before, but the parentheses make the GPL a condition
        // of either choice, so the verdict turns to denied.
        QTest::newRow("parentheses first")
            << "GPL-3.0-only AND (MIT OR Apache-2.0)" << denied << "denied: GPL-3.0-only";
        QTest::newRow("outer parentheses, any case")
            << "(Apache-2.0 or MIT)" << allowed << "allowed: Apache-2.0, MIT";
        // The policy lists the license together with its exception as one entry, and that entry
        // wins over the denial of GPL-2.0-only alone.
        QTest::newRow("WITH the allowed exception") << "GPL-2.0-only WITH Classpath-exception-2.0" << allowed
                                                    << "allowed: GPL-2.0-only WITH Classpath-exception-2.0";
        // This pair is in neither list, so the license without its exception decides, and
        // GPL-3.0-only is denied.
        QTest::newRow("WITH another exception") << "GPL-3.0-only WITH GCC-exception-3.1" << denied
                                                << "denied: GPL-3.0-only WITH GCC-exception-3.1";
        // The policy denies LGPL-2.1-only, which is not the same identifier. The + form matches no
        // entry and so falls to the "undecided" setting, which is "warn".
        QTest::newRow("+ is kept: not the license named")
            << "LGPL-2.1+" << warned << "the policy does not decide LGPL-2.1+";
        QTest::newRow("LicenseRef") << "LicenseRef-vendor" << allowed << "allowed: LicenseRef-vendor";
        QTest::newRow("an unknown identifier") << "Zlib" << warned << "the policy does not decide Zlib";
        // For AND an undecided side outweighs an allowed one, and the reason names only the part
        // that still needs a decision.
        QTest::newRow("undecided beside allowed in AND")
            << "MIT AND Zlib" << warned << "the policy does not decide Zlib";
        // The empty expression goes by the policy's "not-declared" setting and not by "undecided":
        // the first says deny here, the second warn.
        QTest::newRow("not declared") << "" << denied << "no license is declared";
        // The parenthesis is never closed. Text that cannot be read gets a warning that quotes it,
        // though MIT, the part before the fault, is allowed.
        QTest::newRow("not an expression")
            << "MIT AND (BSD" << warned << "MIT AND (BSD is not an SPDX expression this program can read";
        // Nested as deep as a real license ever is, it is read; nested without end (a file made so), it is
        // not.
        const QString deep =
            QString(60, QLatin1Char('(')) + QStringLiteral("MIT") + QString(60, QLatin1Char(')'));
        QTest::newRow("nested deeply") << "BSL-1.0 AND " + deep << allowed << "allowed: BSL-1.0, MIT";
        // 20000 parentheses on each side, 40011 characters in all. The reader has to give up at
        // some depth rather than follow them down.
        const QString endless = QStringLiteral("MIT AND ") + QString(20000, QLatin1Char('(')) +
                                QStringLiteral("MIT") + QString(20000, QLatin1Char(')'));
        // The reason quotes only the first 160 characters and an ellipsis, so that a huge
        // expression does not fill the message.
        QTest::newRow("nested past reading")
            << endless << warned
            << endless.left(160) + QStringLiteral("\u2026 is not an SPDX expression this program can read");
    }

    void licensePolicyVerdicts()
    {
        QFETCH(QString, expression);
        QFETCH(int, verdict);
        QFETCH(QString, reason);
        QString problem;
        // problem is filled in only when the text is not a valid policy, so it is checked before
        // any verdict is trusted. The policy lists no Zlib and no LGPL-2.1+, which leaves these
        // for the "undecided" setting.
        const LicensePolicy policy = parseLicensePolicy(
            R"({"allowed": ["MIT", "Apache-2.0", "BSL-1.0", "GPL-2.0-only WITH Classpath-exception-2.0", "LicenseRef-vendor"],
                "denied": ["GPL-2.0-only", "GPL-3.0-only", "LGPL-2.1-only"], "undecided": "warn", "not-declared": "deny"})",
            &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const LicenseVerdict judged = judgeLicense(expression, policy);
        QCOMPARE(judged.reason, reason);
        QCOMPARE(int(judged.kind), verdict);
    }

    // A policy file that cannot be read as one is named, never taken as permissive.
    void licensePolicyFiles_data()
    {
        // An empty problem in this table means that some message must come but its words are not
        // fixed, as with the JSON error. The other rows fix the whole text.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << QByteArray("{\"allowed\": [\"MIT\",]") << "";
        QTest::newRow("a license with a blank")
            << QByteArray(R"({"denied": ["GPL 3"]})")
            << "\"GPL 3\" is not an SPDX license identifier or LicenseRef-…";
        // A misspelt member must not be skipped: a policy that means to list its licenses would
        // otherwise be read as one that lists none.
        QTest::newRow("an unknown member")
            << QByteArray(R"({"allow": ["MIT"]})") << "unknown member \"allow\"";
        QTest::newRow("a list that is not one")
            << QByteArray(R"({"allowed": "MIT"})") << "\"allowed\" is a list of licenses";
        QTest::newRow("an action of its own")
            << QByteArray(R"({"undecided": "ignore"})") << "\"undecided\" is \"warn\" or \"deny\"";
    }

    void licensePolicyFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        QString said;
        // The returned policy is not looked at; what counts is that the reason for refusing the
        // file is given.
        parseLicensePolicy(json, &said);
        QVERIFY(!said.isEmpty());
        if (!problem.isEmpty())
            QCOMPARE(said, problem);
    }

    void licensesAsCsv()
    {
        PackageLicense odd;
        odd.package = QStringLiteral("odd:x64-linux");
        odd.version = QStringLiteral("1.0");
        odd.expression = QStringLiteral("MIT");
        // The comma forces quotes round the cell, and the quotes inside it must then be doubled:
        // "x" becomes ""x"".
        odd.homepage = QStringLiteral("https://example.com/a,b?q=\"x\"");
        // Only the package is set. The missing version and homepage become empty cells, so the
        // commas keep their number, while the license is written as "not declared".
        PackageLicense none;
        none.package = QStringLiteral("none:x64-linux");
        QCOMPARE(licensesCsv({odd, none}),
                 QByteArray("Package,Version,License,Homepage\r\n"
                            "odd:x64-linux,1.0,MIT,\"https://example.com/a,b?q=\"\"x\"\"\"\r\n"
                            "none:x64-linux,,not declared,\r\n"));
        // A cell a spreadsheet would take for a formula is written as text.
        PackageLicense formula;
        // The four cells start with =, -, + and @, and an apostrophe goes in front of each. It is
        // added before the quoting, so in the first cell it stands inside the outer quotes; the
        // others need no quotes. Even the plain "-1" gets one.
        formula.package = QStringLiteral("=HYPERLINK(\"http://x\")");
        formula.version = QStringLiteral("-1");
        formula.expression = QStringLiteral("+MIT");
        formula.homepage = QStringLiteral("@SUM(A1)");
        QCOMPARE(licensesCsv({formula}),
                 QByteArray("Package,Version,License,Homepage\r\n"
                            "\"'=HYPERLINK(\"\"http://x\"\")\",'-1,'+MIT,'@SUM(A1)\r\n"));
    }

    // The words of each export: packages or everything installed, the format,
    // and where; a project's folder takes no packages and needs the folder.
    void exportArgumentsOfEachFormat_data()
    {
        // The format travels as an int, so its enum needs no meta-type declaration; the test casts
        // it back.
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<QString>("words");
        const QStringList tinyapp{"tinyapp:x64-linux"};
        QTest::newRow("zip") << int(ExportFormat::Zip) << tinyapp << false << false
                             << "tinyapp:x64-linux --zip --output-dir=/out --output=bundle";
        QTest::newRow("7z") << int(ExportFormat::SevenZip) << tinyapp << false << false
                            << "tinyapp:x64-linux --7zip --output-dir=/out --output=bundle";
        QTest::newRow("folder") << int(ExportFormat::Folder) << tinyapp << false << false
                                << "tinyapp:x64-linux --raw --output-dir=/out --output=bundle";
        // The NuGet id and version are set for each row of the test but may appear only in this
        // format's words.
        QTest::newRow("nuget") << int(ExportFormat::NuGet) << tinyapp << false << false
                               << "tinyapp:x64-linux --nuget --nuget-id=Tiny.App --nuget-version=2.1.0 "
                                  "--output-dir=/out --output=bundle";
        // An empty package list means everything installed, which the tool must be told by an
        // option of its own.
        QTest::newRow("everything installed") << int(ExportFormat::Zip) << QStringList() << false << false
                                              << "--x-all-installed --zip --output-dir=/out --output=bundle";
        // A plan writes nothing, so the format, the folder and the name are left out, even for
        // NuGet.
        QTest::newRow("plan") << int(ExportFormat::NuGet) << tinyapp << false << true
                              << "tinyapp:x64-linux --dry-run";
        // Packages are given here on purpose and must not show up: in a project the manifest
        // decides what is exported.
        QTest::newRow("project") << int(ExportFormat::Zip) << tinyapp << true << false
                                 << "--zip --output-dir=/out --output=bundle";
        // Unlike the plain plan, a project's plan keeps the output folder. The empty package list
        // does not add --x-all-installed here either.
        QTest::newRow("project plan")
            << int(ExportFormat::Zip) << QStringList() << true << true << "--dry-run --output-dir=/out";
    }

    void exportArgumentsOfEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QStringList, packages);
        QFETCH(bool, project);
        QFETCH(bool, dryRun);
        QFETCH(QString, words);
        ExportChoice choice;
        choice.format = ExportFormat(format);
        choice.outputFolder = QStringLiteral("/out");
        choice.name = QStringLiteral("bundle");
        choice.nugetId = QStringLiteral("Tiny.App");
        choice.nugetVersion = QStringLiteral("2.1.0");
        choice.packages = packages;
        choice.project = project;
        // Joined with blanks only to make the table readable. The values used here contain none,
        // so the joined text still shows where each word ends.
        QCOMPARE(exportArguments(choice, dryRun).join(QLatin1Char(' ')), words);
    }

    // What the export replaces: the folder the tool gathers in, always, and the
    // archive or package beside it; a choice the tool would take wrongly is refused first.
    void exportTargetsAndProblems()
    {
        QTemporaryDir out;
        // The format is not set before the first check, so that check also fixes zip as the
        // default.
        ExportChoice choice;
        choice.outputFolder = out.path();
        choice.name = QStringLiteral("bundle");
        QCOMPARE(exportTargets(choice), (QStringList{out.filePath("bundle"), out.filePath("bundle.zip")}));
        choice.format = ExportFormat::Folder;
        QCOMPARE(exportTargets(choice), QStringList{out.filePath("bundle")});
        choice.format = ExportFormat::NuGet;
        // The package file is named after the export's name and the NuGet version, with 1.0.0 as
        // the default version.
        QCOMPARE(exportTargets(choice),
                 (QStringList{out.filePath("bundle"), out.filePath("bundle.1.0.0.nupkg")}));
        QVERIFY(existingTargets(choice).isEmpty());
        // Creates just one of the two targets, so the next check shows that existingTargets
        // returns what is there and not the whole list.
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("bundle")));
        QCOMPARE(existingTargets(choice), QStringList{out.filePath("bundle")});
        // A target that exists already is no problem of the choice as such; callers learn of it
        // through existingTargets. This choice is the valid base for the cases below.
        QVERIFY(exportChoiceProblem(choice).isEmpty());

        // Each case spoils one field of the valid choice and names a part of the message expected.
        // The base has the NuGet format, so that the id and the version are checked as well.
        const struct
        {
            const char *field;
            const char *value;
            const char *problem;
        } cases[] = {
            {"name", "../elsewhere", "one file name"},
            {"name", "--zip", "one file name"},
            {"name", "", "one file name"},
            {"folder", "relative/out", "Choose the folder"},
            {"folder", "/no/such/folder/here", "is not a folder"},
            {"id", "bad id", "NuGet id"},
            {"version", "one", "NuGet version"},
        };
        for (const auto &c : cases) {
            // A fresh copy for each case, so a wrong value from one does not carry over and hide
            // the message of the next.
            ExportChoice wrong = choice;
            const QString value = QString::fromUtf8(c.value);
            if (qstrcmp(c.field, "name") == 0)
                wrong.name = value;
            else if (qstrcmp(c.field, "folder") == 0)
                wrong.outputFolder = value;
            else if (qstrcmp(c.field, "id") == 0)
                wrong.nugetId = value;
            else
                wrong.nugetVersion = value;
            // The value is given as the message, since a failure inside the loop would not
            // otherwise tell which case it was.
            QVERIFY2(exportChoiceProblem(wrong).contains(QLatin1String(c.problem)), c.value);
        }
    }

    // What each captured export says: what went in, what was written, what failed.
    void exportOutcomes_data()
    {
        // The columns follow the fields of ExportOutcome, except for its error text, which the
        // test derives from monoMissing.
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("notBuilt");
        QTest::addColumn<bool>("monoMissing");
        // The star stands for packages that came along as dependencies, as the test writes them.
        const QStringList tinyapp{"tinyapp:x64-linux", "*tinyport:x64-linux", "*tinyport2:x64-linux"};
        QTest::newRow("dry run") << "export-dry-run" << tinyapp << QString() << QStringList() << false;
        // When everything installed is exported, each package was asked for, so none carries the
        // star.
        QTest::newRow("all installed")
            << "export-all-installed-dry-run"
            << QStringList{"tinyapp:x64-linux", "tinyport:x64-linux", "tinyport2:x64-linux"} << QString()
            << QStringList() << false;
        QTest::newRow("zip") << "export-zip" << tinyapp << "/home/dev/work/out/tinyapp-bundle.zip"
                             << QStringList() << false;
        QTest::newRow("raw") << "export-raw" << tinyapp << "/home/dev/work/out/tinyapp-raw" << QStringList()
                             << false;
        // Here the file name was made by the tool and not chosen, so the path can only be known
        // from its output.
        QTest::newRow("7z") << "export-7zip" << tinyapp
                            << "/home/dev/work/out/vcpkg-export-20261217-070506.7z" << QStringList() << false;
        // The packages are still listed because the plan was printed before the failure, but
        // nothing was written.
        QTest::newRow("nuget without mono")
            << "export-nuget-no-mono" << tinyapp << QString() << QStringList() << true;
        QTest::newRow("not installed")
            << "export-not-installed" << QStringList() << QString() << QStringList{"zlib:x64-linux"} << false;
    }

    void exportOutcomes()
    {
        QFETCH(QString, capture);
        QFETCH(QStringList, packages);
        QFETCH(QString, written);
        QFETCH(QStringList, notBuilt);
        QFETCH(bool, monoMissing);
        const ExportOutcome outcome = parseExportOutput(fixtureLines(capture + QStringLiteral(".txt")));
        QStringList shown;
        for (const PlanEntry &entry : outcome.packages)
            shown << (entry.dependency ? QStringLiteral("*") : QString()) + entry.spec;
        QCOMPARE(shown, packages);
        QCOMPARE(outcome.written, written);
        QCOMPARE(outcome.notBuilt, notBuilt);
        QCOMPARE(outcome.monoMissing, monoMissing);
        // Ties the two together: an error text is there exactly when mono is missing. A package
        // that is not installed is reported through notBuilt and leaves the error empty.
        QCOMPARE(outcome.error.isEmpty(), !monoMissing);
        // No row of the table has a finished NuGet package, so its line is given directly. The
        // path is taken from between the quotes.
        QCOMPARE(parseExportOutput({QStringLiteral("Created nupkg: \"/out/Tiny.App.2.1.0.nupkg\"")}).written,
                 QStringLiteral("/out/Tiny.App.2.1.0.nupkg"));
    }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestParsers)
#include "TestParsers.moc"

/*
 * Checks the parsers for search output, the installed list and the triplet help, the version
 * comparison, and package specs. The three output parsers are run over captured tool output read
 * with fixtureLines, then over short made-up lines for the edge cases. Expected values come from a
 * simpler second reading of the same lines, from fixed counts, or from data tables. The slots
 * share no state, so they can run alone or in any order.
 */
#include "FakeTool.h"

#include "formats/InstalledListParser.h"
#include "formats/PackageSpec.h"
#include "formats/SearchOutputParser.h"
#include "formats/TripletHelpParser.h"
#include "formats/VersionOrder.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using Rows = QVector<PackageRow>;
using Triplets = QVector<TripletRow>;
// A QVector of a declared metatype is a metatype too, which lets Rows serve as a test data column
// for addColumn and QFETCH.
Q_DECLARE_METATYPE(PackageRow)

namespace QTest {
// QCOMPARE picks up this specialisation to print a row that differs, so it must be in namespace
// QTest and stand before the first comparison. The text is a heap copy because Qt Test frees it
// with delete[].
template <> char *toString(const PackageRow &row)
{
    // One arg call with three strings fills all the places in a single pass, so a "%1" inside a
    // description is printed as it is. Chained calls would replace it.
    return qstrdup(qPrintable(QStringLiteral("{%1 | %2 | %3}").arg(row.name, row.version, row.description)));
}
} // namespace QTest

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. A slot
// without such a partner runs once.
class TestFormats : public QObject
{
    Q_OBJECT

    static QStringList fields(const QString &line)
    {
        // Blanks at either end give no empty field, and a carriage return counts as blank. On a
        // feature line the second field is just the first word of the description, so callers must
        // not take it for a version.
        return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }

private slots:
    // Every port line of the real search output gives its first field as name and second as version.
    void searchOverTheRealCapture()
    {
        const QStringList lines = fixtureLines(QStringLiteral("search.txt"));
        const Rows rows = parseSearchOutput(lines);
        int ports = 0, features = 0, row = 0;
        for (const QString &line : lines) {
            if (line.isEmpty())
                continue;
            const QStringList f = fields(line);
            // Checked before the indexing below: if the parser drops a line, the test stops here
            // and prints the line that ran past the rows.
            QVERIFY2(row < rows.size(), qPrintable(line));
            QCOMPARE(rows[row].name, f[0]);
            // A bracket in the first field marks a feature, which has no version column:
            // everything after the name must be description.
            if (f[0].contains(QLatin1Char('['))) {
                ++features;
                QCOMPARE(rows[row].version, QString());
                QCOMPARE(rows[row].description, line.mid(f[0].size()).trimmed());
            } else {
                ++ports;
                QCOMPARE(rows[row].version, f[1]);
                // The search starts behind the name, since the version's text may also occur in
                // it. In "lib2 2 text" it finds the 2 at position 5, not the one at 3. This relies
                // on the line starting with its name.
                const int versionAt = line.indexOf(f[1], f[0].size());
                QCOMPARE(rows[row].description, line.mid(versionAt + f[1].size()).trimmed());
            }
            ++row;
        }
        // The totals belong to this capture, and a new search.txt needs new ones. Together they
        // make 6322 rows.
        QCOMPARE(ports, 2867);
        QCOMPARE(features, 3455);
        // The loop only proves that no row is missing. This proves that there are no extra ones
        // after the last line.
        QCOMPARE(rows.size(), row);
        QCOMPARE(rows.last().name, QStringLiteral("zziplib"));
    }

    void searchNamesThePartsRealLinesLost_data()
    {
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
        // A failed QVERIFY leaves the slot, so the end iterator is never dereferenced below.
        QVERIFY(it != rows.end());
        QCOMPARE(it->version, version);
    }

    void searchEdgeCases_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("port") << QStringList{"zlib                 1.2.11#9         A compression library"}
                              << Rows{{"zlib", "1.2.11#9", "A compression library"}};
        QTest::newRow("feature") << QStringList{"cairo[x11]           build with X11 support"}
                                 << Rows{{"cairo[x11]", "", "build with X11 support"}};
        QTest::newRow("version with a letter")
            << QStringList{"openssl              1.1.1i           TLS library"}
            << Rows{{"openssl", "1.1.1i", "TLS library"}};
        // The bracket decides, not the digits: the 2 further on must not be taken for a version.
        QTest::newRow("digits in the description") << QStringList{"bar[baz]             uses version 2 of x"}
                                                   << Rows{{"bar[baz]", "", "uses version 2 of x"}};
        // An indented line gives no row of its own, and its text is not added to another row
        // either.
        QTest::newRow("indented continuation") << QStringList{"                     and more text"} << Rows{};
        QTest::newRow("remark") << QStringList{"If nothing fits, ask again"} << Rows{};
        QTest::newRow("tool remark")
            << QStringList{"The result may be outdated. Run `git pull` to get the latest results."} << Rows{};
        // A version followed only by blanks is still a port. The description is empty, but the row
        // must stay.
        QTest::newRow("empty description") << QStringList{"vcpkg-cmake              2025-08-07          "}
                                           << Rows{{"vcpkg-cmake", "2025-08-07", ""}};
        QTest::newRow("CR LF line") << QStringList{"zlib 1.3 compression\r", ""}
                                    << Rows{{"zlib", "1.3", "compression"}};
        // The name that ends the real capture is no end mark: ports listed after it must come
        // through as well.
        QTest::newRow("after zziplib")
            << QStringList{"zziplib              1.0              zip reader",
                           "zzz-overlay          2.0              private port"}
            << Rows{{"zziplib", "1.0", "zip reader"}, {"zzz-overlay", "2.0", "private port"}};
    }

    void searchEdgeCases()
    {
        QFETCH(QStringList, lines);
        QFETCH(Rows, rows);
        QCOMPARE(parseSearchOutput(lines), rows);
        // The fields stand inside their lines: the list reads them as views of the lines.
        for (const SearchLineFields &f : scanSearchOutput(lines)) {
            // The fields are offsets into lines.at(f.line), so each bound is checked against that
            // very line. The name has only a length, as it starts at the line's first character.
            const int size = lines.at(f.line).size();
            QVERIFY(f.nameLength > 0 && f.nameLength <= size);
            QVERIFY(f.versionLength >= 0 && f.versionStart + f.versionLength <= size);
            // An empty description may sit right at the line's end, so start plus length may equal
            // the size but not pass it.
            QVERIFY(f.descriptionLength >= 0 && f.descriptionStart >= 0 &&
                    f.descriptionStart + f.descriptionLength <= size);
        }
    }

    void listOverTheRealCaptures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Rows>("rows");
        // The tool itself cut the long descriptions and ended them with dots. The parser must hand
        // them on as they are, in the order of the capture.
        const Rows installed{
            {"tinyport2:x64-linux", "0.2.0#1", "Second tiny offline test port, with an optional ..."},
            {"tinyport:x64-linux", "1.0.0", "A tiny offline test port that only writes one he..."},
            {"vcpkg-cmake-config:x64-linux", "2026-07-21", ""},
            {"vcpkg-cmake:x64-linux", "2025-08-07", ""}};
        QTest::newRow("list-installed") << "list-installed.txt" << installed;
        // Here the name and the version are cut too, even inside the triplet, and the line must
        // still count as a package. Its row comes before the same four as above.
        QTest::newRow("list-truncation")
            << "list-truncation.txt"
            << (Rows{{"tinyport-long-name-to-show-list-truncation:x64-...", "2.0.0rc13-pre...",
                      "Third tiny offline test port: its long name, let..."}} +
                installed);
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
        // Leading blanks are accepted here, unlike in search output, where an indented line is
        // dropped.
        QTest::newRow("leading blanks, tabs")
            << "  zlib:x64-windows\t2020-01-01\tdesc" << Rows{{"zlib:x64-windows", "2020-01-01", "desc"}};
        // The installed list gives no row for a feature, while the search parser does.
        QTest::newRow("feature line") << "curl[ssl]:x64-windows          TLS support" << Rows{};
        // The 3 stands where a version would, so a parser that looked only for a digit there would
        // make this a package.
        QTest::newRow("feature line with digits") << "curl[ssl]:x64-windows    3 things" << Rows{};
        QTest::newRow("capital letter")
            << "Zlib:x64-windows   1.2.11   desc" << Rows{{"Zlib:x64-windows", "1.2.11", "desc"}};
        QTest::newRow("version with a letter")
            << "openssl:x86-windows  1.1.1i  TLS" << Rows{{"openssl:x86-windows", "1.1.1i", "TLS"}};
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
        // The line goes in as a list of one, so the "empty" case is a single blank line, not an
        // empty list.
        QCOMPARE(parseInstalledList({line}), rows);
    }

    void tripletsOverTheRealCapture()
    {
        const Triplets rows = parseTripletHelp(fixtureLines(QStringLiteral("help-triplet.txt")));
        const int builtIn = int(std::count_if(rows.begin(), rows.end(), [](const TripletRow &r) {
            return r.section == TripletSection::BuiltIn;
        }));
        QCOMPARE(builtIn, 13);
        // Whatever is not built-in is counted here, so a row put in a wrong section shifts one of
        // the two numbers. The capture holds 104 triplets in all.
        QCOMPARE(rows.size() - builtIn, 91);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(rows.first(), (TripletRow{TripletSection::BuiltIn, "arm64-android"}));
        QCOMPARE(rows.last(), (TripletRow{TripletSection::Community, "riscv64-linux"}));
        // A remark taken for a triplet would show up as a name with blanks in it.
        for (const TripletRow &r : rows)
            QVERIFY2(!r.name.isEmpty() && !r.name.contains(QLatin1Char(' ')), qPrintable(r.name));
        // With --overlay-triplets the tool names the folder, its triplets last.
        const Triplets overlay = parseTripletHelp(fixtureLines(QStringLiteral("help-triplet-overlay.txt")));
        QCOMPARE(overlay.size(), rows.size() + 1);
        QCOMPARE(overlay.last(),
                 (TripletRow{TripletSection::Overlay, "x64-linux-release", "/home/dev/demo/triplets"}));
    }

    void tripletEdgeCases_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("builtIn");
        // Overlay triplets are expected in this column too, written as "folder: name", which keeps
        // them apart from community ones.
        QTest::addColumn<QStringList>("community");
        QTest::newRow("older headings") << QStringList{"Known triplets",
                                                       "VCPKG built-in triplets:",
                                                       "  x64-windows",
                                                       "",
                                                       "VCPKG community triplets:",
                                                       "  arm64-osx"}
                                        << QStringList{"x64-windows"} << QStringList{"arm64-osx"};
        // The line of only a carriage return must count as blank, and the unindented remark at the
        // end must not become a community triplet.
        QTest::newRow("Windows line ends and blank lines")
            << QStringList{"Built-in Triplets:\r",
                           "  x64-windows\r",
                           "\r",
                           "Community Triplets:\r",
                           "  x64-mingw\r",
                           "See https://learn.microsoft.com/vcpkg/users/triplets for more information.\r",
                           ""}
            << QStringList{"x64-windows"} << QStringList{"x64-mingw"};
        // The folder has a blank in its name, so it must be read up to the closing quote.
        QTest::newRow("overlay triplets under their own heading, with their folder")
            << QStringList{"Built-in Triplets:",
                           "  x64-linux",
                           "Community Triplets:",
                           "  x64-osx",
                           "Overlay Triplets from \"/home/dev/overlay triplets\":",
                           "  my-triplet"}
            << QStringList{"x64-linux"} << QStringList{"x64-osx", "/home/dev/overlay triplets: my-triplet"};
        // The same name under two headings stays two rows, one for each section.
        QTest::newRow("listed in both")
            << QStringList{"Built-in Triplets:", "  x", "Community Triplets:", "  x"} << QStringList{"x"}
            << QStringList{"x"};
        // Without a heading there is no section to put a triplet in, so the line gives no row.
        QTest::newRow("no heading") << QStringList{"  x64-linux"} << QStringList{} << QStringList{};
        QTest::newRow("empty") << QStringList{} << QStringList{} << QStringList{};
    }

    void tripletEdgeCases()
    {
        QFETCH(QStringList, lines);
        QStringList builtIn, community;
        // Both branches are lvalues, so the conditional yields a reference and append changes the
        // chosen list itself, not a copy.
        for (const TripletRow &r : parseTripletHelp(lines))
            (r.section == TripletSection::BuiltIn ? builtIn : community)
                .append(r.section == TripletSection::Overlay ? r.folder + QStringLiteral(": ") + r.name
                                                             : r.name);
        QTEST(builtIn, "builtIn");
        QTEST(community, "community");
    }

    // Versions sort as a user reads them, both ways: dotted numbers by number,
    // a port version after its version, dates as dates, then text.
    void versionOrder_data()
    {
        QTest::addColumn<QStringList>("ascending");
        // As plain text, 10.0 would come first and 6.11.1 before 6.6.5.
        QTest::newRow("dotted numbers") << QStringList{"2.132.1", "6.6.5", "6.11.1", "8.1.0", "10.0"};
        // A suffix sorts after the bare version, so 1.10.0-rc2 follows 1.10.0, unlike in semantic
        // versioning.
        QTest::newRow("pre-releases and suffixes") << QStringList{"1.9.3", "1.10.0", "1.10.0-rc2", "1.10.1"};
        QTest::newRow("port versions") << QStringList{"1.3.1", "1.3.1#1", "1.3.1#2", "1.3.1#10", "1.3.2"};
        // A date stays behind every dotted number here.
        QTest::newRow("dates after numbers")
            << QStringList{"0.2.0", "3.1", "2024-12-31", "2025-02-26", "2025-02-26#1"};
        QTest::newRow("text last, in any case")
            << QStringList{"1.0", "2025-01-01", "alpha", "Beta", "vcpkg-2024"};
        // Parts compare as numbers, 2 < 3 < 10, whatever zeros lead them. An empty version sorts
        // last when ascending.
        QTest::newRow("leading zeros; no version after the versions")
            << QStringList{"1.02", "1.3", "01.10", ""};
    }
    void versionOrder()
    {
        QFETCH(QStringList, ascending);
        QStringList shuffled = ascending;
        std::reverse(shuffled.begin(), shuffled.end());
        // After the reversal, a b c d e has become e d c b a, and the rotation makes it d c b a e,
        // so the input is in neither order. The list must not be empty, or begin() + 1 would lie
        // past its end.
        std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
        QStringList sorted = shuffled;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return compareVersions(a, b) < 0; });
        QCOMPARE(sorted, ascending);
        // This sort starts from the ascending result. Entries that wrongly compare as equal would
        // keep that order under a stable sort and so fail against the reversed list.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return compareVersions(b, a) < 0; });
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(sorted, descending);
        for (const QString &v : ascending)
            QCOMPARE(compareVersions(v, v), 0);
    }

    // Specs as the tool writes them, parsed and printed back.
    void packageSpecs_data()
    {
        // Each text must be in the form that toString writes, since the test expects it back
        // character for character.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("features");
        QTest::addColumn<QString>("triplet");
        QTest::newRow("name") << "zlib"
                              << "zlib" << QStringList() << QString();
        QTest::newRow("triplet") << "zlib:x64-linux"
                                 << "zlib" << QStringList() << "x64-linux";
        QTest::newRow("features and triplet") << "zlib[core,extra]:x64-linux"
                                              << "zlib" << QStringList{"core", "extra"} << "x64-linux";
        QTest::newRow("a feature row") << "tinyport2[extra]"
                                       << "tinyport2" << QStringList{"extra"} << QString();
        // Only the colon parts name and triplet. Dashes belong to either side.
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
        QCOMPARE(spec.toString(), text);
        // The features are left out: "zlib[core,extra]:x64-linux" gives "zlib:x64-linux". Without
        // a triplet there must be no trailing colon.
        QCOMPARE(spec.nameWithTriplet(), triplet.isEmpty() ? name : name + QLatin1Char(':') + triplet);
    }
};

// This main sets up a QCoreApplication only, so the tests need no display. The moc include after
// it is needed because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestFormats)
#include "TestFormats.moc"

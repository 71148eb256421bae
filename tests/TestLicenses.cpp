/*
 * Checks license reading, filtering, policy judgement and the two exports, the notices text and
 * the CSV, by comparing results with literal text. The tree tests write packages into a temporary
 * folder, read them back through readPackageLicenses or readPackageLicense, and hand those results
 * on to the filter and the notices. The policy tests need no tree: they pass strings straight to
 * parseLicensePolicy and judgeLicense. A function ending in _data fills the table for the test of
 * the same name, so its column names and types must match the QFETCH lines there.
 */
#include "FakeTool.h"

#include "app/FileHelpers.h"
#include "formats/PackageSpec.h"
#include "licenses/LicensePolicy.h"
#include "licenses/PackageLicenses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestLicenses : public QObject
{
    Q_OBJECT

private slots:
    // An installed tree as the tool leaves it, from the captured share folder:
    // the four overlay ports' licenses, a package without vcpkg.spdx.json and one
    // whose file is cut off; tinyport2 on two triplets.
    void installedLicenses()
    {
        QTemporaryDir installed;
        QString spdx = QString::fromUtf8(
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json"))));
        // Guards the replacements in port: if the capture no longer held this expression, they
        // would change nothing and the ports would all carry the captured license.
        QVERIFY(spdx.contains(QLatin1String("(Apache-2.0 OR MIT)")));
        // The package's triplet and name become the folder, so "tinyport2:x64-linux" is written
        // under x64-linux/share/tinyport2.
        auto put = [&](const QString &package, const QString &file, const QByteArray &bytes) {
            const QString folder = installed.filePath(
                QStringLiteral("%1/share/%2")
                    .arg(PackageSpec::parse(package).triplet, PackageSpec::parse(package).name));
            QDir().mkpath(folder);
            QFile out(folder + QLatin1Char('/') + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        // Works on a copy of the capture. The name is replaced with its quotes, so only a whole
        // JSON string "tinyport2" changes, not a longer one that contains it; the captured version
        // stays.
        auto port = [&](const QString &package, const QString &license, const QByteArray &copyright) {
            QString json = spdx;
            json.replace(QLatin1String("(Apache-2.0 OR MIT)"), license)
                .replace(QLatin1String("\"tinyport2\""),
                         QStringLiteral("\"%1\"").arg(PackageSpec::parse(package).name));
            put(package, QStringLiteral("vcpkg.spdx.json"), json.toUtf8());
            put(package, QStringLiteral("copyright"), copyright);
        };
        // Both triplets of tinyport2 get these same bytes, which the check for a single copy in
        // the notices depends on.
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
        // The JSON ends inside an open array, so the file is there but does not parse, unlike
        // vcpkg-cmake, which has no such file at all.
        put(QStringLiteral("broken:x64-linux"), QStringLiteral("vcpkg.spdx.json"), "{\"packages\": [");
        // The checks below pick results by index, so the result must keep this order: 1 is
        // tinyport2, 4 slowport, 5 vcpkg-cmake and 6 broken.
        const QStringList packages{"tinyport:x64-linux", "tinyport2:x64-linux", "tinyport2:x64-linux-dynamic",
                                   "tinyapp:x64-linux",  "slowport:x64-linux",  "vcpkg-cmake:x64-linux",
                                   "broken:x64-linux"};
        const QList<PackageLicense> licenses = readPackageLicenses(installed.path(), packages);
        QStringList shown;
        for (const PackageLicense &l : licenses)
            shown << l.package + QLatin1Char('=') +
                         (l.expression.isEmpty() ? QStringLiteral("not declared") : l.expression);
        // The parentheses around the whole captured expression are gone. The last three packages
        // all have an empty expression; only their problem text tells the causes apart.
        QCOMPARE(shown, (QStringList{"tinyport:x64-linux=MIT", "tinyport2:x64-linux=Apache-2.0 OR MIT",
                                     "tinyport2:x64-linux-dynamic=Apache-2.0 OR MIT",
                                     "tinyapp:x64-linux=BSD-3-Clause", "slowport:x64-linux=not declared",
                                     "vcpkg-cmake:x64-linux=not declared", "broken:x64-linux=not declared"}));
        QCOMPARE(licenses.at(1).version, QStringLiteral("2.1.0"));
        QVERIFY(licenses.at(4).problem.contains(QLatin1String("declares no license")));
        QVERIFY(licenses.at(5).problem.contains(QLatin1String("is missing")));
        QVERIFY(licenses.at(6).problem.contains(QLatin1String("cannot be read")));

        auto found = [&licenses](const QString &filter) {
            QStringList names;
            for (const PackageLicense &l : licenses)
                if (licenseFilterMatches(l, filter))
                    names << l.package;
            return names;
        };
        // An identifier inside an OR counts as a match, so "MIT" finds tinyport2 as well as
        // tinyport.
        QCOMPARE(found(QStringLiteral("MIT")),
                 (QStringList{"tinyport:x64-linux", "tinyport2:x64-linux", "tinyport2:x64-linux-dynamic"}));
        QCOMPARE(found(QStringLiteral("bsd-3-clause")), QStringList{"tinyapp:x64-linux"});
        // Each word has to match, though not in the same field: "apache-2.0" fits both tinyport2
        // entries, and "dynamic" leaves only the one whose triplet has it.
        QCOMPARE(found(QStringLiteral("apache-2.0 dynamic")), QStringList{"tinyport2:x64-linux-dynamic"});
        // The filter also takes the words that stand for an empty expression: slowport,
        // vcpkg-cmake and broken make three.
        QCOMPARE(found(QStringLiteral("not declared")).size(), 3);
        // Operators and parentheses are dropped and the order of appearance is kept. The exception
        // after WITH counts as an identifier of its own.
        QCOMPARE(licenseIds(
                     QStringLiteral("(GPL-2.0-or-later WITH Classpath-exception-2.0) AND (MIT OR BSL-1.0)")),
                 (QStringList{"GPL-2.0-or-later", "Classpath-exception-2.0", "MIT", "BSL-1.0"}));

        const QByteArray notices = thirdPartyNotices(licenses);
        QCOMPARE(notices.count(tinyport2Text.trimmed()), 1); // one text for both triplets
        QVERIFY(
            notices.contains("tinyport2 2.1.0 (x64-linux, x64-linux-dynamic)\nLicense: Apache-2.0 OR MIT"));
        // The notices are ordered by name, not by request, where tinyapp came after tinyport. The
        // blank after each name keeps "tinyport " from matching the tinyport2 heading.
        QVERIFY(notices.indexOf("tinyapp ") < notices.indexOf("tinyport "));
        // A second read of the same tree must give the same bytes, so nothing that changes between
        // runs may enter the notices.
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
        if ((kind == QLatin1String("fifo") || kind == QLatin1String("zero")) && TestPlatform::onWindows())
            QSKIP("Windows has no FIFOs nor /dev/zero");
        QTemporaryDir installed;
        const QString share = installed.filePath(QStringLiteral("x64-linux/share/odd"));
        QVERIFY(QDir().mkpath(share));
        for (const QString &name : {QStringLiteral("copyright"), QStringLiteral("vcpkg.spdx.json")}) {
            const QByteArray path = QFile::encodeName(share + QLatin1Char('/') + name);
            if (kind == QLatin1String("fifo")) {
                QVERIFY(TestPlatform::makeFifo(QFile::decodeName(path)));
            } else if (kind == QLatin1String("zero")) {
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QFile::decodeName(path)));
            } else {
                QFile file(QFile::decodeName(path));
                QVERIFY(file.open(QIODevice::WriteOnly));
                QVERIFY(file.resize(20 * 1000 * 1000));
                QVERIFY(file.seek(0));
                file.write(QByteArray(20 * 1000 * 1000, 'x'));
            }
        }
        // Returning at all is part of the test: a plain open of a FIFO waits for a writer, and a
        // read of /dev/zero never meets an end.
        const PackageLicense license = readPackageLicense(installed.path(), QStringLiteral("odd:x64-linux"));
        QCOMPARE(license.copyright, copyright);
        QCOMPARE(license.copyrightCut, cut);
        QVERIFY(license.expression.isEmpty());
        QVERIFY2(license.problem.contains(QLatin1String("cannot be read")), qPrintable(license.problem));
        if (cut)
            QVERIFY(copyrightText(license).endsWith(QLatin1String("KiB; this is its start)")));
    }

    // Expressions as SPDX reads them, against a policy that allows MIT, Apache-2.0,
    // BSL-1.0 and one exception of the GPL, and denies the GPL and LGPL.
    void licensePolicyVerdicts_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reason");
        // The verdicts travel through the table as int, the type of the column, and the test casts
        // the judged kind the same way before comparing.
        const int allowed = LicenseVerdict::Allowed, warned = LicenseVerdict::Warned,
                  denied = LicenseVerdict::Denied;
        QTest::newRow("allowed") << "MIT" << allowed << "allowed: MIT";
        // One allowed alternative is enough for OR, and the reason names only that one.
        QTest::newRow("OR with one allowed") << "MIT OR GPL-3.0-only" << allowed << "allowed: MIT";
        QTest::newRow("AND with one denied") << "MIT AND GPL-3.0-only" << denied << "denied: GPL-3.0-only";
        QTest::newRow("OR with both denied")
            << "GPL-3.0-only OR LGPL-2.1-only" << denied << "denied: GPL-3.0-only, LGPL-2.1-only";
        // AND binds tighter, so this reads as (GPL-3.0-only AND MIT) OR Apache-2.0: the left side
        // is denied, the right side allowed, and OR takes the right.
        QTest::newRow("AND before OR")
            << "GPL-3.0-only AND MIT OR Apache-2.0" << allowed << "allowed: Apache-2.0";
        QTest::newRow("parentheses first")
            << "GPL-3.0-only AND (MIT OR Apache-2.0)" << denied << "denied: GPL-3.0-only";
        QTest::newRow("outer parentheses, any case")
            << "(Apache-2.0 or MIT)" << allowed << "allowed: Apache-2.0, MIT";
        // The policy denies GPL-2.0-only alone but allows this pair, so the entry with its
        // exception must be looked up before the bare license.
        QTest::newRow("WITH the allowed exception") << "GPL-2.0-only WITH Classpath-exception-2.0" << allowed
                                                    << "allowed: GPL-2.0-only WITH Classpath-exception-2.0";
        // No entry names this pair, so the denied GPL-3.0-only decides, while the reason still
        // shows the expression with its exception.
        QTest::newRow("WITH another exception") << "GPL-3.0-only WITH GCC-exception-3.1" << denied
                                                << "denied: GPL-3.0-only WITH GCC-exception-3.1";
        // LGPL-2.1+ is not equal to the denied LGPL-2.1-only, so no entry decides it and the
        // policy's "undecided": "warn" applies.
        QTest::newRow("+ is kept: not the license named")
            << "LGPL-2.1+" << warned << "the policy does not decide LGPL-2.1+";
        QTest::newRow("LicenseRef") << "LicenseRef-vendor" << allowed << "allowed: LicenseRef-vendor";
        QTest::newRow("an unknown identifier") << "Zlib" << warned << "the policy does not decide Zlib";
        // AND takes the worse of its sides, and the reason leaves out MIT because it is not what
        // caused the warning.
        QTest::newRow("undecided beside allowed in AND")
            << "MIT AND Zlib" << warned << "the policy does not decide Zlib";
        QTest::newRow("not declared") << "" << denied << "no license is declared";
        // Text that does not parse is handled like an undecided license, here with a warning, and
        // is neither allowed nor taken as not declared.
        QTest::newRow("not an expression")
            << "MIT AND (BSD" << warned << "MIT AND (BSD is not an SPDX expression this program can read";
        // Nested as deep as a real license ever is, it is read; nested without end (a file made so), it is
        // not.
        const QString deep =
            QString(60, QLatin1Char('(')) + QStringLiteral("MIT") + QString(60, QLatin1Char(')'));
        QTest::newRow("nested deeply") << "BSL-1.0 AND " + deep << allowed << "allowed: BSL-1.0, MIT";
        const QString endless = QStringLiteral("MIT AND ") + QString(20000, QLatin1Char('(')) +
                                QStringLiteral("MIT") + QString(20000, QLatin1Char(')'));
        // The reason quotes the first 160 characters: the 8 of "MIT AND " and 152 opening
        // parentheses, then an ellipsis, so a huge expression cannot fill the message.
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
        // The rows above depend on these lists and on the two actions: "undecided" gives the
        // warnings and "not-declared" the denial of an empty expression.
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
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        // An empty expected text leaves the wording open: the test then asks only that some
        // problem is reported.
        QTest::newRow("not JSON") << QByteArray("{\"allowed\": [\"MIT\",]") << "";
        QTest::newRow("a license with a blank")
            << QByteArray(R"({"denied": ["GPL 3"]})")
            << "\"GPL 3\" is not an SPDX license identifier or LicenseRef-…";
        // An unknown member is an error and not skipped, otherwise "allow" written for "allowed"
        // would pass as a policy with no allowed licenses.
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
        odd.homepage = QStringLiteral("https://example.com/a,b?q=\"x\"");
        PackageLicense none;
        none.package = QStringLiteral("none:x64-linux");
        // A cell with a comma or a quote is wrapped in quotes and its own quotes are doubled. An
        // empty license becomes "not declared", while an empty version or homepage stays empty.
        // Rows end in CRLF.
        QCOMPARE(licensesCsv({odd, none}),
                 QByteArray("Package,Version,License,Homepage\r\n"
                            "odd:x64-linux,1.0,MIT,\"https://example.com/a,b?q=\"\"x\"\"\"\r\n"
                            "none:x64-linux,,not declared,\r\n"));
        // A cell a spreadsheet would take for a formula is written as text.
        PackageLicense formula;
        formula.package = QStringLiteral("=HYPERLINK(\"http://x\")");
        formula.version = QStringLiteral("-1");
        formula.expression = QStringLiteral("+MIT");
        formula.homepage = QStringLiteral("@SUM(A1)");
        // The apostrophe is put in front before the quoting, so in the first cell it stands inside
        // the quotes. The other three contain neither comma nor quote and are not wrapped.
        QCOMPARE(licensesCsv({formula}),
                 QByteArray("Package,Version,License,Homepage\r\n"
                            "\"'=HYPERLINK(\"\"http://x\"\")\",'-1,'+MIT,'@SUM(A1)\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLicenses)
#include "TestLicenses.moc"

/*
 * Checks the answers to why a package is installed and why its features are on, over small status
 * databases built in memory. paragraph() makes one entry, and joined entries form the dependency
 * graph of a row. parseInstalledStatus() turns that text into what whyInstalled() and
 * featureReasons() search, and the tests flatten the answers into strings that a row can state in
 * full. Manifests come from a hash through a lambda, so no port folders are needed.
 */
#include "CoreTestMain.h"

#include "why/FeatureReasons.h"
#include "why/WhyInstalled.h"

#include <QHash>

#include <QTest>

namespace {
// A status database paragraph: "name:triplet" and its Depends, core's or a feature's.
QByteArray paragraph(const char *package, const char *depends = "", const char *feature = nullptr)
{
    // The triplet is optional: "app:arm64-linux" gives both parts, while plain "app" falls back to
    // x64-linux where the Architecture line is written.
    const QList<QByteArray> spec = QByteArray(package).split(':');
    QByteArray text = "Package: " + spec.at(0) + "\n";
    // A package's own paragraph has a Version and a feature's has a Feature line instead. A
    // package with a feature therefore takes two calls with the same name.
    if (feature)
        text += QByteArray("Feature: ") + feature + "\n";
    else
        text += "Version: 1.0\n";
    // Tests the first character, so an empty string leaves the line out. The pointer itself must
    // not be null.
    if (*depends)
        text += QByteArray("Depends: ") + depends + "\n";
    // The blank line at the end closes the paragraph, which lets the results be joined with a
    // plain +.
    return text + "Architecture: " + spec.value(1, "x64-linux") + "\nStatus: install ok installed\n\n";
}
} // namespace

class TestWhy : public QObject
{
    Q_OBJECT
private slots:
    // Chains from what was asked down to a package, over status databases of the shapes that matter.
    void chains_data()
    {
        // "asked" lists the packages that were requested. topsToo lets a chain also start at a
        // package that nothing depends on, as the rows with an empty "asked" need.
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("topsToo");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("chains");
        QTest::addColumn<QString>("said"); // asked, leftover, or empty
        // app needs a and b, and both need c, so there are two ways from app down to c.
        const QByteArray diamond = paragraph("app", "a, b") + paragraph("a", "c") + paragraph("b", "c") + paragraph("c");
        // With deep on top, the two chains are equally long, and the one through a is expected
        // before the one through b.
        QTest::newRow("a diamond: both ways, shortest first")
            << (diamond + paragraph("deep", "app")) << QStringList{"deep:x64-linux"} << false << "c:x64-linux"
            << QStringList{"deep:x64-linux \u2192 app:x64-linux \u2192 a:x64-linux \u2192 c:x64-linux",
                           "deep:x64-linux \u2192 app:x64-linux \u2192 b:x64-linux \u2192 c:x64-linux"}
            << "";
        // tinyport2 itself needs nothing; its feature extra needs zlib. The chain has to name the
        // feature in brackets, or the step to zlib could not be explained.
        QTest::newRow("a feature pulls it in")
            << (paragraph("app", "tinyport2") + paragraph("tinyport2") + paragraph("tinyport2", "zlib", "extra") + paragraph("zlib"))
            << QStringList{"app:x64-linux"} << false << "zlib:x64-linux"
            << QStringList{"app:x64-linux \u2192 tinyport2:x64-linux[extra] \u2192 zlib:x64-linux"} << "";
        // A dependency that names its triplet leads out of the dependent's own: app is on
        // arm64-linux, vcpkg-cmake on x64-linux.
        QTest::newRow("a host dependency on another triplet")
            << (paragraph("app:arm64-linux", "vcpkg-cmake:x64-linux") + paragraph("vcpkg-cmake")) << QStringList() << true
            << "vcpkg-cmake:x64-linux" << QStringList{"app:arm64-linux \u2192 vcpkg-cmake:x64-linux"} << "";
        // Being asked for does not hide the chain from app, and a's own request adds no chain of a
        // single package.
        QTest::newRow("asked for itself, and pulled in too")
            << diamond << QStringList{"app:x64-linux", "a:x64-linux"} << false << "a:x64-linux"
            << QStringList{"app:x64-linux \u2192 a:x64-linux"} << "asked";
        // Nothing depends on old and it is not in "asked", so there is no chain and it counts as
        // left over, even though topsToo is set.
        QTest::newRow("left over in classic mode")
            << (diamond + paragraph("old")) << QStringList{"app:x64-linux"} << true << "old:x64-linux" << QStringList() << "leftover";
        // b's feature loop needs a again. A search that followed it would go a, b, a, b without
        // end; the expected chain passes each package once.
        QTest::newRow("a cycle through a feature ends")
            << (paragraph("a", "b") + paragraph("b") + paragraph("b", "a", "loop") + paragraph("top", "a")) << QStringList()
            << true << "b:x64-linux" << QStringList{"top:x64-linux \u2192 a:x64-linux \u2192 b:x64-linux"} << "";
        // The line "Versi" has no colon. The zlib paragraph after it must still be read, or the
        // chain would lack its target.
        QTest::newRow("a damaged paragraph does not hide the rest")
            << (paragraph("app", "zlib") + "Package: broken\nVersi\n\n" + paragraph("zlib")) << QStringList() << true
            << "zlib:x64-linux" << QStringList{"app:x64-linux \u2192 zlib:x64-linux"} << "";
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
        // The one "said" column sets both flags: an empty value demands that neither is set.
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
        const QByteArray tinyport2 = paragraph("tinyport2") + paragraph("tinyport2", "", "extra");
        // Starts with "=" so that a port name can be put in front to form the "name=json" entry.
        const QByteArray withDefault = R"(={"name": "tinyport2", "default-features": ["extra"], "features": {"extra": {"description": "x"}}})";
        QTest::newRow("a dependent asks for it")
            << (paragraph("app", "tinyport2") + tinyport2)
            << QStringList{"app={\n  \"name\": \"app\",\n  \"dependencies\": [\n    { \"name\": \"tinyport2\", \"features\": [\"extra\"] }\n  ]\n}"}
            << QStringList{"extra: app:x64-linux asks for it (its vcpkg.json, line 4)"};
        QTest::newRow("default features from the project")
            << tinyport2 << QStringList{"tinyport2" + withDefault, R"(={"dependencies": ["tinyport2"]})"}
            << QStringList{"extra: a default feature of tinyport2: the project does not say \"default-features\": false (its vcpkg.json, line 1)"};
        // The project turns the defaults off, but app's plain "tinyport2" entry leaves them on.
        // The reason must name app, and the project's entry must not be reported.
        QTest::newRow("off at the top, on by a dependent")
            << (paragraph("app", "tinyport2") + tinyport2)
            << QStringList{"tinyport2" + withDefault, R"(app={"dependencies": ["tinyport2"]})",
                           R"(={"dependencies": [{"name": "tinyport2", "default-features": false}, "app"]})"}
            << QStringList{"extra: a default feature of tinyport2: app:x64-linux does not say \"default-features\": false (its vcpkg.json, "
                           "line 1); only a change to that port (an overlay of it) or an override to a version of it that does can "
                           "turn it off"};
        // app itself has no dependency here. The request is found under its feature gui, both in
        // the database and in the manifest.
        QTest::newRow("through a feature of the dependent")
            << (paragraph("app", "") + paragraph("app", "tinyport2", "gui") + tinyport2)
            << QStringList{R"(app={"features": {"gui": {"dependencies": [{"name": "tinyport2", "features": ["extra"]}]}}})"}
            << QStringList{"extra: app:x64-linux asks for it (its vcpkg.json, line 1)"};
        // Without a manifest the database still shows that app depends on tinyport2, so the answer
        // says that much instead of being empty.
        QTest::newRow("a dependent's manifest not found")
            << (paragraph("app", "tinyport2") + tinyport2) << QStringList()
            << QStringList{"extra: app:x64-linux depends on it; its vcpkg.json was not found"};
    }

    void featureReasons()
    {
        QFETCH(QByteArray, status);
        QFETCH(QStringList, manifests);
        QFETCH(QStringList, reasons);
        QHash<QString, QByteArray> byName;
        // Splits at the first "=" and keeps later ones in the JSON. An entry that begins with "="
        // gets the empty name, which stands for the project.
        for (const QString &manifest : manifests)
            byName.insert(manifest.section(QLatin1Char('='), 0, 0), manifest.section(QLatin1Char('='), 1).toUtf8());
        // The leading :: is needed because this slot has the same name and would hide the
        // function. For an unknown port the lambda returns an empty array.
        const QList<FeatureReason> found = ::featureReasons(parseInstalledStatus({status}), QStringLiteral("tinyport2:x64-linux"),
                                                            [&byName](const QString &port) { return byName.value(port); }, true);
        QStringList shown;
        for (const FeatureReason &reason : found)
            for (const QString &why : reason.reasons)
                shown << reason.feature + QStringLiteral(": ") + why;
        QCOMPARE(shown, reasons);
    }

    // Many ways down: the answer is cut at the limit and says so.
    void manyChainsAreCut()
    {
        // top needs ten packages, each of those needs the same ten others, and these need leaf: 10
        // x 10 = 100 chains, far above the limit of 20 passed below.
        QByteArray status = paragraph("top", "m0, m1, m2, m3, m4, m5, m6, m7, m8, m9");
        for (int i = 0; i < 10; ++i)
            status += paragraph(QByteArray("m" + QByteArray::number(i)).constData(), "n0, n1, n2, n3, n4, n5, n6, n7, n8, n9");
        for (int i = 0; i < 10; ++i)
            status += paragraph(QByteArray("n" + QByteArray::number(i)).constData(), "leaf");
        status += paragraph("leaf");
        const WhyAnswer answer = whyInstalled(parseInstalledStatus({status}), "leaf:x64-linux", {}, true, 20);
        QCOMPARE(answer.chains.size(), 20);
        QVERIFY(answer.cut);
        // A package that is not in the database is reported through "problem", which the rows of
        // chains() require to be empty.
        QCOMPARE(whyInstalled(parseInstalledStatus({status}), "gone:x64-linux", {}, true).problem,
                 QStringLiteral("gone:x64-linux is not installed"));
    }
};

TARNWICK_CORE_TEST_MAIN(TestWhy)
#include "TestWhy.moc"

#include "CoreTestMain.h"

#include "why/WhyInstalled.h"

#include <QTest>

namespace {
// A status database paragraph: "name:triplet" and its Depends, core's or a feature's.
QByteArray paragraph(const char *package, const char *depends = "", const char *feature = nullptr)
{
    const QList<QByteArray> spec = QByteArray(package).split(':');
    QByteArray text = "Package: " + spec.at(0) + "\n";
    if (feature)
        text += QByteArray("Feature: ") + feature + "\n";
    else
        text += "Version: 1.0\n";
    if (*depends)
        text += QByteArray("Depends: ") + depends + "\n";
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
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("topsToo");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("chains");
        QTest::addColumn<QString>("said"); // asked, leftover, or empty
        const QByteArray diamond = paragraph("app", "a, b") + paragraph("a", "c") + paragraph("b", "c") + paragraph("c");
        QTest::newRow("a diamond: both ways, shortest first")
            << (diamond + paragraph("deep", "app")) << QStringList{"deep:x64-linux"} << false << "c:x64-linux"
            << QStringList{"deep:x64-linux \u2192 app:x64-linux \u2192 a:x64-linux \u2192 c:x64-linux",
                           "deep:x64-linux \u2192 app:x64-linux \u2192 b:x64-linux \u2192 c:x64-linux"}
            << "";
        QTest::newRow("a feature pulls it in")
            << (paragraph("app", "tinyport2") + paragraph("tinyport2") + paragraph("tinyport2", "zlib", "extra") + paragraph("zlib"))
            << QStringList{"app:x64-linux"} << false << "zlib:x64-linux"
            << QStringList{"app:x64-linux \u2192 tinyport2:x64-linux[extra] \u2192 zlib:x64-linux"} << "";
        QTest::newRow("a host dependency on another triplet")
            << (paragraph("app:arm64-linux", "vcpkg-cmake:x64-linux") + paragraph("vcpkg-cmake")) << QStringList() << true
            << "vcpkg-cmake:x64-linux" << QStringList{"app:arm64-linux \u2192 vcpkg-cmake:x64-linux"} << "";
        QTest::newRow("asked for itself, and pulled in too")
            << diamond << QStringList{"app:x64-linux", "a:x64-linux"} << false << "a:x64-linux"
            << QStringList{"app:x64-linux \u2192 a:x64-linux"} << "asked";
        QTest::newRow("left over in classic mode")
            << (diamond + paragraph("old")) << QStringList{"app:x64-linux"} << true << "old:x64-linux" << QStringList() << "leftover";
        QTest::newRow("a cycle through a feature ends")
            << (paragraph("a", "b") + paragraph("b") + paragraph("b", "a", "loop") + paragraph("top", "a")) << QStringList()
            << true << "b:x64-linux" << QStringList{"top:x64-linux \u2192 a:x64-linux \u2192 b:x64-linux"} << "";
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
        QCOMPARE(answer.asked, said == QLatin1String("asked"));
        QCOMPARE(answer.leftover, said == QLatin1String("leftover"));
        QVERIFY(answer.problem.isEmpty());
    }

    // Many ways down: the answer is cut at the limit and says so.
    void manyChainsAreCut()
    {
        QByteArray status = paragraph("top", "m0, m1, m2, m3, m4, m5, m6, m7, m8, m9");
        for (int i = 0; i < 10; ++i)
            status += paragraph(QByteArray("m" + QByteArray::number(i)).constData(), "n0, n1, n2, n3, n4, n5, n6, n7, n8, n9");
        for (int i = 0; i < 10; ++i)
            status += paragraph(QByteArray("n" + QByteArray::number(i)).constData(), "leaf");
        status += paragraph("leaf");
        const WhyAnswer answer = whyInstalled(parseInstalledStatus({status}), "leaf:x64-linux", {}, true, 20);
        QCOMPARE(answer.chains.size(), 20);
        QVERIFY(answer.cut);
        QCOMPARE(whyInstalled(parseInstalledStatus({status}), "gone:x64-linux", {}, true).problem,
                 QStringLiteral("gone:x64-linux is not installed"));
    }
};

TARNWICK_CORE_TEST_MAIN(TestWhy)
#include "TestWhy.moc"

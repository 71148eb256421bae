/*
 * Checks how a port's "supports" expression is judged against a triplet, first through
 * PortSupport's functions and then through SupportController. The direct tests pass expressions in
 * as text, or read them from vcpkg.json files that writePort lays out in a temporary registry. The
 * controller test sets a triplet, starts a read and waits for the judged signal, whose latest
 * argument last() unpacks. That argument type has to be registered in initTestCase before a spy
 * can record it.
 */
#include "supports/PortSupport.h"
#include "supports/SupportController.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Which ports a triplet cannot build, from their port files' "supports".
using Reasons = QHash<QString, QString>;

class TestPortSupport : public QObject
{
    Q_OBJECT

    static Reasons last(const QSignalSpy &spy)
    {
        // With no signal recorded yet the result is an empty hash, the same as a judgement that
        // refuses nothing.
        return spy.isEmpty() ? Reasons() : spy.last().first().value<Reasons>();
    }

    static void writePort(const QDir &root, const QString &name, const QByteArray &json)
    {
        // A failed QVERIFY leaves only this helper; the calling test runs on, though it is marked
        // as failed.
        QVERIFY(root.mkpath(QStringLiteral("ports/") + name));
        QFile file(root.filePath(QStringLiteral("ports/%1/vcpkg.json").arg(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

private slots:
    // Qt 5 records a signal's argument only of a type registered at run time.
    void initTestCase() { qRegisterMetaType<Reasons>("QHash<QString,QString>"); }

    void judgedPerTriplet_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("triplet");
        QTest::addColumn<bool>("unsupported");
        QTest::newRow("windows only, on linux") << "windows & !xbox"
                                                << "x64-linux" << true;
        QTest::newRow("windows only, on windows") << "windows & !xbox"
                                                  << "x64-windows" << false;
        QTest::newRow("not arm, on arm64") << "!arm"
                                           << "arm64-linux" << true;
        QTest::newRow("linux or osx, on osx") << "linux | osx"
                                              << "arm64-osx" << false;
        QTest::newRow("static only, dynamic triplet") << "static"
                                                      << "x64-linux-dynamic" << true;
        // An expression that cannot be parsed must not block a port, so false is expected here.
        QTest::newRow("unreadable holds") << "windows &&& ("
                                          << "x64-linux" << false;
    }

    void judgedPerTriplet()
    {
        QFETCH(QString, expression);
        QFETCH(QString, triplet);
        const QHash<QString, QString> got = PortSupport::unsupportedFor({{QStringLiteral("atl"), expression}},
                                                                        triplet, QStringLiteral("x64-linux"));
        QTEST(got.contains(QStringLiteral("atl")), "unsupported");
    }

    // Only port files that have the key count; a broken or missing one is no reason.
    void readFromTheRegistry()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        writePort(dir, QStringLiteral("atl"), R"({"name": "atl", "supports": "windows & !uwp"})");
        writePort(dir, QStringLiteral("zlib"), R"({"name": "zlib", "version": "1.3"})");
        writePort(dir, QStringLiteral("broken"), R"({"name": "broken", "supports": )");
        const QHash<QString, QString> read =
            PortSupport::readExpressions(root.path(), {"atl", "zlib", "broken", "nowhere"});
        // zlib lacks the key, broken holds cut JSON and nowhere has no file, which leaves atl
        // alone.
        QCOMPARE(read, (Reasons{{"atl", "windows & !uwp"}}));
        QCOMPARE(PortSupport::reason("atl", "windows & !uwp", "x64-linux"),
                 QStringLiteral("atl cannot be built for x64-linux: it supports windows & !uwp"));
    }

    // Read off the thread, judged again for each triplet; a plan's packages refused by name.
    void theControllerJudgesEachTriplet()
    {
        QTemporaryDir root;
        writePort(QDir(root.path()), QStringLiteral("atl"), R"({"name": "atl", "supports": "windows"})");
        SupportController controller;
        QSignalSpy judged(&controller, &SupportController::judged);
        controller.setTriplet(QStringLiteral("x64-linux"));
        controller.readPorts(root.path(), {"atl", "zlib"});
        QTRY_VERIFY(!last(judged).isEmpty());
        QCOMPARE(last(judged).keys(), QStringList{"atl"});
        // atl[core]:x64-linux is matched by its bare name, zlib has no reason, and atl:x64-windows
        // names another triplet than the judged one, so one message comes back.
        QCOMPARE(controller.refusals({"atl[core]:x64-linux", "zlib:x64-linux", "atl:x64-windows"}, QString()),
                 QStringList{"atl cannot be built for x64-linux: it supports windows"});
        // A name without a triplet takes the one given as second argument.
        QCOMPARE(controller.refusals({"atl"}, QStringLiteral("x64-linux")).size(), 1);
        controller.setTriplet(QStringLiteral("x64-windows"));
        // No waiting here: the new judgement must arrive before setTriplet returns, from the
        // expressions read earlier.
        QVERIFY(last(judged).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPortSupport)
#include "TestPortSupport.moc"

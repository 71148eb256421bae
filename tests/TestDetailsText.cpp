/*
 * Checks wholeDescription() row by row: each row gives a list row, the text shown there and the
 * text expected back. The test writes a small registry of two port files into a temporary folder,
 * so nothing installed on the machine affects the answer. Where the shown text must not be
 * completed, the expected text equals the shown one.
 */
#include "details/WholeDescription.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDetailsText : public QObject
{
    Q_OBJECT

private slots:
    // A description the tool's list cut, made whole from the registry's port
    // file only when that file's text starts as the cut one does.
    void wholeDescriptions_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        const QString whole = QStringLiteral("Second tiny offline test port, with an optional extra header");
        const QString cut = QStringLiteral("Second tiny offline test port, with an optional ...");
        QTest::newRow("installed package") << "tinyport2:x64-linux" << cut << whole;
        QTest::newRow("search row") << "tinyport2" << cut << whole;
        // The text comes from the feature's own entry in the port file, not from the port's
        // description.
        QTest::newRow("feature") << "tinyport2[extra]:x64-linux"
                                 << "Install an extra header that ..."
                                 << "Install an extra header that no one needs";
        // The file holds an array here, so the cut text matches only after "First part." and
        // "Second part." are joined with a space.
        QTest::newRow("second paragraph joined") << "paragraphs"
                                                 << "First part. Second ..."
                                                 << "First part. Second part.";
        // A true beginning of the port's text, but without the closing dots it counts as complete
        // and comes back unchanged.
        QTest::newRow("not cut") << "tinyport2"
                                 << "Second tiny"
                                 << "Second tiny";
        QTest::newRow("registry says otherwise") << "tinyport2"
                                                 << "An older text ..."
                                                 << "An older text ...";
        QTest::newRow("no such port (an overlay)") << "overlayport" << cut << cut;
        QTest::newRow("unknown feature") << "tinyport2[none]" << cut << cut;
        QTest::newRow("a cut name is no port")
            << "tinyport-long-name-to-show-list-truncation:x64-..." << cut << cut;
        QTest::newRow("a name leaving the folder") << "../tinyport2" << cut << cut;
    }
    void wholeDescriptions()
    {
        QTemporaryDir root;
        // A failing QVERIFY leaves just this lambda, which must therefore return nothing. The file
        // is closed, and so flushed, when the lambda ends, before wholeDescription() reads it.
        const auto port = [&root](const char *name, const QByteArray &json) {
            QVERIFY(QDir(root.path()).mkpath(QStringLiteral("ports/") + QLatin1String(name)));
            QFile file(root.filePath(QStringLiteral("ports/%1/vcpkg.json").arg(QLatin1String(name))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
        };
        port("tinyport2", R"({"name": "tinyport2", "version": "0.2.0",
            "description": "Second tiny offline test port, with an optional extra header",
            "features": {"extra": {"description": "Install an extra header that no one needs"}}})");
        port("paragraphs",
             R"({"name": "paragraphs", "version": "1", "description": ["First part.", "Second part."]})");
        QFETCH(QString, row);
        QFETCH(QString, shown);
        QTEST(wholeDescription(root.path(), row, shown), "expected");
    }
};

QTEST_GUILESS_MAIN(TestDetailsText)
#include "TestDetailsText.moc"

/*
 * Checks that file icons come from Windows with something drawn in them, and that an executable's
 * icon is looked up anew on each request. The first test asks platformFileIcon directly; the
 * second wraps it in a counter and passes that to fileTypeIconWith.
 */
#include "TestMain.h"

#include "window/FileTypeIcon.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// The shell's own icons, asked of Windows itself (SHGetFileInfo under Wine): what the pane and the
// dialogs put beside a path.
class TestShellIconsWin : public QObject
{
    Q_OBJECT

    static bool painted(const QIcon &icon)
    {
        // An icon can be non-null and still show nothing, so one pixel that is not fully
        // transparent is required. An empty pixmap has no rows and gives false.
        const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return true;
        return false;
    }

private slots:
    void eachKindOfPathHasTheShellsIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("directory");
        QTest::newRow("the command interpreter")
            << QDir::fromNativeSeparators(qEnvironmentVariable("ComSpec")) << false;
        QTest::newRow("a folder") << QDir::tempPath() << true;
        // The file need not exist: the suffix has to be enough.
        QTest::newRow("a text file, by its suffix alone") << QStringLiteral("C:/nowhere/notes.txt") << false;
    }

    void eachKindOfPathHasTheShellsIcon()
    {
        QFETCH(QString, path);
        QFETCH(bool, directory);
        // Without ComSpec the path would be empty, and the icon checks would fail for a misleading
        // reason.
        QVERIFY2(!path.isEmpty(), "ComSpec is unset");
        const QIcon icon = platformFileIcon(path, directory);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QVERIFY2(painted(icon), qPrintable(path));
    }

    // Executables carry icons of their own: never cached under their suffix, asked each time.
    void theCommandInterpretersIconIsAskedEachTime()
    {
        // Icons kept from earlier lookups could lower the count.
        clearFileIconCache();
        const QString comSpec = QDir::fromNativeSeparators(qEnvironmentVariable("ComSpec"));
        int asked = 0;
        const FileIconLookup counting = [&](const QString &path, bool directory) {
            ++asked;
            return platformFileIcon(path, directory);
        };
        QVERIFY(painted(fileTypeIconWith(comSpec, counting)));
        QVERIFY(painted(fileTypeIconWith(comSpec, counting)));
        // A cached first answer would leave this at 1.
        QCOMPARE(asked, 2);
        QVERIFY(painted(fileTypeIcon(comSpec)));
    }
};

TARNWICK_TEST_MAIN(TestShellIconsWin)
#include "TestShellIconsWin.moc"

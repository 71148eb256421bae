#include "FakeTool.h"
#include "PlacedWindow.h"
#include "TestMain.h"

#include "app/FileHelpers.h"
#include "app/Look.h"
#include "app/Settings.h"
#include "window/UIMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>
#include <QWindow>

// Against a real window on a real (virtual) X display, as the user drags it.
class TestFramelessX11 : public QObject
{
    Q_OBJECT

    QScopedPointer<UIMainWindow> window;

    void press(const QPoint &local) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, local); }
    void moveTo(const QPoint &local) { QTest::mouseMove(window->windowHandle(), local); }
    void release(const QPoint &local)
    {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, local);
    }
    // A user's release comes where the last move left the pointer, wherever the window went.
    void drag(const QPoint &startLocal, const QPoint &delta)
    {
        const QPoint target = window->mapToGlobal(startLocal) + delta;
        press(startLocal);
        moveTo(startLocal + delta);
        QTest::qWait(100);
        release(window->mapFromGlobal(target));
    }
    QPoint localOf(QWidget *w) { return w->mapTo(window.data(), w->rect().center()); }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }

    void init()
    {
        QVERIFY(showPlacedWindow(window));
        QTRY_COMPARE(window->pos(), QPoint(100, 100));
    }

    void cleanup() { window.reset(); }

    void draggingTheCaptionMovesTheWindow()
    {
        const QPoint start = localOf(window->findChild<QLabel *>("title_label"));
        drag(start, QPoint(60, 40));
        QTRY_COMPARE(window->pos(), QPoint(160, 140));
        QCOMPARE(window->size(), QSize(800, 600));
    }

    void pressingAChildButtonDoesNotMove()
    {
        const QPoint start = localOf(window->findChild<QPushButton *>("titile_max_button"));
        drag(start, QPoint(60, 40));
        // A drag on the caption after it lands where it alone would put the window:
        // a move of the first would have gone to the display before it.
        drag(localOf(window->findChild<QLabel *>("title_label")), QPoint(10, 10));
        QTRY_COMPARE(window->pos(), QPoint(110, 110));
    }

    void rightBandResizes()
    {
        const QPoint start(window->width() - 2, window->height() / 2);
        drag(start, QPoint(50, 0));
        QTRY_COMPARE(window->size(), QSize(850, 600));
        QCOMPARE(window->pos(), QPoint(100, 100));
    }

    void bottomLeftCornerResizesBothWays()
    {
        const QPoint start(1, window->height() - 2);
        drag(start, QPoint(-30, 20));
        QTRY_COMPARE(window->size(), QSize(830, 620));
        QCOMPARE(window->pos(), QPoint(70, 100));
    }

    void bandsShowResizeCursors()
    {
        const QList<QPair<QPoint, Qt::CursorShape>> points{
            {{window->width() - 2, 300}, Qt::SizeHorCursor},
            {{400, window->height() - 1}, Qt::SizeVerCursor},
            {{1, 1}, Qt::SizeFDiagCursor},
            {{window->width() - 1, window->height() - 1}, Qt::SizeFDiagCursor},
            {{1, window->height() - 2}, Qt::SizeBDiagCursor}};
        for (const auto &p : points) {
            moveTo(p.first);
            QCOMPARE(window->windowHandle()->cursor().shape(), p.second);
        }
        moveTo(QPoint(400, 300));
        QVERIFY(window->windowHandle()->cursor().shape() != Qt::SizeHorCursor);
    }

    void maximisedWindowNeitherMovesNorResizes()
    {
        window->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(window->isMaximized());
        const QRect before = window->geometry();
        const QPoint start = localOf(window->findChild<QLabel *>("title_label"));
        drag(start, QPoint(60, 40));
        const QPoint edge(window->width() - 2, window->height() / 2);
        drag(edge, QPoint(-50, 0));
        // The program moves and resizes in the mouse handlers themselves, and a
        // move or resize of its own would have ended the maximised state there.
        QVERIFY(window->isMaximized());
        QCOMPARE(window->geometry(), before);
    }

    void doubleClickOnTheCaptionMaximisesAndBack()
    {
        const QPoint title = localOf(window->findChild<QLabel *>("title_label"));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, title);
        QTRY_VERIFY(window->isMaximized());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint again = localOf(window->findChild<QLabel *>("title_label"));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, again);
        QTRY_VERIFY(!window->isMaximized());
        QTRY_COMPARE(window->pos(), QPoint(100, 100));
        // A double click on a button of the caption is two clicks on the button.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           localOf(window->findChild<QWidget *>("edit_vcpkg_path")));
        QVERIFY(!window->isMaximized()); // the caption's double click maximises in its handler
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR", QDir::currentPath());
        QDir().mkpath(folder);
        QTest::qWait(100);
        const QPixmap shot =
            window->screen()->grabWindow(0, window->x(), window->y(), window->width(), window->height());
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("main-window.png"))));
        // The dark palette is on screen, not a blank frame.
        const QImage image = shot.toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 40).red() < 80, true);
    }

    // Tooltips carry the status bar's outcomes and the path's reasons: their
    // text must stand out from their ground with no style sheet, after F5 with a
    // sheet that says nothing of tooltips, and with one that styles them itself.
    void tooltipsCanBeRead_data()
    {
        QTest::addColumn<QByteArray>("sheet"); // style.qss; empty: none
        QTest::newRow("no style sheet") << QByteArray();
        QTest::newRow("a sheet without a tooltip rule") << QByteArray("QPushButton { color: #abcdef; }\n");
        QTest::newRow("a sheet with its own tooltip rule")
            << QByteArray("QToolTip { color: black; background: #ffff80; }\n");
    }
    void tooltipsCanBeRead()
    {
        QFETCH(QByteArray, sheet);
        if (!sheet.isEmpty())
            QVERIFY(writeFileAtomically(QStringLiteral("style.qss"), sheet));
        reloadStyleSheet();
        QFile::remove(QStringLiteral("style.qss"));
        QToolTip::showText(window->mapToGlobal(QPoint(40, 40)),
                           QStringLiteral("1 failed: zlib (the source could not be downloaded)"),
                           window.data());
        QWidget *tip = nullptr;
        QTRY_VERIFY((tip = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    return w;
            return static_cast<QWidget *>(nullptr);
        }()));
        const QImage picture = tip->grab().toImage();
        QToolTip::hideText();
        // Inside the border: the ground's colour, and the text's, far enough from it to read.
        const QColor ground = picture.pixelColor(3, picture.height() / 2);
        int far = 0;
        for (int y = 2; y < picture.height() - 2; ++y)
            for (int x = 2; x < picture.width() - 2; ++x) {
                const QColor c = picture.pixelColor(x, y);
                const int distance = qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) +
                                     qAbs(c.blue() - ground.blue());
                far += distance > 200 ? 1 : 0;
            }
        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR"))
            picture.save(
                qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + QStringLiteral("/tooltip-") +
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
                QStringLiteral(".png"));
        QVERIFY2(
            far > 50,
            qPrintable(
                QStringLiteral("%1 text pixels stand out from the ground %2").arg(far).arg(ground.name())));
        qApp->setStyleSheet(QString());
    }
};

TARNWICK_TEST_MAIN(TestFramelessX11)
#include "TestFramelessX11.moc"

#include "FakeTool.h"
#include "PlacedWindow.h"
#include "TestMain.h"

#include "app/Look.h"
#include "app/core/Settings.h"
#include "window/UIMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QWindow>

// Against a real window on a real (virtual) X display, as the user drags it.
class TestFramelessX11 : public QObject
{
    Q_OBJECT

    QScopedPointer<UIMainWindow> window;

    void press(const QPoint &local) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, local); }
    void moveTo(const QPoint &local) { QTest::mouseMove(window->windowHandle(), local); }
    void release(const QPoint &local) { QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, local); }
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
        QTest::qWait(200);
        QCOMPARE(window->pos(), QPoint(100, 100));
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
        QTest::qWait(200);
        const QRect before = window->geometry();
        const QPoint start = localOf(window->findChild<QLabel *>("title_label"));
        drag(start, QPoint(60, 40));
        const QPoint edge(window->width() - 2, window->height() / 2);
        drag(edge, QPoint(-50, 0));
        QTest::qWait(200);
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
        QTest::qWait(200);
        QVERIFY(!window->isMaximized());
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR", QDir::currentPath());
        QDir().mkpath(folder);
        QTest::qWait(100);
        const QPixmap shot = window->screen()->grabWindow(0, window->x(), window->y(), window->width(),
                                                          window->height());
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("main-window.png"))));
        // The dark palette is on screen, not a blank frame.
        const QImage image = shot.toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 40).red() < 80, true);
    }
};

TARNWICK_TEST_MAIN(TestFramelessX11)
#include "TestFramelessX11.moc"

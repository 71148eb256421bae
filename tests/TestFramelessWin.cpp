#include "PlacedWindow.h"
#include "TestMain.h"

#include "window/FramelessHitTest.h"
#include "window/UIMainWindow.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <windows.h>

// The main window's own hit test and frame as Windows asks for them: real WM_NCHITTEST and
// WM_NCCALCSIZE messages sent to its window (under Wine on a display of the test's own).
class TestFramelessWin : public QObject
{
    Q_OBJECT

    QScopedPointer<UIMainWindow> window;

    HWND handle() const { return reinterpret_cast<HWND>(window->winId()); }
    RECT frame() const
    {
        RECT r;
        GetWindowRect(handle(), &r);
        return r;
    }
    // Windows asks with the pointer there: the caption's widget is found under it.
    int hitAt(const QPoint &screen)
    {
        QCursor::setPos(screen);
        QTest::qWait(20);
        return int(SendMessageW(handle(), WM_NCHITTEST, 0, MAKELPARAM(screen.x(), screen.y())));
    }
    QPoint screenCentreOf(const char *name) const
    {
        auto *widget = window->findChild<QWidget *>(QLatin1String(name));
        return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint();
    }

private slots:
    void init()
    {
        QVERIFY(showPlacedWindow(window));
        QTRY_VERIFY(window->windowHandle()->isExposed());
    }

    void cleanup() { window.reset(); }

    // The hit test's table on the real window: the 4-pixel bands and corners, the caption, and what
    // lies on the caption but is no caption (a button: the client's).
    void nativeHitTest_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("expected");
        QTest::newRow("left band") << "left" << int(HTLEFT);
        QTest::newRow("right band") << "right" << int(HTRIGHT);
        QTest::newRow("top band") << "top" << int(HTTOP);
        QTest::newRow("bottom band") << "bottom" << int(HTBOTTOM);
        QTest::newRow("top left corner") << "top left" << int(HTTOPLEFT);
        QTest::newRow("bottom right corner") << "bottom right" << int(HTBOTTOMRIGHT);
        QTest::newRow("the title") << "title_label" << int(HTCAPTION);
        QTest::newRow("the close button") << "titile_close_button" << int(HTCLIENT);
        QTest::newRow("past the band, inside") << "inside" << int(HTCLIENT);
    }
    void nativeHitTest()
    {
        QFETCH(QString, where);
        QFETCH(int, expected);
        const RECT r = frame();
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        const QHash<QString, QPoint> points{
            {QStringLiteral("left"), {int(r.left) + 1, midY}},
            {QStringLiteral("right"), {int(r.right) - 2, midY}},
            {QStringLiteral("top"), {midX, int(r.top) + 1}},
            {QStringLiteral("bottom"), {midX, int(r.bottom) - 2}},
            {QStringLiteral("top left"), {int(r.left), int(r.top)}},
            {QStringLiteral("bottom right"), {int(r.right) - 1, int(r.bottom) - 1}},
            {QStringLiteral("inside"), {int(r.left) + 200, midY}},
        };
        const QPoint point =
            points.contains(where) ? points.value(where) : screenCentreOf(where.toLatin1().constData());
        QVERIFY(!point.isNull());
        // Whatever Windows' own default would answer, the window answers a band or its caption itself.
        QCOMPARE(hitAt(point), expected);
    }

    // Maximised, the bands are gone and Windows' own answer stands; a double click on the caption
    // brings the window back to the size it had.
    void maximisedThenRestoredByADoubleClick()
    {
        const QSize normal = window->size();
        window->toggleMaximized();
        QTRY_VERIFY(window->isMaximized());
        const RECT r = frame();
        QVERIFY(hitAt({int(r.left) + 1, (r.top + r.bottom) / 2}) != HTLEFT);
        const QPoint title = screenCentreOf("title_label");
        QCursor::setPos(title);
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(title));
        QTRY_VERIFY(!window->isMaximized());
        QTRY_COMPARE(window->size(), normal);
    }

    // No title bar or frame of Windows' own: the client area is the whole window (its top a pixel
    // up, as the frame's shadow needs), and Windows is told to redraw it whole.
    void noTitleBarOfWindowsOwn()
    {
        const RECT r = frame();
        NCCALCSIZE_PARAMS params = {};
        params.rgrc[0] = r;
        const LRESULT answer = SendMessageW(handle(), WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        QCOMPARE(int(params.rgrc[0].top), clientTopFor(int(r.top)));
        QCOMPARE(params.rgrc[0].left, r.left);
        QCOMPARE(params.rgrc[0].right, r.right);
        QCOMPARE(params.rgrc[0].bottom, r.bottom);
        QCOMPARE(long(answer), nonClientRedraw);
    }
};

TARNWICK_TEST_MAIN(TestFramelessWin)
#include "TestFramelessWin.moc"

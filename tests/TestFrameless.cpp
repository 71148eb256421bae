/*
 * Checks the window's geometry helpers as plain functions, with no window on screen: which edge,
 * corner or caption a screen point hits, how a packed message parameter becomes a point, and where
 * the client area's top goes. Qt Test pairs each _data slot with the slot of the same name and
 * runs that slot once per row. The last test instead sends hover events straight to a button and
 * reads its flat state after each.
 */
#include "window/FramelessHitTest.h"
#include "window/QtFlatPushButton.h"

#include <QApplication>
#include <QHoverEvent>
#include <QTest>

class TestFrameless : public QObject
{
    Q_OBJECT
private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("overCaption");
        QTest::addColumn<int>("expected");

        // An axis can be resized only while its minimum and maximum differ. The 800 by 0 and 800
        // by 16777215 pair therefore pins the width and leaves the height free.
        const QSize none(0, 0), unlimited(16777215, 16777215);
        const QSize fixedWidth(800, 0), fixedWidthMax(800, 16777215), fixedBoth(800, 600);
        // The expected value comes early in the parameters so that the two flags can have
        // defaults, but it is streamed last: the stream must follow the order of the addColumn
        // calls.
        auto row = [&](const char *name, QPoint p, int expected, QSize mn, QSize mx, bool max = false,
                       bool caption = false) {
            QTest::newRow(name) << p << mn << mx << max << caption << expected;
        };
        // The bands are 4 pixels wide inside a window spanning x 100 to 899: left covers 100 to
        // 103, right covers 896 to 899. At 900 the point is already outside.
        row("left edge", {101, 300}, HitLeft, none, unlimited);
        row("left band inner", {103, 300}, HitLeft, none, unlimited);
        row("past left band", {104, 300}, HitNone, none, unlimited);
        row("right edge", {899, 300}, HitRight, none, unlimited);
        row("right band inner", {896, 300}, HitRight, none, unlimited);
        row("past right band", {895, 300}, HitNone, none, unlimited);
        row("outside right", {900, 300}, HitNone, none, unlimited);
        row("top", {500, 100}, HitTop, none, unlimited);
        row("bottom", {500, 699}, HitBottom, none, unlimited);
        row("top left", {100, 100}, HitTopLeft, none, unlimited);
        row("top right", {899, 100}, HitTopRight, none, unlimited);
        row("bottom left", {100, 699}, HitBottomLeft, none, unlimited);
        row("bottom right", {899, 699}, HitBottomRight, none, unlimited);
        row("caption", {500, 300}, HitCaption, none, unlimited, false, true);
        row("band beats caption", {101, 300}, HitLeft, none, unlimited, false, true);
        row("fixed width: left", {101, 300}, HitNone, fixedWidth, fixedWidthMax);
        row("fixed width: right", {899, 300}, HitNone, fixedWidth, fixedWidthMax);
        // With the width pinned a corner loses its sideways half, and the free height still gives
        // the plain top or bottom edge.
        row("fixed width: corner is top", {100, 100}, HitTop, fixedWidth, fixedWidthMax);
        row("fixed width: corner is bottom", {899, 699}, HitBottom, fixedWidth, fixedWidthMax);
        row("fixed width: top", {500, 100}, HitTop, fixedWidth, fixedWidthMax);
        row("fixed size: corner", {100, 100}, HitNone, fixedBoth, fixedBoth);
        row("fixed size: bottom", {500, 699}, HitNone, fixedBoth, fixedBoth);
        row("fixed size: caption", {500, 300}, HitCaption, fixedBoth, fixedBoth, false, true);
        // Maximised switches off the bands and the caption alike.
        row("maximised: corner", {100, 100}, HitNone, none, unlimited, true);
        row("maximised: caption", {500, 300}, HitNone, none, unlimited, true, true);
    }

    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(bool, maximised);
        QFETCH(bool, overCaption);
        QFETCH(int, expected);
        // Left, top, right, bottom, with right and bottom exclusive: 800 by 600 pixels.
        const WindowEdges rect{100, 100, 900, 700};
        // The leading :: is needed because this slot hides the free function of the same name.
        QCOMPARE(int(::hitTest(rect, point, minimum, maximum, maximised, overCaption)), expected);
    }

    void negativeCoordinates()
    {
        // A window on a monitor left of and above the primary one.
        const WindowEdges rect{-1000, -500, -200, 100};
        // y goes in the high 16 bits and x in the low ones. Casting through quint16 keeps the sign
        // of x (-999 becomes 64537) from spilling into y, so the function has to restore the sign
        // of each half.
        QCOMPARE(pointFromLParam((qint64(quint16(qint16(-497))) << 16) | quint16(qint16(-999))),
                 QPoint(-999, -497));
        // One pixel in from the left edge and three from the top, so within both bands.
        QCOMPARE(int(borderHit(rect, QPoint(-999, -497), true, true)), int(HitTopLeft));
        QCOMPARE(pointFromLParam((qint64(300) << 16) | 100), QPoint(100, 300));
    }

    void nonClientTop_data()
    {
        QTest::addColumn<int>("proposed");
        QTest::addColumn<int>("expected");
        QTest::newRow("120") << 120 << 119;
        // Zero stays as it is, while the other tops move up by one.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-8") << -8 << -9;
    }

    void nonClientTop()
    {
        QFETCH(int, proposed);
        QFETCH(int, expected);
        QCOMPARE(clientTopFor(proposed), expected);
        QCOMPARE(nonClientRedraw, 0x0300L);
    }

    void flatButtonRisesUnderThePointer()
    {
        QtFlatPushButton button;
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&] { ++clicks; });
        QVERIFY(button.isFlat());
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
        // sendEvent delivers before it returns, so the state can be checked at once.
        QApplication::sendEvent(&button, &enter);
        QVERIFY(!button.isFlat());
        button.click();
        QCOMPARE(clicks, 1);
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
        QApplication::sendEvent(&button, &leave);
        QVERIFY(button.isFlat());
    }
};

QTEST_MAIN(TestFrameless)
#include "TestFrameless.moc"

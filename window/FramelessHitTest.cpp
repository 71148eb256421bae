/*
 * Decides which part of a frameless window a point falls on, using plain numbers instead of a
 * window handle. hitTest() leads: it rules out the maximised state, tries the resize bands through
 * borderHit(), and only then considers the caption, so a band wins over a caption beneath it. The
 * remaining functions convert values of window messages.
 */
#include "window/FramelessHitTest.h"

// Equal minimum and maximum mean a fixed width, so its bands are off.
bool widthResizable(const QSize &minimum, const QSize &maximum)
{
    return minimum.width() != maximum.width();
}

bool heightResizable(const QSize &minimum, const QSize &maximum)
{
    return minimum.height() != maximum.height();
}

HitArea borderHit(const WindowEdges &r, const QPoint &p, bool resizableWidth, bool resizableHeight)
{
    // For left 0 and right 800 the bands are x 0 to 3 and 796 to 799; 800 is already outside.
    const int x = p.x(), y = p.y();
    const bool left = x >= r.left && x < r.left + frameBorderWidth;
    const bool right = x < r.right && x >= r.right - frameBorderWidth;
    const bool top = y >= r.top && y < r.top + frameBorderWidth;
    const bool bottom = y < r.bottom && y >= r.bottom - frameBorderWidth;
    const bool both = resizableWidth && resizableHeight;

    HitArea result = HitNone;
    if (resizableWidth && left)
        result = HitLeft;
    if (resizableWidth && right)
        result = HitRight;
    if (resizableHeight && bottom)
        result = HitBottom;
    if (resizableHeight && top)
        result = HitTop;
    // Corners come after the sides to overwrite them: at (1, 1) from the top left, the result goes
    // from HitLeft to HitTop to HitTopLeft.
    if (both && left && bottom)
        result = HitBottomLeft;
    if (both && right && bottom)
        result = HitBottomRight;
    if (both && left && top)
        result = HitTopLeft;
    if (both && right && top)
        result = HitTopRight;
    return result;
}

HitArea hitTest(const WindowEdges &rect, const QPoint &point, const QSize &minimum, const QSize &maximum,
                bool maximised, bool overCaption)
{
    if (maximised)
        return HitNone;
    const HitArea border =
        borderHit(rect, point, widthResizable(minimum, maximum), heightResizable(minimum, maximum));
    if (border != HitNone)
        return border;
    return overCaption ? HitCaption : HitNone;
}

int clientTopFor(int proposedTop)
{
    // One pixel higher, so 100 gives 99, while 0 stays 0.
    return proposedTop != 0 ? proposedTop - 1 : proposedTop;
}

QPoint pointFromLParam(qint64 lParam)
{
    // The 16-bit cast restores the sign: 0xfff6 is -10, as happens on a screen left of the primary
    // one.
    const auto x = static_cast<qint16>(lParam & 0xffff);
    const auto y = static_cast<qint16>((lParam >> 16) & 0xffff);
    return QPoint(x, y);
}

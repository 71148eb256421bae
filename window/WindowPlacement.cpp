/*
 * Turns a saved position and size into a rectangle that lies inside one of the given screens. The
 * saved values are first checked for use at all, then one screen is chosen by overlap or, failing
 * that, by distance, and both outcomes end in the same shrink-then-move step. With no screens
 * there is nothing to fit to, so the saved values come back unchanged.
 */
#include "window/WindowPlacement.h"

#include <limits>

namespace {
// Smaller than any usable window: what a missing or garbled size reads as.
constexpr int smallestUsableWidth = 200;
constexpr int smallestUsableHeight = 150;

qint64 distanceSquared(const QRect &screen, const QPoint &point)
{
    // Zero while x lies within the screen's columns; for columns 0 to 1919, x = 2000 gives 81.
    const qint64 dx = point.x() < screen.left()    ? screen.left() - point.x()
                      : point.x() > screen.right() ? point.x() - screen.right()
                                                   : 0;
    const qint64 dy = point.y() < screen.top()      ? screen.top() - point.y()
                      : point.y() > screen.bottom() ? point.y() - screen.bottom()
                                                    : 0;
    return dx * dx + dy * dy;
}

QRect fitInside(QRect window, const QRect &screen)
{
    // Shrinking must come first: it keeps the upper bounds below from falling under the lower
    // ones, which qBound requires.
    window.setWidth(qMin(window.width(), screen.width()));
    window.setHeight(qMin(window.height(), screen.height()));
    // QRect::right() is left + width - 1, hence the + 1: an 800 wide window on columns 0 to 1919
    // can start at 1120 at most.
    window.moveLeft(qBound(screen.left(), window.left(), screen.right() + 1 - window.width()));
    window.moveTop(qBound(screen.top(), window.top(), screen.bottom() + 1 - window.height()));
    return window;
}
} // namespace

QRect restoredWindowGeometry(const QPoint &pos, const QSize &size, bool known, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return QRect(pos, size);
    const QRect primary = screens.first();
    if (!known || size.width() < smallestUsableWidth || size.height() < smallestUsableHeight) {
        QRect window(0, 0, defaultWindowWidth, defaultWindowHeight);
        window.moveCenter(primary.center());
        return fitInside(window, primary);
    }
    const QRect saved(pos, size);
    // The screen that shows most of it, else the one nearest to its middle.
    const QRect *best = nullptr;
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect common = screen.intersected(saved);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        // Strictly greater, so equal overlaps go to the earlier screen and zero overlap leaves
        // best null.
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    if (!best) {
        qint64 nearest = std::numeric_limits<qint64>::max();
        for (const QRect &screen : screens) {
            const qint64 d = distanceSquared(screen, saved.center());
            if (d < nearest) {
                nearest = d;
                best = &screen;
            }
        }
    }
    return fitInside(saved, *best);
}

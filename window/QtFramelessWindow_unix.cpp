#include "window/QtFramelessWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

// No native non-client messages here: drop the frame and handle the bands
// and caption dragging from the window's own mouse events.
void QtFramelessWindow::platformInit()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    winId();
    windowHandle()->installEventFilter(this);
}

namespace {
Qt::Edges edgesFor(HitArea area)
{
    switch (area) {
    case HitLeft:
        return Qt::LeftEdge;
    case HitRight:
        return Qt::RightEdge;
    case HitTop:
        return Qt::TopEdge;
    case HitBottom:
        return Qt::BottomEdge;
    case HitTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape cursorFor(HitArea area)
{
    switch (area) {
    case HitLeft:
    case HitRight:
        return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom:
        return Qt::SizeVerCursor;
    case HitTopLeft:
    case HitBottomRight:
        return Qt::SizeFDiagCursor;
    case HitTopRight:
    case HitBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect resized(const QRect &start, Qt::Edges edges, const QPoint &delta, const QSize &minimum,
              const QSize &maximum)
{
    QRect r = start;
    auto clampWidth = [&](int w) { return qBound(minimum.width(), w, maximum.width()); };
    auto clampHeight = [&](int h) { return qBound(minimum.height(), h, maximum.height()); };
    if (edges & Qt::LeftEdge)
        r.setLeft(start.right() + 1 - clampWidth(start.width() - delta.x()));
    if (edges & Qt::RightEdge)
        r.setWidth(clampWidth(start.width() + delta.x()));
    if (edges & Qt::TopEdge)
        r.setTop(start.bottom() + 1 - clampHeight(start.height() - delta.y()));
    if (edges & Qt::BottomEdge)
        r.setHeight(clampHeight(start.height() + delta.y()));
    return r;
}
} // namespace

// True while the pointer is over a resize band; the move then stays ours, or
// the widget below would put its own cursor back.
bool QtFramelessWindow::updateBandCursor(const QPoint &local)
{
    const HitArea area = hitAtLocal(local);
    const bool inBand = area != HitNone && area != HitCaption;
    if (inBand) {
        windowHandle()->setCursor(cursorFor(area));
        bandCursor = true;
    } else if (bandCursor) {
        QWidget *under = childAt(local);
        windowHandle()->setCursor(under ? under->cursor() : cursor());
        bandCursor = false;
    }
    return inBand;
}

namespace {
// The event's own window-local point: a reparenting window manager may leave
// Qt's idea of where the window is behind the server's, and a screen point
// would then miss the caption.
QPoint localPoint(const QMouseEvent *mouse)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return mouse->position().toPoint();
#else
    return mouse->localPos().toPoint();
#endif
}

QPoint screenPoint(const QMouseEvent *mouse)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return mouse->globalPosition().toPoint();
#else
    return mouse->globalPos();
#endif
}
} // namespace

bool QtFramelessWindow::isCaptionAtLocal(const QPoint &local) const
{
    QWidget *under = childAt(local);
    return !under || captionWidgets.contains(under);
}

HitArea QtFramelessWindow::hitAtLocal(const QPoint &local) const
{
    return hitTest(WindowEdges{0, 0, width(), height()}, local, minimumSize(), maximumSize(), isMaximized(),
                   isCaptionAtLocal(local));
}

bool QtFramelessWindow::handleWindowMouse(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Maximised too: a double click there brings the window back.
        if (mouse->button() != Qt::LeftButton || !isCaptionAtLocal(localPoint(mouse)))
            return false;
        captionPressPending = false;
        toggleMaximized();
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const HitArea area = hitAtLocal(localPoint(mouse));
        if (area == HitNone)
            return false;
        pressGlobal = screenPoint(mouse);
        pressGeometry = geometry();
        if (area == HitCaption) {
            // The move starts once the pointer leaves the drag distance: a
            // window manager that owns the pointer from the press on would
            // swallow the second click of a double click.
            captionPressPending = true;
            return true;
        }
        if (!windowHandle()->startSystemResize(edgesFor(area)))
            manualOperation = area;
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (captionPressPending) {
            if (!(mouse->buttons() & Qt::LeftButton)) {
                captionPressPending = false;
                return false;
            }
            if ((screenPoint(mouse) - pressGlobal).manhattanLength() < QApplication::startDragDistance())
                return true;
            captionPressPending = false;
            // The window manager moves it from here on (it lags by the drag distance at most):
            // Qt's idea of where the window is may be behind the manager's, so no move of ours.
            if (windowHandle()->startSystemMove())
                return true;
            manualOperation = HitCaption;
        }
        if (manualOperation == HitNone) {
            return mouse->buttons() == Qt::NoButton && updateBandCursor(localPoint(mouse));
        }
        const QPoint delta = screenPoint(mouse) - pressGlobal;
        if (manualOperation == HitCaption)
            move(pressGeometry.topLeft() + delta);
        else
            setGeometry(
                resized(pressGeometry, edgesFor(manualOperation), delta, minimumSize(), maximumSize()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool pending = captionPressPending;
        captionPressPending = false;
        if (manualOperation == HitNone)
            return pending;
        manualOperation = HitNone;
        return true;
    }
    default:
        return false;
    }
}

#include "window/QtFramelessWindow.h"

#include <QApplication>
#include <QDateTime>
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
    case HitLeft: return Qt::LeftEdge;
    case HitRight: return Qt::RightEdge;
    case HitTop: return Qt::TopEdge;
    case HitBottom: return Qt::BottomEdge;
    case HitTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

Qt::CursorShape cursorFor(HitArea area)
{
    switch (area) {
    case HitLeft:
    case HitRight: return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom: return Qt::SizeVerCursor;
    case HitTopLeft:
    case HitBottomRight: return Qt::SizeFDiagCursor;
    case HitTopRight:
    case HitBottomLeft: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

QRect resized(const QRect &start, Qt::Edges edges, const QPoint &delta, const QSize &minimum, const QSize &maximum)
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
bool QtFramelessWindow::updateBandCursor(const QPoint &globalPos)
{
    const HitArea area = hitAt(globalPos);
    const bool inBand = area != HitNone && area != HitCaption;
    if (inBand) {
        windowHandle()->setCursor(cursorFor(area));
        bandCursor = true;
    } else if (bandCursor) {
        QWidget *under = QApplication::widgetAt(globalPos);
        windowHandle()->setCursor(under ? under->cursor() : cursor());
        bandCursor = false;
    }
    return inBand;
}

bool QtFramelessWindow::handleWindowMouse(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !isCaptionAt(mouse->globalPos()))
            return false;
        // The second press may have toggled already.
        if (!captionPressToggled)
            toggleMaximized();
        captionPressToggled = false;
        lastCaptionPressMs = -1;
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (isCaptionAt(mouse->globalPos())) {
            // A system move takes the pointer: the second press of a double
            // click may come as a plain press.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            const bool second = lastCaptionPressMs >= 0 && now - lastCaptionPressMs <= QApplication::doubleClickInterval()
                                && (mouse->globalPos() - lastCaptionPressPos).manhattanLength()
                                       <= QApplication::startDragDistance();
            lastCaptionPressMs = second ? -1 : now;
            lastCaptionPressPos = mouse->globalPos();
            captionPressToggled = second;
            if (second) {
                toggleMaximized();
                return true;
            }
        }
        const HitArea area = hitAt(mouse->globalPos());
        if (area == HitNone)
            return false;
        const bool bySystem = area == HitCaption ? windowHandle()->startSystemMove()
                                                 : windowHandle()->startSystemResize(edgesFor(area));
        if (!bySystem) {
            manualOperation = area;
            pressGlobal = mouse->globalPos();
            pressGeometry = geometry();
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (manualOperation == HitNone) {
            return mouse->buttons() == Qt::NoButton && updateBandCursor(mouse->globalPos());
        }
        const QPoint delta = mouse->globalPos() - pressGlobal;
        if (manualOperation == HitCaption)
            move(pressGeometry.topLeft() + delta);
        else
            setGeometry(resized(pressGeometry, edgesFor(manualOperation), delta, minimumSize(), maximumSize()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (manualOperation == HitNone)
            return false;
        manualOperation = HitNone;
        return true;
    default:
        return false;
    }
}

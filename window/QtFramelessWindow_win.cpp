#include "window/QtFramelessWindow.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

#include <dwmapi.h>
#include <windows.h>
#include <windowsx.h>

void QtFramelessWindow::platformInit()
{
    const MARGINS margins{1, 1, 1, 1};
    DwmExtendFrameIntoClientArea(reinterpret_cast<HWND>(winId()), &margins);
    windowHandle()->installEventFilter(this); // the double click of a maximised window's caption
}

bool QtFramelessWindow::nativeEvent(const QByteArray &eventType, void *message, NativeEventResult *result)
{
    Q_UNUSED(eventType)
    MSG *msg = static_cast<MSG *>(message);
    switch (msg->message) {
    case WM_NCCALCSIZE: {
        auto *rect = reinterpret_cast<RECT *>(msg->lParam);
        rect->top = clientTopFor(rect->top);
        *result = nonClientRedraw;
        return true;
    }
    case WM_NCHITTEST: {
        // A maximised window has no bands to offer, so the message is left to Qt.
        if (windowState() & Qt::WindowMaximized)
            return false;
        *result = 0;
        RECT winrect;
        GetWindowRect(reinterpret_cast<HWND>(winId()), &winrect);
        // Edges and point are both native screen coordinates; the caption lookup needs Qt's own,
        // hence QCursor::pos().
        const WindowEdges edges{winrect.left, winrect.top, winrect.right, winrect.bottom};
        const QPoint point = pointFromLParam(msg->lParam);
        const HitArea area =
            hitTest(edges, point, minimumSize(), maximumSize(), false, isCaptionAt(QCursor::pos()));
        if (area == HitNone)
            return false;
        *result = area;
        return true;
    }
    default:
        return false;
    }
}

bool QtFramelessWindow::handleWindowMouse(QEvent *event)
{
    // The native hit test does the rest. Maximised, it leaves the window to the platform, which knows
    // no caption here: a double click on the caption brings the window back, as on Linux.
    if (event->type() != QEvent::MouseButtonDblClick || !isMaximized())
        return false;
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || !isCaptionAt(QCursor::pos()))
        return false;
    toggleMaximized();
    return true;
}

bool QtFramelessWindow::updateBandCursor(const QPoint &)
{
    return false;
}

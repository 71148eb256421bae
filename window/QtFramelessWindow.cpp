#include "window/QtFramelessWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

QtFramelessWindow::QtFramelessWindow(QWidget *parent) : QMainWindow(parent)
{
    platformInit();
}

QtFramelessWindow::~QtFramelessWindow() = default;

void QtFramelessWindow::addCaptionWidget(QWidget *widget)
{
    captionWidgets.append(widget);
}

HitArea QtFramelessWindow::hitAt(const QPoint &globalPos) const
{
    const QRect frame = frameGeometry();
    const WindowEdges edges{frame.left(), frame.top(), frame.left() + frame.width(),
                            frame.top() + frame.height()};
    return hitTest(edges, globalPos, minimumSize(), maximumSize(), isMaximized(), isCaptionAt(globalPos));
}

bool QtFramelessWindow::isCaptionAt(const QPoint &globalPos) const
{
    QWidget *under = QApplication::widgetAt(globalPos);
    return under && (under == this || captionWidgets.contains(under));
}

bool QtFramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the QWindow, so a handled event does not reach the widgets.
    if (watched == windowHandle() && handleWindowMouse(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void QtFramelessWindow::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

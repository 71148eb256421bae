#pragma once

#include "window/FramelessHitTest.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>

// A top-level window without the platform's title bar and frame: a 4-pixel
// band resizes it and the registered caption widgets drag it.
class QtFramelessWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit QtFramelessWindow(QWidget *parent = nullptr);
    ~QtFramelessWindow() override;

    void addCaptionWidget(QWidget *widget);
    // Maximised to normal and back, as the caption's button and a double click do.
    void toggleMaximized();
    // What a press at globalPos would do: a band, the caption, or nothing.
    HitArea hitAt(const QPoint &globalPos) const;

protected:
#ifdef Q_OS_WIN
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    using NativeEventResult = qintptr;
#else
    using NativeEventResult = long;
#endif
    bool nativeEvent(const QByteArray &eventType, void *message, NativeEventResult *result) override;
#endif
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void platformInit();
    // The exact widget under the pointer is registered, or is the window itself.
    bool isCaptionAt(const QPoint &globalPos) const;
    bool handleWindowMouse(QEvent *event);
    bool updateBandCursor(const QPoint &local);
    // hitAt and isCaptionAt for a point in the window's own coordinates.
    HitArea hitAtLocal(const QPoint &local) const;
    bool isCaptionAtLocal(const QPoint &local) const;

    QList<QWidget *> captionWidgets;
    // A move or resize the program does itself where the window system refuses one.
    HitArea manualOperation = HitNone;
    QPoint pressGlobal;
    QRect pressGeometry;
    bool bandCursor = false;
    // A press on the caption that has not moved beyond the drag distance yet.
    bool captionPressPending = false;
};

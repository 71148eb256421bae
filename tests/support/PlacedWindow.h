#pragma once

#include "app/Settings.h"
#include "window/UIMainWindow.h"

#include <QScopedPointer>
#include <QTest>

// The main window as the window tests want it: fresh settings that place it
// at 100,100 in 800 x 600, started and shown. False when it never showed.
inline bool showPlacedWindow(QScopedPointer<UIMainWindow> &window)
{
    appSettings = Settings();
    appSettings.pos = QPoint(100, 100);
    appSettings.size = QSize(800, 600);
    appSettings.geometryKnown = true;
    window.reset(new UIMainWindow);
    window->start();
    window->show();
    return QTest::qWaitForWindowExposed(window.data());
}

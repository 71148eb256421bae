#pragma once

#include <QList>
#include <QRect>

// Where a window restored from saved settings goes, given the available
// geometries of the present screens (the primary first). A saved place that
// fits a screen is kept exactly; too large is shrunk to fit, off screen is
// moved onto the nearest screen; unknown or unusable values give the default
// size centred on the primary screen.
QRect restoredWindowGeometry(const QPoint &pos, const QSize &size, bool known, const QList<QRect> &screens);

constexpr int defaultWindowWidth = 800;
constexpr int defaultWindowHeight = 600;

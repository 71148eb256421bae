#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

// Answers of the hit test; the values are the Windows HT* codes.
enum HitArea : int {
    HitNone = 0,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

constexpr int frameBorderWidth = 4;
constexpr long nonClientRedraw = 0x0300; // WVR_HREDRAW | WVR_VREDRAW

struct WindowEdges
{
    int left, top, right, bottom; // right and bottom exclusive, as GetWindowRect gives them
};

bool widthResizable(const QSize &minimum, const QSize &maximum);
bool heightResizable(const QSize &minimum, const QSize &maximum);

// The resize band under point, later rules winning; HitNone when not in a band.
HitArea borderHit(const WindowEdges &rect, const QPoint &point, bool resizableWidth, bool resizableHeight);
// The whole answer: nothing while maximised, a band, else caption when the
// widget under the pointer is registered (or is the window).
HitArea hitTest(const WindowEdges &rect, const QPoint &point, const QSize &minimum, const QSize &maximum,
                bool maximised, bool overCaption);

// Top edge of the client area proposed by WM_NCCALCSIZE.
int clientTopFor(int proposedTop);
// Pointer position packed in an lParam: two signed 16-bit numbers.
QPoint pointFromLParam(qint64 lParam);

#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

extern const char *const toolTipRule;

QPalette darkPalette();
// Applies ./style.qss with the built-in tooltip rule (kept unless the sheet
// styles QToolTip itself). What is wrong with the file, for the window to say;
// empty when all is well.
QString reloadStyleSheet();
// A larger sheet is not applied: Qt would parse it on the GUI thread for seconds.
constexpr qint64 styleSheetLimit = 1024 * 1024;
// A fixed-width font by its real family: a generic "monospace" may later
// resolve to another fixed-pitch family (the icon font is one) or fall back to
// a proportional one, and where the system names none the font is asked by hint.
QFont fixedWidthFont();

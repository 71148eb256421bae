#pragma once

#include <QPalette>
#include <QString>

extern const char *const toolTipRule;

QPalette darkPalette();
// Applies ./style.qss with the built-in tooltip rule ahead of it (unless the sheet
// styles QToolTip itself); without a sheet, no application sheet at all and the
// tooltips take the rule's colours from their palette. What is wrong with the
// file, for the window to say; empty when all is well.
QString reloadStyleSheet();
// A larger sheet is not applied: Qt would parse it on the GUI thread for seconds.
constexpr qint64 styleSheetLimit = 1024 * 1024;

#pragma once

#include <QPalette>
#include <QString>

extern const char *const toolTipRule;

QPalette darkPalette();
void reloadStyleSheet();

#pragma once

#include <QFont>

// A fixed-width font by its real family: a generic "monospace" may later
// resolve to another fixed-pitch family (the icon font is one) or fall back to
// a proportional one, and where the system names none the font is asked by hint.
// Measured once, when something first needs it, not at start-up.
QFont fixedWidthFont();

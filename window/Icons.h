/*
 * Gives access to the program's shared icon kit, its colour options and the glyphs in use.
 */
#pragma once

#include <QColor>
#include <QIcon>
#include <QVariantMap>

class IconFontKit;

// Null until setupIcons() has run.
extern IconFontKit *iconKit;
extern QVariantMap defaultIconOptions;

// Character codes in the icon font, as IconFontKit::icon() takes them.
enum IconGlyph : int {
    GlyphCheck = 0xf00c,
    GlyphTimes = 0xf00d,
    GlyphEllipsisV = 0xf142,
    GlyphWindowMaximize = 0xf2d0,
    GlyphWindowMinimize = 0xf2d1,
    GlyphWindowRestore = 0xf2d2,
};

void setupIcons(float scaleFactor, const QColor &color);
QIcon checkIcon();
// The clear button of the filter and find fields.
QIcon clearIcon();
QIcon ellipsisIcon();

/*
 * Offers ready-made icons that share one kit and one set of colours. setupIcons() must run before
 * the icon functions, which use iconKit unchecked, and after the application object exists, since
 * that becomes the kit's parent and deletes it.
 */
#include "window/Icons.h"

#include "window/IconFontKit.h"

#include <QCoreApplication>

IconFontKit *iconKit = nullptr;
QVariantMap defaultIconOptions;

void setupIcons(float scaleFactor, const QColor &color)
{
    iconKit = new IconFontKit(QCoreApplication::instance());
    iconKit->initFontAwesome();
    iconKit->setDefaultOption(QStringLiteral("scale-factor"), scaleFactor);
    // Passed with each icon, so these beat the kit's own colours; "color-disabled" is left out and
    // keeps the kit's grey.
    defaultIconOptions.insert(QStringLiteral("color"), color);
    defaultIconOptions.insert(QStringLiteral("color-selected"), color);
    defaultIconOptions.insert(QStringLiteral("color-active"), color);
}

QIcon checkIcon()
{
    return iconKit->icon(GlyphCheck, defaultIconOptions);
}

QIcon clearIcon()
{
    return iconKit->icon(GlyphTimes, defaultIconOptions);
}

QIcon ellipsisIcon()
{
    return iconKit->icon(GlyphEllipsisV, defaultIconOptions);
}

#include "app/AppStyle.h"

#include "window/Icons.h"

#include <QStyleFactory>

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(baseStyle()->objectName()); // "fusion", as users and scripts know it
}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_LineEditClearButton && iconKit) // the font is loaded right after the style is set
        return clearIcon();
    return QProxyStyle::standardIcon(icon, option, widget);
}

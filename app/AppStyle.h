#pragma once

#include <QProxyStyle>

// Fusion, with the few standard icons the window shows drawn from the
// program's own icon font: looking them up in the desktop's icon theme loads
// an icon engine plugin and scans theme folders, a good part of start-up.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    AppStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

#include "app/Look.h"

#include "app/core/FileHelpers.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

const char *const toolTipRule =
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }";

QPalette darkPalette()
{
    const QColor dark(QStringLiteral("#222222"));
    const QColor disabled(127, 127, 255);
    const QColor blue(42, 130, 218);
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::Window, dark);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Base, QColor(QStringLiteral("#3E3E3E")));
    palette.setColor(QPalette::All, QPalette::AlternateBase, dark);
    palette.setColor(QPalette::All, QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::All, QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Text, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::All, QPalette::Button, dark);
    palette.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    palette.setColor(QPalette::All, QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::All, QPalette::Link, blue);
    palette.setColor(QPalette::All, QPalette::Highlight, blue);
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
    return palette;
}

QFont fixedWidthFont()
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(fixed).fixedPitch()) {
        fixed = QFont(QStringLiteral("monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
    }
    fixed.setFamily(QFontInfo(fixed).family());
    fixed.setFixedPitch(true);
    return fixed;
}

void reloadStyleSheet()
{
    qApp->setStyleSheet(readTextFile(QStringLiteral("style.qss"), 1));
}

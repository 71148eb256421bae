// Placed beside an installed tarnwick: loads the catalogues as the program does
// and prints the tab titles and one text of Qt's own catalogue.
#include "app/App.h"
#include "app/Translations.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QTabWidget>
#include <QTranslator>
#include <cstdio>

int main(int argc, char **argv)
{
    App app(argc, argv);
    setupIcons(0.9f, QColor(QStringLiteral("#FFF")));
    QTranslator qtTranslator;
    QTranslator mainTranslator;
    installTranslations(qtTranslator, mainTranslator);
    UIMainWindow window;
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            titles << tabs->tabText(i);
    std::printf("%s\n%s\n", qPrintable(titles.join(QLatin1Char('|'))),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}

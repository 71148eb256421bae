#include "app/AppPrivate.h"

#include "app/App.h"
#include "app/AppStyle.h"
#include "app/FileHelpers.h"
#include "app/Look.h"
#include "app/QuitSignals.h"
#include "app/Translations.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QTranslator>

AppPrivate::AppPrivate(App *owner) : q(owner), path(QString::fromUtf8(qgetenv("PATH"))) {}

int AppPrivate::run()
{
    QApplication::setStyle(new AppStyle);
    QApplication::setPalette(darkPalette());
    // The user's style sheet before the window is built: set after, it would
    // polish every widget a second time.
    const QString styleProblem = reloadStyleSheet();
    setupIcons(0.9f, QColor(QStringLiteral("#FFF")));

    QTranslator qtTranslator;
    QTranslator mainTranslator;
    installTranslations(qtTranslator, mainTranslator);

    int code = 0;
    {
        UIMainWindow window(nullptr);
        auto *reload = new QAction(&window);
        // Every binding of the desktop's Refresh but the one that runs the lists again:
        // F5 is not the first binding on every desktop.
        QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Refresh);
        keys.removeAll(UIMainWindow::refreshShortcut());
        reload->setShortcuts(keys);
        window.addAction(reload);
        QObject::connect(reload, &QAction::triggered, reload, [this] {
            const QString problem = reloadStyleSheet();
            if (!problem.isEmpty())
                emit q->styleSheetProblem(problem);
        });

        // Before the first command starts: from then on a signal must not leave the tool running.
        QuitSignals quitSignals;
        QObject::connect(&quitSignals, &QuitSignals::received, &window, [&window](int signalNumber) {
            qInfo("Signal %d: stopping the tool and quitting", signalNumber);
            window.quitNow();
            // Every event loop ends, a modal question's too; the runner then ends the tool's group.
            QCoreApplication::exit(128 + signalNumber);
        });

        window.start();
        if (!styleProblem.isEmpty()) // the window listens from start() on
            emit q->styleSheetProblem(styleProblem);
        window.showAsStored();
        code = QApplication::exec();
    }
    return code;
}

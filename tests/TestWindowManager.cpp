#include "PlacedWindow.h"
#include "TestMain.h"

#include "app/Look.h"
#include "app/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "window/UIMainWindow.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWindow>

// Under a real window manager (openbox, started here on the test's own X
// display) and a real pointer (xdotool through XTEST): what the manager
// decides, a system move owning the pointer among it, as a user meets it.
class TestWindowManager : public QObject
{
    Q_OBJECT
    QProcess manager;
    QTemporaryDir scratch;
    QScopedPointer<UIMainWindow> window;

    // Runs the pointer through xdotool while the event loop goes on.
    bool pointer(const QStringList &arguments)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForStarted())
            return false;
        while (xdotool.state() != QProcess::NotRunning)
            QTest::qWait(20);
        return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }
    // Where the X server has the window: Qt's own idea may lag behind a
    // reparenting manager's placement.
    QPoint windowOrigin() const
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            QProcess query;
            query.start(QStringLiteral("xdotool"),
                        {QStringLiteral("getwindowgeometry"), QString::number(window->winId())});
            query.waitForFinished();
            const QString text = QString::fromLatin1(query.readAllStandardOutput());
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(text);
            if (m.hasMatch())
                return QPoint(m.captured(1).toInt(), m.captured(2).toInt());
            QTest::qWait(100);
        }
        qWarning("xdotool could not tell where the window is");
        return QPoint(-10000, -10000);
    }
    QPoint onScreen(QWidget *w) const { return windowOrigin() + w->mapTo(window.data(), w->rect().center()); }
    QPoint captionPoint() const { return onScreen(window->findChild<QLabel *>("title_label")); }
    // Onto p from beside it, pausing as a hand does: the window sees the pointer arrive.
    QStringList at(const QPoint &p) const
    {
        return {"mousemove", QString::number(p.x() + 8), QString::number(p.y() + 3), "sleep", "0.2",
                "mousemove", QString::number(p.x()),     QString::number(p.y()),     "sleep", "0.2"};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("openbox and xdotool are needed (scripts/test installs them)");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        // openbox runs its start-up command once it manages the display.
        const QString ready = scratch.filePath(QStringLiteral("ready"));
        manager.start(QStringLiteral("openbox"),
                      {QStringLiteral("--startup"), QStringLiteral("touch ") + ready});
        QVERIFY(manager.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 10000);
    }

    void cleanupTestCase()
    {
        manager.terminate();
        if (!manager.waitForFinished(3000))
            manager.kill();
    }

    void init()
    {
        QVERIFY(showPlacedWindow(window));
        QTRY_VERIFY(window->isActiveWindow());
        // Until the manager has placed it (where it likes: the first window goes to a corner).
        QRect placed;
        for (int stable = 0, tries = 0; stable < 3 && tries < 50; ++tries) {
            QTest::qWait(100);
            const QRect now = window->windowHandle()->geometry();
            stable = now == placed ? stable + 1 : 0;
            placed = now;
        }
        // Where the manager put it is where the window is, for Qt too.
        const QPoint origin = windowOrigin();
        if (origin != window->pos()) {
            window->move(origin);
            QTest::qWait(300);
        }
    }

    void cleanup() { window.reset(); }

    // The press alone starts no move: both clicks reach the window.
    void doubleClickOnTheCaptionMaximisesAndBack()
    {
        QVERIFY(!window->isMaximized());
        QVERIFY(pointer(at(captionPoint()) + QStringList{"click", "--repeat", "2", "--delay", "80", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), 5000);
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(pointer(at(captionPoint()) + QStringList{"click", "--repeat", "2", "--delay", "80", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), 5000);
    }

    void maximiseButtonMaximisesAndBack()
    {
        auto *button = window->findChild<QPushButton *>("titile_max_button");
        window->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        QVERIFY(pointer(at(onScreen(button)) + QStringList{"click", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), 5000);
        // The room a maximised window gains goes to the descriptions.
        QHeaderView *header =
            window->findChild<UIAvailablePackages *>()->findChild<QTreeView *>("treeWidget")->header();
        QTRY_VERIFY(header->width() > 1200);
        for (int column : {0, 1, 3})
            QVERIFY2(header->sectionSize(2) > header->sectionSize(column),
                     qPrintable(QStringLiteral("column %1: %2, description %3")
                                    .arg(column)
                                    .arg(header->sectionSize(column))
                                    .arg(header->sectionSize(2))));
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(pointer(at(onScreen(button)) + QStringList{"click", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), 5000);
    }

    // Beyond the drag distance with the button held, the manager moves the window.
    void draggingTheCaptionStillMovesTheWindow()
    {
        const QPoint before = windowOrigin();
        const QPoint start =
            before + window->findChild<QLabel *>("title_label")
                         ->mapTo(window.data(), window->findChild<QLabel *>("title_label")->rect().center());
        // A hand's first step, just past the drag distance, then the real way.
        QVERIFY(pointer(at(start) + QStringList{"mousedown",
                                                "1",
                                                "sleep",
                                                "0.3",
                                                "mousemove_relative",
                                                "--",
                                                "8",
                                                "4",
                                                "sleep",
                                                "0.3",
                                                "mousemove_relative",
                                                "--",
                                                "40",
                                                "30",
                                                "sleep",
                                                "0.3",
                                                "mousemove_relative",
                                                "--",
                                                "30",
                                                "20",
                                                "sleep",
                                                "0.5",
                                                "mouseup",
                                                "1"}));
        // It went with the pointer, at most the first step (the drag distance) behind it; the
        // manager may also apply the place Qt asked for at the start, so only the least is checked.
        QPoint moved;
        const bool followed = QTest::qWaitFor(
            [&] {
                moved = windowOrigin() - before;
                return moved.x() >= 62 && moved.y() >= 46;
            },
            5000);
        QVERIFY2(followed, qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
        QVERIFY(!window->isMaximized());
    }
};

TARNWICK_TEST_MAIN(TestWindowManager)
#include "TestWindowManager.moc"

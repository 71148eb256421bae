#include "FakeTool.h"
#include "TestMain.h"

#include "app/core/FileHelpers.h"
#include "app/core/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "runner/VCPKGProcess.h"
#include "window/OutputPaneWriter.h"
#include "window/UIMainCaption.h"
#include "window/UIMainStatusBar.h"
#include "window/UIMainWindow.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

class TestMainWindow : public QObject
{
    Q_OBJECT
    FakeTool tool;

    static QStringList paragraphs(QTextEdit *edit)
    {
        QStringList list;
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            list.append(b.text());
        return list;
    }

    // PATH finds the double, but the window starts with no saved path and queues nothing.
    void useToolWithoutSavedPath()
    {
        App::setVcpkgPath(tool.program());
        appSettings.vcpkgPath.clear();
    }

private slots:
    void cleanup() { tool.waitUntilQuiet(); }

    void init()
    {
        appSettings = Settings();
        tool.reset();
    }

    void objectTree()
    {
        UIMainWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("UIMainWindow"));
        QVERIFY(window.findChild<UIMainCaption *>("main_caption"));
        auto *tabs = window.findChild<QTabWidget *>("tabWidget");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 4);
        const QStringList titles{"Installed Packages", "Available Packages", "Architecture", "Command Output"};
        const QStringList names{"tab", "tab_2", "tab_4", "tab_3"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->tabText(i), titles[i]);
            QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        }
        QCOMPARE(tabs->currentIndex(), 3);
        QVERIFY(qobject_cast<UIInstallPackage *>(tabs->widget(0)->findChild<QWidget *>("installPackage")));
        QVERIFY(qobject_cast<UIAvailablePackages *>(tabs->widget(1)->findChild<QWidget *>("widget")));
        QVERIFY(qobject_cast<UITripletList *>(tabs->widget(2)->findChild<QWidget *>("widget_2")));
        QCOMPARE(UIMainWindow::availablePackagesPage(), window.findChild<UIAvailablePackages *>("widget"));
        QCOMPARE(UIMainWindow::tripletListPage(), window.findChild<UITripletList *>("widget_2"));
        const QList<QPair<const char *, const char *>> boxes{
            {"checkBox", "list"}, {"checkBox_4", "search"}, {"checkBox_2", "install"},
            {"checkBox_3", "remove"}, {"checkBox_5", "help"}};
        for (const auto &box : boxes) {
            auto *check = window.findChild<QCheckBox *>(box.first);
            QVERIFY(check);
            QCOMPARE(check->text(), QLatin1String(box.second));
            QVERIFY(check->isChecked());
            QVERIFY(!check->isEnabled());
        }
        QCOMPARE(window.findChild<QPushButton *>("pushButton", Qt::FindDirectChildrenOnly), nullptr);
        auto *clear = tabs->widget(3)->findChild<QPushButton *>("pushButton");
        QCOMPARE(clear->text(), QStringLiteral("Clear"));
        QVERIFY(window.findChild<QTextEdit *>("textEdit"));
        QVERIFY(window.findChild<QStatusBar *>("statusbar"));
        QCOMPARE(UIMainWindow::statusBarWidget(), window.findChild<UIMainStatusBar *>());
        QCOMPARE(UIMainWindow::statusBarWidget()->parentWidget(), window.findChild<QStatusBar *>("statusbar"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

        window.start();
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void geometryFromSettingsAndStoredOnClose()
    {
        appSettings.pos = QPoint(200, 150);
        appSettings.size = QSize(900, 700);
        {
            UIMainWindow window;
            window.start();
            QCOMPARE(window.pos(), QPoint(200, 150));
            QCOMPARE(window.size(), QSize(900, 700));
            window.show();
            window.move(230, 160);
            window.resize(910, 720);
            QTRY_COMPARE(window.size(), QSize(910, 720));
            window.close();
        }
        QCOMPARE(appSettings.pos, QPoint(230, 160));
        QCOMPARE(appSettings.size, QSize(910, 720));
    }

    void defaultGeometryWithoutSettings()
    {
        UIMainWindow window;
        window.start();
        QCOMPARE(window.size(), QSize(800, 600));
        QCOMPARE(window.pos(), QPoint(0, 0));
    }

    void pageDestructorValuesReachTheFile()
    {
        {
            UIMainWindow window;
            window.start();
        }
        QVERIFY(!appSettings.column.isEmpty());
        QVERIFY(!appSettings.columnAva.isEmpty());
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(appSettings.column).hasMatch());
        saveSettings();
        const QJsonObject saved = QJsonDocument::fromJson(readFileBytes(settingsFileName())).object();
        QCOMPARE(saved.value("column").toString(), appSettings.column);
        QCOMPARE(saved.value("columnAva").toString(), appSettings.columnAva);
    }

    void outputPane()
    {
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<QTextEdit *>("textEdit");
        VCPKGProcess *runner = VCPKGProcess::instance();
        emit runner->executeRead(Log, QStringLiteral("> vcpkg list "));
        emit runner->executeRead(Log, QStringLiteral("zlib:x64-linux 1.3"));
        emit runner->executeRead(Log, QString());
        emit runner->executeRead(Log, QStringLiteral("<b>bold?</b>"));
        emit runner->executeRead(Log, QStringLiteral("<html><body>not a page</body></html>"));
        QTRY_COMPARE(paragraphs(pane), (QStringList{"> vcpkg list ", "zlib:x64-linux 1.3", "", "<b>bold?</b>",
                                                   "<html><body>not a page</body></html>"}));
        QVERIFY(pane->toPlainText().contains(QLatin1String("<b>bold?</b>")));

        // A message longer than one write slice still lands whole, as one paragraph, in order.
        const QString big(3 * OutputPaneWriter::sliceCharacters + 5, QLatin1Char('x'));
        emit runner->executeRead(Log, big);
        emit runner->executeRead(Log, QStringLiteral("after"));
        QTRY_COMPARE(paragraphs(pane).mid(5), (QStringList{big, "after"}));
    }

    void clearDuringACommand()
    {
        useToolWithoutSavedPath();
        tool.setControl(QStringLiteral("raw=6669727374\nchunk=5\nhang_ms=600"));
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<QTextEdit *>("textEdit");
        auto *clear = window.findChild<QWidget *>("tab_3")->findChild<QPushButton *>("pushButton");
        VCPKGProcess::integrate(QStringLiteral("install"));
        QTRY_VERIFY(pane->toPlainText().contains(QLatin1String("first")));
        QVERIFY(tool.spans().value(0).end < 0);
        clear->click();
        QCOMPARE(pane->toPlainText(), QString());
        tool.setControl(QStringLiteral("raw=7365636f6e64"));
        VCPKGProcess::integrate(QStringLiteral("remove"));
        QTRY_COMPARE(paragraphs(pane), (QStringList{"> vcpkg integrate remove", "second"}));
    }

    void statusBarSpinner()
    {
        UIMainWindow window;
        window.start();
        auto *bar = UIMainWindow::statusBarWidget();
        auto *label = bar->findChild<QLabel *>("label");
        auto *status = bar->findChild<QLabel *>("label_status");
        auto *timer = bar->findChild<QTimer *>("spinnerTimer");
        window.show();
        auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); };

        QVERIFY(!status->isVisible());
        UIMainStatusBar::stopProgress(); // a stop when idle changes nothing
        QVERIFY(!status->isVisible());
        QVERIFY(!timer->isActive());

        UIMainStatusBar::showProgress(QStringLiteral("vcpkg list... "));
        QCOMPARE(status->text(), QStringLiteral("vcpkg list... "));
        QVERIFY(status->isVisible());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 200);
        const QStringList frames{"|", "/", "-", "\\", "|"};
        for (const QString &frame : frames) {
            tick();
            QCOMPARE(status->text(), QStringLiteral("vcpkg list... ") + frame);
        }
        UIMainStatusBar::showProgress(QStringLiteral("vcpkg search... "));
        QCOMPARE(status->text(), QStringLiteral("vcpkg search... "));
        tick();
        QCOMPARE(status->text(), QStringLiteral("vcpkg search... |"));
        UIMainStatusBar::stopProgress();
        QVERIFY(status->isVisible());
        tick();
        QVERIFY(!status->isVisible());
        QVERIFY(!timer->isActive());
        QVERIFY(!label->isVisible());
    }

    void statusBarFollowsTheRunner()
    {
        useToolWithoutSavedPath();
        tool.setControl(QStringLiteral("hang_ms=400"));
        UIMainWindow window;
        window.start();
        window.show();
        auto *status = UIMainWindow::statusBarWidget()->findChild<QLabel *>("label_status");
        VCPKGProcess::integrate(QStringLiteral("install"));
        QTRY_VERIFY(status->isVisible());
        QVERIFY(status->text().startsWith(QLatin1String("vcpkg integrate install... ")));
        QTRY_VERIFY_WITH_TIMEOUT(!status->isVisible(), 5000);
    }

    void statusCallsWithoutAWindowDoNothing()
    {
        QCOMPARE(UIMainWindow::statusBarWidget(), nullptr);
        UIMainStatusBar::showProgress(QStringLiteral("x"));
        UIMainStatusBar::stopProgress();
    }
};

TARNWICK_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"

#pragma once

#include "FakeTool.h"
#include "PortRows.h"

#include "app/App.h"
#include "app/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UITripletList.h"
#include "plans/UIPlanDialog.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedPointer>
#include <QTest>
#include <QTreeWidget>

// The whole window over the tool double, for the tests of the pages and of
// the dialogs they open: a test class derives from it beside QObject and
// calls setUpWindowTests, resetWindowTests and endWindowTest from its
// initTestCase, init and cleanup.
class WindowFixture
{
protected:
    FakeTool tool;
    QScopedPointer<UIMainWindow> window;

    // "widget" and "widget_2" name caption parts too: find the pages by class.
    QWidget *page(const char *name) const
    {
        if (qstrcmp(name, "widget") == 0)
            return window->findChild<UIAvailablePackages *>();
        if (qstrcmp(name, "widget_2") == 0)
            return window->findChild<UITripletList *>();
        return window->findChild<QWidget *>(name);
    }
    QTreeWidget *tree(const char *pageName) const
    {
        return page(pageName)->findChild<QTreeWidget *>("treeWidget");
    }
    QPushButton *button(const char *pageName) const
    {
        return page(pageName)->findChild<QPushButton *>("pushButton");
    }
    QComboBox *tripletBox() const { return page("widget")->findChild<QComboBox *>("combo_arche"); }
    QLineEdit *filterEdit() const { return page("widget")->findChild<QLineEdit *>("lineEdit"); }

    static void deliver(CommandType type, const QStringList &lines,
                        const CommandStatus &status = CommandStatus())
    {
        emit VCPKGProcess::instance()->executeResult(type, lines, status);
    }

    // The plan dialog of the last install, once it shows.
    UIPlanDialog *planDialog() const
    {
        UIPlanDialog *dialog = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (dialog = page("widget")->findChild<UIPlanDialog *>()) && dialog->isVisible(); },
            10000);
        return dialog;
    }
    static QStringList planRows(UIPlanDialog *dialog)
    {
        QStringList rows;
        auto *tree = dialog->findChild<QTreeWidget *>("planTree");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            rows << tree->topLevelItem(i)->text(0);
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                rows << QStringLiteral("  ") + tree->topLevelItem(i)->child(j)->text(0) + QLatin1Char(' ') +
                            tree->topLevelItem(i)->child(j)->text(1);
        }
        return rows;
    }
    PortRows ports() const { return PortRows(page("widget")); }
    void tick(const QString &name) { QVERIFY2(ports().setCheck(name, Qt::Checked), qPrintable(name)); }
    void clearFilter()
    {
        QTest::keyClick(filterEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(filterEdit(), Qt::Key_Backspace);
    }

    // Starts the window on these search rows with x64-linux chosen, ticks the
    // rows and presses install: the plan dialog, once it shows.
    UIPlanDialog *planFor(const QStringList &searchRows, const QStringList &ticked)
    {
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        deliver(Search, searchRows);
        for (const QString &name : ticked)
            tick(name);
        button("widget")->click();
        return planDialog();
    }

    void startWindow()
    {
        window.reset(new UIMainWindow);
        window->start();
    }

    QStringList shownNames() const { return ports().names(); }

    QTreeWidgetItem *tripletRow(const QString &name, int section = -1) const
    {
        QTreeWidget *t = tree("widget_2");
        for (int s = 0; s < t->topLevelItemCount(); ++s) {
            if (section >= 0 && s != section)
                continue;
            for (int i = 0; i < t->topLevelItem(s)->childCount(); ++i)
                if (t->topLevelItem(s)->child(i)->text(0) == name)
                    return t->topLevelItem(s)->child(i);
        }
        return nullptr;
    }

    // Results the runner handed out since the test began, and how many of them
    // had been when it last ended a batch (after its listeners had them all).
    int resultsDelivered = 0;
    int resultsAtLastBatch = 0;

    // Waits until the double has answered count commands and the batch is delivered.
    bool waitForBatch(int count)
    {
        // Bounds for a loaded machine (under Wine a batch of several commands takes seconds).
        return tool.waitForCommands(count, 30000) &&
               QTest::qWaitFor([&] { return resultsAtLastBatch >= count; }, 30000);
    }

    // context: the test object, whose life the runner's connections follow.
    void setUpWindowTests(QObject *context)
    {
        VCPKGProcess *runner = VCPKGProcess::instance();
        QObject::connect(runner, &VCPKGProcess::executeResult, context, [this](CommandType type) {
            if (type != InstallFinished && type != RemoveFinished) // said after a batch's own results
                ++resultsDelivered;
        });
        QObject::connect(runner, &VCPKGProcess::batchFinished, context,
                         [this] { resultsAtLastBatch = resultsDelivered; });
        tool.use(App::startupPath());
    }

    void resetWindowTests()
    {
        appSettings = Settings();
        tool.reset();
        resultsDelivered = resultsAtLastBatch = 0;
    }

    void endWindowTest()
    {
        tool.waitUntilQuiet();
        window.reset();
        QTest::qWait(20);
    }
};

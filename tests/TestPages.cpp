#include "FakeTool.h"
#include "TestMain.h"

#include "app/core/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UITripletList.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

class TestPages : public QObject
{
    Q_OBJECT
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
    QTreeWidget *tree(const char *pageName) const { return page(pageName)->findChild<QTreeWidget *>("treeWidget"); }
    QPushButton *button(const char *pageName) const { return page(pageName)->findChild<QPushButton *>("pushButton"); }
    QComboBox *tripletBox() const { return page("widget")->findChild<QComboBox *>("combo_arche"); }
    QLineEdit *filterEdit() const { return page("widget")->findChild<QLineEdit *>("lineEdit"); }

    static void deliver(CommandType type, const QStringList &lines, const CommandStatus &status = CommandStatus())
    {
        emit VCPKGProcess::instance()->executeResult(type, lines, status);
    }

    void startWindow()
    {
        window.reset(new UIMainWindow);
        window->start();
    }

    QStringList shownNames() const
    {
        QStringList names;
        QTreeWidget *t = tree("widget");
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (!t->topLevelItem(i)->isHidden())
                names.append(t->topLevelItem(i)->text(0));
        return names;
    }

    QTreeWidgetItem *tripletRow(const QString &name, int section = -1) const
    {
        QTreeWidget *t = tree("widget_2");
        for (int s = 0; s < 2; ++s) {
            if (section >= 0 && s != section)
                continue;
            for (int i = 0; i < t->topLevelItem(s)->childCount(); ++i)
                if (t->topLevelItem(s)->child(i)->text(0) == name)
                    return t->topLevelItem(s)->child(i);
        }
        return nullptr;
    }

    // Waits until the double has answered count commands and the batch is delivered.
    bool waitForBatch(int count)
    {
        if (!tool.waitForCalls(count))
            return false;
        return QTest::qWaitFor([&] {
            const auto spans = tool.spans();
            return spans.size() >= count && spans.last().end > 0;
        }) && (QTest::qWait(150), true);
    }

private slots:
    void initTestCase()
    {
        App::setVcpkgPath(tool.program());
    }

    void init()
    {
        appSettings = Settings();
        tool.reset();
    }

    void cleanup()
    {
        tool.waitUntilQuiet();
        window.reset();
        QTest::qWait(20);
    }

    void wholeProgramFillsThePagesFromOneBatch()
    {
        startWindow();
        QSignalSpy results(VCPKGProcess::instance(), &VCPKGProcess::executeResult);
        auto *edit = window->findChild<QLineEdit *>("edit_vcpkg_path");
        edit->setText(tool.program());
        edit->findChild<QAction *>("acceptAction")->trigger();
        QVERIFY(waitForBatch(4));
        QTRY_COMPARE(results.count(), 4);
        QCOMPARE(tree("installPackage")->topLevelItemCount(), 4);
        QCOMPARE(tree("widget")->topLevelItemCount(), 2867 + 3455);
        QCOMPARE(tree("widget_2")->topLevelItem(0)->childCount(), 13);
        QCOMPARE(tree("widget_2")->topLevelItem(1)->childCount(), 91);
        QCOMPARE(tree("installPackage")->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(tree("widget")->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(tree("installPackage")->headerItem()->text(2), QStringLiteral("Description"));
    }

    void removeQueuesTheUncheckedRows()
    {
        startWindow();
        deliver(List, fixtureLines("list-truncation.txt"));
        QTreeWidget *t = tree("installPackage");
        QCOMPARE(t->topLevelItemCount(), 5);
        QVERIFY(!button("installPackage")->isEnabled());
        button("installPackage")->setEnabled(true);
        button("installPackage")->click();
        QTest::qWait(300);
        QVERIFY(tool.calls().isEmpty());

        startWindow();
        deliver(List, fixtureLines("list-truncation.txt"));
        t = tree("installPackage");
        t->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QVERIFY(button("installPackage")->isEnabled());
        t->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
        button("installPackage")->click();
        // Two removes, then the list again after the batch.
        QVERIFY(waitForBatch(3));
        QCOMPARE(tool.calls(), (QStringList{"remove tinyport2:x64-linux", "remove vcpkg-cmake-config:x64-linux",
                                            "list"}));
        QTRY_COMPARE(t->topLevelItemCount(), 4);
        QVERIFY(button("installPackage")->isEnabled());
    }

    void aBatchWithAnInstallAndARemovalListsTwice()
    {
        startWindow();
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        VCPKGProcess::remove(QStringLiteral("tinyport2:x64-linux"));
        QVERIFY(waitForBatch(4));
        QCOMPARE(tool.calls(), (QStringList{"install tinyport:x64-linux", "remove tinyport2:x64-linux", "list",
                                            "list"}));
    }

    void columnLayoutsSurviveARestart()
    {
        startWindow();
        tree("installPackage")->header()->resizeSection(0, 333);
        tree("widget")->header()->resizeSection(1, 111);
        window.reset();
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(appSettings.column).hasMatch());
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(appSettings.columnAva).hasMatch());
        saveSettings();
        appSettings = Settings();
        loadSettings();
        startWindow();
        QCOMPARE(tree("installPackage")->header()->sectionSize(0), 333);
        QCOMPARE(tree("widget")->header()->sectionSize(1), 111);
    }

    void corruptColumnLayoutKeepsTheDefault()
    {
        appSettings.column = QStringLiteral("zz-not-hex");
        startWindow();
        QCOMPARE(tree("installPackage")->columnCount(), 3);
        QVERIFY(tree("installPackage")->header()->sectionSize(0) > 0);
    }

    void wordFilter()
    {
        startWindow();
        deliver(Search, {"boost                1.0    b", "boost-asio           1.0    a", "asio                 1.0    c",
                         "boost-beast          1.0    d", "boost-asio[ssl]       with ssl"});
        QTest::keyClicks(filterEdit(), QStringLiteral("boost asio"));
        QCOMPARE(shownNames(), (QStringList{"boost-asio", "boost-asio[ssl]"}));
        // Any case, and the descriptions too.
        filterEdit()->selectAll();
        QTest::keyClicks(filterEdit(), QStringLiteral("Boost"));
        QCOMPARE(shownNames(), (QStringList{"boost", "boost-asio", "boost-beast", "boost-asio[ssl]"}));
        filterEdit()->selectAll();
        QTest::keyClicks(filterEdit(), QStringLiteral("SSL"));
        QCOMPARE(shownNames(), (QStringList{"boost-asio[ssl]"}));
        auto *noMatch = page("widget")->findChild<QLabel *>("label_noMatch");
        QVERIFY(noMatch->isHidden());
        QTest::keyClicks(filterEdit(), QStringLiteral("x"));
        QCOMPARE(shownNames(), QStringList());
        QVERIFY(!noMatch->isHidden());
        QVERIFY(noMatch->text().contains(QLatin1String("SSLx")));
        // A new list (the path accepted again) is filtered by the words in the box.
        deliver(Search, fixtureLines("search-term.txt"));
        QVERIFY(!noMatch->isHidden());
        filterEdit()->selectAll();
        QTest::keyClicks(filterEdit(), QStringLiteral("tiny LINQ"));
        QCOMPARE(shownNames(), QStringList{"boolinq"});
        deliver(Search, fixtureLines("search-term.txt"));
        QCOMPARE(shownNames(), QStringList{"boolinq"});
        QVERIFY(noMatch->isHidden());
        deliver(Search, {"boost                1.0    b", "boost-asio           1.0    a", "asio                 1.0    c",
                         "boost-beast          1.0    d", "boost-asio[ssl]       with ssl"});
        auto *clear = filterEdit()->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction"));
        QVERIFY(clear);
        QToolButton *clearButton = nullptr;
        for (QToolButton *b : filterEdit()->findChildren<QToolButton *>())
            if (b->defaultAction() == clear)
                clearButton = b;
        QVERIFY(clearButton);
        clearButton->click();
        QCOMPARE(filterEdit()->text(), QString());
        QCOMPARE(shownNames().size(), 5);
    }

    void installQueuesTickedRowsAndUnticksAll()
    {
        appSettings.archeTypes = QStringList{"x64-linux", "x64-windows"};
        appSettings.selectArcheType = QStringLiteral("x64-windows");
        startWindow();
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-windows"));
        deliver(Search, fixtureLines("search-png.txt"));
        QTreeWidget *t = tree("widget");
        QVERIFY(!button("widget")->isEnabled());
        QTreeWidgetItem *libpng = t->findItems(QStringLiteral("libpng"), Qt::MatchExactly).value(0);
        QTreeWidgetItem *devil = t->findItems(QStringLiteral("devil[libpng]"), Qt::MatchExactly).value(0);
        QVERIFY(libpng && devil && t->indexOfTopLevelItem(devil) < t->indexOfTopLevelItem(libpng));
        libpng->setCheckState(0, Qt::Checked);
        QVERIFY(button("widget")->isEnabled());
        // Enabled only while a row is ticked.
        libpng->setCheckState(0, Qt::Unchecked);
        QVERIFY(!button("widget")->isEnabled());
        libpng->setCheckState(0, Qt::Checked);
        devil->setCheckState(0, Qt::Checked);
        QTest::keyClicks(filterEdit(), QStringLiteral("devil"));
        QVERIFY(libpng->isHidden());
        button("widget")->click();
        QVERIFY(waitForBatch(3));
        QCOMPARE(tool.calls(), (QStringList{"install devil[libpng]:x64-windows", "install libpng:x64-windows", "list"}));
        QCOMPARE(devil->checkState(0), Qt::Unchecked);
        QCOMPARE(libpng->checkState(0), Qt::Unchecked);
    }

    void storedSelectionNotInTheListLeavesTheBoxEmpty()
    {
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("arm64-osx");
        startWindow();
        QCOMPARE(tripletBox()->currentIndex(), -1);
        QCOMPARE(tripletBox()->count(), 1);
    }

    void tripletPage()
    {
        appSettings.archeTypes = QStringList{"x86-windows", "x64-windows"};
        appSettings.selectArcheType = QStringLiteral("x64-windows");
        startWindow();
        auto *triplets = qobject_cast<UITripletList *>(page("widget_2"));
        QSignalSpy changed(triplets, &UITripletList::archeTypeChanged);
        deliver(Help, {"Known triplets", "VCPKG built-in triplets:", "  x64-windows", "", "VCPKG community triplets:",
                       "  arm64-osx", "  x64-windows"});
        QCOMPARE(changed.count(), 0);
        QTreeWidget *t = tree("widget_2");
        QCOMPARE(t->topLevelItem(0)->text(0), QStringLiteral("VCPKG built-in triplets"));
        QCOMPARE(t->topLevelItem(1)->text(0), QStringLiteral("VCPKG community triplets:"));
        QVERIFY(t->topLevelItem(0)->font(0).bold());
        QCOMPARE(tripletRow("x64-windows", 0)->checkState(0), Qt::Checked);
        QCOMPARE(tripletRow("x64-windows", 1)->checkState(0), Qt::Checked);
        QCOMPARE(tripletRow("arm64-osx")->checkState(0), Qt::Unchecked);

        tripletRow("arm64-osx")->setCheckState(0, Qt::Checked);
        QCOMPARE(appSettings.archeTypes, (QStringList{"x86-windows", "x64-windows", "arm64-osx"}));
        QCOMPARE(changed.count(), 1);
        // The box refills and keeps the user's choice while it is still ticked.
        QCOMPARE(tripletBox()->count(), 3);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-windows"));
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("x64-windows"));

        // Unticked, the choice falls to the first ticked triplet.
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(appSettings.archeTypes, (QStringList{"x86-windows", "arm64-osx"}));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x86-windows"));
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("x86-windows"));
        // Listed in both sections: two rows, and checking both lists the name twice.
        tripletRow("x64-windows", 1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(appSettings.archeTypes, (QStringList{"x86-windows", "arm64-osx"}));
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Checked);
        tripletRow("x64-windows", 1)->setCheckState(0, Qt::Checked);
        QCOMPARE(appSettings.archeTypes.count(QStringLiteral("x64-windows")), 2);
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(appSettings.archeTypes.count(QStringLiteral("x64-windows")), 1);

        tripletBox()->setCurrentIndex(1);
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("arm64-osx"));
    }

    void emptyHelpShowsBothHeadingsExpanded()
    {
        startWindow();
        deliver(Help, {});
        QTreeWidget *t = tree("widget_2");
        QCOMPARE(t->topLevelItemCount(), 2);
        QCOMPARE(t->topLevelItem(0)->childCount(), 0);
        QVERIFY(t->topLevelItem(0)->isExpanded());
        QVERIFY(t->topLevelItem(1)->isExpanded());
    }

    void firstStartHasNoTripletUntilOneIsTicked()
    {
        startWindow();
        QCOMPARE(tripletBox()->count(), 0);
        deliver(Help, fixtureLines("help-triplet.txt"));
        tripletRow("x64-linux")->setCheckState(0, Qt::Checked);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-linux"));
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("x64-linux"));
    }

    void failedCommandsKeepTheRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("non-zero exit") << int(ExitKind::Failed) << 1;
        QTest::newRow("signal") << int(ExitKind::Signalled) << 2;
        QTest::newRow("not started") << int(ExitKind::NotStarted) << 0;
    }

    void failedCommandsKeepTheRows()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        startWindow();
        deliver(List, fixtureLines("list-installed.txt"));
        deliver(Search, fixtureLines("search-png.txt"));
        deliver(Help, fixtureLines("help-triplet.txt"));
        const int installed = tree("installPackage")->topLevelItemCount();
        const int available = tree("widget")->topLevelItemCount();
        const int builtIn = tree("widget_2")->topLevelItem(0)->childCount();
        QVERIFY(installed > 0 && available > 0 && builtIn > 0);
        CommandStatus failed;
        failed.kind = ExitKind(kind);
        failed.code = code;
        // What a failed command printed is no list of packages.
        deliver(List, fixtureLines("install-lock-busy.stderr.txt"), failed);
        deliver(Search, {}, failed);
        deliver(Help, {}, failed);
        QCOMPARE(tree("installPackage")->topLevelItemCount(), installed);
        QCOMPARE(tree("widget")->topLevelItemCount(), available);
        QCOMPARE(tree("widget_2")->topLevelItem(0)->childCount(), builtIn);
        // Nothing installed is a successful answer: it empties the page.
        deliver(List, fixtureLines("list-empty.txt"));
        QCOMPARE(tree("installPackage")->topLevelItemCount(), 0);
    }

    // Every first start: no triplet ticked. The box says what to do, and installs
    // take the tool's default triplet instead of "name:".
    void noTripletTickedInstallsWithoutAColon()
    {
        appSettings.archeTypes.clear();
        appSettings.selectArcheType.clear();
        startWindow();
        QCOMPARE(tripletBox()->count(), 0);
        QCOMPARE(tripletBox()->placeholderText(), QStringLiteral("Tick triplets on the Architecture tab"));
        deliver(Search, fixtureLines("search-png.txt"));
        tree("widget")->findItems(QStringLiteral("libpng"), Qt::MatchExactly).value(0)->setCheckState(0, Qt::Checked);
        button("widget")->click();
        QVERIFY(waitForBatch(2));
        QCOMPARE(tool.calls().value(0), QStringLiteral("install libpng"));
    }
};

TARNWICK_TEST_MAIN(TestPages)
#include "TestPages.moc"

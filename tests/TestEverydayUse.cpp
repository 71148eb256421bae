/*
 * Drives the window's three lists the way a user would and checks what they show and which
 * commands they cause. A window test lays down the settings and files it needs, calls
 * startWindow(), feeds recorded tool output in with deliver(), then works the widgets, which it
 * finds by object name. Results are read back from labels, rows, the clipboard, captured URLs, or
 * the command lines that reached the tool double. Two table-driven tests skip the lists and call
 * the text functions behind the count and tick labels directly. Settings, clipboard and URL
 * handlers are shared by the whole process, so tests set or clear them before relying on them.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/Settings.h"
#include "pages/ListCounts.h"
#include "pages/PortListModel.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "plans/UIPlanDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>

// The plain daily moves on the three lists: what is ticked in sight (the filter's hidden ticks
// too), the keys, the filters and their counts.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by the name "open" given to setUrlHandler(), so it has to stay a
    // slot with that name and a single QUrl parameter.
    void open(const QUrl &url) { opened << url; }

public:
    // Kept in the order of opening and with repeats, so comparing the whole list also catches a
    // link that was opened twice.
    QList<QUrl> opened;
};

// The private helpers above the slots are not run as tests, because QTest runs private slots and
// these are plain methods. The helpers that use QVERIFY return void, since the macro leaves the
// function with a bare return. A failure inside such a helper therefore ends the helper, not the
// test that called it, though the test is still recorded as failed.
class TestEverydayUse : public QObject, public WindowFixture
{
    Q_OBJECT

    // A port file in the double's registry, as the tool's ports folder holds it.
    void writePort(const QString &name, const QByteArray &json)
    {
        // mkpath() creates the missing parent folders and also succeeds when the folder is already
        // there, so writing the same port twice just replaces its file.
        QVERIFY(QDir(tool.folder()).mkpath(QStringLiteral("ports/") + name));
        QFile file(tool.folder() + QStringLiteral("/ports/%1/vcpkg.json").arg(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope, so the JSON is on disk by the
        // time the caller goes on.
        file.write(json);
    }
    // The menu a right click on the row opens.
    static QMenu *rowMenu(QAbstractItemView *view, const QModelIndex &row, const char *name)
    {
        // The signal is emitted directly instead of sending a mouse event. The handler runs inside
        // this emit, so the menu must open without blocking: a menu that ran its own event loop
        // here would keep the next line from being reached until it closed.
        emit view->customContextMenuRequested(view->visualRect(row).center());
        // Returns null when no such menu hangs below the view. An earlier menu that is still
        // waiting to be deleted would match too, so a test that opens a second one first waits for
        // the old one to go.
        return view->findChild<QMenu *>(QLatin1String(name));
    }
    static QStringList actionNames(QMenu *menu)
    {
        // Object names are compared, not the visible texts, so rewording an entry breaks no test.
        // The order is that of the menu, so moving an entry does.
        QStringList names;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                names << action->objectName();
        return names;
    }

    QLabel *label(const char *pageName, const char *name) const
    {
        // The search starts at the page because different pages use the same object names:
        // "label_count" is looked up on all three lists. A name that is not found gives null.
        return page(pageName)->findChild<QLabel *>(QLatin1String(name));
    }
    QPushButton *pageButton(const char *pageName, const char *name) const
    {
        return page(pageName)->findChild<QPushButton *>(QLatin1String(name));
    }
    QLineEdit *pageFilter(const char *pageName, const char *name) const
    {
        return page(pageName)->findChild<QLineEdit *>(QLatin1String(name));
    }
    // Selects the shown row of that name, as a click would.
    void selectPort(const QString &name)
    {
        // The row is looked up at the moment of the call, because a model index does not stay good
        // across filtering or a new list. Making it current also selects it, but does not give the
        // tree the keyboard focus.
        const QModelIndex row = ports().row(name);
        QVERIFY2(row.isValid(), qPrintable(name));
        ports().tree()->setCurrentIndex(row);
    }
    // Formats with the default locale, so the expected text for 6330 has the same digit grouping
    // as the label whatever locale the tests run in.
    static QString number(int n) { return QLocale().toString(n); }

private slots:
    // QTest calls initTestCase() once before everything else, and init() and cleanup() around each
    // test function, and around each row of a data-driven one. cleanup() also runs after a failed
    // test, so a test that stops halfway still gets its window ended.
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    void listCountTexts_data()
    {
        // The values streamed into a row must follow the columns in number, order and type. The
        // noun travels as an int, which needs no meta type registration, and is cast back to
        // ListNoun in the test.
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("noun");
        QTest::addColumn<QString>("text");
        // When shown equals total the text has one number: 6330 of 6330 gives just the count and
        // "ports", while 12 of 6330 below gives both.
        QTest::newRow("all shown") << 6330 << 6330 << int(ListNoun::Ports) << number(6330) + " ports";
        QTest::newRow("filtered") << 12 << 6330 << int(ListNoun::Ports)
                                  << QStringLiteral("12 of %1 ports").arg(number(6330));
        // The noun follows the total, not the number shown: 1 of 1 is "1 package", and 0 of 1 in
        // the next row is still "triplet" in the singular.
        QTest::newRow("one") << 1 << 1 << int(ListNoun::Packages) << "1 package";
        QTest::newRow("none of one") << 0 << 1 << int(ListNoun::Triplets) << "0 of 1 triplet";
    }

    void listCountTexts()
    {
        QFETCH(int, shown);
        QFETCH(int, total);
        QFETCH(int, noun);
        // QTEST compares the result with the "text" column of the current row.
        QTEST(listCountText(shown, total, ListNoun(noun)), "text");
    }

    void pendingTexts_data()
    {
        // "count" is the number of all pending rows and "hidden" names those among them that the
        // filter hides, so the list is never longer than the count in these rows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("text");
        // A count of zero gives an empty text, not "0 ticked".
        QTest::newRow("nothing") << int(PendingKind::TickedToInstall) << 0 << QStringList() << QString();
        QTest::newRow("all in sight")
            << int(PendingKind::TickedToInstall) << 2 << QStringList() << "2 ticked";
        QTest::newRow("one hidden") << int(PendingKind::TickedToInstall) << 2 << QStringList{"nlohmann-json"}
                                    << "2 ticked, 1 hidden by the filter: nlohmann-json";
        // Five names at most are written out: with seven hidden, a to e are named and 7 - 5 = 2
        // are left for "and 2 more".
        QTest::newRow("many hidden: five named")
            << int(PendingKind::TickedToInstall) << 7 << QStringList{"a", "b", "c", "d", "e", "f", "g"}
            << "7 ticked, 7 hidden by the filter: a, b, c, d, e and 2 more";
        // The kind changes the wording of the first part only; the part about hidden rows is built
        // the same way for both lists.
        QTest::newRow("unticked for removal")
            << int(PendingKind::UntickedToRemove) << 1 << QStringList{"zlib:x64-linux"}
            << "1 unticked for removal, 1 hidden by the filter: zlib:x64-linux";
    }

    void pendingTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QStringList, hidden);
        QTEST(pendingText(PendingKind(kind), count, hidden), "text");
    }

    // A tick the filter hides is said by name; the ticked rows alone can be shown, and cleared.
    void ticksOutOfSightAreSaid()
    {
        // The one triplet is offered and chosen before the window starts.
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        deliver(Search, fixtureLines("search-png.txt"));
        // The size of the unfiltered list is the base for the later counts, so the expected texts
        // follow the fixture instead of a fixed number. It is written without digit grouping,
        // which matches the label as long as the count stays below 1000.
        const int all = ports().count();
        QLabel *ticked = label("widget", "label_ticked");
        QLabel *count = label("widget", "label_count");
        QCOMPARE(count->text(), QStringLiteral("%1 ports").arg(all));
        // isHidden() asks for the label's own state. Unlike isVisible() it does not depend on
        // whether the window is on the screen.
        QVERIFY(ticked->isHidden());
        tick(QStringLiteral("libpng"));
        QVERIFY(!ticked->isHidden());
        QCOMPARE(ticked->text(), QStringLiteral("1 ticked"));
        // Typing "devil" hides the ticked libpng row but not devil[libpng], which is ticked next.
        // Both count as ticked, and only libpng is named as hidden.
        QTest::keyClicks(filterEdit(), QStringLiteral("devil"));
        tick(QStringLiteral("devil[libpng]"));
        QCOMPARE(ticked->text(), QStringLiteral("2 ticked, 1 hidden by the filter: libpng"));
        QCOMPARE(count->text(), QStringLiteral("%1 of %2 ports").arg(ports().count()).arg(all));

        // Only the ticked rows, whatever the filter hid; then every row again.
        clearFilter();
        QPushButton *onlyTicked = pageButton("widget", "button_showTicked");
        QVERIFY(!onlyTicked->isHidden());
        onlyTicked->click();
        // Both ticked rows show, in list order and not in the order they were ticked, which was
        // libpng first.
        QCOMPARE(shownNames(), (QStringList{"devil[libpng]", "libpng"}));
        QCOMPARE(count->text(), QStringLiteral("2 of %1 ports").arg(all));
        onlyTicked->click();
        QCOMPARE(ports().count(), all);

        // Clear ticks: nothing is ticked, the install button says so, the line goes.
        onlyTicked->click();
        // Pressed while only the ticked rows are shown. Clearing has to switch that view off as
        // well, otherwise the list would be left empty with no tick to show; the checks below
        // expect the button unpressed and all rows back.
        pageButton("widget", "button_clearTicks")->click();
        QCOMPARE(ports().checkedNames(), QStringList());
        QVERIFY(ticked->isHidden());
        QVERIFY(!onlyTicked->isChecked());
        QCOMPARE(ports().count(), all);
        QVERIFY(!button("widget")->isEnabled());
    }

    // Space ticks the selected row (and unticks it again); Enter asks for the plan of what is
    // ticked; Ctrl+C copies the selected package specs; Ctrl+F goes to the filter.
    void keysOnAvailablePackages()
    {
        // With a single chosen triplet the copied spec and the planned one are both known in
        // advance: libpng:x64-linux.
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        window->show();
        // Shortcuts of the page answer in the active window only.
        window->activateWindow();
        // Activation is up to the window system and comes some time after the request, so the test
        // waits before it sends any shortcut.
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        deliver(Search, fixtureLines("search-png.txt"));
        QTreeView *view = ports().tree();
        view->setFocus();
        selectPort(QStringLiteral("libpng"));
        // Space is pressed three times in all: tick, untick, tick. The last press leaves libpng
        // ticked for the plan that Enter asks for further down.
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(ports().checkedNames(), QStringList{"libpng"});
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(ports().checkedNames(), QStringList());
        QTest::keyClick(view, Qt::Key_Space);

        // Emptied first, so that text left over from an earlier copy cannot pass for the result of
        // this one.
        QApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("libpng:x64-linux"));

        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(filterEdit()->hasFocus());

        // Ctrl+F has just moved the focus to the filter; it goes back to the list before Enter is
        // pressed there.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        // The command reaches the double some time after the dialog opens, so its record is read
        // only after this wait.
        QVERIFY(tool.waitForCommands(1));
        // Only the first word and the end of the dry run are checked, which leaves the options in
        // between free to change. value(0) gives an empty string when there is no such command, so
        // the test then fails on the comparison instead of reading past the list.
        QCOMPARE(tool.commands().filter(QStringLiteral("--dry-run")).value(0).section(QLatin1Char(' '), 0, 0),
                 QStringLiteral("install"));
        QVERIFY(tool.commands()
                    .filter(QStringLiteral("--dry-run"))
                    .value(0)
                    .endsWith(QLatin1String("libpng:x64-linux")));
        dialog->findChild<QPushButton *>("button_cancel")->click();
    }

    // Installed Packages: a filter and its count, what is unticked (hidden too), Keep all,
    // Delete for the selected rows' removal plan, Ctrl+F to its filter.
    void installedPackagesFilterAndKeys()
    {
        startWindow();
        window->show();
        // Shortcuts of the page answer in the active window only.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        deliver(List, fixtureLines("list-truncation.txt"));
        // A tab page that is not the current one is hidden, and its widgets cannot take the focus
        // or answer shortcuts.
        window->findChild<QTabWidget *>()->setCurrentWidget(page("installPackage"));
        QTreeWidget *t = tree("installPackage");
        QLabel *count = label("installPackage", "label_count");
        QCOMPARE(count->text(), QStringLiteral("5 packages"));
        QLineEdit *filter = pageFilter("installPackage", "lineEdit_filter");
        // Typed in capitals on purpose: the package is listed as tinyport2, so this matches only
        // if case is ignored.
        QTest::keyClicks(filter, QStringLiteral("TINYPORT2"));
        QCOMPARE(count->text(), QStringLiteral("1 of 5 packages"));
        // findItems() also returns hidden items, so finding the row proves nothing about the
        // filter; isHidden() is what does.
        QTreeWidgetItem *tinyport2 =
            t->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly).value(0);
        QVERIFY(tinyport2 && !tinyport2->isHidden());
        QVERIFY(!tinyport2->child(0)->isHidden()); // its feature comes with it
        // By the description too, any case.
        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("cmake"));
        QCOMPARE(count->text(), QStringLiteral("2 of 5 packages"));

        QTreeWidgetItem *cmake =
            t->findItems(QStringLiteral("vcpkg-cmake:x64-linux"), Qt::MatchExactly).value(0);
        // Unticked while "cmake" is still the filter, so the row is in sight and the text has no
        // part about hidden rows. The next filter, "tiny", hides it and the same tick is then
        // reported by name.
        cmake->setCheckState(0, Qt::Unchecked);
        QLabel *unticked = label("installPackage", "label_unticked");
        QCOMPARE(unticked->text(), QStringLiteral("1 unticked for removal"));
        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("tiny"));
        QCOMPARE(unticked->text(),
                 QStringLiteral("1 unticked for removal, 1 hidden by the filter: vcpkg-cmake:x64-linux"));
        // A list that comes back keeps what is unticked, and the words hide it there too.
        deliver(List, fixtureLines("list-truncation.txt"));
        QCOMPARE(unticked->text(),
                 QStringLiteral("1 unticked for removal, 1 hidden by the filter: vcpkg-cmake:x64-linux"));
        // Both items are looked up again, because a new list may replace the rows and leave the
        // old pointers dangling.
        cmake = t->findItems(QStringLiteral("vcpkg-cmake:x64-linux"), Qt::MatchExactly).value(0);
        QVERIFY(cmake && cmake->isHidden() && cmake->checkState(0) == Qt::Unchecked);
        tinyport2 = t->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly).value(0);
        // The filter is still "tiny", so this also shows that the button ticks rows the filter
        // hides. With nothing left to remove, the label goes and the remove button is disabled.
        pageButton("installPackage", "button_tickAll")->click();
        QCOMPARE(cmake->checkState(0), Qt::Checked);
        QVERIFY(unticked->isHidden());
        QVERIFY(!button("installPackage")->isEnabled());

        // Space unticks the selected row; Delete asks for the selected rows' removal plan.
        t->setFocus();
        // tinyport2 matches the filter still in place, so it is a row the user could really
        // select.
        t->setCurrentItem(tinyport2);
        QTest::keyClick(t, Qt::Key_Space);
        QCOMPARE(tinyport2->checkState(0), Qt::Unchecked);
        QTest::keyClick(t, Qt::Key_Space);
        // Ticked again before Delete is pressed. The removal plan that follows can therefore come
        // from the selection alone, not from an unticked row.
        QCOMPARE(tinyport2->checkState(0), Qt::Checked);
        QApplication::clipboard()->clear();
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("tinyport2:x64-linux"));
        QTest::keyClick(t, Qt::Key_Delete);
        // A QPointer turns null when its object is deleted, so the wait for closing below works
        // whether the dialog is merely hidden or already destroyed.
        QPointer<UIPlanDialog> dialog;
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        QVERIFY(tool.waitForAnswer(QStringLiteral("remove --recurse --dry-run tinyport2:x64-linux")));
        dialog->findChild<QPushButton *>("button_cancel")->click();

        QTRY_VERIFY(!dialog || !dialog->isVisible()); // closed
        window->activateWindow();                     // from the plan dialog back to the window
        // Waits for the window to be active and then for the tree to have the focus, since Ctrl+F
        // sent any earlier could go unanswered.
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        t->setFocus();
        QTRY_VERIFY(t->hasFocus());
        QTest::keyClick(t, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(filter->hasFocus());
    }

    // Each row of Available Packages has its menu: install, add to the project, copy, homepage.
    void availableRowMenu()
    {
        // Of the two ports whose menus are opened, this is the one given a homepage; no file is
        // written here for devil, which the disabled entry further down relies on.
        writePort(
            QStringLiteral("libpng"),
            "{\"name\": \"libpng\", \"version\": \"1.6\", \"homepage\": \"https://libpng.example.org/\"}");
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        window->show();
        deliver(Search, fixtureLines("search-png.txt"));
        QTreeView *view = ports().tree();
        QMenu *menu = rowMenu(view, ports().row(QStringLiteral("libpng")), "menu_available");
        QVERIFY(menu);
        // There is no action_addToProject in this list because no project is open yet.
        QCOMPARE(actionNames(menu), (QStringList{"action_install", "action_copyName", "action_copySpec",
                                                 "action_openHomepage", "action_showDependencies"}));
        // trigger() runs an action without closing the menu, so one open menu serves for several
        // entries until close() is called.
        menu->findChild<QAction *>("action_copySpec")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("libpng:x64-linux"));
        menu->findChild<QAction *>("action_copyName")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("libpng"));
        UrlRecorder browser;
        // Sends https links to the recorder, so no browser starts. The handler is removed again
        // before the comparison, because a failing QCOMPARE returns at once and would skip any
        // clean-up placed after it.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        menu->findChild<QAction *>("action_openHomepage")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://libpng.example.org/"))});
        // Nothing has been ticked in this test, so the plan for libpng comes from the row the menu
        // was opened on.
        menu->findChild<QAction *>("action_install")->trigger();
        menu->close();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        QVERIFY(tool.waitForAnswer(QStringLiteral("install --dry-run libpng:x64-linux")));
        dialog->findChild<QPushButton *>("button_cancel")->click();

        // A port without a homepage in its file: the entry is there, not enabled.
        menu = nullptr;
        // A closed menu is deleted a little later. Until then findChild() could return the one for
        // libpng, and the check on devil[libpng] would look at the wrong menu.
        QTRY_VERIFY(!view->findChild<QMenu *>("menu_available"));
        menu = rowMenu(view, ports().row(QStringLiteral("devil[libpng]")), "menu_available");
        QVERIFY(!menu->findChild<QAction *>("action_openHomepage")->isEnabled());
        menu->close();
        // With a project open, the port can be added to it.
        QTRY_VERIFY(!view->findChild<QMenu *>("menu_available"));
        window->findChild<UIAvailablePackages *>()->setProjectOpen(true);
        // The spy has to exist before the action is triggered, since it records only signals sent
        // after it was made.
        QSignalSpy added(window->findChild<UIAvailablePackages *>(),
                         &UIAvailablePackages::addToProjectRequested);
        menu = rowMenu(view, ports().row(QStringLiteral("libpng")), "menu_available");
        menu->findChild<QAction *>("action_addToProject")->trigger();
        // First signal, first argument: a list of plain port names, without the triplet that a
        // copied spec carries.
        QCOMPARE(added.value(0).value(0).toStringList(), QStringList{"libpng"});
        menu->close();
    }

    // The installed package's menu: its Why entries, Remove…, Copy, Open its folder.
    void installedRowMenu()
    {
        startWindow();
        window->show();
        deliver(List, fixtureLines("list-truncation.txt"));
        window->findChild<QTabWidget *>()->setCurrentWidget(page("installPackage"));
        QTreeWidget *t = tree("installPackage");
        QTreeWidgetItem *row = t->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly).value(0);
        // Made before the menu is opened, so that there is a folder to open when the entry's
        // enabled state is checked.
        QVERIFY(QDir(tool.folder()).mkpath(QStringLiteral("installed/x64-linux/share/tinyport2")));
        // The menu helper works on model indexes, so the item's place among the top-level rows is
        // turned into the index of its first column.
        QMenu *menu = rowMenu(t, t->model()->index(t->indexOfTopLevelItem(row), 0), "menu_installed");
        QVERIFY(menu);
        QCOMPARE(actionNames(menu), (QStringList{"action_why", "action_whyBuilt", "action_leftovers",
                                                 "action_remove", "action_copy", "action_openFolder"}));
        menu->findChild<QAction *>("action_copy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("tinyport2:x64-linux"));
        UrlRecorder files;
        // Catches the file URL in the same way as the homepage link, so no file manager starts
        // during the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "open");
        QAction *folder = menu->findChild<QAction *>("action_openFolder");
        QVERIFY(folder->isEnabled());
        folder->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(files.opened.value(0).toLocalFile(),
                 QDir(tool.folder()).filePath(QStringLiteral("installed/x64-linux/share/tinyport2")));
        menu->findChild<QAction *>("action_remove")->trigger();
        menu->close();
        UIPlanDialog *dialog = nullptr;
        // The dialog is polled for below the page, because it need not be there as soon as the
        // action returns.
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        QVERIFY(tool.waitForAnswer(QStringLiteral("remove --recurse --dry-run tinyport2:x64-linux")));
        dialog->findChild<QPushButton *>("button_cancel")->click();
    }

    // A port the chosen triplet cannot build is marked and says why; it can be hidden; its plan
    // says so before the tool refuses, and goes on with --allow-unsupported when asked to.
    void unsupportedPorts()
    {
        // The expression is judged per triplet: x64-linux is not windows, so atl is unsupported
        // there; x64-windows is windows and not uwp, so atl is supported. libpng has no "supports"
        // field and counts as buildable.
        writePort(QStringLiteral("atl"),
                  "{\"name\": \"atl\", \"version\": \"0\", \"supports\": \"windows & !uwp\"}");
        writePort(QStringLiteral("libpng"), "{\"name\": \"libpng\", \"version\": \"1.6\"}");
        appSettings.archeTypes = QStringList{"x64-linux", "x64-windows"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        // Three rows, one of them a feature. atl[extra] has no port file of its own and has to
        // take the verdict of atl.
        deliver(Search, {"atl                      0                Active Template Library",
                         "libpng                   1.6              PNG", "atl[extra]          an extra"});
        const QString why = QStringLiteral("atl cannot be built for x64-linux: it supports windows & !uwp");
        // Retried, because the marks may come after the list itself. Once this one is there, the
        // checks on the other rows are made without waiting.
        QTRY_COMPARE(ports().row(QStringLiteral("atl")).data(Qt::ToolTipRole).toString(), why);
        QVERIFY(ports().row(QStringLiteral("atl")).data(PortListModel::UnsupportedRole).toBool());
        QVERIFY(ports().row(QStringLiteral("atl[extra]")).data(PortListModel::UnsupportedRole).toBool());
        QVERIFY(!ports().row(QStringLiteral("libpng")).data(PortListModel::UnsupportedRole).toBool());
        // Judged again for another triplet.
        tripletBox()->setCurrentText(QStringLiteral("x64-windows"));
        // Checked without a retry, so the new verdict has to be in place as soon as the triplet
        // has changed.
        QVERIFY(!ports().row(QStringLiteral("atl")).data(PortListModel::UnsupportedRole).toBool());
        tripletBox()->setCurrentText(QStringLiteral("x64-linux"));
        auto *hide = page("widget")->findChild<QCheckBox *>("checkBox_hideUnsupported");
        hide->setChecked(true);
        // Hides atl and its feature atl[extra], which leaves one row of three.
        QCOMPARE(shownNames(), QStringList{"libpng"});
        QCOMPARE(label("widget", "label_count")->text(), QStringLiteral("1 of 3 ports"));
        hide->setChecked(false);

        tick(QStringLiteral("atl"));
        // Here the install button leads to a question first, and the plan dialog comes only after
        // the answer.
        button("widget")->click();
        QMessageBox *question = nullptr;
        QTRY_VERIFY((question = page("widget")->findChild<QMessageBox *>("unsupportedQuestion")) &&
                    question->isVisible());
        QVERIFY(question->text().startsWith(why));
        QVERIFY(tool.waitForQueueMarker()); // what was queued has run: no plan was asked yet
        // No install command at all, not even a dry run. An empty record would prove little
        // without the marker above, as a command might still have been on its way.
        QVERIFY(tool.commands().filter(QStringLiteral("install")).isEmpty());
        question->findChild<QPushButton *>("button_allowUnsupported")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        // Once allowed, the option has to go into both commands, the dry run here and the real
        // install after confirming; if either lacked it, the tool could refuse that step.
        QVERIFY(tool.waitForAnswer(QStringLiteral("install --dry-run --allow-unsupported atl:x64-linux")));
        QVERIFY(dialog->findChild<QLabel *>("label_summary")
                    ->text()
                    .contains(QLatin1String("--allow-unsupported")));
        dialog->findChild<QPushButton *>("button_confirm")->click();
        QVERIFY(tool.waitForAnswer(QStringLiteral("install --allow-unsupported atl:x64-linux")));
    }

    // Installed Packages shows whole descriptions where the tool cut them: from the port file, else
    // (an overlay port, a registry changed since) from what the installed database keeps.
    void wholeDescriptionsOfInstalledPackages()
    {
        QVERIFY(QDir(tool.folder()).mkpath(QStringLiteral("installed/vcpkg")));
        QFile status(tool.folder() + QStringLiteral("/installed/vcpkg/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        // Paragraphs are separated by an empty line, and an indented line continues the field
        // above it. The tinyport2 text starts with what the tool printed before cutting; the
        // tinyport text deliberately does not.
        status.write(
            "Package: tinyport2\nVersion: 0.2.0\nPort-Version: 1\nArchitecture: x64-linux\n"
            "Description: Second tiny offline test port, with an optional feature that adds a header\n"
            "  and a second line\nStatus: install ok installed\n\n"
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\n"
            "Description: Something else entirely\nStatus: install ok installed\n");
        // Closed by hand because the object lives to the end of the test, and the text must be on
        // disk before the window reads it.
        status.close();
        startWindow();
        deliver(List, fixtureLines("list-truncation.txt"));
        QTreeWidget *t = tree("installPackage");
        // Reads the description, which is in column 2. The name must match a listed row exactly,
        // since the item is used without a null check.
        auto text = [t](const char *name) {
            return t->findItems(QLatin1String(name), Qt::MatchExactly).value(0)->text(2);
        };
        // The cut text is completed from the kept description, but just with its first line: "and
        // a second line" stays out of the column.
        QCOMPARE(
            text("tinyport2:x64-linux"),
            QStringLiteral("Second tiny offline test port, with an optional feature that adds a header"));
        // A kept text that is not what the tool cut is not taken for it.
        QCOMPARE(text("tinyport:x64-linux"),
                 QStringLiteral("A tiny offline test port that only writes one he..."));
    }

    // Architecture: the 100-odd triplets filtered by every word, headings kept over what shows.
    void tripletFilterAndCount()
    {
        startWindow();
        deliver(Help, fixtureLines("help-triplet.txt"));
        QTreeWidget *t = tree("widget_2");
        QLabel *count = label("widget_2", "label_count");
        // Counts the rows below the headings and not the headings themselves, so the expected
        // total follows the fixture.
        int all = 0;
        for (int s = 0; s < t->topLevelItemCount(); ++s)
            all += t->topLevelItem(s)->childCount();
        QCOMPARE(count->text(), QStringLiteral("%1 triplets").arg(all));
        QLineEdit *filter = pageFilter("widget_2", "lineEdit_filter");
        // No triplet name contains "ARM64 linux" as typed. It finds arm64-linux only if the text
        // is split into words that must all match, with case ignored.
        QTest::keyClicks(filter, QStringLiteral("ARM64 linux"));
        // A child's own hidden flag says nothing about its heading, so a row counts as shown only
        // when neither of the two is hidden.
        QStringList shown;
        for (int s = 0; s < t->topLevelItemCount(); ++s)
            for (int i = 0; i < t->topLevelItem(s)->childCount(); ++i)
                if (!t->topLevelItem(s)->isHidden() && !t->topLevelItem(s)->child(i)->isHidden())
                    shown << t->topLevelItem(s)->child(i)->text(0);
        // Without this, a filter that hid everything would pass the loop below without a single
        // check.
        QVERIFY(!shown.isEmpty());
        for (const QString &name : qAsConst(shown))
            QVERIFY2(name.contains(QLatin1String("arm64")) && name.contains(QLatin1String("linux")),
                     qPrintable(name));
        QVERIFY(shown.contains(QStringLiteral("arm64-linux")));
        QCOMPARE(count->text(), QStringLiteral("%1 of %2 triplets").arg(shown.size()).arg(all));
        // A heading with nothing under it goes; the one over arm64-linux stays.
        QVERIFY(!tripletRow(QStringLiteral("arm64-linux"))->parent()->isHidden());
        // A new answer keeps the words.
        deliver(Help, fixtureLines("help-triplet.txt"));
        // The filter is not typed again: the second list has to be filtered by the words still in
        // the field, giving the same count as before.
        QCOMPARE(count->text(), QStringLiteral("%1 of %2 triplets").arg(shown.size()).arg(all));
    }
};

// The Q_OBJECT classes are declared in a .cpp, so their generated moc code is included after them,
// where both are fully known. Without that include the program would not link.
TARNWICK_TEST_MAIN(TestEverydayUse)
#include "TestEverydayUse.moc"

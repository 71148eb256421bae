// The whole program as a user meets it: the real start-up sequence in a fresh
// process on a real (virtual) display, in an empty folder, driven through its
// window by mouse and keyboard, with the tool double answering from the real
// captures. Each start is a child process; the test checks what it leaves behind.
#include "FakeTool.h"

#include "app/App.h"
#include "app/LogHandler.h"
#include "app/Look.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "project/UIProjectPage.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcess.h"
#include "window/OutputView.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>

namespace {
// ---- the driver, inside the program's process ----
QStringList failures;
// Notes a failed condition with its line and carries on, so one run reports all its failures;
// runProgram writes the list out for the parent process. The condition is evaluated exactly once,
// which matters because many of them wait or assign. The do/while makes the macro a single
// statement, so it also works under an if without braces.
#define EXPECT(cond)                                                                                         \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            failures << QStringLiteral("line %1: %2").arg(__LINE__).arg(QStringLiteral(#cond));              \
    } while (0)

UIMainWindow *win()
{
    return UIMainWindow::instance();
}
// The pages give their lists the same object name, so the page passed in decides which one is
// found. A QTreeWidget is a QTreeView too, so this also serves the lists made of items.
QTreeView *treeOf(QWidget *page)
{
    return page->findChild<QTreeView *>(QStringLiteral("treeWidget"));
}
// The lists whose rows are items of their own.
QTreeWidget *itemTreeOf(QWidget *page)
{
    return page->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
}
QWidget *installedPage()
{
    return win()->findChild<UIInstallPackage *>();
}
QWidget *availablePage()
{
    return win()->findChild<UIAvailablePackages *>();
}
QWidget *tripletPage()
{
    return win()->findChild<UITripletList *>();
}
QTabWidget *tabs()
{
    return win()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}
// Set by the parent process before it starts this one; empty when the variable is missing.
QString toolPath()
{
    return qEnvironmentVariable("E2E_TOOL");
}

// Keeps the event loop running between checks, so the window goes on working meanwhile. A timeout
// only returns false and notes nothing: the caller has to wrap the call in EXPECT or act on the
// result.
bool waitFor(const std::function<bool()> &condition, int ms = 30000)
{
    return QTest::qWaitFor(condition, ms);
}

// Clicks the tab and waits until its page is the one shown.
void showTab(int index)
{
    QTabBar *bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    if (!waitFor([index] { return tabs()->currentIndex() == index && tabs()->currentWidget()->isVisible(); },
                 5000))
        failures << QStringLiteral("tab %1 not shown after its click (tab %2 is)")
                        .arg(index)
                        .arg(tabs()->currentIndex());
    // Lets pending layout and paint events of the new page run before a caller reads row positions
    // from it.
    QTest::qWait(50);
}

// A row by its name, at any depth; invalid when the list does not show it.
QModelIndex findRow(QTreeView *tree, const QString &name)
{
    // The search covers column 0 from the first row down and stops at the first hit, so of two
    // rows with the same name the upper one is taken. No hit gives an empty list, and value(0)
    // turns that into an invalid index.
    QAbstractItemModel *model = tree->model();
    return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}
// An invalid row reads as Unchecked, because an empty variant converts to 0. Only a result of
// Qt::Checked therefore proves that the row exists.
Qt::CheckState checkOf(const QModelIndex &row)
{
    return Qt::CheckState(row.data(Qt::CheckStateRole).toInt());
}
Qt::CheckState checkOf(QTreeView *tree, const QString &name)
{
    return checkOf(findRow(tree, name));
}
// Counts top-level rows only, not the children below them.
int availableCount()
{
    return treeOf(availablePage())->model()->rowCount();
}

// Clicks the row, then toggles its box with the space bar, as a keyboard user does.
void toggleRow(QTreeView *tree, const QString &name)
{
    const QModelIndex row = findRow(tree, name);
    if (!row.isValid()) {
        failures << QStringLiteral("no row %1 to toggle").arg(name);
        return;
    }
    // Comparing with the earlier state lets the same function serve for ticking and unticking.
    const Qt::CheckState before = checkOf(row);
    tree->scrollTo(row);
    QTest::qWait(20);
    // The row is looked up again because the event loop ran in between and the model may have
    // changed; its rectangle is also only right after the scrolling.
    const QRect rect = tree->visualRect(findRow(tree, name));
    // The click has to land to the right of the check box. On the box itself it would toggle the
    // row, and the space that follows would toggle it back.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 60, rect.center().y()));
    // The click can make any column current, but the name is in column 0.
    const QString current = tree->currentIndex().siblingAtColumn(0).data().toString();
    if (current != name)
        failures << QStringLiteral("the click on row %1 at %2,%3 (tree %4 wide, %5) made %6 current")
                        .arg(name)
                        .arg(rect.left() + 60)
                        .arg(rect.center().y())
                        .arg(tree->viewport()->width())
                        .arg(tree->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                        .arg(current.isEmpty() ? QStringLiteral("no row") : current);
    // The key acts on whichever row is current, so the check above tells a click on the wrong row
    // from a key that did nothing.
    QTest::keyClick(tree, Qt::Key_Space);
    if (checkOf(tree, name) == before)
        failures << QStringLiteral("space did not toggle row %1 (current column %2)")
                        .arg(name)
                        .arg(tree->currentIndex().column());
}

void screenshot(const QString &name)
{
    // Without the variable, pictures go to the working directory, which is the temporary folder
    // the parent chose.
    const QString folder = qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    QTest::qWait(100);
    // Grabs the area of the screen under the window instead of rendering the widget, so a dialog
    // lying over it is in the picture too.
    win()
        ->screen()
        ->grabWindow(0, win()->x(), win()->y(), win()->width(), win()->height())
        .save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Closes the window as the user does, once the queue is idle. A question about
// running work (there should be none then) is noted with its text and answered
// "Wait for it", so that the program still ends and the report says why.
void closeWhenIdle(const std::function<void()> &close)
{
    if (!waitFor([] { return !VCPKGProcess::instance()->isBusy(); }))
        failures << QStringLiteral("the queue was still busy before closing");
    // Armed before close(), which may not return while a modal question is open; the timer then
    // fires inside the event loop of that question. With no modal box up after 3 s it does
    // nothing.
    QTimer::singleShot(3000, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            failures << QStringLiteral("closing asked: ") + box->text();
            if (auto *wait = box->findChild<QPushButton *>(QStringLiteral("button_wait")))
                wait->click();
        }
    });
    close();
}

// Waits for the plan dialog that page opens, takes its picture and confirms it.
bool confirmPlan(QWidget *page, const QString &picture)
{
    QPushButton *confirm = nullptr;
    // Looks only below the given page, so the dialog must be a descendant of it. A button that
    // exists but is hidden does not count. On a timeout the function returns false, with no
    // picture taken and nothing clicked.
    if (!waitFor([&confirm, page] {
            confirm = page->findChild<QPushButton *>(QStringLiteral("button_confirm"));
            return confirm && confirm->isVisible();
        }))
        return false;
    screenshot(picture);
    QTest::mouseClick(confirm, Qt::LeftButton);
    return true;
}

// Leaves behind the state that secondStart expects in the same folder: position, size, two column
// widths, the ticked triplet and the style sheet. aUsersDay checks part of it in the settings file
// and also the exact order of commands, so a step or number changed here has to be changed there
// as well.
void firstStart()
{
    auto *edit = win()->findChild<QLineEdit *>(QStringLiteral("edit_vcpkg_path"));
    EXPECT(edit->isVisible());
    EXPECT(edit->text().isEmpty());
    EXPECT(win()->findChild<QLabel *>(QStringLiteral("title_label"))->text() == QLatin1String("tarnwick"));
    // The very first start: the default size, centred on the screen.
    EXPECT(win()->geometry() == QRect(400, 300, 800, 600));
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, toolPath());
    QAction *accept = edit->findChild<QAction *>(QStringLiteral("acceptAction"));
    QToolButton *acceptButton = nullptr;
    // The button inside the line edit is recognised by the action it shows, not by a name.
    for (QToolButton *b : edit->findChildren<QToolButton *>())
        if (b->defaultAction() == accept)
            acceptButton = b;
    EXPECT(acceptButton && accept->isEnabled());
    QTest::mouseClick(acceptButton, Qt::LeftButton);

    // 2867 + 3455 makes 6322 rows. secondStart and busyTool expect the same sum, so other search
    // data means changing all three.
    EXPECT(waitFor([] { return availableCount() == 2867 + 3455; }));
    EXPECT(itemTreeOf(installedPage())->topLevelItemCount() == 4);
    EXPECT(itemTreeOf(tripletPage())->topLevelItem(0)->childCount() == 13);
    EXPECT(itemTreeOf(tripletPage())->topLevelItem(1)->childCount() == 91);
    // Once the path is accepted the edit disappears and the caption shows the version of the tool
    // instead of the program's name.
    EXPECT(!edit->isVisible());
    EXPECT(win()
               ->findChild<QLabel *>(QStringLiteral("title_label"))
               ->text()
               .startsWith(QLatin1String("vcpkg - 2026")));
    screenshot(QStringLiteral("installed-packages"));

    // A first start ticks the triplet the tool builds for here (x64-linux on
    // this machine); it is offered on the available page.
    showTab(2);
    EXPECT(checkOf(treeOf(tripletPage()), QStringLiteral("x64-linux")) == Qt::Checked);
    screenshot(QStringLiteral("architecture"));
    showTab(1);
    auto *box = availablePage()->findChild<QComboBox *>(QStringLiteral("combo_arche"));
    EXPECT(box->currentText() == QLatin1String("x64-linux"));

    // Filter, tick two ports, install them.
    auto *filter = availablePage()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QTest::mouseClick(filter, Qt::LeftButton);
    QTest::keyClicks(filter, QStringLiteral("png"));
    QTreeView *available = treeOf(availablePage());
    // Shows that the filter has taken effect before anything is ticked: a row filtered out is not
    // in the model that findRow searches.
    EXPECT(!findRow(available, QStringLiteral("zlib")).isValid());
    toggleRow(available, QStringLiteral("libpng"));
    toggleRow(available, QStringLiteral("lodepng"));
    screenshot(QStringLiteral("available-packages"));
    auto *install = availablePage()->findChild<QPushButton *>(QStringLiteral("pushButton"));
    // The button counts the ticked rows, so two ticks read "install (2)".
    EXPECT(install->isEnabled() && install->text() == QLatin1String("install (2)"));
    QTest::mouseClick(install, Qt::LeftButton);
    // The plan first; confirmed, the installs run.
    EXPECT(confirmPlan(availablePage(), QStringLiteral("install-plan")));
    // Both ports were ticked before the plan, so an empty box is a change that came after the
    // confirmation.
    EXPECT(waitFor([available] { return checkOf(available, QStringLiteral("libpng")) == Qt::Unchecked; }));
    EXPECT(checkOf(available, QStringLiteral("lodepng")) == Qt::Unchecked);

    // Untick an installed package and remove it.
    showTab(0);
    // The queue runs list again after an install; the pause gives it time before a row on this
    // page is clicked.
    QTest::qWait(500);
    QTreeView *installed = treeOf(installedPage());
    // Installed packages start out ticked, so this toggle unticks the row, and unticked rows are
    // what the button removes.
    toggleRow(installed, QStringLiteral("tinyport:x64-linux"));
    EXPECT(checkOf(installed, QStringLiteral("tinyport:x64-linux")) == Qt::Unchecked);
    QTest::mouseClick(installedPage()->findChild<QPushButton *>(QStringLiteral("pushButton")),
                      Qt::LeftButton);
    // tinyapp depends on it (the double's removal plan): the plan names it, and confirmed, both go.
    EXPECT(confirmPlan(installedPage(), QStringLiteral("remove-plan")));
    // The row was unticked a moment ago, so a tick means the list was filled anew. The double
    // still lists the package, since it answers from a capture. A list that is briefly empty does
    // not end the wait, because a missing row reads as Unchecked.
    EXPECT(waitFor([installed] {
        return checkOf(installed, QStringLiteral("tinyport:x64-linux")) ==
               Qt::Checked; // the list came back after the removal
    }));
    // secondStart looks for exactly 321 and 132, which shows that the widths were saved and
    // restored.
    installed->header()->resizeSection(0, 321);
    available->header()->resizeSection(1, 132);

    // The output pane, then cleared.
    showTab(3);
    auto *pane = win()->findChild<OutputView *>(QStringLiteral("textEdit"));
    // Only the start of the command is compared; the full one goes on with lodepng:x64-linux.
    EXPECT(
        pane->toPlainText().contains(QStringLiteral("> %1 install libpng:x64-linux").arg(toolProgramName())));
    screenshot(QStringLiteral("command-output"));
    // The first push button on the page is taken, without a name, so another button added there
    // could be clicked instead.
    QTest::mouseClick(win()->findChild<QWidget *>(QStringLiteral("tab_3"))->findChild<QPushButton *>(),
                      Qt::LeftButton);
    EXPECT(pane->toPlainText().isEmpty());

    // A style sheet, applied with F5.
    QFile qss(QStringLiteral("style.qss"));
    // The relative name puts the file in the working directory of this process. It is closed
    // before F5 so that its text is on disk when the key is handled.
    qss.open(QIODevice::WriteOnly);
    qss.write("#title_label { color: #2a82da; }\n");
    qss.close();
    win()->activateWindow();
    // Shortcut keys are matched in the active window, so activation is awaited before the key is
    // sent.
    EXPECT(QTest::qWaitForWindowActive(win()));
    QTest::keyClick(win(), Qt::Key_F5);
    // The sheet in force is the tool tip rule, a line break and then the text of the file.
    // secondStart expects the same without pressing F5.
    EXPECT(qApp->styleSheet() ==
           QString::fromLatin1(toolTipRule) + QLatin1String("\n#title_label { color: #2a82da; }\n"));

    // Move the window by its caption.
    win()->move(0, 0);
    // The window system moves windows in its own time, hence the wait. Starting from 0,0 makes the
    // final position equal to the distance dragged.
    EXPECT(waitFor([] { return win()->pos() == QPoint(0, 0); }, 3000));
    QLabel *title = win()->findChild<QLabel *>(QStringLiteral("title_label"));
    // A point on the caption, 30 pixels in from the left of the title and at half its height, in
    // window coordinates.
    const QPoint grip = title->mapTo(win(), QPoint(30, title->height() / 2));
    // Where the grip should end up, kept in screen coordinates because window coordinates shift as
    // soon as the window follows the mouse.
    const QPoint target = win()->mapToGlobal(grip) + QPoint(60, 40);
    // Sent to the native window instead of the label, so the event passes through Qt's normal
    // delivery to the widget under the point.
    QTest::mousePress(win()->windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(win()->windowHandle(), grip + QPoint(60, 40));
    QTest::qWait(100);
    // The target is mapped back at the moment of release. If the window has already moved by
    // 60,40, that gives the original grip point again.
    QTest::mouseRelease(win()->windowHandle(), Qt::LeftButton, {}, win()->mapFromGlobal(target));
    EXPECT(waitFor([] { return win()->pos() == QPoint(60, 40); }, 3000));
    // The new size is what the settings must hold at the end, so the resize gets a moment to
    // arrive before the window is closed.
    win()->resize(900, 650);
    QTest::qWait(100);

    // Ends through the button in the caption, while secondStart ends through close(), so both ways
    // out are run.
    closeWhenIdle([] {
        QTest::mouseClick(win()->findChild<QPushButton *>(QStringLiteral("titile_close_button")),
                          Qt::LeftButton);
    });
}

// Types no path and ticks nothing: whatever is checked here has to come from what firstStart left
// in the folder.
void secondStart()
{
    EXPECT(win()->pos() == QPoint(60, 40));
    EXPECT(win()->size() == QSize(900, 650));
    EXPECT(win()->findChild<QLineEdit *>(QStringLiteral("edit_vcpkg_path"))->isHidden() ||
           !win()->findChild<QWidget *>(QStringLiteral("edit_vcpkg_path"))->isVisible());
    EXPECT(waitFor([] { return availableCount() == 2867 + 3455; }));
    // The triplets are asked for after the search, so they get a wait of their own before the tick
    // is read.
    EXPECT(waitFor([] { return findRow(treeOf(tripletPage()), QStringLiteral("x64-linux")).isValid(); }));
    EXPECT(checkOf(treeOf(tripletPage()), QStringLiteral("x64-linux")) == Qt::Checked);
    EXPECT(availablePage()->findChild<QComboBox *>(QStringLiteral("combo_arche"))->currentText() ==
           QLatin1String("x64-linux"));
    EXPECT(treeOf(installedPage())->header()->sectionSize(0) == 321);
    EXPECT(treeOf(availablePage())->header()->sectionSize(1) == 132);
    EXPECT(qApp->styleSheet() ==
           QString::fromLatin1(toolTipRule) + QLatin1String("\n#title_label { color: #2a82da; }\n"));
    closeWhenIdle([] { win()->close(); });
}

// The tool misbehaves; the window must keep painting and lose nothing.
void busyTool()
{
    // The double was told how to misbehave before this process started; E2E_FAULT only carries the
    // name of the case. The path is set directly, without typing.
    auto *edit = win()->findChild<QLineEdit *>(QStringLiteral("edit_vcpkg_path"));
    edit->setText(toolPath());
    edit->findChild<QAction *>(QStringLiteral("acceptAction"))->trigger();
    showTab(3);
    // While the tool is busy the window still repaints: two frames a moment apart differ,
    // and neither is blank.
    QTest::qWait(700);
    // Reads the pixels from the screen. Rendering the widget would make it paint on demand and
    // hide a window that has stopped repainting.
    auto frame = [] {
        return win()
            ->screen()
            ->grabWindow(0, win()->x(), win()->y(), win()->width(), win()->height())
            .toImage();
    };
    const QImage before = frame();
    bool ticked = false;
    // Fires only if the event loop turns while the tool is busy; it is read after the wait.
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    QImage during;
    // The assignment keeps the frame that differed, for the comparison with a blank one.
    EXPECT(
        waitFor([&] { return (during = frame()) != before; }, 5000)); // the spinner and the output moved on
    EXPECT(ticked);
    // Same size and format as the grabbed frame, since images of different sizes would compare as
    // unequal whatever they show.
    QImage blank(during.size(), during.format());
    blank.fill(Qt::black);
    EXPECT(during != blank);
    screenshot(QStringLiteral("busy-") + qEnvironmentVariable("E2E_FAULT"));
    {
        // The output's columns line up: the pane's font is fixed-width as drawn.
        const QFontMetrics metrics(win()->findChild<OutputView *>(QStringLiteral("textEdit"))->textFont());
        // In a proportional font five i's are narrower than five W's; the two widths agree only
        // when each letter takes the same room.
        EXPECT(metrics.horizontalAdvance(QStringLiteral("iiiii")) ==
               metrics.horizontalAdvance(QStringLiteral("WWWWW")));
    }
    // The triplets are asked for after version, list and search, so once they are shown the slow
    // or failed answers lie behind and the counts below need no wait. The number of groups is
    // tested first because topLevelItem(1) is null until the list is filled.
    EXPECT(waitFor(
        [] {
            return itemTreeOf(tripletPage())->topLevelItemCount() == 2 &&
                   itemTreeOf(tripletPage())->topLevelItem(1)->childCount() == 91;
        },
        120000));
    EXPECT(itemTreeOf(installedPage())->topLevelItemCount() == 4);
    const int available = availableCount();
    // The value is the name of the data row in aMisbehavingTool_data, so renaming that row would
    // send this case into the other branch.
    if (qEnvironmentVariable("E2E_FAULT") == QLatin1String("crash")) {
        // A search that crashed fills nothing and says so.
        EXPECT(available == 0);
        EXPECT(waitFor([] {
            return win()
                ->findChild<OutputView *>(QStringLiteral("textEdit"))
                ->toPlainText()
                .contains(QLatin1String("vcpkg search was stopped (signal 6)"));
        }));
    } else {
        EXPECT(available == 2867 + 3455);
    }
    // The queue runs dry (the update after the slow list too); closing then asks nothing.
    closeWhenIdle([] { win()->close(); });
}

// A build that runs when the program is told to end from outside: the test
// sends the signal once the build holds the tool's lock.
void signalledDuringABuild()
{
    auto *edit = win()->findChild<QLineEdit *>(QStringLiteral("edit_vcpkg_path"));
    edit->setText(toolPath());
    edit->findChild<QAction *>(QStringLiteral("acceptAction"))->trigger();
    // Filled rows show that the path was accepted and the tool answers before the build is queued.
    EXPECT(waitFor([] { return itemTreeOf(installedPage())->topLevelItemCount() == 4; }));
    // Nothing here closes the window. The function returns and the event loop runs on until the
    // signal ends the program, after which runProgram still writes its report.
    VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
}

// A project from an empty folder: created, given ports, installed, trimmed.
void projectDay()
{
    auto *edit = win()->findChild<QLineEdit *>(QStringLiteral("edit_vcpkg_path"));
    edit->setText(toolPath());
    edit->findChild<QAction *>(QStringLiteral("acceptAction"))->trigger();
    // Any rows will do: aProject has the double answer the search from a different file, so the
    // count of the other scenarios does not apply.
    EXPECT(waitFor([] { return availableCount() > 0; }));
    // The space and the capitals are part of the test: the path must come through unchanged, while
    // the manifest gets the name "my-project".
    const QString folder = QDir::current().filePath(QStringLiteral("My Project"));
    QDir().mkpath(folder);

    // The folder chooser of the tools menu, answered as a user would.
    QTimer::singleShot(300, [folder] {
        // Armed before the action is triggered, because a modal chooser holds that call until it
        // is answered. The timer then runs inside its event loop.
        if (auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            chooser->setDirectory(folder);
            // Called by name because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(chooser, "accept");
        }
    });
    win()->findChild<QAction *>(QStringLiteral("openProjectAction"))->trigger();
    QMessageBox *offer = nullptr;
    // The pointer is assigned on each poll and stays null if the question never comes.
    EXPECT(waitFor(
        [&offer] { return (offer = win()->findChild<QMessageBox *>(QStringLiteral("createManifestBox"))); }));
    // Without the question the remaining steps have nothing to work on. Closing the window lets
    // the program end and report, where the parent would otherwise wait out its five minutes.
    if (!offer) {
        win()->close();
        return;
    }
    QTest::mouseClick(offer->button(QMessageBox::Yes), Qt::LeftButton);
    auto *project = win()->findChild<UIProjectPage *>();
    // The project's tab has to come to the front by itself after the answer; no tab is clicked for
    // it.
    EXPECT(waitFor([] { return tabs()->currentWidget()->objectName() == QLatin1String("tab_5"); }));

    showTab(1);
    auto *filter = availablePage()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QTest::mouseClick(filter, Qt::LeftButton);
    QTest::keyClicks(filter, QStringLiteral("tinyport"));
    QTreeView *available = treeOf(availablePage());
    toggleRow(available, QStringLiteral("tinyport"));
    // A row for a feature, which findRow also finds when it lies below its port. With tinyport
    // this makes two dependencies: tinyport, and tinyport2 with "extra".
    toggleRow(available, QStringLiteral("tinyport2[extra]"));
    QTest::mouseClick(availablePage()->findChild<QPushButton *>(QStringLiteral("pushButton_addToProject")),
                      Qt::LeftButton);
    showTab(4);
    QTreeWidget *dependencies = itemTreeOf(project);
    EXPECT(waitFor([dependencies] { return dependencies->topLevelItemCount() == 2; }));

    QTest::mouseClick(project->findChild<QPushButton *>(QStringLiteral("pushButton_installProject")),
                      Qt::LeftButton);
    EXPECT(confirmPlan(project, QStringLiteral("project-plan")));
    // Column 4 shows the installed version and its triplet once the install is done. While the row
    // is missing its text is empty, so the wait goes on.
    EXPECT(waitFor([dependencies] {
        return findRow(dependencies, QStringLiteral("tinyport2")).siblingAtColumn(4).data().toString() ==
               QLatin1String("2.1.0 (x64-linux)");
    }));
    screenshot(QStringLiteral("project"));

    // In this list a tick marks what to take out: tinyport goes and tinyport2 stays.
    toggleRow(dependencies, QStringLiteral("tinyport"));
    QTest::mouseClick(project->findChild<QPushButton *>(QStringLiteral("pushButton_removeDependencies")),
                      Qt::LeftButton);
    EXPECT(waitFor([dependencies] { return dependencies->topLevelItemCount() == 1; }));
    closeWhenIdle([] { win()->close(); });
}

// The child process: runs the real program with one scenario inside it, then writes what went
// wrong. argv[2] names the scenario, and an unknown name ends up in busyTool.
int runProgram(int argc, char **argv)
{
    // Comes before the application object, so that messages from the very start of the program go
    // through the handler.
    installLogHandler();
    App app(argc, argv);
    const QString scenario = QString::fromLatin1(argv[2]);
    // The scenario starts from inside app.run(), since it needs a running event loop; its own
    // waits then run nested loops.
    QTimer::singleShot(0, &app, [scenario] {
        if (!QTest::qWaitForWindowExposed(win()))
            failures << QStringLiteral("window never shown");
        if (scenario == QLatin1String("first"))
            firstStart();
        else if (scenario == QLatin1String("second"))
            secondStart();
        else if (scenario == QLatin1String("project"))
            projectDay();
        else if (scenario == QLatin1String("signalled"))
            signalledDuringABuild();
        else
            busyTool();
    });
    const int code = app.run();
    // Written only after the event loop has ended, into the working directory. A program that
    // crashed or hung leaves no report. The parent compares the text with exactly "ok".
    QFile report(QStringLiteral("driver-report.txt"));
    report.open(QIODevice::WriteOnly);
    report.write(failures.isEmpty() ? "ok" : failures.join(QLatin1Char('\n')).toUtf8());
    return code;
}
} // namespace

// ---- the test, outside ----
class TestEndToEnd : public QObject
{
    Q_OBJECT
    FakeTool tool;

    // Runs this same executable again as the program, in the given folder, and waits until it has
    // ended. What the scenario did can then be read from that folder and from the log of the
    // double. Starting twice in one folder carries the settings over.
    void start(const QString &folder, const QString &scenario)
    {
        QProcess program;
        program.setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("E2E_TOOL"), tool.program());
        program.setProcessEnvironment(env);
        // Error output of the child appears among that of the test.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--program"), scenario});
        QVERIFY(program.waitForFinished(300000));
        // A crash is told apart here, before the exit code and the report are looked at.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QFile report(QDir(folder).filePath(QStringLiteral("driver-report.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        // The report doubles as the failure message, so the lines noted in the child show up in
        // the test's output.
        QVERIFY2(text == "ok", text.constData());
    }

    // A settings file that is missing or unreadable gives an empty object, so every value looked
    // up in it comes back empty and the comparison fails.
    static QJsonObject settingsIn(const QString &folder)
    {
        QFile file(QDir(folder).filePath(QStringLiteral("test_end_to_end.json")));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private slots:
    // Runs before each data row too, so what one row told the double does not reach the next.
    void init() { tool.reset(); }

    void aUsersDay()
    {
        QTemporaryDir folder;
        start(folder.path(), QStringLiteral("first"));
        QStringList calls = tool.calls();
        // Details are asked beside the queue as rows are clicked; the queue's own order is checked here.
        const QStringList details = calls.filter(QRegularExpression(QStringLiteral("^x-package-info ")));
        QVERIFY(details.contains(QStringLiteral("x-package-info --x-json libpng")));
        QVERIFY(details.contains(QStringLiteral("x-package-info --x-json --x-installed tinyport:x64-linux")));
        // The details list has one entry for each query made, so taking out one match per entry
        // removes repeated queries as well.
        for (const QString &query : details)
            calls.removeOne(query);
        // Both changes follow one pattern: a dry run for the plan, the command itself once
        // confirmed, then list and update to refresh the window.
        const QStringList expected{"version",
                                   "list",
                                   "search",
                                   "help triplet",
                                   "update",
                                   "install --dry-run libpng:x64-linux lodepng:x64-linux",
                                   "install libpng:x64-linux lodepng:x64-linux",
                                   "list",
                                   "update",
                                   "remove --recurse --dry-run tinyport:x64-linux",
                                   "remove --recurse tinyport:x64-linux",
                                   "list",
                                   "update"};
        QCOMPARE(calls, expected);

        const QJsonObject saved = settingsIn(folder.path());
        QCOMPARE(saved.value("pos").toString(), QStringLiteral("60 40"));
        QCOMPARE(saved.value("size").toString(), QStringLiteral("900 650"));
        QCOMPARE(saved.value("archeTypes").toArray(), QJsonArray{"x64-linux"});
        QCOMPARE(saved.value("selectArcheType").toString(), QStringLiteral("x64-linux"));
        QCOMPARE(saved.value("vcpkgPath").toString(), tool.program());
        // Only the form of the saved header state is checked, as hexadecimal digits; secondStart
        // checks that the widths themselves return.
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(saved.value("column").toString()).hasMatch());
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(saved.value("columnAva").toString()).hasMatch());

        QFile log(QDir(folder.path()).filePath(QStringLiteral("App.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Each line needs a bracketed time, name and number, then source:line, an arrow and the
        // message with a space at its end. A message with a line break in it would fail, because
        // its second half has no such head.
        const QRegularExpression line(QStringLiteral(
            "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] \\[[\\w.]+\\] \\[\\d+\\] \\S+:\\d+ => .* $"));
        for (const QString &l : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.match(l).hasMatch(), qPrintable(l));

        // Cleared so that the log holds the second start alone.
        tool.clearLog();
        start(folder.path(), QStringLiteral("second"));
        calls = tool.commands();
        // If fewer than four commands ran, mid() returns a shorter list and the comparison fails.
        QCOMPARE(calls.mid(0, 4), (QStringList{"version", "list", "search", "help triplet"}));
    }

    // Through the window: the manifest created, ports added, installed and one taken out again.
    void aProject()
    {
        tool.setControl(QStringLiteral("search.file=search-term\n"));
        QTemporaryDir folder;
        start(folder.path(), QStringLiteral("project"));
        const QString project = QDir(folder.path()).filePath(QStringLiteral("My Project"));
        QFile manifest(QDir(project).filePath(QStringLiteral("vcpkg.json")));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        const QJsonObject json = QJsonDocument::fromJson(manifest.readAll()).object();
        QCOMPARE(json.value("name").toString(), QStringLiteral("my-project"));
        // Of the two ports added, the one with a feature is left and written as an object;
        // tinyport has been taken out again.
        QCOMPARE(json.value("dependencies").toArray(),
                 (QJsonArray{QJsonObject{{"name", "tinyport2"}, {"features", QJsonArray{"extra"}}}}));
        QCOMPARE(settingsIn(folder.path()).value("project").toString(), project);
        QStringList inProject;
        const QStringList calls = tool.calls();
        // The notes run parallel to the calls: entry i is the working directory of call i. That
        // separates the commands run in the project from those run elsewhere. The canonical path
        // is used because a process reports its directory with links resolved.
        const QStringList cwds = tool.notes(QStringLiteral("cwd"));
        for (int i = 0; i < calls.size(); ++i)
            if (cwds.value(i) == QDir(project).canonicalPath())
                inProject << calls.at(i);
        // Taking tinyport out shows only as the format-manifest at the end; no remove command is
        // run in the project.
        QCOMPARE(inProject,
                 (QStringList{"list", "add port tinyport", "add port tinyport2[extra]", "install --dry-run",
                              "install", "list",
                              "format-manifest " + QDir(project).filePath(QStringLiteral("vcpkg.json"))}));
    }

    // Told to end by a signal while a build holds the tool's lock (Ctrl+C in the
    // launching terminal, a logout, kill): the build's whole process group ends,
    // the lock is free and the settings are written, within a few seconds.
    void aSignalEndsTheBuildToo_data()
    {
        // The plain numbers are those of the three signals on Unix. SIGHUP has no definition on
        // Windows, where this table is compiled too.
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << 15;
        QTest::newRow("SIGINT") << 2;
        QTest::newRow("SIGHUP") << 1;
    }
    void aSignalEndsTheBuildToo()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows sends a program no signals");
        QFETCH(int, signalNumber);
        // Has to be set before the program starts, so that the install already finds the double
        // told to hold the lock.
        tool.setControl(tool.lockingInstallControl());
        QTemporaryDir folder;
        QProcess program;
        program.setWorkingDirectory(folder.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("E2E_TOOL"), tool.program());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--program"), QStringLiteral("signalled")});
        QVERIFY(program.waitForStarted(10000));
        // The build's child holds the lock: the double notes it once it does.
        QVERIFY(QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 60000));
        // The position of the install among the calls is also the position of its process group
        // among the notes.
        const int install = tool.calls().indexOf(QStringLiteral("install tinyport2:x64-linux"));
        QVERIFY(install >= 0);
        const qint64 group = tool.notes(QStringLiteral("pgid")).value(install).toLongLong();
        // A missing note converts to 0 and fails here. The group must be seen alive now, or
        // finding it gone after the signal would prove nothing.
        QVERIFY(group > 0 && TestPlatform::processGroupAlive(group));

        QVERIFY(TestPlatform::sendSignal(program.processId(), signalNumber));
        QVERIFY2(program.waitForFinished(10000), "the program is still running 10 s after the signal");
        // A normal exit means that the program handled the signal and returned by itself; one
        // killed by the signal would count as a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Follows the habit of shells, 128 plus the signal: 143 for SIGTERM, 130 for SIGINT and
        // 129 for SIGHUP.
        QCOMPARE(program.exitCode(), 128 + signalNumber);
        QVERIFY(!TestPlatform::processGroupAlive(group));
        QVERIFY(lockIsFree(tool.folder() + QStringLiteral("/installed/vcpkg/vcpkg-running.lock")));
        QCOMPARE(settingsIn(folder.path()).value("vcpkgPath").toString(), tool.program());
        QFile report(QDir(folder.path()).filePath(QStringLiteral("driver-report.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The report exists only if app.run() returned, so it also proves that the program left by
        // its usual path.
        QCOMPARE(report.readAll(), QByteArray("ok"));
    }

    void aMisbehavingTool_data()
    {
        // Each row is a set of key=value lines for the double, and its name reaches the child as
        // E2E_FAULT. In the last row 50 MB in chunks of 65536 bytes makes about 800 chunks, and 4
        // ms for each comes to some 3.2 s.
        QTest::addColumn<QString>("control");
        QTest::newRow("crash") << "search.crash=1\nsearch.chunk=65536\nsearch.chunk_delay_ms=400";
        QTest::newRow("hang") << "list.hang_ms=2500";
        // The version answer itself, 50 MB long: still a vcpkg, and the window keeps up. It comes
        // over about three seconds: a fast machine takes in 50 MB at once before the first frame is grabbed.
        QTest::newRow("50 MB") << "version.repeat_mb=50\nversion.chunk=65536\nversion.chunk_delay_ms=4";
    }

    void aMisbehavingTool()
    {
        QFETCH(QString, control);
        tool.setControl(control);
        QTemporaryDir folder;
        // Put into the environment of the test itself, which start() copies for the child, so it
        // has to come before that call.
        qputenv("E2E_FAULT", QTest::currentDataTag());
        start(folder.path(), QStringLiteral("busy"));
        // The same five commands are expected for each row: neither a crashed search nor a slow
        // answer keeps the later ones from running.
        QCOMPARE(tool.commands(), (QStringList{"version", "list", "search", "help triplet", "update"}));
    }
};

// One executable plays both parts. The choice is made before any application object exists,
// because Qt allows one per process and runProgram makes its own. More than two arguments are
// required since the scenario is read from argv[2]. The test side opens no window, so
// QCoreApplication is enough for it.
int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestEndToEnd tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "TestEndToEnd.moc"

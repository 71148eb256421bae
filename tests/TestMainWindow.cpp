/*
 * Builds the real main window and checks it through its object tree, its settings and the pixels
 * it draws. Many tests emit the signals of the shared VCPKGProcess instance by hand, so text
 * reaches the output pane and the status bar without a process; others start the FakeTool double
 * and wait on the event loop. The runner, appSettings and the application palette outlive a single
 * test, so init() resets the settings and the tool before each one, and cleanup() waits for the
 * tool after it. Settings have to be in place before a window is built and started, and what a
 * window stores is read back once it is closed or destroyed.
 */
#include "FakeTool.h"
#include "TestMain.h"
#include "TestPlatform.h"

#include "app/FileHelpers.h"
#include "app/Look.h"
#include "app/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcess.h"
#include "window/OutputView.h"
#include "window/UIMainCaption.h"
#include "window/UIMainStatusBar.h"
#include "window/UIMainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cmath>

// One object runs all the tests, so the tool member outlives the windows, which are locals of the
// single tests. QtTest calls private slots without parameters; the helpers declared before that
// section are plain functions to it.
class TestMainWindow : public QObject
{
    Q_OBJECT
    FakeTool tool;

    // Reads the pane's own lines instead of splitting its plain text. Text that ends in a newline
    // has one more, empty line after it, so "a\n" gives {"a", ""}; that is why many expected lists
    // end in "".
    static QStringList paragraphs(OutputView *pane)
    {
        QStringList list;
        for (int n = 0; n < pane->text().lineCount(); ++n)
            list.append(pane->text().line(n).toString());
        return list;
    }

    // The window shown and active on its Command Output tab; its pane, or null.
    static OutputView *showOutputTab(UIMainWindow &window)
    {
        window.show();
        // Key presses and focus need an active window. QVERIFY can't be used in a function that
        // returns a value, so a failed wait comes back as null and the caller has to check the
        // pane before using it.
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        // The page is looked up by object name because names and indexes don't run in step: tab_3
        // sits at index 3, but tab_4 at index 2.
        window.findChild<QTabWidget *>("tabWidget")->setCurrentWidget(window.findChild<QWidget *>("tab_3"));
        return window.findChild<OutputView *>("textEdit");
    }

    // The first column of the pane's picture where a line's rows have a pixel
    // that matches, or -1: where its drawing starts, or whether a colour is in it.
    template <typename Match> static int firstColumn(OutputView *pane, int line, Match match)
    {
        const QImage shot = pane->viewport()->grab().toImage();
        const int height = QFontMetrics(pane->textFont()).lineSpacing();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = line * height; y < (line + 1) * height && y < shot.height(); ++y)
                if (match(shot.pixelColor(x, y)))
                    return x;
        return -1;
    }

    // The match is exact, so blended pixels at the edge of a smoothed glyph don't count; some
    // pixel in the line has to carry the full colour.
    static bool drawnIn(OutputView *pane, int line, const QColor &colour)
    {
        return firstColumn(pane, line, [&colour](const QColor &pixel) { return pixel == colour; }) >= 0;
    }

    // Whatever differs from the base colour counts as ink, a selection's background too, so the
    // line should not be selected. A blank line gives -1, which callers must tell apart from
    // column 0.
    static int leftmostInk(OutputView *pane, int line)
    {
        const QColor base = pane->palette().color(QPalette::Base);
        return firstColumn(pane, line, [&base](const QColor &pixel) { return pixel != base; });
    }

    // PATH finds the double, but the window starts with no saved path and queues nothing.
    void useToolWithoutSavedPath()
    {
        // Callers do this before they build the window, since start() works from the settings it
        // finds.
        tool.use(App::startupPath());
        appSettings.vcpkgPath.clear();
    }

private slots:
    // QtTest runs this after a failed test too. The runner is shared, so a command still going
    // would send its output into the window of the next test.
    void cleanup() { tool.waitUntilQuiet(); }

    void init()
    {
        // Closing or destroying a window writes into appSettings. Starting from a default object
        // keeps one test's geometry and column values out of the next.
        appSettings = Settings();
        tool.reset();
    }

    void objectTree()
    {
        UIMainWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("UIMainWindow"));
        QVERIFY(window.findChild<UIMainCaption *>("main_caption"));
        auto *tabs = window.findChild<QTabWidget *>("tabWidget");
        // findChild returns null when nothing matches, so the pointer is checked before the lines
        // below use it.
        QVERIFY(tabs);
        // The four tabs keep their indexes; the project's comes after them, hidden while none is open.
        QCOMPARE(tabs->count(), 5);
        QVERIFY(!tabs->isTabVisible(4));
        const QStringList titles{"Installed Packages", "Available Packages", "Architecture", "Command Output",
                                 "Project"};
        const QStringList names{"tab", "tab_2", "tab_4", "tab_3", "tab_5"};
        // The count check above keeps these indexes in range. Object names are compared as well as
        // titles, because the other tests find pages and widgets by those names.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(tabs->tabText(i), titles[i]);
            QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        }
        // Before start() the Command Output tab is current; the end of this test checks that
        // start() moves to the first tab.
        QCOMPARE(tabs->currentIndex(), 3);
        // Looking up a plain QWidget by name and then casting it checks both name and class: a
        // widget of the right name but another class casts to null and fails.
        QVERIFY(qobject_cast<UIInstallPackage *>(tabs->widget(0)->findChild<QWidget *>("installPackage")));
        QVERIFY(qobject_cast<UIAvailablePackages *>(tabs->widget(1)->findChild<QWidget *>("widget")));
        QVERIFY(qobject_cast<UITripletList *>(tabs->widget(2)->findChild<QWidget *>("widget_2")));
        // The static accessors must hand out the very objects in this window's tree, so pointers
        // are compared, not contents.
        QCOMPARE(UIMainWindow::availablePackagesPage(), window.findChild<UIAvailablePackages *>("widget"));
        QCOMPARE(UIMainWindow::tripletListPage(), window.findChild<UITripletList *>("widget_2"));
        const QList<QPair<const char *, const char *>> boxes{{"checkBox", "list"},
                                                             {"checkBox_4", "search"},
                                                             {"checkBox_2", "install"},
                                                             {"checkBox_3", "remove"},
                                                             {"checkBox_5", "help"}};
        for (const auto &box : boxes) {
            auto *check = window.findChild<QCheckBox *>(box.first);
            QVERIFY(check);
            QCOMPARE(check->text(), QLatin1String(box.second));
            QVERIFY(check->isChecked());
            QVERIFY(!check->isEnabled());
        }
        // Searching direct children alone proves that the button hangs below the tab page and not
        // below the window itself. The name is not unique enough to search the window by, so other
        // tests too go through tab_3 to reach it.
        QCOMPARE(window.findChild<QPushButton *>("pushButton", Qt::FindDirectChildrenOnly), nullptr);
        auto *clear = tabs->widget(3)->findChild<QPushButton *>("pushButton");
        QCOMPARE(clear->text(), QStringLiteral("Clear"));
        QVERIFY(window.findChild<OutputView *>("textEdit"));
        QVERIFY(window.findChild<QStatusBar *>("statusbar"));
        QCOMPARE(UIMainWindow::statusBarWidget(), window.findChild<UIMainStatusBar *>());
        QCOMPARE(UIMainWindow::statusBarWidget()->parentWidget(),
                 window.findChild<QStatusBar *>("statusbar"));
        // Windows keeps its native frame and takes its place away in WM_NCCALCSIZE.
        QCOMPARE(bool(window.windowFlags() & Qt::FramelessWindowHint), !TestPlatform::onWindows());

        window.start();
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Expected places follow the offscreen screen, whose size differs between Qt versions.
    void geometryFromSettings_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect centred(0, 0, 800, 600);
        centred.moveCenter(screen.center());
        QTest::addColumn<bool>("known");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("shown");
        // The saved rectangle here is a usable one, but with geometryKnown false it must be
        // ignored and the default size centred.
        QTest::newRow("no keys") << false << QRect(0, 0, 800, 600) << centred;
        QTest::newRow("garbage size") << true << QRect(0, 0, 100, 100) << centred;
        QTest::newRow("too large") << true << QRect(0, 0, 99999, 99999) << screen;
        // The window keeps its size and is pushed back against the far corner. QRect::right() is
        // the last column inside, hence 499: on a screen 1920 wide right() is 1919, x becomes
        // 1420, and 1420 + 500 ends exactly at the edge.
        QTest::newRow("a gone monitor") << true << QRect(5000, 4000, 500, 400)
                                        << QRect(screen.right() - 499, screen.bottom() - 399, 500, 400);
        // This row expects the rectangle back unchanged, so the screen must have room for it: at
        // least 720 by 515 from its origin.
        QTest::newRow("normal") << true << QRect(20, 15, 700, 500) << QRect(20, 15, 700, 500);
    }

    void geometryFromSettings()
    {
        QFETCH(bool, known);
        QFETCH(QRect, saved);
        QFETCH(QRect, shown);
        appSettings.pos = saved.topLeft();
        appSettings.size = saved.size();
        appSettings.geometryKnown = known;
        UIMainWindow window;
        // The window is never shown here: start() alone has to turn the stored values into a
        // position and a size.
        window.start();
        QCOMPARE(QRect(window.pos(), window.size()), shown);
    }

    void geometryStoredOnClose()
    {
        {
            // The inner block destroys the window before the settings are compared, so the values
            // checked are those left after both close() and the destructor have run.
            UIMainWindow window;
            window.start();
            window.show();
            window.move(30, 16);
            window.resize(610, 520);
            // A shown window may take its new size later, through the event loop. Closing it
            // before then could store the old size.
            QTRY_COMPARE(window.size(), QSize(610, 520));
            window.close();
        }
        QCOMPARE(appSettings.pos, QPoint(30, 16));
        QCOMPARE(appSettings.size, QSize(610, 520));
    }

    // A maximised window keeps the place it returns to.
    void maximisedWindowStoresItsNormalGeometry()
    {
        appSettings.pos = QPoint(20, 15);
        appSettings.size = QSize(600, 450);
        appSettings.geometryKnown = true;
        {
            UIMainWindow window;
            window.start();
            window.show();
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
            // Waiting for the size to change matters: while the window still measured 600 by 450,
            // storing the current size would look the same as storing the normal one, and the test
            // would prove nothing.
            QTRY_VERIFY(window.size() != QSize(600, 450));
            window.close();
        }
        QCOMPARE(appSettings.pos, QPoint(20, 15));
        QCOMPARE(appSettings.size, QSize(600, 450));
        QVERIFY(appSettings.maximized);
        // The next start opens it maximised again, the normal place kept under it.
        UIMainWindow again;
        // This window starts from what the first one left in appSettings. showAsStored() brings
        // back the maximised state, and showNormal() then reveals whether 600 by 450 was kept
        // beneath it.
        again.start();
        again.showAsStored();
        QTRY_VERIFY(again.isMaximized());
        again.showNormal();
        QTRY_COMPARE(again.size(), QSize(600, 450));
        again.close();
        // Closed in its normal state, the window has to clear the flag again; otherwise, once set,
        // it would stay set for good.
        QVERIFY(!appSettings.maximized);
    }

    // The window is neither shown nor closed here, so leaving the block is what fills both column
    // values. saveSettings() must therefore come after the window is gone, or the file would miss
    // them.
    void pageDestructorValuesReachTheFile()
    {
        {
            UIMainWindow window;
            window.start();
        }
        QVERIFY(!appSettings.column.isEmpty());
        QVERIFY(!appSettings.columnAva.isEmpty());
        // The value must be lower-case hexadecimal from end to end, so it goes into the JSON file
        // as plain text.
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(appSettings.column).hasMatch());
        saveSettings();
        // The file is parsed directly, which pins the key names as well as the values. An
        // unreadable file gives an empty object, and its empty strings then fail against the
        // values checked as non-empty above.
        const QJsonObject saved = QJsonDocument::fromJson(readFileBytes(settingsFileName())).object();
        QCOMPARE(saved.value("column").toString(), appSettings.column);
        QCOMPARE(saved.value("columnAva").toString(), appSettings.columnAva);
    }

    // A plan's own --debug query shows as its command and one line for its debug lines.
    void ownDebugQueriesAreFoldedInThePane()
    {
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<OutputView *>("textEdit");
        VCPKGProcess *runner = VCPKGProcess::instance();
        emit runner->outputRead(OutputKind::Echo,
                                QStringLiteral("> vcpkg install zlib:x64-linux --dry-run --debug"));
        // The last argument marks the command as the program's own query. Folding lasts from this
        // signal to commandFinished, and the echo sent before it is shown as usual.
        emit runner->commandStarted(AbiPlan, {}, QString(), true);
        emit runner->outputRead(OutputKind::StandardError, QStringLiteral("[DEBUG] one\n[DEBUG] two\n"));
        emit runner->outputRead(OutputKind::StandardOutput,
                                QStringLiteral("Computing installation plan...\n"));
        // The count line appears at the finish, so it comes after "Computing installation plan..."
        // although the two debug lines arrived before that. Ordinary output of the query is not
        // folded.
        emit runner->commandFinished(AbiPlan, CommandStatus());
        emit runner->outputRead(OutputKind::Echo, QStringLiteral("> vcpkg list"));
        // With the flag false the same [DEBUG] prefix must pass through untouched, so folding has
        // to depend on the command and not on the text alone.
        emit runner->commandStarted(List, {}, QString(), false);
        emit runner->outputRead(OutputKind::StandardOutput, QStringLiteral("[DEBUG] kept: the user asked\n"));
        emit runner->commandFinished(List, CommandStatus());
        QTRY_COMPARE(paragraphs(pane), (QStringList{"> vcpkg install zlib:x64-linux --dry-run --debug",
                                                    "Computing installation plan...",
                                                    "2 debug lines of the program's own query, not shown",
                                                    "> vcpkg list", "[DEBUG] kept: the user asked", ""}));
    }

    void outputPane()
    {
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<OutputView *>("textEdit");
        VCPKGProcess *runner = VCPKGProcess::instance();
        // The echo carries no newline, yet the output after it must start on a line of its own.
        // The trailing space is kept, as the expected list shows.
        emit runner->outputRead(OutputKind::Echo, QStringLiteral("> vcpkg list "));
        // A line that arrives in three chunks shows as one line.
        emit runner->outputRead(OutputKind::StandardOutput, QStringLiteral("warning"));
        emit runner->outputRead(OutputKind::StandardOutput, QStringLiteral(":"));
        // Several cases in one chunk: "\r\n" ends a line once and leaves no carriage return,
        // "\n\n" leaves an empty line, and the last piece has no newline, so the closing message
        // has to break the line itself.
        emit runner->outputRead(OutputKind::StandardOutput,
                                QStringLiteral(" no\r\nzlib:x64-linux 1.3\n\n<b>bold?</b>"));
        emit runner->outputRead(OutputKind::Closing, QStringLiteral("vcpkg list failed (exit code 1)"));
        emit runner->outputRead(OutputKind::Echo, QStringLiteral("> vcpkg search "));
        emit runner->outputRead(OutputKind::StandardOutput,
                                QStringLiteral("<html><body>not a page</body></html>\n"));
        QTRY_COMPARE(paragraphs(pane),
                     (QStringList{"> vcpkg list ", "warning: no", "zlib:x64-linux 1.3", "", "<b>bold?</b>",
                                  "vcpkg list failed (exit code 1)", "> vcpkg search ",
                                  "<html><body>not a page</body></html>", ""}));
        // Tags stay literal text. If the pane took its input as rich text, the markup would be
        // gone from here.
        QVERIFY(pane->toPlainText().contains(QLatin1String("<b>bold?</b>")));
        // Fixed width as drawn, fallbacks included: the icon font calls itself fixed-pitch too.
        const QFontMetrics metrics(pane->textFont());
        // In a proportional font five i are narrower than five W, so equal widths show that these
        // letters share one advance. The spaces are measured next, because they could come from a
        // fallback font.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiii")),
                 metrics.horizontalAdvance(QStringLiteral("WWWWW")));
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("  ")),
                 metrics.horizontalAdvance(QStringLiteral("ab")));

        // A long message without a newline lands whole, in order.
        const QString big(3 * 16384 + 5, QLatin1Char('x'));
        emit runner->outputRead(OutputKind::StandardOutput, big);
        emit runner->outputRead(OutputKind::StandardOutput, QStringLiteral("after\n"));
        // Indexes 0 to 8 are filled by now, and 8 is the empty line after the last newline. The
        // 49157 characters continue that line and "after" joins them, so mid(8) holds one long
        // line and the new empty one.
        QTRY_COMPARE(paragraphs(pane).mid(8), (QStringList{big + "after", ""}));
    }

    // Find in the pane: Ctrl+F on the tab, Enter and F3 on, Shift+F3 back,
    // wrapping; Escape closes. Save output writes exactly the pane's text.
    void findAndSaveInThePane()
    {
        UIMainWindow window;
        window.start();
        OutputView *pane = showOutputTab(window);
        QVERIFY(pane);
        VCPKGProcess *runner = VCPKGProcess::instance();
        emit runner->outputRead(OutputKind::Echo, QStringLiteral("> vcpkg install zlib "));
        emit runner->outputRead(OutputKind::StandardOutput, QStringLiteral("one match\nnone\ntwo match\n"));
        emit runner->outputRead(OutputKind::StandardError, QStringLiteral("warning: three match\n"));
        // Typing starts once the last chunk is in the pane, so that the search has all three
        // matches to go through.
        QTRY_VERIFY(pane->toPlainText().contains(QLatin1String("three match")));
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
        auto *field = window.findChild<QLineEdit *>("lineEdit_find");
        QVERIFY(field->isVisible());
        QTest::keyClicks(field, QStringLiteral("match"));
        // Gives the whole line on which the selection starts, which tells the three hits apart
        // although the selected word is the same.
        auto line = [&] { return pane->text().line(pane->selection().start.line).toString(); };
        // Typing in the field may already have moved the selection. Going back to the start makes
        // Return find the first hit in either case.
        pane->moveCursor(true);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(line(), QStringLiteral("one match"));
        QTest::keyClick(field, Qt::Key_F3);
        QCOMPARE(line(), QStringLiteral("two match"));
        QTest::keyClick(field, Qt::Key_F3);
        QCOMPARE(line(), QStringLiteral("warning: three match"));
        QTest::keyClick(field, Qt::Key_F3); // wraps to the first
        QCOMPARE(line(), QStringLiteral("one match"));
        QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier); // and back round to the last
        QCOMPARE(line(), QStringLiteral("warning: three match"));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.txt"));
        QVERIFY(window.saveOutput(path));
        // The comparison is exact, so a save that changed line ends or added a last newline would
        // fail.
        QCOMPARE(QString::fromUtf8(readFileBytes(path)), pane->toPlainText());
        QVERIFY(readFileBytes(path).startsWith("> vcpkg install zlib \none match\n"));
        // A folder that doesn't exist must be reported through the return value; saveOutput() is
        // not expected to create it.
        QVERIFY(!window.saveOutput(folder.filePath(QStringLiteral("no/such/folder/out.txt"))));
    }

    // A NUL and other control bytes the tool wrote are kept and drawn as their
    // symbols, one for one; a list with a NUL in it keeps every package.
    void controlBytesAreKeptAndShown()
    {
        tool.setControl(QStringLiteral("list.nul_at=60\nlist.chunk=50\nlist.chunk_delay_ms=100\n"));
        tool.use(App::startupPath());
        UIMainWindow window;
        window.start();
        OutputView *pane = showOutputTab(window);
        QVERIFY(pane);
        // This runs the double through the real runner, so the NUL passes through both readers of
        // the output: the package tree, and the pane checked after it.
        VCPKGProcess::list();
        auto *installed = window.findChild<UIInstallPackage *>()->findChild<QTreeWidget *>("treeWidget");
        QTRY_COMPARE(installed->topLevelItemCount(),
                     4); // tinyport2 (its feature beneath), tinyport and the two helpers
        QVERIFY(pane->toPlainText().contains(QChar(0)));
        // Each picture is taken of an emptied pane, so both show a single line in the same place
        // and differ by the middle character alone.
        pane->clear();
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput,
                                                  QStringLiteral("x") + QChar(0) + QStringLiteral("y\n"));
        const QImage withNul = pane->viewport()->grab().toImage();
        pane->clear();
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput, QStringLiteral("x y\n"));
        QVERIFY(withNul != pane->viewport()->grab().toImage()); // not drawn as nothing, nor as a blank
        QCOMPARE(pane->toPlainText(), QStringLiteral("x y\n"));
    }

    // Text selects with the mouse (a drag, a word by double click) and with
    // Ctrl+A, and copies with Ctrl+C or the pane's menu.
    void selectAndCopyInThePane()
    {
        UIMainWindow window;
        window.start();
        OutputView *pane = showOutputTab(window);
        QVERIFY(pane);
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput,
                                                  QStringLiteral("alpha beta\n\tgamma-1.2 delta\n"));
        QWidget *viewport = pane->viewport();
        // The offset lands just inside the left edge of a character, where a hit means the place
        // before it. {0, 6} is the b of "beta"; on the second line the tab is column 0, so {1, 3}
        // is the first m and the selection ends after "ga".
        const QPoint from = pane->positionRect({0, 6}).topLeft() + QPoint(1, 2);
        const QPoint to = pane->positionRect({1, 3}).topLeft() + QPoint(1, 2);
        QCOMPARE(pane->positionAt(from), (TextPosition{0, 6}));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // QTest::mouseMove takes no button, and a drag is told by the button held during the move.
        // The event is therefore built by hand: no button changed, the left one down.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(pane->selectedText(), QStringLiteral("beta\n\tga"));
        QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("beta\n\tga"));

        // Column 4 is the second m. The word grows over the hyphen, the digits and the dot, and
        // stops at the tab and at the space, so a package name with its version is selected whole.
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pane->positionRect({1, 4}).center());
        QCOMPARE(pane->selectedText(), QStringLiteral("gamma-1.2"));
        // The caller owns the menu, so the scoped pointer deletes it when the test ends or a check
        // returns early.
        QScopedPointer<QMenu> menu(pane->createStandardContextMenu());
        QAction *copy = menu->findChild<QAction *>("edit-copy");
        QVERIFY(copy && copy->isEnabled());
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("gamma-1.2"));

        QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(pane->selectedText(), pane->toPlainText());
        window.findChild<QWidget *>("tab_3")->findChild<QPushButton *>("pushButton")->click(); // Clear
        // A selection that outlived the text would point at lines that are gone, so clearing must
        // drop it too. The copy action of a newly made menu must then be disabled.
        QVERIFY(pane->selection().isEmpty());
        QScopedPointer<QMenu> empty(pane->createStandardContextMenu());
        QVERIFY(!empty->findChild<QAction *>("edit-copy")->isEnabled());
    }

    // A line far longer than the screen is laid out only around what is shown:
    // a place found deep in it is drawn, hit and coloured where it is.
    void aVeryLongLineShowsWhereItIs()
    {
        UIMainWindow window;
        window.start();
        OutputView *pane = showOutputTab(window);
        QVERIFY(pane);
        VCPKGProcess *runner = VCPKGProcess::instance();
        // The three chunks form one line of 16006 characters, as no newline comes before the end.
        // The marker starts at column 8000 and alone is standard error, so its colour covers six
        // characters in the middle.
        emit runner->outputRead(OutputKind::StandardOutput, QString(8000, QLatin1Char('.')));
        emit runner->outputRead(OutputKind::StandardError, QStringLiteral("marker"));
        emit runner->outputRead(OutputKind::StandardOutput,
                                QString(8000, QLatin1Char('.')) + QLatin1Char('\n'));
        QVERIFY(pane->find(QStringLiteral("marker")));
        QCOMPARE(pane->selection().start, (TextPosition{0, 8000}));
        QVERIFY(pane->horizontalScrollBar()->value() > 0);
        const QRect at = pane->positionRect({0, 8002});
        QVERIFY(pane->viewport()->rect().contains(at.center()));
        // positionRect() and positionAt() must undo each other deep in the line as well; laying
        // out just a part of it could shift one against the other.
        QCOMPARE(pane->positionAt(at.topLeft() + QPoint(1, 2)), (TextPosition{0, 8002}));
        pane->moveCursor(true); // no selection colours over it
        pane->showLine(0, true);
        // The view has to be still scrolled along the line, or the marker would be outside the
        // picture and the colour check below would say nothing about it.
        QVERIFY(pane->horizontalScrollBar()->value() > 0);
        QVERIFY(drawnIn(pane, 0, errorTextColor(pane->palette())));
    }

    // Lines whose characters are not one `x` wide each: the scroll range, Find
    // and a click follow what is drawn, not a count of characters.
    void linesOfEveryWidth_data()
    {
        QTest::addColumn<QString>("before");
        auto repeat = [](const QString &part, int times) {
            QString text;
            for (int i = 0; i < times; ++i)
                text += part;
            return text;
        };
        QTest::newRow("ASCII") << repeat(QStringLiteral("x"), 300);
        QTest::newRow("300 CJK characters") << repeat(QStringLiteral("\u6f22"), 300);
        QTest::newRow("100 tabs") << repeat(QStringLiteral("\t"), 100);
        // Columns count UTF-16 units, not visible characters. Each emoji takes two, so 100 of them
        // make 200 columns.
        QTest::newRow("emoji") << repeat(QStringLiteral("\U0001F600"), 100);
        // A letter and its accent are two columns drawn in one place: 400 columns take the room of
        // about 200 letters.
        QTest::newRow("combining accents") << repeat(QStringLiteral("e\u0301"), 200);
        QTest::newRow("Arabic") << repeat(QStringLiteral("\u0645\u0631\u062d\u0628\u0627 "), 50);
        // These last two rows make lines of 9000 and 6000 columns, so the same checks also run on
        // text too long to lay out cheaply as a whole.
        QTest::newRow("tabs in a long line") << repeat(QStringLiteral("\tab"), 3000);
        QTest::newRow("CJK in a long line") << repeat(QStringLiteral("\u6f22x"), 3000);
    }

    void linesOfEveryWidth()
    {
        QFETCH(QString, before);
        OutputView pane;
        // The pane is narrower than the test lines, so reaching their ends requires scrolling. The
        // tested line stands between two short ones, which makes its index 1.
        pane.resize(420, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const QString line = before + QStringLiteral(" needle");
        pane.append(OutputKind::StandardOutput,
                    QStringLiteral("first\n") + line + QStringLiteral("\nlast\n"));
        QWidget *viewport = pane.viewport();
        QScrollBar *bar = pane.horizontalScrollBar();
        // QRect::right() is the last pixel inside the rectangle, so it must be less than the
        // width, not equal to it. A character cut off at either edge doesn't count as shown.
        auto shown = [viewport](const QRect &at) { return at.left() >= 0 && at.right() < viewport->width(); };

        // The end of the widest line can be reached, and is seen whole there.
        bar->setValue(bar->maximum());
        const QRect end = pane.positionRect({1, int(line.size()) - 1});
        QVERIFY2(shown(end), qPrintable(QStringLiteral("the last character at %1..%2 in a %3 px pane")
                                            .arg(end.left())
                                            .arg(end.right())
                                            .arg(viewport->width())));

        // Find brings the word after them fully into view.
        bar->setValue(0);
        pane.moveCursor(true);
        QVERIFY(pane.find(QStringLiteral("needle")));
        const TextRange found = pane.selection();
        // The extra 1 is the space before the word: with 300 x in front, the needle starts at
        // column 301.
        QCOMPARE(found.start, (TextPosition{1, int(before.size()) + 1}));
        QVERIFY(shown(pane.positionRect(found.start)));
        // The end column of a range lies after its last character, so one less names the final e
        // itself.
        QVERIFY(shown(pane.positionRect({1, found.end.column - 1})));

        // A click on its first character selects from there.
        const QPoint first = pane.positionRect(found.start).center();
        // A plain click leaves an empty selection at the hit place and sets the anchor from which
        // the Shift clicks below extend.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, first);
        QCOMPARE(pane.selection().start, found.start);
        // The character under the pointer: a click on the left of the last one ends the
        // selection before it, one on its right after it, however wide the font draws it.
        const QRect last = pane.positionRect({1, found.end.column - 1});
        // A quarter of the way in is the left half of the character, so the selection ends before
        // it; the second click lies past the middle and takes it in. For a character 8 pixels wide
        // the clicks fall 2 and 7 pixels from its left edge.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(last.left() + last.width() / 4, last.center().y()));
        QCOMPARE(pane.selectedText(), QStringLiteral("needl"));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(last.left() + last.width() * 3 / 4 + 1, last.center().y()));
        QCOMPARE(pane.selectedText(), QStringLiteral("needle"));
    }

    // Ctrl and the wheel zoom the text; a drag that rests below the pane
    // scrolls on and selects as it goes, until the button is let go.
    void zoomAndDragPastTheEdge()
    {
        UIMainWindow window;
        window.start();
        window.resize(700, 500);
        OutputView *pane = showOutputTab(window);
        QVERIFY(pane);
        QString lines;
        for (int i = 0; i < 400; ++i)
            lines += QStringLiteral("line %1\n").arg(i);
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput, lines);
        QWidget *viewport = pane->viewport();

        auto wheel = [&](int delta) {
            const QPoint at(10, 10);
            // A wheel notch is 120 units, so a delta of 240 is two notches and has to add two
            // points. The Control modifier is what makes the event zoom and not scroll.
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
        const qreal size = pane->textFont().pointSizeF();
        const int spacing = QFontMetrics(pane->textFont()).lineSpacing();
        wheel(240);
        QCOMPARE(pane->textFont().pointSizeF(), size + 2);
        QVERIFY(QFontMetrics(pane->textFont()).lineSpacing() > spacing);
        QCOMPARE(pane->textFont().family(), QFontInfo(pane->textFont()).family()); // still the fixed family
        wheel(-240);
        // Zooming back must return exactly to the first size, so the steps may not round or pile
        // up an error.
        QCOMPARE(pane->textFont().pointSizeF(), size);

        QScrollBar *bar = pane->verticalScrollBar();
        bar->setValue(0);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier,
                          pane->positionRect({0, 0}).topLeft() + QPoint(1, 2));
        // The point lies 15 pixels under the lower edge. A single move event is sent there, so
        // further scrolling has to come from the pane's own timer while the button is held.
        const QPoint below(20, viewport->height() + 15);
        QMouseEvent move(QEvent::MouseMove, below, viewport->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        // The vertical bar counts in lines, so its page step is the number of lines in view and
        // can be compared with a line index.
        const int visible = bar->pageStep();
        QTRY_VERIFY(bar->value() > 3);
        QVERIFY(pane->selection().end.line >= visible); // past the lines first in sight
        // The anchor has to stay at the place of the press, although that line has scrolled out of
        // sight by now.
        QCOMPARE(pane->selection().start, (TextPosition{0, 0}));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, below);
        QVERIFY(!pane->findChild<QTimer *>("dragScrollTimer")->isActive()); // scrolls no further
        QVERIFY(pane->selectedText().startsWith(QLatin1String("line 0\nline 1\n")));
    }

    // A verbose build's worth of output: every line, in order, standard error
    // coloured, whatever the chunks; nothing capped.
    void paneHoldsAWholeLongOutput()
    {
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<OutputView *>("textEdit");
        VCPKGProcess *runner = VCPKGProcess::instance();
        const int lines = 200000;
        QString chunk;
        for (int i = 0; i < lines; ++i) {
            // Every thousandth line from standard error, split across two chunks at times.
            const bool error = i % 1000 == 999;
            if (error && !chunk.isEmpty()) {
                emit runner->outputRead(OutputKind::StandardOutput, chunk);
                chunk.clear();
            }
            const QString line = QStringLiteral("-- line %1 of the build\n").arg(i);
            if (error) {
                // The cut after five characters leaves "-- li" in the first chunk. The colour
                // checks at columns 4 and 5 look at both sides of it.
                emit runner->outputRead(OutputKind::StandardError, line.left(5));
                emit runner->outputRead(OutputKind::StandardError, line.mid(5));
                continue;
            }
            chunk += line;
            if (chunk.size() > 64 * 1024) {
                emit runner->outputRead(OutputKind::StandardOutput, chunk.left(40000));
                emit runner->outputRead(OutputKind::StandardOutput, chunk.mid(40000));
                chunk.clear();
            }
        }
        emit runner->outputRead(OutputKind::StandardOutput, chunk);
        const OutputText &text = pane->text();
        // The extra line is the empty one after the last newline. No waiting is needed, since the
        // pane takes the text during the emit.
        QCOMPARE(text.lineCount(), lines + 1);
        for (int i : {0, 1, 998, 999, 1000, 123456, 199998, 199999})
            QCOMPARE(text.line(i).toString(), QStringLiteral("-- line %1 of the build").arg(i));
        const QColor error = errorTextColor(pane->palette());
        for (int i : {999, 199999})
            for (int column : {0, 4, 5, 20})
                QCOMPARE(pane->foregroundAt({i, column}), error);
        // The neighbours of error lines are checked too, since a colour range that ran one line
        // too far would show up there.
        QVERIFY(pane->foregroundAt({199998, 0}) != error);
        QVERIFY(pane->foregroundAt({1000, 0}) != error);
        // characterCount() must include the line breaks to agree with the plain text.
        QCOMPARE(pane->toPlainText().size(), text.characterCount());
    }

    // Relative luminance, from 0 for black to 1 for white, as used in contrast ratios. The
    // channels are made linear before they are weighted. It stands among the slots, but having a
    // parameter and a result it is not run as a test.
    static double luminance(const QColor &c)
    {
        auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    }

    void standardErrorHasAColourOfItsOwn()
    {
        // The palette is set before the window is built, so the pane takes its colours from the
        // dark one from the start.
        QApplication::setPalette(darkPalette());
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<OutputView *>("textEdit");
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput,
                                                  QStringLiteral("plain words\n"));
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardError,
                                                  QStringLiteral("error: broken\n"));
        // A line in a right-to-left script still starts at the left, in sight.
        emit VCPKGProcess::instance()->outputRead(
            OutputKind::StandardOutput,
            QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD\n"));
        QTRY_VERIFY(pane->toPlainText().contains(QLatin1String("error: broken")));
        const QColor error = pane->foregroundAt({1, 0});
        QCOMPARE(error, errorTextColor(pane->palette()));
        QVERIFY(error != pane->palette().color(QPalette::Text));
        QVERIFY(pane->foregroundAt({0, 0}) != error);
        pane->resize(400, 200);
        QVERIFY(drawnIn(pane, 1, error));
        QVERIFY(!drawnIn(pane, 0, error));
        QVERIFY(drawnIn(pane, 0, pane->palette().color(QPalette::Text)));
        // In a pane 400 pixels wide, right-aligned text would have its first ink far from the left
        // edge. The lower bound rejects -1, which would mean that nothing was drawn.
        const int ink = leftmostInk(pane, 2);
        QVERIFY2(ink >= 0 && ink < 20, qPrintable(QString::number(ink)));
        const double a = luminance(error), b = luminance(pane->palette().color(QPalette::Base));
        // The lighter colour goes on top whichever of the two it is. White on black would give
        // 1.05 / 0.05 = 21; equal colours give 1, and 3 is the least accepted here.
        QVERIFY2((qMax(a, b) + 0.05) / (qMin(a, b) + 0.05) >= 3.0, "not readable on the dark base");
        QApplication::setPalette(QPalette());
    }

    void paneStaysAtItsEndWhileHidden()
    {
        UIMainWindow window;
        window.start();
        window.resize(700, 500);
        window.show();
        auto *tabs = window.findChild<QTabWidget *>("tabWidget");
        auto *pane = window.findChild<OutputView *>("textEdit");
        // Leaving the output tab hides the pane, so the 400 lines arrive while it can't be seen.
        tabs->setCurrentIndex(0);
        QString lines;
        for (int i = 0; i < 400; ++i)
            lines += QStringLiteral("line %1\n").arg(i);
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput, lines);
        tabs->setCurrentIndex(3);
        QScrollBar *bar = pane->verticalScrollBar();
        // The scroll range may be worked out later, after the pane is shown. With a maximum of 0
        // the comparison below would pass without proving anything.
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());

        // Scrolled up by the user, the pane stays where the user put it.
        bar->setValue(0);
        const int before = bar->maximum();
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput, lines); // handed over at once
        QVERIFY(bar->maximum() > before);
        QCOMPARE(bar->value(), 0);

        // A line asked for while hidden (its scroll bars not kept then) is where the pane opens.
        tabs->setCurrentIndex(0);
        emit VCPKGProcess::instance()->outputRead(OutputKind::StandardOutput, lines);
        pane->showLine(1000, true); // past the end of what the pane held when it was last shown
        tabs->setCurrentIndex(3);
        QTRY_VERIFY(pane->isVisible());
        QCOMPARE(bar->value(), 1000);
        // A maximum above 1000 shows that the value is the line asked for and not merely the end
        // of the range to which it was cut down.
        QVERIFY(bar->maximum() > 1000);
    }

    // The five boxes only say what the pane holds: drawn as disabled under the dark look.
    void commandBoxesLookDisabled()
    {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            // The block ends the window's life before the former palette is put back.
            UIMainWindow window;
            window.start();
            for (const char *name : {"checkBox", "checkBox_2", "checkBox_3", "checkBox_4", "checkBox_5"}) {
                auto *box = window.findChild<QCheckBox *>(name);
                QVERIFY(!box->isEnabled() && box->isChecked());
                const QPalette &p = box->palette();
                QVERIFY(p.color(QPalette::Disabled, QPalette::WindowText) !=
                        p.color(QPalette::Active, QPalette::WindowText));
                // The label takes the dark palette's disabled button text colour in place of its
                // disabled window text colour, which the check after the loop finds to be white.
                QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText),
                         darkPalette().color(QPalette::Disabled, QPalette::ButtonText));
                QVERIFY(p.color(QPalette::Disabled, QPalette::Base) !=
                        p.color(QPalette::Active, QPalette::Base));
            }
            // The rest of the window keeps the look as it is.
            QCOMPARE(window.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
        }
        QApplication::setPalette(before);
    }

    void clearDuringACommand()
    {
        useToolWithoutSavedPath();
        tool.setControl(QStringLiteral("raw=6669727374\nchunk=5\nhang_ms=600"));
        UIMainWindow window;
        window.start();
        auto *pane = window.findChild<OutputView *>("textEdit");
        auto *clear = window.findChild<QWidget *>("tab_3")->findChild<QPushButton *>("pushButton");
        VCPKGProcess::integrate(QStringLiteral("install"));
        QTRY_VERIFY(pane->toPlainText().contains(QLatin1String("first")));
        // A negative end means that the command is still running, so the click below really comes
        // in the middle of it. Without this check a slow test could clear after the finish and
        // still pass.
        QVERIFY(tool.spans().value(0).end < 0);
        clear->click();
        QCOMPARE(pane->toPlainText(), QString());
        tool.setControl(QStringLiteral("raw=7365636f6e64"));
        // Asked for while the first command may still be running. The exact list below allows
        // nothing from that one after the clear: just the new echo and its output, with no empty
        // last line because no newline came.
        VCPKGProcess::integrate(QStringLiteral("remove"));
        QTRY_COMPARE(paragraphs(pane),
                     (QStringList{QStringLiteral("> %1 integrate remove").arg(toolProgramName()), "second"}));
        QTRY_VERIFY(!UIMainWindow::statusBarWidget()->findChild<QLabel *>("label_status")->isVisible());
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
        // Sends the timer's signal by hand, so the frames don't depend on real time. The direct
        // connection has the label changed before the next check, and as no event loop runs in
        // between, real timeouts can't add a frame.
        auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); };

        QVERIFY(!status->isVisible());
        emit VCPKGProcess::instance()->batchFinished(BatchSummary()); // an end when idle changes nothing
        QVERIFY(!status->isVisible());
        QVERIFY(!timer->isActive());

        emit VCPKGProcess::instance()->commandStarted(List, {}, QStringLiteral("vcpkg list... "), false);
        QCOMPARE(status->text(), QStringLiteral("vcpkg list... "));
        QVERIFY(status->isVisible());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 200);
        const QStringList frames{"|", "/", "-", "\\", "|"};
        // The fifth frame is the first one again, which checks the wrap after four.
        for (const QString &frame : frames) {
            tick();
            QCOMPARE(status->text(), QStringLiteral("vcpkg list... ") + frame);
        }
        // A new command during the spin replaces the text without a frame and restarts the
        // sequence: five ticks have gone by, so going on would show "/" next, but "|" is expected.
        emit VCPKGProcess::instance()->commandStarted(Search, {}, QStringLiteral("vcpkg search... "), false);
        QCOMPARE(status->text(), QStringLiteral("vcpkg search... "));
        tick();
        QCOMPARE(status->text(), QStringLiteral("vcpkg search... |"));
        // The end of a batch doesn't hide the label at once; the next tick does, and it stops the
        // timer as well.
        emit VCPKGProcess::instance()->batchFinished(BatchSummary());
        QVERIFY(status->isVisible());
        tick();
        QVERIFY(!status->isVisible());
        QVERIFY(!timer->isActive());
        QVERIFY(!label->isVisible());
    }

    void statusBarFollowsTheRunner()
    {
        useToolWithoutSavedPath();
        // The delay keeps the command alive long enough for the polling below to catch the label
        // while it is visible.
        tool.setControl(QStringLiteral("hang_ms=400"));
        UIMainWindow window;
        window.start();
        window.show();
        auto *status = UIMainWindow::statusBarWidget()->findChild<QLabel *>("label_status");
        VCPKGProcess::integrate(QStringLiteral("install"));
        QTRY_VERIFY(status->isVisible());
        // Just the beginning is compared, because a spinner frame may already have been added to
        // the text.
        QVERIFY(status->text().startsWith(QLatin1String("vcpkg integrate install... ")));
        QTRY_VERIFY_WITH_TIMEOUT(!status->isVisible(), 5000);
    }
};

// Q_OBJECT stands in a .cpp here, so the moc file has to be included in it, after the full class.
TARNWICK_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"

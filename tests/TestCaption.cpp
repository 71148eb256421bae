#include "FakeTool.h"
#include "PortRows.h"

#include "TestWorkFolder.h"
#include "app/App.h"
#include "app/Settings.h"
#include "formats/VersionText.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "plans/UIPlanDialog.h"
#include "runner/ToolLocator.h"
#include "runner/VCPKGProcess.h"
#include "window/CommandPrompt.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <sys/stat.h>

// QtTest runs the private slots in the order they are declared, and a slot ending in `_data`
// supplies rows for the slot it is named after. A failed QVERIFY or QCOMPARE returns from the
// function at once, so clean-up that must happen cannot stand after a check.
class TestCaption : public QObject
{
    Q_OBJECT
    FakeTool tool;
    // Null until startWindow() runs. The helpers below dereference it unchecked, so a test may
    // call them only after that.
    QScopedPointer<UIMainWindow> window;

    // Found by object name, as are the other widgets here: renaming one in the window yields a
    // null pointer and a crash in the test, not a failed comparison.
    QLineEdit *edit() const { return window->findChild<QLineEdit *>("edit_vcpkg_path"); }
    // The row has no name of its own and is reached as the edit's parent. Tests ask it isHidden(),
    // not isVisible(): most of them leave the window unshown, and then isVisible() would be false
    // for a row that was not hidden at all.
    QWidget *pathRow() const { return edit()->parentWidget(); }
    QAction *accept() const { return edit()->findChild<QAction *>("acceptAction"); }
    QLabel *title() const { return window->findChild<QLabel *>("title_label"); }
    QMenu *menu() const { return window->findChild<QMenu *>("toolsMenu"); }
    // The entry names the tool's file as the system names it.
    static QString changePathText()
    {
        return TestPlatform::onWindows() ? QStringLiteral("change vcpkg.exe path")
                                         : QStringLiteral("change vcpkg path");
    }
    // Matches the whole text, case included, and gives the first hit or null. Callers trigger the
    // result directly, so a changed menu text has to be changed in the tests too.
    QAction *menuEntry(const QString &text) const
    {
        for (QAction *a : menu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // Whatever the start should find, such as a saved path, an environment variable or a signal
    // spy, has to be in place before this call. A second call in one test would destroy the first
    // window.
    void startWindow()
    {
        window.reset(new UIMainWindow);
        window->start();
    }

    // Holds five entries, which is where the 5 in waitForCommands(5) and the 10 after a second
    // load come from.
    static const QStringList firstCommands;

private slots:
    // Runs before each test and before each data row, so a path saved by one case cannot load a
    // tool in the next.
    void init()
    {
        appSettings = Settings();
        tool.reset();
    }

    void cleanup()
    {
        tool.waitUntilQuiet();
        window.reset();
        QTest::qWait(50);
    }

    void startWithAValidSavedPath()
    {
        appSettings.vcpkgPath = tool.program();
        // Connected before the window starts, since a spy counts only what is emitted after its
        // creation.
        QSignalSpy enabled(App::instance(), &App::vcpkgEnabled);
        startWindow();
        QCOMPARE(enabled.count(), 0); // not before the file has answered `version`
        QTRY_COMPARE_WITH_TIMEOUT(enabled.count(), 1, 10000);
        QVERIFY(pathRow()->isHidden());
        QVERIFY(accept()->isEnabled());
        // Waits for the full count before the lists are compared; comparing earlier would see only
        // the commands that had run so far.
        QVERIFY(tool.waitForCommands(5));
        QCOMPARE(tool.commands(), firstCommands);
        QTRY_COMPARE(title()->text(),
                     QStringLiteral("vcpkg - 2026-07-27-98d7cb0cf1f4686a3e43aa5672b6230c1d56bce8"));
    }

    void startWithASavedPathThatIsNotAFile()
    {
        // The folder `gone` is not there either, so the saved path fails the file check and
        // nothing is run. It is still shown in the edit, in red, for the user to correct.
        appSettings.vcpkgPath = tool.folder() + QStringLiteral("/gone/vcpkg");
        QSignalSpy enabled(App::instance(), &App::vcpkgEnabled);
        startWindow();
        QCOMPARE(enabled.count(), 0);
        QVERIFY(!pathRow()->isHidden());
        QCOMPARE(edit()->text(), appSettings.vcpkgPath);
        QCOMPARE(edit()->styleSheet(), QStringLiteral("background: #844"));
        QVERIFY(!accept()->isEnabled());
        QCOMPARE(title()->text(), QStringLiteral("tarnwick"));
        // The marker is itself logged as "version marker". Finding it alone in the log shows that
        // the start queued no command ahead of it, which a plain wait could not prove.
        QVERIFY(tool.waitForQueueMarker()); // anything the start queued would run before it
        QCOMPARE(tool.commands(), QStringList{"version marker"});
    }

    void startWithoutASavedPath()
    {
        QSignalSpy enabled(App::instance(), &App::vcpkgEnabled);
        startWindow();
        QCOMPARE(enabled.count(), 0);
        // No path is not a wrong path: the edit keeps its normal colour here, unlike the red of a
        // saved path that leads nowhere.
        QCOMPARE(edit()->styleSheet(), QString());
        QCOMPARE(edit()->text(), QString());
        QCOMPARE(edit()->placeholderText(), QStringLiteral("Enter the path or drag and drop the exe"));
        QCOMPARE(window->findChild<QLabel *>("label")->text(), "vcpkg" + TestPlatform::executableSuffix());
        QVERIFY(tool.waitForQueueMarker());
        QCOMPARE(tool.commands(), QStringList{"version marker"});
    }

    // A first start with the tool under VCPKG_ROOT: found, put to the test and
    // loaded with no key pressed; the lists' first-start note goes.
    void firstStartLoadsVcpkgRoot()
    {
        // Set only around the start. It is removed before the first check, because a failing check
        // returns at once and would leave the variable to the tests that follow.
        qputenv("VCPKG_ROOT", tool.folder().toUtf8());
        QSignalSpy enabled(App::instance(), &App::vcpkgEnabled);
        startWindow();
        qunsetenv("VCPKG_ROOT");
        QCOMPARE(edit()->text(), tool.program());
        QTRY_COMPARE_WITH_TIMEOUT(enabled.count(), 1, 10000);
        QVERIFY(pathRow()->isHidden());
        QVERIFY(tool.waitForCommands(5));
        QCOMPARE(tool.commands(), firstCommands);
        // The path found is also saved, so the next start takes the route of a valid saved path.
        QCOMPARE(appSettings.vcpkgPath, tool.program());
        for (auto *note : window->findChildren<QLabel *>(QStringLiteral("label_emptyList")))
            QTRY_VERIFY(note->isHidden());
    }

    // Without one: the lists say how to choose it; Browse… picks the file and
    // loads it; a tool with nothing installed says so in the installed list.
    void firstStartWithoutATool()
    {
        tool.setControl(QStringLiteral("list.file=list-empty\n"));
        VCPKGProcess::instance()->setTool(QString(), QProcessEnvironment()); // none chosen before
        startWindow();
        const auto notes = window->findChildren<QLabel *>(QStringLiteral("label_emptyList"));
        // One note belongs to the installed list and one to the available list; both carry the
        // same object name.
        QCOMPARE(notes.size(), 2);
        for (QLabel *note : notes) {
            QVERIFY(!note->isHidden());
            QVERIFY(note->text().contains(QLatin1String("Browse")));
        }
        // Set up before the click because the click does not return while the modal chooser is
        // open. The zero timer fires inside the chooser's own event loop, where it is the active
        // modal widget.
        QTimer::singleShot(0, this, [this] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            chooser->selectFile(tool.program());
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object. Queued, it closes the chooser only after this lambda has returned.
            QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
        });
        window->findChild<QPushButton *>(QStringLiteral("button_browse"))->click();
        QCOMPARE(edit()->text(), tool.program());
        // The edit has the path as soon as the chooser closes, but the setting follows later, so
        // it is polled.
        QTRY_COMPARE(appSettings.vcpkgPath, tool.program());
        QVERIFY(tool.waitForCommands(5));
        // Searched from the page and not from the window, where the shared name could give the
        // other list's note.
        auto *installedNote =
            window->findChild<UIInstallPackage *>()->findChild<QLabel *>(QStringLiteral("label_emptyList"));
        QTRY_COMPARE(installedNote->text(), QStringLiteral("No packages are installed."));
        QVERIFY(!installedNote->isHidden());
        auto *availableNote = window->findChild<UIAvailablePackages *>()->findChild<QLabel *>(
            QStringLiteral("label_emptyList"));
        QTRY_VERIFY(availableNote->isHidden()); // the search found ports
    }

    void pathCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("why"); // the tooltip of a red path
        QDir(tool.folder()).mkpath(QStringLiteral("my tools"));
        // A space in the folder name, and a space, umlauts and a Japanese letter in the file name.
        // The file is empty but has the execute bit, which is enough here because the path is
        // checked and not run.
        const QString odd = tool.folder() + QStringLiteral("/my tools/vcpkg \u00e4\u00f6 \u30c4") +
                            TestPlatform::executableSuffix();
        QFile f(odd);
        f.open(QIODevice::WriteOnly);
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        // Created like the one above but without the execute bit, so that bit is the only thing
        // that can make it unacceptable.
        const QString plain = tool.folder() + QStringLiteral("/not-a-program");
        QFile p(plain);
        p.open(QIODevice::WriteOnly);
        const QString fifo = tool.folder() + QStringLiteral("/a-fifo");
        // A leftover from an earlier run would occupy the name when the FIFO is made.
        QFile::remove(fifo);
        const bool withFifo = TestPlatform::makeFifo(fifo); // Windows has none
        QTest::newRow("existing file") << tool.program() << false << true << QString();
        QTest::newRow("file that cannot run")
            << plain << true << false << "This file cannot be run: it is not executable";
        // One letter more than the existing program, as in the middle of typing: the check has to
        // look at the whole text and not at a path that was good a moment ago.
        QTest::newRow("one extra character") << tool.program() + "x" << true << false << "No such file";
        // Neither red nor acceptable, the one row where the two differ in that way. This is why
        // colour and acceptability are separate columns.
        QTest::newRow("empty") << QString() << false << false << QString();
        QTest::newRow("folder") << tool.folder() << true << false
                                << "This is a folder, not the vcpkg program";
        if (withFifo)
            QTest::newRow("a FIFO") << fifo << true << false
                                    << "This is not a program: it is not a regular file";
        QTest::newRow("spaces and non-ASCII") << odd << false << true << QString();
    }

    void pathCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, red);
        QFETCH(bool, acceptable);
        startWindow();
        // QLineEdit signals a change only when the text differs. The edit starts empty, so in the
        // "empty" row setting an empty text alone would trigger no check; this first text makes
        // the second a real change.
        edit()->setText(QStringLiteral("something"));
        edit()->setText(text);
        QCOMPARE(edit()->styleSheet(), red ? QStringLiteral("background: #844") : QString());
        QCOMPARE(accept()->isEnabled(), acceptable);
        // A refused path says why.
        QTEST(edit()->toolTip(), "why");
    }

    // A file that runs but answers "version" as no vcpkg does is refused, with the reason.
    void aProgramThatIsNoVcpkgIsRefused()
    {
        tool.setControl(QStringLiteral("version.raw=6c733a206e6f2076657273696f6e0a")); // "ls: no version"
        startWindow();
        // The key press further down goes through a window shortcut, and those work only in an
        // active window, so this test has to show it.
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        edit()->setText(tool.program());
        accept()->trigger();
        QTRY_COMPARE(edit()->styleSheet(), QStringLiteral("background: #844"));
        QVERIFY(edit()->toolTip().contains(QLatin1String("not a vcpkg tool")));
        QVERIFY(!pathRow()->isHidden());
        tool.waitUntilQuiet();
        // Nothing but `version` ever ran it, and the pages keep what they had.
        QCOMPARE(tool.commands(), QStringList{"version"});
        // A refused file is not kept as the tool, which is why Ctrl+R below has nothing to run.
        QVERIFY(VCPKGProcess::instance()->toolProgram().isEmpty());
        // Expects no command from the key press. The helper leaves its marker in the log, hence
        // the second entry in the next comparison.
        QCOMPARE(tool.startedBy([this] { QTest::keyClick(window.data(), Qt::Key_R, Qt::ControlModifier); }),
                 QStringList());
        QCOMPARE(tool.commands(), (QStringList{"version", "version marker"}));
        // The real answer clears it.
        tool.reset();
        // The text in the edit is unchanged and still red. Accepting has to ask the file again and
        // not go by the earlier refusal.
        accept()->trigger();
        QTRY_COMPARE(title()->text(),
                     QStringLiteral("vcpkg - 2026-07-27-98d7cb0cf1f4686a3e43aa5672b6230c1d56bce8"));
        QCOMPARE(edit()->styleSheet(), QString());
        QCOMPARE(edit()->toolTip(), QString());
    }

    // The chosen file vanishes while the program runs: the path row comes back
    // saying why, the pages say their lists may be old, and no plan opens.
    void aToolThatVanishesBringsThePathRowBack()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("vcpkg" + TestPlatform::executableSuffix());
        QVERIFY(QFile::copy(tool.program(), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        appSettings.vcpkgPath = path;
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        auto *available = window->findChild<UIAvailablePackages *>();
        const PortRows rows(available);
        QTRY_VERIFY_WITH_TIMEOUT(rows.count() > 0, 20000);
        // Refresh must be the first thing to meet the missing file. A command still queued from
        // the start would fail on it earlier and blur what is being tested.
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        const int before = rows.count();
        QVERIFY(pathRow()->isHidden());

        QVERIFY(QFile::remove(path));
        menuEntry(QStringLiteral("Refresh"))->trigger(); // Ctrl+R's own case is below
        QTRY_VERIFY(!pathRow()->isHidden());
        QCOMPARE(edit()->styleSheet(), QStringLiteral("background: #844"));
        QCOMPARE(edit()->toolTip(),
                 QStringLiteral("the file %1 no longer exists").arg(QDir::toNativeSeparators(path)));
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        // The three pages have no common type to search for, so all widgets are walked and the
        // rest skipped. On failure the object name tells which page lacked its note.
        for (QWidget *page : window->findChildren<QWidget *>()) {
            if (!qobject_cast<UIInstallPackage *>(page) && !qobject_cast<UIAvailablePackages *>(page) &&
                !qobject_cast<UITripletList *>(page))
                continue;
            auto *note = page->findChild<QLabel *>("label_outOfDate");
            QVERIFY2(note && !note->isHidden(), qPrintable(page->objectName()));
            QVERIFY(note->text().contains(QLatin1String("no longer exists")));
        }
        QCOMPARE(rows.count(), before); // what it said last stays, marked as such
        // The batch's summary is handed out after the notes, in a later turn of the loop.
        auto *failure = window->findChild<QLabel *>("label_failure");
        // Only the beginning is compared, since the path that follows differs from run to run.
        QTRY_VERIFY(failure->text().startsWith(QLatin1String("vcpkg could not be started: the file")));

        // Install: no plan dialog, empty or not.
        rows.setCheck(rows.nameAt(0), Qt::Checked);
        // Presses the install button with one port ticked: with nothing ticked, the absence of a
        // plan would prove nothing about the missing tool.
        available->findChild<QPushButton *>("pushButton")->click();
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        QVERIFY(tool.waitForQueueMarker()); // a plan's dialog would have opened before its answer
        QVERIFY(!window->findChild<UIPlanDialog *>());

        // The file back and accepted: the notes go with the first lists.
        QVERIFY(QFile::copy(tool.program(), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        // Enter in the edit stands for the accept action; the text is still the old path, which
        // leads to a file again.
        QTest::keyClick(edit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(available->findChild<QLabel *>("label_outOfDate")->isHidden(), 20000);
        QVERIFY(pathRow()->isHidden());
        QCOMPARE(edit()->styleSheet(), QString());
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        tool.use(App::startupPath());
    }

    // Sends the drag and drop events straight to the edit, so no pointer and no shown window are
    // needed. A drop only fills in the path: the row stays and nothing is enabled until the path
    // is accepted.
    void drops()
    {
        startWindow();
        QSignalSpy enabled(App::instance(), &App::vcpkgEnabled);
        QMimeData files;
        // Two files at once: the first is taken and the second, a folder, is ignored. Had the last
        // one won, the accept action would be disabled.
        files.setUrls({QUrl::fromLocalFile(tool.program()), QUrl::fromLocalFile(tool.folder())});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit(), &drop);
        QCOMPARE(edit()->text(), tool.program());
        QVERIFY(accept()->isEnabled());

        edit()->clear();
        QMimeData text;
        // Plain text is taken as it stands, whether or not such a file exists.
        text.setText(QStringLiteral("/opt/vcpkg"));
        QDragEnterEvent textEnter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit(), &textEnter);
        QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit(), &textDrop);
        QCOMPARE(edit()->text(), QStringLiteral("/opt/vcpkg"));
        QCOMPARE(enabled.count(), 0);
        QVERIFY(!pathRow()->isHidden());
    }

    // The version is read after whitespace and runs over letters, digits and hyphens. "tool
    // version 1-2-abc" gives "1-2-abc", while "Version 2.0" gives "2" because the dot ends it.
    // "no-space" has no whitespace and falls back to the text the caller supplies, as does empty
    // output.
    void versionTitles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("title");
        QTest::newRow("hyphenated") << QStringList{"tool version 1-2-abc"} << "vcpkg - 1-2-abc";
        QTest::newRow("stops at the dot") << QStringList{"Version 2.0"} << "vcpkg - 2";
        QTest::newRow("no whitespace") << QStringList{"no-space"} << "vcpkg - unknown version";
        QTest::newRow("empty output") << QStringList() << "vcpkg - unknown version";
        QTest::newRow("real tool") << fixtureLines("version.txt")
                                   << "vcpkg - 2026-07-27-98d7cb0cf1f4686a3e43aa5672b6230c1d56bce8";
    }

    void versionTitles()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, title);
        QCOMPARE(versionTitle(lines, QStringLiteral("unknown version")), title);
    }

    // Emits the runner's result signal by hand, so no process is involved and the window sees
    // exactly these three answers. The list and the search must leave the title alone, although
    // the search line holds something that looks like a version.
    void onlyVersionResultsChangeTheTitle()
    {
        startWindow();
        emit VCPKGProcess::instance()->executeResult(List, fixtureLines("list-installed.txt"),
                                                     CommandStatus());
        emit VCPKGProcess::instance()->executeResult(Search, {"zlib 1.3 x"}, CommandStatus());
        QCOMPARE(title()->text(), QStringLiteral("tarnwick"));
        emit VCPKGProcess::instance()->executeResult(Version, {"no-space"}, CommandStatus());
        QCOMPARE(title()->text(), QStringLiteral("vcpkg - unknown version"));
    }

    void toolsMenu()
    {
        tool.use(App::startupPath());
        appSettings.vcpkgPath.clear();
        tool.clearLog();
        startWindow();
        QStringList texts;
        for (QAction *a : menu()->actions())
            texts.append(a->text());
        // Order counts as well as wording. The empty text is the separator before the last entry,
        // and the path entry differs between systems.
        QCOMPARE(texts, (QStringList{"Command Prompt", "integrate install", "integrate remove",
                                     changePathText(), "Binary caches…", "Downloads through a mirror…",
                                     "Use in CMake…", "Update registry…", "Disk usage…", "Refresh",
                                     "Open project…", "Close project", "", "About tarnwick…"}));
        QCOMPARE(window->findChild<QToolButton *>("button_Tools")->menu(), menu());

        menuEntry("integrate install")->trigger();
        QVERIFY(tool.waitForCalls(1));
        // After the one expected call, the marker shows that the menu entry queued nothing more.
        QVERIFY(tool.waitForQueueMarker());
        QCOMPARE(tool.commands(), (QStringList{"integrate install", "version marker"}));

        // With no saved path the row is already on view, so it is hidden first; otherwise the
        // entry could do nothing and the check would still pass.
        pathRow()->hide();
        menuEntry(changePathText())->trigger();
        QVERIFY(!pathRow()->isHidden());
    }

    void commandPromptOpensInTheToolsFolder()
    {
        if (TestPlatform::onWindows())
            QSKIP("the terminal stand-in is a shell script: commandPromptGetsTheToolsFolderAndStartPath on "
                  "Windows");
        appSettings.vcpkgPath = tool.program();
        startWindow();
        const QByteArray pathBefore = qgetenv("PATH");
        const QString out = QDir::current().filePath(QStringLiteral("terminal.out"));
        // The wait below ends when the file exists, so an old one would be read in place of this
        // run's.
        QFile::remove(out);
        // Read by the terminal script written in main(). It must be set before the entry is
        // triggered, as the script inherits the environment of the moment it is started.
        qputenv("FAKE_TERMINAL_OUT", out.toUtf8());
        menuEntry("Command Prompt")->trigger();
        QTRY_VERIFY(QFile::exists(out) && QFileInfo(out).size() > 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The script writes its folder on the first line and PATH on the second.
        QCOMPARE(lines.value(0), tool.folder());
        QCOMPARE(lines.value(1), App::startupPath());
        QCOMPARE(qgetenv("PATH"), pathBefore); // the tool's PATH is its own environment's
    }

    // Terminals and tools are looked for in the order a Debian desktop user expects.
    void programLookup_data()
    {
        QTest::addColumn<QStringList>("onPath"); // programs in the folder on PATH
        QTest::addColumn<QString>("terminalVariable");
        QTest::addColumn<QStringList>("underRoot"); // programs under VCPKG_ROOT
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("vcpkg");
        // TERMINAL names xterm and xterm exists, yet x-terminal-emulator wins. In the next row,
        // without it, TERMINAL picks kitty over xterm, and in the one after, a TERMINAL that is
        // not installed is passed over for xterm.
        QTest::newRow("alternative first") << QStringList{"x-terminal-emulator", "xterm"} << "xterm"
                                           << QStringList{} << "bin/x-terminal-emulator"
                                           << "";
        QTest::newRow("then TERMINAL")
            << QStringList{"xterm", "kitty"} << "kitty" << QStringList{} << "bin/kitty"
            << "";
        QTest::newRow("then a common one")
            << QStringList{"xterm"} << "not-there" << QStringList{} << "bin/xterm"
            << "";
        QTest::newRow("none") << QStringList{} << "" << QStringList{} << ""
                              << "";
        // The tool exists in both places here, so the result shows which one has priority.
        QTest::newRow("vcpkg on PATH first") << QStringList{"vcpkg"} << "" << QStringList{"vcpkg"} << ""
                                             << "bin/vcpkg";
        QTest::newRow("vcpkg under the root") << QStringList{} << "" << QStringList{"vcpkg"} << ""
                                              << "root/vcpkg";
    }

    void programLookup()
    {
        if (TestPlatform::onWindows())
            QSKIP("the terminal lookup is Linux's: Windows opens its command interpreter");
        QFETCH(QStringList, onPath);
        QFETCH(QString, terminalVariable);
        QFETCH(QStringList, underRoot);
        QTemporaryDir dir;
        const QDir root(dir.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("root"));
        // An empty file with the execute bit is enough, since the lookup only reports a path and
        // starts nothing.
        auto place = [&](const QString &file) {
            QFile f(root.filePath(file));
            f.open(QIODevice::WriteOnly);
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        };
        for (const QString &name : onPath)
            place(QStringLiteral("bin/") + name);
        for (const QString &name : underRoot)
            place(QStringLiteral("root/") + name);
        const QString pathValue = root.filePath(QStringLiteral("bin"));
        QFETCH(QString, terminal);
        QFETCH(QString, vcpkg);
        // An empty expectation must stay empty: filePath() of an empty name gives the folder
        // itself, not an empty text.
        auto inRoot = [&](const QString &relative) {
            return relative.isEmpty() ? relative : root.filePath(relative);
        };
        // Both lookups take PATH and the variables as arguments, so this test need not touch the
        // process's own environment.
        QCOMPARE(findTerminal(pathValue, terminalVariable), inRoot(terminal));
        QCOMPARE(findVcpkgCandidate(pathValue, root.filePath(QStringLiteral("root"))), inRoot(vcpkg));
    }

    void noTerminalIsLoggedAndNothingStarts()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows always has its command interpreter: the terminal lookup is Linux's");
        // Serves as a PATH with no program on it. TERMINAL is unset as well, so that one set on
        // the developer's machine cannot supply a terminal.
        QTemporaryDir empty;
        const QByteArray terminal = qgetenv("TERMINAL");
        qunsetenv("TERMINAL");
        // Has to precede the call that warns. It also makes the message compulsory: QtTest fails
        // the test if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "No terminal emulator found: install one or set TERMINAL to its name");
        QVERIFY(!openCommandPromptIn(tool.folder(), empty.path()));
        // qgetenv() gives a null array for a variable that was not set; in that case it is left
        // unset and not turned into an empty one.
        if (!terminal.isNull())
            qputenv("TERMINAL", terminal);
    }

    // The prompt opens in the tool's folder with the PATH the program started with (; on Windows,
    // where it is the ComSpec program).
    void commandPromptGetsTheToolsFolderAndStartPath()
    {
        const QByteArray terminal = qgetenv("TERMINAL");
        const QByteArray comSpec = qgetenv("ComSpec");
        const QString startup = TestPlatform::useAsCommandPrompt(tool.program());
        QTemporaryDir toolFolder;
        tool.clearLog();
        const bool opened = openCommandPromptIn(toolFolder.path(), startup);
        for (const auto &[name, value] : {std::pair{"TERMINAL", terminal}, std::pair{"ComSpec", comSpec}})
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        QVERIFY(opened);
        QVERIFY(tool.waitForCalls(1));
        // One call with an empty argument list: the prompt is opened without a command to run.
        QCOMPARE(tool.calls(), QStringList{QString()});
        // Compared in canonical form, since the temporary folder may be reached through a symbolic
        // link and the started program reports the resolved path.
        QCOMPARE(QDir(tool.notes(QStringLiteral("cwd")).value(0)).canonicalPath(),
                 QDir(toolFolder.path()).canonicalPath());
        QCOMPARE(tool.notes(QStringLiteral("path")), QStringList{startup});
        tool.waitUntilQuiet();
    }

    void acceptingTheSamePathAgainQueuesTheFirstCommandsAgain()
    {
        appSettings.vcpkgPath = tool.program();
        startWindow();
        QVERIFY(tool.waitForCommands(5));
        tool.waitUntilQuiet();
        // Brings the row back with the current path filled in, so accepting it needs no typing.
        menuEntry(changePathText())->trigger();
        QCOMPARE(edit()->text(), tool.program());
        accept()->trigger();
        QVERIFY(pathRow()->isHidden());
        // The log is not cleared in between, so ten means the five of the start and five more.
        QVERIFY(tool.waitForCommands(10));
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), firstCommands + firstCommands);
    }

    void enterAcceptsThePath()
    {
        startWindow();
        edit()->setText(tool.program());
        QTest::keyClick(edit(), Qt::Key_Return);
        // Checked without waiting: the row goes when the key is handled and not when the commands
        // have been answered.
        QVERIFY(pathRow()->isHidden());
        QVERIFY(tool.waitForCommands(5));
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), firstCommands);
        // Enter on a path that is no program does nothing.
        menuEntry(changePathText())->trigger();
        // A folder exists but is not a program, so the accept action is disabled and Enter must
        // respect that too.
        edit()->setText(tool.folder());
        QTest::keyClick(edit(), Qt::Key_Return);
        QVERIFY(!pathRow()->isHidden());
        QVERIFY(tool.waitForQueueMarker());
        QCOMPARE(tool.commands().size(), 6); // the five of the start and the marker
    }

    void refreshRunsTheListsAgain()
    {
        startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        // Without a tool there is nothing to refresh.
        VCPKGProcess::instance()->setTool(QString(), QProcessEnvironment());
        QCOMPARE(tool.startedBy([this] { QTest::keyClick(window.data(), Qt::Key_R, Qt::ControlModifier); }),
                 QStringList());
        QCOMPARE(tool.commands(), QStringList{"version marker"});

        appSettings.vcpkgPath = tool.program();
        // Loads the tool as an accepted path does, `version` first. Its five commands are then
        // cleared from the log, so the counts below start at zero.
        App::setVcpkgPath(tool.program());
        QVERIFY(tool.waitForCommands(5));
        tool.waitUntilQuiet();
        tool.clearLog();
        // The first commands without `version`: a refresh asks for the lists again but does not
        // put the tool to the test a second time.
        const QStringList lists{"list", "search", "help triplet", "update"};
        QTest::keyClick(window.data(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(tool.waitForCommands(4));
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), lists);
        menuEntry("Refresh")->trigger();
        QVERIFY(tool.waitForCommands(8));
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), lists + lists);
        // F5 still reloads the style sheet only.
        QTest::keyClick(window.data(), Qt::Key_F5);
        QVERIFY(tool.waitForQueueMarker());
        QCOMPARE(tool.commands().size(), 9); // the marker alone after the eight
    }

    void windowButtons()
    {
        startWindow();
        window->show();
        auto *maximize = window->findChild<QPushButton *>("titile_max_button");
        QVERIFY(maximize->isEnabled());
        // The cache key identifies the icon's contents, so the test can tell that the icon changed
        // and later came back without comparing pixels.
        const qint64 maximizeIcon = maximize->icon().cacheKey();
        maximize->click();
        // Polled, since the window system may grant the new state only after the click has
        // returned.
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(maximize->icon().cacheKey() != maximizeIcon); // restore while maximised
        QCOMPARE(maximize->toolTip(), QStringLiteral("Restore"));
        maximize->click();
        QTRY_VERIFY(!window->isMaximized());
        QCOMPARE(maximize->icon().cacheKey(), maximizeIcon);
        window->findChild<QPushButton *>("titile_close_button")->click();
        QVERIFY(!window->isVisible());
    }
};

// After a successful list the program asks which packages are outdated.
const QStringList TestCaption::firstCommands{"version", "list", "search", "help triplet", "update"};

// A terminal stand-in on the start-up PATH: it records its folder and PATH.
int main(int argc, char **argv)
{
    // The lambda ends the lifetime of the test object, the application and the work folder, in
    // that order, before the process is ended with the result.
    const int code = [&] {
        // Declared first and so destroyed last: the application may use the folder until it is
        // gone itself.
        const TestWorkFolder workFolder;
        QDir().mkpath(workFolder.filePath(QStringLiteral("bin")));
        const QString terminal = workFolder.filePath(QStringLiteral("bin/x-terminal-emulator"));
        QFile script(terminal);
        script.open(QIODevice::WriteOnly);
        // Written to a .tmp file and then renamed, so the file the test waits for appears only
        // once it is complete. PATH is printed without a line break at its end, which lets the
        // test compare it as it stands.
        script.write("#!/bin/sh\n{ pwd; printf '%s' \"$PATH\"; } > \"$FAKE_TERMINAL_OUT.tmp\"\n"
                     "mv \"$FAKE_TERMINAL_OUT.tmp\" \"$FAKE_TERMINAL_OUT\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", workFolder.filePath(QStringLiteral("bin")).toUtf8() + ':' + qgetenv("PATH"));
        // Qt's own file dialog, which the test can answer: Windows' native one runs a loop of its own.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        App app(argc, argv);
        // Comes after the application object, which Qt needs before pixmaps can be made, and
        // before any window asks for an icon.
        setupIcons(0.9f, QColor(QStringLiteral("#FFF")));
        TestCaption tc;
        // Returns the number of failed tests, so zero means success and becomes the exit code
        // below.
        return QTest::qExec(&tc, argc, argv);
    }();
    return TestPlatform::endProcess(code);
}
#include "TestCaption.moc"

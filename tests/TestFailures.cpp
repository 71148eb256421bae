// A failed install as the window shows it: the cause in the status bar, the
// failure view, the logs, the pane's place and links, the issue text.
#include "FakeTool.h"
#include "TestMain.h"

#include "app/App.h"
#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "common/OpenPolicy.h"
#include "common/UIFindBar.h"
#include "failures/UIFailureDialog.h"
#include "failures/UILogViewer.h"
#include "runner/VCPKGProcess.h"
#include "window/OutputView.h"
#include "window/PaneLinks.h"
#include "window/UIMainWindow.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include <sys/stat.h>

class TestFailures : public QObject
{
    Q_OBJECT
    FakeTool tool;
    QScopedPointer<UIMainWindow> window;

    QLabel *failureLabel() const { return window->findChild<QLabel *>(QStringLiteral("label_failure")); }
    OutputView *pane() const { return window->findChild<OutputView *>(QStringLiteral("textEdit")); }
    UIFailureDialog *openFailureView()
    {
        QTest::mouseClick(failureLabel(), Qt::LeftButton);
        return window->findChild<UIFailureDialog *>();
    }
    void install(const QString &spec)
    {
        VCPKGProcess::install(spec);
        QTRY_VERIFY_WITH_TIMEOUT(!failureLabel()->isHidden(), 10000);
        tool.waitUntilQuiet();
        // The pane has written what came.
        QTRY_VERIFY(pane()->toPlainText().contains(QLatin1String("Elapsed time to handle")));
    }
    static UILogViewer *lastViewer(QWidget *parent)
    {
        const auto viewers = parent->findChildren<UILogViewer *>();
        return viewers.isEmpty() ? nullptr : viewers.last();
    }

private slots:
    void init()
    {
        tool.reset();
        appSettings = Settings();
        window.reset(new UIMainWindow);
        window->start();
        window->show();
        App::setVcpkgPath(tool.program());
        tool.waitUntilQuiet();
    }
    void cleanup() { window.reset(); }

    // The compiler's line named in the summary; the view lists the package and
    // its two logs; the err log opens at its error; the pane shows the
    // package's part with its cause marked; the issue text goes to the clipboard.
    void aFailedBuild()
    {
        install(QStringLiteral("failport:x64-linux"));
        QCOMPARE(
            failureLabel()->text(),
            QStringLiteral("failport:x64-linux failed: broken.c:3:14: error: expected ; before } token"));
        UIFailureDialog *view = openFailureView();
        QVERIFY(view);
        auto *tree = view->findChild<QTreeWidget *>(QStringLiteral("treeWidget_failures"));
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *package = tree->topLevelItem(0);
        QCOMPARE(package->text(0), QStringLiteral("failport:x64-linux"));
        QCOMPARE(package->text(1), QStringLiteral("broken.c:3:14: error: expected ; before } token"));
        QCOMPARE(package->childCount(), 2);
        QCOMPARE(package->child(1)->text(0), QStringLiteral("build-x64-linux-err.log"));

        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR"))
            view->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/failure-view.png");
        // "Open log" on the package opens the log that holds its error.
        view->findChild<QPushButton *>(QStringLiteral("pushButton_openLog"))->click();
        UILogViewer *viewer = lastViewer(view);
        QVERIFY(viewer);
        QCOMPARE(viewer->path(), tool.folder() + "/buildtrees/failport/build-x64-linux-err.log");
        auto *log = viewer->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_log"));
        QCOMPARE(log->textCursor().selectedText(),
                 QStringLiteral("broken.c:3:14: error: expected ; before } token"));
        QCOMPARE(log->font().fixedPitch() || QFontInfo(log->font()).fixedPitch(), true);
        viewer->close();

        // Its place in the pane: the package's part, the CMake error marked; the view steps aside.
        view->findChild<QPushButton *>(QStringLiteral("pushButton_showOutput"))->click();
        QVERIFY(!view->isVisible());
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tab_3"));
        const OutputText &text = pane()->text();
        QVERIFY(pane()->markedLine() >= 0);
        QCOMPARE(text.line(pane()->markedLine()).toString(),
                 QStringLiteral(
                     "CMake Error at scripts/cmake/vcpkg_execute_required_process.cmake:127 (message):"));
        const TextRange part = text.find(QStringLiteral("Installing 1/1 failport"), text.end(), true);
        QVERIFY(!part.isEmpty() && pane()->markedLine() > part.start.line);
        QCOMPARE(pane()->verticalScrollBar()->value(),
                 qMin(part.start.line, pane()->verticalScrollBar()->maximum()));

        // The tool's issue text, exactly; the report address is a link, not opened.
        view->findChild<QPushButton *>(QStringLiteral("pushButton_copyIssue"))->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromUtf8(readFileBytes(tool.folder() + "/installed/vcpkg/issue_body.md")));
        QVERIFY(view->findChild<QLabel *>(QStringLiteral("label_report"))
                    ->text()
                    .contains(QLatin1String("github.com/microsoft/vcpkg/issues/new")));
        QVERIFY(view->findChild<QPushButton *>(QStringLiteral("pushButton_openInEditor"))
                    ->isEnabled());        // the tool's own log
        QCOMPARE(openFailureView(), view); // the status bar brings the same view back
        QVERIFY(view->isVisible());
        view->close();
    }

    // What the tool's output may hand to the desktop: https addresses (http
    // too for a homepage), shown as themselves; regular files under the tool's
    // root. Nothing else, whatever the output names.
    void whatTheOutputMayOpen_data()
    {
        QTest::addColumn<QString>("target"); // "<root>" stands for the tool's folder
        QTest::addColumn<bool>("asIssueLink");
        QTest::addColumn<bool>("asHomepage");
        QTest::addColumn<bool>("asFile");
        QTest::newRow("https") << "https://github.com/microsoft/vcpkg/issues/new?title=x" << true << true
                               << false;
        QTest::newRow("http") << "http://example.com/port" << false << true << false;
        QTest::newRow("file:") << "file:///etc/passwd" << false << false << false;
        QTest::newRow("javascript:") << "javascript:alert(1)" << false << false << false;
        QTest::newRow("https without a host") << "https:///path" << false << false << false;
        QTest::newRow("a log under the root")
            << "<root>/buildtrees/p/build-err.log" << false << false << true;
        QTest::newRow("a path outside the root") << "/etc/hostname" << false << false << false;
        QTest::newRow("out through ..") << "<root>/../outside.log" << false << false << false;
        QTest::newRow("a link under the root to outside") << "<root>/escape.log" << false << false << false;
        QTest::newRow("a folder under the root") << "<root>/buildtrees" << false << false << false;
        QTest::newRow("a FIFO under the root") << "<root>/buildtrees/p/pipe.log" << false << false << false;
    }
    void whatTheOutputMayOpen()
    {
        QFETCH(QString, target);
        QTemporaryDir top;
        const QString root = top.filePath(QStringLiteral("vcpkg"));
        QDir().mkpath(root + QStringLiteral("/buildtrees/p"));
        QVERIFY(writeFileAtomically(root + QStringLiteral("/buildtrees/p/build-err.log"), "error: x\n"));
        QVERIFY(writeFileAtomically(top.filePath(QStringLiteral("outside.log")), "error: y\n"));
        QVERIFY(
            QFile::link(top.filePath(QStringLiteral("outside.log")), root + QStringLiteral("/escape.log")));
        if (TestPlatform::onWindows())
            QSKIP("Windows has no FIFOs, and QFile::link makes shortcuts there, not links");
        QVERIFY(TestPlatform::makeFifo(root + QStringLiteral("/buildtrees/p/pipe.log")));
        target.replace(QLatin1String("<root>"), root);

        const QUrl url(target, QUrl::StrictMode);
        QTEST(OpenPolicy::isWebAddress(url, true), "asHomepage");
        QTEST(OpenPolicy::isToolFile(target, root), "asFile");
        QTEST(PaneLinks::filesIn(QStringLiteral("See logs for more information: ") + target, root).size() ==
                  1,
              "asFile");

        // The failure view: the address as itself, a link only for https; its
        // log handed to the desktop's program only when it is the tool's file.
        FailureCause cause;
        cause.package = QStringLiteral("p:x64-linux");
        cause.issueUrl = target;
        cause.logs = QStringList{target};
        UIFailureDialog view({cause}, root);
        const QString report = view.findChild<QLabel *>(QStringLiteral("label_report"))->text();
        QVERIFY(report.contains(target.toHtmlEscaped()));
        QTEST(report.contains(QLatin1String("<a href")), "asIssueLink");
        QTEST(view.findChild<QPushButton *>(QStringLiteral("pushButton_openInEditor"))->isEnabled(),
              "asFile");
        UILogViewer viewer(target, root);
        if (viewer.findChild<QLabel *>(QStringLiteral("label_note"))->isHidden()) // a log it could read
            QTEST(viewer.findChild<QPushButton *>(QStringLiteral("pushButton_openInEditor"))->isEnabled(),
                  "asFile");
    }

    // The download failure: what it is, the proxy variables the tool named,
    // and what got in before it.
    void aDownloadFailure()
    {
        tool.setControl(QStringLiteral("install.file=install-offline-zlib"));
        install(QStringLiteral("zlib:x64-linux"));
        QCOMPARE(failureLabel()->text(),
                 QStringLiteral("2 installed (vcpkg-cmake, vcpkg-cmake-config); 1 failed: zlib; built, no "
                                "cache held the build: "
                                "vcpkg-cmake, vcpkg-cmake-config; "
                                "zlib: the source could not be downloaded (no network?)"));
        UIFailureDialog *view = openFailureView();
        QVERIFY(view);
        const QString help = view->findChild<QLabel *>(QStringLiteral("label_help"))->text();
        QVERIFY2(help.contains(QLatin1String("HTTPS_PROXY / HTTP_PROXY")), qPrintable(help));
        QVERIFY(help.contains(QLatin1String("could not reach the network")));
        QVERIFY(!view->findChild<QPushButton *>(QStringLiteral("pushButton_openLog"))
                     ->isEnabled()); // no logs named
        view->close();
    }

    // A log that is gone, or far larger than a pane should hold: said, not hung.
    void missingAndHugeLogs()
    {
        QTemporaryDir folder;
        UILogViewer gone(folder.filePath(QStringLiteral("build-x64-linux-err.log")), folder.path());
        QVERIFY(gone.findChild<QLabel *>(QStringLiteral("label_note"))
                    ->text()
                    .contains(QLatin1String("no longer there")));
        QVERIFY(
            gone.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_log"))->toPlainText().isEmpty());

        const QString path = folder.filePath(QStringLiteral("big.log"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 300000; ++i)
            file.write("[ 12%] Building CXX object src/CMakeFiles/lib.dir/some/long/path/file.cpp.o ok\n");
        file.write("src/late.cpp:9:1: error: 'x' was not declared in this scope\n");
        for (int i = 0; i < 100; ++i)
            file.write("make: *** [all] Error 2 follows\n");
        file.close();
        UILogViewer big(path, folder.path());
        big.show();
        big.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&big, 20000)); // a loaded machine under Wine takes its time
        QVERIFY(big.findChild<QLabel *>(QStringLiteral("label_note"))
                    ->text()
                    .contains(QLatin1String("only its end")));
        auto *log = big.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_log"));
        QVERIFY(log->toPlainText().size() <= 1024 * 1024);
        QCOMPARE(log->textCursor().selectedText(),
                 QStringLiteral("src/late.cpp:9:1: error: 'x' was not declared in this scope"));
        QTRY_VERIFY(log->verticalScrollBar()->value() > 0); // scrolled to it, not left at the top

        // Find: Ctrl+F, Enter and F3 forward, Shift+F3 back, wrapping; Escape closes.
        QTest::keyClick(log, Qt::Key_F, Qt::ControlModifier);
        auto *field = big.findChild<QLineEdit *>(QStringLiteral("lineEdit_find"));
        QVERIFY(field->isVisible());
        QTest::keyClicks(field, QStringLiteral("Error 2"));
        QTest::keyClick(field, Qt::Key_Return);
        const int first = log->textCursor().blockNumber();
        QCOMPARE(log->textCursor().selectedText(), QStringLiteral("Error 2"));
        QTest::keyClick(field, Qt::Key_F3);
        QCOMPARE(log->textCursor().blockNumber(), first + 1);
        QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(log->textCursor().blockNumber(), first);
        log->moveCursor(QTextCursor::End);
        QTest::keyClick(field, Qt::Key_Return); // past the last: back to the first
        QCOMPARE(log->textCursor().blockNumber(), first);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());
    }

    // A log path the tool printed opens from the pane with Ctrl+click; other
    // paths and words stay plain text.
    void pathsInThePaneOpen()
    {
        install(QStringLiteral("failport:x64-linux"));
        const QString err = tool.folder() + "/buildtrees/failport/build-x64-linux-err.log";
        QCOMPARE(PaneLinks::filesIn(QStringLiteral("      ") + err, tool.folder()), QStringList{err});
        QCOMPARE(PaneLinks::filesIn(QStringLiteral("/etc/hostname and /nowhere/x.log"), tool.folder()),
                 QStringList());
        // As the tool wrote it: on Windows with its drive and \ before the part the double adds.
        QVERIFY(pane()->find(QStringLiteral("buildtrees/failport/build-x64-linux-err.log")));
        const QPoint at = pane()->positionRect(pane()->selection().start).center();
        QTest::mouseClick(pane()->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        UILogViewer *viewer = lastViewer(window.data());
        QVERIFY(viewer);
        QCOMPARE(viewer->path(), err);
        viewer->close();
        QTRY_VERIFY(!lastViewer(window.data()));

        // A right click on the line offers it above the pane's own entries.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, pane()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(pane()->viewport(), &request);
        QMenu *menu = pane()->findChild<QMenu *>(QStringLiteral("paneMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("openFileAction"));
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("edit-copy")));
        menu->actions().first()->trigger();
        menu->close();
        viewer = lastViewer(window.data());
        QVERIFY(viewer);
        QCOMPARE(viewer->path(), err);
        viewer->close();
    }
};

TARNWICK_TEST_MAIN(TestFailures)
#include "TestFailures.moc"

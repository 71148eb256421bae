/*
 * Drives the disk usage dialog through the main window, over a buildtrees folder that each case
 * fills beside the tool's program. A case writes its files first, opens the dialog from the menu
 * action, waits for the port list to fill and then clicks through the clean and its confirmation.
 * The first case checks what is deleted, what stays, and how the setting for builds reaches an
 * install command. The second closes the dialog in the middle of a clean and checks that it lives
 * on until the work has ended.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "diskusage/UIDiskUsageDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

// Disk usage from the tools menu, over a tool root made by the test.
class TestDiskUsageDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    // "Disk usage…" from the tools menu: the folders and each port's build
    // tree, a clean that says first what it frees, and the setting for builds.
    void diskUsageFromTheToolsMenu()
    {
        // Build trees left from an earlier run would change the row counts checked below, so the
        // folder is emptied first.
        const QString trees = QFileInfo(tool.program()).absolutePath() + QStringLiteral("/buildtrees");
        QDir(trees).removeRecursively();
        for (const char *path :
             {"tinyport/src/main.c", "tinyport/build-x64-linux-out.log", "zlib/src/zlib.c"}) {
            QDir().mkpath(QFileInfo(trees + QLatin1Char('/') + QLatin1String(path)).absolutePath());
            QFile file(trees + QLatin1Char('/') + QLatin1String(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // zlib gets 9000 bytes and tinyport two files of 2000, 4000 together, so zlib must
            // sort first and tinyport is row 1.
            file.write(QByteArray(qstrcmp(path, "zlib/src/zlib.c") == 0 ? 9000 : 2000, 'x'));
        }
        startWindow();
        window->findChild<QAction *>(QStringLiteral("diskUsageAction"))->trigger();
        auto *dialog = window->findChild<UIDiskUsageDialog *>();
        QVERIFY(dialog);
        auto *folders = dialog->findChild<QTreeWidget *>("treeWidget_folders");
        auto *ports = dialog->findChild<QTreeWidget *>("treeWidget_buildtrees");
        // The rows may arrive after the dialog has opened, so the count is polled before any row
        // is indexed.
        QTRY_COMPARE(ports->topLevelItemCount(), 2);
        QCOMPARE(folders->topLevelItemCount(), 5);
        QCOMPARE(folders->topLevelItem(0)->text(2), QDir::toNativeSeparators(trees));
        QCOMPARE(ports->topLevelItem(0)->text(0), QStringLiteral("zlib")); // largest first
        // Selecting tinyport narrows the clean to that port; the text of the question and the
        // surviving zlib file confirm it below.
        ports->topLevelItem(1)->setSelected(true);
        dialog->findChild<QCheckBox *>("checkBox_keepLogs")->setChecked(true);
        dialog->findChild<QPushButton *>("button_cleanBuildtrees")->click();
        QMessageBox *question = nullptr;
        // The box is looked up again on each poll, and the assignment inside the condition leaves
        // the pointer set for the lines that follow.
        QTRY_VERIFY((question = dialog->findChild<QMessageBox *>("cleanQuestion")) && question->isVisible());
        QVERIFY2(question->text().startsWith(
                     QLatin1String("Delete the build trees of tinyport (their logs stay)? This frees about")),
                 qPrintable(question->text()));
        // The spy has to be connected before the confirming click, or the end of a quick clean
        // could pass unseen.
        QSignalSpy ended(dialog, &UIDiskUsageDialog::cleanEnded);
        question->findChild<QPushButton *>("button_confirmClean")->click();
        QVERIFY(ended.wait(20000));
        QVERIFY2(dialog->findChild<QLabel *>("label_outcome")->text().startsWith(QLatin1String("Freed ")),
                 qPrintable(dialog->findChild<QLabel *>("label_outcome")->text()));
        // With the logs kept, the sources of tinyport go but the log lying directly in its folder
        // stays.
        QVERIFY(!QFileInfo::exists(trees + QStringLiteral("/tinyport/src")));
        QVERIFY(QFileInfo::exists(trees + QStringLiteral("/tinyport/build-x64-linux-out.log")));
        QVERIFY(QFileInfo::exists(trees + QStringLiteral("/zlib/src/zlib.c")));

        auto *cleanAfter = dialog->findChild<QCheckBox *>("checkBox_cleanAfterBuild");
        QVERIFY(!cleanAfter->isChecked());
        cleanAfter->setChecked(true);
        // Ticking the box changes the setting at once, while the dialog is still open.
        QVERIFY(appSettings.cleanAfterBuild);
        // Commands from the start of the window must have ended before the log is cleared, or one
        // of them could come first in it instead of the install.
        tool.waitUntilQuiet();
        tool.clearLog();
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(tool.waitForCommands(1));
        QCOMPARE(tool.commands().first(), QStringLiteral("install tinyport:x64-linux --clean-after-build"));
        cleanAfter->setChecked(false);
        dialog->reject();
    }

    // Closed while a clean deletes thousands of files: the window is back in
    // its event loop at once, the clean ends behind it and the status bar says so.
    void closingDuringACleanWaitsForNothing()
    {
        const QString trees = QFileInfo(tool.program()).absolutePath() + QStringLiteral("/buildtrees");
        QDir(trees).removeRecursively();
        // 40 folders of 500 empty files make 20,000 files, all under the one port "big", so the
        // list has a single row.
        for (int folder = 0; folder < 40; ++folder) {
            const QString dir = trees + QStringLiteral("/big/d%1").arg(folder);
            QVERIFY(QDir().mkpath(dir));
            for (int i = 0; i < 500; ++i) {
                QFile file(dir + QStringLiteral("/f%1").arg(i));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        startWindow();
        window->findChild<QAction *>(QStringLiteral("diskUsageAction"))->trigger();
        // The pointer turns null when the dialog is deleted, which is what the long wait near the
        // end looks for.
        QPointer<UIDiskUsageDialog> dialog = window->findChild<UIDiskUsageDialog *>();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->findChild<QTreeWidget *>("treeWidget_buildtrees")->topLevelItemCount(), 1);
        QStringList said;
        // Declared after the list it guards, so it is destroyed first and takes the connection
        // with it before the list goes.
        QObject listening;
        connect(dialog, &UIDiskUsageDialog::statusMessage, &listening,
                [&said](const QString &text) { said << text; });
        // No row is selected here, and the clean still covers "big".
        dialog->findChild<QPushButton *>("button_cleanBuildtrees")->click();
        QMessageBox *question = nullptr;
        QTRY_VERIFY((question = dialog->findChild<QMessageBox *>("cleanQuestion")) && question->isVisible());
        question->findChild<QPushButton *>("button_confirmClean")->click();
        QElapsedTimer clock;
        clock.start();
        dialog->reject();
        // -1 stands for "not yet fired", because 0 ms is a valid reading.
        qint64 backInTheLoop = -1;
        // A zero timer fires when the event loop next turns, so the elapsed time shows how long
        // reject() held the loop up.
        QTimer::singleShot(0, &listening, [&] { backInTheLoop = clock.elapsed(); });
        QTRY_VERIFY(backInTheLoop >= 0);
        QVERIFY2(backInTheLoop < 100, qPrintable(QString::number(backInTheLoop)));
        // Either message may come first: the clean was still running at the close, or it had
        // already ended. With nothing said, value(0) is an empty string and both tests fail, so
        // last() below has an entry to read.
        QVERIFY(said.value(0).contains(QLatin1String("goes on")) ||
                said.value(0).startsWith(QLatin1String("Disk clean: Freed")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000); // gone once the clean ended
        QVERIFY2(said.last().startsWith(QLatin1String("Disk clean: Freed")),
                 qPrintable(said.join(QLatin1Char('|'))));
        QVERIFY(!QFileInfo::exists(trees + QStringLiteral("/big")));
    }
};

TARNWICK_TEST_MAIN(TestDiskUsageDialog)
#include "TestDiskUsageDialog.moc"

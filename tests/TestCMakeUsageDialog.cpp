/*
 * Opens the CMake usage dialog from the installed page twice, first with one package selected and
 * then with none, and checks its fields against the answers of the tool double. The dialog is
 * there as soon as the button is clicked, while the usage arrives later, so the texts that depend
 * on the tool are polled. The first dialog has to be destroyed before the second is looked up.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "cmakeusage/CMakeUsage.h"
#include "cmakeusage/UICMakeUsageDialog.h"
#include "runner/HostTriplet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

// Use in CMake from the installed page, against the tool double.
class TestCMakeUsageDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    // "Use in CMake…": the toolchain of the double's root, and the selected
    // packages' usage as the tool gives it, for the user's target.
    void useInCMakeFromTheInstalledPage()
    {
        startWindow();
        VCPKGProcess::list();
        // Four rows are tinyport2, which has a usage text, and the three packages named without
        // one at the end of the test.
        QTRY_COMPARE(tree("installPackage")->topLevelItemCount(), 4);
        QTreeWidget *installed = tree("installPackage");
        installed->clearSelection();
        installed->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly)
            .value(0)
            ->setSelected(true);
        tool.waitUntilQuiet();
        // The recorded calls are cleared only after the tool is quiet, so the comparison below
        // sees the dialog's one query and nothing left from listing.
        tool.reset();
        page("installPackage")->findChild<QPushButton *>("pushButton_cmake")->click();
        auto *dialog = window->findChild<UICMakeUsageDialog *>();
        QVERIFY(dialog);
        auto *usage = dialog->findChild<QPlainTextEdit *>("plainTextEdit_usage");
        QTRY_VERIFY(!usage->toPlainText().isEmpty());
        QCOMPARE(tool.calls(), QStringList{"x-package-info --x-json --x-installed tinyport2:x64-linux"});
        // The root is the folder that holds the tool's program.
        QCOMPARE(dialog->findChild<QLineEdit *>("lineEdit_toolchain")->text(),
                 toolchainArgument(QFileInfo(tool.program()).absolutePath()));
        // The package is for x64-linux, so the triplet field is hidden exactly where that is the
        // host's default; on other hosts it has to show.
        QVERIFY(dialog->findChild<QLineEdit *>("lineEdit_triplet")->isHidden() ==
                (hostDefaultTriplet() == "x64-linux"));
        // Typing a target rewrites the usage at once, which is why the text is compared without
        // polling.
        dialog->findChild<QLineEdit *>("lineEdit_target")->setText(QStringLiteral("app"));
        QCOMPARE(usage->toPlainText(),
                 QStringLiteral("find_path(TINYPORT2_INCLUDE_DIRS \"tinyport2.h\")\n"
                                "target_include_directories(app PRIVATE ${TINYPORT2_INCLUDE_DIRS})\n"));
        dialog->findChild<QPushButton *>("button_copyUsage")->click();
        QCOMPARE(QApplication::clipboard()->text(), usage->toPlainText());
        // QPointer turns null when the dialog is destroyed. Without that wait, findChild() could
        // return the first dialog again.
        const QPointer<UICMakeUsageDialog> first(dialog);
        dialog->reject();
        QTRY_VERIFY(!first); // closed is gone

        // Nothing selected: every installed package; those the tool gives no usage for are named.
        installed->clearSelection();
        page("installPackage")->findChild<QPushButton *>("pushButton_cmake")->click();
        dialog = window->findChild<UICMakeUsageDialog *>();
        QVERIFY(dialog);
        QLabel *said = dialog->findChild<QLabel *>("label_usage");
        // tinyport2 is missing from this sentence because the tool does have a usage for it.
        QTRY_VERIFY2(
            said->text().startsWith(QLatin1String("vcpkg gives no usage for tinyport:x64-linux, "
                                                  "vcpkg-cmake-config:x64-linux, vcpkg-cmake:x64-linux")),
            qPrintable(said->text()));
        // The packages without usage are also named in the text to be copied, as CMake comments.
        QVERIFY(dialog->findChild<QPlainTextEdit *>("plainTextEdit_usage")
                    ->toPlainText()
                    .contains(QLatin1String("# tinyport:x64-linux: vcpkg gives no usage; look in ")));
        dialog->reject();
    }
};

TARNWICK_TEST_MAIN(TestCMakeUsageDialog)
#include "TestCMakeUsageDialog.moc"

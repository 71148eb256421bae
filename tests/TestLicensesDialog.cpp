/*
 * Drives the licenses window, the plan dialog and the policy dialog through their widgets, over
 * trees and port files written to temporary folders. Each test lays out its files and settings
 * first, then opens the dialog, and then waits for a signal or polls, because the results arrive
 * through the event loop. Widgets are found by object name and cells by column number: 0 is the
 * package, 2 the license and, in the licenses window, 4 the policy's verdict. The fixture's
 * functions run around every test and reset what the tests share.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/FileHelpers.h"
#include "licenses/LicensePolicyFile.h"
#include "licenses/ProjectSbom.h"
#include "licenses/UILicensePolicyDialog.h"
#include "licenses/UILicensesDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {
// bytes as the file at path under dir, its folders made.
bool writeUnder(const QTemporaryDir &dir, const QString &path, const QByteArray &bytes)
{
    // QFile creates no folders, so the path has to exist before the open.
    QDir().mkpath(QFileInfo(dir.filePath(path)).absolutePath());
    QFile file(dir.filePath(path));
    // A short write counts as a failure too, since the number of bytes written is compared with
    // the size.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// The licenses view over an installed/ tree made by the test.
class TestLicensesDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls these by name: initTestCase once before the first test, init and cleanup
    // around each test function, cleanup also after a failed one.
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    // "Licenses…": the installed packages' licenses from the tool's installed/
    // tree, filtered, grouped, with the copyright text and the notices file.
    void licensesOfTheInstalledPackages()
    {
        QTemporaryDir installed;
        auto put = [&](const QString &path, const QByteArray &bytes) {
            QVERIFY(writeUnder(installed, path, bytes));
        };
        QByteArray spdx;
        {
            QFile capture(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")));
            QVERIFY(capture.open(QIODevice::ReadOnly));
            spdx = capture.readAll();
        }
        put(QStringLiteral("x64-linux/share/tinyport2/vcpkg.spdx.json"), spdx);
        put(QStringLiteral("x64-linux/share/tinyport2/copyright"), "tinyport2 test port. MIT License.\n");
        put(QStringLiteral("x64-linux/share/tinyport/vcpkg.spdx.json"),
            QByteArray(spdx)
                .replace("(Apache-2.0 OR MIT)", "BSD-3-Clause")
                .replace("\"tinyport2\"", "\"tinyport\""));
        UILicensesDialog dialog(installed.path(),
                                {"tinyport2:x64-linux", "tinyport:x64-linux", "vcpkg-cmake:x64-linux"});
        QSignalSpy loaded(&dialog, &UILicensesDialog::loaded);
        // The wait succeeds only on a signal that comes while it runs the event loop, so the
        // dialog must report its result from there and not from its constructor.
        QVERIFY(loaded.wait(10000));
        auto *table = dialog.findChild<QTreeWidget *>("treeWidget_licenses");
        auto cells = [table](QTreeWidgetItem *item) {
            return item->text(0) + QLatin1Char('|') + item->text(2);
        };
        QCOMPARE(table->topLevelItemCount(), 3);
        // tinyport and tinyport2 come in the platform's collation order: found by name.
        const QList<QTreeWidgetItem *> tinyport2 =
            table->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly, 0);
        QCOMPARE(tinyport2.size(), 1);
        QCOMPARE(cells(tinyport2.first()), QStringLiteral("tinyport2:x64-linux|Apache-2.0 OR MIT"));
        // Index 2 holds in any usual collation, as "vcpkg" sorts after both names that begin with
        // "tiny".
        QCOMPARE(cells(table->topLevelItem(2)), QStringLiteral("vcpkg-cmake:x64-linux|not declared"));
        QVERIFY(table->topLevelItem(2)->toolTip(2).contains(QLatin1String("is missing")));
        table->setCurrentItem(tinyport2.first());
        QCOMPARE(dialog.findChild<QPlainTextEdit *>("plainTextEdit_copyright")->toPlainText(),
                 QStringLiteral("tinyport2 test port. MIT License.\n"));
        // The lower-case filter finds the MIT inside "Apache-2.0 OR MIT"; the other two packages
        // are BSD-3-Clause and not declared.
        dialog.findChild<QLineEdit *>("lineEdit_filter")->setText(QStringLiteral("mit"));
        QCOMPARE(table->topLevelItemCount(), 1);
        // The filter has to go before the grouping is checked, or only the group of tinyport2
        // would be left.
        dialog.findChild<QLineEdit *>("lineEdit_filter")->clear();
        dialog.findChild<QCheckBox *>("checkBox_groupByLicense")->setChecked(true);
        // A whole expression makes one group: "Apache-2.0 OR MIT", "BSD-3-Clause" and "not
        // declared". Grouping by single identifier would give four.
        QCOMPARE(table->topLevelItemCount(), 3); // one group per license
        QTemporaryDir out;
        QVERIFY(dialog.exportNotices(out.filePath(QStringLiteral("NOTICES.txt"))));
        QFile notices(out.filePath(QStringLiteral("NOTICES.txt")));
        QVERIFY(notices.open(QIODevice::ReadOnly));
        QVERIFY(notices.readAll().contains("tinyport2 test port. MIT License."));
    }

    // Closed while it reads the files of thousands of packages (a FIFO among
    // them): the window is back in its event loop at once, nothing waits.
    void closingWhileReadingWaitsForNothing()
    {
        QTemporaryDir installed;
        QStringList packages;
        // Enough files, 3000 of 2000 bytes each, that the read is most likely still going on when
        // the dialog is deleted.
        for (int i = 0; i < 3000; ++i) {
            const QString share = installed.filePath(QStringLiteral("x64-linux/share/p%1").arg(i));
            QVERIFY(QDir().mkpath(share));
            QFile copyright(share + QStringLiteral("/copyright"));
            QVERIFY(copyright.open(QIODevice::WriteOnly));
            copyright.write(QByteArray(2000, 'c'));
            packages << QStringLiteral("p%1:x64-linux").arg(i);
        }
        // With no writer at its other end, a FIFO would hold up a plain open, so it stands for a
        // read that does not finish on its own.
        if (!TestPlatform::onWindows()) // Windows has none: the thousands of files alone there
            QVERIFY(TestPlatform::makeFifo(
                installed.filePath(QStringLiteral("x64-linux/share/p0/vcpkg.spdx.json"))));
        // Made on the heap so that the test chooses the moment of destruction and can time it.
        auto *dialog = new UILicensesDialog(installed.path(), packages);
        QSignalSpy loaded(dialog, &UILicensesDialog::loaded);
        QElapsedTimer clock;
        clock.start();
        // Deleted before the event loop has turned once, so no result can have been delivered yet.
        // The clock is already running and counts the destructor too.
        delete dialog;
        qint64 backInTheLoop = -1;
        QObject context;
        // A zero timer fires on the first turn of the loop, so the time it notes is how long the
        // destructor and anything queued before it held the loop up.
        QTimer::singleShot(0, &context, [&] { backInTheLoop = clock.elapsed(); });
        QTRY_VERIFY(backInTheLoop >= 0);
        QVERIFY2(backInTheLoop < 100, qPrintable(QString::number(backInTheLoop)));
        // A read that outlives its dialog must not report through it.
        QVERIFY(loaded.isEmpty());
        QThreadPool::globalInstance()->waitForDone(); // the read ends by itself; the folder goes after it
    }

    // A plan whose dependency the policy denies: marked, with the chain that pulls
    // it in, and not run; allowed through License policy…, the same plan runs.
    void aDeniedDependencyHoldsThePlanBack()
    {
        QTemporaryDir root;
        auto put = [&](const QString &path, const QByteArray &bytes) {
            QVERIFY(writeUnder(root, path, bytes));
        };
        // tinyapp names both other ports as dependencies, which gives the chain from tinyapp to
        // tinyport2 that the dialog has to show.
        put("overlay-ports/tinyapp/vcpkg.json",
            R"({"name": "tinyapp", "license": "MIT", "dependencies": ["tinyport", "tinyport2"]})");
        put("overlay-ports/tinyport/vcpkg.json", R"({"name": "tinyport", "license": "BSD-3-Clause"})");
        put("overlay-ports/tinyport2/vcpkg.json", R"({"name": "tinyport2", "license": "GPL-3.0-only"})");
        // The captured plan, its overlay ports moved to where the test put them.
        put("fixtures/install-dry-run.txt",
            readFileBytes(fixturePath(QStringLiteral("install-dry-run.txt")))
                .replace("/home/dev/overlay-ports", QFile::encodeName(root.filePath("overlay-ports"))));
        // Points the fake tool at the edited capture for its dry run. This and the policy are set
        // before the window starts, so the first plan already uses both.
        tool.setControl(QStringLiteral("install-dry-run.fixtures=%1\n").arg(root.filePath("fixtures")));
        appSettings.licensePolicy =
            QJsonDocument::fromJson(R"({"allowed": ["MIT", "BSD-3-Clause"], "denied": ["GPL-3.0-only"]})")
                .object();
        startWindow();
        window->findChild<UIAvailablePackages *>()->installAfterPlan({QStringLiteral("tinyapp:x64-linux")});
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        auto *confirm = dialog->findChild<QPushButton *>("button_confirm");
        auto *said = dialog->findChild<QLabel *>("label_licenses");
        // The label fills in after the dialog is shown, so it is polled. On failure the message
        // adds the tool's calls, which show whether the plan was asked for at all.
        QTRY_VERIFY2(said->text().contains(QLatin1String("denies")),
                     qPrintable(said->text() + QLatin1Char(' ') + tool.calls().join(QLatin1Char('|'))));
        QVERIFY(!confirm->isEnabled());
        QVERIFY2(said->text().contains(QStringLiteral(
                     "tinyport2:x64-linux (GPL-3.0-only): denied: GPL-3.0-only; tinyapp \u2192 tinyport2")),
                 qPrintable(said->text()));
        // Plan rows carry their features in brackets and can sit below other rows, hence the
        // recursive search by prefix. value(0) gives null when nothing is found, which the next
        // check catches.
        QTreeWidgetItem *row = dialog->findChild<QTreeWidget *>("planTree")
                                   ->findItems(QStringLiteral("tinyport2[core,extra]:x64-linux"),
                                               Qt::MatchStartsWith | Qt::MatchRecursive)
                                   .value(0);
        QVERIFY(row);
        QCOMPARE(row->text(2), QStringLiteral("GPL-3.0-only (denied)"));
        // Why is it in this plan? on its row, whatever the policy.
        QTreeWidget *planTree = dialog->findChild<QTreeWidget *>("planTree");
        // Stands in for a right click: the signal is sent directly, with a position in viewport
        // coordinates, which is what visualItemRect returns.
        emit planTree->customContextMenuRequested(planTree->visualItemRect(row).center());
        QMenu *menu = planTree->findChild<QMenu *>("menu_plan");
        QVERIFY(menu);
        menu->findChild<QAction *>("action_whyInPlan")->trigger();
        // Triggering an action from code does not close its menu as a click would, so it is closed
        // here.
        menu->close();
        QTRY_COMPARE(
            dialog->findChild<QLabel *>("label_why")->text(),
            QStringLiteral("tinyport2:x64-linux is in this plan because of tinyapp \u2192 tinyport2."));
        // accept() goes past the disabled button, so the dialog itself has to hold the plan back.
        dialog->accept(); // as a script or a key would: refused
        QVERIFY(dialog->isVisible());

        dialog->findChild<QPushButton *>("button_licensePolicy")->click();
        UILicensePolicyDialog *policy = nullptr;
        // The macro repeats the whole expression, so the search and the assignment run again until
        // the policy dialog exists and is visible.
        QTRY_VERIFY((policy = dialog->findChild<UILicensePolicyDialog *>()) && policy->isVisible());
        auto *denied = policy->findChild<QPlainTextEdit *>("plainTextEdit_denied");
        auto *allowed = policy->findChild<QPlainTextEdit *>("plainTextEdit_allowed");
        QCOMPARE(denied->toPlainText(), QStringLiteral("GPL-3.0-only"));
        allowed->setPlainText(QStringLiteral("not a license!"));
        QVERIFY(!policy->save()); // named, nothing written
        QVERIFY(
            policy->findChild<QLabel *>("label_problem")
                ->text()
                .contains(QLatin1String("Not saved: \"not a license!\" is not an SPDX license identifier")));
        // The refused save must leave the settings as they were, with the two licenses allowed at
        // the start.
        QCOMPARE(appSettings.licensePolicy.value("allowed").toArray(), (QJsonArray{"MIT", "BSD-3-Clause"}));
        // GPL-3.0-only moves from the denied list to the allowed one, one license per line as the
        // fields show them.
        allowed->setPlainText(QStringLiteral("MIT\nBSD-3-Clause\nGPL-3.0-only"));
        denied->clear();
        // Set up before the click, so that the new check cannot finish unseen.
        QSignalSpy rechecked(dialog, &UIPlanDialog::licensesChecked);
        policy->findChild<QPushButton *>("button_save")->click();
        QVERIFY(rechecked.wait(10000));
        QVERIFY(confirm->isEnabled());
        // The same row pointer is used again, so the new check has to update the rows in place;
        // rebuilding the tree would leave this pointer dangling.
        QCOMPARE(row->text(2), QStringLiteral("GPL-3.0-only"));
        QVERIFY(said->text().startsWith(QLatin1String("Every license in this plan is allowed")));
        confirm->click();
        QVERIFY(tool.waitForCommands(2));
        // The real install follows the one dry run directly, so saving the policy judged the plan
        // again without asking the tool for a new one.
        QCOMPARE(tool.commands().mid(0, 2),
                 (QStringList{"install --dry-run tinyapp:x64-linux", "install tinyapp:x64-linux"}));
        // Kept where classic mode keeps it, and written to the settings file.
        QCOMPARE(appSettings.licensePolicy.value("allowed").toArray(),
                 (QJsonArray{"MIT", "BSD-3-Clause", "GPL-3.0-only"}));
    }

    // A port file whose license nests without end, with a policy in force: the dialog shows it as
    // an expression it cannot read, and the outer parentheses of a deeply wrapped one still go.
    void licensesNestedWithoutEnd()
    {
        QTemporaryDir project;
        auto put = [&](const QString &path, const QByteArray &bytes) {
            QVERIFY(writeUnder(project, path, bytes));
        };
        const QByteArray spdx =
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")));
        // These parentheses come after an AND, so a parser has to go down into them; those of
        // wrapped enclose everything and can be taken off from the outside without any nesting.
        const QByteArray endless = "MIT AND " + QByteArray(20000, '(') + "MIT" + QByteArray(20000, ')');
        const QByteArray wrapped = QByteArray(100000, '(') + "MIT" + QByteArray(100000, ')');
        put("vcpkg.json",
            R"({"name": "my-app", "version": "2.0", "dependencies": ["tinyport", "tinyport2"]})");
        // With "undecided": "deny", an expression that cannot be read is denied instead of only
        // being warned about.
        put(licensePolicyFileName(), R"({"allowed": ["MIT"], "undecided": "deny"})");
        put("vcpkg_installed/x64-linux/share/tinyport/vcpkg.spdx.json",
            QByteArray(spdx).replace("tinyport2", "tinyport").replace("(Apache-2.0 OR MIT)", endless));
        put("vcpkg_installed/x64-linux/share/tinyport2/vcpkg.spdx.json",
            QByteArray(spdx).replace("(Apache-2.0 OR MIT)", wrapped));
        // The third argument is the project folder, whose policy file is the one that judges these
        // packages.
        UILicensesDialog dialog(project.filePath("vcpkg_installed"),
                                {"tinyport:x64-linux", "tinyport2:x64-linux"}, project.path());
        QSignalSpy loaded(&dialog, &UILicensesDialog::loaded);
        QVERIFY(loaded.wait(20000));
        auto *tree = dialog.findChild<QTreeWidget *>("treeWidget_licenses");
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem *nested = tree->findItems("tinyport:x64-linux", Qt::MatchExactly).value(0);
        QTreeWidgetItem *outer = tree->findItems("tinyport2:x64-linux", Qt::MatchExactly).value(0);
        QVERIFY(nested && outer);
        QCOMPARE(nested->text(4), QStringLiteral("denied"));
        // Only the end is compared, because the text begins with a long piece of the expression
        // itself.
        QVERIFY2(
            nested->toolTip(4).endsWith(QLatin1String("is not an SPDX expression this program can read")),
            qPrintable(nested->toolTip(4)));
        QCOMPARE(outer->text(2), QStringLiteral("MIT"));
        QCOMPARE(outer->text(4), QStringLiteral("allowed"));
    }

    // A project's licenses view: the marks of the project's policy file, and Export SBOM…
    // writing one document that reads back with every package.
    void projectPolicyMarksAndSbom()
    {
        QTemporaryDir project;
        auto put = [&](const QString &path, const QByteArray &bytes) {
            QVERIFY(writeUnder(project, path, bytes));
        };
        const QByteArray spdx =
            readFileBytes(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")));
        put("vcpkg.json", R"({"name": "my-app", "version": "2.0", "dependencies": ["tinyapp"]})");
        put(licensePolicyFileName(),
            R"({"allowed": ["MIT"], "denied": ["Apache-2.0"], "not-declared": "deny"})");
        put("vcpkg_installed/x64-linux/share/tinyapp/vcpkg.spdx.json",
            QByteArray(spdx).replace("tinyport2", "tinyapp").replace("(Apache-2.0 OR MIT)", "MIT"));
        // Keeps "Apache-2.0 OR MIT": the policy denies the first and allows the second, so the OR
        // comes out as allowed.
        put("vcpkg_installed/x64-linux/share/tinyport2/vcpkg.spdx.json", spdx);
        // Cut-off JSON declares no license, so "not-declared": "deny" makes tinyport the one
        // denied package.
        put("vcpkg_installed/x64-linux/share/tinyport/vcpkg.spdx.json", "{\"packages\": [");
        // The dependencies of the installed packages come from this status file, whose paragraphs
        // are parted by blank lines; tinyapp's Depends line is checked again in the exported
        // document.
        put("vcpkg_installed/vcpkg/status",
            "Package: tinyapp\nVersion: 1.2.0\nDepends: tinyport, tinyport2\nArchitecture: "
            "x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport2\nVersion: 2.1.0\nArchitecture: x64-linux\nStatus: install ok installed\n");
        UILicensesDialog dialog(project.filePath("vcpkg_installed"),
                                {"tinyapp:x64-linux", "tinyport:x64-linux", "tinyport2:x64-linux"},
                                project.path());
        QSignalSpy loaded(&dialog, &UILicensesDialog::loaded);
        QVERIFY(loaded.wait(10000));
        auto *tree = dialog.findChild<QTreeWidget *>("treeWidget_licenses");
        QStringList marks;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            marks << tree->topLevelItem(i)->text(0) + QLatin1Char(' ') + tree->topLevelItem(i)->text(4);
        marks.sort(); // the rows come in the platform's collation order
        // The sort goes by character code, where "2" comes before ":", so tinyport2 stands ahead
        // of tinyport here.
        QCOMPARE(marks, (QStringList{"tinyapp:x64-linux allowed", "tinyport2:x64-linux allowed",
                                     "tinyport:x64-linux denied"}));
        QVERIFY(!tree->isColumnHidden(4));
        QCOMPARE(dialog.findChild<QLabel *>("label_policy")->text(),
                 QStringLiteral("The license policy in %1: 1 denied, 0 with a warning.")
                     .arg(QDir::toNativeSeparators(project.filePath(licensePolicyFileName()))));

        // Both spies exist before the export starts, because its result and its status text arrive
        // later through signals.
        QSignalSpy exported(&dialog, &UILicensesDialog::sbomExported);
        QSignalSpy status(&dialog, &UILicensesDialog::statusMessage);
        const QString path = project.filePath(QStringLiteral("release/sbom.spdx.json"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        dialog.exportSbom(path);
        QVERIFY(exported.wait(10000));
        // The second argument counts the installed packages without the project itself, and the
        // third is empty when the export succeeded.
        QCOMPARE(exported.at(0).at(1).toInt(), 3);
        QVERIFY(exported.at(0).at(2).toString().isEmpty());
        // The unreadable file of tinyport does not stop the export; the last status message names
        // the package instead.
        QVERIFY2(status.last().at(0).toString().contains(QLatin1String("tinyport:x64-linux: ")),
                 qPrintable(status.last().at(0).toString()));
        const SbomContents back = readSbom(readFileBytes(path));
        QCOMPARE(back.root, QStringLiteral("my-app"));
        // The first entry is the project, with the dependency from its manifest. The second is
        // tinyapp, with the two dependencies from the status file.
        QCOMPARE(back.packages.at(0).dependsOn, QStringList{"tinyapp"});
        QCOMPARE(back.packages.at(1).dependsOn, (QStringList{"tinyport", "tinyport2"}));
    }
};

TARNWICK_TEST_MAIN(TestLicensesDialog)
#include "TestLicensesDialog.moc"

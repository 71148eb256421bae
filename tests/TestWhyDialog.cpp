/*
 * Opens the dialogs that explain packages and versions the way a user does, from context menus and
 * buttons, and reads what their labels and trees show. Each test first writes a status database or
 * manifests into the folder of the tool double or a temporary project, then starts the window and
 * waits for the tool's answers. WindowFixture supplies the shared window and tool, and the log of
 * the tool's calls shows what was run. The dialogs fill in after they open, so the first look at
 * each one waits for it.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "plans/UIPlanDialog.h"
#include "project/UIProjectPage.h"
#include "why/UILeftoversDialog.h"
#include "why/UIWhyDialog.h"
#include "why/UIWhyVersionDialog.h"

#include <QPushButton>
#include <QTreeWidget>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

// "Why is it here?" on the installed page, over a status database in the tool double's installed/.
class TestWhyDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase() once, but init() and cleanup() around each test and each of its
    // data rows. That is why the test body calls startWindow() itself, once per row.
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    void whyOnAnInstalledPackage_data()
    {
        // row is the text in the first column of the installed list, said the whole sentence above
        // the chains, and features holds "feature: reason" pairs. An empty features list also
        // means that the tree for them is hidden.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("chains");
        QTest::addColumn<QStringList>("features");
        // tinyport has no dependent but the feature extra of tinyport2, and no feature paragraph
        // of its own, so the dialog shows a chain and no features.
        QTest::newRow("pulled in by a feature")
            << "tinyport:x64-linux"
            << "tinyport:x64-linux is here because of what depends on it, shortest chain first:"
            << QStringList{"tinyport2:x64-linux[extra] \u2192 tinyport:x64-linux"} << QStringList();
        QTest::newRow("installed by hand, with a feature")
            << "tinyport2:x64-linux"
            << "Nothing depends on tinyport2:x64-linux and it was not asked for by a project: "
               "installed by hand or left over."
            << QStringList()
            << QStringList{"extra: asked for by name when it was installed, as far as the manifests tell"};
    }

    void whyOnAnInstalledPackage()
    {
        QFETCH(QString, row);
        QFETCH(QString, said);
        QFETCH(QStringList, chains);
        QFETCH(QStringList, features);
        // Outside a project the database is the one in the tool's own installed folder, so it is
        // written there before the window starts.
        const QString status = tool.folder() + QStringLiteral("/installed/vcpkg/status");
        QDir().mkpath(QFileInfo(status).absolutePath());
        QFile file(status);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both rows use the same database, seen from its two ends: tinyport is needed by the
        // feature extra of tinyport2, and nothing needs tinyport2.
        file.write(
            "Package: tinyport2\nVersion: 0.2.0\nPort-Version: 1\nArchitecture: x64-linux\nStatus: install "
            "ok installed\n\n"
            "Package: tinyport2\nFeature: extra\nDepends: tinyport\nArchitecture: x64-linux\nStatus: install "
            "ok installed\n\n"
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\nStatus: install ok installed\n");
        // Writes out what QFile still buffers. The object lives until the end of the test, so
        // without this the dialog could read a file that is empty or cut off.
        file.close();
        startWindow();
        // The rows of the list come from this output, while the answer in the dialog comes from
        // the status file. The two have to name the same packages, or the row to click would not
        // be there.
        deliver(List, fixtureLines("list-installed.txt"));
        // Looked up through the page, because the name "treeWidget" is not unique in the window:
        // the project page has a tree of that name too.
        QTreeWidget *installed =
            window->findChild<UIInstallPackage *>()->findChild<QTreeWidget *>("treeWidget");
        QTreeWidgetItem *item = installed->findItems(row, Qt::MatchExactly).value(0);
        QVERIFY(item);
        // Stands for a right click: the signal carries a position, so the middle of the row is
        // given for the page to find the item under it.
        emit installed->customContextMenuRequested(installed->visualItemRect(item).center());
        QMenu *menu = installed->findChild<QMenu *>("menu_installed");
        QVERIFY(menu);
        // trigger() runs the action but, unlike a click, leaves the menu open, so it is closed by
        // hand.
        menu->findChild<QAction *>("action_why")->trigger();
        menu->close();
        UIWhyDialog *dialog = nullptr;
        // The lookup is repeated on each try, as the dialog may not exist at first; the null check
        // comes before isVisible() for the same reason.
        QTRY_VERIFY((dialog = window->findChild<UIWhyDialog *>()) && dialog->isVisible());
        // The dialog can be visible before its answer is in, so the text is waited for. What
        // follows is compared at once and relies on this wait.
        QTRY_COMPARE(dialog->findChild<QLabel *>("label_why")->text(), said);
        QTreeWidget *shown = dialog->findChild<QTreeWidget *>("treeWidget_chains");
        QStringList rows;
        for (int i = 0; i < shown->topLevelItemCount(); ++i)
            rows << shown->topLevelItem(i)->text(0);
        QCOMPARE(rows, chains);
        // The top row holds the whole chain and its children the single steps, with the way each
        // one pulls in the next in the second column. Without a chain there is no first row to
        // look into.
        if (!chains.isEmpty())
            QCOMPARE(shown->topLevelItem(0)->child(0)->text(1), QStringLiteral("its feature extra"));
        QTreeWidget *turnedOn = dialog->findChild<QTreeWidget *>("treeWidget_features");
        QStringList reasons;
        for (int i = 0; i < turnedOn->topLevelItemCount(); ++i)
            reasons << turnedOn->topLevelItem(i)->text(0) + QStringLiteral(": ") +
                           turnedOn->topLevelItem(i)->text(1);
        QCOMPARE(reasons, features);
        QCOMPARE(turnedOn->isHidden(), features.isEmpty());
        dialog->reject();
    }

    // The question asked again and again: why is a feature on when the project did not ask for it?
    // On the project's dependency: a default feature, left on by the project's own entry.
    void whyOnAProjectDependency()
    {
        QTemporaryDir project;
        auto put = [](const QString &path, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The layout matters twice: the reason names the fourth line, where the entry stands, and
        // the later edit has to leave the other lines as they are.
        put(project.filePath("vcpkg.json"),
            "{\n  \"name\": \"app\",\n  \"dependencies\": [\n    \"tinyport2\"\n  ]\n}\n");
        // A project keeps its packages in its own vcpkg_installed folder, so this database is read
        // in place of the one beside the tool.
        put(project.filePath("vcpkg_installed/vcpkg/status"),
            "Package: tinyport2\nVersion: 2.1.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport2\nFeature: extra\nArchitecture: x64-linux\nStatus: install ok installed\n");
        // The port's own manifest is what makes extra a default feature; the status database only
        // tells that it is installed.
        put(tool.folder() + "/ports/tinyport2/vcpkg.json",
            R"({"name": "tinyport2", "version": "2.1.0", "default-features": ["extra"], "features": {"extra": {"description": "x"}}})");
        // Set before the window starts, so that the project page has this project to open.
        appSettings.project = project.path();
        startWindow();
        App::setVcpkgPath(tool.program());
        auto *page = window->findChild<UIProjectPage *>();
        QTreeWidget *dependencies = page->findChild<QTreeWidget *>("treeWidget");
        // The project's own list has answered: what is installed for it is known.
        QTRY_VERIFY(tool.callsIn(project.path()).contains(QStringLiteral("list")));
        tool.waitUntilQuiet();
        QVERIFY(tool.waitForQueueMarker());
        // Found once the answers are in: each of them draws the rows anew.
        QTreeWidgetItem *row =
            dependencies->findItems(QStringLiteral("tinyport2"), Qt::MatchExactly).value(0);
        QVERIFY(row);
        emit dependencies->customContextMenuRequested(dependencies->visualItemRect(row).center());
        QMenu *menu = dependencies->findChild<QMenu *>("menu_versions");
        QVERIFY(menu);
        QAction *why = menu->findChild<QAction *>("action_why");
        QVERIFY(why && why->isEnabled());
        why->trigger();
        menu->close();
        UIWhyDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<UIWhyDialog *>()) && dialog->isVisible());
        QTreeWidget *turnedOn = dialog->findChild<QTreeWidget *>("treeWidget_features");
        // Waits for the answer: from here on the first row exists, and the label can be compared
        // without another wait.
        QTRY_COMPARE(turnedOn->topLevelItemCount(), 1);
        QCOMPARE(turnedOn->topLevelItem(0)->text(1),
                 QStringLiteral("a default feature of tinyport2: the project does not say "
                                "\"default-features\": false (its vcpkg.json, line 4)"));
        // The name stands in the project's manifest and no other installed package needs it, so
        // the sentence gives both halves and no chain.
        QCOMPARE(dialog->findChild<QLabel *>("label_why")->text(),
                 QStringLiteral("tinyport2:x64-linux was asked for by name, and nothing else pulls it in."));

        // The fix: written into vcpkg.json with the rest kept, and the plan shown before anything installs.
        auto *fix = dialog->findChild<QPushButton *>("button_defaultFeaturesOff");
        QVERIFY(fix->isVisible());
        // The log is emptied before the click, so the calls checked below can only come from the
        // button.
        tool.clearLog();
        fix->click();
        UIPlanDialog *plan = nullptr;
        // This plan belongs to the project page and is looked for below it, not below the whole
        // window.
        QTRY_VERIFY((plan = page->findChild<UIPlanDialog *>()) && plan->isVisible());
        // A plain string has no room for a setting, so the entry becomes an object with the name
        // and "default-features": false. The comparison covers every byte, so a change to the
        // indentation or the line breaks elsewhere would fail it.
        QCOMPARE(readFileBytes(project.filePath("vcpkg.json")),
                 QByteArray("{\n  \"name\": \"app\",\n  \"dependencies\": [\n    { \"name\": \"tinyport2\", "
                            "\"default-features\": false }\n  ]\n}\n"));
        // Whole entries of the log are compared, so "install --dry-run" does not count as
        // "install". The plan has been asked for, and nothing has been installed while it waits
        // for an answer.
        QVERIFY(tool.callsIn(project.path()).contains(QStringLiteral("install --dry-run")));
        QVERIFY(!tool.callsIn(project.path()).contains(QStringLiteral("install")));
        plan->reject();
    }

    // Leftovers outside a project: what was installed by name here is remembered, listed and never offered
    // for removal; the others go through the removal plan first.
    void leftovers()
    {
        const QString status = tool.folder() + QStringLiteral("/installed/vcpkg/status");
        QDir().mkpath(QFileInfo(status).absolutePath());
        QFile file(status);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Nothing depends on tinyport2 or zlib, so both belong in the list. tinyport does not,
        // because the feature extra still needs it.
        file.write(
            "Package: tinyport2\nVersion: 0.2.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyport2\nFeature: extra\nDepends: tinyport\nArchitecture: x64-linux\nStatus: install "
            "ok installed\n\n"
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: zlib\nVersion: 1.3.1\nArchitecture: x64-linux\nStatus: install ok installed\n");
        file.close();
        startWindow();
        App::setVcpkgPath(tool.program());
        tool.waitUntilQuiet();
        QVERIFY(tool.waitForQueueMarker());

        // Installed by name through the plan: remembered with the triplet the plan gives it.
        window->findChild<UIAvailablePackages *>()->installAfterPlan({QStringLiteral("tinyport2")});
        UIPlanDialog *plan = nullptr;
        QTRY_VERIFY((plan = window->findChild<UIPlanDialog *>()) && plan->isVisible());
        plan->accept();
        // Compared at once after accept(), so the name has to be recorded when the plan is
        // accepted, not when the install ends. It was given as plain "tinyport2"; the triplet
        // comes from the plan.
        QCOMPARE(appSettings.installedByName, QStringList{"tinyport2:x64-linux"});
        // Kept in the settings file, and read back as it was written.
        QCOMPARE(loadSettings(), QStringList());
        QCOMPARE(appSettings.installedByName, QStringList{"tinyport2:x64-linux"});
        // The install and what follows it have to be over before the list is delivered below, or a
        // later answer could draw other rows in its place.
        QTRY_VERIFY(tool.calls().contains(QStringLiteral("install tinyport2")));
        tool.waitUntilQuiet();
        QVERIFY(tool.waitForQueueMarker());

        deliver(List, fixtureLines("list-installed.txt"));
        QTreeWidget *installed =
            window->findChild<UIInstallPackage *>()->findChild<QTreeWidget *>("treeWidget");
        // The row that is clicked is not a leftover itself: the action looks at the whole
        // database, whichever row the menu was opened on.
        QTreeWidgetItem *item =
            installed->findItems(QStringLiteral("tinyport:x64-linux"), Qt::MatchExactly).value(0);
        QVERIFY(item);
        emit installed->customContextMenuRequested(installed->visualItemRect(item).center());
        QMenu *menu = installed->findChild<QMenu *>("menu_installed");
        QVERIFY(menu);
        menu->findChild<QAction *>("action_leftovers")->trigger();
        menu->close();
        UILeftoversDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<UILeftoversDialog *>()) && dialog->isVisible());
        QTreeWidget *listed = dialog->findChild<QTreeWidget *>("treeWidget_leftovers");
        // Two rows for three installed ports, as tinyport is left out. The second column says
        // whether the package was asked for by name, which is "yes" only for the one installed
        // through the plan above.
        QTRY_COMPARE(listed->topLevelItemCount(), 2);
        QCOMPARE(listed->topLevelItem(0)->text(0) + " " + listed->topLevelItem(0)->text(1),
                 QStringLiteral("tinyport2:x64-linux yes"));
        QCOMPARE(listed->topLevelItem(1)->text(0) + " " + listed->topLevelItem(1)->text(1),
                 QStringLiteral("zlib:x64-linux no"));

        // Emptied so that the commands checked below are those of the removal alone.
        tool.clearLog();
        dialog->findChild<QPushButton *>("button_removeLeftovers")->click();
        // The same variable held the install plan before. Asking for a visible dialog keeps one
        // that was already accepted from counting as this one.
        QTRY_VERIFY((plan = window->findChild<UIPlanDialog *>()) && plan->isVisible());
        // Only zlib is handed over. tinyport2 is in the list too, but it was installed by name and
        // must not be part of the removal.
        QVERIFY2(tool.commands().contains(QStringLiteral("remove --recurse --dry-run zlib:x64-linux")),
                 qPrintable(tool.commands().join("; ")));
        // Looks at all the commands, since finding the right one does not rule out a wrong one
        // beside it. A removal without --dry-run fails here, and so does one that names another
        // package ahead of zlib; commands that do not start with "remove" are passed over.
        for (const QString &call : tool.commands())
            QVERIFY2(!call.startsWith(QStringLiteral("remove")) ||
                         call.contains(QStringLiteral("--dry-run zlib:x64-linux")),
                     qPrintable(call));
        // Turned down, so the test ends without a real removal being agreed to.
        plan->reject();
    }

    // "Why this version?" on a dependency: the baseline read at the project's commit of the tool's registry,
    // the project's version>= above it deciding. Then a plan the tool refuses over a version opens the same
    // view with what exists.
    void whyThisVersion()
    {
        QTemporaryDir project;
        auto put = [](const QString &path, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The same made-up commit is used for the HEAD of the tool's folder and for the project's
        // builtin-baseline, so the baseline asked for is the one the tool's registry stands at. A
        // HEAD file that holds a bare hash is how git marks a checkout without a branch.
        const QByteArray commit(40, 'c');
        put(tool.folder() + "/.git/HEAD", commit + "\n");
        tool.addRegistryVersions(R"({"default": {"tinyport2": {"baseline": "2.0.0", "port-version": 0}}})");
        // The project's minimum of 2.1.0 lies above the registry's baseline of 2.0.0, so the
        // minimum is what should decide.
        put(project.filePath("vcpkg.json"), "{\n  \"name\": \"app\",\n  \"builtin-baseline\": \"" + commit +
                                                "\",\n  \"dependencies\": [\n    { \"name\": \"tinyport2\", "
                                                "\"version>=\": \"2.1.0\" }\n  ]\n}\n");
        appSettings.project = project.path();
        startWindow();
        App::setVcpkgPath(tool.program());
        auto *page = window->findChild<UIProjectPage *>();
        QTreeWidget *dependencies = page->findChild<QTreeWidget *>("treeWidget");
        // The list call shows that the page has started to ask, and the two waits after it that
        // the answers are in. Only then is the row looked up, as a pointer taken earlier could
        // belong to a row that has been redrawn.
        QTRY_VERIFY(tool.callsIn(project.path()).contains(QStringLiteral("list")));
        tool.waitUntilQuiet();
        QVERIFY(tool.waitForQueueMarker());
        QTreeWidgetItem *row =
            dependencies->findItems(QStringLiteral("tinyport2"), Qt::MatchExactly).value(0);
        QVERIFY(row);
        emit dependencies->customContextMenuRequested(dependencies->visualItemRect(row).center());
        QMenu *menu = dependencies->findChild<QMenu *>("menu_versions");
        QVERIFY(menu);
        menu->findChild<QAction *>("action_whyVersion")->trigger();
        menu->close();
        UIWhyVersionDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<UIWhyVersionDialog *>()) && dialog->isVisible());
        auto *label = dialog->findChild<QLabel *>("label_version");
        // The label is filled once the registry has been read, so its text is waited for. The rows
        // of the tree are compared directly after it.
        QTRY_COMPARE(label->text(),
                     QStringLiteral("tinyport2 2.1.0 is installed; the version>= decided it."));
        QTreeWidget *constraints = dialog->findChild<QTreeWidget *>("treeWidget_constraints");
        // The baseline comes first and the minimum second, though the second one decided. The one
        // that lost stays listed, so that a reader can see what was compared: 2.0.0 against 2.1.0.
        QCOMPARE(constraints->topLevelItemCount(), 2);
        QCOMPARE(constraints->topLevelItem(0)->text(1), QStringLiteral("2.0.0"));
        QCOMPARE(constraints->topLevelItem(0)->text(2),
                 QStringLiteral("the tool's registry at ") + QString::fromLatin1(commit));
        // The deciding row is marked in its first column; the others carry the bare name of their
        // kind.
        QCOMPARE(constraints->topLevelItem(1)->text(0), QStringLiteral("version>= (decided)"));
        QCOMPARE(constraints->topLevelItem(1)->text(2), QStringLiteral("the project"));
        dialog->reject();
        // A closed dialog may live on until the event loop deletes it. Waiting until it is gone
        // makes sure that the next lookup finds the new dialog and not this one.
        QTRY_VERIFY(!window->findChild<UIWhyVersionDialog *>());

        // The tool refuses the plan: no version database entry. The view says so and lists what exists.
        tool.setControl("install-dry-run.file=version-no-database-entry\ninstall-dry-run.exit=1");
        // The button asks for a plan first, and the tool double now answers that with the recorded
        // error and exit code 1. The error is about corelib, which this project does not name, so
        // the view has to follow the tool's words and not the dependency looked at before.
        page->findChild<QPushButton *>("pushButton_installProject")->click();
        QTRY_VERIFY((dialog = window->findChild<UIWhyVersionDialog *>()) && dialog->isVisible());
        QTRY_COMPARE(dialog->findChild<QLabel *>("label_version")->text(),
                     QStringLiteral("The version database has no entry for corelib at 9.9.9."));
        // Only the end is compared: the list of versions closes the advice, and 1.0.0 is the one
        // the error itself names.
        QVERIFY(dialog->findChild<QLabel *>("label_advice")
                    ->text()
                    .endsWith(QStringLiteral("Versions that exist: 1.0.0.")));
        // The tool's own output is kept in the dialog, down to its notes, for whatever the short
        // sentence above it leaves out.
        QVERIFY(dialog->findChild<QPlainTextEdit *>("plainTextEdit_toolWords")
                    ->toPlainText()
                    .contains(QStringLiteral("note: while loading corelib@9.9.9")));
        // A refused plan must not open the plan dialog as well, where there would be nothing to
        // accept.
        QVERIFY(!page->findChild<UIPlanDialog *>());
        dialog->reject();
    }
};

TARNWICK_TEST_MAIN(TestWhyDialog)
#include "TestWhyDialog.moc"

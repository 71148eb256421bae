/*
 * Runs the main window against a tool double and a files cache and checks which planned packages
 * are marked restored or built, and the reasons given for them. Two tests ask for a plan, one for
 * a single package and one for a project, and read the fourth column of its tree once that column
 * appears. The third starts from the menu of an installed package. All three rest on the cache,
 * the setting and the installed files that init() lays out, so a change there shifts the expected
 * texts.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "binarycaches/BinaryCacheSource.h"
#include "buildreasons/UIBuildReasonsDialog.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "plans/UIPlanDialog.h"
#include "project/UIProjectPage.h"

#include <QPushButton>

#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

// Restored or built, and why: a plan against a files cache, and an installed package after the fact.
class TestBuildReasonsDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpWindowTests(this); }
    // QtTest calls this before each test function, so a test can start its window knowing that the
    // cache and the installed files are in place.
    void init()
    {
        resetWindowTests();
        // A copy of the fixture cache (with its damaged archives) as the user's files cache.
        QVERIFY(cache.isValid());
        const QDir from(fixturePath("abi-cache/cache"));
        QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The path below the fixture folder is kept, so an archive lies under its
            // two-character directory, as in the 1a/1a4b... path the first test expects.
            const QString to = cache.filePath(from.relativeFilePath(path));
            QDir().mkpath(QFileInfo(to).absolutePath());
            // QFile::copy() refuses to overwrite, and the one cache directory serves all the
            // tests, so from the second test on the earlier copy has to go first. On the first run
            // there is nothing to remove and the result is ignored.
            QFile::remove(to);
            QVERIFY(QFile::copy(path, to));
        }
        BinaryCacheSource folder;
        folder.kind = BinaryCacheSource::Folder;
        folder.location = cache.path();
        folder.access = BinaryCacheSource::Read;
        appSettings.binaryCaches = binaryCacheSourcesToJson({folder});
        // Only tinyport is recorded as installed. The dry run of the first test names it together
        // with the two packages of the plan.
        put(tool.folder() + "/installed/vcpkg/status",
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\nStatus: install ok installed\n");
        // The installed build differs from the fixture in the cmake entry alone. whyDidThisBuild()
        // relies on this: it expects exactly one difference, so the fixture has to keep its "cmake
        // 0" line.
        put(tool.folder() + "/installed/x64-linux/share/tinyport/vcpkg_abi_info.txt",
            readFileBytes(fixturePath("abi-info-tinyport.txt")).replace("cmake 0\n", "cmake 3.31.6\n"));
    }
    void cleanup() { endWindowTest(); }

    // tinyport restored, tinyport2 built with its reason, tinyapp restored; the damaged archives named. The
    // counts are the plan's own: slowport, which the tool's debug answer names outside the plan, is not
    // counted.
    void aPlanMarkedRestoredAndBuilt()
    {
        // The window starts first, then the tool's path is set, and the plan is asked for only
        // after the tool has gone quiet, so that calls from starting up do not mix with those of
        // the plan.
        startWindow();
        App::setVcpkgPath(tool.program());
        tool.waitUntilQuiet();
        QVERIFY(tool.waitForQueueMarker());
        window->findChild<UIAvailablePackages *>()->installAfterPlan({QStringLiteral("tinyapp:x64-linux")});
        UIPlanDialog *plan = nullptr;
        // The search is repeated on each poll, so the pointer is set as soon as the dialog exists;
        // the null check has to stand before isVisible().
        QTRY_VERIFY((plan = window->findChild<UIPlanDialog *>()) && plan->isVisible());
        QTreeWidget *rows = plan->findChild<QTreeWidget *>("planTree");
        // Shown once the caches have been compared: the plan itself came first.
        QTRY_VERIFY_WITH_TIMEOUT(!rows->isColumnHidden(3), 20000);
        // The tool's debug dry run of the whole installed set and the plan, changing nothing.
        QVERIFY2(tool.calls().contains(QStringLiteral("x-set-installed tinyapp:x64-linux tinyport:x64-linux "
                                                      "tinyport2[core,extra]:x64-linux --dry-run --debug")),
                 qPrintable(tool.calls().join("\n")));
        // Gives the fourth column of the first row whose name starts with the prefix, at any depth
        // of the tree. "tinyport:" keeps its colon because "tinyport" alone would also match
        // tinyport2. The fallback text makes a missing row readable in the failure message.
        auto mark = [rows](const QString &prefix) {
            for (QTreeWidgetItem *item : rows->findItems(prefix, Qt::MatchStartsWith | Qt::MatchRecursive))
                return item->text(3);
            return QStringLiteral("(no row)");
        };
        QCOMPARE(mark("tinyport:"), QStringLiteral("restored"));
        QCOMPARE(mark("tinyapp:"), QStringLiteral("restored"));
        QCOMPARE(mark("tinyport2"), QStringLiteral("builds: feature `extra` added"));
        // The numbers follow from the marks above: tinyport and tinyapp make 2 restored, tinyport2
        // makes 1 to build. The 3 unreadable archives are the ee, ff and cc ones checked by name
        // below.
        QCOMPARE(
            plan->findChild<QLabel *>("label_builds")->text(),
            QStringLiteral(
                "From the binary caches: 2 restored, 1 to build. 3 archives in the caches could not be read "
                "(Why does it build? names them)."));

        // The whole reason, and the archives that could not be read, each named.
        QTreeWidgetItem *tinyport2 =
            rows->findItems("tinyport2", Qt::MatchStartsWith | Qt::MatchRecursive).value(0);
        // Emitting the signal stands in for a right click. The position is the middle of the row
        // in the viewport's coordinates, which is how Qt reports it, so the menu is opened for
        // tinyport2.
        emit rows->customContextMenuRequested(rows->visualItemRect(tinyport2).center());
        QMenu *menu = rows->findChild<QMenu *>("menu_plan");
        QVERIFY(menu);
        // trigger() runs the action without closing the popup, so the menu is closed by hand
        // afterwards.
        menu->findChild<QAction *>("action_whyBuild")->trigger();
        menu->close();
        UIBuildReasonsDialog *reasons = nullptr;
        QTRY_VERIFY((reasons = plan->findChild<UIBuildReasonsDialog *>()) && reasons->isVisible());
        QVERIFY(reasons->findChild<QLabel *>("label_outcome")
                    ->text()
                    .startsWith("tinyport2:x64-linux will build: no cache you use holds its ABI"));
        QTreeWidget *tree = reasons->findChild<QTreeWidget *>("treeWidget_reasons");
        // The top row names the archive compared with, and its children are the differences. Only
        // the cache's folder is written with the system's separators; the path inside the cache
        // keeps its forward slash.
        QCOMPARE(tree->topLevelItem(0)->text(0),
                 QStringLiteral("Against the nearest archive in %1: "
                                "1a/1a4b0d609fd010878d0baabe8d07bfdd4a50c1e5164d2d18b36f7d2433cbaa29.zip:")
                     .arg(QDir::toNativeSeparators(cache.path())));
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("feature `extra` added"));
        const QString caches = reasons->findChild<QLabel *>("label_caches")->text();
        // Each archive by its path as the system writes it, then why it was left out.
        const auto archive = [this](const char *name) {
            return QDir::toNativeSeparators(cache.filePath(name));
        };
        // The three archives fail in different ways: one is no zip at all, one is a zip without
        // the ABI entries, one ends too early. Each has its own wording, so a reader of archives
        // must keep the cases apart.
        QVERIFY2(caches.contains(
                     archive("ee/ee00000000000000000000000000000000000000000000000000000000000000.zip") +
                     ": not a zip archive"),
                 qPrintable(caches));
        QVERIFY(caches.contains(
            archive("ff/ff11111111111111111111111111111111111111111111111111111111111111.zip") +
            ": holds no share/<port>/vcpkg_abi_info.txt"));
        QVERIFY(caches.contains(
            archive("cc/cc22222222222222222222222222222222222222222222222222222222222222.zip") +
            ": cut short"));
        // The reasons dialog is a child of the plan, so it is closed first.
        reasons->reject();
        plan->reject();
    }

    // A project's plan: the tool's entries asked in the project's folder, the rows marked the same way.
    void aProjectPlan()
    {
        QTemporaryDir project;
        // The manifest asks for tinyport2 alone; the tinyport row checked below therefore comes
        // from the plan, not from this list.
        put(project.filePath("vcpkg.json"),
            "{\n  \"name\": \"app\",\n  \"dependencies\": [\n    \"tinyport2\"\n  ]\n}\n");
        appSettings.project = project.path();
        startWindow();
        App::setVcpkgPath(tool.program());
        auto *page = window->findChild<UIProjectPage *>();
        // The list call in this folder shows that the window has taken up the project before the
        // test waits for quiet.
        QTRY_VERIFY(tool.callsIn(project.path()).contains(QStringLiteral("list")));
        tool.waitUntilQuiet();
        QVERIFY(tool.waitForQueueMarker());
        page->findChild<QPushButton *>("pushButton_installProject")->click();
        UIPlanDialog *plan = nullptr;
        QTRY_VERIFY((plan = page->findChild<UIPlanDialog *>()) && plan->isVisible());
        QTreeWidget *rows = plan->findChild<QTreeWidget *>("planTree");
        // The wait is longer than the usual five seconds of QTRY_VERIFY, since the column stays
        // hidden until the caches have been compared.
        QTRY_VERIFY_WITH_TIMEOUT(!rows->isColumnHidden(3), 20000);
        // The recorded calls are compared as whole argument lines. That is why the dry run found
        // here does not count as the plain "install" that must be absent further down.
        QVERIFY(tool.callsIn(project.path()).contains(QStringLiteral("install --dry-run --debug")));
        QCOMPARE(rows->findItems("tinyport:", Qt::MatchStartsWith | Qt::MatchRecursive).value(0)->text(3),
                 QStringLiteral("restored"));
        QCOMPARE(rows->findItems("tinyport2", Qt::MatchStartsWith | Qt::MatchRecursive).value(0)->text(3),
                 QStringLiteral("builds: feature `extra` added"));
        // Nothing was installed: the entries came from a dry run.
        QVERIFY(!tool.callsIn(project.path()).contains(QStringLiteral("install")));
        plan->reject();
    }

    // After the fact, from the installed package's menu: its entries against the nearest other archive,
    // a changed dependency's own reason one activation away.
    void whyDidThisBuild()
    {
        startWindow();
        // The rows come from a captured listing, and the exact match below then picks tinyport
        // without also taking tinyport2.
        deliver(List, fixtureLines("list-installed.txt"));
        QTreeWidget *installed =
            window->findChild<UIInstallPackage *>()->findChild<QTreeWidget *>("treeWidget");
        QTreeWidgetItem *item =
            installed->findItems(QStringLiteral("tinyport:x64-linux"), Qt::MatchExactly).value(0);
        QVERIFY(item);
        emit installed->customContextMenuRequested(installed->visualItemRect(item).center());
        QMenu *menu = installed->findChild<QMenu *>("menu_installed");
        QVERIFY(menu);
        menu->findChild<QAction *>("action_whyBuilt")->trigger();
        menu->close();
        UIBuildReasonsDialog *reasons = nullptr;
        QTRY_VERIFY((reasons = window->findChild<UIBuildReasonsDialog *>()) && reasons->isVisible());
        QLabel *outcome = reasons->findChild<QLabel *>("label_outcome");
        // The outcome is polled because it may be written after the dialog shows; the tree is read
        // only once this text has settled.
        QTRY_COMPARE(outcome->text(),
                     QStringLiteral("tinyport:x64-linux: no files cache you use holds this build."));
        QTreeWidget *tree = reasons->findChild<QTreeWidget *>("treeWidget_reasons");
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        // The archive's value stands on the left and the installed one, written by init(), on the
        // right.
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("cmake 0 \u2192 3.31.6"));
        QVERIFY(reasons->findChild<QLabel *>("label_hints")
                    ->text()
                    .contains("https://learn.microsoft.com/vcpkg/users/binarycaching"));
        reasons->reject();
    }

private:
    // Opening a file for writing does not create its folders, so they are made first. An existing
    // file is replaced, which lets init() write the same paths before each test.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Created with the test object and shared by its tests; the folder is deleted when the object
    // goes.
    QTemporaryDir cache;
};

TARNWICK_TEST_MAIN(TestBuildReasonsDialog)
#include "TestBuildReasonsDialog.moc"

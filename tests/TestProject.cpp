// A project's vcpkg.json on the Project tab, against the tool double.
#include "FakeTool.h"
#include "PortRows.h"
#include "TestMain.h"

#include "app/App.h"
#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "cmakeusage/CMakePresets.h"
#include "cmakeusage/UICMakePresetDialog.h"
#include "cmakeusage/UICMakeUsageDialog.h"
#include "export/ExportCommand.h"
#include "export/UIExportDialog.h"
#include "formats/ConfigurationEdit.h"
#include "formats/ManifestEdit.h"
#include "formats/ManifestParser.h"
#include "formats/RegistryCommit.h"
#include "licenses/UILicensesDialog.h"
#include "pages/UIAvailablePackages.h"
#include "plans/UIPlanDialog.h"
#include "project/PortSpecs.h"
#include "project/UIProjectPage.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainCaption.h"
#include "window/UIMainWindow.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <sys/stat.h>

namespace {
// Comparing through this ignores whitespace and the order of keys, which QJsonObject does not
// keep. Text that does not parse, or whose top level is no object, gives an empty object.
QJsonObject jsonOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Replaces the whole file. The QFile is closed when the function returns, so whoever reads the
// path afterwards, be it the window, the tool double or git, finds the complete bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile::open makes no folders, so the parents have to exist first; several tests write into
    // trees such as .git/refs/heads that are not there yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

// Drives the real main window while a tool double stands in for vcpkg and logs its calls with
// their working folders. A typical test copies a manifest fixture into a new folder, starts the
// window on it, acts through widgets found by object name, and then compares three things: the
// rows shown, the bytes on disk and the logged calls. Settings, tool and window are put back
// between tests, while the temporary folder stays for the whole run.
class TestProject : public QObject
{
    Q_OBJECT
    FakeTool tool;
    // Lives as long as the test object, so the folders of earlier tests are still there when a
    // later one runs. The counter made keeps their names apart.
    QTemporaryDir projects;
    // Null until startWindow has run and again after cleanup. The look-up helpers below
    // dereference it unchecked, so a test has to start the window before it calls them.
    QScopedPointer<UIMainWindow> window;

    // Returns a new folder per call, demo-app-1, then demo-app-2 and so on, holding the fixture
    // under the name vcpkg.json. A fresh folder matters because QFile::copy does not overwrite: a
    // reused one would keep the manifest of the test before.
    QString projectWith(const QString &manifestFixture)
    {
        const QString folder = projects.filePath(QStringLiteral("demo-app-%1").arg(++made));
        QDir().mkpath(folder);
        QFile::copy(fixturePath(manifestFixture), folder + QStringLiteral("/vcpkg.json"));
        // QFile::copy carries the permissions over, so a fixture from a read-only source tree
        // would give a manifest that neither the test nor the window could write.
        QFile::setPermissions(folder + QStringLiteral("/vcpkg.json"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return folder;
    }
    // Searched below the project page and not below the window, so a tree of the same object name
    // on another page cannot be picked up by mistake.
    QTreeWidget *dependencies() const
    {
        return window->findChild<UIProjectPage *>()->findChild<QTreeWidget *>("treeWidget");
    }
    // One string per top-level row, its first five cells joined by bars: name, features, version
    // limits, platform, installed state. Empty cells keep their bar, so a bare dependency not yet
    // looked up reads "fmt||||" and a plain comparison also catches text in the wrong column.
    QStringList rows() const
    {
        QStringList list;
        for (int i = 0; i < dependencies()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = dependencies()->topLevelItem(i);
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << item->text(c);
            list << cells.join(QLatin1Char('|'));
        }
        return list;
    }
    // The first cell whose text its column cuts, or nothing.
    QString cutCell() const
    {
        QTreeWidget *tree = dependencies();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            // The four columns that come from the manifest are measured; the fifth, filled from
            // the tool's list, is left out.
            for (int c = 0; c < 4; ++c) {
                QTreeWidgetItem *item = tree->topLevelItem(i);
                // The first column also holds the icon, whose width is taken from the room for its
                // text. The measure is the text's bare advance, so it is the least a column has to
                // offer.
                const int needs = tree->fontMetrics().horizontalAdvance(item->text(c)) +
                                  (c == 0 ? tree->iconSize().width() : 0);
                if (tree->header()->sectionSize(c) < needs)
                    return item->text(c);
            }
        }
        return QString();
    }
    // Asks whether the tab is offered at all, not whether it is the current one. The page is
    // looked up by object name, so the tab's position and title do not matter.
    bool projectTabVisible() const
    {
        auto *tabs = window->findChild<QTabWidget *>("tabWidget");
        return tabs->isTabVisible(tabs->indexOf(window->findChild<QWidget *>("tab_5")));
    }
    // Settings such as the project folder have to be in place before this call, because start() is
    // where the window takes up the remembered project.
    void startWindow()
    {
        window.reset(new UIMainWindow);
        window->start();
    }
    // The window started on a project of this manifest, the tool chosen and its start-up done.
    QString startOnProject(const QString &manifest, const QString &control = QString())
    {
        // The order counts. The control text is set before the tool is chosen, so the first
        // commands already obey it, and the project is in the settings before the window starts.
        // Choosing the tool sets off the start-up lists; waiting for quiet keeps them out of what
        // the test counts afterwards.
        const QString folder = projectWith(manifest);
        tool.setControl(control);
        appSettings.project = folder;
        startWindow();
        App::setVcpkgPath(tool.program());
        tool.waitUntilQuiet();
        return folder;
    }
    UIProjectPage *projectPage() const { return window->findChild<UIProjectPage *>(); }
    QPushButton *projectButton(const char *name) const
    {
        return projectPage()->findChild<QPushButton *>(name);
    }
    QString manifestOf(const QString &folder) const { return folder + QStringLiteral("/vcpkg.json"); }
    // The calls made in folder, and the classic ones, which all run in the tool's folder.
    QStringList callsIn(const QString &folder) const { return tool.callsIn(folder); }
    // Works as a user's click on the tick box would, through the item's check state. The name must
    // match the first column exactly, so "tinyport" does not hit "tinyport2".
    void untick(const QString &dependency)
    {
        // findItems gives an empty list for an unknown name and value(0) then gives null, which
        // the next line reports instead of crashing on it.
        QTreeWidgetItem *item = dependencies()->findItems(dependency, Qt::MatchExactly).value(0);
        QVERIFY(item);
        item->setCheckState(0, Qt::Unchecked);
    }
    // The plan comes from a command that runs in the background, so the dialog appears some time
    // after the click. The condition stores each look-up in dialog, and the result is therefore
    // the dialog last seen. If none turns up within ten seconds the result is null, which the
    // callers check.
    UIPlanDialog *planDialog() const
    {
        UIPlanDialog *dialog = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (dialog = projectPage()->findChild<UIPlanDialog *>()) && dialog->isVisible(); },
            10000);
        return dialog;
    }
    int made = 0;
    // The dependency's context menu, as a right click opens it.
    QMenu *openVersionMenu(const QString &dependency)
    {
        // No row of that name gives null, so a test can verify the menu before using it.
        QTreeWidgetItem *item = dependencies()->findItems(dependency, Qt::MatchExactly).value(0);
        if (!item)
            return nullptr;
        const QRect rect = dependencies()->visualItemRect(item);
        // The signal is emitted by hand, which needs no real mouse and no window on screen. Its
        // handler runs within the emit, so the menu exists on the next line. Callers close the
        // menu themselves once they are done with it.
        emit dependencies()->customContextMenuRequested(rect.center());
        return dependencies()->findChild<QMenu *>("menu_versions");
    }
    // Gathers the cells of each tree in the dialog, nested items included, and the text of its
    // labels into one string. A test can then look for a version without knowing which widget
    // shows it.
    static QString planText(UIPlanDialog *dialog)
    {
        QStringList all;
        // MatchContains with an empty pattern matches any text, and MatchRecursive goes down into
        // child items, so together they list the whole tree.
        for (QTreeWidget *tree : dialog->findChildren<QTreeWidget *>())
            for (QTreeWidgetItem *item : tree->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
                for (int c = 0; c < tree->columnCount(); ++c)
                    all << item->text(c);
        for (QLabel *label : dialog->findChildren<QLabel *>())
            all << label->text();
        return all.join(QLatin1Char(' '));
    }

private slots:
    // Runs before each test row. Default settings keep a project opened by one test from being
    // restored in the next, and the empty tool path means that a window started now has no vcpkg
    // to run until the test names one.
    void init()
    {
        appSettings = Settings();
        tool.reset();
        VCPKGProcess::instance()->setTool(QString(), QProcessEnvironment()); // each test chooses its own
    }

    // Qt Test calls this after a failed test as well. The running commands are waited for first
    // and the window goes second, so no command of this test is still at work when the next one
    // resets the tool double.
    void cleanup()
    {
        tool.waitUntilQuiet();
        window.reset();
    }

    void manifests_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("dependencies");
        // The expected strings are built by the test below as name[features]>=minimum, with a part
        // left out when it is empty. "tinyport2[extra]" has a feature and no minimum,
        // "zlib>=1.3.1" the reverse.
        QTest::newRow("constraint") << "manifest-with-constraint.json" << true
                                    << QStringList{"tinyport2[extra]", "zlib>=1.3.1"};
        QTest::newRow("after add feature")
            << "manifest-after-add-feature.json" << true << QStringList{"tinyport", "tinyport2[extra]"};
        // Broken input is expected to give no dependencies at all, not those that stood before the
        // error.
        QTest::newRow("broken") << "manifest-broken.json" << false << QStringList();
    }

    void manifests()
    {
        QFETCH(QString, file);
        QFETCH(bool, valid);
        QFETCH(QStringList, dependencies);
        const Manifest manifest = parseManifest(readFileBytes(fixturePath(file)));
        QCOMPARE(manifest.valid, valid);
        // Each parsed dependency is folded back into a short spec, so one list comparison covers
        // names, features, minimum versions and their order in the file.
        QStringList shown;
        for (const ManifestDependency &d : manifest.dependencies)
            shown << d.name +
                         (d.features.isEmpty() ? QString()
                                               : QLatin1Char('[') + d.features.join(',') + QLatin1Char(']')) +
                         (d.minimumVersion.isEmpty() ? QString() : QStringLiteral(">=") + d.minimumVersion);
        QCOMPARE(shown, dependencies);
        // A valid manifest must carry its name, an invalid one an error text: the page has to have
        // something to show in either case.
        if (valid)
            QCOMPARE(manifest.name, QStringLiteral("demo-app"));
        else
            QVERIFY(!manifest.error.isEmpty());
    }

    // Each column as wide as its texts: a pinned dependency with a minimum, long features, a platform.
    void columnsShowTheirTextsWhole()
    {
        // The fixture only provides the folder here. Its manifest is replaced before the window
        // starts, so the long texts are there when the columns are first sized.
        const QString folder = projectWith(QStringLiteral("manifest-with-constraint.json"));
        QFile manifest(manifestOf(folder));
        QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        manifest.write(
            "{\"name\": \"demo-app\", \"builtin-baseline\": \"127402f1c75bb3d5ff6bce04b285faa4930a5aca\", "
            "\"dependencies\": [{\"name\": \"zlib\", \"version>=\": \"1.3.1#2\", \"features\": "
            "[\"a-rather-long-feature\", \"another-one\"], "
            "\"platform\": \"linux & !(arm | arm64)\"}], "
            "\"overrides\": [{\"name\": \"zlib\", \"version\": \"1.3.1\", \"port-version\": 1}]} ");
        manifest.close();
        appSettings.project = folder;
        startWindow();
        // The override and the minimum share the third column, the pin first: version 1.3.1 with
        // port-version 1 becomes "= 1.3.1#1" and the minimum follows as ">= 1.3.1#2". The last
        // cell is empty because no tool has been chosen.
        QCOMPARE(
            rows(),
            QStringList{
                "zlib|a-rather-long-feature, another-one|= 1.3.1#1, >= 1.3.1#2|linux & !(arm | arm64)|"});
        // An empty result means that no cell was cut; on failure the comparison prints the text
        // that did not fit.
        QCOMPARE(cutCell(), QString());
    }

    // Remembered across a restart; its list runs in its folder, the classic one in the tool's.
    void rememberedProjectListsInItsFolder()
    {
        const QString folder = projectWith(QStringLiteral("manifest-with-constraint.json"));
        appSettings.project = folder;
        startWindow();
        QVERIFY(projectTabVisible());
        // Without a tool the rows already show what the manifest says. The installed column stays
        // empty, as opposed to "not installed", which needs an answer from the tool.
        QCOMPARE(rows(), (QStringList{"tinyport2|extra|||", "zlib||>= 1.3.1||"}));
        QVERIFY(window->findChild<QLabel *>("label_project")
                    ->text()
                    .contains(QLatin1String("127402f1c75bb3d5ff6bce04b285faa4930a5aca")));
        App::setVcpkgPath(tool.program());
        // The project's list fills the last column in the background, hence the waiting
        // comparison. tinyport2 is in the answer with its version and triplet; zlib is not, and is
        // marked so.
        QTRY_COMPARE(rows(),
                     (QStringList{"tinyport2|extra|||2.1.0 (x64-linux)", "zlib||>= 1.3.1||not installed"}));
        QCOMPARE(cutCell(), QString());
        tool.waitUntilQuiet();
        const QStringList calls = tool.calls();
        const QStringList cwds = tool.notes(QStringLiteral("cwd"));
        // Two lists are due, one for the project and one for the classic packages. A count of one
        // would mean that the two share an answer, three that a list was asked twice.
        QCOMPARE(calls.count(QStringLiteral("list")), 2);
        QVERIFY(cwds.contains(QDir(folder).canonicalPath()));
        QVERIFY(cwds.contains(QDir(tool.folder()).canonicalPath()));
        // Calls and working folders are logged in the same order, so an index belongs to the same
        // command in both lists. The lists are skipped, since one of them rightly ran in the
        // project's folder.
        for (int i = 0; i < calls.size(); ++i)
            if (calls.at(i) != QLatin1String("list"))
                QCOMPARE(cwds.at(i), QDir(tool.folder()).canonicalPath()); // every classic command

        // Refresh asks the project's list again with the classic ones.
        window->findChild<QAction *>("refreshAction")->trigger();
        QTRY_COMPARE(callsIn(folder).count(QStringLiteral("list")), 2);
        // Destroying the window stands for quitting the program, after which the setting must
        // still name the project so that the next start can restore it.
        window.reset();
        QCOMPARE(appSettings.project, folder);
    }

    // Host flag and platform expression share the Platform column.
    void hostAndPlatform()
    {
        // The manifest is overwritten before the start with one dependency for each case: host
        // alone, platform alone, and both together.
        const QString folder = projectWith(QStringLiteral("manifest-after-add.json"));
        writeFile(manifestOf(folder),
                  R"({"name": "demo-app", "dependencies": [{"name": "vcpkg-cmake", "host": true},
            {"name": "fmt", "platform": "linux & !arm"}, {"name": "zlib", "host": true, "platform": "windows"}]})");
        appSettings.project = folder;
        startWindow();
        // With both present the host flag comes first and a comma parts them, "host, windows".
        // Either one alone stands without a comma.
        QCOMPARE(rows(),
                 (QStringList{"vcpkg-cmake|||host|", "fmt|||linux & !arm|", "zlib|||host, windows|"}));
    }

    void openByMenuAndClose()
    {
        startWindow();
        QVERIFY(!projectTabVisible());
        // A path that does not exist must leave the tab hidden and be explained in the status bar.
        // The settings still name no project, so a later start would not try that path either.
        window->openProject(projects.filePath(QStringLiteral("missing"))); // no such folder
        QVERIFY(!projectTabVisible());
        QVERIFY(window->findChild<QLabel *>("label_message")->text().contains(QLatin1String("is no folder")));
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        window->openProject(folder);
        QVERIFY(projectTabVisible());
        // Opening by hand also brings the tab to the front. The page is compared by object name,
        // as projectTabVisible does.
        QCOMPARE(window->findChild<QTabWidget *>("tabWidget")->currentWidget()->objectName(),
                 QStringLiteral("tab_5"));
        QCOMPARE(appSettings.project, folder);
        QCOMPARE(rows().size(), 2);
        // Closing undoes both effects of opening: the tab goes, and the remembered folder is
        // emptied so that the next start opens nothing.
        window->findChild<QAction *>("closeProjectAction")->trigger();
        QVERIFY(!projectTabVisible());
        QCOMPARE(appSettings.project, QString());
    }

    // Shown, never written; an edit made outside is picked up.
    void brokenAndChangedManifests()
    {
        const QString folder = projectWith(QStringLiteral("manifest-broken.json"));
        // Kept as bytes and not as JSON, because this text does not parse and has to survive
        // unchanged down to its whitespace.
        const QByteArray before = readFileBytes(folder + QStringLiteral("/vcpkg.json"));
        // The tool is there from the start, so an unwanted format-manifest would really run and be
        // noticed. Without a tool the test would prove nothing about that.
        VCPKGProcess::instance()->setTool(tool.program(), QProcessEnvironment::systemEnvironment());
        appSettings.project = folder;
        startWindow();
        auto *error = window->findChild<UIProjectPage *>()->findChild<QLabel *>("label_error");
        // isHidden asks for the label's own state and not whether it is on screen, so the check
        // does not depend on which tab is in front.
        QVERIFY(!error->isHidden());
        QVERIFY(error->text().contains(QLatin1String("cannot be read")));
        QCOMPARE(rows(), QStringList());
        QVERIFY(tool.waitForQueueMarker()); // a format of the file would have run before it
        QCOMPARE(readFileBytes(folder + QStringLiteral("/vcpkg.json")), before);

        // Mended in an editor: read again, and the project's list asked once.
        tool.waitUntilQuiet();
        // Counted once the tool is quiet, so the lists of the start-up are in the number and the
        // difference later is due to the mended file alone.
        const int lists = tool.calls().count(QStringLiteral("list"));
        QFile file(folder + QStringLiteral("/vcpkg.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"name": "demo-app", "dependencies": ["tinyport2", "fmt"]})");
        file.close();
        // Nothing is clicked here. The window must notice the write by itself, show both
        // dependencies and then fill in the installed state from a new list.
        QTRY_COMPARE(rows(), (QStringList{"tinyport2||||2.1.0 (x64-linux)", "fmt||||not installed"}));
        QVERIFY(error->isHidden());
        QVERIFY(tool.waitForQueueMarker()); // a second list for the same change would have run before it
        QCOMPARE(tool.calls().count(QStringLiteral("list")), lists + 1);
    }

    void removeEdits_data()
    {
        // The positions are zero-based places in the dependencies array, which is how the function
        // under test is told what to remove. The last column is compared as JSON, so the
        // indentation of the texts below does not matter.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QByteArray>("after"); // empty: refused
        const QByteArray withFeature =
            readFileBytes(fixturePath(QStringLiteral("manifest-after-add-feature.json")));
        QTest::newRow("first of two, as by hand")
            << withFeature << QList<int>{0}
            << readFileBytes(fixturePath(QStringLiteral("manifest-after-remove.json")));
        // Removing the last entry means that the comma before it has to go too, or the array would
        // end in a trailing comma and no longer parse.
        QTest::newRow("last of two") << readFileBytes(
                                            fixturePath(QStringLiteral("manifest-with-constraint.json")))
                                     << QList<int>{1}
                                     << QByteArray(R"({"name": "demo-app", "version": "0.1.0",
                                                    "builtin-baseline": "127402f1c75bb3d5ff6bce04b285faa4930a5aca",
                                                    "dependencies": [{"name": "tinyport2", "features": ["extra"]}]})");
        // From three entries the one at position 1 goes. Its neighbours must stay parted by a
        // single comma.
        QTest::newRow("middle of three")
            << readFileBytes(fixturePath(QStringLiteral("manifest-after-format.json"))) << QList<int>{1}
            << QByteArray(R"({"name": "demo-app", "version": "0.1.0",
                                                        "builtin-baseline": "127402f1c75bb3d5ff6bce04b285faa4930a5aca",
                                                        "dependencies": ["nosuchport", {"name": "tinyport2", "features": ["extra"]}]})");
        // With both positions chosen the key remains and holds an empty array; it is not dropped
        // from the file.
        QTest::newRow("all") << withFeature << QList<int>{0, 1}
                             << QByteArray(R"({"name": "demo-app", "version": "0.1.0",
                                            "builtin-baseline": "127402f1c75bb3d5ff6bce04b285faa4930a5aca",
                                            "dependencies": []})");
        // Brackets and quotes inside strings, members after the array, a compact file.
        QTest::newRow("tricky strings")
            << QByteArray("{\"description\":\"uses [a, b] and "
                          "{\\\"c\\\"}\",\"dependencies\":[\"a\",{\"name\":\"b\",\"platform\":\"!(windows | "
                          "osx)\"},\"c\"],\"overrides\":[{\"name\":\"a\",\"version\":\"1\"}]}")
            << QList<int>{1}
            << QByteArray("{\"description\":\"uses [a, b] and "
                          "{\\\"c\\\"}\",\"dependencies\":[\"a\",\"c\"],\"overrides\":[{\"name\":\"a\","
                          "\"version\":\"1\"}]}");
        // The two refusals: text that does not parse, and a manifest without a dependencies array,
        // where position 0 points at nothing. An empty third column stands for "refused".
        QTest::newRow("broken") << readFileBytes(fixturePath(QStringLiteral("manifest-broken.json")))
                                << QList<int>{0} << QByteArray();
        QTest::newRow("no dependencies") << QByteArray(R"({"name": "x"})") << QList<int>{0} << QByteArray();
    }

    // Only the chosen entries go; every other byte stays, and the result says so as JSON.
    void removeEdits()
    {
        QFETCH(QByteArray, before);
        QFETCH(QList<int>, positions);
        QFETCH(QByteArray, after);
        const ManifestEdit edit =
            removeManifestDependencies(before, QSet<int>(positions.begin(), positions.end()));
        // A refusal must come with a message and with no JSON, so that a caller who looks at the
        // text alone has nothing to write.
        QCOMPARE(edit.ok, !after.isEmpty());
        if (after.isEmpty()) {
            QVERIFY(edit.json.isEmpty());
            QVERIFY(!edit.error.isEmpty());
            return;
        }
        QCOMPARE(jsonOf(edit.json), jsonOf(after));
        // Everything before the dependencies key must be the same bytes. Comparing JSON alone
        // would not notice lost indentation or reordered keys.
        const int array = int(before.indexOf("\"dependencies\""));
        QCOMPARE(edit.json.left(array), before.left(array));
        // Finds the closing bracket of the dependencies and takes it with all that follows. The
        // search runs backwards from the overrides key if there is one, else from the end. In the
        // row with tricky strings the last bracket of the file belongs to the overrides; starting
        // at their key gives the right one, and the tail begins with ],"overrides". The result
        // must end in the same bytes.
        const int tail = int(before.size() - before.lastIndexOf(']', before.indexOf("\"overrides\"") > 0
                                                                         ? before.indexOf("\"overrides\"")
                                                                         : before.size()));
        QCOMPARE(edit.json.right(tail), before.right(tail));
    }

    void portSpecs_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("specs");
        const QStringList none;
        // Ports without features pass through in the order they were ticked.
        QTest::newRow("plain ports") << QStringList{"tinyport", "zlib"} << QStringList{"tinyport", "zlib"};
        // Three ticked rows belong to one port. They fold into ableton-link[hut,coretest] at the
        // place of the first of them, with the features in ticking order; the bare row adds
        // nothing, as the port is named already.
        QTest::newRow("features of one port together")
            << QStringList{"ableton-link[hut]", "tinyport", "ableton-link", "ableton-link[coretest]"}
            << QStringList{"ableton-link[hut,coretest]", "tinyport"};
        // Neither ghost nor ghost[extra] has its port in the known set, so both drop out and zlib
        // remains.
        QTest::newRow("not in the list")
            << QStringList{"ghost", "ghost[extra]", "zlib"} << QStringList{"zlib"};
        QTest::newRow("nothing") << none << none;
    }

    void portSpecs()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, specs);
        // The known ports are bare names. A ticked row is looked up by its part before the
        // bracket, so "ableton-link[hut]" counts as ableton-link.
        const QSet<QString> ports{"ableton-link", "tinyport", "zlib"};
        QCOMPARE(portSpecsToAdd(ticked, ports), specs);
    }

    void registryCommits_data()
    {
        // The first three columns are the contents of .git/HEAD, of the branch's own file and of
        // packed-refs. An empty one means that the file is not written. The last is the commit
        // expected, empty when none can be told.
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("packed");
        QTest::addColumn<QString>("commit");
        const QString hash = QStringLiteral("127402f1c75bb3d5ff6bce04b285faa4930a5aca");
        // HEAD names the branch and the branch's file holds the hash. Both end in a line break,
        // which must not end up in the result.
        QTest::newRow("branch") << "ref: refs/heads/master\n" << hash + "\n" << QString() << hash;
        QTest::newRow("packed branch")
            << "ref: refs/heads/master\n"
            << QString() << "# pack-refs with: peeled\n" + hash + " refs/heads/master\n"
            << hash;
        // A detached HEAD holds the hash itself, so no branch needs to be looked up.
        QTest::newRow("detached") << hash + "\n" << QString() << QString() << hash;
        // What a new clone looks like before its first commit: HEAD names a branch that has
        // neither a file nor a packed line. The result is empty.
        QTest::newRow("branch without a commit") << "ref: refs/heads/master\n"
                                                 << QString() << QString() << QString();
        // A ref that climbs out with ".." must give nothing, although the master file beside it
        // holds a usable hash.
        QTest::newRow("outside the clone") << "ref: ../../etc/x\n" << hash << QString() << QString();
        QTest::newRow("no clone") << QString() << QString() << QString() << QString();
    }

    void registryCommits()
    {
        QFETCH(QString, head);
        QFETCH(QString, ref);
        QFETCH(QString, packed);
        QFETCH(QString, commit);
        QTemporaryDir clone;
        // Writing one of these files also creates the .git folder, so with all three empty the
        // folder is no clone at all, as the last row needs.
        if (!head.isEmpty())
            writeFile(clone.filePath(".git/HEAD"), head.toUtf8());
        if (!ref.isEmpty())
            writeFile(clone.filePath(".git/refs/heads/master"), ref.toUtf8());
        if (!packed.isEmpty())
            writeFile(clone.filePath(".git/packed-refs"), packed.toUtf8());
        // The files are plain text written by the test, so this covers the reading of them without
        // git being run.
        QCOMPARE(registryCommit(clone.path()), commit);

        // A worktree names its git folder in a file.
        if (!head.isEmpty()) {
            // The worktree's .git file points at the folder of the clone, so both paths must lead
            // to the same commit. Without a HEAD there would be no folder to point at, hence the
            // condition.
            QTemporaryDir worktree;
            writeFile(worktree.filePath(".git"), "gitdir: " + clone.filePath(".git").toUtf8() + "\n");
            QCOMPARE(registryCommit(worktree.path()), commit);
        }
    }

    // A real clone made by git, and a worktree of it as `git worktree add` makes
    // one (".git" a file, HEAD in the worktree's folder, branches in the clone's).
    void registryCommitsOfRealClones_data()
    {
        QTest::addColumn<QString>("where"); // "clone" or "worktree"
        QTest::addColumn<QString>("state"); // "branch", "packed" or "detached"
        // Two places times three states make six rows, named for example "worktree, packed", so
        // that a failure says which combination broke.
        for (const char *where : {"clone", "worktree"})
            for (const char *state : {"branch", "packed", "detached"})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(where), QLatin1String(state))))
                    << QString::fromLatin1(where) << QString::fromLatin1(state);
    }
    void registryCommitsOfRealClones()
    {
        QFETCH(QString, where);
        QFETCH(QString, state);
        QTemporaryDir top;
        // The clone lies one level below the temporary folder, which leaves room for the worktree
        // beside it and not inside it.
        const QString clone = top.filePath(QStringLiteral("vcpkg"));
        QDir().mkpath(clone);
        // Runs git in the given folder, waits for it and returns its trimmed output. Commits need
        // an author and a committer, which a build machine may not have set up, so both come from
        // the environment. Pointing the global configuration at /dev/null keeps a user's own
        // settings, such as commit signing, out of the test.
        auto git = [&](const QString &in, const QStringList &arguments) {
            QProcess process;
            process.setWorkingDirectory(in);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"GIT_AUTHOR_NAME", "GIT_COMMITTER_NAME"})
                env.insert(QLatin1String(name), QStringLiteral("Test"));
            for (const char *name : {"GIT_AUTHOR_EMAIL", "GIT_COMMITTER_EMAIL"})
                env.insert(QLatin1String(name), QStringLiteral("test@localhost"));
            env.insert(QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null"));
            process.setProcessEnvironment(env);
            process.start(QStringLiteral("git"), arguments);
            process.waitForFinished(30000);
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        };
        // The branch name is given because git's default for a new repository can be configured
        // and has to be the same here on each machine.
        git(clone, {"init", "-q", "-b", "master"});
        writeFile(clone + QStringLiteral("/versions/baseline.json"), "{}\n");
        git(clone, {"add", "-A"});
        git(clone, {"commit", "-q", "-m", "first"});
        // A second commit is needed so that HEAD~1 exists and differs from the tip of master. A
        // reader that takes the branch's commit where the older one is checked out is then caught.
        writeFile(clone + QStringLiteral("/versions/baseline.json"), "{\"default\": {}}\n");
        git(clone, {"commit", "-q", "-a", "-m", "second"});
        QString folder = clone;
        if (where == QLatin1String("worktree")) {
            // The blank in the name checks that the path in the worktree's files is read whole.
            // Both variants start at HEAD~1, so the worktree's commit is not that of the clone,
            // and reading the clone's HEAD by mistake would give the wrong hash.
            folder = top.filePath(QStringLiteral("feature tree"));
            git(clone, state == QLatin1String("detached")
                           ? QStringList{"worktree", "add", "-q", "--detach", folder, "HEAD~1"}
                           : QStringList{"worktree", "add", "-q", "-b", "feature", folder, "HEAD~1"});
        } else if (state == QLatin1String("detached")) {
            git(clone, {"checkout", "-q", "--detach", "HEAD~1"});
        }
        // Moves the branches into packed-refs and deletes their single files, so the commit can be
        // found only there. For a worktree that means in the clone's folder, since branches are
        // shared.
        if (state == QLatin1String("packed"))
            git(clone, {"pack-refs", "--all", "--prune"});
        // git itself says what is right, so the test needs no knowledge of the hashes, which
        // change with the commit time.
        const QString expected = git(folder, {"rev-parse", "HEAD"});
        // Also the check on the git calls before, whose exit codes are not looked at. Had one of
        // them kept rev-parse from answering, the text would not have the 40 hex digits of a
        // commit.
        QCOMPARE(expected.size(), 40);
        QCOMPARE(registryCommit(folder), expected);
        // Makes sure that the row tested what it claims, a worktree whose .git is a file and not a
        // second full clone.
        if (where == QLatin1String("worktree"))
            QVERIFY(QFileInfo(folder + QStringLiteral("/.git")).isFile());
    }

    void namesAndMessages()
    {
        // Names become lower case with single hyphens between the parts. "My__Project.2-" turns
        // into "my-project-2": the two underscores give one hyphen, the dot another, and the one
        // at the end is cut. From "_" nothing would be left, so a fixed name takes its place.
        QCOMPARE(manifestNameForFolder(QStringLiteral("Demo App")), QStringLiteral("demo-app"));
        QCOMPARE(manifestNameForFolder(QStringLiteral("My__Project.2-")), QStringLiteral("my-project-2"));
        QCOMPARE(manifestNameForFolder(QStringLiteral("_")), QStringLiteral("project"));
        const QString message =
            manifestLoadFailure(fixtureLines(QStringLiteral("manifest-install-broken.txt")));
        QVERIFY(message.startsWith(QLatin1String("Failed to load manifest from directory")));
        QVERIFY(message.contains(QLatin1String("vcpkg.json:3:32: error: Trailing comma in array")));
        // Three line breaks make four lines: the failure, the place with its error, the expression
        // and the caret. Whatever else the tool printed must not be in the message.
        QCOMPARE(message.count(QLatin1Char('\n')), 3); // with the expression and its caret
        // Output of an install that went through holds no such failure and must give an empty
        // string, since callers take any text as an error to show.
        QCOMPARE(manifestLoadFailure(fixtureLines(QStringLiteral("manifest-install.txt"))), QString());
        const QByteArray created = newManifestJson(
            QStringLiteral("demo-app"), QStringLiteral("127402f1c75bb3d5ff6bce04b285faa4930a5aca"));
        // The new file is read back with the program's own parser, so writing and reading are
        // checked against each other.
        const Manifest manifest = parseManifest(created);
        QVERIFY(manifest.valid);
        QCOMPARE(manifest.name, QStringLiteral("demo-app"));
        QCOMPARE(manifest.baseline, QStringLiteral("127402f1c75bb3d5ff6bce04b285faa4930a5aca"));
        // Without a known commit the key is left out altogether and not written with an empty
        // value.
        QVERIFY(!jsonOf(newManifestJson(QStringLiteral("x"), QString()))
                     .contains(QLatin1String("builtin-baseline")));
    }

    // A folder without vcpkg.json: the offer, and the file it writes.
    void createManifestInEmptyFolder()
    {
        const QString hash = QStringLiteral("127402f1c75bb3d5ff6bce04b285faa4930a5aca");
        // These two files make the tool's folder look like a clone on master, which is where the
        // baseline of the new manifest is taken from.
        writeFile(tool.folder() + QStringLiteral("/.git/HEAD"), "ref: refs/heads/master\n");
        writeFile(tool.folder() + QStringLiteral("/.git/refs/heads/master"), hash.toUtf8() + "\n");
        appSettings.vcpkgPath = tool.program();
        startWindow();
        const QString folder = projects.filePath(QStringLiteral("My Empty_App"));
        QDir().mkpath(folder);

        window->openProject(folder);
        QMessageBox *box = nullptr;
        // The question is shown without blocking, so openProject returns and the test goes on to
        // find the box in the event loop. Once it is visible its buttons can be clicked.
        QTRY_VERIFY((box = window->findChild<QMessageBox *>("createManifestBox")) && box->isVisible());
        box->button(QMessageBox::No)->click();
        // The declined box must be gone before the folder is opened again. Otherwise the next
        // look-up by name could find the old one.
        QTRY_VERIFY(!window->findChild<QMessageBox *>("createManifestBox"));
        // No means that the folder stays as it was and no project is opened.
        QVERIFY(!QFileInfo::exists(manifestOf(folder)));
        QVERIFY(!projectTabVisible());

        window->openProject(folder);
        QTRY_VERIFY((box = window->findChild<QMessageBox *>("createManifestBox")) && box->isVisible());
        // The user sees the baseline that will be written before agreeing to it.
        QVERIFY(box->informativeText().contains(hash));
        box->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(projectTabVisible());
        const Manifest manifest = parseManifest(readFileBytes(manifestOf(folder)));
        QVERIFY(manifest.valid);
        // The folder's name "My Empty_App" is not valid as a package name; blank and underscore
        // both become hyphens.
        QCOMPARE(manifest.name, QStringLiteral("my-empty-app"));
        QCOMPARE(manifest.baseline, hash);
        QVERIFY(manifest.dependencies.isEmpty());
        QCOMPARE(appSettings.project, folder);
        // The tool double is one object for the whole class, so the made-up clone in its folder is
        // taken away again for the tests that follow.
        QDir(tool.folder() + QStringLiteral("/.git")).removeRecursively();
    }

    void openByDrop_data()
    {
        // "." stands for the folder itself and "vcpkg.json" for the file in it, and both must open
        // the same project. Another file in that folder must not, even though a manifest lies
        // beside it.
        QTest::addColumn<QString>("dropped"); // relative to the project folder
        QTest::addColumn<bool>("opens");
        QTest::newRow("folder") << "." << true;
        QTest::newRow("its vcpkg.json") << "vcpkg.json" << true;
        QTest::newRow("another file") << "notes.txt" << false;
    }

    void openByDrop()
    {
        QFETCH(QString, dropped);
        QFETCH(bool, opens);
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        writeFile(folder + QStringLiteral("/notes.txt"), "x");
        startWindow();
        QMimeData data;
        // File managers hand over dropped files as local file URLs, so the path goes in as one and
        // not as text.
        data.setUrls({QUrl::fromLocalFile(QDir(folder).filePath(dropped))});
        const QPoint middle = window->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the accepted flag can be read on the next line. It
        // decides whether the mouse pointer shows that a drop is possible.
        QApplication::sendEvent(window.data(), &enter);
        QCOMPARE(enter.isAccepted(), opens);
        // The drop is sent even when the drag was refused. The window then has to turn it away a
        // second time by itself and leave tab and settings alone.
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.data(), &drop);
        QCOMPARE(projectTabVisible(), opens);
        // For the dropped vcpkg.json the setting must hold its folder, not the path of the file.
        QCOMPARE(appSettings.project, opens ? QDir(folder).absolutePath() : QString());
    }

    // One `add port` per port, its features together, in the project's folder; a row
    // whose port is not in the list sends nothing.
    void addToProject()
    {
        // The tool double is told to take its search answer from this folder, so a line can be
        // added without touching the shared fixture.
        QTemporaryDir searchFixtures;
        writeFile(searchFixtures.filePath("search-project.txt"),
                  readFileBytes(fixturePath(QStringLiteral("search-term.txt"))) +
                      "ghost[extra]                              A feature of no port in the list\n");
        // Each add answers well after it wrote the manifest: the folder's watcher sees the write
        // first, and the project is not listed again for it.
        tool.setControl(QStringLiteral("search.fixtures=%1\nsearch.file=search-project\nadd.delay_ms=400\n")
                            .arg(searchFixtures.path()));
        const QString folder = projectWith(QStringLiteral("manifest-after-add.json"));
        startWindow();
        auto *add = window->findChild<QPushButton *>("pushButton_addToProject");
        // Without a project there is nothing to add to, so the button is hidden and not just
        // disabled. Opening a project shows it and closing hides it again.
        QVERIFY(add->isHidden());
        window->openProject(folder);
        QVERIFY(!add->isHidden());
        App::setVcpkgPath(tool.program());
        const PortRows available(window.data());
        // The ghost row is the last line of the search answer, so once it is shown the others are
        // there too.
        QTRY_VERIFY(available.shown(QStringLiteral("ghost[extra]")));
        tool.waitUntilQuiet();
        // From here on the log holds nothing but what the clicks below cause, which lets the whole
        // list of calls be compared.
        tool.clearLog();
        QVERIFY(!add->isEnabled());
        // A port is ticked together with its own feature, and one row has no port behind it. Four
        // ticks must therefore end in two commands: tinyport2 is covered by tinyport2[extra], and
        // the ghost is dropped.
        for (const char *row : {"tinyport2[extra]", "ghost[extra]", "tinyxml2", "tinyport2"})
            available.setCheck(QLatin1String(row), Qt::Checked);
        QVERIFY(add->isEnabled());
        add->click();
        // The manifest begins with one dependency, and the two added make three rows.
        QTRY_COMPARE(rows().size(), 3);
        tool.waitUntilQuiet();
        QCOMPARE(callsIn(folder), (QStringList{"add port tinyport2[extra]", "add port tinyxml2"}));
        // Nothing ran outside the project's folder and no list was among the calls. The installed
        // state in the rows below comes from the answer the window already had.
        QCOMPARE(tool.calls(), callsIn(folder));
        QCOMPARE(rows().mid(1),
                 (QStringList{"tinyport2|extra|||2.1.0 (x64-linux)", "tinyxml2||||not installed"}));
        // A tick is used up once its port has been added, so a second click would not send it
        // again.
        QCOMPARE(available.check(QStringLiteral("tinyxml2")), Qt::Unchecked);
        QTRY_COMPARE(window->findChild<QLabel *>("label_message")->text(),
                     QStringLiteral("tinyport2[extra] added to vcpkg.json; tinyxml2 added to vcpkg.json"));

        // Only a row outside the list: nothing is sent, and the user is told.
        available.setCheck(QStringLiteral("ghost[extra]"), Qt::Checked);
        add->click();
        QVERIFY(window->findChild<QLabel *>("label_message")
                    ->text()
                    .contains(QLatin1String("nothing was added")));
        tool.waitUntilQuiet();
        // The log still holds the two calls from before, so the ghost alone has sent nothing.
        QCOMPARE(tool.calls().size(), 2);

        window->findChild<QAction *>("closeProjectAction")->trigger();
        QVERIFY(add->isHidden());
    }

    // The entry goes, the rest stays (as JSON), then the tool formats the file;
    // a file changed on disk in between is read again and not written.
    void removeFromProject()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        VCPKGProcess::instance()->setTool(tool.program(), QProcessEnvironment::systemEnvironment());
        appSettings.project = folder;
        startWindow();
        QPushButton *remove = projectButton("pushButton_removeDependencies");
        // The button needs at least one unticked dependency; a freshly shown project has none.
        QVERIFY(!remove->isEnabled());
        untick(QStringLiteral("tinyport"));
        QVERIFY(remove->isEnabled());

        // Changed outside before the click: shown anew, the user's untick kept, nothing written.
        const QByteArray outside =
            R"({"name": "demo-app", "dependencies": ["fmt", "tinyport", "tinyport2"]})";
        writeFile(manifestOf(folder), outside);
        // The first click finds that the file is no longer what the rows were read from. It shows
        // the new content and writes nothing, because the position of the chosen row may now
        // belong to another dependency.
        remove->click();
        QCOMPARE(readFileBytes(manifestOf(folder)), outside);
        QCOMPARE(rows().size(), 3);
        // tinyport stood first and is now second, behind fmt. The untick has followed the name and
        // not the place, so the next click removes what the user chose.
        QCOMPARE(dependencies()->topLevelItem(1)->checkState(0), Qt::Unchecked);
        QVERIFY(window->findChild<QLabel *>("label_message")->text().contains(QLatin1String("read again")));

        // Now file and rows agree and the same click goes through, without the user having to
        // choose again.
        remove->click();
        QCOMPARE(jsonOf(readFileBytes(manifestOf(folder))),
                 jsonOf(R"({"name": "demo-app", "dependencies": ["fmt", "tinyport2"]})"));
        QCOMPARE(rows().size(), 2);
        // The unticked row is gone, and with it the reason for the button to be enabled.
        QVERIFY(!remove->isEnabled());
        QCOMPARE(window->findChild<QLabel *>("label_message")->text(),
                 QStringLiteral("tinyport removed from vcpkg.json"));
        // Formatting runs in the background after the write. Only once it has ended can the check
        // below tell that its own messages did not replace the one about the removal.
        tool.waitUntilQuiet();
        // The tool's tidying after it says nothing over that.
        QCOMPARE(window->findChild<QLabel *>("label_message")->text(),
                 QStringLiteral("tinyport removed from vcpkg.json"));
        QVERIFY(callsIn(folder).contains(QStringLiteral("format-manifest ") + manifestOf(folder)));

        // As the tool's own capture of a dependency taken out by hand.
        writeFile(manifestOf(folder),
                  readFileBytes(fixturePath(QStringLiteral("manifest-after-add-feature.json"))));
        QTRY_COMPARE(rows().size(), 2);
        // The row count was two before the write as well, so the line above may pass on the old
        // rows. The first name, which was fmt, shows that the new file has been read.
        QTRY_COMPARE(dependencies()->topLevelItem(0)->text(0), QStringLiteral("tinyport"));
        untick(QStringLiteral("tinyport"));
        remove->click();
        QCOMPARE(jsonOf(readFileBytes(manifestOf(folder))),
                 jsonOf(readFileBytes(fixturePath(QStringLiteral("manifest-after-remove.json")))));
    }

    // A dependency's menu has what the package pages' rows have: its name to copy, and its removal.
    void dependencyMenuCopiesAndRemoves()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        VCPKGProcess::instance()->setTool(tool.program(), QProcessEnvironment::systemEnvironment());
        appSettings.project = folder;
        startWindow();
        // The project's list done first: on Windows a file the tool holds open cannot be replaced.
        tool.waitUntilQuiet();
        // "tinyport" must match its row exactly, as tinyport2 is listed too.
        QMenu *menu = openVersionMenu(QStringLiteral("tinyport"));
        QVERIFY(menu);
        menu->findChild<QAction *>("action_copyName")->trigger();
        // The name alone is copied, without version or triplet.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("tinyport"));
        menu->findChild<QAction *>("action_removeDependency")->trigger();
        menu->close();
        // Compared without waiting: the removal is written before trigger() returns, unlike the
        // formatting that the tool does later.
        QCOMPARE(jsonOf(readFileBytes(manifestOf(folder))),
                 jsonOf(readFileBytes(fixturePath(QStringLiteral("manifest-after-remove.json")))));
        QCOMPARE(window->findChild<QLabel *>("label_message")->text(),
                 QStringLiteral("tinyport removed from vcpkg.json"));
    }

    // The plan, then the install, both in the project's folder without package
    // arguments; the classic commands stay in the tool's folder.
    void installProject()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add-feature.json"));
        // The start-up has already logged its calls. Counting them lets the test look at what the
        // install adds.
        const int before = tool.calls().size();
        projectButton("pushButton_installProject")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        // Two is the number of packages that the tool's dry run lists for this manifest.
        QVERIFY(dialog->findChild<QLabel *>("label_summary")->text().contains(QLatin1String("2")));
        dialog->findChild<QPushButton *>("button_confirm")->click();
        // Two lists ran at the start, the classic one and the project's. The third is asked after
        // the install, so it marks the end of the whole sequence.
        QTRY_VERIFY(tool.calls().count(QStringLiteral("list")) >= 3);
        tool.waitUntilQuiet();
        // Exactly these three, in this order: the plan, the install the user confirmed, and the
        // project's list once more. A classic list is not among them, since the install changes
        // nothing in the tool's own tree.
        QCOMPARE(tool.calls().mid(before), (QStringList{"install --dry-run", "install", "list"}));
        QCOMPARE(callsIn(folder), (QStringList{"list", "install --dry-run", "install", "list"}));
        const QStringList classic = callsIn(tool.folder());
        QVERIFY(classic.contains(QStringLiteral("search")));
        // The four calls in the project's folder and the classic ones add up to the whole log, so
        // no command ran in a third place.
        QCOMPARE(classic.size() + 4, tool.calls().size());

        // Dependencies that left the manifest: the plan says they will be removed.
        tool.setControl(QStringLiteral("install-dry-run.file=manifest-install-after-remove\n"));
        projectButton("pushButton_installProject")->click();
        // The first dialog was confirmed and a new one is due with the next plan, so it is looked
        // up again rather than reused.
        QTRY_VERIFY((dialog = projectPage()->findChild<UIPlanDialog *>()) && dialog->isVisible());
        QVERIFY(dialog->findChild<QLabel *>("label_summary")->text().contains(QLatin1String("removed")));
        dialog->findChild<QPushButton *>("button_cancel")->click();
        tool.waitUntilQuiet();
        // Counted from before, places 0 to 2 are the first plan, the install and the list, and
        // place 3 is the second plan. From place 4 on no install may follow, because that plan was
        // cancelled.
        QVERIFY(!tool.calls().mid(before + 4).contains(QStringLiteral("install")));
    }

    // A plan asked for one project and answered after the user opened another is not shown.
    void answerForAnotherProject()
    {
        // Made in advance, so that opening it takes no longer than the half second by which the
        // first project's plan is held back.
        const QString second = projectWith(QStringLiteral("manifest-with-constraint.json"));
        startOnProject(QStringLiteral("manifest-after-add-feature.json"),
                       QStringLiteral("install-dry-run.delay_ms=500\n"));
        const int before = int(tool.calls().size()); // counted first: the call may begin at once
        projectButton("pushButton_installProject")->click();
        // The plan's command must be under way before the project is changed. If it were still
        // waiting in the queue, the test would not cover an answer that comes too late.
        QVERIFY(tool.waitForCalls(before + 1));
        window->openProject(second);
        QVERIFY(tool.waitForQueueMarker()); // the first project's plan has been answered by then
        QVERIFY(!projectPage()->findChild<UIPlanDialog *>());
        QCOMPARE(rows().size(), 2);
        QCOMPARE(rows().at(1), QStringLiteral("zlib||>= 1.3.1||not installed"));
        // The second project has asked for its own list and nothing else; the plan has not been
        // asked again on its behalf.
        QCOMPARE(callsIn(second), QStringList{"list"});
    }

    // The install's progress in the status bar; Stop ends it and the tab asks what is there now.
    void stopProjectInstall()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add-feature.json"),
                                              QStringLiteral("install.line_delay_ms=400\n"));
        projectButton("pushButton_installProject")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("button_confirm")->click();
        auto *bar = window->findChild<QProgressBar *>("progressBar");
        // The maximum is the number of packages in the plan, two here. Waiting for it also proves
        // that the install's output has begun to arrive.
        QTRY_VERIFY(!bar->isHidden() && bar->maximum() == 2);
        // Taken while the install runs, so the list that follows the stop can be told from the one
        // at the start.
        const int lists = callsIn(folder).count(QStringLiteral("list"));
        // The status bar hears of the running command through the event loop.
        QTRY_VERIFY(window->findChild<QPushButton *>("button_stop")->isEnabled());
        window->findChild<QPushButton *>("button_stop")->click();
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        tool.waitUntilQuiet();
        if (!TestPlatform::onWindows()) // there the job is ended outright: the tool writes no end
            QCOMPARE(tool.notes(QStringLiteral("end")).filter(QStringLiteral("signal")).size(),
                     1); // the install, stopped
        // A stopped install may have finished some packages, so the tab asks the tool anew instead
        // of trusting the rows it had. One list is enough.
        QCOMPARE(callsIn(folder).count(QStringLiteral("list")), lists + 1);
        QVERIFY(callsIn(tool.folder()).contains(QStringLiteral("list")));
    }

    // The tool's own message on the tab; the file left as it was.
    void brokenManifestShowsToolMessage()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-broken.json"));
        const QByteArray before = readFileBytes(fixturePath(QStringLiteral("manifest-broken.json")));
        // Both buttons need a manifest that can be read. The install button stays usable, as it is
        // the way to get the tool's own account of the error.
        QVERIFY(!projectButton("pushButton_removeDependencies")->isEnabled());
        QVERIFY(!projectButton("pushButton_updateBaseline")->isEnabled());
        projectButton("pushButton_installProject")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        // There is nothing to agree to when the plan failed, so the button is either not there or
        // hidden. Asking for null first keeps the second look-up from being dereferenced.
        QVERIFY(dialog->findChild<QPushButton *>("button_confirm") == nullptr ||
                dialog->findChild<QPushButton *>("button_confirm")->isHidden());
        auto *error = projectPage()->findChild<QLabel *>("label_error");
        // The program's own parser had its message in this label first; the tool's text, which
        // names line and column, replaces it.
        QVERIFY(error->text().startsWith(QLatin1String("Failed to load manifest from directory")));
        QVERIFY(error->text().contains(QLatin1String("vcpkg.json:3:32")));
        // Its caret line lines up with the text it points into, as the label draws them
        // (measured: some fixed-width fonts do not call themselves fixed-pitch).
        const QStringList lines = error->text().split(QLatin1Char('\n'));
        // Looks for the line that holds nothing but the caret. find_if gives the end when there is
        // none, which makes the index equal to the number of lines.
        const int caretLine =
            int(std::find_if(lines.begin(), lines.end(),
                             [](const QString &line) { return line.trimmed() == QLatin1String("^"); }) -
                lines.begin());
        // The caret must have been found and must not be in the first line, since the line above
        // it is read below.
        QVERIFY2(caretLine > 0 && caretLine < lines.size(), qPrintable(error->text()));
        const int column = int(lines.at(caretLine).indexOf(QLatin1Char('^')));
        const QFontMetricsF metrics(error->font());
        // Compares the drawn width of what stands before the caret with the same number of
        // characters in the line above. Half a pixel is allowed for rounding. With a proportional
        // font blanks are narrower than letters and the two would drift apart.
        QVERIFY(std::abs(metrics.horizontalAdvance(lines.at(caretLine).left(column)) -
                         metrics.horizontalAdvance(lines.at(caretLine - 1).left(column))) < 0.5);
        dialog->close();
        tool.waitUntilQuiet();
        // The log entry of the plan reads "install --dry-run" and does not match, as the list is
        // searched for whole strings. A real install would.
        QVERIFY(!callsIn(folder).contains(QStringLiteral("install")));
        QCOMPARE(readFileBytes(manifestOf(folder)), before);
    }

    // x-update-baseline, then the tab shows the file's new baseline.
    void updateBaseline()
    {
        // The double is told which baseline to write. The value is plainly made up, so finding it
        // on the tab proves that the file was read again after the command.
        const QString folder = startOnProject(
            QStringLiteral("manifest-after-add.json"),
            QStringLiteral("x-update-baseline.baseline=0123456789abcdef0123456789abcdef01234567\n"));
        projectButton("pushButton_updateBaseline")->click();
        QTRY_VERIFY(window->findChild<QLabel *>("label_project")
                        ->text()
                        .contains(QLatin1String("0123456789abcdef0123456789abcdef01234567")));
        tool.waitUntilQuiet();
        QVERIFY(callsIn(folder).contains(QStringLiteral("x-update-baseline")));
        // The status bar says what changed, or that nothing did, in the tool's own terms.
        auto *message = window->findChild<QLabel *>("label_message");
        // The line ends with the new baseline behind an arrow, so the user sees the result without
        // opening the file.
        QTRY_COMPARE(message->text(),
                     QStringLiteral("baseline \u2192 0123456789abcdef0123456789abcdef01234567"));
        // With the control text emptied, the second update leaves the baseline as it is. The
        // message must then say so rather than report the same value as new.
        tool.setControl(QString());
        projectButton("pushButton_updateBaseline")->click();
        QTRY_COMPARE(message->text(), QStringLiteral("the baseline is already the newest: nothing changed"));
    }

    // Version edits change only the entries concerned; undoing one gives the file back byte for byte.
    void versionEditsTouchOnlyTheirEntries_data()
    {
        QTest::addColumn<QString>("fixture");
        // A small notation, taken apart by the test below: "pin name version", "require position
        // version" or "unpin name". A version may end in # and its port-version, as in 1.3.2#2.
        QTest::addColumn<QString>("edit");
        // Lists just the top-level keys that change. A null stands for a key that must be gone,
        // and anything not named has to be as it was before.
        QTest::addColumn<QString>("expected"); // what the edited entries hold, as JSON
        // With no overrides in the file, the key and its array have to be created. Port-version 0
        // is not written out.
        QTest::newRow("pin, no overrides yet") << "manifest-after-add-initial-baseline.json"
                                               << "pin zlib 1.3.1"
                                               << R"({"overrides": [{"name": "zlib", "version": "1.3.1"}]})";
        QTest::newRow("pin again replaces it")
            << "manifest-override.json"
            << "pin zlib 1.3.2#2"
            << R"({"overrides": [{"name": "zlib", "version": "1.3.2", "port-version": 2}]})";
        // A dependency given as a plain string has no room for a version, so it must become an
        // object with name and minimum.
        QTest::newRow("require on a bare name")
            << "manifest-after-add-initial-baseline.json"
            << "require 0 1.3"
            << R"({"dependencies": [{"name": "zlib", "version>=": "1.3"}]})";
        // Position 1 is zlib. Its old minimum is replaced, while the entry before it keeps its
        // features.
        QTest::newRow("require again replaces it")
            << "manifest-with-constraint.json"
            << "require 1 1.3.2#1"
            << R"({"dependencies": [{"name": "tinyport2", "features": ["extra"]},
                                                                           {"name": "zlib", "version>=": "1.3.2#1"}]})";
        // When the last override goes, the key goes with it and no empty array is left behind.
        QTest::newRow("unpin the last override") << "manifest-override.json"
                                                 << "unpin zlib"
                                                 << R"({"overrides": null})";
        // The object held nothing but name and minimum, so without the minimum it goes back to a
        // plain string.
        QTest::newRow("unpin a requirement")
            << "manifest-with-constraint.json"
            << "unpin zlib"
            << R"({"dependencies": [{"name": "tinyport2", "features": ["extra"]}, "zlib"]})";
    }

    void versionEditsTouchOnlyTheirEntries()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, edit);
        QFETCH(QString, expected);
        const QByteArray before = readFileBytes(fixturePath(fixture));
        // "pin zlib 1.3.2#2" gives the words pin, zlib and 1.3.2#2, and the last splits into
        // version 1.3.2 and port-version 2. Without a # the second part is empty and toInt makes
        // it 0. An unpin has no third word; value(2) then gives an empty string where at(2) would
        // be out of range.
        const QStringList words = edit.split(QLatin1Char(' '));
        const QString version = words.value(2).section(QLatin1Char('#'), 0, 0);
        const int portVersion = words.value(2).section(QLatin1Char('#'), 1).toInt();
        const PortVersion chosen{version, portVersion};
        const ManifestEdit result = words.first() == QLatin1String("pin")
                                        ? pinManifestVersion(before, words.at(1), chosen)
                                    : words.first() == QLatin1String("require")
                                        ? requireManifestVersion(before, words.at(1).toInt(), chosen)
                                        : unpinManifestVersion(before, words.at(1));
        QVERIFY2(result.ok, qPrintable(result.error));
        // The wanted manifest is the original with the changes laid over it key by key. That way
        // the comparison also fails if the edit touched a key the row does not mention.
        QJsonObject wanted = QJsonDocument::fromJson(before).object();
        const QJsonObject changes = QJsonDocument::fromJson(expected.toUtf8()).object();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull())
                wanted.remove(it.key());
            else
                wanted.insert(it.key(), it.value());
        }
        QCOMPARE(QJsonDocument::fromJson(result.json).object(), wanted);
        // Whatever was added, taking it away again restores the file as the user had it.
        if (words.first() != QLatin1String("unpin") && !fixture.contains(QLatin1String("override")) &&
            !fixture.contains(QLatin1String("constraint")))
            QCOMPARE(unpinManifestVersion(result.json, QStringLiteral("zlib")).json, before);
    }

    // Pin zlib from the dependency's menu: exactly that override, then the tool's layout; the plan
    // shows the pinned version; Unpin takes it away.
    void pinAndUnpinFromTheMenu()
    {
        // Gives the registry a newest zlib of 1.3.2#2, which the menu has to mark as the baseline.
        tool.addRegistryVersions(R"({"default": {"zlib": {"baseline": "1.3.2", "port-version": 2}}})");
        const QString folder = startOnProject(QStringLiteral("manifest-after-add-initial-baseline.json"));
        const QByteArray before = readFileBytes(manifestOf(folder));
        QTRY_COMPARE(rows().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("zlib"));
        QMenu *menu = openVersionMenu(QStringLiteral("zlib"));
        QVERIFY(menu);
        // zlib has neither a pin nor a minimum yet, so there is nothing to take away. After the
        // pin the same action must be enabled.
        QVERIFY(!menu->findChild<QAction *>("action_unpin")->isEnabled());
        QMenu *pin = menu->findChild<QMenu *>("menu_pinTo");
        QStringList offered;
        for (QAction *a : pin->actions())
            offered << a->text();
        // Versions run from new to old, with the port-versions of one version counting down:
        // 1.3.2#2, 1.3.2#1, then 1.3.2 itself. The fourth, at index 3, is the one pinned next.
        QCOMPARE(offered.mid(0, 4), (QStringList{"1.3.2#2 (baseline)", "1.3.2#1", "1.3.2", "1.3.1"}));
        pin->actions().at(3)->trigger();
        menu->close();
        // Built from the file before the edit plus one override, so a change anywhere else in the
        // manifest fails the comparison. As 1.3.1 has port-version 0, the entry has no
        // port-version key.
        QJsonObject expected = QJsonDocument::fromJson(before).object();
        expected.insert(QStringLiteral("overrides"),
                        QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("zlib")},
                                               {QStringLiteral("version"), QStringLiteral("1.3.1")}}});
        QCOMPARE(QJsonDocument::fromJson(readFileBytes(manifestOf(folder))).object(), expected);
        QTRY_COMPARE(rows().value(0).section(QLatin1Char('|'), 2, 2), QStringLiteral("= 1.3.1"));
        // The third column has just grown from empty to "= 1.3.1" and has to be widened for it.
        QCOMPARE(cutCell(), QString());
        tool.waitUntilQuiet();
        // The formatting was queued behind the edit. Waiting for quiet first also makes sure that
        // the tool has finished with the file before it is read or edited again.
        QVERIFY(callsIn(folder).contains(QStringLiteral("format-manifest ") + manifestOf(folder)));

        projectButton("pushButton_installProject")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        QVERIFY2(planText(dialog).contains(QLatin1String("1.3.1")), qPrintable(planText(dialog)));
        // Only the plan was wanted here; rejecting it installs nothing.
        dialog->reject();

        menu = openVersionMenu(QStringLiteral("zlib"));
        QVERIFY(menu->findChild<QAction *>("action_unpin")->isEnabled());
        menu->findChild<QAction *>("action_unpin")->trigger();
        menu->close();
        // Compared as bytes: pinning, the tool's formatting and unpinning together must leave no
        // trace in the user's file.
        QCOMPARE(readFileBytes(manifestOf(folder)), before);
    }

    // An override whose dependency is gone is listed and can be unpinned; an
    // overlay port's versions are greyed out, saying why.
    void orphanOverridesAndOverlayPorts()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add-initial-baseline.json"));
        QTRY_COMPARE(rows().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("zlib"));
        // The overlay port and the configuration that names its folder are written before the
        // manifest changes, so they are in place when the window reads the project again.
        QDir(folder).mkpath(QStringLiteral("overlay/tinyapp"));
        writeFile(folder + QStringLiteral("/overlay/tinyapp/vcpkg.json"),
                  R"({"name": "tinyapp", "version": "1.2.0"})");
        writeFile(folder + QStringLiteral("/vcpkg-configuration.json"), R"({"overlay-ports": ["overlay"]})");
        // Kept as an object, because the end of the test takes the overrides out of it and expects
        // the file to hold exactly the rest.
        QJsonObject manifest = QJsonDocument::fromJson(readFileBytes(manifestOf(folder))).object();
        manifest.insert(QStringLiteral("dependencies"),
                        QJsonArray{QStringLiteral("zlib"), QStringLiteral("tinyapp")});
        manifest.insert(QStringLiteral("overrides"),
                        QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("fmt")},
                                               {QStringLiteral("version"), QStringLiteral("10.1.1")}}});
        writeFile(manifestOf(folder), QJsonDocument(manifest).toJson());
        // Two dependencies and the override without one make three rows. The extra row comes last
        // and shows its pin in the third column like any other.
        QTRY_COMPARE(rows().size(), 3);
        QCOMPARE(rows().at(2).section(QLatin1Char('|'), 0, 2), QStringLiteral("fmt||= 10.1.1"));
        QVERIFY(!projectButton("pushButton_removeDependencies")
                     ->isEnabled()); // the override's row has no tick to miss

        QMenu *menu = openVersionMenu(QStringLiteral("tinyapp"));
        QVERIFY(menu);
        // An overlay port is used as it lies in its folder, so neither a minimum nor a pin could
        // choose another version of it. Both menus stay visible but disabled, and the tooltip
        // names the folder that is the reason.
        for (const char *name : {"menu_requireAtLeast", "menu_pinTo"}) {
            QMenu *versions = menu->findChild<QMenu *>(name);
            QVERIFY(!versions->isEnabled());
            QVERIFY2(versions->toolTip().contains(QLatin1String("tinyapp is an overlay port")),
                     qPrintable(versions->toolTip()));
            QVERIFY(versions->toolTip().contains(
                QDir::toNativeSeparators(folder + QStringLiteral("/overlay/tinyapp"))));
        }
        menu->close();
        // The closed menu is deleted later by the event loop. The next menu has the same object
        // name, so the look-up could otherwise return the old one.
        QTRY_VERIFY(!dependencies()->findChild<QMenu *>("menu_versions"));

        menu = openVersionMenu(QStringLiteral("fmt"));
        QVERIFY(menu);
        // The row has no dependency to which a version could be given, so unpinning is what its
        // menu is for.
        QVERIFY(!menu->findChild<QMenu *>("menu_pinTo"));
        menu->findChild<QAction *>("action_unpin")->trigger();
        menu->close();
        manifest.remove(QStringLiteral("overrides"));
        // Removing the one override drops the whole key, and the dependencies stay as they were.
        QCOMPARE(QJsonDocument::fromJson(readFileBytes(manifestOf(folder))).object(), manifest);
        QTRY_COMPARE(rows().size(), 2);
    }

    // The preset written into a folder without one configures for real: CMake
    // finds a package of the tool's tree through the toolchain.
    void aCMakePresetConfiguresForReal()
    {
        QTemporaryDir root;
        auto put = [](const QString &path, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeFile(path, bytes);
        };
        // As the tool's own toolchain does for installed packages: the triplet's tree is searched.
        put(root.filePath(QStringLiteral("scripts/buildsystems/vcpkg.cmake")),
            "list(APPEND CMAKE_PREFIX_PATH \"${CMAKE_CURRENT_LIST_DIR}/../../installed/x64-linux\")\n");
        // find_package in CONFIG mode looks for this file name below share/ of each prefix path.
        // The imported target lets the project check that the file was really loaded.
        put(root.filePath(QStringLiteral("installed/x64-linux/share/tinyport/tinyportConfig.cmake")),
            "add_library(tinyport::tinyport INTERFACE IMPORTED)\n");
        const QString folder = projectWith(QStringLiteral("manifest-after-add.json"));
        // The project declares no language, so CMake needs no compiler on the machine. Configuring
        // fails unless the package is found, and the package can be found only through the
        // toolchain file that the preset names.
        put(folder + QStringLiteral("/CMakeLists.txt"),
            "cmake_minimum_required(VERSION 3.21)\nproject(demo NONE)\nfind_package(tinyport CONFIG "
            "REQUIRED)\n"
            "if(NOT TARGET tinyport::tinyport)\n  message(FATAL_ERROR \"no tinyport\")\nendif()\n");
        // The dialog gets the project's folder, the tool's root and a triplet, which is empty
        // here. It is never shown; its widgets work all the same.
        UICMakePresetDialog dialog(folder, root.path(), QString());
        QVERIFY(dialog.findChild<QPlainTextEdit *>("plainTextEdit_preview")
                    ->toPlainText()
                    .contains(root.path() + QStringLiteral("/scripts/buildsystems/vcpkg.cmake")));
        QVERIFY(!dialog.findChild<QPlainTextEdit *>("plainTextEdit_preview")
                     ->toPlainText()
                     .contains(QLatin1String(
                         "VCPKG_TARGET_TRIPLET"))); // the host's default is the toolchain's own choice
        dialog.findChild<QPushButton *>("button_savePreset")->click();
        // The click saves and accepts within the call, so the result can be read right after it
        // and the file is there for CMake.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QProcess cmake;
        cmake.setWorkingDirectory(folder);
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // No name was typed, so the dialog's default "vcpkg" is the preset to ask for.
        cmake.start(QStringLiteral("cmake"), {QStringLiteral("--preset"), QStringLiteral("vcpkg")});
        // Also false if cmake could not be started at all. Two minutes leave room for a slow
        // machine.
        QVERIFY(cmake.waitForFinished(120000));
        // Output and errors were merged into one channel, so a failure prints all that CMake had
        // to say.
        QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0,
                 cmake.readAll().constData());
        // The preset's binaryDir puts the build into build/ and the preset's name, so the cache
        // has to be in that very folder.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/build/vcpkg/CMakeCache.txt")));
    }

    // A presets file of the project's own keeps what it had; the same name is
    // replaced only after a yes; a file that is no JSON is left alone.
    void anExistingPresetsFileGainsAPreset()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add.json"));
        const QString presets = folder + QStringLiteral("/CMakePresets.json");
        // Has a preset and settings the dialog knows nothing about, among them a build preset and
        // a file version of 6, to show that they are carried over.
        const QByteArray mine = R"({"version": 6, "cmakeMinimumRequired": {"major": 3, "minor": 25},
            "configurePresets": [{"name": "dev", "generator": "Ninja", "binaryDir": "out"}],
            "buildPresets": [{"name": "dev", "configurePreset": "dev"}]})";
        writeFile(presets, mine);
        {
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"),
                                       QStringLiteral("x64-linux-dynamic"));
            dialog.findChild<QPushButton *>("button_savePreset")->click();
            // The file before plus one preset at the end of configurePresets. A given triplet adds
            // both the name in brackets and the cache variable. The variables in braces must be
            // written as they are, for CMake to fill in later.
            QJsonObject expected = QJsonDocument::fromJson(mine).object();
            QJsonArray configure = expected.value(QStringLiteral("configurePresets")).toArray();
            configure.append(
                QJsonObject{{QStringLiteral("name"), QStringLiteral("vcpkg")},
                            {QStringLiteral("displayName"), QStringLiteral("vcpkg (x64-linux-dynamic)")},
                            {QStringLiteral("binaryDir"), QStringLiteral("${sourceDir}/build/${presetName}")},
                            {QStringLiteral("cacheVariables"),
                             QJsonObject{{QStringLiteral("CMAKE_TOOLCHAIN_FILE"),
                                          QStringLiteral("/opt/vcpkg/scripts/buildsystems/vcpkg.cmake")},
                                         {QStringLiteral("VCPKG_TARGET_TRIPLET"),
                                          QStringLiteral("x64-linux-dynamic")}}}});
            expected.insert(QStringLiteral("configurePresets"), configure);
            QCOMPARE(QJsonDocument::fromJson(readFileBytes(presets)).object(), expected);
        }
        // The state after the first dialog is what must still be there while the question is open
        // and after a Cancel.
        const QByteArray withOurs = readFileBytes(presets);
        {
            UICMakePresetDialog dialog(folder, QStringLiteral("/srv/other vcpkg"), QString());
            dialog.findChild<QLineEdit *>("lineEdit_presetName")->setText(QStringLiteral("dev"));
            // The label warns as soon as the name matches an existing preset, before the user
            // clicks anything.
            QVERIFY(
                dialog.findChild<QLabel *>("label_presetFile")->text().contains(QLatin1String("named dev")));
            dialog.findChild<QPushButton *>("button_savePreset")->click();
            // The question does not block the click, so it can be looked up as soon as the click
            // returns.
            auto *question = dialog.findChild<QMessageBox *>("presetReplaceQuestion");
            QVERIFY(question);
            QCOMPARE(readFileBytes(presets), withOurs); // nothing written before the yes
            question->button(QMessageBox::Cancel)->click();
            QCOMPARE(readFileBytes(presets), withOurs);
            dialog.findChild<QPushButton *>("button_savePreset")->click();
            // The cancelled question may still exist for a moment, so the test waits for one that
            // is visible before it answers.
            QTRY_VERIFY((question = dialog.findChild<QMessageBox *>("presetReplaceQuestion")) &&
                        question->isVisible());
            question->findChild<QPushButton *>("button_replacePreset")->click();
            const QJsonArray configure = QJsonDocument::fromJson(readFileBytes(presets))
                                             .object()
                                             .value(QStringLiteral("configurePresets"))
                                             .toArray();
            // Still two presets: dev was replaced where it stood, at index 0, and the vcpkg preset
            // behind it is untouched. Appending would have made three, with two of the same name.
            QCOMPARE(configure.size(), 2);
            QCOMPARE(configure.at(0)
                         .toObject()
                         .value(QStringLiteral("cacheVariables"))
                         .toObject()
                         .value(QStringLiteral("CMAKE_TOOLCHAIN_FILE"))
                         .toString(),
                     QStringLiteral("/srv/other vcpkg/scripts/buildsystems/vcpkg.cmake"));
        }
        {
            // Text that breaks off cannot take a preset without losing what the user has in it, so
            // saving is disabled from the start.
            writeFile(presets, "{ \"version\": 3, ");
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"), QString());
            QVERIFY(!dialog.findChild<QPushButton *>("button_savePreset")->isEnabled());
            QVERIFY(dialog.findChild<QLabel *>("label_presetFile")
                        ->text()
                        .contains(QLatin1String("cannot take a preset")));
            // The per-user file is another file: it can take one.
            dialog.findChild<QCheckBox *>("checkBox_userPresets")->setChecked(true);
            // Ticking the box changes the target to CMakeUserPresets.json, which does not exist
            // yet and is created. The broken file beside it stays as it is.
            dialog.findChild<QPushButton *>("button_savePreset")->click();
            QVERIFY(QJsonDocument::fromJson(readFileBytes(folder + QStringLiteral("/CMakeUserPresets.json")))
                        .isObject());
            QCOMPARE(readFileBytes(presets), QByteArray("{ \"version\": 3, "));
        }
    }

    // What the presets dialog finds on disk: a name the other presets file
    // gives already (CMake would refuse both files), an edit made while the
    // replace question stands open, and files no editor makes.
    void presetsAsTheDiskHasThem()
    {
        const QString folder = projectWith(QStringLiteral("manifest-after-add.json"));
        const QString presets = folder + QStringLiteral("/CMakePresets.json");
        const QString userPresets = folder + QStringLiteral("/CMakeUserPresets.json");
        writeFile(presets, R"({"version": 3, "configurePresets": [{"name": "vcpkg", "binaryDir": "out"}]})");
        {
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"), QString());
            // The default name vcpkg is free in the user file but taken in CMakePresets.json.
            // CMake reads both together, so the dialog has to look at the other file as well.
            dialog.findChild<QCheckBox *>("checkBox_userPresets")->setChecked(true);
            QVERIFY(!dialog.findChild<QPushButton *>("button_savePreset")->isEnabled());
            QVERIFY(dialog.findChild<QLabel *>("label_presetFile")
                        ->text()
                        .contains(QLatin1String("CMake refuses")));
            // A new name is judged while it is typed, so the same dialog can save without being
            // opened again.
            dialog.findChild<QLineEdit *>("lineEdit_presetName")->setText(QStringLiteral("vcpkg-mine"));
            dialog.findChild<QPushButton *>("button_savePreset")->click();
            QCOMPARE(configurePresetNames(readFileBytes(userPresets)), QStringList{"vcpkg-mine"});
        }
        {
            // The preset exists in this very file, so this time the click brings up the question
            // and not the refusal.
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"), QString());
            dialog.findChild<QPushButton *>("button_savePreset")->click();
            QMessageBox *question = nullptr;
            QTRY_VERIFY((question = dialog.findChild<QMessageBox *>("presetReplaceQuestion")) &&
                        question->isVisible());
            const QByteArray edited =
                R"({"version": 3, "configurePresets": [{"name": "vcpkg", "binaryDir": "edited"}]})";
            // Stands for an editor that saves while the question waits for its answer.
            writeFile(presets, edited);
            question->findChild<QPushButton *>("button_replacePreset")->click();
            // The yes was given for the file as it was read. Since that has changed, nothing is
            // written, the label says why, and the dialog does not end as accepted.
            QCOMPARE(readFileBytes(presets), edited);
            QVERIFY(dialog.findChild<QLabel *>("label_presetFile")
                        ->text()
                        .contains(QLatin1String("changed on disk")));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // Both files go, so the name clash from above cannot be what disables the button in the
        // cases below.
        QFile::remove(presets);
        QFile::remove(userPresets);
        // Opening a FIFO that has no writer would block for good, so the dialog must tell the kind
        // of file before it opens it.
        if (TestPlatform::makeFifo(presets)) { // Windows has no FIFOs
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"),
                                       QString()); // a FIFO: never opened to read
            QVERIFY(!dialog.findChild<QPushButton *>("button_savePreset")->isEnabled());
            QVERIFY(dialog.findChild<QLabel *>("label_presetFile")
                        ->text()
                        .contains(QLatin1String("not a regular file")));
        }
        QFile::remove(presets);
        // The link leads to a device that delivers zeros without end. A dialog that followed it
        // and read to the end would not come back.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), presets));
        {
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"), QString());
            QVERIFY(!dialog.findChild<QPushButton *>("button_savePreset")->isEnabled());
        }
        QFile::remove(presets);
        // Two MiB of well-formed JSON with a valid version, so nothing but the size can be the
        // reason for the refusal. The limit named in the label is 1024 KiB.
        writeFile(presets, "{\"version\": 3, \"x\": \"" + QByteArray(2 * 1024 * 1024, 'x') + "\"}");
        {
            UICMakePresetDialog dialog(folder, QStringLiteral("/opt/vcpkg"), QString());
            QVERIFY(!dialog.findChild<QPushButton *>("button_savePreset")->isEnabled());
            QVERIFY(dialog.findChild<QLabel *>("label_presetFile")
                        ->text()
                        .contains(QLatin1String("larger than 1024 KiB")));
        }
    }

    // The project's usage block: its dependencies as installed for it, asked of
    // the tool in the project's folder (whose installed tree it answers for).
    void theProjectsUsageInCMake()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add.json"));
        // The usage is asked for what is installed, so the project's list must have answered
        // before the action is triggered.
        QTRY_COMPARE(rows().value(0), QStringLiteral("tinyport||||1.0.0 (x64-linux)"));
        // Clears the start-up calls, which leaves the one usage query to compare with.
        tool.clearLog();
        QVERIFY(projectButton("pushButton_cmake")->isEnabled());
        projectPage()->findChild<QAction *>("action_projectUsage")->trigger();
        auto *dialog = window->findChild<UICMakeUsageDialog *>();
        QVERIFY(dialog);
        QLabel *said = dialog->findChild<QLabel *>("label_usage");
        // The capture answers for tinyapp and tinyport2 only: tinyport's usage is not known.
        QTRY_VERIFY2(said->text().startsWith(QLatin1String("vcpkg gives no usage for tinyport:x64-linux")),
                     qPrintable(said->text()));
        // The spec has the triplet that the list gave for the dependency. One call in the
        // project's folder is enough for the whole block.
        QCOMPARE(callsIn(folder), QStringList{"x-package-info --x-json --x-installed tinyport:x64-linux"});
        dialog->reject();
    }

    // The licenses of what the project installed: its own installed tree, every package the tool lists for
    // it.
    void theProjectsLicenses()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add.json"));
        QFile capture(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")));
        QVERIFY(capture.open(QIODevice::ReadOnly));
        // The project's installed tree lies in its own folder, under triplet and share. Only
        // tinyport2 gets a license file there, so the table has to show a package with one and a
        // package without.
        const QString share = folder + QStringLiteral("/vcpkg_installed/x64-linux/share/tinyport2");
        QVERIFY(QDir().mkpath(share));
        QFile spdx(share + QStringLiteral("/vcpkg.spdx.json"));
        QVERIFY(spdx.open(QIODevice::WriteOnly));
        spdx.write(capture.readAll());
        // Closed before the dialog reads it, as buffered bytes might not be on disk otherwise.
        spdx.close();
        QTRY_COMPARE(rows().value(0),
                     QStringLiteral("tinyport||||1.0.0 (x64-linux)")); // the project's list has answered
        projectPage()->findChild<QAction *>("action_projectLicenses")->trigger();
        auto *dialog = window->findChild<UILicensesDialog *>();
        QVERIFY(dialog);
        auto *table = dialog->findChild<QTreeWidget *>("treeWidget_licenses");
        // Both installed packages are listed, also tinyport2, which the manifest does not name. A
        // package without a license file is not left out but marked as not declared.
        QTRY_COMPARE(table->topLevelItemCount(), 2);
        // In the platform's collation: ':' and '2' fall either way.
        QStringList rows;
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            rows << table->topLevelItem(i)->text(0) + QLatin1Char('|') + table->topLevelItem(i)->text(2);
        // Sorted by character code the order is fixed: '2' comes before ':', so tinyport2 stands
        // ahead of tinyport.
        rows.sort();
        QCOMPARE(rows,
                 (QStringList{"tinyport2:x64-linux|Apache-2.0 OR MIT", "tinyport:x64-linux|not declared"}));
        dialog->reject();
    }

    // Export from the Project tab: in the project's folder, where the tool
    // exports what the project installed and takes no packages.
    void theProjectsExport()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add.json"));
        tool.clearLog();
        projectPage()->findChild<QAction *>("action_projectExport")->trigger();
        auto *dialog = window->findChild<UIExportDialog *>();
        QVERIFY(dialog);
        auto *plan = dialog->findChild<QTreeWidget *>("treeWidget_exportPlan");
        // The plan is asked from the tool as soon as the dialog opens, so its rows arrive later.
        QTRY_COMPARE(plan->topLevelItemCount(), 3);
        QCOMPARE(plan->topLevelItem(1)->text(0),
                 QStringLiteral("tinyport:x64-linux")); // nothing only as a dependency
        // The command has no package names, since in a project's folder the tool exports what the
        // manifest installed. Until the user picks another folder, the output goes to the home
        // folder.
        QCOMPARE(callsIn(folder), QStringList{QStringLiteral("export --dry-run --output-dir=") +
                                              QDir::toNativeSeparators(QDir::homePath())});
        QTemporaryDir out;
        auto *formats = dialog->findChild<QComboBox *>("comboBox_format");
        // Chosen by the format stored with the entry, so the order and the wording of the box may
        // change.
        formats->setCurrentIndex(formats->findData(int(ExportFormat::Folder)));
        dialog->findChild<QLineEdit *>("lineEdit_folder")->setText(out.path());
        dialog->findChild<QLineEdit *>("lineEdit_name")->setText(QStringLiteral("app-sdk"));
        // The spy has to be there before the click, or an early end of the export could go
        // unrecorded.
        QSignalSpy ended(dialog, &UIExportDialog::exportEnded);
        dialog->findChild<QPushButton *>("button_export")->click();
        QVERIFY(ended.wait(20000));
        // Place 0 in the log is the dry run from above, place 1 the real export. The chosen
        // format, folder and name must all have reached the command line.
        QCOMPARE(callsIn(folder).value(1), QStringLiteral("export --raw --output-dir=%1 --output=app-sdk")
                                               .arg(QDir::toNativeSeparators(out.path())));
        QVERIFY2(dialog->findChild<QLabel *>("label_outcome")
                     ->text()
                     .startsWith(QStringLiteral("Exported to ") +
                                 QDir::toNativeSeparators(out.filePath(QStringLiteral("app-sdk")))),
                 qPrintable(dialog->findChild<QLabel *>("label_outcome")->text()));
        // The tool's message alone is not taken as proof: a file of the export has to be in the
        // folder named.
        QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("app-sdk/.vcpkg-root"))));
        dialog->reject();
    }

    // The Project tab's button opens it for the open project and the tool's root.
    void thePresetFromTheProjectTab()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add.json"));
        QVERIFY(projectButton("pushButton_cmake")->isEnabled());
        projectPage()->findChild<QAction *>("action_cmakePreset")->trigger();
        auto *dialog = window->findChild<UICMakePresetDialog *>();
        QVERIFY(dialog);
        // Checks that the page passed on the project's folder, by the path the dialog says it will
        // write to.
        QVERIFY(dialog->findChild<QLabel *>("label_presetFile")
                    ->text()
                    .startsWith(QDir::toNativeSeparators(folder + QStringLiteral("/CMakePresets.json"))));
        // The tool's root is the folder that holds the program, and the toolchain path in the
        // preview has to start there.
        QVERIFY(dialog->findChild<QPlainTextEdit *>("plainTextEdit_preview")
                    ->toPlainText()
                    .contains(QFileInfo(tool.program()).absolutePath() +
                              QStringLiteral("/scripts/buildsystems/vcpkg.cmake")));
        dialog->reject();
    }

    // A project without a baseline cannot use versions: the program says so and offers one.
    void pinningWithoutABaselineOffersOne()
    {
        tool.addRegistryVersions();
        const QString folder = startOnProject(QStringLiteral("manifest-after-add.json"));
        // Written by hand without a builtin-baseline key. The start-up used a complete fixture, so
        // the window has to notice this change first.
        const QByteArray without = R"({
  "name": "nobl",
  "version": "0.1.0",
  "dependencies": [
    "zlib"
  ]
})";
        writeFile(manifestOf(folder), without);
        // The fixture listed tinyport, so a first row of zlib shows that the new file has been
        // read.
        QTRY_COMPARE(rows().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("zlib"));
        tool.waitUntilQuiet();
        QMenu *menu = openVersionMenu(QStringLiteral("zlib"));
        // Any offered version would do; what matters is that choosing one needs a baseline the
        // manifest does not have.
        menu->findChild<QMenu *>("menu_requireAtLeast")->actions().at(3)->trigger();
        menu->close();
        // The edit is held back and not written first and repaired later, so a user who declines
        // keeps the file as it was.
        QCOMPARE(readFileBytes(manifestOf(folder)), without); // nothing written without a baseline
        auto *question = projectPage()->findChild<QMessageBox *>("baselineQuestion");
        QVERIFY(question);
        question->findChild<QPushButton *>("button_addBaseline")->click();
        // Agreeing runs the tool's own command, in the project's folder, and the tool writes the
        // baseline into the manifest.
        QTRY_VERIFY(callsIn(folder).contains(QStringLiteral("x-update-baseline --add-initial-baseline")));
        QTRY_VERIFY(readFileBytes(manifestOf(folder)).contains("builtin-baseline"));
    }

    // Without a baseline there is none to update: the program offers to add
    // one, and only the user's yes runs the tool.
    void addAnInitialBaseline()
    {
        const QString folder = startOnProject(QStringLiteral("manifest-after-add.json"));
        const QByteArray without = R"({
  "name": "nobl",
  "version": "0.1.0",
  "dependencies": [
    "zlib"
  ]
})";
        writeFile(manifestOf(folder), without);
        QTRY_COMPARE(rows().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("zlib"));
        tool.waitUntilQuiet();
        // The button stays enabled without a baseline, since it is also the way to get one.
        projectButton("pushButton_updateBaseline")->click();
        auto *question = projectPage()->findChild<QMessageBox *>("baselineQuestion");
        QVERIFY(question);
        question->reject(); // not now: nothing runs, nothing changes
        tool.waitUntilQuiet();
        // The calls are joined into one text, so the command is found whatever options follow it.
        QVERIFY(!callsIn(folder).join(QLatin1Char(' ')).contains(QLatin1String("x-update-baseline")));
        QCOMPARE(readFileBytes(manifestOf(folder)), without);

        // Declining must not be remembered: the same click asks again.
        projectButton("pushButton_updateBaseline")->click();
        question = projectPage()->findChild<QMessageBox *>("baselineQuestion");
        QVERIFY(question);
        question->findChild<QPushButton *>("button_addBaseline")->click();
        QTRY_VERIFY(window->findChild<QLabel *>("label_project")
                        ->text()
                        .contains(QLatin1String("127402f1c75bb3d5ff6bce04b285faa4930a5aca")));
        tool.waitUntilQuiet();
        QVERIFY(callsIn(folder).contains(QStringLiteral("x-update-baseline --add-initial-baseline")));
        // The whole manifest is compared with a capture of the tool's result, so nothing but the
        // baseline may have been added. Key order and layout are left to the tool.
        QCOMPARE(
            jsonOf(readFileBytes(manifestOf(folder))),
            jsonOf(readFileBytes(fixturePath(QStringLiteral("manifest-after-add-initial-baseline.json")))));
        QTRY_COMPARE(window->findChild<QLabel *>("label_message")->text(),
                     QStringLiteral("baseline \u2192 127402f1c75bb3d5ff6bce04b285faa4930a5aca"));
    }
};

TARNWICK_TEST_MAIN(TestProject)
#include "TestProject.moc"

// A project's vcpkg.json on the Project tab, against the tool double.
#include "FakeTool.h"
#include "TestMain.h"

#include "app/core/FileHelpers.h"
#include "app/core/Settings.h"
#include "pages/UIProjectPage.h"
#include "pages/parsers/ManifestParser.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainCaption.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

class TestProject : public QObject
{
    Q_OBJECT
    FakeTool tool;
    QTemporaryDir projects;
    QScopedPointer<UIMainWindow> window;

    QString projectWith(const QString &manifestFixture)
    {
        const QString folder = projects.filePath(QStringLiteral("demo-app-%1").arg(++made));
        QDir().mkpath(folder);
        QFile::copy(fixturePath(manifestFixture), folder + QStringLiteral("/vcpkg.json"));
        QFile::setPermissions(folder + QStringLiteral("/vcpkg.json"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return folder;
    }
    QTreeWidget *dependencies() const
    {
        return window->findChild<UIProjectPage *>()->findChild<QTreeWidget *>("treeWidget");
    }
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
    bool projectTabVisible() const
    {
        auto *tabs = window->findChild<QTabWidget *>("tabWidget");
        return tabs->isTabVisible(tabs->indexOf(window->findChild<QWidget *>("tab_5")));
    }
    void startWindow()
    {
        window.reset(new UIMainWindow);
        window->start();
    }
    int made = 0;

private slots:
    void init()
    {
        appSettings = Settings();
        tool.reset();
    }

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
        QTest::newRow("constraint") << "manifest-with-constraint.json" << true
                                    << QStringList{"tinyport2[extra]", "zlib>=1.3.1"};
        QTest::newRow("after add feature") << "manifest-after-add-feature.json" << true
                                           << QStringList{"tinyport", "tinyport2[extra]"};
        QTest::newRow("broken") << "manifest-broken.json" << false << QStringList();
    }

    void manifests()
    {
        QFETCH(QString, file);
        QFETCH(bool, valid);
        QFETCH(QStringList, dependencies);
        const Manifest manifest = parseManifest(readFileBytes(fixturePath(file)));
        QCOMPARE(manifest.valid, valid);
        QStringList shown;
        for (const ManifestDependency &d : manifest.dependencies)
            shown << d.name + (d.features.isEmpty() ? QString() : QLatin1Char('[') + d.features.join(',') + QLatin1Char(']'))
                         + (d.minimumVersion.isEmpty() ? QString() : QStringLiteral(">=") + d.minimumVersion);
        QCOMPARE(shown, dependencies);
        if (valid)
            QCOMPARE(manifest.name, QStringLiteral("demo-app"));
        else
            QVERIFY(!manifest.error.isEmpty());
    }

    // Remembered across a restart; its list runs in its folder, the classic one in the tool's.
    void rememberedProjectListsInItsFolder()
    {
        const QString folder = projectWith(QStringLiteral("manifest-with-constraint.json"));
        appSettings.project = folder;
        startWindow();
        QVERIFY(projectTabVisible());
        QCOMPARE(rows(), (QStringList{"tinyport2|extra|||", "zlib||>= 1.3.1||"}));
        QVERIFY(window->findChild<QLabel *>("label_project")->text().contains(
            QLatin1String("127402f1c75bb3d5ff6bce04b285faa4930a5aca")));
        App::setVcpkgPath(tool.program());
        QTRY_COMPARE(rows(), (QStringList{"tinyport2|extra|||2.1.0 (x64-linux)", "zlib||>= 1.3.1||"}));
        tool.waitUntilQuiet();
        const QStringList calls = tool.calls();
        const QStringList cwds = tool.notes(QStringLiteral("cwd"));
        QCOMPARE(calls.count(QStringLiteral("list")), 2);
        QVERIFY(cwds.contains(QDir(folder).canonicalPath()));
        QVERIFY(cwds.contains(QDir(tool.folder()).canonicalPath()));
        for (int i = 0; i < calls.size(); ++i)
            if (calls.at(i) != QLatin1String("list"))
                QCOMPARE(cwds.at(i), QDir(tool.folder()).canonicalPath()); // every classic command
        window.reset();
        QCOMPARE(appSettings.project, folder);
    }

    void openByMenuAndClose()
    {
        startWindow();
        QVERIFY(!projectTabVisible());
        auto *caption = window->findChild<UIMainCaption *>("main_caption");
        caption->openProject(projects.path()); // no vcpkg.json there
        QVERIFY(!projectTabVisible());
        QVERIFY(window->findChild<QLabel *>("label_message")->text().contains(QLatin1String("holds no vcpkg.json")));
        const QString folder = projectWith(QStringLiteral("manifest-after-add-feature.json"));
        caption->openProject(folder);
        QVERIFY(projectTabVisible());
        QCOMPARE(window->findChild<QTabWidget *>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tab_5"));
        QCOMPARE(appSettings.project, folder);
        QCOMPARE(rows().size(), 2);
        window->findChild<QAction *>("closeProjectAction")->trigger();
        QVERIFY(!projectTabVisible());
        QCOMPARE(appSettings.project, QString());
    }

    // Shown, never written; an edit made outside is picked up.
    void brokenAndChangedManifests()
    {
        const QString folder = projectWith(QStringLiteral("manifest-broken.json"));
        const QByteArray before = readFileBytes(folder + QStringLiteral("/vcpkg.json"));
        VCPKGProcess::instance()->setTool(tool.program(), QProcessEnvironment::systemEnvironment());
        appSettings.project = folder;
        startWindow();
        auto *error = window->findChild<UIProjectPage *>()->findChild<QLabel *>("label_error");
        QVERIFY(!error->isHidden());
        QVERIFY(error->text().contains(QLatin1String("cannot be read")));
        QCOMPARE(rows(), QStringList());
        QTest::qWait(100);
        QCOMPARE(readFileBytes(folder + QStringLiteral("/vcpkg.json")), before);

        // Mended in an editor: read again, and the project's list asked once.
        tool.waitUntilQuiet();
        const int lists = tool.calls().count(QStringLiteral("list"));
        QFile file(folder + QStringLiteral("/vcpkg.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"name": "demo-app", "dependencies": ["tinyport2", "fmt"]})");
        file.close();
        QTRY_COMPARE(rows(), (QStringList{"tinyport2||||2.1.0 (x64-linux)", "fmt||||"}));
        QVERIFY(error->isHidden());
        QTest::qWait(300);
        tool.waitUntilQuiet();
        QCOMPARE(tool.calls().count(QStringLiteral("list")), lists + 1);
    }
};

TARNWICK_TEST_MAIN(TestProject)
#include "TestProject.moc"

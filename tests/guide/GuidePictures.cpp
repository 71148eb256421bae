// Renders the user guide's pictures from the real window over the tool double (scripts/guide-pictures):
// each function leaves one PNG, cropped to the window or the dialog it shows, in TARNWICK_GUIDE_DIR.
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/AppStyle.h"
#include "app/Look.h"
#include "app/Settings.h"
#include "failures/UIFailureDialog.h"
#include "pages/UIInstallPackage.h"
#include "project/UIProjectPage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>

// Qt Test runs the private slots one by one. A slot prepares appSettings and files, starts the
// window, mostly through startOnTool(), brings a page or dialog into the wanted state and hands
// the widget to save(). The fixture's window, the tool double and the global appSettings are
// shared by the helpers, so settings a picture needs must be set before the window starts. A
// failed QVERIFY inside a helper leaves only that helper; the slot that called it goes on.
class GuidePictures : public QObject, public WindowFixture
{
    Q_OBJECT

    // Everything the window asked of the tool has come, and what it drew is on screen.
    void settle()
    {
        tool.waitUntilQuiet();
        // qWait keeps the event loop running, so pending paints and short timers are handled
        // before the grab.
        QTest::qWait(400);
    }
    void save(QWidget *widget, const char *name)
    {
        // shownDialog() gives null when nothing appeared in time; that fails the test here instead
        // of being dereferenced below.
        QVERIFY(widget);
        // A window started at 1100 x 700 is saved at 1000 x 700. Narrower dialogs keep their
        // width, and so do child widgets, whose size belongs to their layout. The resize comes
        // before settle() so that the new layout is drawn by the time of the grab.
        if (widget->isWindow() && widget->width() > 1000) // the guide's width
            widget->resize(1000, widget->height());
        settle();
        const QString dir = qEnvironmentVariable("TARNWICK_GUIDE_DIR", QStringLiteral("."));
        const QString path = dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        // The save fails when the folder does not exist, and the message then shows the path that
        // was tried.
        QVERIFY2(widget->grab().save(path), qPrintable(path));
    }
    // The window on the tool double, its lists filled, at the guide's size.
    void startOnTool(const QString &control = QString())
    {
        // The tool's control text and the path to it are set before startWindow(), so the window
        // finds them from its start.
        tool.setControl(control);
        appSettings.archeTypes = QStringList{"x64-linux", "arm64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        appSettings.vcpkgPath = tool.program();
        startWindow();
        window->resize(1100, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        settle();
    }
    // The tab that holds the page.
    void showTab(QWidget *page)
    {
        // The page may be the tab's own widget or lie deeper inside it, so both cases are
        // compared.
        auto *tabs = window->findChild<QTabWidget *>();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page))
                tabs->setCurrentIndex(i);
    }
    void selectFirst(QTreeView *view, const QString &name)
    {
        // Searches the first column of the top-level rows for the whole text: "libpng" does not
        // stop at "libpng-extra". Without a match the current row stays as it was.
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (!found.isEmpty())
            view->setCurrentIndex(found.first());
    }
    // The newest dialog of that class the window opened, once it shows.
    template <typename Dialog = QDialog> Dialog *shownDialog(const char *objectName = nullptr)
    {
        // Stays null until a visible dialog matches, which is also the result after 10 seconds.
        // With several matches the last in the window's child order wins.
        Dialog *found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                const auto all = window->findChildren<Dialog *>();
                for (Dialog *d : all)
                    if (d->isVisible() && (!objectName || d->objectName() == QLatin1String(objectName)))
                        found = d;
                return found != nullptr;
            },
            10000);
        return found;
    }
    void trigger(const char *action)
    {
        auto *a = window->findChild<QAction *>(QLatin1String(action));
        QVERIFY2(a, action);
        // shownDialog() can only look once this returns, so the action must open its dialog
        // without blocking; an exec() would hold the slot here until the dialog closed.
        a->trigger();
    }

private slots:
    void initTestCase()
    {
        setUpWindowTests(this);
        // As the program looks when it runs: its style and dark palette.
        QApplication::setStyle(new AppStyle);
        // Set after the style, because a change of style can put the palette back to default
        // colours.
        QApplication::setPalette(darkPalette());
    }
    // Qt Test calls init() and cleanup() around each data row as well, so the rows of a _data slot
    // do not share a window.
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    void firstStart()
    {
        // startOnTool() is left out here because it would fill in the triplets and the tool's
        // path; this picture needs the default settings.
        appSettings = Settings();
        startWindow();
        window->resize(1100, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        save(window.data(), "first-start");
    }

    void pages()
    {
        startOnTool();
        showTab(page("widget"));
        // Typed keys rather than setText(), so that the field also reports the text as edited by
        // the user.
        QTest::keyClicks(filterEdit(), QStringLiteral("png"));
        tick(QStringLiteral("libpng"));
        selectFirst(ports().tree(), QStringLiteral("libpng"));
        save(window.data(), "pages");
    }

    void plans()
    {
        startOnTool();
        showTab(page("widget"));
        // The added line puts tinyapp in the list, so that it can be filtered for and ticked
        // below.
        deliver(Search, fixtureLines("search-term.txt") +
                            QStringList{"tinyapp                  1.2.0            Offline test port"});
        QTest::keyClicks(filterEdit(), QStringLiteral("tinyapp"));
        tick(QStringLiteral("tinyapp"));
        // The port must be ticked first, since the plan is made for what is marked.
        button("widget")->click();
        save(planDialog(), "plans");
    }

    void failures()
    {
        startOnTool();
        VCPKGProcess::install(QStringLiteral("failport:x64-linux"));
        auto *failure = window->findChild<QLabel *>(QStringLiteral("label_failure"));
        // The install runs in its own process, so the label is polled for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(failure->isVisible(), 20000);
        settle();
        save(window.data(), "failures-window");
        QTest::mouseClick(failure, Qt::LeftButton);
        // Asks for the class by name, so another visible dialog of the window cannot be taken for
        // it.
        save(shownDialog<UIFailureDialog>(), "failures");
    }

    void closing()
    {
        startOnTool(QStringLiteral("install.hang=1"));
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        // A fixed wait instead of settle(), which waits for a quiet tool while this install is
        // told to hang.
        QTest::qWait(800);
        // Armed before close(), because close() does not return while the question is open. The
        // timer fires in the box's own event loop, takes the picture and presses the button that
        // lets close() return.
        QTimer::singleShot(600, this, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (box) {
                box->grab().save(qEnvironmentVariable("TARNWICK_GUIDE_DIR", QStringLiteral(".")) +
                                 QStringLiteral("/closing.png"));
                if (auto *keep = box->findChild<QPushButton *>(QStringLiteral("button_keepWorking")))
                    keep->click();
            }
        });
        window->close();
        // The install is still hanging after the window stayed open, so it is ended here.
        VCPKGProcess::instance()->stop();
        // The grab's result is not seen inside the timer, so the file stands for it; with no box
        // on screen none is written.
        QVERIFY(QFile::exists(qEnvironmentVariable("TARNWICK_GUIDE_DIR", QStringLiteral(".")) +
                              QStringLiteral("/closing.png")));
    }

    void installed()
    {
        startOnTool();
        deliver(List, fixtureLines("list-with-features.txt"));
        showTab(page("installPackage"));
        QTreeWidget *t = tree("installPackage");
        // The row counts are checked first, so a shorter list still gives a picture instead of a
        // null item.
        if (t->topLevelItemCount() > 1)
            t->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        if (t->topLevelItemCount() > 0)
            t->setCurrentItem(t->topLevelItem(0));
        save(window.data(), "installed");
    }

    void dependencies()
    {
        startOnTool();
        // Added before qt5-base is selected, so the ports are there when its details are asked
        // for.
        tool.addRegistryPorts();
        deliver(Search, fixtureLines("search.txt"));
        showTab(page("widget"));
        QTest::keyClicks(filterEdit(), QStringLiteral("qt5-base"));
        selectFirst(ports().tree(), QStringLiteral("qt5-base"));
        save(window.data(), "dependencies");
    }

    void project()
    {
        // Deleted with its files when the slot returns, so the picture has to be taken before
        // that.
        QTemporaryDir projects;
        const QString folder = projects.filePath(QStringLiteral("demo-app"));
        QDir().mkpath(folder);
        QFile::copy(fixturePath(QStringLiteral("manifest-after-add-feature.json")), folder + "/vcpkg.json");
        // QFile::copy also copies the permissions, and a read-only fixture would give a manifest
        // that cannot be edited.
        QFile::setPermissions(folder + "/vcpkg.json", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        appSettings.project = folder;
        startOnTool();
        showTab(window->findChild<UIProjectPage *>());
        save(window.data(), "project");
    }

    // A project with a registry of its own: the registries under its dependencies.
    void registries()
    {
        QTemporaryDir projects;
        const QString folder = projects.filePath(QStringLiteral("demo-app"));
        QDir().mkpath(folder);
        QFile::copy(fixturePath(QStringLiteral("manifest-after-add-feature.json")), folder + "/vcpkg.json");
        QFile::copy(fixturePath(QStringLiteral("registry-project-vcpkg-configuration.json")),
                    folder + "/vcpkg-configuration.json");
        for (const char *file : {"/vcpkg.json", "/vcpkg-configuration.json"})
            QFile::setPermissions(folder + QLatin1String(file),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        appSettings.project = folder;
        startOnTool();
        showTab(window->findChild<UIProjectPage *>());
        // Only this view is saved, not the window around it; as a child widget it is not resized
        // by save().
        save(window->findChild<QWidget *>(QStringLiteral("UIRegistriesView")), "registries");
    }

    // The example style sheet beside the program, as a user would start from it.
    void styleSheets()
    {
        // Goes to the working folder under a relative name. QFile::copy does not overwrite, so a
        // style.qss already there fails the test.
        QVERIFY(QFile::copy(QStringLiteral(STYLE_EXAMPLE), QStringLiteral("style.qss")));
        QCOMPARE(reloadStyleSheet(), QString());
        startOnTool();
        showTab(page("widget"));
        save(window.data(), "settings");
        // The window goes first, so that it is not styled again when the sheet is taken away.
        // Removing the file and reloading gives the later slots their plain look back.
        window.reset();
        QFile::remove(QStringLiteral("style.qss"));
        reloadStyleSheet();
    }

    void dialogsFromTheMenu_data()
    {
        // "action" is the object name that trigger() looks up and "picture" the file name without
        // its ending: the disk usage row triggers diskUsageAction and leaves diskusage.png.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("picture");
        QTest::newRow("binary caches") << "binaryCachesAction"
                                       << "binarycaches";
        QTest::newRow("downloads through a mirror") << "assetSourcesAction"
                                                    << "assetsources";
        QTest::newRow("use in CMake") << "useInCMakeAction"
                                      << "cmakeusage";
        QTest::newRow("registry update") << "updateRegistryAction"
                                         << "registryupdate";
        QTest::newRow("disk usage") << "diskUsageAction"
                                    << "diskusage";
        QTest::newRow("about") << "aboutAction"
                               << "about";
    }

    void dialogsFromTheMenu()
    {
        QFETCH(QString, action);
        QFETCH(QString, picture);
        startOnTool();
        // The temporary byte array lives until the end of the statement, so the pointer holds for
        // the whole call.
        trigger(action.toLatin1().constData());
        save(shownDialog(), picture.toLatin1().constData());
    }

    void dialogsFromInstalledPackages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("licenses") << "pushButton_licenses"
                                  << "licenses";
        QTest::newRow("export") << "pushButton_export"
                                << "export";
    }

    void dialogsFromInstalledPackages()
    {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        startOnTool();
        showTab(page("installPackage"));
        // The fetched string hides the fixture's button() in this slot, so the button is looked up
        // on the page by its object name.
        page("installPackage")->findChild<QPushButton *>(button)->click();
        save(shownDialog(), picture.toLatin1().constData());
    }

    void why()
    {
        // The package database is written and closed before the window starts. tinyapp depends on
        // tinyport, so asking why tinyport is installed has an answer, and installedByName marks
        // tinyapp as the one the user chose.
        QDir(tool.folder()).mkpath(QStringLiteral("installed/vcpkg"));
        QFile status(tool.folder() + QStringLiteral("/installed/vcpkg/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.write(
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux\nStatus: install ok installed\n\n"
            "Package: tinyapp\nVersion: 1.2.0\nDepends: tinyport\nArchitecture: x64-linux\n"
            "Status: install ok installed\n");
        status.close();
        appSettings.installedByName = QStringList{"tinyapp:x64-linux"};
        startOnTool();
        showTab(page("installPackage"));
        // Emits the page's signal directly, without going through the control that normally sends
        // it.
        emit window->findChild<UIInstallPackage *>()->whyRequested(QStringLiteral("tinyport:x64-linux"));
        save(shownDialog(), "why");
    }

    void triplets()
    {
        startOnTool();
        showTab(page("widget_2"));
        save(window.data(), "architecture");
        page("widget_2")->findChild<QPushButton *>(QStringLiteral("pushButton_newTriplet"))->click();
        save(shownDialog(), "triplets");
    }

    void commandOutput()
    {
        startOnTool();
        showTab(window->findChild<QWidget *>(QStringLiteral("tab_3")));
        save(window.data(), "command-output");
    }

    // The window in Japanese, from the catalogues the build made.
    void japanese()
    {
        // The application does not own its translators, so both must live until they are removed
        // below. The last one installed is asked first, which puts the program's own texts before
        // Qt's.
        QTranslator qt, own;
        QVERIFY(qt.load(QStringLiteral("qt_ja.qm"), QStringLiteral(TRANSLATIONS_BUILD_DIR)));
        QVERIFY(own.load(QStringLiteral("main_ja.qm"), QStringLiteral(TRANSLATIONS_BUILD_DIR)));
        QCoreApplication::installTranslator(&qt);
        QCoreApplication::installTranslator(&own);
        // Started after the translators are installed, so the widgets are built with Japanese
        // texts.
        startOnTool();
        showTab(page("widget"));
        save(window.data(), "japanese");
        // The window is destroyed before the translators go, so it does not have to handle the
        // language change; the later slots see the original texts.
        window.reset();
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
TARNWICK_TEST_MAIN(GuidePictures)
#include "GuidePictures.moc"

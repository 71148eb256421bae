// The details pane of both package pages, against the tool double.
#include "FakeTool.h"
#include "PortRows.h"
#include "TestMain.h"

#include "app/Settings.h"
#include "details/UIPackageDetails.h"
#include "formats/PackageInfoParser.h"
#include "pages/PortListModel.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainWindow.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUrl>

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // Has to be a slot that takes one QUrl: QDesktopServices finds the handler by its name through
    // the meta-object and calls it instead of opening the address.
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Each test drives a real main window. Lists are handed in through the runner's result signal,
// while the details and trees that follow a selection are asked of the tool double. The pages are
// looked up in the window on every use, so a test may replace the window and go on.
class TestDetails : public QObject
{
    Q_OBJECT
    FakeTool tool;
    // Empty between tests. Destroying the window is also what makes the pages store their layouts,
    // which the splitter test relies on.
    QScopedPointer<UIMainWindow> window;

    QWidget *availablePage() const { return window->findChild<UIAvailablePackages *>(); }
    QWidget *installedPage() const { return window->findChild<UIInstallPackage *>(); }
    // Works for both pages, though the installed one has a QTreeWidget: that class derives from
    // QTreeView, so the lookup by base type finds it.
    static QTreeView *treeOf(QWidget *page) { return page->findChild<QTreeView *>("treeWidget"); }
    static QString currentName(QWidget *page)
    {
        // With no current row the index is invalid and this gives an empty string.
        return treeOf(page)->currentIndex().siblingAtColumn(0).data().toString();
    }
    static QTextBrowser *detailsOf(QWidget *page) { return page->findChild<QTextBrowser *>("text_details"); }
    static void deliver(CommandType type, const QStringList &lines)
    {
        // The result signal is emitted as if the tool had just ended, with a default status. The
        // pages fill their lists from it without any process, so the tool's record of calls stays
        // free of list commands.
        emit VCPKGProcess::instance()->executeResult(type, lines, CommandStatus());
    }
    void select(QWidget *page, const QString &name)
    {
        QAbstractItemModel *model = treeOf(page)->model();
        // An exact match is needed, since "tinyapp" is also the start of "tinyapp[gui]". Only
        // top-level rows are searched, and value(0) gives an invalid index when there is no hit.
        const QModelIndex row =
            model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
        QVERIFY2(row.isValid(), qPrintable(name));
        // Changing the current index is what a click or an arrow key does. Choosing the row that
        // is already current changes nothing and so asks nothing.
        treeOf(page)->setCurrentIndex(row);
    }
    // The details' own queries: about the rows selected, not the ports their trees pull in.
    static QStringList queries(const FakeTool &tool)
    {
        // Anchored at both ends, so a tree's question about several ports is left out:
        // "x-package-info --x-json slowport tinyport tinyport2" does not match, as the name must
        // end the line.
        static const QRegularExpression rows(QStringLiteral(
            "^x-package-info --x-json (--x-installed \\S+:x64-linux|tinyapp|directxtex|zlib|nosuchport)$"));
        return tool.calls().filter(rows);
    }

private slots:
    void init()
    {
        // The captures are of an x64-linux machine: its triplet the tool's default on any.
        qputenv("VCPKG_DEFAULT_TRIPLET", "x64-linux");
        // Default settings for every test, so that splitter sizes stored by one window do not
        // shape the next.
        appSettings = Settings();
        tool.reset();
        tool.use(App::startupPath());
        appSettings.vcpkgPath.clear();
        window.reset(new UIMainWindow);
        window->start();
        // Delivered only once the window has started and its pages listen. The feature row has no
        // version column, and "nosuchport" is in the list although the tool double knows nothing
        // of it, which the tests for empty details need.
        deliver(Search, {"tinyapp                  1.2.0            Offline test port",
                         "tinyapp[gui]                              Build the graphical front end",
                         "directxtex               2026-05-07       DirectXTex texture processing library",
                         "nosuchport               1.0              not known to the tool",
                         "zlib                     1.3.2#2          A compression library"});
    }

    void cleanup()
    {
        // Queries still running are left to end before the window goes, so that none of them runs
        // on into the next test and its record of calls.
        tool.waitUntilQuiet();
        window.reset();
    }

    void portWithDependenciesAndAFeature()
    {
        select(availablePage(), QStringLiteral("tinyapp"));
        QTextBrowser *text = detailsOf(availablePage());
        // The list has only the short "Offline test port". The longer sentence comes with the
        // tool's answer, so seeing it proves that the answer has arrived.
        QTRY_VERIFY(
            text->toPlainText().contains(QLatin1String("Offline test port that depends on tinyport")));
        const QString shown = text->toPlainText();
        QVERIFY(!shown.contains(QLatin1String("(version"))); // no manifest scheme names
        for (const char *part : {"1.2.0", "MIT", "tinyport2[extra]", "gui: Build the graphical front end",
                                 "slowport", "https://example.org/tinyapp"})
            QVERIFY2(shown.contains(QLatin1String(part)), part);
        // The plain text would contain the address even if it were no link, hence the look at the
        // markup.
        QVERIFY(text->toHtml().contains(QLatin1String("href=\"https://example.org/tinyapp\"")));
        QCOMPARE(queries(tool), QStringList{"x-package-info --x-json tinyapp"});
        // A feature row shows its port, from the answer already there.
        select(availablePage(), QStringLiteral("tinyapp[gui]"));
        // No wait: the feature row has to be served at once from the port's answer, and the
        // unchanged count of queries confirms it.
        QVERIFY(text->toPlainText().contains(QLatin1String("Offline test port")));
        QCOMPARE(queries(tool).size(), 1);
    }

    // A filter that hides the selected row takes its details with it.
    void detailsOfARowTheFilterHid()
    {
        select(availablePage(), QStringLiteral("zlib"));
        QTextBrowser *text = detailsOf(availablePage());
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("zlib")));
        auto *filter = availablePage()->findChild<QLineEdit *>("lineEdit");
        // Typed key by key, so the filter is applied to each partial text as it is for a user.
        QTest::keyClicks(filter, QStringLiteral("tinyapp"));
        QVERIFY(!PortRows(availablePage()).shown(QStringLiteral("zlib")));
        // The current row is cleared, not moved to a neighbour, which would show the details of a
        // package nobody chose.
        QVERIFY(!treeOf(availablePage())->currentIndex().isValid());
        QCOMPARE(text->toPlainText(), QStringLiteral("Select a package to see its details."));
        // A row still shown keeps its details.
        select(availablePage(), QStringLiteral("tinyapp"));
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("Offline test port")));
        // Appended to what is there, the filter now reads "tinyapp[gui". Only the feature row
        // contains that, so the selected port row is hidden.
        QTest::keyClicks(filter, QStringLiteral("[gui"));
        QTRY_VERIFY(!text->toPlainText().contains(QLatin1String("Offline test port")));
        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("tiny"));
        select(availablePage(), QStringLiteral("tinyapp"));
        // Goes from "tiny" to "tinya", which still matches tinyapp: filtering again must not drop
        // a selection that stays in sight.
        QTest::keyClick(filter, Qt::Key_A);
        QCOMPARE(currentName(availablePage()), QStringLiteral("tinyapp"));
    }

    void versionDateSupportsAndPlatformDependencies()
    {
        select(availablePage(), QStringLiteral("directxtex"));
        QTextBrowser *text = detailsOf(availablePage());
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("DirectXTex texture processing library")));
        const QString shown = text->toPlainText();
        // The pane gives a platform condition as written and does not judge it, so "dx11 (only on
        // windows & !xbox)" is listed on a linux triplet too. The dependency tree, in contrast,
        // leaves out what does not apply.
        for (const char *part :
             {"2026-05-07", "(windows & !arm32) | linux", "directx-headers (only on mingw | linux)",
              "vcpkg-cmake (host)", "dx11 (only on windows & !xbox)",
              "https://github.com/microsoft/DirectXTex/wiki"})
            QVERIFY2(shown.contains(QLatin1String(part)), part);
        select(availablePage(), QStringLiteral("zlib"));
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("1.3.2#2")));
    }

    void unknownPortHasNoDetails()
    {
        select(availablePage(), QStringLiteral("nosuchport"));
        // Compared as a whole, because this text is for a port the tool does not know. A query
        // that failed has another message, which names the port.
        QTRY_COMPARE(detailsOf(availablePage())->toPlainText(), QStringLiteral("no details"));
    }

    void installedPackageWithUsage()
    {
        deliver(List, fixtureLines("list-with-features.txt"));
        select(installedPage(), QStringLiteral("tinyapp:x64-linux"));
        QTextBrowser *text = detailsOf(installedPage());
        // The pane fills in two steps. The installed package's answer comes first, with its
        // version and usage; the port's description, licence and features join it after a second
        // query.
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("Installed version")));
        QVERIFY(text->toPlainText().contains(QLatin1String("find_path(TINYAPP_INCLUDE_DIRS \"tinyapp.h\")")));
        // Then the port's own details beside what is installed of it: as rich as the available page's.
        QTRY_COMPARE(queries(tool), (QStringList{"x-package-info --x-json --x-installed tinyapp:x64-linux",
                                                 "x-package-info --x-json tinyapp"}));
        QTRY_VERIFY(
            text->toPlainText().contains(QLatin1String("Offline test port that depends on tinyport")));
        const QString shown = text->toPlainText();
        // Checked again after the second answer, which must add to what is shown of the installed
        // package and not replace it.
        QVERIFY(shown.contains(QLatin1String("Installed version")));
        QVERIFY(shown.contains(QLatin1String("MIT")));
        QVERIFY2(shown.contains(QLatin1String("tinyport2[extra]")),
                 qPrintable(shown)); // a dependency keeps its features
        QVERIFY(shown.contains(QLatin1String("Build the graphical front end"))); // the port's features
        // Why it is here and why it built: links in sight, not only in the row's menu.
        auto *why = installedPage()->findChild<QLabel *>("label_why");
        // isHidden() and not isVisible(): the window is never shown in this test, so nothing in it
        // is visible, while isHidden() still tells whether the page hid the label itself.
        QVERIFY(why && !why->isHidden());
        QVERIFY(why->text().contains(QLatin1String("Why is it here?")));
        // A spy needs the class that declares the signal, and the helper returns a plain QWidget,
        // hence the cast.
        QSignalSpy asked(qobject_cast<UIInstallPackage *>(installedPage()), &UIInstallPackage::whyRequested);
        QSignalSpy built(qobject_cast<UIInstallPackage *>(installedPage()),
                         &UIInstallPackage::whyBuiltRequested);
        // Stands in for a click on each link. The string is the link's target, by which the page
        // decides which of its two signals to send.
        emit why->linkActivated(QStringLiteral("why"));
        emit why->linkActivated(QStringLiteral("built"));
        // value(0) gives an empty entry when nothing was emitted, so a missing signal fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(asked.value(0).value(0).toString(), QStringLiteral("tinyapp:x64-linux"));
        QCOMPARE(built.value(0).value(0).toString(), QStringLiteral("tinyapp:x64-linux"));
        QVERIFY(availablePage()->findChild<QLabel *>("label_why")->isHidden());
        QVERIFY(shown.contains(QLatin1String("x64-linux")));
        auto *copy = installedPage()->findChild<QPushButton *>("button_copyUsage");
        QVERIFY(!copy->isHidden());
        copy->click();
        // The clipboard has to begin with the usage text itself, with none of the headings or
        // details that surround it in the pane.
        QVERIFY(QApplication::clipboard()->text().startsWith(QLatin1String("tinyapp is header-only")));
        QVERIFY(QApplication::clipboard()->text().contains(
            QLatin1String("target_include_directories(main PRIVATE")));
    }

    void linksOpenInTheBrowserOnly()
    {
        UrlRecorder browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        // The file scheme is taken over too. Otherwise a file link that was let through would go
        // to the desktop and leave no trace in the recorder.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        select(availablePage(), QStringLiteral("tinyapp"));
        QTextBrowser *text = detailsOf(availablePage());
        QTRY_VERIFY(text->toHtml().contains(QLatin1String("href=")));
        // The signal is emitted directly, so the page's own choice of schemes is tested even for
        // an address that its text does not contain.
        emit text->anchorClicked(QUrl(QStringLiteral("https://example.org/tinyapp")));
        emit text->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        // The handlers hold for the whole process. They are removed before the comparison, because
        // a comparison that fails returns at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/tinyapp"))});
        QVERIFY(text->toPlainText().contains(QLatin1String("Offline test port"))); // the pane stayed
    }

    void toolTextIsNeverMarkup()
    {
        // Built by hand, without the tool: each field holds text that would act as markup or as a
        // link if it were inserted as it is.
        PackageDetails d;
        d.name = QStringLiteral("evil<b>");
        d.description =
            QStringList(QStringLiteral("<img src=x onerror=alert(1)> & <a href=\"file:///etc\">here</a>"));
        d.homepage = QStringLiteral("javascript:alert(1)");
        d.documentation = QStringLiteral("file:///etc/passwd");
        const QString html = packageDetailsHtml(d);
        QVERIFY(!html.contains(QLatin1String("<img")));
        QVERIFY(!html.contains(QLatin1String("<b>evil")));
        // Only the link is ruled out. An address with another scheme may still appear as text.
        QVERIFY(!html.contains(QLatin1String("href=\"javascript")));
        QVERIFY(!html.contains(QLatin1String("href=\"file")));
        // The text must survive in escaped form; dropping it would satisfy the checks above but
        // hide what the port says.
        QVERIFY(html.contains(QLatin1String("&lt;img src=x")));
    }

    // The tool answers these at once while an install holds its lock.
    // Also with Qt's global pool down to one thread, as on a one-processor machine.
    void detailsDuringASlowInstall()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        // With a single thread, any work that sat in the pool for as long as the install runs
        // would keep the details from ever being fetched.
        pool->setMaxThreadCount(1);
        // The install hangs for 10 seconds and the wait below gives up after 8, so details that
        // came only once the install had ended would be too late.
        tool.setControl(QStringLiteral("install.hang_ms=10000"));
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        select(availablePage(), QStringLiteral("tinyapp"));
        // qWaitFor() returns its result where QTRY_VERIFY would leave the function. The thread
        // count has to be restored before a failure may end the test, as the pool is shared by the
        // whole process.
        const bool shown = QTest::qWaitFor(
            [this] {
                // Both halves are awaited: the description, and the label without its "asking"
                // suffix, which means that the tree is complete.
                return detailsOf(availablePage())
                           ->toPlainText()
                           .contains(QLatin1String("Offline test port")) &&
                       availablePage()->findChild<QLabel *>("label_dependencies")->text() ==
                           QStringLiteral("Dependencies");
            },
            8000);
        pool->setMaxThreadCount(threads);
        QVERIFY(shown);
        QVERIFY(availablePage()->findChild<QTreeWidget *>("tree_dependencies")->topLevelItemCount() == 1);
        // A negative end means that the install still runs, so everything above was answered
        // beside it.
        QVERIFY2(tool.spans().first().end < 0, "the install had already ended");
        VCPKGProcess::instance()->stop();
    }

    // Required by: the installed packages that depend on this one, each a link to it.
    void requiredByLinksSelectThePackage()
    {
        deliver(List, fixtureLines("list-with-features.txt"));
        select(installedPage(), QStringLiteral("tinyport:x64-linux"));
        QTextBrowser *text = detailsOf(installedPage());
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("Required by")));
        QVERIFY(text->toPlainText().contains(QLatin1String("tinyapp:x64-linux")));
        // The tool said nothing of the installed package: its port's details stand in, and its tree is
        // complete.
        QTRY_VERIFY(
            text->toPlainText().contains(QLatin1String("Port tinyport as the registry's tree shows it")));
        QTRY_COMPARE(installedPage()->findChild<QLabel *>("label_dependencies")->text(),
                     QStringLiteral("Dependencies"));
        // An installed package's tree is of the features it was built with.
        select(installedPage(), QStringLiteral("tinyport2:x64-linux"));
        auto *tree = installedPage()->findChild<QTreeWidget *>("tree_dependencies");
        QTRY_VERIFY(tree->topLevelItemCount() == 1);
        // The name selected has no feature in it. "extra" comes from the installed list, so the
        // tree shows what was built and not the port's defaults.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("tinyport2[extra]"));
        // A "package:" link stays inside the window: what follows the scheme is the name of a row,
        // and following it changes the selection at once.
        emit text->anchorClicked(QUrl(QStringLiteral("package:tinyapp:x64-linux")));
        QCOMPARE(currentName(installedPage()), QStringLiteral("tinyapp:x64-linux"));
        QTRY_VERIFY(text->toPlainText().contains(QLatin1String("Installed version")));
        // The wait before this is for tinyapp's own text, so the missing heading is not just a
        // pane that has not been filled yet. No installed package depends on tinyapp.
        QVERIFY(!text->toPlainText().contains(QLatin1String("Required by")));
    }

    // The whole tree a port pulls in, shown beside its details while a build holds the tool's lock.
    void dependencyTreesDuringABuild()
    {
        tool.addRegistryPorts(); // as a clone of the tool has them
        deliver(Search, {"tinyapp                  1.2.0            Offline test port",
                         "tinyapp[gui]                              Build the graphical front end",
                         "qt5-base                 5.15.19          Qt Base"});
        deliver(List, fixtureLines("list-with-features.txt"));
        // Set before the install starts. The "child" note awaited below says that the build is
        // under way, and only then are the trees asked for.
        tool.setControl(tool.lockingInstallControl());
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QTRY_COMPARE(tool.notes(QStringLiteral("child")).size(), 1);
        auto *tree = availablePage()->findChild<QTreeWidget *>("tree_dependencies");
        QVERIFY(tree);
        // On screen, the list keeps its size when the tree comes: the next row clicked is where it was.
        window->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        // Sizes and isVisible() mean something only in a window that is shown and laid out, so
        // this test needs a real one.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // Taken before anything is selected, while there is no tree yet, to compare with once it
        // has appeared.
        const QRect listBefore = treeOf(availablePage())->geometry();
        select(availablePage(), QStringLiteral("tinyapp[gui]"));
        // The three children are slowport, tinyport and tinyport2, sorted by name, so indexes 1
        // and 2 below are the last two.
        QTRY_VERIFY(tree->isVisible() && tree->topLevelItemCount() == 1 &&
                    tree->topLevelItem(0)->childCount() == 3);
        QCOMPARE(treeOf(availablePage())->geometry(), listBefore);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("tinyapp[gui]"));
        QCOMPARE(root->child(1)->text(0), QStringLiteral("tinyport"));
        QCOMPARE(root->child(1)->text(1), QStringLiteral("installed"));
        QCOMPARE(root->child(2)->text(0), QStringLiteral("tinyport2[extra]"));
        select(availablePage(), QStringLiteral("qt5-base"));
        auto *label = availablePage()->findChild<QLabel *>("label_dependencies");
        // The root names the features that are in force: "openssl" was not in the row selected but
        // is on by default.
        QTRY_COMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("qt5-base[openssl]"));
        QTRY_COMPARE(label->text(),
                     QStringLiteral("Dependencies")); // zlib, outside the registry's folder, answered
        QCOMPARE(tree->topLevelItem(0)->childCount(), 16);
        // Searches all levels. value(0) gives null when nothing is found, which the check below
        // tests before it uses the item.
        QTreeWidgetItem *zlib =
            tree->findItems(QStringLiteral("zlib"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(zlib && zlib->childCount() == 2);
        QCOMPARE(zlib->child(0)->text(1), QStringLiteral("host"));
        // This note stands in the second column of an entry whose subtree appears earlier. More
        // than ten of them show that shared dependencies are expanded once and not each time.
        QVERIFY(tree->findItems(QStringLiteral("its dependencies are shown above"),
                                Qt::MatchExactly | Qt::MatchRecursive, 1)
                    .size() > 10);
        // The install is looked up by its arguments, since the record of spans also holds the
        // queries made beside it.
        const QList<FakeTool::Span> spans = tool.spans();
        QVERIFY2(
            std::any_of(spans.begin(), spans.end(),
                        [](const FakeTool::Span &s) { return s.args.startsWith("install ") && s.end < 0; }),
            "the build had already ended");
        QVERIFY(tool.calls().filter(QStringLiteral("depend-info")).isEmpty()); // it would wait for the lock
        VCPKGProcess::instance()->stop();
    }

    // A Stop while the tree's questions are out: the tree still ends complete.
    void aStopLeavesNoTreeAsking()
    {
        deliver(List, fixtureLines("list-with-features.txt"));
        // Each query takes 800 ms, which leaves time to stop while the tree's questions are still
        // unanswered.
        tool.setControl(tool.lockingInstallControl() + QStringLiteral("x-package-info.delay_ms=800\n"));
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QTRY_COMPARE(tool.notes(QStringLiteral("child")).size(), 1);
        select(installedPage(), QStringLiteral("tinyapp:x64-linux"));
        auto *label = installedPage()->findChild<QLabel *>("label_dependencies");
        // Seeing this text proves that questions are out. Without the wait the stop could come
        // before them or after them, and the test would show nothing.
        QTRY_COMPARE(label->text(), QStringLiteral("Dependencies (asking vcpkg…)"));
        VCPKGProcess::instance()->stop();
        // Longer than the 5 seconds QTRY_VERIFY allows by default, as a build has to be brought
        // down here.
        QTRY_VERIFY_WITH_TIMEOUT(!VCPKGProcess::instance()->isBusy(), 10000);
        tool.waitUntilQuiet();
        QTRY_COMPARE(label->text(), QStringLiteral("Dependencies"));
    }

    // The tool gave nothing for the selected port: its tree does not wait for ever.
    void aTreeWithoutAnAnswerIsNotLeftAsking()
    {
        tool.setControl(QStringLiteral("x-package-info.file=none\nx-package-info.crash=1\n"));
        select(availablePage(), QStringLiteral("tinyapp"));
        // A failed query is told apart from an unknown port: the message names the port and says
        // that the tool gave nothing.
        QTRY_COMPARE(detailsOf(availablePage())->toPlainText(),
                     QStringLiteral("vcpkg gave no details for tinyapp."));
        auto *widget = availablePage()->findChild<QWidget *>("widget_dependencies");
        // The whole tree area goes, so that no label is left behind that says it is asking.
        QVERIFY(widget->isHidden());
        // Asked again when chosen again, and answered this time.
        tool.setControl(QString());
        // Another row has to be chosen in between, because selecting the current row again is no
        // change and would start no query.
        select(availablePage(), QStringLiteral("zlib"));
        select(availablePage(), QStringLiteral("tinyapp"));
        QTRY_VERIFY(detailsOf(availablePage())->toPlainText().contains(QLatin1String("Offline test port")));
        QTRY_COMPARE(availablePage()->findChild<QLabel *>("label_dependencies")->text(),
                     QStringLiteral("Dependencies"));
    }

    void quickSelectionsStartNoPileOfQueries()
    {
        tool.setControl(QStringLiteral("x-package-info.delay_ms=150"));
        QStringList names{"tinyapp", "directxtex", "zlib", "nosuchport"};
        // Twenty selections with no event loop between them. The last is number 19, and 19 % 4 is
        // 3, so "nosuchport" is the one whose details must be shown in the end.
        for (int i = 0; i < 20; ++i)
            select(availablePage(), names.at(i % names.size()));
        QTRY_VERIFY(detailsOf(availablePage())->toPlainText().contains(QLatin1String("no details")));
        tool.waitUntilQuiet();
        // At most two: one query that started before the rest of the selections, and one for the
        // row that was current at the end. Those passed over in between must never reach the tool.
        QVERIFY2(queries(tool).size() <= 2, qPrintable(queries(tool).join(QLatin1Char('|'))));
    }

    void splitterSizesAreRemembered()
    {
        window->resize(800, 600);
        window->show();
        window->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        auto *splitter = availablePage()->findChild<QSplitter *>("splitter_details");
        // A splitter has no useful sizes until it is laid out, so its height is awaited before it
        // is divided.
        QTRY_VERIFY(splitter->height() > 300);
        splitter->setSizes({120, splitter->height() - 120});
        // Read back and not taken from the numbers set, since a splitter adjusts them to its
        // handle and to the least sizes of its children.
        const QList<int> chosen = splitter->sizes();
        window.reset(); // the pages store their layouts
        // Both pages must have stored something, the installed one too, although its tab was never
        // opened here.
        QVERIFY(!appSettings.detailsAva.isEmpty());
        QVERIFY(!appSettings.details.isEmpty());
        window.reset(new UIMainWindow);
        window->start();
        // The same size as before: in a window of another size the splitter would share out the
        // room anew and the numbers would differ.
        window->resize(800, 600);
        window->show();
        window->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        splitter = availablePage()->findChild<QSplitter *>("splitter_details");
        QTRY_COMPARE(splitter->sizes(), chosen);
    }

    // The room goes to what is read: at the usual first size the details and
    // a tree of five rows; with room to spare, the descriptions.
    void theWindowsRoomGoesToTheContent()
    {
        tool.addRegistryPorts();
        deliver(Search, {"tinyapp                  1.2.0            Offline test port",
                         "qt5-base                 5.15.19          Qt Base",
                         "zlib                     1.3.2#2          A compression library"});
        deliver(List, fixtureLines("list-with-features.txt"));
        window->resize(800, 600);
        window->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        select(availablePage(), QStringLiteral("qt5-base"));
        auto *tree = availablePage()->findChild<QTreeWidget *>("tree_dependencies");
        QTRY_VERIFY(tree->isVisible() && tree->topLevelItemCount() == 1 &&
                    tree->topLevelItem(0)->childCount() > 5);
        // Starts at the root and goes down four rows in the order they are seen, expanded children
        // included, which gives the fifth row on screen.
        QModelIndex fifth = tree->model()->index(0, 0);
        for (int n = 1; n < 5; ++n)
            fifth = tree->indexBelow(fifth);
        const QRect row = tree->visualRect(fifth);
        // The rectangle is in the viewport's coordinates, so a row scrolled out above has a
        // negative top, and one cut off below has a bottom at or past the viewport's height.
        QVERIFY2(row.top() >= 0 && row.bottom() < tree->viewport()->height(),
                 qPrintable(QStringLiteral("row 5 at %1..%2 of %3")
                                .arg(row.top())
                                .arg(row.bottom())
                                .arg(tree->viewport()->height())));
        QVERIFY2(availablePage()->findChild<QTextBrowser *>("text_details")->height() >= 120,
                 qPrintable(
                     QString::number(availablePage()->findChild<QTextBrowser *>("text_details")->height())));
        // The list keeps rows of its own.
        QVERIFY(treeOf(availablePage())->viewport()->height() >=
                5 * treeOf(availablePage())->visualRect(treeOf(availablePage())->currentIndex()).height());

        window->resize(1600, 1000);
        for (QWidget *page : {availablePage(), installedPage()}) {
            // A page that is not the current tab is not laid out at the new size, so each is
            // brought to the front before its columns are measured.
            window->findChild<QTabWidget *>("tabWidget")->setCurrentWidget(page->parentWidget());
            QHeaderView *header = treeOf(page)->header();
            // The same position in both lists, so one loop can check the two pages.
            const int description = 2;
            // The new size reaches the header only through the event loop; column widths read
            // before that would still be those of the small window.
            QTRY_VERIFY(header->width() > 1400);
            // The description must be wider than each other column by itself, not than all of them
            // together.
            for (int column = 0; column < header->count(); ++column) {
                if (column != description)
                    QVERIFY2(header->sectionSize(description) > header->sectionSize(column),
                             qPrintable(QStringLiteral("%1: column %2 is %3 wide, the description %4")
                                            .arg(page->objectName())
                                            .arg(column)
                                            .arg(header->sectionSize(column))
                                            .arg(header->sectionSize(description))));
            }
        }
        // Marks are as wide as their texts, not the spare room.
        QHeaderView *header = treeOf(availablePage())->header();
        QVERIFY(header->sectionSize(PortListModel::InstalledColumn) < 200);
    }

    // Where the tool's lists cut a description, the registry's port file has it whole.
    void cutDescriptionsAreShownWhole()
    {
        const QString whole = QStringLiteral("Second tiny offline test port, with an optional extra header");
        // The folder is made first, since opening a file for writing does not create the folders
        // above it.
        QVERIFY(QDir(tool.folder()).mkpath(QStringLiteral("ports/tinyport2")));
        QFile port(tool.folder() + QStringLiteral("/ports/tinyport2/vcpkg.json"));
        QVERIFY(port.open(QIODevice::WriteOnly));
        // The text is put between the quotes as it is, which gives valid JSON only because it
        // contains no quote or backslash.
        port.write(R"({"name": "tinyport2", "version": "0.2.0", "description": ")" + whole.toUtf8() +
                   R"("})");
        // Closing writes out what is buffered. It has to come before the lists are delivered,
        // which is when the whole description is looked for.
        port.close();
        deliver(List, fixtureLines("list-truncation.txt"));
        QTreeWidget *installed = installedPage()->findChild<QTreeWidget *>("treeWidget");
        const QList<QTreeWidgetItem *> rows =
            installed->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->text(2), whole);
        // The long-named one has no port file to ask: it stays as the tool gave it.
        QVERIFY(installed->topLevelItem(0)->text(2).endsWith(QLatin1String("...")));
        // The same port as a search prints it, cut off with dots, to check that the available page
        // completes its descriptions as well.
        deliver(Search, {"tinyport2                0.2.0            Second tiny offline test port, with an "
                         "optional ..."});
        QCOMPARE(
            treeOf(availablePage())->model()->index(0, PortListModel::DescriptionColumn).data().toString(),
            whole);
    }

    void answersAreKeptUntilTheNextSearch()
    {
        select(availablePage(), QStringLiteral("tinyapp"));
        QTRY_VERIFY(detailsOf(availablePage())->toPlainText().contains(QLatin1String("Offline test port")));
        select(availablePage(), QStringLiteral("zlib"));
        QTRY_VERIFY(detailsOf(availablePage())->toPlainText().contains(QLatin1String("compression")));
        select(availablePage(), QStringLiteral("tinyapp"));
        // Three selections but two queries: the second visit to tinyapp was answered from what was
        // kept.
        QCOMPARE(queries(tool).size(), 2);
        deliver(Search, {"tinyapp                  1.2.0            Offline test port"});
        select(availablePage(), QStringLiteral("tinyapp"));
        // A new search may bring newer ports, so the kept answers are dropped and the same row has
        // to be asked about once more, as the third query.
        QTRY_COMPARE(queries(tool).size(), 3);
    }
};

// Both classes with Q_OBJECT in this .cpp file get their meta-objects from the moc output included
// below.
TARNWICK_TEST_MAIN(TestDetails)
#include "TestDetails.moc"

/*
 * Drives the main window's pages the way a user would, by typing, ticking and clicking, and checks
 * the rows, labels and settings together with the exact command lines that reach the tool. Input
 * comes in two ways: deliver hands a page the lines of a finished command directly, while clicks
 * send real commands through the queue of VCPKGProcess to a test double, whose answers setControl
 * chooses and whose log tool.commands() returns. Nearly all tests therefore set settings and
 * controls first, then start the window, act, wait for the expected number of commands and compare
 * the log. Answers arrive through the event loop, so checks that depend on them retry or wait.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/Settings.h"
#include "formats/InstallPlanParser.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UITripletList.h"
#include "plans/UIPlanDialog.h"
#include "runner/HostTriplet.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcess.h"
#include "window/OutputView.h"
#include "window/UIMainWindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

// QObject has to stay the first base, as moc requires it for a class that inherits from several.
class TestPages : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    // QTest calls initTestCase once, and init and cleanup around each test function and each data
    // row. A failed check returns from its slot at once, so what must happen after a test belongs
    // in cleanup and not at the end of the slot.
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    void wholeProgramFillsThePagesFromOneBatch()
    {
        startWindow();
        // Attached before the path is accepted, so that the very first result is counted too.
        QSignalSpy results(VCPKGProcess::instance(), &VCPKGProcess::executeResult);
        auto *edit = window->findChild<QLineEdit *>("edit_vcpkg_path");
        edit->setText(tool.program());
        edit->findChild<QAction *>("acceptAction")->trigger();
        QVERIFY(waitForBatch(5));
        // The version first, the three lists once it answered as vcpkg does, then the update the list asks
        // for.
        QTRY_COMPARE(results.count(), 5);
        // The first argument of the signal is the command's type. The first and last results are
        // pinned; the three lists between them are not tied to an order here.
        QCOMPARE(results.at(0).at(0).value<CommandType>(), Version);
        QCOMPARE(results.at(4).at(0).value<CommandType>(), Update);
        QCOMPARE(tree("installPackage")->topLevelItemCount(), 4);
        QCOMPARE(ports().count(), 2867 + 3455);
        QCOMPARE(tree("widget_2")->topLevelItem(0)->childCount(), 13);
        QCOMPARE(tree("widget_2")->topLevelItem(1)->childCount(), 91);
        // Ticks mean opposite things on the two pages: installed rows start ticked and unticking
        // one marks it for removal, while available rows start unticked and ticking one marks it
        // for installing.
        QCOMPARE(tree("installPackage")->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(ports().checkAt(0), Qt::Unchecked);
        QCOMPARE(tree("installPackage")->headerItem()->text(2), QStringLiteral("Description"));
    }

    // Typing on searches only the rows still shown; taking letters back shows the others again.
    void typingOnAndBack()
    {
        startWindow();
        deliver(Search, {"boost                1.0    b", "boost-asio           1.0    a",
                         "asio                 1.0    c", "zlib                 1.0    d"});
        // Keys are sent one by one, so the filter runs after each letter and not once for the
        // whole word.
        QTest::keyClicks(filterEdit(), QStringLiteral("boost-a"));
        QCOMPARE(shownNames(), QStringList{"boost-asio"});
        // Two steps back turn "boost-a" into "boost", which must bring back the row that the
        // longer text had hidden.
        QTest::keyClick(filterEdit(), Qt::Key_Backspace);
        QTest::keyClick(filterEdit(), Qt::Key_Backspace);
        QCOMPARE(shownNames(), (QStringList{"boost", "boost-asio"}));
        // The box now holds "boost c" and a row needs both words. "asio" has the "c" in its
        // description but no "boost", so nothing is left.
        QTest::keyClicks(filterEdit(), QStringLiteral(" c"));
        QCOMPARE(shownNames(), QStringList{});
        // With all text selected the first key replaces it, so the search no longer narrows the
        // earlier one and has to start again from all rows.
        filterEdit()->selectAll();
        QTest::keyClicks(filterEdit(), QStringLiteral("asio"));
        QCOMPARE(shownNames(), (QStringList{"asio", "boost-asio"}));
    }

    void removeQueuesTheUncheckedRows()
    {
        startWindow();
        deliver(List, fixtureLines("list-truncation.txt"));
        QTreeWidget *t = tree("installPackage");
        QCOMPARE(t->topLevelItemCount(), 5);
        QVERIFY(!button("installPackage")->isEnabled());
        // Enabled by hand so that the click reaches its handler with nothing unticked; the page
        // itself would not allow it. No removal may come of it.
        button("installPackage")->setEnabled(true);
        button("installPackage")->click();
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), QStringList{"update"}); // asked for by the list alone

        // The plan names just what was unticked: the removal runs as it always did.
        tool.reset();
        // The output the double should give for the dry run, written in hex: control entries are
        // separated by newlines, so the text's own newlines could not stand in one as they are.
        const QString removingTwo = QStringLiteral("remove-dry-run.raw=") +
                                    QString::fromLatin1(QByteArray("The following packages will be removed:\n"
                                                                   "    tinyport2:x64-linux\n"
                                                                   "    vcpkg-cmake-config:x64-linux\n")
                                                            .toHex());
        tool.setControl(removingTwo);
        startWindow();
        deliver(List, fixtureLines("list-truncation.txt"));
        t = tree("installPackage");
        // Rows 1 and 3 are tinyport2 and vcpkg-cmake-config. The button must come on after the
        // first of them already.
        t->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QVERIFY(button("installPackage")->isEnabled());
        t->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
        // Its plan first, as an install's: Cancel removes nothing.
        button("installPackage")->click();
        UIPlanDialog *dialog = nullptr;
        // The dialog is looked up again on each try, because it appears after the dry run has
        // answered.
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>("label_summary")->text(),
                 QStringLiteral("2 packages will be removed. Nothing else depends on what you unticked."));
        QCOMPARE(planRows(dialog), (QStringList{"Will be removed (2)", "  tinyport2:x64-linux ",
                                                "  vcpkg-cmake-config:x64-linux "}));
        dialog->findChild<QPushButton *>("button_cancel")->click();
        // The marker passes through the same queue as the commands, so a removal started by Cancel
        // would be in the log by now.
        QVERIFY(tool.waitForQueueMarker());
        // The lookahead skips the dry runs, so what the filter keeps would be real removals.
        QCOMPARE(
            tool.commands().filter(QRegularExpression(QStringLiteral("^remove (?!--recurse --dry-run)"))),
            QStringList());
        // The comparison below covers the second attempt alone, which starts with a new dry run.
        tool.clearLog();
        tool.setControl(removingTwo);
        button("installPackage")->click();
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        QCOMPARE(dialog->findChild<QPushButton *>("button_confirm")->text(), QStringLiteral("Remove"));
        dialog->findChild<QPushButton *>("button_confirm")->click();
        // One removal of what the plan named, then the list again after the batch.
        QVERIFY(waitForBatch(4));
        // The real removal carries no --recurse because the plan named nothing beyond what was
        // unticked; removingWithDependentsAsksFirst shows the other case.
        QCOMPARE(tool.commands(),
                 (QStringList{"remove --recurse --dry-run tinyport2:x64-linux vcpkg-cmake-config:x64-linux",
                              "remove tinyport2:x64-linux vcpkg-cmake-config:x64-linux", "list", "update"}));
        // The double's own list has four rows where the delivered one had five, so a count of 4
        // shows that the new list has arrived.
        QTRY_COMPARE(t->topLevelItemCount(), 4);
        // The double still lists both, but the removal said they went: ticked again.
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            QCOMPARE(t->topLevelItem(i)->checkState(0), Qt::Checked);
        QVERIFY(!button("installPackage")->isEnabled());
        // A removal that did not complete keeps its unticks across the list that follows.
        tool.setControl(QStringLiteral("remove.exit=1\nremove.file=none"));
        // Rows are found by name here, since the list was refilled and their places may differ
        // from the delivered one.
        t->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly)
            .value(0)
            ->setCheckState(0, Qt::Unchecked);
        t->findItems(QStringLiteral("vcpkg-cmake-config:x64-linux"), Qt::MatchExactly)
            .value(0)
            ->setCheckState(0, Qt::Unchecked);
        tool.clearLog();
        // Asked of the process directly, past the button and its plan, so that the three commands
        // are the failing removal, the list and the update.
        VCPKGProcess::instance()->request(Remove, {"tinyport2:x64-linux", "vcpkg-cmake-config:x64-linux"});
        QVERIFY(waitForBatch(3));
        QStringList unticked;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->checkState(0) == Qt::Unchecked)
                unticked << t->topLevelItem(i)->text(0);
        // The list came in again and names both packages as installed, yet they stay unticked, so
        // the user can try again without marking them anew.
        QCOMPARE(unticked, (QStringList{"tinyport2:x64-linux", "vcpkg-cmake-config:x64-linux"}));
        QVERIFY(button("installPackage")->isEnabled());
        // A list without them forgets them; Remove is enabled only while a row is unticked.
        deliver(List,
                fixtureLines("list-installed.txt").filter(QRegularExpression("^(tinyport:|vcpkg-cmake:)")));
        // The colons in the pattern matter: "tinyport:" does not match tinyport2 and
        // "vcpkg-cmake:" does not match vcpkg-cmake-config, so the two unticked packages are gone
        // from this list.
        QCOMPARE(t->topLevelItemCount(), 2);
        QVERIFY(!button("installPackage")->isEnabled());
        // The packages are back in this list, and the button stays off: their earlier unticks were
        // not remembered.
        deliver(List, fixtureLines("list-installed.txt"));
        QVERIFY(!button("installPackage")->isEnabled());
    }

    void aBatchWithAnInstallAndARemovalListsTwice()
    {
        startWindow();
        // Both in one batch, however slow this machine is between the two requests.
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        // Taking the hold works on an idle process, hence the wait before it. While it is held the
        // two requests gather in the queue, and releaseHold starts them as one batch.
        QVERIFY(VCPKGProcess::instance()->holdIfIdle());
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        VCPKGProcess::remove(QStringLiteral("tinyport2:x64-linux"));
        VCPKGProcess::instance()->releaseHold();
        QVERIFY(waitForBatch(6));
        // The install and the removal each ask for a list, and each list asks for an update: 2 + 2
        // + 2 = 6 commands. The follow-ups come after both changes and not between them.
        QCOMPARE(tool.commands(), (QStringList{"install tinyport:x64-linux", "remove tinyport2:x64-linux",
                                               "list", "list", "update", "update"}));
    }

    void columnLayoutsSurviveARestart()
    {
        startWindow();
        // Widths that no default is likely to give, so finding them again means they were
        // restored.
        tree("installPackage")->header()->resizeSection(0, 333);
        ports().tree()->header()->resizeSection(1, 111);
        // The layouts are read from the settings after the window is gone, so closing it must have
        // stored them.
        window.reset();
        // The layout is kept as lower-case hex text; the plus sign in the pattern also rules out
        // an empty value.
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(appSettings.column).hasMatch());
        QVERIFY(QRegularExpression("^[0-9a-f]+$").match(appSettings.columnAva).hasMatch());
        saveSettings();
        // The settings in memory are wiped between saving and loading, so the widths can come back
        // from the stored copy alone.
        appSettings = Settings();
        loadSettings();
        startWindow();
        QCOMPARE(tree("installPackage")->header()->sectionSize(0), 333);
        QCOMPARE(ports().tree()->header()->sectionSize(1), 111);
    }

    void corruptColumnLayoutKeepsTheDefault()
    {
        // This text is no hex at all. The page must then keep its three columns at a usable width
        // and not apply a broken layout.
        appSettings.column = QStringLiteral("zz-not-hex");
        startWindow();
        QCOMPARE(tree("installPackage")->columnCount(), 3);
        QVERIFY(tree("installPackage")->header()->sectionSize(0) > 0);
    }

    void wordFilter()
    {
        startWindow();
        deliver(Search, {"boost                1.0    b", "boost-asio           1.0    a",
                         "asio                 1.0    c", "boost-beast          1.0    d",
                         "boost-asio[ssl]       with ssl"});
        // The words are looked for separately, so "boost asio" finds "boost-asio" although the
        // text has a space and the name a hyphen. "boost-beast" and "asio" each lack one of the
        // words.
        QTest::keyClicks(filterEdit(), QStringLiteral("boost asio"));
        QCOMPARE(shownNames(), (QStringList{"boost-asio", "boost-asio[ssl]"}));
        // Any case, and the descriptions too.
        filterEdit()->selectAll();
        QTest::keyClicks(filterEdit(), QStringLiteral("Boost"));
        QCOMPARE(shownNames(), (QStringList{"boost", "boost-asio", "boost-beast", "boost-asio[ssl]"}));
        filterEdit()->selectAll();
        QTest::keyClicks(filterEdit(), QStringLiteral("SSL"));
        QCOMPARE(shownNames(), (QStringList{"boost-asio[ssl]"}));
        auto *noMatch = page("widget")->findChild<QLabel *>("label_noMatch");
        // isHidden reads the label's own state. isVisible would also be false whenever the page
        // around it is not on screen.
        QVERIFY(noMatch->isHidden());
        // Makes the text "SSLx", which no row contains. The label quotes the text as it was typed,
        // in its own case.
        QTest::keyClicks(filterEdit(), QStringLiteral("x"));
        QCOMPARE(shownNames(), QStringList());
        QVERIFY(!noMatch->isHidden());
        QVERIFY(noMatch->text().contains(QLatin1String("SSLx")));
        // A new list (the path accepted again) is filtered by the words in the box.
        deliver(Search, fixtureLines("search-term.txt"));
        QVERIFY(!noMatch->isHidden());
        filterEdit()->selectAll();
        // One word in lower case and one in upper case, both of which the single remaining row
        // must contain.
        QTest::keyClicks(filterEdit(), QStringLiteral("tiny LINQ"));
        QCOMPARE(shownNames(), QStringList{"boolinq"});
        // The same list again with the text untouched: the filter must be applied to the new rows
        // without another key being pressed.
        deliver(Search, fixtureLines("search-term.txt"));
        QCOMPARE(shownNames(), QStringList{"boolinq"});
        QVERIFY(noMatch->isHidden());
        deliver(Search, {"boost                1.0    b", "boost-asio           1.0    a",
                         "asio                 1.0    c", "boost-beast          1.0    d",
                         "boost-asio[ssl]       with ssl"});
        // Made once the window is up (its icon loads the desktop's theme).
        QAction *clear = nullptr;
        // This is the name Qt itself gives the clear action of a line edit. The button that shows
        // it has no name to search for, so it is found below through its default action.
        QTRY_VERIFY((clear = filterEdit()->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction"))));
        QToolButton *clearButton = nullptr;
        for (QToolButton *b : filterEdit()->findChildren<QToolButton *>())
            if (b->defaultAction() == clear)
                clearButton = b;
        QVERIFY(clearButton);
        // A click on the real button, and not a call to clear(), shows that the page reacts to
        // this way of emptying the box as well.
        clearButton->click();
        QCOMPARE(filterEdit()->text(), QString());
        QCOMPARE(shownNames().size(), 5);
    }

    void installQueuesTickedRowsAndUnticksAll()
    {
        // Both are set before the window starts, since the box takes its triplets and its choice
        // from the settings at that point.
        appSettings.archeTypes = QStringList{"x64-linux", "x64-windows"};
        appSettings.selectArcheType = QStringLiteral("x64-windows");
        startWindow();
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-windows"));
        deliver(Search, fixtureLines("search-png.txt"));
        const PortRows t = ports();
        QVERIFY(!button("widget")->isEnabled());
        // The feature row stands before libpng in the list. The command below depends on this
        // order.
        QVERIFY(t.shown("libpng") && t.shown("devil[libpng]") &&
                t.row("devil[libpng]").row() < t.row("libpng").row());
        t.setCheck(QStringLiteral("libpng"), Qt::Checked);
        QVERIFY(button("widget")->isEnabled());
        // Enabled only while a row is ticked.
        t.setCheck(QStringLiteral("libpng"), Qt::Unchecked);
        QVERIFY(!button("widget")->isEnabled());
        t.setCheck(QStringLiteral("libpng"), Qt::Checked);
        // Ticked after libpng, yet it comes first in the command: the specs follow the rows and
        // not the order of ticking.
        t.setCheck(QStringLiteral("devil[libpng]"), Qt::Checked);
        // Hides libpng while it is ticked. A hidden tick still counts, so the command below has to
        // name it all the same.
        QTest::keyClicks(filterEdit(), QStringLiteral("devil"));
        QVERIFY(!t.shown("libpng"));
        button("widget")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("button_confirm")->click();
        QVERIFY(waitForBatch(4));
        // Each ticked row gets the triplet chosen in the box as its suffix. The install repeats
        // the specs of its dry run exactly.
        QCOMPARE(tool.commands(),
                 (QStringList{"install --dry-run devil[libpng]:x64-windows libpng:x64-windows",
                              "install devil[libpng]:x64-windows libpng:x64-windows", "list", "update"}));
        QCOMPARE(t.check("devil[libpng]"), Qt::Unchecked);
        // libpng was hidden by the filter when the install ended, so its row is brought back
        // before its tick is read.
        clearFilter();
        QCOMPARE(t.check("libpng"), Qt::Unchecked);
    }

    void storedSelectionNotInTheListLeavesTheBoxEmpty()
    {
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("arm64-osx");
        startWindow();
        // No other triplet is chosen in place of the stored one: the list keeps its single entry
        // and the index is -1.
        QCOMPARE(tripletBox()->currentIndex(), -1);
        QCOMPARE(tripletBox()->count(), 1);
    }

    // A first start ticks and chooses the triplet the tool builds for by default;
    // the triplets stand by name under their headings.
    void firstStartChoosesTheDefaultTriplet_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("this machine") << "" << hostDefaultTriplet();
        QTest::newRow("VCPKG_DEFAULT_TRIPLET") << "x64-linux-dynamic"
                                               << "x64-linux-dynamic";
    }

    void firstStartChoosesTheDefaultTriplet()
    {
        QFETCH(QString, environment);
        QFETCH(QString, chosen);
        // The variable belongs to the whole process, so its value is kept in order to be put back.
        const QByteArray saved = qgetenv("VCPKG_DEFAULT_TRIPLET");
        // Must come before the window starts and the triplets arrive, since the default is worked
        // out from it on the way.
        qputenv("VCPKG_DEFAULT_TRIPLET", environment.toUtf8());
        startWindow();
        deliver(Help, fixtureLines("help-triplet.txt"));
        // Put back before the first check: a failed check leaves the slot at once and would
        // otherwise pass the changed variable on to the tests that follow.
        qputenv("VCPKG_DEFAULT_TRIPLET", saved);
        QCOMPARE(appSettings.archeTypes, QStringList{chosen});
        QCOMPARE(tripletBox()->currentText(), chosen);
        QCOMPARE(tripletRow(chosen)->checkState(0), Qt::Checked);
        QTreeWidget *t = tree("widget_2");
        // Goes through both headings, built-in and community; each is sorted by itself and they
        // are not merged.
        for (int s = 0; s < 2; ++s) {
            QStringList names;
            for (int i = 0; i < t->topLevelItem(s)->childCount(); ++i)
                names << t->topLevelItem(s)->child(i)->text(0);
            QStringList sorted = names;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(names, sorted);
        }
        // Saved triplets are the user's: nothing is added to them.
        appSettings.archeTypes = QStringList{"arm64-osx"};
        // The same triplets arrive a second time, now with a saved choice that differs from the
        // default. The default must not be added to it.
        deliver(Help, fixtureLines("help-triplet.txt"));
        QCOMPARE(appSettings.archeTypes, QStringList{"arm64-osx"});
    }

    // The header sorts by a column, the other way, and back to the tool's order;
    // typed words put the names that are them, then names that start with them, first.
    void browsingOrder()
    {
        startWindow();
        deliver(Search, fixtureLines("search.txt"));
        const PortRows t = ports();
        // Gives the first n names as shown. If n is larger than the list, mid returns what there
        // is.
        auto shownNamesHead = [t](int n) { return t.names().mid(0, n); };
        const QStringList toolOrder = shownNamesHead(5);
        QTest::keyClicks(filterEdit(), QStringLiteral("zlib"));
        // The limit of 1000 stands for all matches. The next check asks for more than 20, so that
        // there is an order to examine.
        const QStringList matches = shownNamesHead(1000);
        QVERIFY(matches.size() > 20);
        QCOMPARE(matches.first(), QStringLiteral("zlib"));
        // Counts from 1 because the exact name is at index 0; the loop then passes over the names
        // that begin with the typed word. From startsWith on, no such name may follow.
        int startsWith = 1;
        while (startsWith < matches.size() && matches.at(startsWith).startsWith(QLatin1String("zlib")))
            ++startsWith;
        for (int i = startsWith; i < matches.size(); ++i)
            QVERIFY2(!matches.at(i).startsWith(QLatin1String("zlib")), qPrintable(matches.at(i)));
        QVERIFY(startsWith > 1); // zlib-ng and friends
        // The rest keeps the tool's order.
        QStringList rest = matches.mid(startsWith), restSorted = rest;
        QStringList inToolOrder;
        for (const QString &line : fixtureLines("search.txt")) {
            // A line of the search output begins with the name, so the part before the first space
            // is enough.
            const QString name = line.section(QLatin1Char(' '), 0, 0);
            // A name that occurs twice in the output is taken once, at its first place.
            if (rest.contains(name) && !inToolOrder.contains(name))
                inToolOrder << name;
        }
        QCOMPARE(rest, inToolOrder);
        // A tick counts on the button, whatever the order does.
        t.setCheck(QStringLiteral("zlib"), Qt::Checked);
        t.setCheck(QStringLiteral("zlib-ng"), Qt::Checked);
        QCOMPARE(button("widget")->text(), QStringLiteral("install (2)"));
        // Emptied by keys, as a user would do it; with no words left, the tool's order has to
        // return.
        QTest::keyClick(filterEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(filterEdit(), Qt::Key_Backspace);
        QCOMPARE(filterEdit()->text(), QString());
        QCOMPARE(shownNamesHead(5), toolOrder);

        QHeaderView *header = t.tree()->header();
        // A point inside the name column: a little to the right of its left edge and halfway down
        // the header.
        const QPoint nameSection(header->sectionViewportPosition(0) + 5, header->height() / 2);
        // Clicks on the same column go through three states: ascending, descending and the tool's
        // own order. Each click below depends on the ones before it.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
        // The first 50 names are compared with their own sorted copy, ignoring case as the page
        // does.
        QStringList byName = shownNamesHead(50), expected = byName;
        std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(byName, expected);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
        QCOMPARE(t.nameAt(0), QStringLiteral("zziplib"));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
        QCOMPARE(shownNamesHead(5), toolOrder);
        // Sorted, the filter still hides and the ticks stay.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
        // Typed while the list is sorted by name. The row found this way still has the tick it got
        // before any sorting, and the button still counts the ticked "zlib", which is now filtered
        // out.
        QTest::keyClicks(filterEdit(), QStringLiteral("zlib-n"));
        QCOMPARE(shownNamesHead(5).first(), QStringLiteral("zlib-ng"));
        QCOMPARE(t.check("zlib-ng"), Qt::Checked);
        QCOMPARE(button("widget")->text(), QStringLiteral("install (2)"));

        // The installed list sorts the same way; Remove counts the unticked.
        deliver(List, fixtureLines("list-installed.txt"));
        // The header has no usable place or height until its tab is in front and laid out, and the
        // clicks below are aimed by those numbers.
        window->show();
        window->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(0);
        QTreeWidget *installed = tree("installPackage");
        QHeaderView *installedHeader = installed->header();
        QTRY_VERIFY(installedHeader->isVisible() && installedHeader->height() > 0);
        const QPoint versionSection(installedHeader->sectionViewportPosition(1) + 5,
                                    installedHeader->height() / 2);
        QTest::mouseClick(installedHeader->viewport(), Qt::LeftButton, {}, versionSection);
        // Sorted by the version column: "0.2.0#1" comes first going up and the date-like
        // "2026-07-21" going down.
        QCOMPARE(installed->topLevelItem(0)->text(1), QStringLiteral("0.2.0#1"));
        QTest::mouseClick(installedHeader->viewport(), Qt::LeftButton, {}, versionSection);
        QCOMPARE(installed->topLevelItem(0)->text(1), QStringLiteral("2026-07-21"));
        // The rows are still sorted when they are unticked, so the count must follow the rows' own
        // state and not their place in the delivered list.
        installed->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        installed->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(button("installPackage")->text(), QStringLiteral("Remove (2)"));
        installed->topLevelItem(1)->setCheckState(0, Qt::Checked);
        QCOMPARE(button("installPackage")->text(), QStringLiteral("Remove (1)"));
    }

    void tripletPage()
    {
        appSettings.archeTypes = QStringList{"x86-windows", "x64-windows"};
        appSettings.selectArcheType = QStringLiteral("x64-windows");
        startWindow();
        auto *triplets = qobject_cast<UITripletList *>(page("widget_2"));
        // Counts the changes reported to the rest of the window. Filling the page from a list must
        // not report one, a user's tick must.
        QSignalSpy changed(triplets, &UITripletList::archeTypeChanged);
        // x64-windows stands under both headings on purpose: the steps further down treat its two
        // rows separately.
        deliver(Help, {"Known triplets", "VCPKG built-in triplets:", "  x64-windows", "  x86-windows", "",
                       "VCPKG community triplets:", "  arm64-osx", "  x64-windows"});
        // The saved triplets were ticked while the rows were made, and that is no change by the
        // user.
        QCOMPARE(changed.count(), 0);
        QTreeWidget *t = tree("widget_2");
        QCOMPARE(t->topLevelItem(0)->text(0), QStringLiteral("VCPKG built-in triplets"));
        QCOMPARE(t->topLevelItem(1)->text(0), QStringLiteral("VCPKG community triplets:"));
        QVERIFY(t->topLevelItem(0)->font(0).bold());
        QCOMPARE(tripletRow("x64-windows", 0)->checkState(0), Qt::Checked);
        QCOMPARE(tripletRow("x64-windows", 1)->checkState(0), Qt::Checked);
        QCOMPARE(tripletRow("arm64-osx")->checkState(0), Qt::Unchecked);

        tripletRow("arm64-osx")->setCheckState(0, Qt::Checked);
        // A newly ticked triplet goes to the end, so the order of the settings is the order of
        // ticking and not that of the page.
        QCOMPARE(appSettings.archeTypes, (QStringList{"x86-windows", "x64-windows", "arm64-osx"}));
        QCOMPARE(changed.count(), 1);
        // The box refills and keeps the user's choice while it is still ticked.
        QCOMPARE(tripletBox()->count(), 3);
        // arm64-osx made the box refill, which must not move the choice to the first entry,
        // x86-windows.
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-windows"));
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("x64-windows"));

        // Unticked, the choice falls to the first ticked triplet.
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Unchecked);
        // Unticking one of the two rows takes out the single entry of that name, although the row
        // under the other heading was ticked as well.
        QCOMPARE(appSettings.archeTypes, (QStringList{"x86-windows", "arm64-osx"}));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x86-windows"));
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("x86-windows"));
        // Listed in both sections: two rows, and checking both lists the name twice.
        tripletRow("x64-windows", 1)->setCheckState(0, Qt::Unchecked);
        // The name is no longer in the settings, so unticking its second row leaves them as they
        // are.
        QCOMPARE(appSettings.archeTypes, (QStringList{"x86-windows", "arm64-osx"}));
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Checked);
        tripletRow("x64-windows", 1)->setCheckState(0, Qt::Checked);
        // Each of the two ticks added an entry of its own; the untick below takes out one of them
        // and leaves the other.
        QCOMPARE(appSettings.archeTypes.count(QStringLiteral("x64-windows")), 2);
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(appSettings.archeTypes.count(QStringLiteral("x64-windows")), 1);

        // The box now holds x86-windows, arm64-osx and x64-windows twice ticked down to one, so
        // index 1 is arm64-osx. Choosing it must reach the settings at once.
        tripletBox()->setCurrentIndex(1);
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("arm64-osx"));

        // Ticked triplets this machine cannot build are said above the list, each with why.
        auto *warning = page("widget_2")->findChild<QLabel *>("label_hostWarning");
        QVERIFY(!warning->isHidden());
        // What can be built depends on the system the test runs on, so the expected warning does
        // too. This branch ends the test early.
        if (TestPlatform::onWindows()) {
            // Windows builds its own triplets: the Apple one alone is said.
            QCOMPARE(warning->text(),
                     QStringLiteral("arm64-osx cannot be built on this machine: macOS and iOS triplets need "
                                    "Apple's tools, which run on macOS only."));
            // With the one triplet that this system cannot build unticked, the label has to go and
            // not stay with an empty text.
            tripletRow("arm64-osx")->setCheckState(0, Qt::Unchecked);
            QVERIFY(warning->isHidden());
            return;
        }
        QCOMPARE(warning->text().count(QStringLiteral("cannot be built on this machine")),
                 3); // x86-windows, arm64-osx, x64-windows
        QVERIFY(warning->text().contains(QLatin1String(
            "x86-windows cannot be built on this machine: Windows triplets need Visual Studio")));
        // The reason is also on the row itself, where it can be read next to the triplet.
        QVERIFY(tripletRow("arm64-osx")->toolTip(0).contains(QLatin1String("Apple")));
        // Unticking these two takes their sentences away and leaves the one for x86-windows, so
        // the label follows the ticks and not just the first fill.
        tripletRow("arm64-osx")->setCheckState(0, Qt::Unchecked);
        tripletRow("x64-windows", 1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(warning->text(),
                 QStringLiteral("x86-windows cannot be built on this machine: Windows triplets need "
                                "Visual Studio, which runs on Windows only."));
    }

    void emptyHelpShowsBothHeadingsExpanded()
    {
        startWindow();
        deliver(Help, {});
        QTreeWidget *t = tree("widget_2");
        // Both headings exist without any line from the tool, so code that reaches for top-level
        // item 0 or 1 finds it after an empty answer too.
        QCOMPARE(t->topLevelItemCount(), 2);
        QCOMPARE(t->topLevelItem(0)->childCount(), 0);
        QVERIFY(t->topLevelItem(0)->isExpanded());
        QVERIFY(t->topLevelItem(1)->isExpanded());
    }

    void firstStartHasNoTripletUntilOneIsTicked()
    {
        // A machine whose own triplet is not in the list: nothing is ticked for it.
        const QByteArray saved = qgetenv("VCPKG_DEFAULT_TRIPLET");
        // A triplet that the help text does not list, so the first-start choice finds no row to
        // tick.
        qputenv("VCPKG_DEFAULT_TRIPLET", "riscv64-none");
        startWindow();
        QCOMPARE(tripletBox()->count(), 0);
        deliver(Help, fixtureLines("help-triplet.txt"));
        qputenv("VCPKG_DEFAULT_TRIPLET", saved);
        QCOMPARE(tripletBox()->count(), 0);
        // The first tick fills the empty box and becomes the choice, in the settings as well.
        tripletRow("x64-linux")->setCheckState(0, Qt::Checked);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-linux"));
        QCOMPARE(appSettings.selectArcheType, QStringLiteral("x64-linux"));
    }

    void failedCommandsKeepTheRows_data()
    {
        // The kind of exit travels as an int and is cast back to ExitKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("non-zero exit") << int(ExitKind::Failed) << 1;
        QTest::newRow("signal") << int(ExitKind::Signalled) << 2;
        QTest::newRow("not started") << int(ExitKind::NotStarted) << 0;
    }

    void failedCommandsKeepTheRows()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        startWindow();
        deliver(List, fixtureLines("list-installed.txt"));
        deliver(Search, fixtureLines("search-png.txt"));
        deliver(Help, fixtureLines("help-triplet.txt"));
        // Counted after all three pages were filled. The failed answers below are compared with
        // these numbers.
        const int installed = tree("installPackage")->topLevelItemCount();
        const int available = ports().count();
        const int builtIn = tree("widget_2")->topLevelItem(0)->childCount();
        // With an empty page the later comparisons would hold even if a failure had wiped the
        // rows.
        QVERIFY(installed > 0 && available > 0 && builtIn > 0);
        CommandStatus failed;
        failed.kind = ExitKind(kind);
        failed.code = code;
        // What a failed command printed is no list of packages.
        deliver(List, fixtureLines("install-lock-busy.stderr.txt"), failed);
        // No lines at all, as from a command that never printed. With a successful status the same
        // input would empty the page.
        deliver(Search, {}, failed);
        deliver(Help, {}, failed);
        QCOMPARE(tree("installPackage")->topLevelItemCount(), installed);
        QCOMPARE(ports().count(), available);
        QCOMPARE(tree("widget_2")->topLevelItem(0)->childCount(), builtIn);
        // Nothing installed is a successful answer: it empties the page.
        deliver(List, fixtureLines("list-empty.txt"));
        QCOMPARE(tree("installPackage")->topLevelItemCount(), 0);
    }

    // Every first start: no triplet ticked. The box says what to do, and installs
    // take the tool's default triplet instead of "name:".
    void noTripletTickedInstallsWithoutAColon()
    {
        // The choice is cleared together with the list, so no stored name can slip into the box or
        // the command.
        appSettings.archeTypes.clear();
        appSettings.selectArcheType.clear();
        startWindow();
        QCOMPARE(tripletBox()->count(), 0);
        QCOMPARE(tripletBox()->placeholderText(), QStringLiteral("Tick triplets on the Architecture tab"));
        deliver(Search, fixtureLines("search-png.txt"));
        ports().setCheck(QStringLiteral("libpng"), Qt::Checked);
        button("widget")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        // The dialog has to say which triplet will be used, since the command itself names none.
        QVERIFY(
            dialog->findChild<QLabel *>("label_summary")->text().contains(QLatin1String("default triplet")));
        dialog->findChild<QPushButton *>("button_confirm")->click();
        QVERIFY(waitForBatch(4));
        // Neither the dry run nor the install has a colon after the port. An empty triplet pasted
        // in would have given "libpng:".
        QCOMPARE(tool.commands().mid(0, 2), (QStringList{"install --dry-run libpng", "install libpng"}));
    }

    void installPlan_data()
    {
        // A row gives the ports to tick, the double's control text, the lines the dialog should
        // show and the real installs expected after confirming.
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("installs");
        // One port was ticked and three get built. The other two are marked as dependencies, and
        // the install names the ticked one alone.
        QTest::newRow("dependencies marked")
            << QStringList{"tinyapp"} << ""
            << QStringList{"Will be built and installed (3)", "  tinyapp:x64-linux 1.2.0",
                           "  tinyport:x64-linux (as a dependency) 1.0.0",
                           "  tinyport2[core,extra]:x64-linux (as a dependency) 2.1.0"}
            << QStringList{"install tinyapp:x64-linux"};
        // The rows come in the plan's order, so the ticked port may stand last, after what it
        // depends on.
        QTest::newRow("host dependencies")
            << QStringList{"zlib"} << ""
            << QStringList{"Will be built and installed (3)",
                           "  vcpkg-cmake:x64-linux (as a dependency) 2025-08-07",
                           "  vcpkg-cmake-config:x64-linux (as a dependency) 2026-07-21",
                           "  zlib:x64-linux 1.3.2#2"}
            << QStringList{"install zlib:x64-linux"};
        // Nothing to add: nothing to confirm.
        QTest::newRow("already installed")
            << QStringList{"tinyapp"} << "install-dry-run.file=install-dry-run-already"
            << QStringList{"Already installed (1)", "  tinyapp:x64-linux 1.2.0"} << QStringList();
        // The tool refuses to rebuild without --recurse: the one command of the plan gets it.
        QTest::newRow("a feature rebuilds an installed port")
            << QStringList{"tinyapp[gui]", "zlib"} << ""
            << QStringList{"Will be rebuilt (1)", "  tinyapp[core,gui]:x64-linux 1.2.0",
                           "Will be built and installed (1)", "  slowport:x64-linux (as a dependency) 0.3.0"}
            << QStringList{"install --recurse tinyapp[gui]:x64-linux zlib:x64-linux"};
        // A port and its feature: one plan, one install with both, as the plan was made.
        QTest::newRow("a port and its feature")
            << QStringList{"tinyapp", "tinyapp[gui]"}
            << "install-dry-run.file=install-dry-run-feature-rebuild"
            << QStringList{"Will be rebuilt (1)", "  tinyapp[core,gui]:x64-linux 1.2.0",
                           "Will be built and installed (1)", "  slowport:x64-linux (as a dependency) 0.3.0"}
            << QStringList{"install --recurse tinyapp:x64-linux tinyapp[gui]:x64-linux"};
    }

    void installPlan()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, control);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, installs);
        // Set before planFor, which ticks the ports and asks for the plan: the dry run reads the
        // control while it answers.
        tool.setControl(control);
        UIPlanDialog *dialog =
            planFor({"tinyapp                  1.2.0            Offline test port",
                     "tinyapp[gui]                              Build the graphical front end",
                     "zlib                     1.3.2#2          A compression library"},
                    ticked);
        QVERIFY(dialog);
        QCOMPARE(planRows(dialog), rows);
        // A rebuild removes first: stopped midway it leaves the package out, and the plan says so.
        QCOMPARE(dialog->findChild<QLabel *>("label_summary")
                     ->text()
                     .contains(QLatin1String("stays removed until installed again")),
                 rows.first().startsWith(QLatin1String("Will be rebuilt")));
        // May be null: a plan that adds nothing has no confirm button, and the branch below
        // expects exactly that.
        auto *confirm = dialog->findChild<QPushButton *>("button_confirm");
        if (installs.isEmpty()) {
            QVERIFY(!confirm);
            QVERIFY(dialog->findChild<QPushButton *>("button_cancel")->isDefault());
            dialog->findChild<QPushButton *>("button_cancel")->click();
            tool.waitUntilQuiet();
            // The dry run is the one command in the log, so closing the dialog started nothing.
            QCOMPARE(tool.commands().size(), 1);
            return;
        }
        confirm->click();
        // One dry run, the installs, then a list and an update: 1 + 1 + 2 = 4 for the rows that
        // install something.
        QVERIFY(waitForBatch(1 + installs.size() + 2));
        QCOMPARE(tool.commands().mid(1), installs + QStringList({"list", "update"}));
        QVERIFY(tool.commands().first().startsWith(QLatin1String("install --dry-run ")));
    }

    // Each dialog installs what it lists, whatever was ticked and asked since.
    void twoPlansInARowInstallWhatTheyList()
    {
        // Slows the dry runs down so that the second plan is asked for while the first is still
        // running.
        tool.setControl(QStringLiteral("install-dry-run.delay_ms=400"));
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        deliver(Search, {"tinyapp                  1.2.0            Offline test port",
                         "zlib                     1.3.2#2          A compression library"});
        tick(QStringLiteral("tinyapp"));
        button("widget")->click();
        // The ticks are changed before the first plan has answered. A dialog that read the ticks
        // when it opened, and not when it was asked for, would offer zlib twice.
        ports().setCheck(QStringLiteral("tinyapp"), Qt::Unchecked);
        tick(QStringLiteral("zlib"));
        button("widget")->click();
        // The first plan is still being made: the second is said to wait for it, at once.
        QCOMPARE(window->findChild<QLabel *>("label_message")->text(),
                 QStringLiteral("The plan follows when the running command has ended: vcpkg works on one "
                                "command at a time."));
        QList<UIPlanDialog *> dialogs;
        // Both dialogs must be there and visible before they are told apart. The longer timeout
        // leaves room for two delayed dry runs, one after the other.
        QTRY_VERIFY_WITH_TIMEOUT((dialogs = page("widget")->findChildren<UIPlanDialog *>()).size() == 2 &&
                                     dialogs.at(0)->isVisible() && dialogs.at(1)->isVisible(),
                                 10000);
        // The dialogs are recognised by the port they list, because the order in which
        // findChildren returns them says nothing dependable about which was asked first.
        UIPlanDialog *forZlib = nullptr, *forTinyapp = nullptr;
        for (UIPlanDialog *dialog : dialogs) {
            const QStringList rows = planRows(dialog);
            if (rows.contains(QStringLiteral("  zlib:x64-linux 1.3.2#2")))
                forZlib = dialog;
            if (rows.contains(QStringLiteral("  tinyapp:x64-linux 1.2.0")))
                forTinyapp = dialog;
        }
        QVERIFY(forZlib && forTinyapp && forZlib != forTinyapp);
        // Confirmed in the other order than asked: each still runs its own.
        forZlib->findChild<QPushButton *>("button_confirm")->click();
        forTinyapp->findChild<QPushButton *>("button_confirm")->click();
        tool.waitUntilQuiet(500);
        // Leaves out the dry runs, so the list shows the real installs in the order in which they
        // were confirmed.
        const QStringList installs = tool.commands().filter(QRegularExpression("^install (?!--dry-run)"));
        QCOMPARE(installs, (QStringList{"install zlib:x64-linux", "install tinyapp:x64-linux"}));
        // The dry runs themselves ran in the order of the clicks, first tinyapp and then zlib.
        QCOMPARE(tool.commands().mid(0, 2),
                 (QStringList{"install --dry-run tinyapp:x64-linux", "install --dry-run zlib:x64-linux"}));
    }

    // A plan the tool states with exit code 1 by design, and an upgrade's dry
    // run, are answers: no failure in the status bar or the pane.
    void plansThatExitOneAreNoFailures()
    {
        // The upgrade button shows itself when an update reports outdated packages, so the double
        // has to report some.
        tool.setControl(QStringLiteral("update.file=update-outdated"));
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        deliver(Search, {"tinyapp[gui]                              Build the graphical front end"});
        deliver(List, fixtureLines("list-with-features.txt"));
        // Waits for the update that the delivered list asked for. It is the first command in the
        // log, which is why the check below starts at index 1.
        QVERIFY(waitForBatch(1));
        // This feature needs an installed port rebuilt, the plan for which the tool exits with 1.
        // The dialog must still open with it.
        tick(QStringLiteral("tinyapp[gui]"));
        button("widget")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("button_cancel")->click();
        auto *upgrade = page("installPackage")->findChild<QPushButton *>("button_upgrade");
        QTRY_VERIFY(!upgrade->isHidden());
        upgrade->click();
        QTRY_VERIFY(page("installPackage")->findChild<UIPlanDialog *>() &&
                    page("installPackage")->findChild<UIPlanDialog *>()->isVisible());
        page("installPackage")
            ->findChild<UIPlanDialog *>()
            ->findChild<QPushButton *>("button_cancel")
            ->click();
        tool.waitUntilQuiet();
        // Both dialogs were cancelled, so no install and no confirmed upgrade may follow the two
        // plans.
        QCOMPARE(tool.commands().mid(1),
                 (QStringList{"install --dry-run tinyapp[gui]:x64-linux", "upgrade"}));
        QVERIFY(tool.waitForQueueMarker()); // the plans' batch has been handed out before it
        QVERIFY(window->findChild<QLabel *>("label_failure")->isHidden());
        // Waits until the pane has shown the upgrade's echo; searching an empty pane for "failed"
        // would prove nothing.
        QTRY_VERIFY(window->findChild<OutputView *>("textEdit")
                        ->toPlainText()
                        .contains(QStringLiteral("> %1 upgrade").arg(toolProgramName())));
        QVERIFY(
            !window->findChild<OutputView *>("textEdit")->toPlainText().contains(QLatin1String("failed")));
    }

    // After a failure or a Stop the ticks of what did not get in stay; the
    // outcome names what did and what did not.
    void outcomesAndTicksAfterABatch_data()
    {
        // The last two columns are the texts of the failure and message labels, and an empty text
        // means that the label is hidden. One row fills the one label and the other row the other.
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("stillTicked");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        // The numbers overlap: of the 3 installed packages 2 came from the cache, which leaves
        // tinyapp as the one that was built.
        QTest::newRow("full success")
            << QStringList{"tinyapp"} << "install.file=install-with-dependencies" << QStringList() << ""
            << "3 installed; 2 restored from cache; built, no cache held the build: tinyapp";
        // Both ports were ticked, but vcpkg-cmake got in, so zlib alone keeps its tick.
        // vcpkg-cmake-config came as a dependency: it is counted among the 2 installed and had no
        // tick to lose.
        QTest::newRow("a download failure")
            << QStringList{"vcpkg-cmake", "zlib"}
            << "install.file=install-offline-zlib\ninstall-dry-run.file=install-dry-run-zlib"
            << QStringList{"zlib"}
            << "2 installed (vcpkg-cmake, vcpkg-cmake-config); 1 failed: zlib; built, no cache held the "
               "build: vcpkg-cmake, "
               "vcpkg-cmake-config; zlib: the source could not be downloaded (no network?)"
            << "";
    }

    void outcomesAndTicksAfterABatch()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, control);
        QFETCH(QStringList, stillTicked);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        tool.setControl(control);
        UIPlanDialog *dialog = planFor({"tinyapp                  1.2.0            Offline test port",
                                        "vcpkg-cmake              2025-08-07       ",
                                        "zlib                     1.3.2#2          A compression library"},
                                       ticked);
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("button_confirm")->click();
        QVERIFY(waitForBatch(4));
        tool.waitUntilQuiet();
        // Read after the whole batch, since the ticks are settled by the install's outcome and
        // must then survive the list that follows.
        QCOMPARE(ports().checkedNames(), stillTicked);
        auto *failureLabel = window->findChild<QLabel *>("label_failure");
        auto *messageLabel = window->findChild<QLabel *>("label_message");
        // A hidden label counts as empty whatever text it still holds, so the comparison covers
        // what the user sees.
        QCOMPARE(failureLabel->isHidden() ? QString() : failureLabel->text(), failure);
        QCOMPARE(messageLabel->isHidden() ? QString() : messageLabel->text(), message);
    }

    // Stopped while it builds: the port stays ticked, and the outcome says stopped, not failed.
    void aStoppedInstallKeepsItsTick()
    {
        // Holds the lock file of the hanging child. The directory is removed with this object at
        // the end of the slot, so it has to outlive the run.
        QTemporaryDir scratch;
        // The install prints a cancelled run's output and then hangs with a child process, so that
        // it is certain to be running when Stop is clicked.
        tool.setControl(
            QStringLiteral("install.file=install-cancelled\ninstall.hang=1\ninstall.child_lock=") +
            scratch.filePath(QStringLiteral("vcpkg-running.lock")));
        UIPlanDialog *dialog = planFor({"slowport                 0.3.0            Sleeps while it builds",
                                        "zlib                     1.3.2#2          A compression library"},
                                       {"slowport"});
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("button_confirm")->click();
        // The note tells that the child has started. Stopping earlier would test a command that
        // has not begun its work.
        QVERIFY(QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 10000));
        // The status bar hears of the running command through the event loop.
        QTRY_VERIFY(window->findChild<QPushButton *>("button_stop")->isEnabled());
        window->findChild<QPushButton *>("button_stop")->click();
        tool.waitUntilQuiet();
        // The log can be quiet before the process has handed out its result, so the ticks are read
        // after it is idle.
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        QCOMPARE(ports().check(QStringLiteral("slowport")), Qt::Checked);
        QCOMPARE(button("widget")->text(), QStringLiteral("install (1)"));
        QTRY_COMPARE(window->findChild<QLabel *>("label_message")->text(),
                     QStringLiteral("slowport:x64-linux stopped"));
        // A stop by the user goes to the message label; the failure label is kept for commands
        // that failed on their own.
        QVERIFY(window->findChild<QLabel *>("label_failure")->isHidden());
    }

    void cancelledOrFailedPlansInstallNothing_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("failed");
        QTest::newRow("cancelled") << "tinyapp" << false;
        // The double's answer for this port is an error, so the dialog opens with a message and no
        // plan.
        QTest::newRow("unknown port") << "nosuchport" << true;
    }

    void cancelledOrFailedPlansInstallNothing()
    {
        QFETCH(QString, port);
        QFETCH(bool, failed);
        appSettings.archeTypes = QStringList{"x64-linux"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        // A single row made from the port's name, which is why its tick can be read at index 0
        // below.
        deliver(Search, {port + QStringLiteral("                  1.2.0            x")});
        tick(port);
        button("widget")->click();
        UIPlanDialog *dialog = planDialog();
        QVERIFY(dialog);
        // The confirm button exists exactly when there is a plan to confirm, so a failed plan
        // offers nothing but closing.
        QCOMPARE(dialog->findChild<QPushButton *>("button_confirm") != nullptr, !failed);
        if (failed) {
            // The tool's own words, from its standard error.
            QVERIFY(dialog->findChild<QPlainTextEdit *>("text_message")
                        ->toPlainText()
                        .contains(QLatin1String("nosuchport does not exist")));
        }
        dialog->findChild<QPushButton *>("button_cancel")->click();
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), QStringList{QStringLiteral("install --dry-run ") + port + ":x64-linux"});
        // The ticks stay for another try.
        QCOMPARE(ports().checkAt(0), Qt::Checked);
    }

    void planParser_data()
    {
        // The number columns are the sizes of the plan's sections, apart from dependencies, which
        // counts the marked entries inside build.
        QTest::addColumn<QString>("capture");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("dependencies");
        QTest::addColumn<int>("rebuild");
        QTest::addColumn<int>("installed");
        QTest::addColumn<int>("removed");
        // Three packages to build, two of them there because the third needs them; the
        // dependencies are not added on top.
        QTest::newRow("install") << "install-dry-run.txt" << 3 << 2 << 0 << 0 << 0;
        QTest::newRow("already") << "install-dry-run-already.txt" << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("feature rebuild") << "install-dry-run-feature-rebuild.txt" << 1 << 1 << 1 << 0 << 0;
        QTest::newRow("real install output") << "install-with-dependencies.txt" << 3 << 2 << 0 << 0 << 0;
        QTest::newRow("upgrade") << "upgrade-dry-run.txt" << 0 << 0 << 3 << 0 << 0;
        // A package that goes away stands in its own section, apart from the one that is already
        // installed.
        QTest::newRow("manifest removal") << "manifest-install-after-remove.txt" << 0 << 0 << 0 << 1 << 1;
        // Text without a plan gives four empty sections, so a caller can tell from the sizes that
        // there is nothing to show.
        QTest::newRow("not a plan") << "install-notfound.txt" << 0 << 0 << 0 << 0 << 0;
    }

    void planParser()
    {
        QFETCH(QString, capture);
        // The parser is called on captured output directly; neither the window nor the process
        // takes part in this test.
        const PackagePlan plan = parseInstallPlan(fixtureLines(capture));
        QTEST(int(plan.build.size()), "build");
        int dependencies = 0;
        for (const PlanEntry &e : plan.build)
            dependencies += e.dependency ? 1 : 0;
        QTEST(dependencies, "dependencies");
        QTEST(int(plan.rebuild.size()), "rebuild");
        QTEST(int(plan.installed.size()), "installed");
        QTEST(int(plan.removed.size()), "removed");
        // The sections are walked by pointer so that the check can tell which one it is in. The
        // comparison of the two conditions demands an empty version for removed entries and a
        // version for all others.
        for (const QList<PlanEntry> *section : {&plan.build, &plan.rebuild, &plan.installed, &plan.removed})
            for (const PlanEntry &e : *section)
                // What goes away is named without a version.
                QVERIFY2(!e.port.isEmpty() && !e.triplet.isEmpty() &&
                             (section == &plan.removed) == e.version.isEmpty(),
                         qPrintable(e.spec));
    }

    void installedMarksFollowTheTripletBox()
    {
        appSettings.archeTypes = QStringList{"x64-linux", "x64-windows"};
        appSettings.selectArcheType = QStringLiteral("x64-linux");
        startWindow();
        // The captured list is for x64-linux. A row for another triplet is put in front so that
        // switching the box has something to show.
        QStringList listed = fixtureLines("list-with-features.txt");
        // Padded to the widths of the list's columns, 50 for the spec and 20 for the version, so
        // the parser reads it like a captured line.
        listed.prepend(QStringLiteral("zlib:x64-windows").leftJustified(50) +
                       QStringLiteral("1.3.1").leftJustified(20) + QStringLiteral("A compression library"));
        deliver(List, listed);
        deliver(Search, {"tinyapp                  1.2.0            Offline test port",
                         "tinyport                 1.0.1            Tiny offline test port",
                         "zlib                     1.3.2#2          A compression library",
                         "tinyport2[extra]                          Also install tinyport2_extra.h"});
        // Reads the fourth column from top to bottom; the expected lists therefore follow the
        // order of the four delivered rows.
        auto marks = [this] {
            QStringList m;
            for (int i = 0; i < ports().count(); ++i)
                m << ports().textAt(i, 3);
            return m;
        };
        QCOMPARE(ports().header(3), QStringLiteral("Installed"));
        // An installed feature is marked like a port.
        QCOMPARE(marks(), (QStringList{"1.2.0", "1.0.0", "", "installed"}));
        // The second triplet, x64-windows. The same rows now show one mark, zlib with 1.3.1, which
        // is the version installed and not the 1.3.2#2 on offer.
        tripletBox()->setCurrentIndex(1);
        QCOMPARE(marks(), (QStringList{"", "", "1.3.1", ""}));
        // A new list moves the marks; a failed one leaves them.
        deliver(List, fixtureLines("list-empty.txt"));
        QCOMPARE(marks(), (QStringList{"", "", "", ""}));
        // The lines sent with this status are full of packages. Because the command failed they
        // must not be taken over, and the marks stay empty.
        CommandStatus failed;
        failed.kind = ExitKind::Failed;
        failed.code = 1;
        deliver(List, listed, failed);
        QCOMPARE(marks(), (QStringList{"", "", "", ""}));
        deliver(List, listed);
        // Another triplet ticked: the box keeps x64-windows, the marks stay.
        deliver(Help, fixtureLines("help-triplet.txt"));
        // Ticking a triplet refills the box. The marks depend on the choice in it, so both are
        // checked after the refill.
        tripletRow("arm64-linux")->setCheckState(0, Qt::Checked);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-windows"));
        QCOMPARE(marks(), (QStringList{"", "", "1.3.1", ""}));
        // x64-windows unticked: the box falls to x64-linux, and so do the marks.
        tripletRow("x64-windows", 0)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(tripletBox()->currentText(), QStringLiteral("x64-linux"));
        // The marks are worked out again from the last successful list, as no new one was
        // delivered for the change of triplet.
        QCOMPARE(marks(), (QStringList{"1.2.0", "1.0.0", "", "installed"}));
    }

    void outdatedMarks_data()
    {
        // A row names the double's update answer, the version texts expected from top to bottom,
        // and the text of the label beside the upgrade button.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("count");
        // An outdated package shows the old version, an arrow and the new one. The two that are up
        // to date keep the plain version, which makes the count 2.
        QTest::newRow("two outdated")
            << "update.file=update-outdated"
            << QStringList{"0.2.0#1 \u2192 2.1.0#1", "1.0.0 \u2192 1.0.1", "2026-07-21", "2025-08-07"}
            << "2 updates available";
        // With nothing outdated the versions stay plain, and the empty text also means that the
        // upgrade button is hidden.
        QTest::newRow("none") << "update.file=update-none"
                              << QStringList{"0.2.0#1", "1.0.0", "2026-07-21", "2025-08-07"} << "";
    }

    void outdatedMarks()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, versions);
        QFETCH(QString, count);
        tool.setControl(control);
        startWindow();
        deliver(List, fixtureLines("list-installed.txt"));
        QVERIFY(waitForBatch(1));
        auto shown = [this] {
            QStringList v;
            for (int i = 0; i < tree("installPackage")->topLevelItemCount(); ++i)
                v << tree("installPackage")->topLevelItem(i)->text(1);
            return v;
        };
        // Retried, because the update's answer reaches the page some time after the command has
        // been logged.
        QTRY_COMPARE(shown(), versions);
        auto *label = page("installPackage")->findChild<QLabel *>("label_updates");
        auto *upgrade = page("installPackage")->findChild<QPushButton *>("button_upgrade");
        QCOMPARE(label->text(), count);
        QCOMPARE(upgrade->isHidden(), count.isEmpty());
        // A failed update (the lock) leaves the marks as they were.
        tool.setControl(QStringLiteral("update.file=install-lock-busy\nupdate.exit=1"));
        deliver(List, fixtureLines("list-installed.txt"));
        QVERIFY(waitForBatch(2));
        // The failed update printed no versions. Reading it as "nothing outdated" would have wiped
        // the arrows of the first row.
        QCOMPARE(shown(), versions);
    }

    void upgradeShowsItsPlanFirst()
    {
        // Set before the list is delivered, because the list asks for the update by itself.
        tool.setControl(QStringLiteral("update.file=update-outdated"));
        startWindow();
        deliver(List, fixtureLines("list-with-features.txt"));
        QVERIFY(waitForBatch(1));
        auto *upgrade = page("installPackage")->findChild<QPushButton *>("button_upgrade");
        QTRY_VERIFY(!upgrade->isHidden());
        upgrade->click();
        UIPlanDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        // Each outdated package old -> new, as the update said; what is rebuilt only
        // because it depends on one comes along.
        QCOMPARE(planRows(dialog),
                 (QStringList{"Will be rebuilt (3)", "  tinyapp:x64-linux (comes along) 1.2.0",
                              "  tinyport:x64-linux 1.0.0 \u2192 1.0.1",
                              "  tinyport2[core,extra]:x64-linux 2.1.0 \u2192 2.1.0#1"}));
        dialog->findChild<QPushButton *>("button_cancel")->click();
        tool.waitUntilQuiet();
        // A plain "upgrade" only states its plan, so it can run before the user has agreed. Cancel
        // adds nothing after it.
        QCOMPARE(tool.commands(), (QStringList{"update", "upgrade"}));

        // The second attempt asks for a new plan and does not reuse the cancelled one, hence the
        // second "upgrade" in the log.
        upgrade->click();
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        QCOMPARE(dialog->findChild<QPushButton *>("button_confirm")->text(), QStringLiteral("Upgrade"));
        dialog->findChild<QPushButton *>("button_confirm")->click();
        // Six in all: the first update, two plans, the confirmed upgrade, then a list and an
        // update.
        QVERIFY(waitForBatch(6));
        // The same command with --no-dry-run does the work. The first two entries were checked
        // above and are skipped.
        QCOMPARE(tool.commands().mid(2), (QStringList{"upgrade", "upgrade --no-dry-run", "list", "update"}));
    }

    void removingWithDependentsAsksFirst()
    {
        startWindow();
        deliver(List, fixtureLines("list-with-features.txt"));
        QTreeWidget *t = tree("installPackage");
        t->findItems(QStringLiteral("tinyport:x64-linux"), Qt::MatchExactly)
            .value(0)
            ->setCheckState(0, Qt::Unchecked);
        button("installPackage")->click();
        UIPlanDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        // tinyapp was not unticked by the user but needs tinyport, so the summary has to name it
        // before anything is removed.
        QVERIFY(dialog->findChild<QLabel *>("label_summary")
                    ->text()
                    .contains(QLatin1String("go too: tinyapp:x64-linux")));
        QCOMPARE(planRows(dialog), (QStringList{"Will be removed (2)", "  tinyapp:x64-linux (depends on it) ",
                                                "  tinyport:x64-linux "}));
        dialog->findChild<QPushButton *>("button_cancel")->click();
        tool.waitUntilQuiet();
        // The plan is asked for with --recurse, which is what makes the tool name the dependents
        // and not refuse.
        QCOMPARE(tool.commands(), (QStringList{"update", "remove --recurse --dry-run tinyport:x64-linux"}));

        button("installPackage")->click();
        QTRY_VERIFY((dialog = page("installPackage")->findChild<UIPlanDialog *>()) && dialog->isVisible());
        dialog->findChild<QPushButton *>("button_confirm")->click();
        QVERIFY(waitForBatch(6));
        // The real removal keeps --recurse here because the confirmed plan went beyond the
        // unticked package. The first three entries, the update and two dry runs, are skipped.
        QCOMPARE(tool.commands().mid(3),
                 (QStringList{"remove --recurse tinyport:x64-linux", "list", "update"}));
    }

    void featureRowsBelongToTheirPort()
    {
        startWindow();
        deliver(List, fixtureLines("list-with-features.txt"));
        QTreeWidget *t = tree("installPackage");
        // Three ports at the top level; the line of the feature must not make a fourth row there.
        QCOMPARE(t->topLevelItemCount(), 3);
        QTreeWidgetItem *port =
            t->findItems(QStringLiteral("tinyport2:x64-linux"), Qt::MatchExactly).value(0);
        QVERIFY(port);
        QCOMPARE(port->childCount(), 1);
        QTreeWidgetItem *feature = port->child(0);
        QCOMPARE(feature->text(0), QStringLiteral("tinyport2[extra]:x64-linux"));
        QVERIFY(feature->toolTip(0).contains(QLatin1String("removed with its port")));
        // Not tickable on its own: a click on its box changes nothing.
        QVERIFY(!(feature->flags() & Qt::ItemIsUserCheckable));
        QVERIFY(port->isExpanded()); // its features in sight as listed
        t->expandAll();
        // The click is aimed by the row's rectangle, so the row has to be unfolded first. The
        // point lies near the left end of the row, where the box is drawn.
        const QRect box = t->visualItemRect(feature);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          QPoint(box.left() + t->indentation() / 2 + 10, box.center().y()));
        // The state is the same as before the click, and the button stayed off, so no removal was
        // marked either.
        QCOMPARE(feature->checkState(0), Qt::Checked);
        QVERIFY(!button("installPackage")->isEnabled());
        // It follows its port.
        port->setCheckState(0, Qt::Unchecked);
        QCOMPARE(feature->checkState(0), Qt::Unchecked);
        port->setCheckState(0, Qt::Checked);
        QCOMPARE(feature->checkState(0), Qt::Checked);
        // Ticking the port again clears the mark of the feature with it. A feature left unticked
        // would keep the button on.
        QVERIFY(!button("installPackage")->isEnabled());
        tool.waitUntilQuiet();
        // The update came from the delivered list; the clicks and ticks by themselves sent nothing
        // to the tool.
        QCOMPARE(tool.commands(), QStringList{"update"});
    }
};

TARNWICK_TEST_MAIN(TestPages)
#include "TestPages.moc"

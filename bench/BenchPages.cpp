/*
 * Times the real main window's pages and prints the figures. Results reach the pages in two ways:
 * made-up lines emitted straight through the runner's executeResult signal, or commands run
 * against a FakeTool whose control text sets delays and output size. main() chooses by its first
 * argument: --memory, --disk and --trees run one part and return, --filter and --pane cut the full
 * run short. The parts share one window and its last delivered list, so a part delivers the rows
 * it needs before it measures. The full run ends by starting this program again with --memory, for
 * a peak of its own.
 */
#include "BenchCommon.h"
#include "FakeTool.h"

#include "app/App.h"
#include "app/Settings.h"
#include "diskusage/UIDiskUsageDialog.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "runner/HostTriplet.h"
#include "runner/OutputCollector.h"
#include "runner/VCPKGProcess.h"
#include "supports/PortSupport.h"
#include "window/Icons.h"
#include "window/OutputView.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>

#include <utility>

namespace {
// The real capture made n times larger, every copy with its own names, cut into
// lines by the runner's own collector from 64 KiB chunks, as the page receives them
// (strings built here by appending would carry spare capacity the program never sees).
QStringList searchLines(int copies)
{
    const QStringList real = fixtureLines(QStringLiteral("search.txt"));
    if (copies == 1)
        return real;
    // One text for all copies, to be cut up again below: "zlib ..." becomes "c0zlib ..." in the
    // first copy and "c1zlib ..." in the second.
    QByteArray text;
    bool first = true;
    for (int c = 0; c < copies; ++c)
        for (const QString &line : real) {
            // The newline goes before each line but the first, so the text has no trailing one
            // that could add an empty line at the end.
            if (!std::exchange(first, false))
                text += '\n';
            // An empty line stays empty; with a prefix it would turn into a row.
            if (!line.isEmpty())
                text += 'c' + QByteArray::number(c) + line.toUtf8();
        }
    OutputCollector collector;
    // Chunks end wherever 64 KiB falls, also in the middle of a line, and mid() returns the
    // shorter rest for the last one.
    for (qsizetype at = 0; at < text.size(); at += 64 * 1024)
        collector.addChunk(text.mid(at, 64 * 1024));
    return collector.finish();
}

// Milliseconds the pages take for a search result. An emit runs directly connected slots before it
// returns, so their parsing and filling is inside the time; what they leave to the event loop is
// not.
double deliverSearch(const QStringList &lines)
{
    QElapsedTimer clock;
    clock.start();
    emit VCPKGProcess::instance()->executeResult(Search, lines, CommandStatus());
    return clock.nsecsElapsed() / 1e6;
}

// The yardstick for deliverSearch(): one regular expression matched against the same lines, with
// nothing built from the matches.
double barePass(const QStringList &lines)
{
    const QRegularExpression pattern(QStringLiteral("([a-z0-9:\\-\\[\\]]+)\\s+([0-9\\-#\\.]+)\\s+(.+)"));
    QElapsedTimer clock;
    clock.start();
    int matched = 0;
    for (const QString &line : lines)
        matched += pattern.match(line).hasMatch();
    const double ms = clock.nsecsElapsed() / 1e6;
    // The count is never negative, so ms is what comes back; the test merely makes use of the
    // matches.
    return matched >= 0 ? ms : 0;
}

// Milliseconds from the key press to the end of one pass of the event loop. Work that the page
// spreads over later passes is not in it; slicedKeystroke() follows that.
double keystroke(QLineEdit *edit, const QString &key)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(edit, key);
    QCoreApplication::processEvents(); // the view lays out the changed rows
    return clock.nsecsElapsed() / 1e6;
}

// A keystroke whose rows the view is told of in slices: the longest turn of the event loop (what
// a frame must hold) and the time until the turns are idle again (the list whole).
struct Slices
{
    // Both are in milliseconds, and longestTurn is never above whole.
    double longestTurn = 0;
    double whole = 0;
};
Slices slicedKeystroke(QLineEdit *edit, const QString &key)
{
    // The key itself is the first turn. For a key of 5 ms and then turns of 4, 0.1, 3, 0.1, 0.1
    // and 0.1 ms the result is a longest turn of 5 and a whole of 12.
    Slices slices;
    slices.longestTurn = keystroke(edit, key);
    slices.whole = slices.longestTurn;
    for (int idle = 0; idle < 3;) {
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        // A turn under 0.3 ms counts as idle and is left out of the sum. Three in a row are needed
        // to stop, because one short turn may lie between two slices.
        if (ms < 0.3) {
            ++idle;
            continue;
        }
        idle = 0;
        slices.longestTurn = qMax(slices.longestTurn, ms);
        slices.whole += ms;
    }
    return slices;
}

// The body of the --memory child. It prints the bare number, with no name or unit, because the
// parent turns the whole output into a double. The peak includes building the lines here, not just
// what the pages keep of them.
void memoryRun(int copies)
{
    emit VCPKGProcess::instance()->executeResult(Search, searchLines(copies), CommandStatus());
    QCoreApplication::processEvents();
    std::printf("%.1f\n", peakResidentMiB());
}
} // namespace

// The filters of Installed Packages and Architecture over 50,000 rows each, as Available's: a
// keystroke within a frame.
void treeFiltersRun(UIMainWindow &window)
{
    QStringList installed, triplets{QStringLiteral("Built-in Triplets:")};
    for (int i = 0; i < 50000; ++i) {
        // Padded to columns of 50 and 20 characters: row 100 is "port100:x64-linux", version
        // "1.0.3", then the description.
        installed << (QStringLiteral("port%1:x64-linux").arg(i).leftJustified(50) +
                      QStringLiteral("1.0.%1").arg(i % 97).leftJustified(20) +
                      QStringLiteral("Library number %1 for boost and other words").arg(i));
        // Two spaces of indent under the heading line, as in "  arch10-os3".
        triplets << QStringLiteral("  arch%1-os%2").arg(i).arg(i % 7);
    }
    VCPKGProcess *runner = VCPKGProcess::instance();
    QElapsedTimer clock;
    clock.start();
    // The command type decides what the lines are taken for: List stands for the installed
    // packages here, Help for the triplets. The pass of the event loop after it puts the first
    // layout into the time.
    emit runner->executeResult(List, installed, CommandStatus());
    QCoreApplication::processEvents();
    figure("installed packages: 50000 rows listed", clock.nsecsElapsed() / 1e6, "ms");
    clock.restart();
    emit runner->executeResult(Help, triplets, CommandStatus());
    QCoreApplication::processEvents();
    figure("architecture: 50000 triplets listed", clock.nsecsElapsed() / 1e6, "ms");
    const struct
    {
        QWidget *page;
        const char *label;
    } pages[] = {{window.findChild<UIInstallPackage *>(), "installed packages"},
                 {window.findChild<UITripletList *>(), "architecture"}};
    for (const auto &p : pages) {
        // Both pages must hold a filter edit of this object name; the lookup goes by that string,
        // not by a member.
        auto *edit = p.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_filter"));
        // The two maxima are kept apart, so they may come from different keystrokes.
        Slices worst;
        const auto keep = [&worst](const Slices &slices) {
            worst.longestTurn = qMax(worst.longestTurn, slices.longestTurn);
            worst.whole = qMax(worst.whole, slices.whole);
        };
        // The filter grows from "4" to "42" to "427", so each key narrows the rows the one before
        // it left.
        for (const QString &key : {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("7")})
            keep(slicedKeystroke(edit, key));
        // With the text selected the next key replaces it in one edit. No made-up row contains a
        // "z", so this goes from a few rows to none.
        edit->selectAll();
        keep(slicedKeystroke(edit, QStringLiteral("z")));
        edit->selectAll();
        keep(slicedKeystroke(edit, QStringLiteral("b"))); // every row again
        figure(QByteArray(p.label) + ": filter keystroke over 50000 rows, longest turn (aim < 16, one frame)",
               worst.longestTurn, "ms");
        figure(QByteArray(p.label) + ": filter keystroke over 50000 rows, until the list is whole",
               worst.whole, "ms");
    }
}

// The "supports" of a registry as large as the real one (6,330 ports, 149 with the key): read off the
// window's thread, then judged on it for each triplet chosen.
void supportsRun()
{
    QTemporaryDir root;
    QStringList ports;
    for (int i = 0; i < 6330; ++i) {
        const QString name = QStringLiteral("port%1").arg(i);
        ports << name;
        QDir(root.path()).mkpath(QStringLiteral("ports/") + name);
        QFile file(root.filePath(QStringLiteral("ports/%1/vcpkg.json").arg(name)));
        file.open(QIODevice::WriteOnly);
        QByteArray json = "{\n  \"name\": \"" + name.toUtf8() +
                          "\",\n  \"version\": \"1.0\",\n  \"description\": \"A port of the registry\"";
        // True for 0, 42, 84 and so on up to 6300, which makes 151 ports with an expression that
        // x64-linux does not meet.
        if (i % 42 == 0)
            json += ",\n  \"supports\": \"windows & !(arm | uwp)\"";
        // The QFile closes at the end of each turn of the loop, so the files are complete on disk
        // before the timed read.
        file.write(json + "\n}\n");
    }
    QElapsedTimer clock;
    clock.start();
    const QHash<QString, QString> expressions = PortSupport::readExpressions(root.path(), ports);
    figure("supports: 6,330 port files read (off the window's thread)", clock.nsecsElapsed() / 1e6, "ms");
    clock.restart();
    // Takes the expressions already read, so this figure holds the judging alone and no file
    // access.
    const int unsupported = int(
        PortSupport::unsupportedFor(expressions, QStringLiteral("x64-linux"), hostDefaultTriplet()).size());
    figure("supports: judged for a triplet on the window's thread (aim < 50)", clock.nsecsElapsed() / 1e6,
           "ms");
    figure("supports: ports x64-linux cannot build", unsupported, "");
}

// "Disk usage…" on a tool root whose build trees hold 200,000 files: how long
// the count takes and the longest GUI-thread gap meanwhile.
void diskCountRun(UIMainWindow &window)
{
    // The dialog is to count this tool's folder, so the double has to be in use before the action
    // is triggered. The loops below make 50 x 40 x 100 = 200,000 files.
    FakeTool tool;
    tool.use();
    const QString trees = tool.folder() + QStringLiteral("/buildtrees");
    for (int port = 0; port < 50; ++port) {
        for (int dir = 0; dir < 40; ++dir) {
            const QString folder = QStringLiteral("%1/port%2/src/d%3").arg(trees).arg(port).arg(dir);
            QDir().mkpath(folder);
            for (int file = 0; file < 100; ++file) {
                QFile f(QStringLiteral("%1/f%2.c").arg(folder).arg(file));
                f.open(QIODevice::WriteOnly);
                f.write("int x;\n");
            }
        }
    }
    // sync comes first because the kernel can drop only clean pages, and the files just written
    // are still dirty.
    std::system("sync; echo 3 > /proc/sys/vm/drop_caches 2>/dev/null"); // a cold tree, as after a reboot,
                                                                        // where allowed
    window.findChild<QAction *>(QStringLiteral("diskUsageAction"))->trigger();
    // Looked up after the trigger, which is what opens the dialog.
    auto *dialog = window.findChild<UIDiskUsageDialog *>();
    bool shown = false;
    // Connected after the count was set going, so this relies on countShown coming from a later
    // turn of the event loop; otherwise the wait below would last its full ten minutes.
    QObject::connect(dialog, &UIDiskUsageDialog::countShown, dialog, [&shown] { shown = true; });
    // Made right before the wait: its timer ticks only while an event loop runs, and time spent
    // outside one would show up as a gap.
    LoopGapMeter gaps;
    QElapsedTimer clock;
    clock.start();
    (void)waitInEventLoop([&] { return shown; }, 600000);
    figure("disk usage: 200,000 files counted", clock.nsecsElapsed() / 1e6, "ms");
    figure("disk usage: longest GUI event-loop gap during the count (aim < 50)", gaps.longestMs(), "ms");
    dialog->close();
}

int main(int argc, char **argv)
{
    // Declared first and so destroyed last, after the window and the app. Whatever is written to a
    // relative path from here on lands in a folder that is removed at the end.
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    App app(argc, argv);
    setupIcons(0.9f, QColor(QStringLiteral("#FFF")));
    UIMainWindow window;
    window.start();
    window.show();
    QCoreApplication::processEvents();

    // Needs a second argument, the number of copies; without one the full run starts instead.
    if (argc > 2 && QByteArray(argv[1]) == "--memory") {
        memoryRun(QByteArray(argv[2]).toInt());
        return 0;
    }

    if (argc > 1 && QByteArray(argv[1]) == "--disk") {
        diskCountRun(window);
        return 0;
    }

    if (argc > 1 && QByteArray(argv[1]) == "--trees") {
        treeFiltersRun(window);
        supportsRun();
        return 0;
    }

    // --filter, --pane, --trees: those figures alone, for a profiler.
    const bool filterOnly = argc > 1 && QByteArray(argv[1]) == "--filter";
    const bool paneOnly = argc > 1 && QByteArray(argv[1]) == "--pane";
    for (int copies : {1, 10}) {
        if (filterOnly || paneOnly)
            break;
        const QStringList lines = searchLines(copies);
        deliverSearch(lines); // warm up
        // Starts above any real time, then keeps the smallest of three runs: other load on the
        // machine can only add to a run. Page and bare pass take turns, so both meet similar
        // conditions.
        double page = 1e9, bare = 1e9;
        for (int i = 0; i < 3; ++i) {
            page = qMin(page, deliverSearch(lines));
            bare = qMin(bare, barePass(lines));
        }
        // Turns a time for the whole list into one for 1,000 lines: with 2,000 lines the factor is
        // 0.5. It lets the two captures be compared although one is ten times longer.
        const double per1000 = 1000.0 / lines.size();
        const QByteArray label = copies == 1 ? "real search capture" : "10x search capture";
        figure(label + ": parse and fill (aim < 25 ms for the real one)", page, "ms");
        figure(label + ": parse and fill per 1,000 lines", page * per1000, "ms");
        figure(label + ": bare pattern pass per 1,000 lines", bare * per1000, "ms");
        figure(label + ": ratio page / bare pass (aim <= 1.5)", page / bare, "");
    }

    auto *page = window.findChild<UIAvailablePackages *>();
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    for (int rows : {10000, 50000}) {
        if (paneOnly)
            break;
        // Integer division, rounded up by the + 1: 2 copies for 10,000 rows and 8 for 50,000, then
        // cut to the number wanted.
        QStringList lines = searchLines(rows / 6322 + 1).mid(0, rows);
        deliverSearch(lines);
        // Removes the "z" left by the round before, and the pass of the event loop keeps the cost
        // of that out of the first keystroke.
        edit->clear();
        QCoreApplication::processEvents();
        double worst = 0;
        // Types "boost" letter by letter; the slowest letter is kept, not the mean.
        for (const QString &key : {QStringLiteral("b"), QStringLiteral("o"), QStringLiteral("o"),
                                   QStringLiteral("s"), QStringLiteral("t")})
            worst = qMax(worst, keystroke(edit, key));
        // The "z" replaces the whole word, a change of filter rather than a narrowing, and it
        // counts towards the worst as well.
        edit->selectAll();
        const double clearing = keystroke(edit, QStringLiteral("z"));
        figure(QByteArray("filter keystroke over ") + QByteArray::number(rows) + " rows, worst" +
                   (rows == 10000 ? " (aim < 8)" : " (aim < 16, one frame)"),
               qMax(worst, clearing), "ms");
    }

    treeFiltersRun(window);
    supportsRun();
    if (filterOnly)
        return 0;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace); // every row shown again for the figures below

    // Tool output into the pane in 64 KiB chunks: 10 MB for the rate, 20 MB (a
    // verbose failed build) for how long after the tool's end the pane is complete.
    FakeTool tool;
    App::setVcpkgPath(tool.program()); // the first four commands refill the pages: not part of the figure
    tool.waitUntilQuiet(500);
    const auto *pane = window.findChild<OutputView *>(QStringLiteral("textEdit"));
    for (int mb : {10, 20}) {
        // The pane must be empty at the start of each size, since the rate below is worked out
        // from all the text it holds.
        window.findChild<QPushButton *>(QStringLiteral("pushButton"))->click(); // Clear
        tool.setControl(
            QStringLiteral("integrate.file=search\nintegrate.repeat_mb=%1\nintegrate.chunk=65536").arg(mb));
        QElapsedTimer clock;
        // -1 means that the tool has not ended yet. The handler takes the first Integrate result
        // and lets later ones pass, so the time is not overwritten.
        qint64 endedAt = -1;
        auto ended = QObject::connect(VCPKGProcess::instance(), &VCPKGProcess::executeResult, &window,
                                      [&](CommandType type, const QStringList &) {
                                          if (type == Integrate && endedAt < 0)
                                              endedAt = clock.nsecsElapsed();
                                      });
        // Meter and clock start before the command, so its launch is part of both figures.
        LoopGapMeter gaps;
        clock.start();
        VCPKGProcess::integrate(QStringLiteral("install"));
        (void)waitInEventLoop([&] { return endedAt >= 0; }, 600000);
        QCoreApplication::processEvents(); // the last lines drawn
        const qint64 complete = clock.nsecsElapsed();
        // The handler refers to variables of this turn of the loop and has to go before they do.
        QObject::disconnect(ended);
        if (mb == 10) {
            // Takes a character for a byte, which holds for ASCII output: 10,485,760 characters in
            // 500 ms give 20 MB/s.
            figure("output pane: 10 MB appended in 64 KiB chunks (aim >= 10)",
                   pane->text().characterCount() / 1048576.0 / (complete / 1e9), "MB/s");
            figure("output pane: longest GUI event-loop gap (aim < 50)", gaps.longestMs(), "ms");
        } else {
            // Both times are on one clock: a tool that ended at 1.2 s and a pane complete at 1.5 s
            // give 300 ms.
            figure("output pane: 20 MB complete after the tool's end (aim <= 3000)",
                   (complete - endedAt) / 1e6, "ms");
        }
    }
    if (paneOnly)
        return 0;

    // The registry's ports folder under the tool's root, as a clone of the tool
    // holds one manifest for every port; the dependency trees' ports from the fixtures.
    {
        const QStringList real = fixtureLines(QStringLiteral("search.txt"));
        // The name allows no brackets, so a feature row such as "tinyapp[gui]" does not match and
        // gets no manifest of its own.
        const QRegularExpression row(QStringLiteral("^([a-z0-9\\-]+)\\s+(\\S+)\\s+(.*)$"));
        for (const QString &line : real) {
            const QRegularExpressionMatch m = row.match(line);
            if (!m.hasMatch())
                continue;
            const QString folder = tool.folder() + QStringLiteral("/ports/") + m.captured(1);
            QDir().mkpath(folder);
            QFile manifest(folder + QStringLiteral("/vcpkg.json"));
            manifest.open(QIODevice::WriteOnly);
            manifest.write(QJsonDocument(QJsonObject{{QStringLiteral("name"), m.captured(1)},
                                                     {QStringLiteral("version-string"), m.captured(2)},
                                                     {QStringLiteral("description"), m.captured(3)}})
                               .toJson());
        }
        tool.addRegistryPorts();
    }

    // Details on selection: from the click to the pane filled, the double answering
    // after 50 ms as the real tool does; then again while a slow install runs.
    auto *tree = page->findChild<QTreeView *>(QStringLiteral("treeWidget"));
    // The first top-level row with exactly this text in its first column, or an invalid index when
    // there is none. The model is asked for at each call, so rows delivered in between are seen.
    const auto rowNamed = [tree](const QString &name) {
        QAbstractItemModel *model = tree->model();
        return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
    };
    auto *details = page->findChild<QTextBrowser *>(QStringLiteral("text_details"));
    for (const bool busy : {false, true}) {
        tool.reset();
        tool.setControl(QStringLiteral("x-package-info.delay_ms=50\ninstall.hang_ms=20000"));
        if (busy) {
            // The install hangs for 20 s, longer than the clicks should take. Waiting for its call
            // makes sure that it is under way before the first one.
            VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
            tool.waitForCalls(1);
        }
        deliverSearch(fixtureLines(QStringLiteral("search.txt"))); // no answer kept from before
        double total = 0, worst = 0;
        int measured = 0;
        const QStringList ports{"zlib", "directxtex", "boost-asio", "fmt", "libpng"};
        for (const QString &port : ports) {
            const QModelIndex row = rowNamed(port);
            // A port that the capture lacks is skipped and stays out of the mean.
            if (!row.isValid())
                continue;
            // Clears the selection outside the timed part, so that choosing the row is a change
            // even if it was current already.
            tree->setCurrentIndex(QModelIndex());
            QElapsedTimer click;
            click.start();
            // The wait ends at the first text that does not begin with "Asking", so it relies on
            // the selection putting that notice into the pane at once.
            tree->setCurrentIndex(row);
            (void)QTest::qWaitFor([&] { return !details->toPlainText().startsWith(QLatin1String("Asking")); },
                                  5000);
            // The wait's result is not looked at: an answer that never comes shows as about 5,000
            // ms. qWaitFor also looks just every 10 ms or so, which can add that much to a figure.
            const double ms = click.nsecsElapsed() / 1e6;
            total += ms;
            worst = qMax(worst, ms);
            ++measured;
        }
        // With no port found the divisor is 1 and the mean 0, instead of a division by zero.
        figure(busy ? "details on selection during a slow install, mean (aim < 50)"
                    : "details on selection, mean (aim < 50)",
               total / qMax(1, measured), "ms");
        figure(busy ? "details on selection during a slow install, worst" : "details on selection, worst",
               worst, "ms");
        // Ends the hanging install, which would otherwise run on into the next part.
        if (busy)
            VCPKGProcess::instance()->stop();
    }

    // The dependency tree after a selection: qt5-base (233 lines) from the registry's
    // files, tinyapp[gui] through the tool (its ports are not the registry's), idle
    // and while a slow install holds the tool's lock.
    {
        auto *treeView = page->findChild<QTreeWidget *>(QStringLiteral("tree_dependencies"));
        auto *label = page->findChild<QLabel *>(QStringLiteral("label_dependencies"));
        for (const bool busy : {false, true}) {
            tool.reset();
            // The texts are joined without a separator, so the locking control has to end in a
            // newline or the delay would run into its last line.
            tool.setControl(tool.lockingInstallControl() + QStringLiteral("x-package-info.delay_ms=50\n"));
            if (busy) {
                VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
                (void)QTest::qWaitFor([&] { return tool.notes(QStringLiteral("child")).size() == 1; }, 10000);
            }
            // Replaces the long list by three rows, so both names below are there to be found.
            deliverSearch(
                {QStringLiteral("qt5-base                 5.15.19          Qt Base"),
                 QStringLiteral("tinyapp                  1.2.0            Offline test port"),
                 QStringLiteral("tinyapp[gui]                              Build the graphical front end")});
            for (const QString &port : {QStringLiteral("qt5-base"), QStringLiteral("tinyapp[gui]")}) {
                const QModelIndex row = rowNamed(port);
                tree->setCurrentIndex(QModelIndex());
                QElapsedTimer click;
                click.start();
                tree->setCurrentIndex(row);
                (void)QTest::qWaitFor(
                    [&] {
                        // All three must hold, as the tree of the port before may still be on
                        // show: one root, a root of this port, and the label back at its resting
                        // text. Seven characters leave "qt5-bas" and "tinyapp", so the feature in
                        // brackets is not compared. tr() keeps the label test true in any
                        // language.
                        return treeView->topLevelItemCount() == 1 &&
                               treeView->topLevelItem(0)->text(0).startsWith(port.left(7)) &&
                               label->text() == UIAvailablePackages::tr("Dependencies");
                    },
                    5000);
                figure((QStringLiteral("dependency tree of %1 shown%2 (aim < 100)")
                            .arg(port, busy ? QStringLiteral(" during a slow install") : QString()))
                           .toUtf8(),
                       click.nsecsElapsed() / 1e6, "ms");
            }
            if (busy)
                VCPKGProcess::instance()->stop();
        }
    }

    // Puts a FakeTool of its own in use, one that is gone when it returns, so it has to follow the
    // parts that drive the tool above.
    diskCountRun(window);

    // The peak of a process never falls, so here it would still hold all that ran before; a fresh
    // child for each size starts from nothing.
    for (int copies : {1, 10}) {
        QProcess child;
        // The path is absolute, so the change of the working folder at the start does not matter.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--memory"), QString::number(copies)});
        child.waitForFinished(300000);
        figure(copies == 1 ? "peak resident memory, real search output loaded"
                           : "peak resident memory, 10x search output loaded (aim <= 60)",
               child.readAllStandardOutput().trimmed().toDouble(), "MiB");
    }
    return 0;
}

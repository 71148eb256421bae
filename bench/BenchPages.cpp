#include "BenchCommon.h"
#include "FakeTool.h"

#include "app/App.h"
#include "app/core/Settings.h"
#include "pages/UIAvailablePackages.h"
#include "runner/VCPKGProcess.h"
#include "window/Icons.h"
#include "window/OutputPaneWriter.h"
#include "window/UIMainWindow.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

namespace {
// The real capture made n times larger, every copy with its own names.
QStringList searchLines(int copies)
{
    const QStringList real = fixtureLines(QStringLiteral("search.txt"));
    if (copies == 1)
        return real;
    QStringList lines;
    for (int c = 0; c < copies; ++c)
        for (const QString &line : real)
            lines.append(line.isEmpty() ? line : QStringLiteral("c%1").arg(c) + line);
    return lines;
}

double deliverSearch(const QStringList &lines)
{
    QElapsedTimer clock;
    clock.start();
    emit VCPKGProcess::instance()->executeResult(Search, lines, CommandStatus());
    return clock.nsecsElapsed() / 1e6;
}

double barePass(const QStringList &lines)
{
    const QRegularExpression pattern(QStringLiteral("([a-z0-9:\\-\\[\\]]+)\\s+([0-9\\-#\\.]+)\\s+(.+)"));
    QElapsedTimer clock;
    clock.start();
    int matched = 0;
    for (const QString &line : lines)
        matched += pattern.match(line).hasMatch();
    const double ms = clock.nsecsElapsed() / 1e6;
    return matched >= 0 ? ms : 0;
}

double keystroke(QLineEdit *edit, const QString &key)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(edit, key);
    QCoreApplication::processEvents(); // the view lays out the changed rows
    return clock.nsecsElapsed() / 1e6;
}

void memoryRun(int copies)
{
    emit VCPKGProcess::instance()->executeResult(Search, searchLines(copies), CommandStatus());
    QCoreApplication::processEvents();
    std::printf("%.1f\n", peakResidentMiB());
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    App app(argc, argv);
    setupIcons(0.9f, QColor(QStringLiteral("#FFF")));
    UIMainWindow window;
    window.start();
    window.show();
    QCoreApplication::processEvents();

    if (argc > 2 && QByteArray(argv[1]) == "--memory") {
        memoryRun(QByteArray(argv[2]).toInt());
        return 0;
    }

    for (int copies : {1, 10}) {
        const QStringList lines = searchLines(copies);
        deliverSearch(lines); // warm up
        double page = 1e9, bare = 1e9;
        for (int i = 0; i < 3; ++i) {
            page = qMin(page, deliverSearch(lines));
            bare = qMin(bare, barePass(lines));
        }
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
        QStringList lines = searchLines(rows / 6322 + 1).mid(0, rows);
        deliverSearch(lines);
        edit->clear();
        QCoreApplication::processEvents();
        double worst = 0;
        for (const QString &key : {QStringLiteral("b"), QStringLiteral("o"), QStringLiteral("o"),
                                   QStringLiteral("s"), QStringLiteral("t")})
            worst = qMax(worst, keystroke(edit, key));
        edit->selectAll();
        const double clearing = keystroke(edit, QStringLiteral("z"));
        figure(QByteArray("filter keystroke over ") + QByteArray::number(rows) + " rows, worst (aim < 16 at 10,000)",
               qMax(worst, clearing), "ms");
    }

    // 10 MB of tool output into the pane in 64 KiB chunks.
    FakeTool tool;
    App::setVcpkgPath(tool.program()); // the first four commands refill the pages: not part of the figure
    tool.waitUntilQuiet(500);
    tool.setControl(QStringLiteral("integrate.file=search\nintegrate.repeat_mb=10\nintegrate.chunk=65536"));
    bool done = false;
    QObject::connect(VCPKGProcess::instance(), &VCPKGProcess::executeResult, &window,
                     [&](CommandType type, const QStringList &) { done = done || type == Integrate; });
    LoopGapMeter gaps;
    QElapsedTimer clock;
    clock.start();
    VCPKGProcess::integrate(QStringLiteral("install"));
    const auto *writer = window.findChild<OutputPaneWriter *>();
    (void)QTest::qWaitFor([&] { return done && !writer->hasPending(); }, 600000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const auto *pane = window.findChild<QPlainTextEdit *>(QStringLiteral("textEdit"));
    figure("output pane: 10 MB appended in 64 KiB chunks", pane->document()->characterCount() / 1048576.0 / seconds,
           "MB/s");
    figure("output pane: longest GUI event-loop gap", gaps.longestMs(), "ms");

    // Details on selection: from the click to the pane filled, the double answering
    // after 50 ms as the real tool does; then again while a slow install runs.
    auto *tree = page->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *details = page->findChild<QTextBrowser *>(QStringLiteral("text_details"));
    for (const bool busy : {false, true}) {
        tool.reset();
        tool.setControl(QStringLiteral("x-package-info.delay_ms=50\ninstall.hang_ms=20000"));
        if (busy) {
            VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
            tool.waitForCalls(1);
        }
        deliverSearch(fixtureLines(QStringLiteral("search.txt"))); // no answer kept from before
        double total = 0, worst = 0;
        int measured = 0;
        const QStringList ports{"zlib", "directxtex", "boost-asio", "fmt", "libpng"};
        for (const QString &port : ports) {
            QTreeWidgetItem *row = tree->findItems(port, Qt::MatchExactly).value(0);
            if (!row)
                continue;
            tree->setCurrentItem(nullptr);
            QElapsedTimer click;
            click.start();
            tree->setCurrentItem(row);
            (void)QTest::qWaitFor([&] { return !details->toPlainText().startsWith(QLatin1String("Asking")); }, 5000);
            const double ms = click.nsecsElapsed() / 1e6;
            total += ms;
            worst = qMax(worst, ms);
            ++measured;
        }
        figure(busy ? "details on selection during a slow install, mean (aim < 100)"
                    : "details on selection, mean (aim < 100)",
               total / qMax(1, measured), "ms");
        figure(busy ? "details on selection during a slow install, worst" : "details on selection, worst", worst,
               "ms");
        if (busy)
            VCPKGProcess::instance()->stop();
    }

    for (int copies : {1, 10}) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), QString::number(copies)});
        child.waitForFinished(300000);
        figure(copies == 1 ? "peak resident memory, real search output loaded"
                           : "peak resident memory, 10x search output loaded",
               child.readAllStandardOutput().trimmed().toDouble(), "MiB");
    }
    return 0;
}

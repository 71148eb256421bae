#include "BenchCommon.h"

#include "app/App.h"
#include "app/FontConfigWarmup.h"
#include "app/LogHandler.h"
#include "window/UIMainWindow.h"

#include <QProcess>
#include <QTemporaryDir>

// From process start to the main window shown, against a bare Qt window program.
// Each run is a fresh process in an empty folder; the median of several counts.
// Both programs print the system's monotonic clock at the first turn of their
// event loop after show(): what happens after (closing, saving settings,
// tearing down) is not start-up.
namespace {
struct StartTimes
{
    double shown;  // ms from process start to the first loop turn after show()
    double exited; // ms from process start to its end
};

StartTimes startOnce(const QString &program, const QStringList &args)
{
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    const qint64 started = monotonicNs();
    process.start(program, args);
    process.waitForFinished(60000);
    const qint64 exited = monotonicNs();
    const qint64 shown = process.readAllStandardOutput().trimmed().toLongLong();
    return {(shown - started) / 1e6, (exited - started) / 1e6};
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--program") {
        // The program's own start-up, ending at the first turn of the event loop after show().
        installLogHandler();
        FontConfigWarmup fonts; // as main() does
        App app(argc, argv);
        fonts.wait();
        QTimer::singleShot(0, &app, [] {
            std::printf("%lld\n", monotonicNs());
            std::fflush(stdout);
            UIMainWindow::instance()->close();
        });
        return app.run();
    }
    QCoreApplication probe(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // Taken in turns, so that a busy moment of the machine falls on both.
    QVector<double> programShown, programExited, bareShown, bareExited;
    for (int i = 0; i < 15; ++i) {
        const StartTimes program = startOnce(self, {QStringLiteral("--program")});
        const StartTimes bare = startOnce(QStringLiteral(BARE_WINDOW), {});
        programShown << program.shown;
        programExited << program.exited;
        bareShown << bare.shown;
        bareExited << bare.exited;
    }
    figure("tarnwick: process start to window shown (median)", median(programShown), "ms");
    figure("bare Qt window: process start to window shown (median)", median(bareShown), "ms");
    figure("ratio (aim <= 1.15)", median(programShown) / median(bareShown), "");
    // As earlier runs counted it: up to the process's end, closing and saving included.
    figure("tarnwick: process start to its end after the first loop turn (median)", median(programExited),
           "ms");
    figure("bare Qt window: process start to its end (median)", median(bareExited), "ms");
    figure("ratio to the end, as counted before", median(programExited) / median(bareExited), "");
    return 0;
}

#include "BenchCommon.h"

#include "app/App.h"
#include "app/core/LogHandler.h"
#include "window/UIMainWindow.h"

#include <QProcess>
#include <QTemporaryDir>

// From process start to the main window shown, against a bare Qt window program.
// Each run is a fresh process in an empty folder; the median of several counts.
namespace {
double medianMs(const QString &program, const QStringList &args, int runs)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir folder;
        QProcess process;
        process.setWorkingDirectory(folder.path());
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        process.waitForFinished(60000);
        times.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--program") {
        // The program's own start-up, ending at the first turn of the event loop after show().
        installLogHandler();
        App app(argc, argv);
        QTimer::singleShot(0, &app, [] { UIMainWindow::instance()->close(); });
        return app.run();
    }
    QCoreApplication probe(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const double program = medianMs(self, {QStringLiteral("--program")}, 11);
    const double bare = medianMs(QStringLiteral(BARE_WINDOW), {}, 11);
    figure("tarnwick: process start to window shown (median)", program, "ms");
    figure("bare Qt window: process start to window shown (median)", bare, "ms");
    figure("ratio (aim <= 1.2)", program / bare, "");
    return 0;
}

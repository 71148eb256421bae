// The reference for start-up: a bare Qt main window, shown, then quit.
#include "BenchCommon.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, [] {
        // The monotonic clock at the first turn of the loop after show(), as the program prints it.
        std::printf("%lld\n", static_cast<long long>(monotonicNs()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

// The reference for start-up: a bare Qt main window, shown, then quit.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, [] {
        // The monotonic clock at the first turn of the loop after show(), as the program prints it.
        std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch()).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

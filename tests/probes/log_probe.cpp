// Raises messages the way the program does, from the main thread and a pool
// thread at once, so tests can read App.log and standard error.
#include "app/LogHandler.h"

#include <QCoreApplication>
#include <QtConcurrent>

int main(int argc, char **argv)
{
    installLogHandler();
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1;
    QFuture<void> worker = QtConcurrent::run([count] {
        for (int i = 0; i < count; ++i)
            qWarning("worker message %d with some text to make the line longer than a few words", i);
    });
    for (int i = 0; i < count; ++i)
        qWarning("gui message %d with some text to make the line longer than a few words", i);
    worker.waitForFinished();
    qDebug("last");
    return 0;
}

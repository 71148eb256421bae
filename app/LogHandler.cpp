#include "app/LogHandler.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

#include <cstdio>

const char *const logMessagePattern =
    "[%{time yyyy-MM-dd hh:mm:ss}] [%{category}] [%{threadid}] %{file}:%{line} => %{message} ";

namespace {
const char logFileName[] = "App.log";
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // One write per stream and line, so lines raised by two threads at once stay whole.
    const QString line = qFormatLogMessage(type, context, message) + QLatin1Char('\n');
    // Windows appends by a seek to the end, then a write: two threads at once would write over each
    // other's line. Recursive: opening the file may itself raise a message. Never destroyed: the
    // libraries' own teardown at exit may still raise one.
    static QRecursiveMutex *const writing = new QRecursiveMutex;
    const QMutexLocker held(writing);
    {
        QTextStream err(stderr, QIODevice::ReadWrite);
        err << line;
        err.flush();
    }
    QFile file(QString::fromLatin1(logFileName));
    // A FIFO or a device in its place would block the program (a FIFO with no
    // reader blocks the open): only a regular file, or none yet, is written.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        static bool said = false;
        if (!said) {
            said = true;
            QTextStream err(stderr, QIODevice::ReadWrite);
            err << "Log file " << logFileName
                << " is not a regular file: messages go to standard error only\n";
        }
        return;
    }
    // Line feeds alone, on Windows too: one file reads the same wherever it was written.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream out(&file);
        out << line;
        out.flush();
        file.close();
    } else {
        QTextStream err(stderr, QIODevice::ReadWrite);
        err << "Cannot open log file:" << logFileName;
    }
}

void installLogHandler()
{
    qInstallMessageHandler(logMessageHandler);
    qSetMessagePattern(QString::fromLatin1(logMessagePattern));
}

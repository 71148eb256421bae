/*
 * Keeps one list and one handler pointer for the whole process, guarding the list with a mutex
 * because Qt may log from several threads at once.
 */
#include "WarningGuard.h"

#include <QMutex>

namespace {
QMutex guardMutex;
QStringList collected;
QtMessageHandler passOn = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker locker(&guardMutex);
        collected << message;
    }
    if (passOn)
        passOn(type, context, message);
}
} // namespace

void WarningGuard::start()
{
    {
        QMutexLocker locker(&guardMutex);
        collected.clear();
    }
    previous = qInstallMessageHandler(collect);
    passOn = previous;
    active = true;
}

QStringList WarningGuard::finish()
{
    // Without a start() before it, whatever handler is installed stays in place.
    if (active)
        qInstallMessageHandler(previous);
    active = false;
    QMutexLocker locker(&guardMutex);
    return collected;
}

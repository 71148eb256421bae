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

WarningGuard::WarningGuard()
{
    {
        QMutexLocker locker(&guardMutex);
        collected.clear();
    }
    previous = qInstallMessageHandler(collect);
    passOn = previous;
}

WarningGuard::~WarningGuard()
{
    qInstallMessageHandler(previous);
}

QStringList WarningGuard::warnings() const
{
    QMutexLocker locker(&guardMutex);
    return collected;
}

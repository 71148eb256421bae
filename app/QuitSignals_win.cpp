/*
 * Turns Windows console events into received(SIGINT) on the thread of the QuitSignals object,
 * whatever the event was.
 */
#include "app/QuitSignals.h"

#include <QMetaObject>
#include <QPointer>

#include <csignal>
#include <windows.h>

namespace {
// The console handler is a plain function with no user pointer, so it finds the object here.
QPointer<QuitSignals> receiver;

BOOL WINAPI onConsoleEvent(DWORD)
{
    // Another thread: the notice is queued to the GUI thread.
    if (QuitSignals *to = receiver.data())
        QMetaObject::invokeMethod(
            to, [to] { emit to->received(SIGINT); }, Qt::QueuedConnection);
    // TRUE marks the event as handled, so on Ctrl+C the default handler does not end the process
    // before the queued notice runs.
    return TRUE;
}
} // namespace

struct QuitSignals::Private
{
};

QuitSignals::QuitSignals(QObject *parent) : QObject(parent), d(new Private)
{
    receiver = this;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

QuitSignals::~QuitSignals()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    receiver = nullptr;
}

/*
 * Turns Unix signals into a Qt signal through a socket pair. The handler writes the signal's
 * number as one byte to one end, and a notifier on the other end wakes the event loop, which reads
 * the byte and emits received().
 */
#include "app/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The write end, for the handler: a plain int is all it may touch.
int signalWriteFd = -1;
// The constructor and destructor go through this list by index together with previous[3], so the
// lengths must agree.
const int handled[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int number)
{
    // write() may change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(signalWriteFd, &byte, 1);
    errno = saved;
}
} // namespace

struct QuitSignals::Private
{
    int fds[2] = {-1, -1};
    QSocketNotifier *notifier = nullptr;
    struct sigaction previous[3];
};

QuitSignals::QuitSignals(QObject *parent) : QObject(parent), d(new Private)
{
    // Without the pair no handler is installed, so the signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, d->fds) != 0)
        return;
    // A full pipe must never block the handler: a signal dropped then is one of many.
    ::fcntl(d->fds[0], F_SETFL, ::fcntl(d->fds[0], F_GETFL) | O_NONBLOCK);
    signalWriteFd = d->fds[0];
    d->notifier = new QSocketNotifier(d->fds[1], QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        // Takes one byte per wake-up; the notifier fires again while more are waiting. SIGTERM,
        // number 15, arrives as received(15).
        if (::read(d->fds[1], &byte, 1) == 1)
            emit received(byte);
    });
    // The handlers go in last, once the write end and the notifier are ready for them.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(handled[i], &action, &d->previous[i]);
}

QuitSignals::~QuitSignals()
{
    if (d->fds[0] < 0)
        return;
    // The former actions come back before the descriptors close, so onSignal no longer runs for a
    // signal that comes later.
    for (int i = 0; i < 3; ++i)
        ::sigaction(handled[i], &d->previous[i], nullptr);
    signalWriteFd = -1;
    delete d->notifier;
    ::close(d->fds[0]);
    ::close(d->fds[1]);
}

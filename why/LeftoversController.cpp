/*
 * Reads the installed database and works out its leftovers on a pool thread, then hands the
 * leftovers and the reading problems back together in one signal on the controller's own thread.
 */
#include "why/LeftoversController.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {
struct Found
{
    QList<Leftover> leftovers;
    QStringList problems;
};
} // namespace

class LeftoversControllerPrivate
{
public:
    // Never waited for: a closed view lets its answer finish on its own.
    QFutureWatcher<Found> finding;
};

LeftoversController::LeftoversController(QObject *parent) : QObject(parent), d(new LeftoversControllerPrivate)
{
    qRegisterMetaType<QList<Leftover>>();
    connect(&d->finding, &QFutureWatcher<Found>::finished, this, [this] {
        const Found found = d->finding.result();
        emit answered(found.leftovers, found.problems);
    });
}

LeftoversController::~LeftoversController() = default;

void LeftoversController::ask(const QString &installedRoot, const QStringList &askedByName)
{
    // The lambda holds copies of both arguments and never touches this, so it may go on running
    // after the controller is gone.
    d->finding.setFuture(QtConcurrent::run([installedRoot, askedByName] {
        const InstalledStatus status = readInstalledStatus(installedRoot);
        return Found{findLeftovers(status, askedByName), status.problems};
    }));
}

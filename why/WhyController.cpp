#include "why/WhyController.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {
struct Answered
{
    WhyAnswer answer;
    QStringList problems;
};
} // namespace

class WhyControllerPrivate
{
public:
    // Never waited for: a closed view lets its answer finish on its own.
    QFutureWatcher<Answered> asking;
};

WhyController::WhyController(QObject *parent)
    : QObject(parent)
    , d(new WhyControllerPrivate)
{
    connect(&d->asking, &QFutureWatcher<Answered>::finished, this, [this] {
        const Answered result = d->asking.result();
        emit answered(result.answer, result.problems);
    });
}

WhyController::~WhyController() = default;

void WhyController::ask(const QString &installedRoot, const QString &package, const QStringList &asked, bool topsToo)
{
    d->asking.setFuture(QtConcurrent::run([installedRoot, package, asked, topsToo] {
        const InstalledStatus status = readInstalledStatus(installedRoot);
        return Answered{whyInstalled(status, package, asked, topsToo), status.problems};
    }));
}

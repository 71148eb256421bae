#include "licenses/PlanLicenseCheck.h"

#include <QFutureWatcher>
#include <QtConcurrent>

class PlanLicenseCheckPrivate
{
public:
    // Never waited for: a closed plan lets its check finish on its own.
    QFutureWatcher<PlanLicenseReport> checking;
};

PlanLicenseCheck::PlanLicenseCheck(QObject *parent) : QObject(parent), d(new PlanLicenseCheckPrivate)
{
    connect(&d->checking, &QFutureWatcher<PlanLicenseReport>::finished, this,
            [this] { emit checked(d->checking.result()); });
}

PlanLicenseCheck::~PlanLicenseCheck() = default;

void PlanLicenseCheck::check(const PackagePlan &plan, const LicensePlace &place)
{
    // A watcher given a new future no longer reports the old one.
    d->checking.setFuture(QtConcurrent::run(checkPlanLicenses, plan, place));
}

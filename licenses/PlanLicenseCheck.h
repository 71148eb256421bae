#pragma once

#include "licenses/PlanLicenses.h"

#include <QObject>
#include <memory>

class PlanLicenseCheckPrivate;

// Judges a plan's licenses off the window's thread; a later check replaces an
// earlier one, whose answer is dropped.
class PlanLicenseCheck : public QObject
{
    Q_OBJECT
public:
    explicit PlanLicenseCheck(QObject *parent = nullptr);
    ~PlanLicenseCheck() override;

    void check(const PackagePlan &plan, const LicensePlace &place);

signals:
    void checked(const PlanLicenseReport &report);

private:
    std::unique_ptr<PlanLicenseCheckPrivate> d;
};

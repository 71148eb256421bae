#pragma once

#include "buildreasons/PlanBuildCheck.h"
#include "formats/InstallPlanParser.h"
#include "licenses/PlanLicenses.h"

#include <QDialog>
#include <memory>

class UIPlanDialogForm;

// Shows what the tool says an install, upgrade or removal will do, in words a
// user reads at a glance, and asks to go on. A failed plan shows the tool's
// message and offers nothing to confirm.
class UIPlanDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UIPlanDialog(QWidget *parent = nullptr);
    ~UIPlanDialog() override;

    void setPlan(const PackagePlan &plan, const QString &note);
    void setConfirmText(const QString &text);
    // Judges the plan's licenses by the policy in force there; a package the policy
    // denies keeps the plan from running until the policy (License policy…) or the plan changes.
    void checkLicenses(const PackagePlan &plan, const LicensePlace &place);
    // Compares the plan's packages with the binary caches (the tool's ABI entries, after the plan): a Cache
    // column with restored or builds and why; a row's menu opens the whole reason.
    void explainBuilds(const PackagePlan &plan, const BuildPlace &place);
    void accept() override;
    // A dialog of its own over parent that shows the tool's message and confirms nothing.
    static void openFailure(QWidget *parent, const QString &message);

signals:
    // The licenses have been judged and are shown.
    void licensesChecked();
    // The caches have been compared and the marks are shown.
    void buildsExplained();

private:
    void setFailure(const QString &message);
    void showLicenses(const PlanLicenseReport &report);
    void showBuilds(const BuildReport &report);

    std::unique_ptr<UIPlanDialogForm> ui;
};

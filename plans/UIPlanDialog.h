#pragma once

#include "plans/InstallPlanParser.h"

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
    // A dialog of its own over parent that shows the tool's message and confirms nothing.
    static void openFailure(QWidget *parent, const QString &message);

private:
    void setFailure(const QString &message);

    std::unique_ptr<UIPlanDialogForm> ui;
};

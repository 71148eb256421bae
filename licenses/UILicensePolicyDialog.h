#pragma once

#include <QDialog>
#include <memory>

class UILicensePolicyDialogPrivate;

// The licenses a product may ship, edited where they are kept: a project's
// policy file beside its vcpkg.json, or in classic mode the settings.
class UILicensePolicyDialog : public QDialog
{
    Q_OBJECT
public:
    // projectFolder: empty for classic mode.
    explicit UILicensePolicyDialog(const QString &projectFolder, QWidget *parent = nullptr);
    ~UILicensePolicyDialog() override;

    // Checks and writes what the form holds; on a problem it is shown and nothing is written.
    bool save();

signals:
    // The policy was written: what it judges may read differently now.
    void policyChanged();

private:
    std::unique_ptr<UILicensePolicyDialogPrivate> d;
};

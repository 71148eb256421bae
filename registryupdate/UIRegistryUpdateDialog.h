#pragma once

#include <QDialog>
#include <memory>

class UIRegistryUpdateDialogPrivate;
class VCPKGProcess;

// "Update registry…": where the tool's git clone stands, what a fast-forward
// to its upstream would change (ports added, baselines old → new, installed
// ports first), and the update itself once confirmed.
class UIRegistryUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    UIRegistryUpdateDialog(VCPKGProcess *runner, const QStringList &installedPorts,
                           QWidget *parent = nullptr);
    ~UIRegistryUpdateDialog() override;

signals:
    // The clone moved: what the tool lists is to be asked again.
    void registryUpdated();

private:
    std::unique_ptr<UIRegistryUpdateDialogPrivate> d;
};

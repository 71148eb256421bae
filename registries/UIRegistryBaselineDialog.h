#pragma once

#include "formats/InstallPlanParser.h"

#include <QDialog>
#include <memory>

class UIRegistryBaselineDialogPrivate;

// Update one registry's baseline: the commit it would move to and what that changes for
// this project's dependencies the registry serves (old → new), then, confirmed, the edit
// of the configuration and the tool's dry run.
class UIRegistryBaselineDialog : public QDialog
{
    Q_OBJECT
public:
    // index: of the configuration's registries, -1 the default one; target empty: the newest commit of its
    // reference.
    UIRegistryBaselineDialog(const QString &projectFolder, int index, const QStringList &dependencies,
                             const QString &target = QString(), QWidget *parent = nullptr);
    ~UIRegistryBaselineDialog() override;

signals:
    void configurationWritten(const QString &file);
    // The tool's plan of the project with the file as written.
    void planRead(const PackagePlan &plan);

private:
    std::unique_ptr<UIRegistryBaselineDialogPrivate> d;
};

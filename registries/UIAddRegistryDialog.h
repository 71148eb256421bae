#pragma once

#include "formats/InstallPlanParser.h"

#include <QDialog>
#include <memory>

class UIAddRegistryDialogPrivate;

// Add registry…: a git registry (URL or path, reference, baseline filled with the
// reference's newest commit) or a filesystem one (path, baseline name), with the packages
// it serves; checked, written into the project's configuration, then read back by the
// tool's dry run, whose plan is shown.
class UIAddRegistryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UIAddRegistryDialog(const QString &projectFolder, QWidget *parent = nullptr);
    ~UIAddRegistryDialog() override;

signals:
    // The configuration was written (file); the tool's plan of it follows in the dialog.
    void configurationWritten(const QString &file);
    // The tool's plan of the project with the file as written.
    void planRead(const PackagePlan &plan);

private:
    std::unique_ptr<UIAddRegistryDialogPrivate> d;
};

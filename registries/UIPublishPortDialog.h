#pragma once

#include "formats/InstallPlanParser.h"

#include <QDialog>
#include <memory>

class UIPublishPortDialogPrivate;

// Publish…: a port of a git registry clone made a version of the registry, each step
// shown with its output and result; Verify versions lists what x-ci-verify-versions
// finds, each row opening its file at the line. Once published, the project's baseline
// for that registry can be moved to the new commit.
class UIPublishPortDialog : public QDialog
{
    Q_OBJECT
public:
    UIPublishPortDialog(const QString &clone, const QString &port, const QString &projectFolder,
                        const QStringList &dependencies, QWidget *parent = nullptr);
    ~UIPublishPortDialog() override;

    void publish();
    void verify();

signals:
    void configurationWritten(const QString &file);
    // The tool's plan of the project with the file as written.
    void planRead(const PackagePlan &plan);

private:
    std::unique_ptr<UIPublishPortDialogPrivate> d;
};

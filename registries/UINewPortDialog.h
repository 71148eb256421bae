#pragma once

#include <QDialog>
#include <memory>

class UINewPortDialogPrivate;

// New port…: a port from a template (headers from a git repository or a folder, or a
// CMake library), shown as it will be written, into the project's overlay folder
// ("./ports", added to its overlay-ports) or into a registry clone's ports/.
class UINewPortDialog : public QDialog
{
    Q_OBJECT
public:
    // projectFolder: empty outside a project; clones: registry clones to offer.
    UINewPortDialog(const QString &projectFolder, const QStringList &clones, QWidget *parent = nullptr);
    ~UINewPortDialog() override;

    bool create();

signals:
    // Into a clone: Publish… takes it from there.
    void portCreated(const QString &clone, const QString &port);
    void configurationWritten(const QString &file);

private:
    std::unique_ptr<UINewPortDialogPrivate> d;
};

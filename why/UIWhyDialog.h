#pragma once

#include <QDialog>
#include <memory>

class UIWhyDialogPrivate;

// Why an installed package is there: every chain from what was asked down to
// it, shortest first, each step with the feature that pulled the next; or that
// nothing asked for it and nothing depends on it; and who turned each of its
// installed features on.
class UIWhyDialog : public QDialog
{
    Q_OBJECT
public:
    // installedRoot: installed/ or a project's vcpkg_installed/; asked: what was asked for by name
    // (a project's dependencies); topsToo: classic mode, where chains start at what nothing depends on.
    // toolRoot: where the ports' manifests are (ports/); projectFolder: the project's, empty in classic mode.
    UIWhyDialog(const QString &installedRoot, const QString &toolRoot, const QString &projectFolder,
                const QString &package, const QStringList &asked, bool topsToo, QWidget *parent = nullptr);
    ~UIWhyDialog() override;

signals:
    void answered();
    // "Turn default features off": the project's entry on port is to say "default-features": false.
    void defaultFeaturesOffRequested(const QString &port);

private:
    std::unique_ptr<UIWhyDialogPrivate> d;
};

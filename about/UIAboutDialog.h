#pragma once

#include <QDialog>
#include <memory>

class UIAboutDialogForm;

// The program's name, version and license, the Qt it runs on, the tool's version, and what it
// carries of others, each with its license's text.
class UIAboutDialog : public QDialog
{
    Q_OBJECT
public:
    // toolVersion: as the title says it ("vcpkg - 2026-07-27-…"), or empty before the tool answered.
    UIAboutDialog(const QString &toolVersion, QWidget *parent = nullptr);
    ~UIAboutDialog() override;

private:
    std::unique_ptr<UIAboutDialogForm> ui;
};

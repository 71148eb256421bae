#pragma once

#include "window/QtFramelessWindow.h"

class UIAvailablePackages;
class UIMainStatusBar;
class UITripletList;
class UIMainWindowForm;

class UIMainWindow : public QtFramelessWindow
{
    Q_OBJECT
public:
    explicit UIMainWindow(QWidget *parent = nullptr);
    ~UIMainWindow() override;

    // Wires the output pane, restores geometry and emits the start signals.
    void start();

    static UIMainWindow *instance();
    static UIMainStatusBar *statusBarWidget();
    static UIAvailablePackages *availablePackagesPage();
    static UITripletList *tripletListPage();

signals:
    void signal_start();
    void signal_startAfter();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    UIMainWindowForm *ui;
};

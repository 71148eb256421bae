#pragma once

#include "window/QtFramelessWindow.h"

#include <QKeySequence>
#include <memory>

struct BatchSummary;

class UIAvailablePackages;
class UIMainStatusBar;
class UIProjectPage;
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
    // Shown as it was left: maximised again, its normal place under it.
    void showAsStored();

    static UIMainWindow *instance();
    static UIMainStatusBar *statusBarWidget();
    static UIAvailablePackages *availablePackagesPage();
    static UITripletList *tripletListPage();
    void showProjectTab();
    // Opens the project in folder and shows its tab, or offers to create its vcpkg.json.
    void openProject(const QString &folder);
    // The output pane's text, as it shows it, to this file; the old file
    // stays whole until the new one is complete.
    bool saveOutput(const QString &path);

    // Asked to end from outside (a signal): the settings are taken as they are
    // and a close question open now counts as "Stop and quit".
    void quitNow();

    // Runs the start-up commands again (list, search, help triplet) with the tool in use.
    void refresh();
    static QKeySequence refreshShortcut();

    // A batch that ends after this long while the window is not active asks for attention.
    static constexpr qint64 longBatchMs = 10000;

signals:
    void signal_start();
    void signal_startAfter();
    // Owners of settings fields write them into the settings record now.
    void signal_storeSettings();
    // The pages ask for their lists again.
    void signal_refresh();

protected:
    // While the tool works, asks whether to wait, stop and quit, or keep working.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A project folder or its vcpkg.json dropped anywhere on the window opens it.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class CloseAnswer { Wait, StopAndQuit, KeepWorking };
    CloseAnswer askToCloseDuringWork();
    void storeSettings();
    // Writes the settings; when that fails, asks whether to retry, quit without
    // saving (true) or keep the window (false).
    bool saveSettingsOrAsk();
    // Inside a present screen, whatever the settings say.
    void restoreGeometryFromSettings();
    void batchFinished(const BatchSummary &summary);
    // Closes the window once the tool is idle, when the user chose to wait.
    void closeIfIdle();

    std::unique_ptr<UIMainWindowForm> ui;
};

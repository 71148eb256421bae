#pragma once

#include <QWidget>
#include <memory>

class UIMainWindow;
class UIMainCaptionForm;

// The window's own title bar: title and version, tools menu, window buttons
// and the row that takes the tool's path.
class UIMainCaption : public QWidget
{
    Q_OBJECT
public:
    explicit UIMainCaption(QWidget *parent = nullptr);
    ~UIMainCaption() override;

    void attachTo(UIMainWindow *window);
    void openCommandPrompt();
    // The maximise button shows restore while the window is maximised.
    void setMaximizedLook(bool maximized);
    // The tools menu's "Close project" is enabled while a project is open.
    void setProjectOpen(bool open);
    // The tool's version as the title shows it, or empty before it answered.
    QString toolVersion() const;

signals:
    // A folder chosen with "Open project…".
    void projectChosen(const QString &folder);
    void closeProjectRequested();
    void binaryCachesRequested();
    void assetSourcesRequested();
    void useInCMakeRequested();
    void updateRegistryRequested();
    void diskUsageRequested();
    // "About tarnwick…"
    void aboutRequested();
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onStart();
    void onStartAfter();
    void checkPath(const QString &text);
    // The accepted file answered `version` as no vcpkg does.
    void refuseTool();
    void chooseProject();

    std::unique_ptr<UIMainCaptionForm> ui;
};

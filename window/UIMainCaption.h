#pragma once

#include <QWidget>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onStart();
    void onStartAfter();
    void checkPath(const QString &text);
    // The accepted file answered `version` as no vcpkg does.
    void refuseTool();

    UIMainCaptionForm *ui;
};

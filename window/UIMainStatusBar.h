#pragma once

#include <QWidget>

class UIMainStatusBarPrivate;

// Shows the running command's status text with a spinner; hides after a batch.
class UIMainStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit UIMainStatusBar(QWidget *parent = nullptr);
    ~UIMainStatusBar() override;

    // Both do nothing while no main window exists.
    static void showProgress(const QString &message);
    static void stopProgress();

public slots:
    void progressStart(QString message);

private:
    friend class UIMainStatusBarPrivate;
    UIMainStatusBarPrivate *d;
};

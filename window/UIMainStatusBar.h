#pragma once

#include <QWidget>
#include <memory>

class UIMainStatusBarPrivate;
class VCPKGProcess;

// Tells the user that the tool is at work: the running command's status text
// with a spinner, or for installs and removals a progress bar with the
// package at hand; the batch's elapsed time and a Stop button; after a batch,
// what became of its packages: plainly on success or Stop, in red after a
// failure (until it is clicked, the next batch starts, or, for a query's, one succeeds).
class UIMainStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit UIMainStatusBar(QWidget *parent = nullptr);
    ~UIMainStatusBar() override;

    // Listens to the runner's announcements.
    void follow(VCPKGProcess *runner);
    // A message that stays until another message, or the outcome of a batch, replaces it.
    void showMessage(const QString &text);
    // "The window closes when the work is done", with a button that cancels it.
    void showCloseWhenDone(bool waiting);
    // A warning that stays for the program's whole run.
    void setSettingsWarning(const QString &text);

signals:
    // The failure summary was clicked.
    void failureActivated();
    // The user kept the window open after all.
    void closeCancelled();
    // "Install again": packages a stopped rebuild removed and did not put back.
    void reinstallRequested(const QStringList &packages);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class UIMainStatusBarPrivate;
    std::unique_ptr<UIMainStatusBarPrivate> d;
};

// "0:07", "12:34", "1:02:03"
QString elapsedText(qint64 ms);

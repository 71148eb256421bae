#pragma once

#include "formats/FailureCause.h"

#include <QDialog>
#include <memory>

class UIFailureDialogPrivate;

// The failed packages of the last batch: each one's cause and what to do
// about it, the log files the tool named (opened in the program or in the
// desktop's editor), its place in the Command Output pane, and the issue text
// the tool wrote for a report. It runs nothing and edits nothing.
class UIFailureDialog : public QDialog
{
    Q_OBJECT
public:
    // toolRoot: logs are handed to the desktop's program only from under it.
    UIFailureDialog(const QList<FailureCause> &causes, const QString &toolRoot, QWidget *parent = nullptr);
    ~UIFailureDialog() override;

    // Opens the log in the program, scrolled to its first error.
    void openLog(const QString &path);

signals:
    // Scroll the Command Output pane to this package's part and mark its cause.
    void showOutputRequested(const FailureCause &cause);
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UIFailureDialogPrivate> d;
};

#pragma once

#include <QDialog>
#include <memory>

class UIDiskUsageDialogPrivate;
class VCPKGProcess;

// "Disk usage…": what the tool's build trees, packages, downloads, installed
// tree and binary cache take, each port's build tree largest first; Clean for
// build trees, packages and downloads (never installed/: that is Remove); and
// whether every build cleans up after itself.
class UIDiskUsageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UIDiskUsageDialog(VCPKGProcess *runner, QWidget *parent = nullptr);
    ~UIDiskUsageDialog() override;

signals:
    // A count has ended and is shown.
    void countShown();
    // A clean has ended (or was refused) and is said.
    void cleanEnded();
    // For the status bar: the end of a clean the dialog was closed during.
    void statusMessage(const QString &text);

protected:
    // Closed while a clean deletes: the dialog goes at once and the clean ends
    // behind it, its end said in the status bar; nothing waits for it.
    void done(int result) override;

private:
    std::unique_ptr<UIDiskUsageDialogPrivate> d;
};

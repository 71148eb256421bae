#pragma once

#include <QDialog>
#include <memory>

class UIWhyVersionDialogPrivate;

// Why a project's dependency has its version: the baseline (which registry, which commit), each
// "version>=" and who gives it, an override, and which of them decided. Opened on a version the
// tool refused, the same view says what exists and what to do.
class UIWhyVersionDialog : public QDialog
{
    Q_OBJECT
public:
    // chosen: the version installed for the project (empty: not known); dependents: the ports installed
    // for it; toolWords: the tool's output when it refused the project's plan (empty: none).
    UIWhyVersionDialog(const QString &projectFolder, const QString &toolRoot, const QString &port,
                       const QString &chosen, const QStringList &dependents, const QStringList &toolWords,
                       QWidget *parent = nullptr);
    ~UIWhyVersionDialog() override;

signals:
    void answered();

private:
    std::unique_ptr<UIWhyVersionDialogPrivate> d;
};

#pragma once

#include "buildreasons/BuildReasons.h"
#include "buildreasons/CacheFolders.h"

#include <QDialog>
#include <memory>

class UIBuildReasonsDialogPrivate;

// Why a package builds (or built) instead of coming from a cache: each earlier build it was compared
// with and the entries that differ, in words, with the hints that fit; a changed dependency's own
// reason one activation (double click, Enter) away.
class UIBuildReasonsDialog : public QDialog
{
    Q_OBJECT
public:
    // A plan's package, from the plan's report.
    UIBuildReasonsDialog(const BuildReport &report, const QString &package, QWidget *parent = nullptr);
    // An installed package after the fact ("Why did this build?"), read off the window's thread.
    UIBuildReasonsDialog(const QString &package, const QString &installedRoot, const CacheFolders &caches,
                         QWidget *parent = nullptr);
    ~UIBuildReasonsDialog() override;

signals:
    // A package's reasons are shown.
    void shown(const QString &package);

private:
    std::unique_ptr<UIBuildReasonsDialogPrivate> d;
};

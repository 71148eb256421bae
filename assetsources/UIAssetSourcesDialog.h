#pragma once

#include <QDialog>
#include <memory>

class UIAssetSourcesDialogPrivate;
class VCPKGProcess;

// The mirrors the tool downloads sources and tools through (asset caches): folder
// and HTTP(S) mirrors (an HTTP mirror's token kept as a secret), scripts, and
// whether the original sites may be asked at all. "Test" checks one entry;
// "Download only" fills the mirrors and "Ready for offline?" checks that they
// alone can give what the installed packages or the project need.
class UIAssetSourcesDialog : public QDialog
{
    Q_OBJECT
public:
    // What the runs may fetch for: the ports ticked to install (their plan), what is installed
    // now, and the open project (its folder, or empty).
    UIAssetSourcesDialog(VCPKGProcess *runner, const QStringList &tickedSpecs,
                         const QStringList &installedSpecs, const QString &projectFolder,
                         QWidget *parent = nullptr);
    ~UIAssetSourcesDialog() override;

signals:
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UIAssetSourcesDialogPrivate> d;
};

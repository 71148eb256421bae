#pragma once

#include <QDialog>
#include <memory>

class UIBinaryCachesDialogPrivate;
class VCPKGProcess;

// The binary caches the tool restores builds from and stores them to, as an
// ordered list the user edits: the tool's default folder, shared folders,
// HTTP servers (with a header kept as a secret) and lines for the cloud
// stores. "Test" checks one entry; Save asks the tool before keeping the list.
class UIBinaryCachesDialog : public QDialog
{
    Q_OBJECT
public:
    // installedSpecs: packages installed now, for the tool's check.
    UIBinaryCachesDialog(VCPKGProcess *runner, const QStringList &installedSpecs, QWidget *parent = nullptr);
    ~UIBinaryCachesDialog() override;

signals:
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UIBinaryCachesDialogPrivate> d;
};

#pragma once

#include <QDialog>
#include <memory>

class UILeftoversDialogPrivate;

// The installed packages nothing depends on, each with whether it was installed by name through this
// program; "Remove leftovers…" asks for the removal plan of the others, never of those.
class UILeftoversDialog : public QDialog
{
    Q_OBJECT
public:
    // installedRoot: the tool's installed/; askedByName: what the user installed by name ("zlib:x64-linux").
    UILeftoversDialog(const QString &installedRoot, const QStringList &askedByName,
                      QWidget *parent = nullptr);
    ~UILeftoversDialog() override;

signals:
    void answered();
    // The leftovers not installed by name, for the removal plan.
    void removeRequested(const QStringList &packages);

private:
    std::unique_ptr<UILeftoversDialogPrivate> d;
};

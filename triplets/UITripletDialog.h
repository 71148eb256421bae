#pragma once

#include <QDialog>
#include <memory>

class UITripletDialogPrivate;

// New triplet… and Edit…: a triplet of the user's own from a base triplet and
// the choices users change most, shown as it will be written, with what a
// change would rebuild; written into the project's triplets/ folder or, outside
// a project, the folder kept in the settings.
class UITripletDialog : public QDialog
{
    Q_OBJECT
public:
    // projectFolder: empty for classic mode. editing: an own triplet's name, empty for a new one.
    UITripletDialog(const QString &toolRoot, const QString &installedRoot, const QString &projectFolder,
                    const QString &editing = QString(), QWidget *parent = nullptr);
    ~UITripletDialog() override;

    bool save();

signals:
    // Written; name: the triplet, which the Architecture page ticks.
    void tripletSaved(const QString &name);
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UITripletDialogPrivate> d;
};

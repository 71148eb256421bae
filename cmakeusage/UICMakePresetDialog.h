#pragma once

#include <QDialog>
#include <memory>

class UICMakePresetDialogPrivate;

// "Add CMake preset": a configure preset with the tool's toolchain, written
// into the project's CMakePresets.json (or the per-user CMakeUserPresets.json)
// beside its vcpkg.json. The file is shown as it will be before it is written;
// what it had stays, and a preset of the same name is replaced only after asking.
class UICMakePresetDialog : public QDialog
{
    Q_OBJECT
public:
    // triplet: empty for the host's default.
    UICMakePresetDialog(const QString &projectFolder, const QString &toolRoot, const QString &triplet,
                        QWidget *parent = nullptr);
    ~UICMakePresetDialog() override;

signals:
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UICMakePresetDialogPrivate> d;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A CMake presets file with a configure preset that builds with the tool's
// toolchain, made from the file as it is: every preset and member it had
// stays; a preset of the same name is replaced only when asked to.
struct PresetsEdit
{
    QByteArray json;        // the file as it will be; empty with an error
    QString error;          // why the file cannot take the preset (not JSON, not an object)
    bool nameTaken = false; // a configure preset of that name is there (json replaces it)
};

// existing: the file's bytes, empty when there is none. triplet: empty when
// the host's default is meant (the toolchain picks it by itself).
PresetsEdit withConfigurePreset(const QByteArray &existing, const QString &name, const QString &toolchainFile,
                                const QString &triplet);
// The names of a presets file's configure presets. CMake refuses a name that
// CMakePresets.json and CMakeUserPresets.json both give ("Duplicate presets").
QStringList configurePresetNames(const QByteArray &json);
// How much of a presets file is read; a larger one is not edited.
constexpr qint64 presetsFileLimit = 1024 * 1024;

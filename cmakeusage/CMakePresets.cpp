/*
 * Edits presets files as JSON in memory and touches no disk: withConfigurePreset() parses the
 * given bytes, puts one configure preset into the array and serialises the whole object again,
 * while configurePresetNames() lists the names already there. Members that are not changed are
 * carried over by value, but the text is laid out anew by Qt.
 */
#include "cmakeusage/CMakePresets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Presets without a generator need version 3 (CMake 3.21).
constexpr int leastVersion = 3;
} // namespace

PresetsEdit withConfigurePreset(const QByteArray &existing, const QString &name, const QString &toolchainFile,
                                const QString &triplet)
{
    PresetsEdit edit;
    QJsonObject file;
    // Blank content counts as a new file and starts from an empty object; the JSON parser would
    // reject it.
    if (!existing.trimmed().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(existing, &error);
        if (error.error != QJsonParseError::NoError) {
            edit.error = error.errorString();
            return edit;
        }
        if (!document.isObject()) {
            edit.error = QStringLiteral("not a JSON object");
            return edit;
        }
        file = document.object();
    }
    // A missing version reads as 0 and becomes 3, a 2 is raised to 3, and a 6 stays.
    if (file.value(QStringLiteral("version")).toInt() < leastVersion)
        file.insert(QStringLiteral("version"), leastVersion);
    QJsonObject cache{{QStringLiteral("CMAKE_TOOLCHAIN_FILE"), toolchainFile}};
    if (!triplet.isEmpty())
        cache.insert(QStringLiteral("VCPKG_TARGET_TRIPLET"), triplet);
    // CMake itself expands the two ${...} names, so a preset named vcpkg builds in build/vcpkg
    // under the source folder.
    const QJsonObject preset{
        {QStringLiteral("name"), name},
        {QStringLiteral("displayName"),
         triplet.isEmpty() ? QStringLiteral("vcpkg") : QStringLiteral("vcpkg (%1)").arg(triplet)},
        {QStringLiteral("binaryDir"), QStringLiteral("${sourceDir}/build/${presetName}")},
        {QStringLiteral("cacheVariables"), cache}};
    QJsonArray presets = file.value(QStringLiteral("configurePresets")).toArray();
    int at = -1;
    for (int i = 0; i < presets.size(); ++i)
        if (presets.at(i).toObject().value(QStringLiteral("name")).toString() == name)
            at = i;
    // The replacement is made in json all the same, at the old preset's place in the array; asking
    // first is left to the caller.
    edit.nameTaken = at >= 0;
    if (at >= 0)
        presets.replace(at, preset);
    else
        presets.append(preset);
    file.insert(QStringLiteral("configurePresets"), presets);
    edit.json = QJsonDocument(file).toJson(QJsonDocument::Indented);
    return edit;
}

// Content that does not parse gives an empty list, and a preset without a name gives an empty
// string.
QStringList configurePresetNames(const QByteArray &json)
{
    QStringList names;
    const QJsonArray presets =
        QJsonDocument::fromJson(json).object().value(QStringLiteral("configurePresets")).toArray();
    for (const QJsonValue &preset : presets)
        names << preset.toObject().value(QStringLiteral("name")).toString();
    return names;
}

/*
 * Maps the global appSettings to and from one JSON object in a file named after the application.
 * loadSettings() and saveSettings() pass a callback to the file helpers, and the callback does the
 * conversion. Points and sizes travel as text pairs; a member that is missing or of the wrong type
 * gets a default. The file name carries no folder, so it is resolved against the current one.
 */
#include "app/core/Settings.h"

#include "app/core/FileHelpers.h"

#include <QCoreApplication>
#include <QJsonArray>

Settings appSettings;

namespace {
// A pair is "first second" with exactly one blank; anything else is the fallback.
bool pairFromJson(const QJsonValue &v, int &first, int &second)
{
    if (v.isNull())
        return false;
    // A value that is not a string reads as empty text, which splits into one part and fails the
    // count. Two blanks between the numbers give three parts and fail too. A part that is no
    // number reads as 0.
    const QStringList parts = v.toString().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return false;
    first = parts.at(0).toInt(nullptr, 10);
    second = parts.at(1).toInt(nullptr, 10);
    return true;
}
} // namespace

QPoint pointFromJson(const QJsonValue &v)
{
    int x = 0, y = 0;
    return pairFromJson(v, x, y) ? QPoint(x, y) : QPoint(0, 0);
}

QSize sizeFromJson(const QJsonValue &v)
{
    int w = 0, h = 0;
    return pairFromJson(v, w, h) ? QSize(w, h) : QSize(100, 100);
}

QStringList stringListFromJson(const QJsonValue &v)
{
    QStringList list;
    for (const QJsonValue &element : v.toArray())
        list.append(element.toString());
    return list;
}

void setPairValue(QJsonObject &object, const QString &key, int first, int second)
{
    object.insert(key, QStringLiteral("%1 %2").arg(first).arg(second));
}

void settingsFromJson(Settings &settings, const QJsonObject &object)
{
    int unused1 = 0, unused2 = 0;
    // True when both pairs parse; the numbers are discarded here. If pos fails, the size check is
    // skipped, but both fields are still set below, from their fallbacks if need be.
    settings.geometryKnown = pairFromJson(object.value(QStringLiteral("pos")), unused1, unused2)
                             && pairFromJson(object.value(QStringLiteral("size")), unused1, unused2);
    settings.pos = pointFromJson(object.value(QStringLiteral("pos")));
    settings.size = sizeFromJson(object.value(QStringLiteral("size")));
    settings.timeout = object.value(QStringLiteral("timeout")).toInt(0);
    settings.archeTypes = stringListFromJson(object.value(QStringLiteral("archeTypes")));
    settings.selectArcheType = object.value(QStringLiteral("selectArcheType")).toString();
    settings.column = object.value(QStringLiteral("column")).toString();
    settings.columnAva = object.value(QStringLiteral("columnAva")).toString();
    settings.vcpkgPath = object.value(QStringLiteral("vcpkgPath")).toString();
    settings.details = object.value(QStringLiteral("details")).toString();
    settings.detailsAva = object.value(QStringLiteral("detailsAva")).toString();
    settings.project = object.value(QStringLiteral("project")).toString();
    settings.binaryCaches = object.value(QStringLiteral("binaryCaches")).toArray();
    // Must follow the reading of the list: a missing, wrongly typed or empty array ends as the
    // single entry x86-windows.
    if (settings.archeTypes.isEmpty())
        settings.archeTypes.append(QStringLiteral("x86-windows"));
}

// Members under other keys in the object are left alone. A pos of 10, 20 is stored as the text "10
// 20", which settingsFromJson() reads back.
void settingsToJson(const Settings &settings, QJsonObject &object)
{
    setPairValue(object, QStringLiteral("pos"), settings.pos.x(), settings.pos.y());
    setPairValue(object, QStringLiteral("size"), settings.size.width(), settings.size.height());
    object.insert(QStringLiteral("timeout"), settings.timeout);
    object.insert(QStringLiteral("archeTypes"), QJsonArray::fromStringList(settings.archeTypes));
    object.insert(QStringLiteral("selectArcheType"), settings.selectArcheType);
    object.insert(QStringLiteral("column"), settings.column);
    object.insert(QStringLiteral("columnAva"), settings.columnAva);
    object.insert(QStringLiteral("vcpkgPath"), settings.vcpkgPath);
    object.insert(QStringLiteral("details"), settings.details);
    object.insert(QStringLiteral("detailsAva"), settings.detailsAva);
    object.insert(QStringLiteral("project"), settings.project);
    object.insert(QStringLiteral("binaryCaches"), settings.binaryCaches);
}

QString settingsFileName()
{
    return QCoreApplication::applicationName() + QStringLiteral(".json");
}

void loadSettings()
{
    readJsonFile(settingsFileName(), [](const QJsonObject &object) { settingsFromJson(appSettings, object); });
}

void saveSettings()
{
    writeJsonFile(settingsFileName(), [](QJsonObject &object) { settingsToJson(appSettings, object); });
}

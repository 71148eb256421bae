/*
 * Keeps the one process-wide settings record in step with a JSON file named after the application,
 * relative to the working directory. Loading checks the type of each known key, fills appSettings
 * and remembers the result as baseline. Saving compares appSettings with that baseline and merges
 * only the differences into what the file holds by then. The load must come first, because it
 * decides whether the path may be written at all and which keys have to be forced.
 */
#include "app/Settings.h"

#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

Settings appSettings;

namespace {
// A pair is "first second" with exactly one blank; anything else is the fallback.
bool pairFromJson(const QJsonValue &v, int &first, int &second)
{
    if (v.isNull())
        return false;
    // A missing key arrives here as an undefined value, whose text is empty and splits into one
    // part, so it fails the count. Two blanks, as in "1  2", make three parts and fail too.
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
    // This fallback is not the 800 by 600 of a fresh Settings, so geometryKnown, not the size,
    // shows whether a geometry was stored.
    return pairFromJson(v, w, h) ? QSize(w, h) : QSize(100, 100);
}

QStringList stringListFromJson(const QJsonValue &v)
{
    QStringList list;
    // A value that is not an array gives an empty list, while an element that is not a string
    // becomes an empty entry, so count and positions stay as stored.
    for (const QJsonValue &element : v.toArray())
        list.append(element.toString());
    return list;
}

void setPairValue(QJsonObject &object, const QString &key, int first, int second)
{
    // The result is what pairFromJson reads back: 10 and -5 become "10 -5".
    object.insert(key, QStringLiteral("%1 %2").arg(first).arg(second));
}

void settingsFromJson(Settings &settings, const QJsonObject &object)
{
    int unused1 = 0, unused2 = 0;
    // The numbers are thrown away here; only whether they parse matters. Both pairs must be
    // readable, so a position without a size leaves this false.
    settings.geometryKnown = pairFromJson(object.value(QStringLiteral("pos")), unused1, unused2) &&
                             pairFromJson(object.value(QStringLiteral("size")), unused1, unused2);
    settings.pos = pointFromJson(object.value(QStringLiteral("pos")));
    settings.size = sizeFromJson(object.value(QStringLiteral("size")));
    // From pos on, a missing key writes its fallback over the field, so nothing of the earlier
    // record survives. A number that is not whole, such as 2.5, also reads as 0.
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
    settings.assetSources = object.value(QStringLiteral("assetSources")).toObject();
    settings.cleanAfterBuild = object.value(QStringLiteral("cleanAfterBuild")).toBool(false);
    settings.maximized = object.value(QStringLiteral("maximized")).toBool(false);
    settings.licensePolicy = object.value(QStringLiteral("licensePolicy")).toObject();
    settings.overlayTriplets = object.value(QStringLiteral("overlayTriplets")).toString();
    settings.installedByName = stringListFromJson(object.value(QStringLiteral("installedByName")));
    // After a load the list has at least one entry, even if the file stores an empty array.
    if (settings.archeTypes.isEmpty())
        settings.archeTypes.append(QStringLiteral("x86-windows"));
}

// The keys inserted here are also the ones loadSettings checks. A new key needs its line in
// settingsFromJson and, unless it is stored as text, a case in expectedType; otherwise a good
// value would be dropped at each load. geometryKnown is left out because it is worked out while
// loading.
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
    object.insert(QStringLiteral("assetSources"), settings.assetSources);
    object.insert(QStringLiteral("cleanAfterBuild"), settings.cleanAfterBuild);
    object.insert(QStringLiteral("maximized"), settings.maximized);
    object.insert(QStringLiteral("licensePolicy"), settings.licensePolicy);
    object.insert(QStringLiteral("overlayTriplets"), settings.overlayTriplets);
    object.insert(QStringLiteral("installedByName"), QJsonArray::fromStringList(settings.installedByName));
}

QString settingsFileName()
{
    return QCoreApplication::applicationName() + QStringLiteral(".json");
}

namespace {
// As this copy last read or wrote them: a key that still equals it here is
// not this copy's change, and what another copy saved meanwhile stays.
Settings baseline;
QSet<QString> forcedKeys; // keys of the wrong type: written whatever the file holds
bool pathUsable = true;   // false: not a regular file, never written
QStringList lastProblems;

QString text(const char *source)
{
    return QCoreApplication::translate("Settings", source);
}

// The JSON type each key must have; a value of another type is dropped alone.
QJsonValue::Type expectedType(const QString &key)
{
    // Keys not named below are expected as text, which includes pos and size with their "first
    // second" form.
    if (key == QLatin1String("timeout"))
        return QJsonValue::Double;
    if (key == QLatin1String("archeTypes") || key == QLatin1String("binaryCaches") ||
        key == QLatin1String("installedByName"))
        return QJsonValue::Array;
    if (key == QLatin1String("cleanAfterBuild") || key == QLatin1String("maximized"))
        return QJsonValue::Bool;
    if (key == QLatin1String("licensePolicy") || key == QLatin1String("assetSources"))
        return QJsonValue::Object;
    return QJsonValue::String;
}

QString typeName(QJsonValue::Type type)
{
    // The words complete the sentence "was not ..." in the load message. The default case serves
    // String, the one other type expectedType returns.
    switch (type) {
    case QJsonValue::Double:
        return text("a number");
    case QJsonValue::Array:
        return text("a list");
    case QJsonValue::Bool:
        return text("true or false");
    case QJsonValue::Object:
        return text("an object");
    default:
        return text("a text");
    }
}

// A save cut off by a kill leaves its temporary file (where the file system
// has no unnamed ones): "tarnwick.json.AbC123". None of them is ever used.
void removeLeftTemporaries(const QString &path)
{
    const QFileInfo info(path);
    // The wildcard below also lists the copies keepDamaged makes. Requiring exactly six letters or
    // digits after the file name leaves those alone, since "damaged-" and a time stamp are longer
    // and hold hyphens.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = info.absoluteDir();
    for (const QString &name :
         folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        if (pattern.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

// Beside the damaged file, never over an earlier copy.
QString keepDamaged(const QString &path)
{
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = stem;
    // The stamp counts whole seconds, so a second copy within the same one gets "-2". A link whose
    // target is gone does not count as existing, hence the separate link test.
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = stem + QStringLiteral("-%1").arg(n);
    // An empty result means the rename failed and the damaged file still lies at path.
    return QFile::rename(path, kept) ? kept : QString();
}

// As JSON, two records can be compared key by key without naming their fields.
QJsonObject settingsObject(const Settings &settings)
{
    QJsonObject object;
    settingsToJson(settings, object);
    return object;
}
} // namespace

QStringList settingsProblems()
{
    return lastProblems;
}

QStringList loadSettings()
{
    // Filling the shared list through a reference keeps settingsProblems() equal to what is
    // returned, whichever return is taken.
    QStringList &problems = lastProblems;
    problems.clear();
    const QString path = settingsFileName();
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // Results of an earlier load are cleared, as the path may be usable by now.
    pathUsable = true;
    forcedKeys.clear();
    removeLeftTemporaries(path);
    const QFileInfo info(path); // a symbolic link is followed
    // A missing file passes this test and leaves further down as a first start.
    if (info.exists() && !info.isFile()) {
        pathUsable = false;
        problems
            << (info.isDir()
                    ? text(
                          "%1 is a folder, not a settings file: settings are not read from it or saved to it")
                    : text("%1 is not a regular file: settings are not read from it or saved to it"))
                   .arg(shown);
        baseline = appSettings;
        return problems;
    }
    QFile file(path);
    QByteArray bytes;
    if (info.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            pathUsable = false;
            problems << text("%1 cannot be read (%2): settings are not saved over it")
                            .arg(shown, file.errorString());
            baseline = appSettings;
            return problems;
        }
        bytes = file.readAll();
        file.close();
    }
    // A file of blanks alone is not reported as damaged, though it is no valid JSON.
    if (bytes.trimmed().isEmpty()) { // none yet, or nothing in it: a first start
        // appSettings keeps the values it had before the call. With no keys in the file, the next
        // save still writes all of them, changed or not.
        baseline = appSettings;
        return problems;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString why = error.error != QJsonParseError::NoError
                                ? text("%1 at byte %2").arg(error.errorString()).arg(error.offset)
                                : text("not a JSON object");
        // Once the file is moved, the path is free and the next save creates a new one there. If
        // the move fails, saving is switched off so that the damaged content is not lost.
        const QString kept = keepDamaged(path);
        if (kept.isEmpty()) {
            pathUsable = false;
            problems << text("%1 is damaged (%2) and cannot be moved aside: it is left as it is, and "
                             "settings are not saved over it")
                            .arg(shown, why);
        } else {
            problems << text(
                            "%1 was damaged (%2): it is kept as %3, and the program starts with the defaults")
                            .arg(shown, why, QDir::toNativeSeparators(kept));
        }
        baseline = appSettings;
        return problems;
    }
    QJsonObject object = document.object();
    const Settings defaults;
    // Walking the keys of a default record means that unknown keys in the file are neither checked
    // nor reported, and missing ones pass silently.
    for (const QString &key : settingsObject(defaults).keys()) {
        if (!object.contains(key) || object.value(key).type() == expectedType(key))
            continue;
        problems << text("%1: \"%2\" was not %3; that setting is back to its default")
                        .arg(shown, key, typeName(expectedType(key)));
        // Without its key the setting takes the fallback in settingsFromJson. It then equals the
        // baseline while the file still holds the bad value, so an ordinary save would skip it:
        // "timeout": "30" loads as 0, and only the forced key gets 0 written.
        object.remove(key);
        forcedKeys.insert(key);
    }
    settingsFromJson(appSettings, object);
    // Taken after the conversion, so fallbacks filled in there do not count as changes by the
    // user.
    baseline = appSettings;
    return problems;
}

bool saveSettings(QString *error)
{
    const QString path = settingsFileName();
    if (!pathUsable)
        return true; // said at start: nothing is written there
    const QJsonObject ours = settingsObject(appSettings);
    const QJsonObject base = settingsObject(baseline);
    // What the file holds now, another copy's saves included; a file that is
    // no longer a readable object is replaced by ours.
    QJsonObject merged;
    // Starting from the file's own object preserves keys this program does not know. A missing or
    // unparsable file gives an empty object, and then every key of ours is inserted.
    if (QFileInfo(path).isFile())
        merged = QJsonDocument::fromJson(readFileBytes(path)).object();
    // Suppose timeout was loaded as 10 and another copy has since saved 20. If it is still 10
    // here, the 20 stays; if it was changed to 30 here, 30 is written.
    for (auto it = ours.constBegin(); it != ours.constEnd(); ++it)
        if (it.value() != base.value(it.key()) || !merged.contains(it.key()) || forcedKeys.contains(it.key()))
            merged.insert(it.key(), it.value());
    QString why;
    if (!writeFileAtomically(path, QJsonDocument(merged).toJson(), &why)) {
        qWarning("Settings not saved to %s: %s", qPrintable(QFileInfo(path).absoluteFilePath()),
                 qPrintable(why));
        if (error)
            *error = why;
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the same changes pending for
    // the next try. The baseline takes this copy's values, not the merged ones, so another copy's
    // 20 is left alone next time as well.
    baseline = appSettings;
    forcedKeys.clear();
    return true;
}

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

struct Settings
{
    QPoint pos{0, 0};
    QSize size{800, 600};
    int timeout = 0;
    QStringList archeTypes;
    QString selectArcheType;
    QString column;
    QString columnAva;
    QString vcpkgPath;
    // The details panes' splitters, as hex text like the column layouts.
    QString details;
    QString detailsAva;
    // The open project's folder; empty: the classic view.
    QString project;
    // The binary caches set up by the user, in order; empty: the tool's defaults.
    // An HTTP header is named by its id in the secret store, never stored here.
    QJsonArray binaryCaches;
    // The mirrors downloads go through ({"sources": [...], "blockOrigin": false}); empty: none
    // passed. An HTTP mirror's token is named by its id in the secret store, never stored here.
    QJsonObject assetSources;
    // The license policy of classic mode (a project's is a file of its own); empty: none.
    QJsonObject licensePolicy;
    // The folder of the user's own triplets outside a project (--overlay-triplets); empty: none.
    QString overlayTriplets;
    // What the user installed by name through this program ("zlib:x64-linux"), outside a project:
    // never offered for removal as left over.
    QStringList installedByName;
    // Whether every command that builds gets --clean-after-build.
    bool cleanAfterBuild = false;
    // Whether the window was maximised when it closed (pos and size are then its normal place).
    bool maximized = false;
    // Not stored: whether pos and size came from the file (a first start has none).
    bool geometryKnown = false;
};

extern Settings appSettings;

QString settingsFileName();
// Reads the settings file into appSettings. What was wrong with it, for the
// window to say: a damaged file (kept beside it, renamed), a key of the wrong
// type (that key alone left at its default), a path that is not a regular
// file (left untouched; nothing is saved there). Empty when all was well.
QStringList loadSettings();
// What the last loadSettings() found wrong.
QStringList settingsProblems();
// Writes appSettings: the keys this copy changed since it read or last wrote
// them go over what the file holds now (another copy in the same folder may
// have saved meanwhile). False, with the reason, when the file could not be
// written; true when nothing may be written there (said at start).
bool saveSettings(QString *error = nullptr);

// Conversions between the settings record and its JSON members.
QPoint pointFromJson(const QJsonValue &v);
QSize sizeFromJson(const QJsonValue &v);
QStringList stringListFromJson(const QJsonValue &v);
void setPairValue(QJsonObject &object, const QString &key, int first, int second);
void settingsFromJson(Settings &settings, const QJsonObject &object);
void settingsToJson(const Settings &settings, QJsonObject &object);

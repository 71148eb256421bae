#pragma once

#include "runner/EnvironmentValue.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>

// One place the tool restores builds from or stores them to, as the user
// set it up: the tool's default folder, a shared folder, an HTTP server, or
// a line of the tool's own syntax for the cloud stores.
struct BinaryCacheSource
{
    enum Kind { DefaultFolder, Folder, Http, Other };
    enum Access { Read, Write, ReadWrite };
    Kind kind = Folder;
    // Folder or URL template; for Other the line as shown, everything after its
    // location masked once the line itself is in the secret store.
    QString location;
    Access access = ReadWrite;
    bool enabled = true;
    // Names what the secret store keeps for it: an HTTP entry's header, or an
    // Other entry's whole line. Empty: nothing is stored (an Other line of an
    // older settings file still holds its line in location).
    QString secretId;

    bool operator==(const BinaryCacheSource &o) const
    {
        return kind == o.kind && location == o.location && access == o.access && enabled == o.enabled &&
               secretId == o.secretId;
    }
};
using BinaryCacheSources = QList<BinaryCacheSource>;
Q_DECLARE_METATYPE(BinaryCacheSource)

// "read", "write", "readwrite"
QString accessWord(BinaryCacheSource::Access access);

// An Other line as the pane and the list show it: its provider and location,
// then "***" for whatever follows (keys, SAS tokens, options).
QString maskedOtherLine(const QString &line);

// The list in the tool's syntax: "clear;default,readwrite;files,/srv/cache,read;…".
// secret gives what the store keeps by id (a header, an Other line). Empty for an
// empty list: then nothing is passed and the tool's defaults apply.
QString binarySourceValue(const BinaryCacheSources &sources,
                          const std::function<QString(const QString &)> &secret);
// The same for the pane, the log and the status bar: secrets shown as "***".
QString displayedBinarySourceValue(const BinaryCacheSources &sources);

// What a building command gets, in its environment as VCPKG_BINARY_SOURCES.
using PassedBinarySources = EnvironmentValue;
PassedBinarySources passedBinarySources(const BinaryCacheSources &sources,
                                        const std::function<QString(const QString &)> &header);

// A value the user's environment already had (VCPKG_BINARY_SOURCES) as the list it
// stands for, the tool's default folder first unless it starts with clear. The
// secrets in it (headers, Other lines) go to secrets by the ids their entries get.
BinaryCacheSources binaryCacheSourcesFromValue(const QString &value, QHash<QString, QString> &secrets,
                                               const std::function<QString()> &newId);

BinaryCacheSources binaryCacheSourcesFromJson(const QJsonArray &array);
QJsonArray binaryCacheSourcesToJson(const BinaryCacheSources &sources);

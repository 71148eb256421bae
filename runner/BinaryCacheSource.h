#pragma once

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
    QString location; // folder, URL template, or the whole line for Other
    Access access = ReadWrite;
    bool enabled = true;
    // Names the HTTP header kept in the secret store; empty: none.
    QString secretId;

    bool operator==(const BinaryCacheSource &o) const
    {
        return kind == o.kind && location == o.location && access == o.access && enabled == o.enabled
            && secretId == o.secretId;
    }
};
using BinaryCacheSources = QList<BinaryCacheSource>;
Q_DECLARE_METATYPE(BinaryCacheSource)

// "read", "write", "readwrite"
QString accessWord(BinaryCacheSource::Access access);
// A piece of the tool's list syntax: `,` `;` and the backtick itself escaped with a backtick.
QString escapeSourcePart(const QString &part);

// The value of --binarysource: "clear;default,readwrite;files,/srv/cache,read;…".
// header gives an HTTP entry's header by its secret id. Empty for an empty list:
// then nothing is passed and the tool's defaults apply.
QString binarySourceValue(const BinaryCacheSources &sources, const std::function<QString(const QString &)> &header);
// The same for the pane, the log and the status bar: headers shown as "***".
QString displayedBinarySourceValue(const BinaryCacheSources &sources);

// What a building command gets: the --binarysource value, the same with the
// headers masked (for the pane, the log and the status bar), and the headers
// themselves, masked wherever the tool repeats them.
struct BinarySourceArgument
{
    QString value;
    QString shown;
    QStringList secrets;
    bool isEmpty() const { return value.isEmpty(); }
};
BinarySourceArgument binarySourceArgument(const BinaryCacheSources &sources,
                                          const std::function<QString(const QString &)> &header);
// The folders and servers named in a --binarysource value (escapes undone).
QStringList remoteSourceNames(const QString &value);

BinaryCacheSources binaryCacheSourcesFromJson(const QJsonArray &array);
QJsonArray binaryCacheSourcesToJson(const BinaryCacheSources &sources);

#pragma once

#include "runner/EnvironmentValue.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One place the tool fetches downloads from before the original site (an asset
// cache): a folder mirror, an HTTP(S) mirror, or a script of the user's that
// fetches a file by its URL and SHA-512.
struct AssetSource
{
    enum Kind { Folder, Http, Script };
    enum Access { Read, ReadWrite };
    Kind kind = Folder;
    QString location; // the folder, the mirror's URL, or the script's command template
    Access access = Read;
    bool enabled = true;
    // An HTTP mirror's token (the query the tool appends to each file's URL), by its
    // id in the secret store; empty: none.
    QString secretId;

    bool operator==(const AssetSource &o) const
    {
        return kind == o.kind && location == o.location && access == o.access && enabled == o.enabled &&
               secretId == o.secretId;
    }
};
using AssetSources = QList<AssetSource>;

// The sources in order, and whether the original sites are never asked (x-block-origin).
struct AssetSourceList
{
    AssetSources sources;
    bool blockOrigin = false;

    bool isEmpty() const { return sources.isEmpty() && !blockOrigin; }
    // An enabled source the tool stores what it downloads to.
    bool canStore() const;
    bool operator==(const AssetSourceList &o) const
    {
        return sources == o.sources && blockOrigin == o.blockOrigin;
    }
};

// What a command that downloads gets, in its environment as X_VCPKG_ASSET_SOURCES.
using PassedAssetSources = EnvironmentValue;

// "x-azurl,file:///srv/mirror,,readwrite;x-azurl,https://mirror.example.com/a,<token>;x-script,…;x-block-origin".
// token gives what the store keeps by id. Empty for an empty list.
PassedAssetSources passedAssetSources(const AssetSourceList &list,
                                      const std::function<QString(const QString &)> &token);
// The same list with x-block-origin whatever it said: downloads from the mirrors alone.
AssetSourceList blockingOrigins(AssetSourceList list);

// A value the user's environment already had as the list it stands for; the
// tokens go to secrets by the ids their entries get, and what this program does
// not know (another provider, a field too many) to notUnderstood, as written.
AssetSourceList assetSourcesFromValue(const QString &value, QHash<QString, QString> &secrets,
                                      const std::function<QString()> &newId,
                                      QStringList *notUnderstood = nullptr);

AssetSourceList assetSourcesFromJson(const QJsonObject &object);
QJsonObject assetSourcesToJson(const AssetSourceList &list);

/*
 * Converts a list of asset sources between the record in memory, the JSON kept in the settings and
 * the environment value the tool reads. Tokens stay outside the record and the JSON, which carry
 * only an id. Building the environment value turns ids into tokens through a callback, and parsing
 * one hands each token out under a new id.
 */
#include "assetsources/AssetSource.h"

#include "formats/SourceValue.h"

#include <QDir>
#include <QJsonArray>
#include <QUrl>

namespace {
// Both tables are indexed by the enums' values, so their order must follow Kind and Access. The
// words are also what the JSON stores, and the loop in assetSourcesFromJson counts three kinds.
const char *const kindWords[] = {"folder", "http", "script"};
const char *const accessWords[] = {"read", "readwrite"};

// The URL the tool appends "/<sha512>" to: a folder as a file:// URL, encoded so
// that curl reads a space or a '#' as part of the path.
QString mirrorUrl(const AssetSource &source)
{
    if (source.kind == AssetSource::Folder)
        return QUrl::fromLocalFile(QDir::cleanPath(source.location)).toString(QUrl::FullyEncoded);
    QString url = source.location.trimmed();
    // The tool adds its own slash before the hash, so any number of trailing ones is removed.
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString entryValue(const AssetSource &source, const QString &token)
{
    // A script entry has no token or access field, whatever the source says.
    if (source.kind == AssetSource::Script)
        return QStringLiteral("x-script,") + escapeSourcePart(source.location.trimmed());
    QString entry = QStringLiteral("x-azurl,") + escapeSourcePart(mirrorUrl(source));
    // The access word is the fourth field, so the token's place is kept even when it is empty,
    // giving two commas in a row. Reading needs no word, and its entry may end after the URL.
    if (source.access == AssetSource::ReadWrite)
        return entry + QLatin1Char(',') + escapeSourcePart(token) + QStringLiteral(",readwrite");
    return token.isEmpty() ? entry : entry + QLatin1Char(',') + escapeSourcePart(token);
}

QString listValue(const AssetSourceList &list, const std::function<QString(const AssetSource &)> &token)
{
    QStringList parts;
    // Disabled sources and those with a blank location are skipped before the callback is asked
    // for their token.
    for (const AssetSource &source : list.sources)
        if (source.enabled && !source.location.trimmed().isEmpty())
            parts << entryValue(source, token(source));
    // Independent of the sources: with none enabled, the value is "x-block-origin" alone.
    if (list.blockOrigin)
        parts << QStringLiteral("x-block-origin");
    return parts.join(QLatin1Char(';'));
}
} // namespace

bool AssetSourceList::canStore() const
{
    // Applies the same enabled and blank tests as listValue, so only a source that is really
    // passed counts.
    return std::any_of(sources.cbegin(), sources.cend(), [](const AssetSource &s) {
        return s.enabled && s.kind != AssetSource::Script && s.access == AssetSource::ReadWrite &&
               !s.location.trimmed().isEmpty();
    });
}

PassedAssetSources passedAssetSources(const AssetSourceList &list,
                                      const std::function<QString(const QString &)> &token)
{
    PassedAssetSources passed;
    passed.name = QStringLiteral("X_VCPKG_ASSET_SOURCES");
    passed.value = listValue(list, [&](const AssetSource &source) {
        return source.kind == AssetSource::Http && !source.secretId.isEmpty() ? token(source.secretId)
                                                                              : QString();
    });
    // The same builder runs again with a mask for the token, which keeps order and form alike in
    // both texts. The mask depends on the id alone and the store is not asked.
    passed.shown = listValue(list, [](const AssetSource &source) {
        return source.kind == AssetSource::Http && !source.secretId.isEmpty() ? QStringLiteral("***")
                                                                              : QString();
    });
    for (const AssetSource &source : list.sources) {
        if (!source.enabled || source.kind != AssetSource::Http || source.secretId.isEmpty())
            continue;
        const QString secret = token(source.secretId);
        // An id without a stored value adds nothing to the list of secrets.
        if (secret.isEmpty())
            continue;
        passed.secrets << secret;
        // The tool may quote it escaped, or as the query of a URL it prints.
        if (escapeSourcePart(secret) != secret)
            passed.secrets << escapeSourcePart(secret);
    }
    // Two mirrors may share a token, which then needs listing once.
    passed.secrets.removeDuplicates();
    return passed;
}

AssetSourceList blockingOrigins(AssetSourceList list)
{
    // The list was taken by value, so the caller's own stays as it was.
    list.blockOrigin = true;
    return list;
}

AssetSourceList assetSourcesFromValue(const QString &value, QHash<QString, QString> &secrets,
                                      const std::function<QString()> &newId, QStringList *notUnderstood)
{
    AssetSourceList list;
    for (const QString &raw : sourceValueEntries(value)) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        const QStringList fields = sourceEntryFields(entry);
        const QString provider = fields.first().trimmed();
        if (provider == QLatin1String("clear")) {
            // Drops everything read so far, the block flag included: of
            // "x-block-origin;clear;x-script,a" only the script is left, with blockOrigin false.
            list = AssetSourceList();
        } else if (provider == QLatin1String("x-block-origin") && fields.size() == 1) {
            list.blockOrigin = true;
        } else if (provider == QLatin1String("x-script") && fields.size() >= 2) {
            AssetSource source;
            source.kind = AssetSource::Script;
            // The template may hold commas of its own: all after the provider, as written.
            source.location = fields.mid(1).join(QLatin1Char(','));
            list.sources << source;
        } else if (provider == QLatin1String("x-azurl") && fields.size() >= 2 && fields.size() <= 4 &&
                   (fields.size() < 4 || fields.at(3) == QLatin1String("read") ||
                    fields.at(3) == QLatin1String("readwrite"))) {
            // Two to four fields arrive here, and a fourth is exactly "read" or "readwrite". A
            // fifth field or another word sends the entry to notUnderstood.
            AssetSource source;
            const QUrl url(fields.at(1).trimmed());
            // Undoes mirrorUrl: a file URL becomes a plain folder path again, and anything else is
            // kept as an HTTP mirror.
            if (url.isLocalFile()) {
                source.kind = AssetSource::Folder;
                source.location = url.toLocalFile();
            } else {
                source.kind = AssetSource::Http;
                source.location = fields.at(1).trimmed();
            }
            // An empty third field, as in "x-azurl,URL,,readwrite", only holds the place, so no id
            // is made for it.
            if (fields.size() >= 3 && !fields.at(2).isEmpty()) {
                source.secretId = newId();
                secrets.insert(source.secretId, fields.at(2));
            }
            // value(3) gives an empty string when there is no fourth field, so shorter entries
            // come out as Read.
            source.access =
                fields.value(3) == QLatin1String("readwrite") ? AssetSource::ReadWrite : AssetSource::Read;
            list.sources << source;
        } else if (notUnderstood) {
            *notUnderstood << entry;
        }
    }
    return list;
}

AssetSourceList assetSourcesFromJson(const QJsonObject &object)
{
    AssetSourceList list;
    list.blockOrigin = object.value(QStringLiteral("blockOrigin")).toBool(false);
    for (const QJsonValue &item : object.value(QStringLiteral("sources")).toArray()) {
        const QJsonObject entry = item.toObject();
        const QString kind = entry.value(QStringLiteral("kind")).toString();
        AssetSource source;
        bool known = false;
        for (int k = 0; k < 3; ++k)
            if (kind == QLatin1String(kindWords[k])) {
                source.kind = AssetSource::Kind(k);
                known = true;
            }
        // An entry with an unknown kind is left out; otherwise it would pass as a Folder, the
        // default of a new AssetSource.
        if (!known)
            continue;
        source.location = entry.value(QStringLiteral("location")).toString();
        source.access = entry.value(QStringLiteral("access")).toString() == QLatin1String("readwrite")
                            ? AssetSource::ReadWrite
                            : AssetSource::Read;
        // Entries without this key count as enabled, and those without a known access word as
        // Read.
        source.enabled = entry.value(QStringLiteral("enabled")).toBool(true);
        if (source.kind == AssetSource::Http)
            source.secretId = entry.value(QStringLiteral("token")).toString();
        list.sources << source;
    }
    return list;
}

QJsonObject assetSourcesToJson(const AssetSourceList &list)
{
    QJsonArray sources;
    for (const AssetSource &source : list.sources) {
        QJsonObject entry;
        entry.insert(QStringLiteral("kind"), QLatin1String(kindWords[source.kind]));
        entry.insert(QStringLiteral("location"), source.location);
        entry.insert(QStringLiteral("access"), QLatin1String(accessWords[source.access]));
        entry.insert(QStringLiteral("enabled"), source.enabled);
        // Written for HTTP mirrors only, matching assetSourcesFromJson, which ignores the key for
        // other kinds.
        if (source.kind == AssetSource::Http && !source.secretId.isEmpty()) // the id only
            entry.insert(QStringLiteral("token"), source.secretId);
        sources.append(entry);
    }
    // Both keys are written even for an empty list, which reads back as empty.
    QJsonObject object;
    object.insert(QStringLiteral("sources"), sources);
    object.insert(QStringLiteral("blockOrigin"), list.blockOrigin);
    return object;
}

/*
 * Builds the text of VCPKG_BINARY_SOURCES from a list of caches, reads such a text back into a
 * list, and converts the list to and from the JSON of the settings. The real text and the masked
 * one come from one helper, value(), and differ in the function that answers for secrets, so both
 * keep the same order and skip the same disabled or blank entries. passedBinarySources() joins the
 * two with the strings to mask. A list carries ids in place of secrets, except for an Other line
 * without an id, whose location is the line itself.
 */
#include "binarycaches/BinaryCacheSource.h"

#include "formats/SourceValue.h"

#include <QJsonObject>
#include <QStringList>

namespace {
// Indexed by Kind, so the words must stay in the order of the enum. They are also what the
// settings hold: once a word is changed, entries saved with the old one are dropped on loading.
const char *const kindWords[] = {"default", "files", "http", "other"};
const char *const accessWords[] = {"read", "write", "readwrite"};

bool isAccessWord(const QString &word)
{
    for (const char *a : accessWords)
        if (word == QLatin1String(a))
            return true;
    return false;
}

// What of an Other line must never show: all after its location, and each field of it.
QStringList otherLineSecrets(const QString &line)
{
    const QList<int> breaks = sourceFieldBreaks(line);
    if (breaks.size() < 2)
        return {};
    // For "p,loc,token,read" the breaks are at 1 and 5, so the rest is "token,read"; the loop then
    // adds token by itself and in its escaped form, and passes over read. Fields under four
    // characters and access words are not listed singly, since masking them would blot out
    // ordinary text.
    QStringList secrets{line.mid(breaks.at(1) + 1)};
    const QStringList fields = sourceEntryFields(line);
    for (int f = 2; f < fields.size(); ++f)
        if (fields.at(f).size() >= 4 && !isAccessWord(fields.at(f)))
            secrets << fields.at(f) << escapeSourcePart(fields.at(f));
    return secrets;
}

// header is the fourth field for HTTP, where binaryCacheSourcesFromValue() reads it back, but the
// whole line for Other. Locations and headers are escaped because a separator inside them would
// otherwise split the entry.
QString entryValue(const BinaryCacheSource &source, const QString &header)
{
    const QString rw = accessWord(source.access);
    switch (source.kind) {
    case BinaryCacheSource::DefaultFolder:
        return QStringLiteral("default,") + rw;
    case BinaryCacheSource::Folder:
        return QStringLiteral("files,") + escapeSourcePart(source.location) + QLatin1Char(',') + rw;
    case BinaryCacheSource::Http: {
        QString value = QStringLiteral("http,") + escapeSourcePart(source.location) + QLatin1Char(',') + rw;
        if (!header.isEmpty())
            value += QLatin1Char(',') + escapeSourcePart(header);
        return value;
    }
    case BinaryCacheSource::Other:
        return header.trimmed(); // the user's own syntax, as written
    }
    return QString();
}

// secret gives an HTTP entry's header, and an Other entry's line.
QString value(const BinaryCacheSources &sources,
              const std::function<QString(const BinaryCacheSource &)> &secret)
{
    // An empty list passes nothing, but a list whose entries are all disabled still gives "clear",
    // which leaves the tool without its defaults.
    if (sources.isEmpty())
        return QString();
    // clear: the user's list replaces the defaults and what the environment had.
    QStringList parts{QStringLiteral("clear")};
    for (const BinaryCacheSource &source : sources) {
        if (!source.enabled ||
            (source.kind != BinaryCacheSource::DefaultFolder && source.location.trimmed().isEmpty()))
            continue;
        const QString entry = entryValue(source, secret(source));
        if (!entry.isEmpty()) // an Other line the store could not give is left out, not passed masked
            parts << entry;
    }
    return parts.join(QLatin1Char(';'));
}
} // namespace

QString maskedOtherLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    const QList<int> breaks = sourceFieldBreaks(trimmed);
    return breaks.size() < 2 ? trimmed : trimmed.left(breaks.at(1)) + QStringLiteral(",***");
}

QString accessWord(BinaryCacheSource::Access access)
{
    return QLatin1String(accessWords[access]);
}

// The result holds the secrets in clear; for showing there is displayedBinarySourceValue(). secret
// is not called for an empty id, so an HTTP entry without one goes without a header.
QString binarySourceValue(const BinaryCacheSources &sources,
                          const std::function<QString(const QString &)> &secret)
{
    return value(sources, [&](const BinaryCacheSource &source) {
        if (source.kind == BinaryCacheSource::Other && source.secretId.isEmpty())
            return source.location; // as an older settings file kept it
        return source.secretId.isEmpty() ? QString() : secret(source.secretId);
    });
}

QString displayedBinarySourceValue(const BinaryCacheSources &sources)
{
    return value(sources, [](const BinaryCacheSource &source) {
        if (source.kind == BinaryCacheSource::Other)
            return maskedOtherLine(source.location);
        return source.secretId.isEmpty() ? QString() : QStringLiteral("***");
    });
}

// A missing access or an unknown word for it leaves ReadWrite, and a missing enabled means true.
// An item that is no object has no kind and is skipped like one of unknown kind, so loading and
// saving again loses it.
BinaryCacheSources binaryCacheSourcesFromJson(const QJsonArray &array)
{
    BinaryCacheSources sources;
    for (const QJsonValue &item : array) {
        const QJsonObject object = item.toObject();
        BinaryCacheSource source;
        const QString kind = object.value(QStringLiteral("kind")).toString();
        bool known = false;
        for (int k = 0; k < 4; ++k) {
            if (kind == QLatin1String(kindWords[k])) {
                source.kind = BinaryCacheSource::Kind(k);
                known = true;
            }
        }
        if (!known)
            continue;
        const QString access = object.value(QStringLiteral("access")).toString(QStringLiteral("readwrite"));
        for (int a = 0; a < 3; ++a)
            if (access == QLatin1String(accessWords[a]))
                source.access = BinaryCacheSource::Access(a);
        source.location = object.value(QStringLiteral("location")).toString();
        source.enabled = object.value(QStringLiteral("enabled")).toBool(true);
        // The id sits under "secret" for Other and under "header" for the other kinds;
        // binaryCacheSourcesToJson() makes the same choice, and the two must change together.
        source.secretId = object
                              .value(source.kind == BinaryCacheSource::Other ? QStringLiteral("secret")
                                                                             : QStringLiteral("header"))
                              .toString();
        sources.append(source);
    }
    return sources;
}

QJsonArray binaryCacheSourcesToJson(const BinaryCacheSources &sources)
{
    QJsonArray array;
    for (const BinaryCacheSource &source : sources) {
        QJsonObject object;
        object.insert(QStringLiteral("kind"), QLatin1String(kindWords[source.kind]));
        // An Other line without an id is written whole, since the entry has no other copy of it.
        const bool storedLine = source.kind == BinaryCacheSource::Other && !source.secretId.isEmpty();
        // A stored line is kept here masked, for the list to show: the line itself is in the secret store.
        object.insert(QStringLiteral("location"),
                      storedLine ? maskedOtherLine(source.location) : source.location);
        object.insert(QStringLiteral("access"), accessWord(source.access));
        object.insert(QStringLiteral("enabled"), source.enabled);
        if (!source.secretId.isEmpty()) // the id only
            object.insert(source.kind == BinaryCacheSource::Other ? QStringLiteral("secret")
                                                                  : QStringLiteral("header"),
                          source.secretId);
        array.append(object);
    }
    return array;
}

// header is called while the value is built and again below for the list of secrets. It must give
// the same answer both times, or a passed secret would be missing from what is masked.
PassedBinarySources passedBinarySources(const BinaryCacheSources &sources,
                                        const std::function<QString(const QString &)> &header)
{
    PassedBinarySources argument;
    argument.name = QStringLiteral("VCPKG_BINARY_SOURCES");
    argument.value = binarySourceValue(sources, header);
    argument.shown = displayedBinarySourceValue(sources);
    for (const BinaryCacheSource &source : sources) {
        if (!source.enabled)
            continue;
        if (source.kind == BinaryCacheSource::Http && !source.secretId.isEmpty()) {
            const QString secret = header(source.secretId);
            if (!secret.isEmpty()) {
                argument.secrets << secret;
                // The tool may quote it as written, escapes and all.
                if (escapeSourcePart(secret) != secret)
                    argument.secrets << escapeSourcePart(secret);
            }
        } else if (source.kind == BinaryCacheSource::Other) {
            argument.secrets << otherLineSecrets(source.secretId.isEmpty() ? source.location
                                                                           : header(source.secretId));
        }
    }
    argument.secrets.removeDuplicates(); // SecretMask orders them for masking
    return argument;
}

BinaryCacheSources binaryCacheSourcesFromValue(const QString &value, QHash<QString, QString> &secrets,
                                               const std::function<QString()> &newId)
{
    BinaryCacheSources sources;
    BinaryCacheSource defaults;
    defaults.kind = BinaryCacheSource::DefaultFolder;
    sources << defaults; // the tool starts from its defaults
    for (const QString &raw : sourceValueEntries(value)) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        const QStringList fields = sourceEntryFields(entry);
        const QString provider = fields.first().trimmed();
        BinaryCacheSource source;
        if (provider == QLatin1String("clear")) {
            sources.clear();
            continue;
        }
        // default has no location field, so its access stands one place earlier.
        int accessField = 2;
        if (provider == QLatin1String("default")) {
            source.kind = BinaryCacheSource::DefaultFolder;
            accessField = 1;
        } else if (provider == QLatin1String("files") && fields.size() >= 2 && fields.size() <= 3) {
            // With too many or too few fields an entry falls through to Other, which keeps it word
            // for word instead of losing fields.
            source.kind = BinaryCacheSource::Folder;
            source.location = fields.at(1);
        } else if (provider == QLatin1String("http") && fields.size() >= 2 && fields.size() <= 4) {
            source.kind = BinaryCacheSource::Http;
            source.location = fields.at(1);
            if (fields.size() == 4 && !fields.at(3).isEmpty()) {
                source.secretId = newId();
                secrets.insert(source.secretId, fields.at(3));
            }
        } else {
            source.kind = BinaryCacheSource::Other;
            source.secretId = newId();
            secrets.insert(source.secretId, entry);
            source.location = maskedOtherLine(entry);
            sources << source;
            continue;
        }
        // Without the field, as in "files,/srv/c", the access is read.
        const QString access = fields.value(accessField, QStringLiteral("read")).trimmed();
        for (int a = 0; a < 3; ++a)
            if (access == QLatin1String(accessWords[a]))
                source.access = BinaryCacheSource::Access(a);
        sources << source;
    }
    return sources;
}

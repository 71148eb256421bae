/*
 * Translates the user's list of binary caches to and from JSON, and into the value of the tool's
 * --binarysource option. value() builds that text once for two uses: with real headers for the
 * command, and with masked ones for display. What differs is only the function it is given to look
 * up a header, so both texts keep the same entries in the same order. remoteSourceNames() goes the
 * other way and reads locations out of such a value.
 */
#include "runner/BinaryCacheSource.h"

#include <QJsonObject>
#include <QStringList>

namespace {
// Indexed by Kind and Access, so the words must stand in the order of the enums. They are also
// what the JSON holds: changing a word makes stored entries unreadable, and an added one needs the
// loop limits in binaryCacheSourcesFromJson() raised.
const char *const kindWords[] = {"default", "files", "http", "other"};
const char *const accessWords[] = {"read", "write", "readwrite"};

// Makes one entry of the list. Location and header are escaped, because a comma or semicolon in
// them would otherwise start a new field or entry; only an Other line passes unescaped, as its
// separators are meant.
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
        return source.location.trimmed(); // the user's own syntax, as written
    }
    return QString();
}

// An empty list gives an empty value, but a list whose entries are all disabled gives "clear":
// then the defaults are switched off and nothing takes their place.
QString value(const BinaryCacheSources &sources, const std::function<QString(const BinaryCacheSource &)> &header)
{
    if (sources.isEmpty())
        return QString();
    // clear: the user's list replaces the defaults and VCPKG_BINARY_SOURCES.
    QStringList parts{QStringLiteral("clear")};
    for (const BinaryCacheSource &source : sources) {
        // A blank location would yield an entry without a target, so it is skipped; the default
        // folder needs none.
        if (!source.enabled || (source.kind != BinaryCacheSource::DefaultFolder && source.location.trimmed().isEmpty()))
            continue;
        parts << entryValue(source, header(source));
    }
    return parts.join(QLatin1Char(';'));
}
} // namespace

QString accessWord(BinaryCacheSource::Access access)
{
    return QLatin1String(accessWords[access]);
}

QString escapeSourcePart(const QString &part)
{
    QString escaped;
    escaped.reserve(part.size());
    // Works character by character, so "a,b;c" becomes "a`,b`;c" and a backtick is doubled.
    for (const QChar c : part) {
        if (c == QLatin1Char('`') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            escaped += QLatin1Char('`');
        escaped += c;
    }
    return escaped;
}

// The result holds the headers in clear text and belongs on the command line only;
// displayedBinarySourceValue() gives the form for showing.
QString binarySourceValue(const BinaryCacheSources &sources, const std::function<QString(const QString &)> &header)
{
    return value(sources, [&](const BinaryCacheSource &source) {
        return source.secretId.isEmpty() ? QString() : header(source.secretId);
    });
}

QString displayedBinarySourceValue(const BinaryCacheSources &sources)
{
    // The mask stands for any header that has an id, without looking it up. It therefore appears
    // even where the lookup would return nothing.
    return value(sources, [](const BinaryCacheSource &source) {
        return source.secretId.isEmpty() ? QString() : QStringLiteral("***");
    });
}

// Lenient reading: an item that is no object or has an unknown kind is dropped, while a missing or
// unknown access stays readwrite and a missing enabled counts as true.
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
        source.secretId = object.value(QStringLiteral("header")).toString();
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
        object.insert(QStringLiteral("location"), source.location);
        object.insert(QStringLiteral("access"), accessWord(source.access));
        object.insert(QStringLiteral("enabled"), source.enabled);
        if (!source.secretId.isEmpty())
            object.insert(QStringLiteral("header"), source.secretId); // the id only; the header is in the secret store
        array.append(object);
    }
    return array;
}

// Collects the secrets under the same conditions under which a header gets into the value:
// enabled, HTTP and with an id. A header "a,b" is listed as "a,b" and as "a`,b", so both spellings
// can be masked.
BinarySourceArgument binarySourceArgument(const BinaryCacheSources &sources,
                                          const std::function<QString(const QString &)> &header)
{
    BinarySourceArgument argument;
    argument.value = binarySourceValue(sources, header);
    argument.shown = displayedBinarySourceValue(sources);
    for (const BinaryCacheSource &source : sources) {
        if (source.enabled && source.kind == BinaryCacheSource::Http && !source.secretId.isEmpty()) {
            const QString secret = header(source.secretId);
            if (!secret.isEmpty()) {
                argument.secrets << secret;
                // The tool may quote it as written, escapes and all.
                if (escapeSourcePart(secret) != secret)
                    argument.secrets << escapeSourcePart(secret);
            }
        }
    }
    return argument;
}

// Undoes the escapes while splitting. "clear;files,/srv/cache,read" becomes the entries [clear]
// and [files, /srv/cache, read] and yields "/srv/cache".
QStringList remoteSourceNames(const QString &value)
{
    // Split at unescaped ';' into entries and at unescaped ',' into fields.
    QList<QStringList> entries{{QString()}};
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Takes the character after a backtick literally and steps over it, so it cannot split. A
        // backtick at the very end has nothing to escape and is kept as text.
        if (c == QLatin1Char('`') && i + 1 < value.size()) {
            entries.last().last() += value.at(++i);
        } else if (c == QLatin1Char(';')) {
            entries.append({QString()});
        } else if (c == QLatin1Char(',')) {
            entries.last().append(QString());
        } else {
            entries.last().last() += c;
        }
    }
    QStringList names;
    // The second field of a default entry is its access word, not a place, so such entries are
    // passed over.
    for (const QStringList &fields : entries)
        if (fields.size() > 1 && fields.first() != QLatin1String("default") && fields.first() != QLatin1String("clear"))
            names << fields.at(1);
    return names;
}

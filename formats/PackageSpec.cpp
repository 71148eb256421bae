/*
 * Splits and joins the text forms in which a package is named, with plain string searches and no
 * check that the names are valid. Parsing cuts the triplet off first and then looks for a feature
 * list in what is left; the printing methods put the same pieces together again. The two key
 * functions work on text alone, and a build failure line is reduced to the same key as a plan or
 * progress entry, so the two can be compared.
 */
#include "formats/PackageSpec.h"

PackageSpec PackageSpec::parse(const QString &text)
{
    PackageSpec spec;
    // The first colon splits: "zlib[core,extra]:x64-linux" gives the head "zlib[core,extra]" and
    // the triplet "x64-linux".
    const int colon = int(text.indexOf(QLatin1Char(':')));
    const QString head = colon < 0 ? text : text.left(colon);
    if (colon >= 0)
        spec.triplet = text.mid(colon + 1);
    const int open = int(head.indexOf(QLatin1Char('[')));
    if (open < 0) {
        spec.name = head;
        return spec;
    }
    spec.name = head.left(open);
    const int close = int(head.indexOf(QLatin1Char(']'), open));
    // Without a closing bracket the length is -1, which takes everything to the end: "zlib[core"
    // still yields the feature "core".
    const QString list = head.mid(open + 1, close < 0 ? -1 : close - open - 1);
    for (const QString &feature : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        spec.features << feature.trimmed();
    return spec;
}

QString PackageSpec::toString() const
{
    QString text = nameWithFeatures();
    if (!triplet.isEmpty())
        text += QLatin1Char(':') + triplet;
    return text;
}

QString PackageSpec::nameWithTriplet() const
{
    return triplet.isEmpty() ? name : name + QLatin1Char(':') + triplet;
}

QString PackageSpec::nameWithFeatures() const
{
    return features.isEmpty() ? name
                              : name + QLatin1Char('[') + features.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString failedKey(const QString &line)
{
    static const QString prefix = QStringLiteral("error: building ");
    if (!line.startsWith(prefix))
        return QString();
    // The search starts after the prefix, so the length passed to mid() below cannot be negative.
    const int end = line.indexOf(QLatin1String(" failed with: "), prefix.size());
    return end < 0 ? QString() : packageKey(line.mid(prefix.size(), end - prefix.size()));
}

QString packageKey(const QString &package)
{
    QString key = package;
    // The version goes first, so that brackets are only looked for in the name, features and
    // triplet.
    const int at = key.indexOf(QLatin1Char('@'));
    if (at >= 0)
        key.truncate(at);
    const int open = key.indexOf(QLatin1Char('['));
    const int close = key.indexOf(QLatin1Char(']'), open);
    if (open >= 0 && close > open)
        key.remove(open, close - open + 1);
    return key;
}

/*
 * Splits and escapes a value made of entries separated by ";" with fields separated by ",", where
 * a backtick makes the next character literal. sourceValueEntries has to run before
 * sourceEntryFields, which is the step that removes the escapes.
 */
#include "formats/SourceValue.h"

// Positions refer to the raw entry, escapes included: "a`,b,c" gives only 4.
QList<int> sourceFieldBreaks(const QString &entry)
{
    QList<int> breaks;
    for (int i = 0; i < entry.size(); ++i) {
        if (entry.at(i) == QLatin1Char('`'))
            ++i;
        else if (entry.at(i) == QLatin1Char(','))
            breaks << i;
    }
    return breaks;
}

QStringList sourceEntryFields(const QString &entry)
{
    QStringList fields{QString()};
    for (int i = 0; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        // A backtick at the very end has nothing to escape and is kept as text.
        if (c == QLatin1Char('`') && i + 1 < entry.size())
            fields.last() += entry.at(++i);
        else if (c == QLatin1Char(','))
            fields.append(QString());
        else
            fields.last() += c;
    }
    return fields;
}

QStringList sourceValueEntries(const QString &value)
{
    QStringList entries{QString()};
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Escapes are kept here; without them an escaped comma would later split a field.
        if (c == QLatin1Char('`') && i + 1 < value.size()) {
            entries.last() += c;
            entries.last() += value.at(++i);
        } else if (c == QLatin1Char(';')) {
            entries.append(QString());
        } else {
            entries.last() += c;
        }
    }
    return entries;
}

QString escapeSourcePart(const QString &part)
{
    QString escaped;
    escaped.reserve(part.size());
    for (const QChar c : part) {
        // The backtick itself is escaped too, so that sourceEntryFields gives back the original
        // part.
        if (c == QLatin1Char('`') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            escaped += QLatin1Char('`');
        escaped += c;
    }
    return escaped;
}

QStringList remoteSourceNames(const QString &value)
{
    QStringList names;
    for (const QString &entry : sourceValueEntries(value)) {
        const QStringList fields = sourceEntryFields(entry);
        // The size check also protects at(1) from entries with a single field.
        if (fields.size() > 1 && fields.first() != QLatin1String("default") &&
            fields.first() != QLatin1String("clear"))
            names << fields.at(1);
    }
    return names;
}

#include "formats/SearchOutputParser.h"

// Hand-made scanner: the search output is thousands of lines and a pattern
// with optional groups costs several times more per line.
namespace {
bool isNameStart(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

// Port and feature names: lowercase letters, digits, "-", "_" and ".".
// A remark starts with a capital or stands indented, so it never passes.
bool isNameChar(QChar c)
{
    const ushort u = c.unicode();
    return isNameStart(c) || u == '-' || u == '_' || u == '.';
}

int scanName(const QString &line, int at)
{
    if (at >= line.size() || !isNameStart(line.at(at)))
        return -1;
    while (at < line.size() && isNameChar(line.at(at)))
        ++at;
    return at;
}

int skipSpace(const QString &line, int at)
{
    while (at < line.size() && line.at(at).isSpace())
        ++at;
    return at;
}

int trimmedEnd(const QString &line, int from)
{
    int end = line.size();
    while (end > from && line.at(end - 1).isSpace())
        --end;
    return end;
}
} // namespace

QVector<SearchLineFields> scanSearchOutput(const QStringList &lines)
{
    QVector<SearchLineFields> rows;
    rows.reserve(lines.size());
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        int end = scanName(line, 0);
        if (end < 0)
            continue;
        const bool feature = end < line.size() && line.at(end) == QLatin1Char('[');
        if (feature) {
            end = scanName(line, end + 1);
            if (end < 0 || end >= line.size() || line.at(end) != QLatin1Char(']'))
                continue;
            ++end;
        }
        if (end < line.size() && !line.at(end).isSpace())
            continue; // the name field holds more than a name
        const int next = skipSpace(line, end);
        const int last = trimmedEnd(line, next);
        if (feature) {
            rows.append({index, end, 0, 0, next, last - next});
            continue;
        }
        int versionEnd = next;
        while (versionEnd < last && !line.at(versionEnd).isSpace())
            ++versionEnd;
        if (versionEnd == next)
            continue; // a port line needs its version
        // A port without a description may end in blanks: its description is empty, not negative.
        const int description = qMin(skipSpace(line, versionEnd), last);
        rows.append({index, end, next, versionEnd - next, description, last - description});
    }
    return rows;
}

QVector<PackageRow> parseSearchOutput(const QStringList &lines)
{
    QVector<PackageRow> rows;
    const QVector<SearchLineFields> scanned = scanSearchOutput(lines);
    rows.reserve(scanned.size());
    for (const SearchLineFields &f : scanned) {
        const QString &line = lines.at(f.line);
        rows.append({line.left(f.nameLength), line.mid(f.versionStart, f.versionLength),
                     line.mid(f.descriptionStart, f.descriptionLength)});
    }
    return rows;
}

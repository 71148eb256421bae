#include "formats/InstalledListParser.h"

#include "app/MatchOnce.h"

namespace {
// The tool pads name:triplet to 50 columns and cuts a longer one to 47
// characters and "...", with no blank before the version.
constexpr int nameColumn = 50;

QString separateCutName(const QString &line)
{
    int start = 0;
    while (start < line.size() && line.at(start).isSpace())
        ++start;
    const int cut = start + nameColumn;
    if (line.size() > cut && QStringView(line).mid(cut - 3, 3) == QLatin1String("...") &&
        !line.at(cut).isSpace() && !QStringView(line).mid(start, nameColumn).contains(QLatin1Char(' ')))
        return line.left(cut) + QLatin1Char(' ') + line.mid(cut);
    return line;
}
} // namespace

QVector<PackageRow> parseInstalledList(const QStringList &lines)
{
    static const QString pattern =
        QStringLiteral("^\\s*([A-Za-z0-9._\\-]+:[A-Za-z0-9._\\-]+)\\s+(\\S+)(?:\\s+(.*?))?\\s*$");
    QVector<PackageRow> rows;
    for (const QString &line : lines) {
        matchOnce(separateCutName(line), pattern, [&](QRegularExpressionMatch &m) {
            rows.append({m.captured(1), m.captured(2), m.captured(3)});
        });
    }
    return rows;
}

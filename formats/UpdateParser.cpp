/*
 * Picks package lines out of the tool's output, one pattern for each kind of row. featurePort then
 * gives the port name under which a feature row can be matched to its port.
 */
#include "formats/UpdateParser.h"

#include "app/MatchOnce.h"

QHash<QString, QPair<QString, QString>> parseUpdateOutput(const QStringList &lines)
{
    // The leading tab is required. A name listed twice keeps its last pair, since insert()
    // replaces.
    static const QString pattern =
        QStringLiteral("^\\t([A-Za-z0-9._\\-]+:[A-Za-z0-9._\\-]+)\\s+(\\S+)\\s+->\\s+(\\S+)\\s*$");
    QHash<QString, QPair<QString, QString>> outdated;
    for (const QString &line : lines) {
        matchOnce(line, pattern, [&](QRegularExpressionMatch &m) {
            outdated.insert(m.captured(1), {m.captured(2), m.captured(3)});
        });
    }
    return outdated;
}

QVector<PackageRow> parseInstalledFeatures(const QStringList &lines)
{
    static const QString pattern = QStringLiteral(
        "^\\s*([A-Za-z0-9._\\-]+\\[[A-Za-z0-9._\\-,]+\\]:[A-Za-z0-9._\\-]+)(?:\\s+(.*?))?\\s*$");
    QVector<PackageRow> rows;
    for (const QString &line : lines) {
        matchOnce(line, pattern, [&](QRegularExpressionMatch &m) {
            rows.append({m.captured(1), QString(), m.captured(2)});
        });
    }
    return rows;
}

QString featurePort(const QString &featureRow)
{
    const int open = featureRow.indexOf(QLatin1Char('['));
    const int close = featureRow.indexOf(QLatin1Char(']'));
    // A missing "]" gives -1, which is below open, so such a name also comes back unchanged.
    if (open < 0 || close < open)
        return featureRow;
    return featureRow.left(open) + featureRow.mid(close + 1);
}

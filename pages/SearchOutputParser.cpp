#include "pages/SearchOutputParser.h"

#include <QRegularExpression>

QVector<PackageRow> parseSearchOutput(const QStringList &lines)
{
    // Port names are lowercase letters, digits and hyphens; a remark starts
    // with a capital or stands indented, so it never passes as a name.
    static const QRegularExpression port(QStringLiteral(
        "^([a-z0-9][a-z0-9_.\\-]*)\\s+(\\S+)(?:\\s+(.*?))?\\s*$"));
    static const QRegularExpression feature(QStringLiteral(
        "^([a-z0-9][a-z0-9_.\\-]*\\[[a-z0-9][a-z0-9_.\\-]*\\])(?:\\s+(.*?))?\\s*$"));
    QVector<PackageRow> rows;
    rows.reserve(lines.size());
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        QRegularExpressionMatch m = port.match(line);
        if (m.hasMatch()) {
            rows.append({m.captured(1), m.captured(2), m.captured(3)});
            continue;
        }
        m = feature.match(line);
        if (m.hasMatch())
            rows.append({m.captured(1), QString(), m.captured(2)});
    }
    return rows;
}

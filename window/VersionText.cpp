/*
 * Builds the title from the first line: the greedy .* makes the capture start after the last
 * whitespace that a lowercase letter, digit or hyphen follows.
 */
#include "window/VersionText.h"

#include "app/MatchOnce.h"

QString versionTitle(const QStringList &lines, const QString &unknownText)
{
    const QString prefix = QStringLiteral("vcpkg - ");
    QString title;
    if (!lines.isEmpty()) {
        matchOnce(lines.first(), QStringLiteral(".*\\s([a-z0-9\\-]+)"),
                  [&](QRegularExpressionMatch &match) { title = prefix + match.captured(1); });
    }
    return title.isEmpty() ? prefix + unknownText : title;
}

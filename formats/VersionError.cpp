/*
 * Goes through the output once and fills a single VersionError; the first error recognised sets
 * kind, and later ones cannot replace it. A missing baseline is told over several lines, so the
 * registry and commit of the fetch lines are held back until the "while loading" line confirms
 * what failed.
 */
#include "formats/VersionError.h"

#include <QRegularExpression>

VersionError parseVersionError(const QStringList &lines)
{
    VersionError error;
    // The lazy version group leaves the sentence's full stop to the optional dot: "9.9.9." gives
    // "9.9.9".
    static const QRegularExpression noEntry(
        QStringLiteral("^error: no version database entry for (\\S+) at (\\S+?)\\.?$"));
    static const QRegularExpression failedFetch(QStringLiteral("^error: Failed to fetch (.+?)\\.?$"));
    static const QRegularExpression fetchCommand(
        QStringLiteral(" fetch .* -- (.+) ([0-9a-f]{40}) failed with exit code"));
    static const QRegularExpression loadingBaseline(
        QStringLiteral("^while loading baseline version for (\\S+)$"));
    bool inAvailable = false;
    QString registry;
    QString commit;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (inAvailable) {
            // The indent is tested on the raw line, since trimming removes it. The first line that
            // does not fit ends the list and is still matched below.
            if (raw.startsWith(QLatin1String("  ")) && !line.isEmpty() && !line.contains(QLatin1Char(' '))) {
                error.available << line;
                continue;
            }
            inAvailable = false;
        }
        QRegularExpressionMatch match = noEntry.match(line);
        if (match.hasMatch() && error.kind == VersionError::None) {
            error.kind = VersionError::NoDatabaseEntry;
            error.port = match.captured(1);
            error.version = match.captured(2);
            continue;
        }
        if (error.kind == VersionError::NoDatabaseEntry && line == QLatin1String("Available versions:")) {
            inAvailable = true;
            continue;
        }
        if ((match = failedFetch.match(line)).hasMatch())
            registry = match.captured(1);
        if ((match = fetchCommand.match(line)).hasMatch()) {
            registry = match.captured(1);
            commit = match.captured(2);
        }
        if ((match = loadingBaseline.match(line)).hasMatch() && error.kind == VersionError::None) {
            error.kind = VersionError::BaselineMissing;
            error.port = match.captured(1);
            error.registry = registry;
            error.commit = commit;
        }
    }
    return error;
}

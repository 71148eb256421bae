/*
 * Turns the tool's messages into VersionProblem values, attaching indented lines to the problem
 * before them, and finds a line of a file to show for a problem. Lines that fit neither pattern
 * are skipped.
 */
#include "formats/VersionProblems.h"

#include <QRegularExpression>

QList<VersionProblem> parseVersionProblems(const QStringList &lines)
{
    // The first ": error: " (or warning, note) ends the path, which may hold colons itself.
    static const QRegularExpression located(
        QStringLiteral("^(.*?)(?::(\\d+)(?::(\\d+))?)?: (error|warning|note): (.*)$"));
    static const QRegularExpression bare(QStringLiteral("^(error|warning|note): (.*)$"));
    QList<VersionProblem> problems;
    for (const QString &raw : lines) {
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        if (line.trimmed().isEmpty())
            continue;
        // With no problem yet there is nothing to attach to, so the line goes on to the patterns.
        if ((line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))) &&
            !problems.isEmpty()) {
            problems.last().details << line.trimmed();
            continue;
        }
        VersionProblem problem;
        QString level;
        // Tried first, because located would read "error: a: warning: b" as a warning about the
        // path "error: a".
        if (const QRegularExpressionMatch m = bare.match(line); m.hasMatch()) {
            level = m.captured(1);
            problem.message = m.captured(2);
        } else if (const QRegularExpressionMatch m = located.match(line); m.hasMatch()) {
            problem.path = m.captured(1);
            // A group that took no part is empty and converts to 0, the value for "none given".
            problem.line = m.captured(2).toInt();
            problem.column = m.captured(3).toInt();
            level = m.captured(4);
            problem.message = m.captured(5);
        } else {
            continue;
        }
        problem.level = level == QLatin1String("error")     ? VersionProblem::Level::Error
                        : level == QLatin1String("warning") ? VersionProblem::Level::Warning
                                                            : VersionProblem::Level::Note;
        problems << problem;
    }
    return problems;
}

int problemLine(const VersionProblem &problem, const QString &fileText)
{
    if (problem.line > 0)
        return problem.line;
    const QStringList lines = fileText.split(QLatin1Char('\n'));
    // The word boundaries keep it from matching 40 digits inside a longer run. Hashes are tried in
    // message order, and the first one found in the file wins.
    static const QRegularExpression tree(QStringLiteral("\\b[0-9a-f]{40}\\b"));
    for (auto it = tree.globalMatch(problem.message); it.hasNext();) {
        const QString hash = it.next().captured(0);
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(hash))
                return i + 1;
    }
    // The search text has no closing quote, so "version-string" and similar members match too.
    if (problem.path.endsWith(QLatin1String("vcpkg.json")))
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(QLatin1String("\"version")))
                return i + 1;
    return 1;
}

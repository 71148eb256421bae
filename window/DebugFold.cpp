/*
 * Filters a command's output piece by piece, counting and dropping debug lines while it folds.
 * commandStarted() decides whether to fold and resets the state, take() passes on whole lines, and
 * finish() releases the held ends and adds the tally.
 */
#include "window/DebugFold.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
bool isDebugLine(QStringView line)
{
    return line.startsWith(QLatin1String("[DEBUG]"));
}
} // namespace

void DebugFold::commandStarted(CommandType type)
{
    folding = type == AbiPlan || type == ProjectAbiPlan;
    folded = 0;
    pendingOut.clear();
    pendingErr.clear();
}

QString DebugFold::take(OutputKind kind, const QString &text)
{
    if (!folding || (kind != OutputKind::StandardOutput && kind != OutputKind::StandardError))
        return text;
    // Each stream keeps its own unfinished line, as pieces of the two may come interleaved.
    QString &pending = kind == OutputKind::StandardOutput ? pendingOut : pendingErr;
    pending += text;
    QString shown;
    qsizetype start = 0;
    // After "[DEB" nothing is shown; a next piece "UG] a", line end, "ok", line end completes one
    // debug line, which is counted, and returns only the "ok" line.
    for (qsizetype end = pending.indexOf(QLatin1Char('\n')); end >= 0;
         start = end + 1, end = pending.indexOf(QLatin1Char('\n'), start)) {
        const QStringView line = QStringView(pending).mid(start, end + 1 - start);
        if (isDebugLine(line))
            ++folded;
        else
            shown += line;
    }
    // Only after the loop, as line is a view into pending.
    pending.remove(0, start);
    return shown;
}

QString DebugFold::finish()
{
    if (!folding)
        return QString();
    QString rest;
    // A last line without its end gets one, so that the tally starts on a line of its own.
    for (QString *pending : {&pendingOut, &pendingErr}) {
        if (isDebugLine(*pending))
            ++folded;
        else if (!pending->isEmpty())
            rest += *pending + QLatin1Char('\n');
        pending->clear();
    }
    folding = false;
    if (folded == 0)
        return rest;
    const QString said =
        folded == 1
            ? QCoreApplication::translate("DebugFold", "1 debug line of the program's own query, not shown")
            : QCoreApplication::translate("DebugFold", "%1 debug lines of the program's own query, not shown")
                  .arg(QLocale().toString(folded));
    return rest + said + QLatin1Char('\n');
}

/*
 * Matches one announcement line from left to right: the verb, then the fraction, then the package.
 * A position moves along a view of the line, so text is copied only for a line that passes. The
 * step is written after the last check, which leaves the caller's step unchanged on failure.
 */
#include "formats/ProgressLine.h"

#include <QStringView>

namespace {
// Reads "i/n " at pos; both whole numbers, 1 <= i <= n.
bool readFraction(QStringView text, int &pos, int &index, int &total)
{
    // Takes at most nine digits, so the value always fits an int. A tenth digit stays unread and
    // makes the check for "/" or the space fail.
    auto number = [&](int &value) {
        const int start = pos;
        while (pos < text.size() && text.at(pos).isDigit() && pos - start < 9)
            ++pos;
        if (pos == start)
            return false;
        value = text.mid(start, pos - start).toInt();
        return true;
    };
    // The size is tested before at(), which must not be called past the end; a line cut off after
    // "Installing 2" fails here.
    if (!number(index) || pos >= text.size() || text.at(pos) != QLatin1Char('/'))
        return false;
    ++pos;
    if (!number(total) || pos >= text.size() || text.at(pos) != QLatin1Char(' '))
        return false;
    ++pos;
    // Refuses "0/3" and "4/3", so callers can work out a share without dividing by zero.
    return index >= 1 && index <= total;
}
} // namespace

bool parseProgressLine(const QString &line, ProgressStep &step)
{
    QStringView text(line);
    // Lines split at "\n" alone may still end in a carriage return, which would hide the trailing
    // dots.
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    static const QString installing = QStringLiteral("Installing ");
    static const QString removing = QStringLiteral("Removing ");
    ProgressStep::Action action;
    int pos;
    if (text.startsWith(installing)) {
        action = ProgressStep::Installing;
        pos = installing.size();
    } else if (text.startsWith(removing)) {
        action = ProgressStep::Removing;
        pos = removing.size();
    } else {
        return false;
    }
    int index = 0, total = 0;
    if (!readFraction(text, pos, index, total))
        return false;
    QStringView package = text.mid(pos);
    // The dots are optional: a removal line may end right after the package.
    if (package.endsWith(QLatin1String("...")))
        package.chop(3);
    // Further words mean this is some other message that happens to begin alike.
    if (package.isEmpty() || package.contains(QLatin1Char(' ')))
        return false;
    step.action = action;
    step.index = index;
    step.total = total;
    step.package = package.toString();
    return true;
}

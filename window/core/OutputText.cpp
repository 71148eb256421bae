/*
 * Joins output chunks into lines and answers queries on them by line and column. append cuts each
 * chunk at newlines and hands the pieces to appendToLastLine, which also records error columns and
 * updates the length totals. The last line stays open, so a later chunk can continue it. text,
 * find and wordAt clamp positions to end(), which needs at least one line; the constructor and
 * clear see to that.
 */
#include "window/core/OutputText.h"

#include <algorithm>

OutputText::OutputText()
{
    lines.emplace_back();
}

void OutputText::clear()
{
    lines.clear();
    lines.emplace_back();
    longest = 0;
    characters = 0;
}

void OutputText::appendToLastLine(QStringView part, bool error)
{
    Line &last = lines.back();
    const int from = int(last.text.size());
    if (part.contains(QLatin1Char('\r'))) {
        for (QChar c : part)
            if (c != QLatin1Char('\r'))
                last.text += c;
    } else if (last.text.isEmpty()) {
        last.text = part.toString(); // sized to the line: most lines come whole
    } else {
        last.text += part;
    }
    const int to = int(last.text.size());
    // A part that is empty or holds only CRs adds nothing, and must not leave an empty error run.
    if (to == from)
        return;
    characters += to - from;
    longest = std::max(longest, to);
    if (!error)
        return;
    // Error text that directly follows an error run extends it: with runs {0, 5}, three more
    // characters give {0, 8}, not a second pair.
    if (!last.errorRuns.empty() && last.errorRuns.back() == from)
        last.errorRuns.back() = to;
    else
        last.errorRuns.insert(last.errorRuns.end(), {from, to});
}

void OutputText::append(OutputKind kind, QStringView text)
{
    const bool ownLine = kind == OutputKind::Echo || kind == OutputKind::Closing;
    const bool error = kind == OutputKind::StandardError || kind == OutputKind::Closing;
    if (text.isEmpty() && !ownLine)
        return;
    auto newLine = [this] {
        lines.emplace_back();
        // The newline counts as a character too, though no line stores it.
        ++characters;
    };
    if (ownLine && !lines.back().text.isEmpty())
        newLine();
    // For "a\nb", "a" completes the open line and "b" starts the next, which stays open. A
    // trailing newline leaves an empty last line.
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        appendToLastLine(text.mid(start, end < 0 ? text.size() - start : end - start), error);
        if (end < 0)
            break;
        newLine();
        start = end + 1;
    }
    if (ownLine)
        newLine();
}

bool OutputText::isError(int line, int column) const
{
    const std::vector<int> &runs = lines[size_t(line)].errorRuns;
    // Runs are half-open: {0, 5} covers columns 0 to 4.
    for (size_t i = 0; i + 1 < runs.size(); i += 2)
        if (column >= runs[i] && column < runs[i + 1])
            return true;
    return false;
}

QString OutputText::toPlainText() const
{
    return text({{0, 0}, end()});
}

QString OutputText::text(const TextRange &range) const
{
    const TextPosition last = end();
    // The ends may come in either order, as in a selection dragged backwards.
    TextPosition from = std::min(range.start, range.end), to = std::max(range.start, range.end);
    from = std::min(from, last);
    to = std::min(to, last);
    if (from.line == to.line)
        return line(from.line).mid(from.column, to.column - from.column);
    // An upper bound, since the first and last lines may be cut; it saves regrowing the result.
    qsizetype size = 0;
    for (int n = from.line; n <= to.line; ++n)
        size += line(n).size() + 1;
    QString result;
    result.reserve(size);
    result += QStringView(line(from.line)).mid(from.column);
    for (int n = from.line + 1; n < to.line; ++n) {
        result += QLatin1Char('\n');
        result += line(n);
    }
    result += QLatin1Char('\n');
    result += QStringView(line(to.line)).left(to.column);
    return result;
}

TextRange OutputText::find(const QString &needle, TextPosition from, bool backward, Qt::CaseSensitivity sensitivity) const
{
    // Lines are searched one at a time and hold no newline, so such a needle could not match.
    if (needle.isEmpty() || needle.contains(QLatin1Char('\n')))
        return {};
    from = std::min(from, end());
    const int size = int(needle.size());
    if (!backward) {
        for (int n = from.line, column = from.column; n < lineCount(); ++n, column = 0) {
            const qsizetype at = line(n).indexOf(needle, column, sensitivity);
            if (at >= 0)
                return {{n, int(at)}, {n, int(at) + size}};
        }
        return {};
    }
    for (int n = from.line; n >= 0; --n) {
        // lastIndexOf takes the latest start, not the end: from column 10, a needle of 3 may start
        // at 7 at most. A negative limit would count from the end of the text, so that line is
        // skipped.
        const QString &text = line(n);
        // The last match that ends at or before the column.
        const int limit = n == from.line ? from.column - size : int(text.size()) - size;
        if (limit < 0)
            continue;
        const qsizetype at = text.lastIndexOf(needle, limit, sensitivity);
        if (at >= 0)
            return {{n, int(at)}, {n, int(at) + size}};
    }
    return {};
}

TextRange OutputText::wordAt(TextPosition at) const
{
    at = std::min(at, end());
    const QString &text = line(at.line);
    auto inWord = [&text](int i) {
        const QChar c = text.at(i);
        return c.isLetterOrNumber() || QStringView(u"_.-/:").contains(c);
    };
    int start = at.column, stop = at.column;
    while (start > 0 && inWord(start - 1))
        --start;
    while (stop < text.size() && inWord(stop))
        ++stop;
    return {{at.line, start}, {at.line, stop}};
}

/*
 * Text is kept in a few large strings, and a line is only an index, a start and a size into one of
 * them, with no newline stored. append() cuts its input at newlines and hands each piece to
 * appendToLastLine(), which can change the last line alone; lines above it are final. Standard
 * error is noted beside the text as column runs, sorted because they are added in text order.
 * Reading, searching and word lookup work on views of single lines.
 */
#include "window/OutputText.h"

#include <algorithm>

namespace {
// A block holds this many characters, or one line that is longer.
constexpr int blockCharacters = 1 << 20;
} // namespace

OutputText::OutputText()
{
    clear();
}

void OutputText::clear()
{
    blocks.clear();
    blocks.emplace_back(); // grows with its first line; the next block is reserved whole
    lines.clear();
    // There is always a last line, so lines.back() and end() need no check for empty output.
    lines.push_back({0, 0, 0});
    errors.clear();
    characters = 0;
}

void OutputText::newLine()
{
    // The newline is counted but not stored, so characters equals the length of toPlainText().
    const QString &block = blocks.back();
    lines.push_back({int(blocks.size()) - 1, int(block.size()), 0});
    ++characters;
}

void OutputText::appendToLastLine(QStringView part, bool error)
{
    Line &last = lines.back();
    const int from = last.size;
    // CRs are left out before anything is sized, so columns, capacity and error runs count only
    // what is stored.
    const qsizetype added = part.size() - std::count(part.begin(), part.end(), QChar(u'\r'));
    if (added == 0)
        return;
    // A line longer than a block grows its own block, as a string grows.
    if (last.start > 0 && blocks.back().size() + added > blocks.back().capacity()) {
        // A line stays in one block: the part of it written so far moves on.
        QString next;
        // With 600000 characters written and 10 more to come, this reserves 1200020, so a growing
        // long line does not move at every chunk.
        next.reserve(std::max<qsizetype>(blockCharacters, 2 * (from + added)));
        // Copied before the truncation below, since line() is a view into the old block.
        next += line(int(lines.size()) - 1);
        blocks.back().truncate(last.start);
        blocks.push_back(std::move(next));
        last.block = int(blocks.size()) - 1;
        last.start = 0;
    }
    // The runs between CRs, each in one copy (the tool may end every line with CR LF).
    QString &block = blocks.back();
    // "ab\rcd" is copied as "ab" and "cd"; a CR at the very end puts start at the size and ends
    // the loop.
    for (qsizetype start = 0; start < part.size();) {
        const qsizetype cr = part.indexOf(QLatin1Char('\r'), start);
        const qsizetype end = cr < 0 ? part.size() : cr;
        block += part.mid(start, end - start);
        start = end + 1;
    }
    last.size += int(added);
    const int to = last.size;
    characters += added;
    if (!error)
        return;
    const int n = int(lines.size()) - 1;
    // A run ending at column 5 is extended when the next error chunk starts at 5; ordinary text in
    // between makes a new run.
    if (!errors.empty() && errors.back().line == n && errors.back().end == from)
        errors.back().end = to;
    else
        errors.push_back({n, from, to});
}

void OutputText::append(OutputKind kind, QStringView text)
{
    const bool ownLine = kind == OutputKind::Echo || kind == OutputKind::Closing;
    const bool error = kind == OutputKind::StandardError || kind == OutputKind::Closing;
    if (text.isEmpty() && !ownLine)
        return;
    if (ownLine && lines.back().size > 0)
        newLine();
    // "a\n" fills a line, opens the next and adds nothing to it, so a later chunk carries on
    // there.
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

std::pair<std::vector<OutputText::ErrorRun>::const_iterator,
          std::vector<OutputText::ErrorRun>::const_iterator>
OutputText::runsOf(int line) const
{
    // Only the line is compared, so every run of that line counts as equal; this needs errors
    // sorted by line.
    return std::equal_range(errors.begin(), errors.end(), ErrorRun{line, 0, 0},
                            [](const ErrorRun &a, const ErrorRun &b) { return a.line < b.line; });
}

std::vector<int> OutputText::errorRuns(int line) const
{
    std::vector<int> runs;
    const auto range = runsOf(line);
    for (auto it = range.first; it != range.second; ++it)
        runs.insert(runs.end(), {it->start, it->end});
    return runs;
}

bool OutputText::isError(int line, int column) const
{
    const auto range = runsOf(line);
    return std::any_of(range.first, range.second,
                       [column](const ErrorRun &run) { return column >= run.start && column < run.end; });
}

QString OutputText::toPlainText() const
{
    return text({{0, 0}, end()});
}

QString OutputText::text(const TextRange &range) const
{
    const TextPosition last = end();
    // The ends may come in either order, as a selection dragged upward does.
    TextPosition from = std::min(range.start, range.end), to = std::max(range.start, range.end);
    from = std::min(from, last);
    to = std::min(to, last);
    if (from.line == to.line)
        return line(from.line).mid(from.column, std::max(0, to.column - from.column)).toString();
    // One more per line than its text makes room for the joining newlines in a single allocation.
    qsizetype size = 0;
    for (int n = from.line; n <= to.line; ++n)
        size += line(n).size() + 1;
    QString result;
    result.reserve(size);
    result += line(from.line).mid(from.column);
    for (int n = from.line + 1; n < to.line; ++n) {
        result += QLatin1Char('\n');
        result += line(n);
    }
    result += QLatin1Char('\n');
    result += line(to.line).left(to.column);
    return result;
}

TextRange OutputText::find(const QString &needle, TextPosition from, bool backward,
                           Qt::CaseSensitivity sensitivity) const
{
    if (needle.isEmpty() || needle.contains(QLatin1Char('\n')))
        return {};
    from = std::min(from, end());
    const int size = int(needle.size());
    if (!backward) {
        // Only the first line is searched from the given column, and the search does not wrap
        // round.
        for (int n = from.line, column = from.column; n < lineCount(); ++n, column = 0) {
            const qsizetype at = line(n).indexOf(needle, column, sensitivity);
            if (at >= 0)
                return {{n, int(at)}, {n, int(at) + size}};
        }
        return {};
    }
    for (int n = from.line; n >= 0; --n) {
        const QStringView text = line(n);
        // The last match that ends at or before the column.
        const int limit = n == from.line ? from.column - size : int(text.size()) - size;
        // A negative position would make lastIndexOf count from the line's end. For a needle of 3
        // before column 10 the limit is 7, a match over 7 to 10.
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
    // This bounds the column on the last line only; on others the caller must give one within the
    // line.
    at = std::min(at, end());
    const QStringView text = line(at.line);
    auto inWord = [text](int i) {
        const QChar c = text.at(i);
        return c.isLetterOrNumber() || QStringView(u"_.-/:").contains(c);
    };
    // Both ends grow from the same place, so a position just after a word still finds it, and one
    // with no word character on either side gives an empty range.
    int start = at.column, stop = at.column;
    while (start > 0 && inWord(start - 1))
        --start;
    while (stop < text.size() && inWord(stop))
        ++stop;
    return {{at.line, start}, {at.line, stop}};
}

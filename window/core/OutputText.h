#pragma once

#include "runner/CommandResult.h"

#include <QString>
#include <vector>

// A place in the output: a line and a character in it.
struct TextPosition
{
    int line = 0;
    int column = 0;

    friend bool operator==(TextPosition a, TextPosition b) { return a.line == b.line && a.column == b.column; }
    friend bool operator!=(TextPosition a, TextPosition b) { return !(a == b); }
    friend bool operator<(TextPosition a, TextPosition b)
    {
        return a.line < b.line || (a.line == b.line && a.column < b.column);
    }
};

// From start up to end; empty when they are the same.
struct TextRange
{
    TextPosition start;
    TextPosition end;
    bool isEmpty() const { return start == end; }
};

// Everything the tool wrote in the output pane, line by line, with where
// standard error stands in each line. Chunks join as the tool wrote them;
// echo and closing lines stand on lines of their own; a CR is dropped (the
// pane shows lines, not a terminal). Appending costs no more than copying:
// nothing is laid out here, so a verbose build lands as fast as it arrives.
class OutputText
{
public:
    OutputText();

    void append(OutputKind kind, QStringView text);
    void clear();

    // At least one: the line the next output goes on (empty after a newline).
    int lineCount() const { return int(lines.size()); }
    const QString &line(int n) const { return lines[size_t(n)].text; }
    // Whether the character at column of line came from standard error (or is a closing line's).
    bool isError(int line, int column) const;
    // Runs of standard error in a line: start and end columns, in turn.
    const std::vector<int> &errorRuns(int line) const { return lines[size_t(line)].errorRuns; }
    int longestLine() const { return longest; }
    qint64 characterCount() const { return characters; }
    TextPosition end() const { return {lineCount() - 1, int(lines.back().text.size())}; }

    // The lines joined by newlines, as a file of them reads.
    QString toPlainText() const;
    QString text(const TextRange &range) const;
    // The next match at or after from (backward: the last one ending at or
    // before from), within one line; an empty range when there is none.
    TextRange find(const QString &needle, TextPosition from, bool backward,
                   Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) const;
    // The word (letters, digits, _ . - / :) around a position.
    TextRange wordAt(TextPosition at) const;

private:
    struct Line
    {
        QString text;
        std::vector<int> errorRuns;
    };
    void appendToLastLine(QStringView part, bool error);

    std::vector<Line> lines;
    int longest = 0;
    qint64 characters = 0;
};

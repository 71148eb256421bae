#pragma once

#include "runner/CommandResult.h"

#include <QString>
#include <vector>

// A place in the output: a line and a character in it.
struct TextPosition
{
    int line = 0;
    int column = 0;

    friend bool operator==(TextPosition a, TextPosition b)
    {
        return a.line == b.line && a.column == b.column;
    }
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
// nothing is laid out here, and the text goes into a few large blocks, not
// an allocation per line (fresh memory costs a fault per page), so a verbose
// build lands as fast as it arrives.
class OutputText
{
public:
    OutputText();

    void append(OutputKind kind, QStringView text);
    void clear();

    // At least one: the line the next output goes on (empty after a newline).
    int lineCount() const { return int(lines.size()); }
    QStringView line(int n) const
    {
        const Line &at = lines[size_t(n)];
        return QStringView(blocks[size_t(at.block)]).mid(at.start, at.size);
    }
    // Whether the character at column of line came from standard error (or is a closing line's).
    bool isError(int line, int column) const;
    // Runs of standard error in a line: start and end columns, in turn.
    std::vector<int> errorRuns(int line) const;
    qint64 characterCount() const { return characters; }
    TextPosition end() const { return {lineCount() - 1, lines.back().size}; }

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
        int block;
        int start;
        int size;
    };
    struct ErrorRun
    {
        int line;
        int start;
        int end;
    };
    void appendToLastLine(QStringView part, bool error);
    void newLine();
    // The runs of a line: from first up to last.
    std::pair<std::vector<ErrorRun>::const_iterator, std::vector<ErrorRun>::const_iterator>
    runsOf(int line) const;

    std::vector<QString> blocks;
    std::vector<Line> lines;
    std::vector<ErrorRun> errors; // in the order of the text
    qint64 characters = 0;
};

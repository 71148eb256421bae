#pragma once

#include "runner/CommandResult.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

class QPlainTextEdit;

// Appends the tool's output to the pane as plain text, exactly as the tool
// wrote it (chunk boundaries do not show), standard error in a colour of its
// own; echo and closing lines on lines of their own. It writes for a few
// milliseconds at a time, in runs of one colour, and lets the event loop run
// between: laying out text costs more than the tool takes to print it, and a
// long output must not freeze the window. Everything is shown, in order. The
// pane stays at its end unless the user scrolled up, shown or not.
class OutputPaneWriter : public QObject
{
    Q_OBJECT
public:
    explicit OutputPaneWriter(QPlainTextEdit *pane);

    void append(OutputKind kind, const QString &text);
    // Empties the pane and drops what was not shown yet.
    void clear();
    // Writes everything pending now.
    bool hasPending() const { return !pending.isEmpty(); }

    // The most one insertion takes: a message longer than this lands in several.
    static constexpr int sliceCharacters = 16 * 1024;
    // Writing stops for the event loop after this long. Short: when the pane's
    // text doubles its buffer (at 4 and 8 million characters) one insertion
    // copies all of it, and that must still fit in a frame or two.
    static constexpr int passMilliseconds = 6;

private:
    void writePass();
    void writeRun(int budget);
    void followEnd();

    struct Piece
    {
        QString text;
        OutputKind kind;
        bool started;
    };
    QPlainTextEdit *pane;
    QQueue<Piece> pending;
    QTimer timer;
    QString fixedFamily;
    bool atLineStart = true;
    bool stickToEnd = true;
    bool scrolling = false;
};

// The colour of standard error and closing lines: the palette's bright text
// brought toward its text colour, so that it reads on the dark base.
class QPalette;
class QColor;
QColor errorTextColor(const QPalette &palette);

#pragma once

#include <QObject>
#include <QQueue>
#include <QTimer>

class QTextEdit;

// Appends the tool's output to the pane as plain text, one paragraph per
// message, in slices between which the event loop runs: laying out text
// costs far more than the tool takes to print it, and a long output must not
// freeze the window.
class OutputPaneWriter : public QObject
{
    Q_OBJECT
public:
    explicit OutputPaneWriter(QTextEdit *pane);

    void append(const QString &message);
    // Empties the pane and drops what was not shown yet.
    void clear();
    // Writes everything pending now.
    void flush();
    bool hasPending() const { return !pending.isEmpty(); }

    static constexpr int sliceCharacters = 8 * 1024;

private:
    void writeSlice(int budget);

    struct Piece
    {
        QString text;
        bool newParagraph;
    };
    QTextEdit *pane;
    QQueue<Piece> pending;
    QTimer timer;
};

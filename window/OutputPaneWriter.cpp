#include "window/OutputPaneWriter.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

OutputPaneWriter::OutputPaneWriter(QTextEdit *pane)
    : QObject(pane)
    , pane(pane)
{
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [this] {
        writeSlice(sliceCharacters);
        if (pending.isEmpty())
            timer.stop();
    });
}

void OutputPaneWriter::append(const QString &message)
{
    pending.enqueue({message, true});
    if (!timer.isActive())
        timer.start();
}

void OutputPaneWriter::clear()
{
    pending.clear();
    timer.stop();
    pane->clear();
}

void OutputPaneWriter::flush()
{
    writeSlice(-1);
    timer.stop();
}

void OutputPaneWriter::writeSlice(int budget)
{
    QScrollBar *bar = pane->verticalScrollBar();
    const bool followEnd = bar->value() == bar->maximum();
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    int written = 0;
    while (!pending.isEmpty() && (budget < 0 || written < budget)) {
        Piece &piece = pending.head();
        if (piece.newParagraph && !pane->document()->isEmpty())
            cursor.insertBlock();
        piece.newParagraph = false;
        const int take = budget < 0 ? piece.text.size() : qMin(piece.text.size(), budget - written);
        cursor.insertText(piece.text.left(take));
        written += qMax(take, 1);
        if (take == piece.text.size())
            pending.dequeue();
        else
            piece.text.remove(0, take);
    }
    cursor.endEditBlock();
    if (followEnd)
        bar->setValue(bar->maximum());
}

#include "window/OutputPaneWriter.h"

#include "app/Look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

QColor errorTextColor(const QPalette &palette)
{
    const QColor bright = palette.color(QPalette::BrightText);
    const QColor text = palette.color(QPalette::Text);
    auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(bright.red(), text.red()), mix(bright.green(), text.green()), mix(bright.blue(), text.blue()));
}

OutputPaneWriter::OutputPaneWriter(QTextEdit *pane)
    : QObject(pane)
    , pane(pane)
{
    // Columns of `list` and `search` line up only in a fixed-width font.
    const QFont fixed = fixedWidthFont();
    fixedFamily = fixed.family();
    pane->setFont(fixed);
    pane->setLineWrapMode(QTextEdit::NoWrap);
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [this] {
        writeSlice(sliceCharacters);
        if (pending.isEmpty())
            timer.stop();
    });
    QScrollBar *bar = pane->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (!scrolling)
            stickToEnd = value >= bar->maximum();
    });
    // A hidden pane learns its new size only when shown: follow then too.
    connect(bar, &QScrollBar::rangeChanged, this, [this] { followEnd(); });
}

void OutputPaneWriter::append(OutputKind kind, const QString &text)
{
    if (text.isEmpty() && kind != OutputKind::Echo && kind != OutputKind::Closing)
        return;
    pending.enqueue({text, kind, false});
    if (!timer.isActive())
        timer.start();
}

void OutputPaneWriter::clear()
{
    pending.clear();
    timer.stop();
    pane->clear();
    atLineStart = true;
    stickToEnd = true;
}

void OutputPaneWriter::followEnd()
{
    if (!stickToEnd)
        return;
    QScrollBar *bar = pane->verticalScrollBar();
    scrolling = true;
    bar->setValue(bar->maximum());
    scrolling = false;
}

void OutputPaneWriter::writeSlice(int budget)
{
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // The family on the text itself: an application style sheet set later may
    // reset the widget's font.
    QTextCharFormat plain;
    plain.setFontFamilies(QStringList(fixedFamily));
    plain.setFontFixedPitch(true);
    QTextCharFormat error = plain;
    error.setForeground(errorTextColor(pane->palette()));
    int written = 0;
    while (!pending.isEmpty() && (budget < 0 || written < budget)) {
        Piece &piece = pending.head();
        const bool ownLine = piece.kind == OutputKind::Echo || piece.kind == OutputKind::Closing;
        const QTextCharFormat &format
            = piece.kind == OutputKind::StandardError || piece.kind == OutputKind::Closing ? error : plain;
        if (!piece.started && ownLine && !atLineStart)
            cursor.insertText(QStringLiteral("\n"), format);
        piece.started = true;
        const int take = budget < 0 ? piece.text.size() : qMin(piece.text.size(), budget - written);
        QString text = piece.text.left(take);
        // A CR before LF is no line of its own; the pane shows lines, not a terminal.
        text.remove(QLatin1Char('\r'));
        if (!text.isEmpty()) {
            cursor.insertText(text, format);
            atLineStart = text.endsWith(QLatin1Char('\n'));
        }
        written += qMax(take, 1);
        if (take < piece.text.size()) {
            piece.text.remove(0, take);
            continue;
        }
        if (ownLine) {
            cursor.insertText(QStringLiteral("\n"), format);
            atLineStart = true;
        }
        pending.dequeue();
    }
    cursor.endEditBlock();
    followEnd();
}

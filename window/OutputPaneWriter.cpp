#include "window/OutputPaneWriter.h"

#include "app/Look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QElapsedTimer>
#include <QPlainTextEdit>

QColor errorTextColor(const QPalette &palette)
{
    const QColor bright = palette.color(QPalette::BrightText);
    const QColor text = palette.color(QPalette::Text);
    auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(bright.red(), text.red()), mix(bright.green(), text.green()), mix(bright.blue(), text.blue()));
}

OutputPaneWriter::OutputPaneWriter(QPlainTextEdit *pane)
    : QObject(pane)
    , pane(pane)
{
    // Columns of `list` and `search` line up only in a fixed-width font.
    const QFont fixed = fixedWidthFont();
    fixedFamily = fixed.family();
    pane->setFont(fixed);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [this] {
        writePass();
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

void OutputPaneWriter::writePass()
{
    QElapsedTimer clock;
    clock.start();
    while (!pending.isEmpty() && clock.elapsed() < passMilliseconds)
        writeRun(sliceCharacters);
    followEnd();
}

// Up to budget characters of one colour, in one insertion: each insertion
// costs far more than its characters.
void OutputPaneWriter::writeRun(int budget)
{
    // The family on the text itself: an application style sheet set later may
    // reset the widget's font.
    QTextCharFormat format;
    format.setFontFamilies(QStringList(fixedFamily));
    format.setFontFixedPitch(true);
    auto isError = [](OutputKind kind) { return kind == OutputKind::StandardError || kind == OutputKind::Closing; };
    const bool error = isError(pending.head().kind);
    if (error)
        format.setForeground(errorTextColor(pane->palette()));
    QString run;
    while (!pending.isEmpty() && run.size() < budget && isError(pending.head().kind) == error) {
        Piece &piece = pending.head();
        const bool ownLine = piece.kind == OutputKind::Echo || piece.kind == OutputKind::Closing;
        if (!piece.started && ownLine && !atLineStart) {
            run += QLatin1Char('\n');
            atLineStart = true;
        }
        piece.started = true;
        const int take = qMin(int(piece.text.size()), budget - int(run.size()));
        if (take > 0) {
            run += QStringView(piece.text).left(take);
            atLineStart = piece.text.at(take - 1) == QLatin1Char('\n');
        }
        if (take < piece.text.size()) {
            piece.text.remove(0, take);
            break;
        }
        if (ownLine) {
            run += QLatin1Char('\n');
            atLineStart = true;
        }
        pending.dequeue();
    }
    // A CR before LF is no line of its own; the pane shows lines, not a terminal.
    run.remove(QLatin1Char('\r'));
    if (!run.isEmpty()) {
        QTextCursor cursor(pane->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(run, format);
    }
}

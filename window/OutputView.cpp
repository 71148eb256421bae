#include "window/OutputView.h"

#include "common/FixedFont.h"
#include "window/LineGeometry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

QColor errorTextColor(const QPalette &palette)
{
    const QColor bright = palette.color(QPalette::BrightText);
    const QColor text = palette.color(QPalette::Text);
    auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(bright.red(), text.red()), mix(bright.green(), text.green()),
                  mix(bright.blue(), text.blue()));
}

namespace {
// Control characters the tool wrote (a NUL, a bell) are drawn as their symbols
// (U+2400 and on), one for one, so that every place along the line stays where it is.
QString visibleControls(QString line)
{
    for (QChar &c : line) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t') || u == 0x7f)
            c = QChar(u == 0x7f ? 0x2421 : 0x2400 + u);
    }
    return line;
}

constexpr int margin = 4;

// One line laid out for drawing or hit testing: the part of it that was laid
// out starts at column offset; the layout's origin is drawn at x, and the
// part stands in it where the whole line would put it.
struct LaidLine
{
    std::unique_ptr<QTextLayout> layout;
    int offset = 0;
    qreal x = 0;
    int size = 0;
};
} // namespace

struct OutputView::Private
{
    explicit Private(OutputView *q) : q(q) {}

    OutputView *q;
    OutputText text;
    mutable QString fixedFamily; // resolved with the first metrics
    struct Metrics
    {
        QFont font; // textFont(): every drawn line asks for it
        int lineHeight = 1;
        qreal charWidth = 1; // fractional: an error of a fraction of a pixel grows along a long line
    };
    // Worked out when first needed: a pane that stays hidden never loads its font.
    mutable std::optional<Metrics> known;
    // A line longer than LineGeometry::longLine is laid out only around what is
    // on screen: a megabyte without a newline must not cost a frame to draw.
    mutable LineGeometry geometry;
    mutable bool geometryStale = true;
    // Not kept while the pane is hidden; set again when it shows.
    bool scrollBarsStale = false;
    TextPosition anchor;
    TextPosition cursor;
    int marked = -1;
    bool stickToEnd = true;
    bool adjusting = false;
    bool selecting = false;
    // While a drag rests past the top or bottom edge, the view scrolls on.
    QTimer dragScroll{q};
    QPoint dragAt;

    int firstLine() const { return q->verticalScrollBar()->value(); }
    int visibleLines() const { return std::max(1, q->viewport()->height() / metrics().lineHeight); }
    TextPosition selectionStart() const { return std::min(anchor, cursor); }
    TextPosition selectionEnd() const { return std::max(anchor, cursor); }

    const Metrics &metrics() const
    {
        if (!known) {
            Metrics m;
            // The family on the text itself: an application style sheet set later may
            // reset the widget's font; its size is kept.
            if (fixedFamily.isEmpty())
                fixedFamily = fixedWidthFont().family();
            m.font = q->font();
            m.font.setFamily(fixedFamily);
            m.font.setFixedPitch(true);
            m.lineHeight = std::max(1, QFontMetrics(m.font).lineSpacing());
            m.charWidth = std::max<qreal>(1, QFontMetricsF(m.font).horizontalAdvance(QLatin1Char('x')));
            known = m;
            geometry.setFont(m.font, m.charWidth);
            geometryStale = true;
        }
        return *known;
    }

    const LineGeometry &measured() const
    {
        metrics();
        if (geometryStale) {
            geometry.update(text);
            geometryStale = false;
        }
        return geometry;
    }

    void updateScrollBars(bool evenIfHidden = false)
    {
        if (!q->isVisible() && !evenIfHidden) {
            scrollBarsStale = true;
            return;
        }
        scrollBarsStale = false;
        const qreal charWidth = metrics().charWidth;
        adjusting = true;
        QScrollBar *vertical = q->verticalScrollBar();
        const int visible = visibleLines();
        vertical->setRange(0, std::max(0, text.lineCount() - visible));
        vertical->setPageStep(visible);
        vertical->setSingleStep(1);
        QScrollBar *horizontal = q->horizontalScrollBar();
        const qint64 width = qint64(std::ceil(measured().widest() + charWidth)) + 2 * margin;
        horizontal->setRange(
            0, int(std::min<qint64>(INT_MAX / 2, std::max<qint64>(0, width - q->viewport()->width()))));
        horizontal->setPageStep(q->viewport()->width());
        horizontal->setSingleStep(std::max(1, qRound(charWidth)));
        if (stickToEnd)
            vertical->setValue(vertical->maximum());
        adjusting = false;
    }

    // The line as drawn at the scroll bar's place, or around a column of it.
    LaidLine layOut(int n) const
    {
        const qreal left = q->horizontalScrollBar()->value();
        return layOut(n, measured().span(text, n, left, left + q->viewport()->width()));
    }
    LaidLine layOutAround(TextPosition at) const
    {
        return layOut(at.line, measured().spanAround(text, at.line, at.column, q->viewport()->width()));
    }
    LaidLine layOut(int n, const LineGeometry::Span &span) const
    {
        LaidLine laid;
        const QStringView part = text.line(n).mid(span.from.column, span.to.column - span.from.column);
        laid.offset = span.from.column;
        laid.size = int(part.size());
        laid.x = margin - q->horizontalScrollBar()->value();
        laid.layout = std::make_unique<QTextLayout>(visibleControls(part.toString()), metrics().font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        // A line that starts in Arabic still starts at the left, as in a terminal.
        option.setTextDirection(Qt::LeftToRight);
        const LineGeometry &geometry = measured();
        const qreal tab = geometry.tabDistance();
        option.setTabStopDistance(geometry.tabOption(tab));
        if (span.from.x > 0) {
            // Qt puts a part's tabs at multiples from the part's start: they are
            // given where they stand from the whole line's start instead.
            QList<QTextOption::Tab> stops;
            const qreal first = tab - std::fmod(span.from.x, tab);
            for (qreal at = first; at <= span.to.x - span.from.x + tab; at += tab)
                stops.append(QTextOption::Tab(geometry.tabOption(at), QTextOption::LeftTab));
            option.setTabs(stops);
        }
        laid.layout->setTextOption(option);
        const std::vector<int> runs = text.errorRuns(n);
        if (!runs.empty()) {
            QVector<QTextLayout::FormatRange> formats;
            QTextCharFormat error;
            error.setForeground(errorTextColor(q->palette()));
            for (size_t i = 0; i + 1 < runs.size(); i += 2) {
                const int start = std::max(runs[i] - laid.offset, 0);
                const int end = std::min(runs[i + 1] - laid.offset, laid.size);
                if (end > start)
                    formats.append({start, end - start, error});
            }
            laid.layout->setFormats(formats);
        }
        laid.layout->beginLayout();
        QTextLine textLine = laid.layout->createLine();
        // Placed before it is laid out: tabs stop at multiples from the whole line's start.
        textLine.setPosition(QPointF(span.from.x, 0));
        textLine.setLineWidth(qreal(INT_MAX / 4));
        laid.layout->endLayout();
        return laid;
    }

    // Where a place is drawn from the start of its line's text.
    qreal xOf(TextPosition at) const
    {
        const LaidLine laid = layOutAround(at);
        return laid.layout->lineAt(0).cursorToX(std::clamp(at.column - laid.offset, 0, laid.size));
    }

    void ensureVisible(TextPosition at)
    {
        if (scrollBarsStale)
            updateScrollBars(true);
        const qreal charWidth = metrics().charWidth;
        QScrollBar *vertical = q->verticalScrollBar();
        at = std::min(at, text.end());
        if (at.line < vertical->value())
            vertical->setValue(at.line);
        else if (at.line >= vertical->value() + visibleLines())
            vertical->setValue(at.line - visibleLines() + 1);
        QScrollBar *horizontal = q->horizontalScrollBar();
        const int x = margin + int(xOf(at));
        if (x < horizontal->value() + margin)
            horizontal->setValue(x - margin - int(4 * charWidth));
        else if (x > horizontal->value() + q->viewport()->width() - int(2 * charWidth))
            horizontal->setValue(x - q->viewport()->width() + int(4 * charWidth));
    }

    void dragTo(const QPoint &at)
    {
        dragAt = at;
        QScrollBar *vertical = q->verticalScrollBar();
        const bool above = at.y()<0, below = at.y()> q->viewport()->height();
        if (above || below)
            vertical->setValue(vertical->value() + (above ? -1 : 1));
        select(anchor, q->positionAt(at));
        ensureVisible(cursor);
        if (!above && !below)
            dragScroll.stop();
        else if (!dragScroll.isActive())
            dragScroll.start();
    }

    void select(TextPosition from, TextPosition to)
    {
        anchor = from;
        cursor = to;
        q->viewport()->update();
    }
};

OutputView::OutputView(QWidget *parent) : QAbstractScrollArea(parent), d(std::make_unique<Private>(this))
{
    // Columns of `list` and `search` line up only in a fixed-width font; which family
    // that is, is asked when the text is first measured.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    setFont(fixed);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    d->dragScroll.setObjectName(QStringLiteral("dragScrollTimer"));
    d->dragScroll.setInterval(50);
    connect(&d->dragScroll, &QTimer::timeout, this, [this] { d->dragTo(d->dragAt); });
    QScrollBar *vertical = verticalScrollBar();
    connect(vertical, &QScrollBar::valueChanged, this, [this, vertical](int value) {
        if (!d->adjusting)
            d->stickToEnd = value >= vertical->maximum();
    });
}

OutputView::~OutputView() = default;

void OutputView::append(OutputKind kind, const QString &text)
{
    const int changedFrom = d->text.lineCount() - 1;
    const bool wasShown = isVisible() && changedFrom < d->firstLine() + d->visibleLines();
    d->text.append(kind, text);
    d->geometryStale = true;
    d->updateScrollBars();
    if (wasShown || d->stickToEnd)
        viewport()->update();
}

void OutputView::clear()
{
    d->text.clear();
    d->geometry.clear();
    d->geometryStale = true;
    d->anchor = d->cursor = TextPosition();
    d->marked = -1;
    d->stickToEnd = true;
    d->updateScrollBars();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

const OutputText &OutputView::text() const
{
    return d->text;
}

QString OutputView::toPlainText() const
{
    return d->text.toPlainText();
}

QFont OutputView::textFont() const
{
    return d->metrics().font;
}

QColor OutputView::foregroundAt(TextPosition at) const
{
    return d->text.isError(at.line, at.column) ? errorTextColor(palette()) : palette().color(QPalette::Text);
}

TextRange OutputView::selection() const
{
    return {d->selectionStart(), d->selectionEnd()};
}

void OutputView::setSelection(const TextRange &range)
{
    const TextPosition end = d->text.end();
    d->select(std::min(range.start, end), std::min(range.end, end));
}

QString OutputView::selectedText() const
{
    return d->text.text(selection());
}

void OutputView::selectAll()
{
    d->select({0, 0}, d->text.end());
}

void OutputView::copy() const
{
    if (!selection().isEmpty())
        QApplication::clipboard()->setText(selectedText());
}

bool OutputView::find(const QString &needle, bool backward)
{
    const TextRange found =
        d->text.find(needle, backward ? d->selectionStart() : d->selectionEnd(), backward);
    if (found.isEmpty())
        return false;
    d->select(found.start, found.end);
    d->ensureVisible(found.end);
    d->ensureVisible(found.start);
    return true;
}

void OutputView::moveCursor(bool toStart)
{
    const TextPosition at = toStart ? TextPosition() : d->text.end();
    d->select(at, at);
}

void OutputView::markLine(int line)
{
    d->marked = line;
    viewport()->update();
}

int OutputView::markedLine() const
{
    return d->marked;
}

void OutputView::showLine(int line, bool atTop)
{
    if (d->scrollBarsStale)
        d->updateScrollBars(true);
    if (atTop)
        verticalScrollBar()->setValue(line);
    else
        d->ensureVisible({line, 0});
}

TextPosition OutputView::positionAt(const QPoint &viewportPos) const
{
    const int row = viewportPos.y() >= 0 ? viewportPos.y() / d->metrics().lineHeight : -1;
    const int n = std::clamp(d->firstLine() + row, 0, d->text.lineCount() - 1);
    const LaidLine laid = d->layOut(n);
    const QTextLine line = laid.layout->lineAt(0);
    const qreal x = viewportPos.x() - laid.x;
    int column = std::clamp(line.xToCursor(x), 0, laid.size);
    // The nearest edge as the characters are drawn (cursorToX) is what the pointer points at.
    const qreal at = line.cursorToX(column);
    const bool nearest =
        (column == 0 || x >= (line.cursorToX(laid.layout->previousCursorPosition(column)) + at) / 2) &&
        (column == laid.size || x <= (at + line.cursorToX(laid.layout->nextCursorPosition(column))) / 2);
    if (nearest)
        return {n, column + laid.offset};
    // Qt 5's xToCursor strays after many explicit tab stops on a font whose advance
    // falls between two 1/64 px (Noto Sans Mono): in text that runs left to right
    // alone, the column is found from where the characters are drawn instead. (In a
    // right-to-left run the edges do not grow with the column: xToCursor stands there.)
    const QString shown = laid.layout->text();
    const bool leftToRight = std::none_of(shown.begin(), shown.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN ||
               direction == QChar::DirRLE || direction == QChar::DirRLO || direction == QChar::DirRLI;
    });
    if (leftToRight) {
        int low = 0, high = laid.size;
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (line.cursorToX(mid) <= x)
                low = mid;
            else
                high = mid - 1;
        }
        column = low;
        if (column < laid.size) {
            const int next = laid.layout->nextCursorPosition(column);
            if (line.cursorToX(next) - x < x - line.cursorToX(column))
                column = next;
        }
    }
    return {n, column + laid.offset};
}

QRect OutputView::positionRect(TextPosition at) const
{
    at = std::min(at, d->text.end());
    // Where it is drawn now when it is in the part on screen (a click there finds it
    // there, whatever the font's advances); else where the part around it puts it.
    LaidLine laid = d->layOut(at.line);
    if (at.column < laid.offset || at.column > laid.offset + laid.size)
        laid = d->layOutAround(at);
    const QTextLine line = laid.layout->lineAt(0);
    const int column = std::clamp(at.column - laid.offset, 0, laid.size);
    const qreal x = line.cursorToX(column);
    const Private::Metrics &m = d->metrics();
    // As wide as the character drawn there (either way: a right-to-left run draws leftward).
    qreal width = m.charWidth;
    qreal left = x;
    if (column < laid.size) {
        const qreal next = line.cursorToX(laid.layout->nextCursorPosition(column));
        if (next != x) {
            width = std::abs(next - x);
            left = std::min(x, next);
        }
    }
    return QRect(int(std::floor(laid.x + left)), (at.line - d->firstLine()) * m.lineHeight,
                 std::max(1, int(std::ceil(width))), m.lineHeight);
}

QMenu *OutputView::createStandardContextMenu()
{
    // Qt's own texts, so that its catalogue translates them.
    auto entry = [](const char *text, QKeySequence::StandardKey key) {
        return QCoreApplication::translate("QWidgetTextControl", text) + QLatin1Char('\t') +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    auto *menu = new QMenu(this);
    auto *copyAction = new QAction(entry("&Copy", QKeySequence::Copy), menu);
    copyAction->setObjectName(QStringLiteral("edit-copy"));
    copyAction->setEnabled(!selection().isEmpty());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    menu->addAction(copyAction);
    menu->addSeparator();
    auto *allAction = new QAction(entry("Select All", QKeySequence::SelectAll), menu);
    allAction->setObjectName(QStringLiteral("select-all"));
    allAction->setEnabled(d->text.characterCount() > 0);
    connect(allAction, &QAction::triggered, this, [this] { selectAll(); });
    menu->addAction(allAction);
    return menu;
}

bool OutputView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void OutputView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const Private::Metrics &m = d->metrics();
    const QPalette &colours = palette();
    const int first = d->firstLine();
    const int last = std::min(d->text.lineCount() - 1, first + d->visibleLines() + 1);
    const TextPosition start = d->selectionStart(), end = d->selectionEnd();
    const int width = viewport()->width();
    painter.setPen(colours.color(QPalette::Text));
    for (int n = first; n <= last; ++n) {
        const int y = (n - first) * m.lineHeight;
        if (n == d->marked)
            painter.fillRect(QRect(0, y, width, m.lineHeight), errorTextColor(colours).darker(250));
        const LaidLine laid = d->layOut(n);
        QVector<QTextLayout::FormatRange> selections;
        if (start != end && n >= start.line && n <= end.line) {
            const int from = std::max((n == start.line ? start.column : 0) - laid.offset, 0);
            const int to =
                std::min((n == end.line ? end.column : laid.offset + laid.size) - laid.offset, laid.size);
            QTextCharFormat selected;
            selected.setBackground(colours.brush(QPalette::Highlight));
            selected.setForeground(colours.brush(QPalette::HighlightedText));
            if (to > from)
                selections.append({from, to - from, selected});
            if (n < end.line) { // the line's end is selected too
                const qreal x = laid.x + laid.layout->lineAt(0).cursorToX(laid.size);
                painter.fillRect(QRectF(x, y, m.charWidth / 2.0, m.lineHeight),
                                 colours.brush(QPalette::Highlight));
            }
        }
        laid.layout->draw(&painter, QPointF(laid.x, y), selections);
    }
}

void OutputView::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (d->scrollBarsStale)
        d->updateScrollBars();
}

void OutputView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    d->updateScrollBars();
}

void OutputView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        d->known.reset();
        d->updateScrollBars();
        viewport()->update();
    }
}

void OutputView::scrollContentsBy(int, int)
{
    // Lines are drawn from the scroll bars' values: nothing to move by pixels.
    viewport()->update();
}

void OutputView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    QScrollBar *vertical = verticalScrollBar();
    if (event == QKeySequence::MoveToStartOfDocument) {
        vertical->setValue(0);
        return;
    }
    if (event == QKeySequence::MoveToEndOfDocument) {
        vertical->setValue(vertical->maximum()); // and follows the end again
        return;
    }
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        horizontalScrollBar()->setValue(event->key() == Qt::Key_Home ? 0 : horizontalScrollBar()->maximum());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void OutputView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const TextPosition at = positionAt(event->pos());
    d->select((event->modifiers() & Qt::ShiftModifier) ? d->anchor : at, at);
    d->selecting = true;
}

void OutputView::mouseMoveEvent(QMouseEvent *event)
{
    if (!d->selecting || !(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    d->dragTo(event->pos());
}

void OutputView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !d->selecting)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    d->selecting = false;
    d->dragScroll.stop();
    QClipboard *clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection() && !selection().isEmpty())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void OutputView::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel zoom the text, as in Qt's text views.
    if (!(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    const int steps = event->angleDelta().y() / 120;
    QFont zoomed = font();
    if (steps != 0 && zoomed.pointSizeF() > 0) {
        zoomed.setPointSizeF(std::clamp(zoomed.pointSizeF() + steps, 6.0, 48.0));
        setFont(zoomed);
    }
    event->accept();
}

void OutputView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const TextRange word = d->text.wordAt(positionAt(event->pos()));
    d->select(word.start, word.end);
}

void OutputView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setObjectName(QStringLiteral("paneMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

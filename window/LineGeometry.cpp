#include "window/LineGeometry.h"

#include "window/OutputText.h"

#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Columns between the stops of a long line.
constexpr int stride = 256;

bool isPrintableAscii(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() < 0x7f;
}

// A piece may end before c: it starts a character of its own.
bool startsCluster(QChar c)
{
    return !c.isLowSurrogate() && !c.isMark() && c.unicode() != 0x200d; // nor joins an emoji
}

// Where a layout in this font puts the end of a tab given this distance.
qreal tabEnd(const QFont &font, qreal distance)
{
    QTextLayout probe(QStringLiteral("\t"), font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setTabStopDistance(distance);
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e6);
    probe.endLayout();
    return line.cursorToX(1);
}

// As the pane draws them: control characters as their symbols.
QString drawn(QStringView segment)
{
    QString text = segment.toString();
    for (QChar &c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            c = QChar(u == 0x7f ? 0x2421 : 0x2400 + u);
    }
    return text;
}
} // namespace

LineGeometry::LineGeometry()
{
    lastStops.push_back({});
}

void LineGeometry::setFont(const QFont &font, qreal width)
{
    metrics.emplace(font);
    charWidth = std::max<Fixed>(1, fromReal(width));
    const qreal wanted = toReal(8 * charWidth);
    tabScale = std::max<qreal>(0.01, tabEnd(font, wanted) / wanted);
    // The distance as the layout will use it, to the 1/64 px it counts in.
    tab = std::max<Fixed>(1, fromReal(tabEnd(font, tabOption(wanted))));
    clear();
}

void LineGeometry::clear()
{
    widestX = 0;
    measuredLines = 0;
    lastStops.assign(1, Stop());
    longLines.clear();
}

LineGeometry::Fixed LineGeometry::advance(QStringView segment) const
{
    if (std::all_of(segment.begin(), segment.end(), isPrintableAscii))
        return Fixed(segment.size()) * charWidth;
    return fromReal(metrics ? metrics->horizontalAdvance(drawn(segment)) : 0);
}

LineGeometry::Fixed LineGeometry::measure(QStringView line, Stop from, int to, std::vector<Stop> *stops) const
{
    Fixed x = fromReal(from.x);
    for (int column = from.column; column < to;) {
        int end = std::min(to, column + stride);
        while (end < to && !startsCluster(line[end]))
            ++end;
        // Tabs go to the next multiple of eight columns from the line's start.
        const QStringView piece = line.mid(column, end - column);
        qsizetype start = 0;
        for (qsizetype i = 0; i <= piece.size(); ++i) {
            if (i < piece.size() && piece[i] != QLatin1Char('\t'))
                continue;
            x += advance(piece.mid(start, i - start));
            if (i < piece.size())
                x = (x / tab + 1) * tab;
            start = i + 1;
        }
        column = end;
        if (stops && end < to)
            stops->push_back({column, toReal(x)});
    }
    return x;
}

void LineGeometry::update(const OutputText &text)
{
    const int last = text.lineCount() - 1;
    for (; measuredLines <= last; ++measuredLines) {
        const QStringView line = text.line(measuredLines);
        const bool isLast = measuredLines == last;
        // The line above the last one was the last one: it goes on from its stops.
        const Stop from = lastStops.back();
        const Fixed width = measure(line, from, int(line.size()), &lastStops);
        widestX = std::max(widestX, toReal(width));
        if (isLast)
            break; // it may grow: measured again from its last stop
        if (line.size() > longLine)
            longLines.emplace(measuredLines, std::move(lastStops));
        lastStops.assign(1, Stop());
    }
}

const std::vector<LineGeometry::Stop> *LineGeometry::stopsOf(int line) const
{
    if (line == measuredLines)
        return &lastStops;
    const auto found = longLines.find(line);
    return found == longLines.end() ? nullptr : &found->second;
}

LineGeometry::Span LineGeometry::span(const OutputText &text, int line, qreal left, qreal right) const
{
    const int size = int(text.line(line).size());
    const std::vector<Stop> *stops = size > longLine ? stopsOf(line) : nullptr;
    if (!stops || stops->size() < 2)
        return {Stop(), {size, widestX}};
    // A stop before left, and one after right, with a piece's room either side.
    auto first = std::upper_bound(stops->begin(), stops->end(), left,
                                  [](qreal x, const Stop &stop) { return x < stop.x; });
    first = first == stops->begin() ? first : first - 1;
    if (first != stops->begin())
        --first;
    auto beyond =
        std::upper_bound(first, stops->end(), right, [](qreal x, const Stop &stop) { return x < stop.x; });
    if (beyond != stops->end())
        ++beyond;
    return {*first, beyond == stops->end() ? Stop{size, widestX} : *beyond};
}

LineGeometry::Span LineGeometry::spanAround(const OutputText &text, int line, int column, qreal room) const
{
    const int size = int(text.line(line).size());
    const std::vector<Stop> *stops = size > longLine ? stopsOf(line) : nullptr;
    if (!stops || stops->size() < 2)
        return {Stop(), {size, widestX}};
    auto at = std::upper_bound(stops->begin(), stops->end(), column,
                               [](int c, const Stop &stop) { return c < stop.column; });
    const qreal x = (at == stops->begin() ? *at : *(at - 1)).x;
    return span(text, line, x - room, x + room);
}

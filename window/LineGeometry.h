#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringView>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

class OutputText;

// Where the output pane draws its lines, from the font's real advances: tabs
// at eight columns, wide and combining characters, emoji, right-to-left runs.
// A line of printable ASCII costs a count; any other is measured once, in
// pieces, as it arrives. A long line keeps where a column every few hundred
// stands, so that a part of it laid out alone stands where the whole line
// would put it. Only the last line grows: what is above it is measured once.
class LineGeometry
{
public:
    // A place in a line where a part of it may start: its column and its x.
    struct Stop
    {
        int column = 0;
        qreal x = 0;
    };
    // A part of a line: from one stop up to the stop to (its column is where
    // the part ends; its x is known only for a stop, else the line's width so far).
    struct Span
    {
        Stop from;
        Stop to;
    };

    // Lines longer than this keep their stops.
    static constexpr int longLine = 4096;

    LineGeometry();

    // Forgets every measure: the advances change with the font.
    void setFont(const QFont &font, qreal charWidth);
    void clear();
    // Measures what was added to text since the last call.
    void update(const OutputText &text);

    // The width of the widest line measured.
    qreal widest() const { return widestX; }
    qreal tabDistance() const { return toReal(tab); }
    // What to give QTextOption for a distance or a tab's place: Qt scales what
    // it is given by the font's resolution over 96 dpi (Qt 5 on such a screen).
    qreal tabOption(qreal distance) const { return distance / tabScale; }

    // The part of a line to lay out to draw x from left to right (around a
    // column: span(line, column)); the whole line when it is not long.
    Span span(const OutputText &text, int line, qreal left, qreal right) const;
    Span spanAround(const OutputText &text, int line, int column, qreal room) const;

private:
    using Fixed = qint64; // 1/64 px, as the layout counts
    static qreal toReal(Fixed x) { return qreal(x) / 64.0; }
    static Fixed fromReal(qreal x) { return Fixed(std::llround(x * 64.0)); }

    Fixed advance(QStringView segment) const;
    // Measures line from a stop up to column to; stops after each whole piece
    // go to stops when given.
    Fixed measure(QStringView line, Stop from, int to, std::vector<Stop> *stops) const;
    const std::vector<Stop> *stopsOf(int line) const;

    std::optional<QFontMetricsF> metrics;
    Fixed charWidth = 64;
    Fixed tab = 8 * 64;
    qreal tabScale = 1;
    qreal widestX = 0;
    int measuredLines = 0; // lines above the last one, done
    // The last line as far as it is known: its stops, each before a character
    // that starts a cluster.
    std::vector<Stop> lastStops;
    std::unordered_map<int, std::vector<Stop>> longLines;
};

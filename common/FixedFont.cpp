#include "common/FixedFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QList>

namespace {
// Whether a font draws every character as wide as the next, measured: the
// fixed-pitch flag is missing from some fonts' entries that are fixed-width.
bool measuresFixed(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal i = metrics.horizontalAdvance(QLatin1Char('i'));
    return i > 0 && qFuzzyCompare(i, metrics.horizontalAdvance(QLatin1Char('M'))) &&
           qFuzzyCompare(i, metrics.horizontalAdvance(QLatin1Char('W')));
}
} // namespace

namespace {
QFont measuredFixedFont()
{
    // The system's fixed font, the generic family by hint, then the usual ones by name.
    QList<QFont> candidates{QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    QFont generic(QStringLiteral("monospace"));
    generic.setStyleHint(QFont::TypeWriter);
    candidates << generic;
    for (const char *family : {"DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Ubuntu Mono",
                               "Cascadia Mono", "Consolas", "Menlo", "Courier New"})
        candidates << QFont(QLatin1String(family));
    for (QFont fixed : qAsConst(candidates)) {
        fixed.setFamily(QFontInfo(fixed).family()); // the family it resolves to, kept as such
        if (!measuresFixed(fixed))
            continue;
        fixed.setFixedPitch(true);
        return fixed;
    }
    QFont fallback = candidates.first();
    fallback.setFixedPitch(true);
    return fallback;
}
} // namespace

QFont fixedWidthFont()
{
    static const QFont font = measuredFixedFont();
    return font;
}

// The program's fixed-width font as this process's fontconfig gives it:
// prints its family and the advances of "i" and "W".
#include "common/FixedFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QFont font = fixedWidthFont();
    const QFontMetricsF metrics(font);
    std::printf("%s\n%g %g\n", QFontInfo(font).family().toUtf8().constData(),
                metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    return 0;
}

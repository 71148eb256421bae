/*
 * Compares two versions in steps: the part after the last '#' is split off, each remainder is
 * sorted into a kind, and only versions of the same kind are compared by content. The split-off
 * port versions decide when the remainders are equal.
 */
#include "formats/VersionOrder.h"

#include <QString>

namespace {
// Declaration order is sort order: compareVersions compares these values with <.
enum Kind { Dotted, Date, Text };

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

Kind kindOf(QStringView v)
{
    auto digitsAt = [&v](int from, int count) {
        for (int i = from; i < from + count; ++i)
            if (i >= v.size() || !isDigit(v.at(i)))
                return false;
        return true;
    };
    // Text may follow the ten characters, and the month and day are not checked for range.
    if (digitsAt(0, 4) && v.size() >= 10 && v.at(4) == QLatin1Char('-') && digitsAt(5, 2) &&
        v.at(7) == QLatin1Char('-') && digitsAt(8, 2))
        return Date;
    return !v.isEmpty() && isDigit(v.at(0)) ? Dotted : Text;
}

// Compares two runs of digits by their value, however long.
int compareNumbers(QStringView a, QStringView b)
{
    // The last digit is kept, so "000" equals "0". Without leading zeros the longer run is the
    // larger number, and nothing is converted that could overflow.
    while (a.size() > 1 && a.at(0) == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.at(0) == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Digits compared as numbers, everything between them as text: "1.10.0-rc2" after "1.9.3".
int compareMixed(QStringView a, QStringView b)
{
    // "1.10" against "1.9": the 1s and dots are equal, then 10 against 9 gives a positive result.
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a.at(i)) && isDigit(b.at(j))) {
            int ie = i, je = j;
            while (ie < a.size() && isDigit(a.at(ie)))
                ++ie;
            while (je < b.size() && isDigit(b.at(je)))
                ++je;
            if (const int c = compareNumbers(a.mid(i, ie - i), b.mid(j, je - j)))
                return c;
            i = ie;
            j = je;
            continue;
        }
        if (const int c = a.mid(i, 1).compare(b.mid(j, 1), Qt::CaseInsensitive))
            return c;
        ++i;
        ++j;
    }
    // One side has run out: the one with text left comes later, so "1.2" precedes "1.2.1".
    return (a.size() - i) - (b.size() - j) < 0 ? -1 : (a.size() - i) == (b.size() - j) ? 0 : 1;
}

// "1.2.3#2" -> "1.2.3" and "2".
void splitPortVersion(QStringView v, QStringView &version, QStringView &port)
{
    const int hash = int(v.lastIndexOf(QLatin1Char('#')));
    version = hash < 0 ? v : v.left(hash);
    port = hash < 0 ? QStringView() : v.mid(hash + 1);
}
} // namespace

int compareVersions(QStringView left, QStringView right)
{
    QStringView l, lp, r, rp;
    splitPortVersion(left.trimmed(), l, lp);
    splitPortVersion(right.trimmed(), r, rp);
    const Kind lk = kindOf(l), rk = kindOf(r);
    if (lk != rk)
        return lk < rk ? -1 : 1;
    const int byVersion = lk == Text ? l.compare(r, Qt::CaseInsensitive) : compareMixed(l, r);
    if (byVersion != 0)
        return byVersion;
    return compareMixed(lp, rp);
}

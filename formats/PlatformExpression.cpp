/*
 * Evaluates a platform expression by turning the triplet's name into a set of identifiers and
 * running a recursive descent reader over the text, which asks the set about each word. The value
 * is computed while reading, with no tree in between. Syntax errors are collected in a flag that
 * is only looked at once reading ends, and the two public functions differ in what they do with
 * it.
 */
#include "formats/PlatformExpression.h"

#include <QSet>
#include <QStringList>

namespace {
QSet<QString> identifiersOf(const QString &triplet, const QString &hostTriplet)
{
    const QStringList parts = triplet.toLower().split(QLatin1Char('-'));
    const QString arch = parts.value(0);
    const QString os = parts.value(1);
    // The parts after architecture and system, as "static" and "md" in "x64-windows-static-md".
    // qMin keeps the start within the list when the triplet has a single part.
    const QSet<QString> rest(parts.begin() + qMin(2, int(parts.size())), parts.end());
    QSet<QString> ids{arch, os};
    // "arm64" answers to both "arm" and "arm64", while plain "arm" answers to "arm" and "arm32".
    if (arch.startsWith(QLatin1String("arm")))
        ids << QStringLiteral("arm") << (arch == QLatin1String("arm") ? QStringLiteral("arm32") : arch);
    const bool windowsFamily = os == QLatin1String("windows") || os == QLatin1String("uwp") ||
                               os == QLatin1String("mingw") || os == QLatin1String("xbox");
    if (windowsFamily)
        ids << QStringLiteral("windows");
    if (os == QLatin1String("osx") || os == QLatin1String("ios"))
        ids << QStringLiteral("osx-or-ios");
    if (os == QLatin1String("freebsd") || os == QLatin1String("openbsd"))
        ids << QStringLiteral("bsd");
    // Windows builds DLLs unless told "static"; the others static libraries unless told "dynamic".
    const bool staticLibraries = windowsFamily && os != QLatin1String("mingw")
                                     ? rest.contains(QStringLiteral("static"))
                                     : !rest.contains(QStringLiteral("dynamic"));
    if (staticLibraries)
        ids << QStringLiteral("static");
    // "x64-windows-static" gets both "static" and "staticcrt"; "x64-windows-static-md" gets only
    // "static".
    if (windowsFamily && rest.contains(QStringLiteral("static")) && !rest.contains(QStringLiteral("md")))
        ids << QStringLiteral("staticcrt");
    if (rest.contains(QStringLiteral("release")))
        ids << QStringLiteral("release");
    if (!hostTriplet.isEmpty() && triplet.compare(hostTriplet, Qt::CaseInsensitive) == 0)
        ids << QStringLiteral("native");
    return ids;
}

// expression := and ('|' and)* ; and := unary ('&' unary)* ; unary := '!' unary | '(' expression ')' |
// identifier
class Reader
{
public:
    // Text and identifiers are held by reference, so both must outlive the reader.
    Reader(const QString &text, const QSet<QString> &ids) : text(text), ids(ids) {}

    bool read(bool *value)
    {
        *value = expression();
        skipSpaces();
        // The whole text must be used up: "linux osx" stops after the first word and counts as
        // unreadable.
        return !failed && at == text.size();
    }

private:
    bool expression()
    {
        bool value = conjunction();
        // The right side is called before the old value is tested. The other way round, || would
        // skip the call once the value is true and leave that text unread; the & loop below keeps
        // the same order for a false value.
        while (take(QLatin1Char('|')))
            value = conjunction() || value;
        return value;
    }
    bool conjunction()
    {
        bool value = unary();
        while (take(QLatin1Char('&')))
            value = unary() && value;
        return value;
    }
    bool unary()
    {
        // Negation applies to the next unary only, so "!windows & x64" means (!windows) & x64.
        if (take(QLatin1Char('!')))
            return !unary();
        if (take(QLatin1Char('('))) {
            const bool value = expression();
            if (!take(QLatin1Char(')')))
                failed = true;
            return value;
        }
        skipSpaces();
        const int start = at;
        while (at < text.size() && (text.at(at).isLetterOrNumber() || text.at(at) == QLatin1Char('-')))
            ++at;
        // No identifier where one is due, as in "linux &" or "()". Every such error ends up in the
        // flag, since the returned value alone cannot tell it from false.
        if (at == start) {
            failed = true;
            return false;
        }
        // An unknown word is no error, it is merely false. Lower-casing matches the set, which is
        // built from a lower-cased triplet.
        return ids.contains(text.mid(start, at - start).toLower());
    }
    // Skips spaces even when the character does not match, and moves past the character only when
    // it does.
    bool take(QChar c)
    {
        skipSpaces();
        if (at < text.size() && text.at(at) == c) {
            ++at;
            return true;
        }
        return false;
    }
    void skipSpaces()
    {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
    }

    const QString &text;
    const QSet<QString> &ids;
    int at = 0;
    bool failed = false;
};
} // namespace

bool platformMatches(const QString &expression, const QString &triplet, const QString &hostTriplet)
{
    if (expression.trimmed().isEmpty() || triplet.isEmpty())
        return true;
    const QSet<QString> ids = identifiersOf(triplet, hostTriplet);
    bool value = true;
    return Reader(expression, ids).read(&value) ? value : true;
}

bool platformExpressionReadable(const QString &expression)
{
    if (expression.trimmed().isEmpty())
        return true;
    bool value = true;
    // An empty set is enough, because what gets read never depends on the values. The temporary
    // lives until the end of this full expression, so the reader's reference stays valid.
    return Reader(expression, QSet<QString>()).read(&value);
}

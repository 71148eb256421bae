/*
 * Filters and ranks list rows by the words typed. Words and row texts are both case-folded
 * beforehand, so matching is a plain case-sensitive search.
 */
#include "pages/parsers/WordFilter.h"

QStringList filterWords(const QString &text)
{
    return text.simplified().toCaseFolded().split(QLatin1Char(' '));
}

QString searchableText(const QString &name, const QString &description)
{
    QString text;
    text.reserve(name.size() + 1 + description.size());
    text += name;
    // The words contain no white space, so none can match across the line feed from the name into
    // the description.
    text += QLatin1Char('\n');
    text += description;
    // Nearly every port's text is ASCII, whose folding is lower case: full
    // Unicode folding of every row made up most of a list's fill.
    bool ascii = true;
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            ascii = false;
            break;
        }
        if (u >= 'A' && u <= 'Z')
            c = QChar(u + ('a' - 'A'));
    }
    // Letters lowered before the first non-ASCII character do no harm here, as folding maps A to Z
    // the same way.
    return ascii ? text : text.toCaseFolded();
}

bool matchesAllWords(const QString &searchable, const QStringList &words)
{
    for (const QString &word : words) {
        if (!searchable.contains(word, Qt::CaseSensitive))
            return false;
    }
    return true;
}

int nameRank(const QString &searchable, const QStringList &words)
{
    const int end = searchable.indexOf(QLatin1Char('\n'));
    const QStringView name = QStringView(searchable).left(end < 0 ? searchable.size() : end);
    int rank = 2;
    for (const QString &word : words) {
        // Every name starts with an empty word, so without this an empty filter would rank all
        // rows 1.
        if (word.isEmpty())
            continue;
        if (name == word)
            return 0;
        // The loop goes on, since a later word may still equal the name: "zlib" against "zl" and
        // "zlib" ranks 0.
        if (name.startsWith(word))
            rank = 1;
    }
    return rank;
}

// From "zl" to "zlib" is narrowing; from "zlib" to "zli" is not, as rows left out before may match
// again.
bool narrowsFilter(const QStringList &newWords, const QStringList &oldWords)
{
    for (const QString &old : oldWords) {
        bool covered = false;
        for (const QString &word : newWords)
            covered = covered || word.contains(old);
        if (!covered)
            return false;
    }
    return true;
}

#include "pages/WordFilter.h"

QStringList filterWords(const QString &text)
{
    return text.simplified().toCaseFolded().split(QLatin1Char(' '));
}

namespace {
// Whether the text holds the (folded) word. Nearly every port's text is
// ASCII, whose folding is lower case; a text with other characters that
// shows no match that way is folded whole, as a Kelvin sign folds to "k".
bool containsFolded(QStringView text, QStringView word)
{
    if (word.isEmpty())
        return true;
    const char16_t *t = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *w = reinterpret_cast<const char16_t *>(word.utf16());
    const qsizetype n = text.size();
    const qsizetype m = word.size();
    const auto lower = [](char16_t c) { return char16_t(unsigned(c - u'A') < 26u ? c + (u'a' - u'A') : c); };
    bool wide = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i];
        wide = wide || c >= 0x80;
        if (lower(c) != w[0] || n - i < m)
            continue;
        qsizetype k = 1;
        while (k < m && lower(t[i + k]) == w[k])
            ++k;
        if (k == m)
            return true;
    }
    return wide && text.toString().toCaseFolded().contains(word);
}
} // namespace

bool matchesAllWords(QStringView name, QStringView description, const QStringList &words)
{
    for (const QString &word : words) {
        if (!containsFolded(name, word) && !containsFolded(description, word))
            return false;
    }
    return true;
}

int nameRank(QStringView name, const QStringList &words)
{
    int rank = 2;
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        if (name == word)
            return 0;
        if (name.startsWith(word))
            rank = 1;
    }
    return rank;
}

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

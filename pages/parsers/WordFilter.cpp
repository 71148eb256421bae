#include "pages/parsers/WordFilter.h"

QStringList filterWords(const QString &text)
{
    return text.simplified().toCaseFolded().split(QLatin1Char(' '));
}

QString searchableText(const QString &name, const QString &description)
{
    return (name + QLatin1Char('\n') + description).toCaseFolded();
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
        if (word.isEmpty())
            continue;
        if (name == word)
            return 0;
        if (name.startsWith(word))
            rank = 1;
    }
    return rank;
}

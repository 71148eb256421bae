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

#include "pages/parsers/WordFilter.h"

QStringList filterWords(const QString &text)
{
    return text.simplified().split(QLatin1Char(' '));
}

bool matchesAllWords(const QString &name, const QStringList &words)
{
    for (const QString &word : words) {
        if (!name.contains(word, Qt::CaseSensitive))
            return false;
    }
    return true;
}

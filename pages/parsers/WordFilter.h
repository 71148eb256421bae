#pragma once

#include <QString>
#include <QStringList>

// The words of a filter text: simplified, split at blanks; an empty text is one empty word.
QStringList filterWords(const QString &text);
// True when name contains every word (case-sensitive).
bool matchesAllWords(const QString &name, const QStringList &words);

#pragma once

#include <QString>
#include <QStringList>

// The words of a filter text, case-folded: simplified, split at blanks; an
// empty text is one empty word.
QStringList filterWords(const QString &text);
// True when the name or the description holds every word, in any case, as
// the tool's own search finds them. The texts are folded as they are read:
// a list keeps no folded copy of tens of thousands of descriptions.
bool matchesAllWords(QStringView name, QStringView description, const QStringList &words);

// How well a name (lower case, as port names are) answers the words, for the
// order of a filtered list: 0 when it is one of the words, 1 when it starts
// with one, 2 otherwise.
int nameRank(QStringView name, const QStringList &words);
// Whether every row the new words let through was let through by the old
// ones (each old word is part of a new one): typing on only narrows.
bool narrowsFilter(const QStringList &newWords, const QStringList &oldWords);

#pragma once

#include <QString>
#include <QStringList>

// The words of a filter text, case-folded: simplified, split at blanks; an
// empty text is one empty word.
QStringList filterWords(const QString &text);
// What a row is searched in, as the tool's own search does: its name and its
// description, case-folded once so that each keystroke only compares.
QString searchableText(const QString &name, const QString &description);
// True when the searchable text contains every word.
bool matchesAllWords(const QString &searchable, const QStringList &words);

// How well a name answers the words, for the order of a filtered list:
// 0 when it is one of the words, 1 when it starts with one, 2 otherwise.
// The searchable text holds the name up to its first line feed.
int nameRank(const QString &searchable, const QStringList &words);
// Whether every row the new words let through was let through by the old
// ones (each old word is part of a new one): typing on only narrows.
bool narrowsFilter(const QStringList &newWords, const QStringList &oldWords);

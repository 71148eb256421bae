#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The syntax the tool reads its binary sources (VCPKG_BINARY_SOURCES) and its asset
// sources (X_VCPKG_ASSET_SOURCES) in: entries split at ';', fields at ',', and
// either of them, or the backtick itself, escaped with a backtick.

// A piece of the syntax: `,` `;` and the backtick escaped.
QString escapeSourcePart(const QString &part);
// A value's entries, split at unescaped ';' (escapes kept).
QStringList sourceValueEntries(const QString &value);
// One entry's fields, split at unescaped ',' (escapes undone).
QStringList sourceEntryFields(const QString &entry);
// Where the unescaped commas of an entry stand.
QList<int> sourceFieldBreaks(const QString &entry);
// The folders and servers a binary-sources value names (escapes undone): the second
// field of every entry but "default" and "clear".
QStringList remoteSourceNames(const QString &value);

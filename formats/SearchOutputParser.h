#pragma once

#include "formats/PackageRow.h"

#include <QStringList>
#include <QVector>

// Rows of the `search` output. A port line gives name, version and
// description; a feature line gives port[feature] and its description with
// an empty version. Indented, remark and empty lines give none.
QVector<PackageRow> parseSearchOutput(const QStringList &lines);

// Where a row's fields stand in its line: a list of tens of thousands of ports
// can keep the tool's lines themselves instead of copies of their parts.
struct SearchLineFields
{
    int line = 0; // its index in the output
    int nameLength = 0;
    int versionStart = 0;
    int versionLength = 0; // 0 for a feature
    int descriptionStart = 0;
    int descriptionLength = 0;
};
QVector<SearchLineFields> scanSearchOutput(const QStringList &lines);

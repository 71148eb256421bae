#pragma once

#include "pages/parsers/PackageRow.h"

#include <QStringList>
#include <QVector>

// Rows of the `search` output. A port line gives name, version and
// description; a feature line gives port[feature] and its description with
// an empty version. Indented, remark and empty lines give none.
QVector<PackageRow> parseSearchOutput(const QStringList &lines);

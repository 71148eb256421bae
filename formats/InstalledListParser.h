#pragma once

#include "formats/PackageRow.h"

#include <QStringList>
#include <QVector>

// Rows of the `list` output: name:triplet, version, description. Feature
// lines (port[feature]:triplet) and lines that are not a package give none.
QVector<PackageRow> parseInstalledList(const QStringList &lines);

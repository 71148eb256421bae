#pragma once

#include "formats/PackageRow.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// What `vcpkg update` says is outdated: "name:triplet" to (installed, newer).
// "No packages need updating." gives none.
QHash<QString, QPair<QString, QString>> parseUpdateOutput(const QStringList &lines);

// The feature rows of `vcpkg list` ("tinyport2[extra]:x64-linux", no version),
// which belong to their port's row.
QVector<PackageRow> parseInstalledFeatures(const QStringList &lines);
// "tinyport2[extra]:x64-linux" -> "tinyport2:x64-linux"
QString featurePort(const QString &featureRow);

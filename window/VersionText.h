#pragma once

#include <QStringList>

// The title for a version result: "vcpkg - " and the version, or "vcpkg - "
// and unknownText when the first line holds none.
QString versionTitle(const QStringList &lines, const QString &unknownText);

#pragma once

#include <QStringList>

// The title for a version result: "vcpkg - " and the version, or "vcpkg - "
// and unknownText when the first line holds none.
QString versionTitle(const QStringList &lines, const QString &unknownText);

// Whether a `version` answer comes from a vcpkg tool: its first line names
// the package management program and a version.
bool isVcpkgVersionAnswer(const QStringList &lines);

// Why path cannot be the tool, or empty when it can: an executable file.
QString toolPathProblem(const QString &path);

#pragma once

#include <QString>

// A package line of a plan the tool prints: "  * tinyport:x64-linux@1.0.0 -- /path"
// gives "tinyport:x64-linux@1.0.0", with dependency true for the "*" that marks
// what only comes along; any other line gives an empty text.
QString planLinePackage(const QString &line, bool &dependency);
// Where the tool takes that package's port from: the text after " -- " (a folder,
// or "git+<repository>@<tree>"); empty for the registry's own ports, which it leaves unsaid.
QString planLineSource(const QString &line);
// The heading of what a plan builds: "The following packages will be built and
// installed:" or "… will be rebuilt:"; its package lines follow.
bool isBuildPlanHeading(const QString &line);

#pragma once

#include <QString>

// The commit a git clone of the tool stands at (HEAD, through a branch or
// packed refs), read from its files: empty when folder is no clone. A new
// project's "builtin-baseline" pins the registry to it and needs no network.
QString registryCommit(const QString &folder);

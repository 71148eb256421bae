#pragma once

#include <QString>

// Whether the settings file can be written where it lives: tried, not guessed
// from permission bits, which say nothing for some users and file systems.
bool canWriteFile(const QString &path);

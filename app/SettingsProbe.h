#pragma once

#include <QString>

// Whether the settings file can be written where it lives: tried, not guessed
// from permission bits, which say nothing for some users and file systems.
// reason: why not, in the words of the file system.
bool canWriteFile(const QString &path, QString *reason = nullptr);

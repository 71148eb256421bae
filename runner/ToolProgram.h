#pragma once

#include <QString>
#include <QStringList>

// The tool's program name on this platform: found through PATH, never by folder.
QString toolProgramName();
// "> vcpkg %1 %2" filled with the word and the joined arguments.
QString echoLine(const QString &word, const QStringList &args);
// "vcpkg " + word and arguments joined by blanks + "... ".
QString statusLine(const QStringList &arguments);

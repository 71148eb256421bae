#pragma once

#include <QString>
#include <QStringList>

// The tool's program name on this platform: found through PATH, never by folder.
QString toolProgramName();
// "> vcpkg %1 %2" filled with the word and the joined arguments; environment
// (what the command gets beyond the user's own, "NAME=value ") goes before it.
QString echoLine(const QString &word, const QStringList &args, const QString &environment = QString());
// The echo of another program than the tool: "> git fetch origin".
QString otherEchoLine(const QString &program, const QStringList &args);
// "vcpkg " + word and arguments joined by blanks + "... ".
QString statusLine(const QStringList &arguments);

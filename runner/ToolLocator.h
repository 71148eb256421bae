#pragma once

#include <QString>
#include <QStringList>

// Finds programs the way a user's shell would: in the folders of a PATH value.
QString findInPath(const QString &program, const QString &pathValue);

// The user's terminal emulator: the x-terminal-emulator alternative, then
// $TERMINAL, then common terminals. Empty when there is none.
QString findTerminal(const QString &pathValue, const QString &terminalVariable);
bool isTerminalProgram(const QString &path);
QStringList knownTerminals();

// A vcpkg to offer a first-time user: on PATH, else under VCPKG_ROOT.
QString findVcpkgCandidate(const QString &pathValue, const QString &vcpkgRoot);

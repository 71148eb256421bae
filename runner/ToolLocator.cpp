/*
 * Looks up executables by name in a PATH value passed in by the caller, and builds the searches
 * for a terminal and for vcpkg on that. Each search tries its sources in order of preference and
 * returns the first hit, or an empty string when there is none.
 */
#include "runner/ToolLocator.h"

#include "runner/ToolProgram.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool isExecutableFile(const QString &path)
{
    // Folders usually carry the execute bit too, so that test alone would accept them.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
} // namespace

QString findInPath(const QString &program, const QString &pathValue)
{
    // A name with a slash is a path already: PATH is not searched, and a relative one is resolved
    // against the current directory.
    if (program.contains(QLatin1Char('/')))
        return isExecutableFile(program) ? QFileInfo(program).absoluteFilePath() : QString();
    for (const QString &folder : pathValue.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QString candidate = QDir(folder).filePath(program);
        if (isExecutableFile(candidate))
            return QDir::cleanPath(candidate);
    }
    return QString();
}

QStringList knownTerminals()
{
    // The order is the order of preference in findTerminal(). The first entry, which that function
    // has already tried by then, is still needed here for isTerminalProgram().
    return {QStringLiteral("x-terminal-emulator"),
            QStringLiteral("gnome-terminal"),
            QStringLiteral("konsole"),
            QStringLiteral("xfce4-terminal"),
            QStringLiteral("mate-terminal"),
            QStringLiteral("lxterminal"),
            QStringLiteral("qterminal"),
            QStringLiteral("tilix"),
            QStringLiteral("terminator"),
            QStringLiteral("kitty"),
            QStringLiteral("alacritty"),
            QStringLiteral("foot"),
            QStringLiteral("urxvt"),
            QStringLiteral("xterm")};
}

QString findTerminal(const QString &pathValue, const QString &terminalVariable)
{
    const QString alternative = findInPath(QStringLiteral("x-terminal-emulator"), pathValue);
    if (!alternative.isEmpty())
        return alternative;
    if (!terminalVariable.isEmpty()) {
        const QString chosen = findInPath(terminalVariable, pathValue);
        if (!chosen.isEmpty())
            return chosen;
    }
    for (const QString &name : knownTerminals()) {
        const QString found = findInPath(name, pathValue);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool isTerminalProgram(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Symbolic links are followed, so a link of another name that leads to "konsole" is
    // recognised. A path that does not exist gives an empty target, and then only its own name
    // counts.
    const QString target = QFileInfo(QFileInfo(path).canonicalFilePath()).fileName();
    const QStringList terminals = knownTerminals();
    return terminals.contains(name) || terminals.contains(target);
}

QString findVcpkgCandidate(const QString &pathValue, const QString &vcpkgRoot)
{
    const QString onPath = findInPath(toolProgramName(), pathValue);
    if (!onPath.isEmpty())
        return onPath;
    if (!vcpkgRoot.isEmpty()) {
        const QString underRoot = QDir(vcpkgRoot).filePath(toolProgramName());
        if (isExecutableFile(underRoot))
            return QDir::cleanPath(QFileInfo(underRoot).absoluteFilePath());
    }
    return QString();
}

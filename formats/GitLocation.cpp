/*
 * Works out where a git registry lives and which commit a reference there stands for. Git is not
 * run here: one function builds the arguments of ls-remote and another reads the lines it answers.
 * Both turn an empty reference into HEAD, so they must be given the same one.
 */
#include "formats/GitLocation.h"

#include "app/FileHelpers.h"

#include <QDir>
#include <QFileInfo>

QString reachableLocation(const QString &projectFolder, const QString &location)
{
    // A colon without "://" still marks a remote such as git@host:team/ports, unless the path is
    // absolute (C:/ports on Windows) or starts with a dot.
    const bool url = location.contains(QLatin1String("://")) ||
                     (location.contains(QLatin1Char(':')) && !QDir::isAbsolutePath(location) &&
                      !location.startsWith(QLatin1Char('.')));
    if (url || QDir::isAbsolutePath(location))
        return location;
    return QDir::cleanPath(QDir(projectFolder).absoluteFilePath(location));
}

QString cloneOriginUrl(const QString &clone)
{
    const FileRead config = readRegularFile(QDir(clone).filePath(QStringLiteral(".git/config")), 1024 * 1024);
    bool inOrigin = false;
    for (const QByteArray &raw : config.bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Each section header sets the flag anew, so the url of another remote is passed over.
        if (line.startsWith(QLatin1Char('[')))
            inOrigin = line == QLatin1String("[remote \"origin\"]");
        else if (inOrigin && line.startsWith(QLatin1String("url")) && line.contains(QLatin1Char('=')))
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    return QString();
}

QStringList lsRemoteArguments(const QString &location, const QString &reference)
{
    // The "--" keeps a location that starts with a dash from being read as an option.
    return {QStringLiteral("ls-remote"), QStringLiteral("--"), location,
            reference.isEmpty() ? QStringLiteral("HEAD") : reference};
}

QString commitOfLsRemote(const QStringList &lines, const QString &reference)
{
    const QString wanted = reference.isEmpty() ? QStringLiteral("HEAD") : reference;
    // The order decides: with both a branch and a tag v1 in the answer, the branch wins, whichever
    // line comes first.
    const QStringList names{wanted, QStringLiteral("refs/heads/") + wanted,
                            QStringLiteral("refs/tags/") + wanted + QStringLiteral("^{}"),
                            QStringLiteral("refs/tags/") + wanted};
    // A tag's own object is not a commit: its peeled line ("^{}") is, when there is one.
    for (const QString &name : names)
        for (const QString &line : lines) {
            const QString commit = line.section(QLatin1Char('\t'), 0, 0).trimmed();
            if (line.section(QLatin1Char('\t'), 1).trimmed() == name && commit.size() == 40)
                return commit;
        }
    return QString();
}

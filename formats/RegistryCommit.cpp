/*
 * Finds a clone's current commit from git's own files, without running git. The steps go from the
 * folder to its git directory, from there to HEAD, and from the branch HEAD names to a commit,
 * first in a file of its own and then in the packed list. Whatever does not fit the expected form
 * ends in an empty result.
 */
#include "formats/RegistryCommit.h"

#include "app/FileHelpers.h"

#include <QDir>
#include <QRegularExpression>

namespace {
bool isCommit(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{40}$"));
    return hex.match(text).hasMatch();
}

QString firstLine(const QString &path)
{
    return QString::fromUtf8(readFileBytes(path)).section(QLatin1Char('\n'), 0, 0).trimmed();
}
} // namespace

QString registryCommit(const QString &folder)
{
    QString gitDir = QDir(folder).filePath(QStringLiteral(".git"));
    // A worktree or submodule: ".git" is a file that names the real folder.
    if (isFile(gitDir)) {
        const QString pointer = firstLine(gitDir);
        if (!pointer.startsWith(QLatin1String("gitdir:")))
            return QString();
        // 7 is the length of "gitdir:". An absolute path is kept as it is; a relative one is
        // resolved against the folder.
        gitDir = QDir(folder).absoluteFilePath(pointer.mid(7).trimmed());
    }
    // A worktree's own folder holds its HEAD; branches and packed refs are in the
    // clone's common folder, which "commondir" names (relative to the worktree's).
    const QString common = firstLine(QDir(gitDir).filePath(QStringLiteral("commondir")));
    const QString commonDir = common.isEmpty() ? gitDir : QDir(gitDir).absoluteFilePath(common);
    const QString head = firstLine(QDir(gitDir).filePath(QStringLiteral("HEAD")));
    // A detached HEAD holds the commit itself.
    if (isCommit(head))
        return head;
    if (!head.startsWith(QLatin1String("ref: ")))
        return QString();
    const QString ref = head.mid(5).trimmed();
    // The ref is about to be used as a path, so it must start with "refs/" and hold no "..".
    if (!ref.startsWith(QLatin1String("refs/")) || ref.contains(QLatin1String("..")))
        return QString();
    // Loose files come before packed-refs because git leaves the old packed entry in place when a
    // branch moves on. Outside a worktree both folders are the same.
    for (const QString &dir : {gitDir, commonDir}) {
        const QString loose = firstLine(QDir(dir).filePath(ref));
        if (isCommit(loose))
            return loose;
    }
    const QStringList packed =
        QString::fromUtf8(readFileBytes(QDir(commonDir).filePath(QStringLiteral("packed-refs"))))
            .split(QLatin1Char('\n'));
    for (const QString &line : packed) {
        // A line reads "<commit> refs/heads/main". The whole rest after the first space must equal
        // the ref, so "refs/heads/main-2" does not pass for it, and header lines fail as well.
        if (line.section(QLatin1Char(' '), 1).trimmed() == ref &&
            isCommit(line.section(QLatin1Char(' '), 0, 0)))
            return line.section(QLatin1Char(' '), 0, 0);
    }
    return QString();
}

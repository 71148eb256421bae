/*
 * Makes a title from a version answer, tests whether an answer has the expected form, and explains
 * why a path cannot be run.
 */
#include "formats/VersionText.h"

#include "app/MatchOnce.h"

#include <QCoreApplication>
#include <QFileInfo>

QString versionTitle(const QStringList &lines, const QString &unknownText)
{
    const QString prefix = QStringLiteral("vcpkg - ");
    QString title;
    if (!lines.isEmpty()) {
        // The greedy start makes the capture come from the last possible place, so words before
        // the version are passed over.
        matchOnce(lines.first(), QStringLiteral(".*\\s([a-z0-9\\-]+)"),
                  [&](QRegularExpressionMatch &match) { title = prefix + match.captured(1); });
    }
    return title.isEmpty() ? prefix + unknownText : title;
}

bool isVcpkgVersionAnswer(const QStringList &lines)
{
    static const QString prefix = QStringLiteral("vcpkg package management program version ");
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // The first line that is not blank decides alone; the prefix with no version after it is
        // refused.
        return line.startsWith(prefix) && line.size() > prefix.size() && !line.at(prefix.size()).isSpace();
    }
    return false;
}

QString toolPathProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("VersionText", "No such file");
    // Tested before isExecutable(), since folders commonly carry the execute permission and would
    // pass that test.
    if (info.isDir())
        return QCoreApplication::translate("VersionText", "This is a folder, not the vcpkg program");
    if (!info.isFile()) // a FIFO, a socket, a device
        return QCoreApplication::translate("VersionText", "This is not a program: it is not a regular file");
    if (!info.isExecutable())
        return QCoreApplication::translate("VersionText", "This file cannot be run: it is not executable");
    return QString();
}

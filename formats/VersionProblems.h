#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One message of the tool's "path: error: …" kind, as x-ci-verify-versions prints them.
struct VersionProblem
{
    enum class Level { Error, Warning, Note };
    Level level = Level::Error;
    QString path; // empty: the message names no file
    int line = 0; // 0: none given
    int column = 0;
    QString message;
    QStringList details; // the indented lines after it (the commands to run)
};
Q_DECLARE_METATYPE(VersionProblem)

QList<VersionProblem> parseVersionProblems(const QStringList &lines);
// The line (from 1) of fileText a problem is about: its own, else the line holding a git tree
// its message names, else a vcpkg.json's "version"; 1 when none is found.
int problemLine(const VersionProblem &problem, const QString &fileText);

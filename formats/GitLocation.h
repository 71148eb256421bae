#pragma once

#include <QString>
#include <QStringList>

// A git registry's location as git is to reach it from anywhere: a relative
// folder taken from the project's folder; URLs as they are.
QString reachableLocation(const QString &projectFolder, const QString &location);
// The URL of a clone's "origin" remote, from its .git/config; empty when it has none.
QString cloneOriginUrl(const QString &clone);
// `git ls-remote -- <location> <reference or HEAD>`.
QStringList lsRemoteArguments(const QString &location, const QString &reference);
// The commit that answer gives for the reference (a branch or tag by its short name too).
QString commitOfLsRemote(const QStringList &lines, const QString &reference);

#pragma once

#include "formats/VersionError.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One thing that weighed on the version of a project's dependency.
struct VersionConstraint
{
    enum Kind { Baseline, Minimum, Override };
    Kind kind = Baseline;
    QString version; // empty: the baseline could not be read (problem says why)
    QString from;    // Baseline: the registry and its commit; Minimum: "the project" or the port that asks
    bool decided = false;
    QString problem;
};

// What the tool read of a port's versions, as the view needs it.
struct VersionFacts
{
    QString port;
    QString chosen;   // as installed or planned; empty: not known
    QString registry; // "the tool's registry", "git registry /srv/registry"
    QString baselineCommit;
    QString baselineVersion; // empty: not read
    QString baselineProblem; // why not
    QList<QPair<QString, QString>>
        minimums;     // the port that asks ("tinyapp"; empty: the project) and its "version>="
    QString override; // empty: none
};

// Why a project's dependency has its version: each constraint, the one that decided marked;
// or, when the tool refused (problem), what exists and what to do.
struct VersionAnswer
{
    QString port;
    QString chosen;
    QList<VersionConstraint> constraints;
    QString problem;       // the tool's version error, in a sentence
    QStringList available; // the versions that do exist, newest first
    QString advice;
};
Q_DECLARE_METATYPE(VersionAnswer)

// The tool's rule: an override decides alone; else the highest of the baseline and every "version>=".
VersionAnswer whyVersion(const VersionFacts &facts);
// The same view for a version the tool refused: the constraints as far as they were read, the problem in
// words, the versions that exist (the tool's list and existing, the registry's versions file) and what to do.
VersionAnswer versionErrorAnswer(const VersionError &error, const VersionFacts &facts,
                                 const QStringList &existing);

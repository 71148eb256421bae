#pragma once

#include "buildreasons/AbiReasons.h"
#include "buildreasons/FilesCache.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

// A build compared with an earlier one: what it was compared with, and what differs.
struct BuildComparison
{
    QString against; // "the installed build", "the nearest archive in /srv/cache: ab/ab12….zip"
    QList<AbiReason> reasons;
};

// Whether a package comes from a cache or builds, and why it builds.
struct BuildVerdict
{
    enum Outcome { Restored, Builds, NotKnown };
    QString package; // "tinyport:x64-linux"
    Outcome outcome = NotKnown;
    QString abi;
    QString restoredFrom; // Restored: the files cache that holds it
    QList<BuildComparison> comparisons;
    QString note; // nothing to compare with, or why not known
    QList<AbiHint> hints;
};
Q_DECLARE_METATYPE(BuildVerdict)

struct BuildReport
{
    QList<BuildVerdict> verdicts; // in the order asked
    QStringList archiveProblems;  // "…/ab/ab12….zip: not a zip archive"
    QStringList unlisted;         // caches that cannot be listed: restored or built is all that can be said
    bool recognized = true;       // false: the tool's output had no entries this program reads
};
Q_DECLARE_METATYPE(BuildReport)

// What each package (its entries by spec, in order) will do against the files caches: restored when a
// readable cache holds its ABI's archive, else built, with the entries that differ from the installed build
// of the same name (compareInstalled) and from the nearest archive of its port in each cache. installed: the
// entries of what is installed, by spec; ports: every name that is a port.
BuildReport explainBuilds(const QList<AbiEntries> &packages, const QHash<QString, AbiEntries> &installed,
                          const QStringList &folders, const QStringList &readable,
                          const QHash<QString, QList<CachedBuild>> &scanned, const QSet<QString> &ports,
                          bool compareInstalled);

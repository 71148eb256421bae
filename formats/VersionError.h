#pragma once

#include <QString>
#include <QStringList>

// A version error in the tool's output.
struct VersionError
{
    enum Kind { None, NoDatabaseEntry, BaselineMissing };
    Kind kind = None;
    QString port;
    QString version;       // NoDatabaseEntry: the version asked for
    QString registry;      // BaselineMissing: the registry it could not fetch the baseline from
    QString commit;        // BaselineMissing: the commit git did not have
    QStringList available; // "Available versions:" as the tool lists them
};

// "error: no version database entry for corelib at 9.9.9." with its "Available versions:", or the failed
// fetch that ends "while loading baseline version for corelib"; None for output that says neither.
VersionError parseVersionError(const QStringList &lines);

#pragma once

#include "formats/PackageInfoParser.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One line of the tree a port pulls in, in the order the tool's own
// `depend-info --format=tree` prints it: depth first, each port's
// dependencies by name.
struct DependencyTreeLine
{
    int depth = 0;
    QString name;
    QStringList features; // asked of it, with its default ones
    bool host = false;    // built for the host triplet
    bool installed = false;
    bool repeated = false; // what it pulls in is shown further up
    bool unknown = false;  // no port of this name
    bool pending = false;  // its port is still being asked about
};

// What a port pulls in: `spec` is "name" or "name[feature,…]", the triplet
// decides which platform-only dependencies count. `ports` holds what is known
// of the ports; a name neither there nor in `unknownPorts` becomes a pending
// line and is added to `missing`. `installed` holds "name:triplet" keys, and
// "name[feature]:triplet" for each installed feature.
QList<DependencyTreeLine> dependencyTree(const QString &spec, const QString &triplet,
                                         const QString &hostTriplet,
                                         const QHash<QString, PackageDetails> &ports,
                                         const QSet<QString> &unknownPorts, const QSet<QString> &installed,
                                         QSet<QString> *missing);

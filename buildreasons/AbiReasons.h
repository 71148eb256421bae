#pragma once

#include "buildreasons/AbiEntries.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

// One entry that differs between a package's ABI entries and an earlier build's, in words.
struct AbiReason
{
    enum Kind {
        PortFile,
        Feature,
        Dependency,
        ToolVersion,
        Compiler,
        Toolchain,
        TripletFile,
        Triplet,
        ToolScripts,
        Other
    };
    Kind kind = Other;
    QString text;       // "portfile.cmake changed", "feature `extra` added", "cmake 3.28.3 → 3.31.6"
    QString dependency; // Dependency: the port whose own reason is one step away
};
Q_DECLARE_METATYPE(AbiReason)

// A hint that fits a reason, with vcpkg's own page on it.
struct AbiHint
{
    QString text;
    QString link;
};

// Why now differs from before, entry by entry in now's order, then what before alone had. ports: the names
// that are ports (a dependency's entry is its name); an entry this program does not know is named by its own
// name.
QList<AbiReason> abiDifferences(const AbiEntries &now, const AbiEntries &before, const QSet<QString> &ports);
// How many entries differ: the nearest earlier build has the fewest.
int differingEntries(const AbiEntries &now, const AbiEntries &before);
// The hints for these reasons, each once.
QList<AbiHint> abiHints(const QList<AbiReason> &reasons);

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Settings for some ports only: the block vcpkg documents,
// if(PORT MATCHES "^(a|b)$") … endif().
struct PortException
{
    QStringList ports;
    QString libraryLinkage; // "static" or "dynamic"; empty: as the triplet has it
    bool releaseOnly = false;
    bool operator==(const PortException &o) const
    {
        return ports == o.ports && libraryLinkage == o.libraryLinkage && releaseOnly == o.releaseOnly;
    }
};

// What a triplet file sets, as far as this program reads it.
struct TripletSettings
{
    QString architecture;     // VCPKG_TARGET_ARCHITECTURE
    QString systemName;       // VCPKG_CMAKE_SYSTEM_NAME; empty: Windows
    QString crtLinkage;       // VCPKG_CRT_LINKAGE
    QString libraryLinkage;   // VCPKG_LIBRARY_LINKAGE
    bool releaseOnly = false; // VCPKG_BUILD_TYPE release
    QList<PortException> exceptions;
    QString writtenFrom;        // the base named in this program's header; empty for another file
    bool changedByHand = false; // the header's checksum no longer matches what follows it
};
TripletSettings parseTripletFile(const QByteArray &text);

// What users change most, over a base triplet's file.
struct TripletChoices
{
    QString baseName;
    QByteArray baseText;
    QString libraryLinkage; // empty: the base's
    QString crtLinkage;     // empty: the base's; only where the base builds for Windows
    bool releaseOnly = false;
    QList<PortException> exceptions;
};
// The base's file with those settings in place, the per-port blocks after it, and a header
// naming the base with a checksum of the rest, so that a change by hand shows.
QByteArray writeTripletFile(const TripletChoices &choices);
// Whether CRT linkage means anything for the triplet: the MSVC runtime, Windows alone.
bool crtLinkageApplies(const TripletSettings &settings);

// Why the tool would not take this name for a new triplet: lower case letters, digits
// and single dashes, not a name it has already (taken). Empty when it would.
QString tripletNameProblem(const QString &name, const QStringList &taken);
// A port name list as written in the exceptions' field: "zlib, qt5-base" or "zlib qt5-base". problem: a name
// that is no port's.
QStringList portNamesOf(const QString &text, QString *problem);

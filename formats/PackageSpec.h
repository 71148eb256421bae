#pragma once

#include <QString>
#include <QStringList>

// A package as the tool names it: "zlib", "zlib:x64-linux", "zlib[core,extra]:x64-linux".
// Parsing keeps what is there; printing gives the tool's form back.
struct PackageSpec
{
    QString name;
    QStringList features;
    QString triplet;

    static PackageSpec parse(const QString &text);
    // "zlib[core,extra]:x64-linux"
    QString toString() const;
    // "zlib[core,extra]": a row of the available list.
    QString nameWithFeatures() const;
    // "zlib:x64-linux" (the name alone without a triplet): how lists name an installed package.
    QString nameWithTriplet() const;
};

// "tinyport2[core,extra]:x64-linux@2.1.0" -> "tinyport2:x64-linux"
QString packageKey(const QString &package);
// "error: building zlib:x64-linux failed with: BUILD_FAILED" -> "zlib:x64-linux"; empty for other lines.
QString failedKey(const QString &line);

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What an installed package says of its license: the SPDX expression of its
// vcpkg.spdx.json and its copyright text, from installed/<triplet>/share/<port>/.
struct PackageLicense
{
    QString package; // "zlib:x64-linux"
    QString version;
    QString expression; // "Apache-2.0 OR MIT"; empty when none is declared
    QString homepage;
    QString copyright; // its start, when the file is larger than copyrightLimit
    bool copyrightCut = false;
    QString problem; // why there is no expression: none declared, no file, a damaged file
};

// How much of a copyright file is read: the longest real ones are tens of KiB.
constexpr qint64 copyrightLimit = 256 * 1024;

// installedRoot: the tool's installed/ folder (a project's vcpkg_installed/).
PackageLicense readPackageLicense(const QString &installedRoot, const QString &package);
QList<PackageLicense> readPackageLicenses(const QString &installedRoot, const QStringList &packages);
// The copyright text to show or ship: the start of a cut file says that it was cut.
QString copyrightText(const PackageLicense &license);

// The licenses and exceptions an expression names ("Apache-2.0", "MIT" of
// "(Apache-2.0 OR MIT)"; "GPL-2.0-or-later", "Classpath-exception-2.0" of a WITH).
QStringList licenseIds(const QString &expression);
// Whether a package is found by every word of a filter: in its name, or as a
// license its expression names (case aside), or "not declared".
bool licenseFilterMatches(const PackageLicense &license, const QString &filter);

// A table of package, version, license and homepage, as CSV (RFC 4180).
QByteArray licensesCsv(const QList<PackageLicense> &licenses);
// The notices a product carries: each package's name, version and license
// with its copyright text, in the order of the packages' names; a text that
// several packages share (one port on two triplets) is written once.
QByteArray thirdPartyNotices(const QList<PackageLicense> &licenses);

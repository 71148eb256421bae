#pragma once

#include "formats/InstalledStatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What one SPDX 2.3 document of a product is made from: the installed packages
// with the tool's own per-package documents (installed/<triplet>/share/<port>/vcpkg.spdx.json).
struct SbomRequest
{
    QString rootName;    // the project's name, or what the installed packages stand for
    QString rootVersion; // may be empty
    QString rootLicense; // the project's own "license", if it declares one
    QString installedRoot;
    QStringList asked; // the names the root depends on; empty: the packages nothing depends on
    QString creator;   // "tarnwick-1.0"
    QDateTime created;
    QString uniqueId; // makes the document's namespace its own (a UUID)
};

// The document, and what it could not say as the tool did (a damaged
// vcpkg.spdx.json, a dependency that is not installed), one line each.
QByteArray projectSbom(const SbomRequest &request, const InstalledStatus &status, QStringList *notes);

// A package of an SBOM read back.
struct SbomPackage
{
    QString spdxId;
    QString name;
    QString version;
    QString licenseConcluded;
    QString licenseDeclared;
    QString purl;
    QStringList dependsOn; // the names of the packages it depends on
    int files = 0;
};
struct SbomContents
{
    QString root;                // the package the document describes
    QList<SbomPackage> packages; // the root's first
    QString problem;             // why the bytes are no SPDX 2.3 JSON document
};
SbomContents readSbom(const QByteArray &json);

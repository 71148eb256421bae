#pragma once

#include "formats/InstallPlanParser.h"
#include "licenses/LicensePolicy.h"
#include "licenses/LicensePolicyFile.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Where a plan's packages come from and go to, for reading their licenses.
struct LicensePlace
{
    QString toolRoot;      // the registry's own ports are under its ports/
    QString installedRoot; // installed/, or a project's vcpkg_installed/
    QString projectFolder; // empty: classic mode, whose policy is classicPolicy
    QJsonObject classicPolicy;
};

// One package of a plan as the policy judges it.
struct PlanLicenseMark
{
    QString package;    // "tinyport2:x64-linux"
    QString expression; // as declared; empty when none is
    QString source;     // the file the license was read from, or why none could be
    LicenseVerdict verdict;
    // What pulls it in: what was asked first, the package last; one name when it was asked itself.
    QStringList chain;
};

struct PlanLicenseReport
{
    LicensePolicyInForce policy;
    QList<PlanLicenseMark> marks; // Applied only: the plan's packages that go in, in its order
    bool blocked() const;         // a package the policy denies
};
Q_DECLARE_METATYPE(PlanLicenseReport)

// What a port declares in its vcpkg.json before it is installed.
struct DeclaredLicense
{
    QString expression;       // empty: none declared
    QString problem;          // why none is: no license member, "license": null, no or a damaged file
    QStringList dependencies; // the names it depends on, on any platform
};
DeclaredLicense readDeclaredLicense(const QString &portFolder);

// Judges each package the plan builds or keeps against the policy in force:
// what is built by its port's vcpkg.json, what is installed already by its
// vcpkg.spdx.json. Reads files: call it off the window's thread.
PlanLicenseReport checkPlanLicenses(const PackagePlan &plan, const LicensePlace &place);
// "tinyapp → tinyport2", or "asked for" for a package asked by name.
QString chainText(const QStringList &chain);

#include "licenses/PlanLicenses.h"

#include "app/FileHelpers.h"
#include "formats/PlanChains.h"
#include "formats/PortJson.h"
#include "licenses/PackageLicenses.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonDocument>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("PlanLicenses", source);
}

constexpr qint64 manifestLimit = 4 * 1024 * 1024;

QString keyOf(const PlanEntry &entry)
{
    return entry.port + QLatin1Char(':') + entry.triplet;
}

} // namespace

// One denied mark is enough. Without marks it is false, which is also the answer when the policy
// is None or Broken; policy.state tells these cases apart.
bool PlanLicenseReport::blocked() const
{
    for (const PlanLicenseMark &mark : marks)
        if (mark.verdict.kind == LicenseVerdict::Denied)
            return true;
    return false;
}

DeclaredLicense readDeclaredLicense(const QString &portFolder)
{
    DeclaredLicense declared;
    const QString path = QDir(portFolder).filePath(QStringLiteral("vcpkg.json"));
    const QJsonObject manifest = readJsonObject(path, manifestLimit, &declared.problem);
    if (!declared.problem.isEmpty())
        return declared;
    // Gathered before the license is looked at, so that a port with no usable license still has
    // its place in the chains.
    for (const DependencyInfo &dependency : dependenciesOf(manifest.value(QStringLiteral("dependencies"))))
        declared.dependencies << dependency.name;
    const QJsonValue license = manifest.value(QStringLiteral("license"));
    // A missing member and an explicit null are told apart for the reader, yet both leave the
    // expression empty.
    if (license.isUndefined())
        declared.problem = text("its vcpkg.json has no \"license\"");
    else if (license.isNull())
        declared.problem = text("its vcpkg.json says \"license\": null (no license)");
    else if (!license.isString() || license.toString().trimmed().isEmpty())
        declared.problem = text("its vcpkg.json's \"license\" is not an SPDX expression");
    else
        declared.expression = license.toString().trimmed();
    return declared;
}

PlanLicenseReport checkPlanLicenses(const PackagePlan &plan, const LicensePlace &place)
{
    PlanLicenseReport report;
    report.policy = place.projectFolder.isEmpty() ? classicLicensePolicy(place.classicPolicy)
                                                  : readProjectLicensePolicy(place.projectFolder);
    // Without an applied policy there is nothing to judge by, so no port is read; the state and
    // problem still reach the caller.
    if (report.policy.state != LicensePolicyInForce::Applied)
        return report;
    // Pointers into plan, which outlives them as they are used only during this call.
    QList<const PlanEntry *> entries;
    for (const QList<PlanEntry> *section : {&plan.build, &plan.rebuild, &plan.installed})
        for (const PlanEntry &entry : *section)
            entries << &entry;
    QHash<QString, QStringList> dependencies;
    // Installed entries come last in the list, so the index tells them: with 3 to build and 1 to
    // rebuild, 0 to 3 are built and 4 onwards are installed.
    const int building = int(plan.build.size() + plan.rebuild.size());
    for (int i = 0; i < entries.size(); ++i) {
        const PlanEntry *entry = entries.at(i);
        PlanLicenseMark mark;
        mark.package = keyOf(*entry);
        const bool installed = i >= building;
        const QString portFolder = planPortFolder(*entry, place.toolRoot);
        const bool fromGit = entry->source.startsWith(QLatin1String("git+"));
        DeclaredLicense declared;
        if (!portFolder.isEmpty())
            declared = readDeclaredLicense(portFolder);
        dependencies.insert(mark.package, declared.dependencies);
        if (installed) {
            const PackageLicense license = readPackageLicense(place.installedRoot, mark.package);
            mark.expression = license.expression;
            mark.source = license.problem.isEmpty() ? text("its installed vcpkg.spdx.json") : license.problem;
        } else if (fromGit) {
            // mid(4) takes off the "git+" prefix, leaving the registry's address.
            mark.source = text("its port is in a git registry (%1): its license is read once it is installed")
                              .arg(entry->source.mid(4));
        } else {
            mark.expression = declared.expression;
            mark.source =
                declared.problem.isEmpty()
                    ? QDir::toNativeSeparators(QDir(portFolder).filePath(QStringLiteral("vcpkg.json")))
                    : declared.problem;
        }
        mark.verdict = judgeLicense(mark.expression, report.policy.policy);
        if (fromGit && !installed) // not known yet, which is not "declares none"
            mark.verdict = {report.policy.policy.undecided == LicensePolicy::Action::Deny
                                ? LicenseVerdict::Denied
                                : LicenseVerdict::Warned,
                            mark.source};
        report.marks << mark;
    }
    // Needs the dependencies of the whole plan, hence after the loop. A package with no chain
    // found gets an empty one, which chainText words in general terms.
    const QHash<QString, QStringList> found = planChains(plan, dependencies);
    for (PlanLicenseMark &mark : report.marks)
        mark.chain = found.value(mark.package);
    return report;
}

QString chainText(const QStringList &chain)
{
    // A chain of one is the package itself; longer ones are joined, as in "curl → zlib".
    if (chain.size() == 1)
        return text("asked for");
    if (chain.isEmpty())
        return text("pulled in by what was asked");
    return chain.join(QStringLiteral(" \u2192 "));
}

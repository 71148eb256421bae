/*
 * Finds installed packages that no other package needs, and keeps the list of those the user asked
 * for by name. askedInPlan() turns an install's specs into the "name:triplet" keys that the other
 * functions compare.
 */
#include "why/Leftovers.h"

#include "formats/PackageSpec.h"

#include <QSet>

#include <algorithm>

// Only direct dependents count: if a needs b and nothing needs a, only a is listed, and b shows up
// once a is gone.
QList<Leftover> findLeftovers(const InstalledStatus &status, const QStringList &askedByName)
{
    QSet<QString> needed;
    for (const InstalledPackage &p : status.packages)
        for (const QString &dependency : p.depends)
            if (dependency != p.key()) // a feature of its own is no dependent
                needed.insert(dependency);
    QList<Leftover> leftovers;
    for (const InstalledPackage &p : status.packages)
        if (!needed.contains(p.key()))
            leftovers.append({p.key(), askedByName.contains(p.key())});
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover &a, const Leftover &b) { return a.package < b.package; });
    return leftovers;
}

QStringList rememberAsked(const QStringList &remembered, const QStringList &packages)
{
    QStringList list = remembered;
    for (const QString &package : packages)
        if (!package.isEmpty() && !list.contains(package))
            list << package;
    return list;
}

QStringList forgetAsked(const QStringList &remembered, const QStringList &packages)
{
    QStringList list = remembered;
    for (const QString &package : packages)
        list.removeAll(package);
    return list;
}

QStringList askedInPlan(const QStringList &specs, const PackagePlan &plan)
{
    QStringList asked;
    for (const QString &spec : specs) {
        const PackageSpec parsed = PackageSpec::parse(spec);
        QString triplet = parsed.triplet;
        // The first entry for the port sets the triplet and later ones are ignored.
        // "tinyport2[extra]:x64-linux" keeps its own triplet and becomes "tinyport2:x64-linux"; a
        // spec left without a triplet is dropped.
        for (const QList<PlanEntry> *entries : {&plan.build, &plan.rebuild, &plan.installed})
            for (const PlanEntry &entry : *entries)
                if (triplet.isEmpty() && entry.port == parsed.name)
                    triplet = entry.triplet;
        if (!parsed.name.isEmpty() && !triplet.isEmpty())
            asked << parsed.name + QLatin1Char(':') + triplet;
    }
    return asked;
}

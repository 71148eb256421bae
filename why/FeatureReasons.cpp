/*
 * Explains why the features of one installed package are on, by reading the manifests of what
 * depends on it. It first gathers an Asking for the dependents and, in a project, for the project
 * itself, holding just the dependency entries that apply to the package's triplet. It then goes
 * through the installed features and matches them against those entries, by name or as a default
 * feature. Manifests come through the caller's ManifestSource, and one that cannot be found
 * becomes a reason of its own.
 */
#include "why/FeatureReasons.h"

#include "formats/PlatformExpression.h"
#include "formats/PortJson.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("FeatureReasons", source);
}

// The line of the first mention of a dependency's name after "dependencies": where a reader looks.
int lineOf(const QByteArray &bytes, const QString &name)
{
    const int list = int(bytes.indexOf("\"dependencies\""));
    const int at = int(bytes.indexOf('"' + name.toUtf8() + '"', list < 0 ? 0 : list));
    return at < 0 ? 0 : int(bytes.left(at).count('\n')) + 1;
}

// One possible source of features, gathered once so that the loop over the features need not read
// manifests again.
struct Asking
{
    QString who;                   // "tinyapp:x64-linux", or the project
    QByteArray bytes;              // its manifest
    QList<DependencyInfo> entries; // its dependencies on the package, by the features it has
    QStringList unreadPlatforms;   // platform expressions on those this program cannot read
};
} // namespace

QList<FeatureReason> featureReasons(const InstalledStatus &status, const QString &package,
                                    const ManifestSource &manifests, bool inProject)
{
    QList<FeatureReason> answer;
    const InstalledPackage *target = nullptr;
    for (const InstalledPackage &p : status.packages)
        if (p.key() == package)
            target = &p;
    if (!target)
        return answer;
    const QString name = target->name;
    const QJsonObject own = QJsonDocument::fromJson(manifests(name)).object();
    QStringList defaults;
    // A default feature is written either as a plain string or as an object with a "name"; both
    // forms are taken. A missing manifest parses to an empty object and gives no defaults.
    for (const QJsonValue &value : own.value(QStringLiteral("default-features")).toArray())
        defaults << (value.isObject() ? value.toObject().value(QStringLiteral("name")).toString()
                                      : value.toString());

    QList<Asking> asking;
    const QString projectName = text("the project");
    const QString triplet = target->triplet;
    QStringList unread;
    // An entry whose platform leaves this triplet out pulled nothing; one that cannot be read is counted, and
    // named.
    auto entriesOn = [&name, &triplet, &unread](const QJsonObject &manifest, const QStringList &features) {
        QList<DependencyInfo> entries;
        // The core dependencies come first, then those of the given features: with "net"
        // installed, the list under features, net, dependencies is read too. A feature the
        // manifest lacks yields an undefined value, not an error.
        QList<QJsonValue> lists{manifest.value(QStringLiteral("dependencies"))};
        for (const QString &feature : features)
            lists << manifest.value(QStringLiteral("features"))
                         .toObject()
                         .value(feature)
                         .toObject()
                         .value(QStringLiteral("dependencies"));
        for (const QJsonValue &list : lists)
            for (const DependencyInfo &dependency : dependenciesOf(list)) {
                if (dependency.name != name)
                    continue;
                if (!platformExpressionReadable(dependency.platform))
                    unread << dependency.platform;
                if (platformMatches(dependency.platform, triplet))
                    entries << dependency;
            }
        return entries;
    };
    for (const InstalledPackage &p : status.packages)
        if (p.depends.contains(package)) {
            const QByteArray bytes = manifests(p.name);
            const QJsonObject manifest = QJsonDocument::fromJson(bytes).object();
            // entriesOn() appends to this shared list, so it is emptied before each manifest;
            // otherwise one dependent's platforms would be blamed on the next.
            unread.clear();
            const QList<DependencyInfo> entries = entriesOn(manifest, p.features);
            // Added even without entries, so that a dependent whose manifest is missing can still
            // be reported below.
            asking.append({p.key(), bytes, entries, unread});
        }
    if (inProject) {
        const QByteArray bytes = manifests(QString());
        unread.clear();
        const QList<DependencyInfo> entries = entriesOn(QJsonDocument::fromJson(bytes).object(), {});
        if (!entries.isEmpty())
            asking.append({projectName, bytes, entries, unread});
    }

    for (const QString &feature : target->features) {
        FeatureReason reason{feature, {}};
        for (const Asking &a : qAsConst(asking)) {
            const int line = lineOf(a.bytes, name);
            for (const DependencyInfo &entry : a.entries) {
                // Asking by name wins over being a default. An entry with features ["extra"] that
                // leaves the defaults on gives the first reason for "extra" and a default reason
                // for the package's default features.
                if (entry.features.contains(feature))
                    reason.reasons << text("%1 asks for it (its vcpkg.json, line %2)").arg(a.who).arg(line);
                else if (entry.defaultFeatures && defaults.contains(feature) && a.who == projectName) {
                    reason.reasons << text("a default feature of %1: %2 does not say \"default-features\": "
                                           "false (its vcpkg.json, line %3)")
                                          .arg(name, a.who)
                                          .arg(line);
                    reason.projectDefaults = true;
                } else if (entry.defaultFeatures && defaults.contains(feature))
                    reason.reasons << text("a default feature of %1: %2 does not say \"default-features\": "
                                           "false (its vcpkg.json, line %3); "
                                           "only a change to that port (an overlay of it) or an override to "
                                           "a version of it that "
                                           "does can turn it off")
                                          .arg(name, a.who)
                                          .arg(line);
            }
        }
        for (const Asking &a : qAsConst(asking))
            for (const QString &platform : a.unreadPlatforms)
                reason.reasons
                    << text("%1 names it with \"platform\": \"%2\", which this program cannot read: "
                            "counted as if it held for %3")
                           .arg(a.who, platform, triplet);
        for (const Asking &a : qAsConst(asking))
            if (a.bytes.isEmpty())
                reason.reasons << text("%1 depends on it; its vcpkg.json was not found").arg(a.who);
        if (reason.reasons.isEmpty())
            reason.reasons << text("asked for by name when it was installed, as far as the manifests tell");
        // Core and feature dependencies of one manifest can both ask for the feature; they share
        // one line number, so the identical texts shrink to one.
        reason.reasons.removeDuplicates();
        answer << reason;
    }
    return answer;
}

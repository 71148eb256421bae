/*
 * Works out the rows of a dependency tree from port details already at hand, without asking the
 * tool. dependencyTree() parses the spec, then a TreeBuilder walks down from that port, adding
 * each row before the rows below it. A port without details ends its branch and, unless ruled out,
 * is reported through missing, so the caller can look it up and build the tree again. Rows and
 * expanded names last for one walk.
 */
#include "details/DependencyTree.h"

#include "formats/InstallPlanParser.h"
#include "formats/PlatformExpression.h"

#include <QMap>

namespace {
struct Wanted
{
    QStringList features;
    bool host = false;
    bool defaultFeatures = true;
};

class TreeBuilder
{
public:
    TreeBuilder(const QString &hostTriplet, const QHash<QString, PackageDetails> &ports,
                const QSet<QString> &unknownPorts, const QSet<QString> &installed, QSet<QString> *missing)
        : hostTriplet(hostTriplet), ports(ports), unknownPorts(unknownPorts), installed(installed),
          missing(missing)
    {
    }

    // Installed with every feature the line asks of it: the port alone is not
    // "tinyport2[extra] installed".
    bool isInstalled(const QString &name, const QStringList &features, const QString &triplet) const
    {
        const QString suffix = QLatin1Char(':') + triplet;
        if (!installed.contains(name + suffix))
            return false;
        // "core" needs no key, as the port's own stands for it; extra needs both
        // "tinyport:x64-linux" and "tinyport[extra]:x64-linux".
        for (const QString &feature : features)
            if (feature != QLatin1String("core") &&
                !installed.contains(name + QLatin1Char('[') + feature + QLatin1Char(']') + suffix))
                return false;
        return true;
    }

    void visit(const QString &name, const Wanted &wanted, const QString &triplet, int depth)
    {
        DependencyTreeLine line;
        line.depth = depth;
        line.name = name;
        line.features = wanted.features;
        line.host = wanted.host;
        line.installed = isInstalled(name, wanted.features, triplet);
        const auto port = ports.constFind(name);
        if (port == ports.constEnd()) {
            line.unknown = unknownPorts.contains(name);
            line.pending = !line.unknown;
            // Neither known nor ruled out: the caller is told the name, unless it passed null.
            if (line.pending && missing)
                missing->insert(name);
            lines << line;
            return;
        }
        QStringList features = wanted.features;
        // "core" turns the defaults off: [core,extra] leaves just extra, while [extra] also gets
        // the defaults whose platform fits. After that it is dropped from the row.
        if (wanted.defaultFeatures && !features.contains(QStringLiteral("core")))
            for (const DependencyInfo &d : port->defaultFeatures)
                if (!features.contains(d.name) && platformMatches(d.platform, triplet, hostTriplet))
                    features << d.name;
        features.removeAll(QStringLiteral("core"));
        line.features = features;
        // Checked again because defaults may have joined: one that is not installed takes the mark
        // away.
        line.installed = isInstalled(name, features, triplet);
        const QMap<QString, Wanted> children = dependenciesOf(*port, features, triplet);
        // A port without children has nothing to leave out, so its row is never marked repeated.
        if (!children.isEmpty() && expanded.contains(name)) {
            line.repeated = true;
            lines << line;
            return;
        }
        // Entered before the recursion, so a cycle ends: if a port leads back to itself, its
        // second row is a repeated one.
        expanded.insert(name);
        lines << line;
        // Below a host dependency, triplet is already the host one, so its plain dependencies are
        // resolved for the host too.
        for (auto it = children.begin(); it != children.end(); ++it)
            visit(it.key(), it.value(), it.value().host ? hostTriplet : triplet, depth + 1);
    }

    QList<DependencyTreeLine> lines;

private:
    // By name, as the tool lists them; one port asked twice is asked for both sets of features.
    QMap<QString, Wanted> dependenciesOf(const PackageDetails &port, const QStringList &features,
                                         const QString &triplet) const
    {
        QMap<QString, Wanted> children;
        auto add = [&](const QList<DependencyInfo> &list) {
            for (const DependencyInfo &d : list) {
                // A feature may depend on its own port to draw in another feature; that makes no
                // child row.
                if (d.name == port.name || !platformMatches(d.platform, triplet, hostTriplet))
                    continue;
                // Empty at the first mention, then shared: tinyport[extra] from the port and
                // tinyport[extra,docs] from a feature give one child with extra and docs.
                Wanted &w = children[d.name];
                for (const QString &f : d.features)
                    if (!w.features.contains(f))
                        w.features << f;
                w.host = w.host || d.host;
                w.defaultFeatures = d.defaultFeatures;
            }
        };
        add(port.dependencies);
        for (const FeatureInfo &f : port.features)
            if (features.contains(f.name))
                add(f.dependencies);
        return children;
    }

    const QString hostTriplet;
    // References to the caller's containers: the builder must not outlive them.
    const QHash<QString, PackageDetails> &ports;
    const QSet<QString> &unknownPorts;
    const QSet<QString> &installed;
    QSet<QString> *missing;
    QSet<QString> expanded;
};
} // namespace

QList<DependencyTreeLine> dependencyTree(const QString &spec, const QString &triplet,
                                         const QString &hostTriplet,
                                         const QHash<QString, PackageDetails> &ports,
                                         const QSet<QString> &unknownPorts, const QSet<QString> &installed,
                                         QSet<QString> *missing)
{
    const PlanEntry asked = parsePlanSpec(spec);
    if (asked.port.isEmpty())
        return {};
    // defaultFeatures stays true, so the root gets its defaults unless the spec names core.
    Wanted root;
    root.features = asked.features;
    TreeBuilder builder(hostTriplet.isEmpty() ? triplet : hostTriplet, ports, unknownPorts, installed,
                        missing);
    builder.visit(asked.port, root, triplet, 0);
    return builder.lines;
}

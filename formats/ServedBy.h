#pragma once

#include "formats/RegistryConfiguration.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Which registry serves a port, by the tool's rules: a port in an overlay
// folder beats every registry; then an exact name beats a prefix pattern, a
// longer prefix a shorter one, and "*" comes last; the default registry takes
// the rest.
struct ServingRegistry
{
    enum class From { Overlay, Registry, Default, Unknown };
    From from = From::Default;
    int index = -1;        // of the configuration's registries, for From::Registry
    QString pattern;       // the pattern that matched
    QString overlayFolder; // for From::Overlay

    bool operator==(const ServingRegistry &other) const
    {
        return from == other.from && index == other.index &&
               (from != From::Overlay || overlayFolder == other.overlayFolder);
    }
    bool operator!=(const ServingRegistry &other) const { return !(*this == other); }
};

// The best of these pattern lists for port, by the rules above; -1: none matches.
int bestPatternIndex(const QList<QStringList> &patternLists, const QString &port, QString *pattern = nullptr);

// The ports of the overlay folders, by name: a folder that is a port itself (a vcpkg.json or
// CONTROL in it; named by its vcpkg.json), or a folder of ports (named by their folders). Relative folders
// are from projectFolder; the first folder wins.
QHash<QString, QString> overlayPortsOf(const QStringList &folders, const QString &projectFolder);

ServingRegistry servingRegistry(const RegistryConfiguration &configuration,
                                const QHash<QString, QString> &overlayPorts, const QString &port);

// What the tool's plan says of a package's source (a plan line's text after " -- "): empty for the
// default registry's own, "git+<repository>@<tree>" for a git registry, a folder for an overlay or
// a filesystem registry. Unknown when it names nothing the configuration declares.
ServingRegistry planSource(const RegistryConfiguration &configuration, const QString &source,
                           const QString &projectFolder);

// How a dependency is served: by our reading, and by the tool's plan when one answered.
struct ServedDependency
{
    QString port;
    ServingRegistry ours;
    bool toolSaid = false;
    ServingRegistry tool;
    // The tool's word when it differs: that is what it uses (ours, when they agree, also names the pattern).
    const ServingRegistry &shown() const { return differs() ? tool : ours; }
    bool differs() const { return toolSaid && tool != ours; }
};

// For a person: "corelib (git /srv/registry)", "overlay ./ports", "the tool's own registry".
QString servingText(const RegistryConfiguration &configuration, const ServingRegistry &serving);

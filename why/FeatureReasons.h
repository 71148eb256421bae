#pragma once

#include "formats/InstalledStatus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Who turned an installed feature on.
struct FeatureReason
{
    QString feature;
    QStringList reasons; // "tinyapp:x64-linux asks for it (its vcpkg.json, line 7)", …
    // On as a default feature because the project's own entry does not say "default-features": false:
    // the one reason the project can take away itself.
    bool projectDefaults = false;
};

// A manifest's bytes by port name (empty: not to be found); the project's own under "".
using ManifestSource = std::function<QByteArray(const QString &port)>;

// For each feature installed of package ("tinyport2:x64-linux"): each dependent (and, in a project,
// the project) whose manifest asks for it by name, or has it on as a default feature by not saying
// "default-features": false. The manifests are read as the installed features say: a dependent's
// core dependencies, and those of its installed features.
QList<FeatureReason> featureReasons(const InstalledStatus &status, const QString &package,
                                    const ManifestSource &manifests, bool inProject);

/*
 * Reads the parts of a manifest that several parsers share, leaning on Qt's JSON conversions,
 * which turn a missing or wrongly typed value into an empty or default one. Nothing here reports
 * an error: callers tell by an empty name, list or version.
 */
#include "formats/PortJson.h"

#include <QJsonArray>

DependencyInfo dependencyOf(const QJsonValue &value)
{
    DependencyInfo dependency;
    if (value.isString()) {
        dependency.name = value.toString();
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        dependency.name = o.value(QStringLiteral("name")).toString();
        // A feature is either a plain string or an object with a name, for example one that adds a
        // platform; only the name is kept.
        for (const QJsonValue &f : o.value(QStringLiteral("features")).toArray())
            dependency.features << (f.isObject() ? f.toObject().value(QStringLiteral("name")).toString()
                                                 : f.toString());
        dependency.host = o.value(QStringLiteral("host")).toBool();
        dependency.platform = o.value(QStringLiteral("platform")).toString();
        // Absent means true, so only an explicit false turns the default features off.
        dependency.defaultFeatures = o.value(QStringLiteral("default-features")).toBool(true);
    }
    return dependency;
}

QList<DependencyInfo> dependenciesOf(const QJsonValue &value)
{
    QList<DependencyInfo> list;
    for (const QJsonValue &v : value.toArray()) {
        const DependencyInfo dependency = dependencyOf(v);
        if (!dependency.name.isEmpty())
            list << dependency;
    }
    return list;
}

QString versionOf(const QJsonObject &manifest, QString *field)
{
    // The first field in this order that holds a string wins; one of another type is passed over.
    // When none does, field is left untouched.
    for (const char *name : {"version", "version-semver", "version-date", "version-string"}) {
        const QJsonValue v = manifest.value(QLatin1String(name));
        if (v.isString()) {
            if (field)
                *field = QLatin1String(name);
            return v.toString();
        }
    }
    return QString();
}

bool isPortName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Compared by range and not with isLower(), which would let in letters beyond a to z. Dots,
    // slashes and colons fail as well, so "../zlib" is refused.
    for (const QChar c : name)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')))
            return false;
    return true;
}

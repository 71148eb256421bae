/*
 * Turns JSON about packages and ports into PackageDetails, and those into HTML for display. The
 * tool's results and a port's own manifest go through the same conversion, which tells an
 * installed package from an available port by the members it has. An installed entry lacks much of
 * the descriptive text, which withPort can take from the port's details. When the HTML is built,
 * text from the data is escaped before it is put between tags.
 */
#include "formats/PackageInfoParser.h"

#include "formats/Baseline.h"

#include "common/OpenPolicy.h"
#include "formats/PackageSpec.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {
// A field may be one string or an array of them; other kinds give an empty list, and elements that
// are not strings are dropped.
QStringList stringsOf(const QJsonValue &value)
{
    if (value.isString())
        return {value.toString()};
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        if (v.isString())
            list << v.toString();
    return list;
}

// Fills what the JSON holds; versions and requiredBy are not set here and stay as constructed.
PackageDetails detailsOf(const QString &key, const QJsonObject &o)
{
    PackageDetails d;
    // The name parsed from the key is used only when "name" is no string.
    d.name = o.value(QStringLiteral("name")).toString(PackageSpec::parse(key).name);
    d.version = versionOf(o, &d.versionField);
    d.portVersion = o.value(QStringLiteral("port-version")).toInt();
    d.description = stringsOf(o.value(QStringLiteral("description")));
    d.homepage = o.value(QStringLiteral("homepage")).toString();
    d.documentation = o.value(QStringLiteral("documentation")).toString();
    d.license = o.value(QStringLiteral("license")).toString();
    d.supports = o.value(QStringLiteral("supports")).toString();
    d.dependencies = dependenciesOf(o.value(QStringLiteral("dependencies")));
    d.defaultFeatures = dependenciesOf(o.value(QStringLiteral("default-features")));
    // For an available port "features" is an object from name to description. For an installed
    // package it is read as an array further down; an array gives an empty object here, so this
    // loop then does nothing.
    const QJsonObject features = o.value(QStringLiteral("features")).toObject();
    for (auto it = features.begin(); it != features.end(); ++it) {
        const QJsonObject f = it.value().toObject();
        d.features << FeatureInfo{it.key(),
                                  stringsOf(f.value(QStringLiteral("description"))).join(QLatin1Char(' ')),
                                  f.value(QStringLiteral("supports")).toString(),
                                  dependenciesOf(f.value(QStringLiteral("dependencies")))};
    }
    // Either member marks the entry as installed.
    if (o.contains(QStringLiteral("triplet")) || o.contains(QStringLiteral("abi"))) {
        d.installed = true;
        d.triplet = o.value(QStringLiteral("triplet")).toString();
        d.installedFeatures = stringsOf(o.value(QStringLiteral("features")));
        d.features.clear(); // installed "features" name what was built, not what could be
        d.usage = o.value(QStringLiteral("usage")).toString();
    }
    return d;
}

// These are free functions without a class to supply a translation context, so it is named here.
// Translations are looked up under this exact string; changing it would lose them.
QString tr(const char *text)
{
    return QCoreApplication::translate("PackageInfoParser", text);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Only what the tool gave as a web address becomes a link.
QString link(const QString &address)
{
    // Strict mode makes a malformed address an invalid URL instead of having Qt correct it.
    const QUrl url(address, QUrl::StrictMode);
    if (!OpenPolicy::isWebAddress(url, true))
        return escaped(address);
    // Both values go into one arg() call, which fills the markers in a single pass. With chained
    // calls an encoded %2F in the address would be taken for the marker %2.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), escaped(address));
}

// Gives, for example, curl[ssl] followed by (host, only on windows) in italics. The brackets and
// the marks appear only when there is something to put in them.
QString dependencyText(const DependencyInfo &d)
{
    QString text = escaped(d.name);
    if (!d.features.isEmpty())
        text += QLatin1Char('[') + escaped(d.features.join(QLatin1Char(','))) + QLatin1Char(']');
    QStringList marks;
    if (d.host)
        marks << tr("host");
    if (!d.platform.isEmpty())
        marks << tr("only on %1").arg(escaped(d.platform));
    if (!marks.isEmpty())
        text += QStringLiteral(" <i>(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")</i>");
    return text;
}

// Gives an empty list element for no dependencies, so callers test for that first.
QString listOf(const QList<DependencyInfo> &dependencies)
{
    QStringList items;
    for (const DependencyInfo &d : dependencies)
        items << QStringLiteral("<li>") + dependencyText(d) + QStringLiteral("</li>");
    return QStringLiteral("<ul>") + items.join(QString()) + QStringLiteral("</ul>");
}

// The label is escaped here but the second argument is inserted as it is, since it may hold a
// link; the caller must have escaped it.
QString row(const QString &label, const QString &html)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(escaped(label), html);
}
} // namespace

// JSON that does not parse, or has no "results" object, gives an empty hash. Result keys are kept
// as given, so they can be used for lookup.
QHash<QString, PackageDetails> parsePackageInfo(const QByteArray &json)
{
    QHash<QString, PackageDetails> result;
    const QJsonObject results =
        QJsonDocument::fromJson(json).object().value(QStringLiteral("results")).toObject();
    for (auto it = results.begin(); it != results.end(); ++it) {
        if (it.value().isObject())
            result.insert(it.key(), detailsOf(it.key(), it.value().toObject()));
    }
    return result;
}

// Without a string "name" the details come back as constructed, so an empty name tells the caller
// that nothing was read. It also means the empty key passed below is never needed as a fallback.
PackageDetails parsePortManifest(const QByteArray &json)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (!o.value(QStringLiteral("name")).isString())
        return {};
    return detailsOf(QString(), o);
}

PackageDetails readRegistryPort(const QString &toolRoot, const QString &name)
{
    // The name becomes part of a file path, so it has to pass as a port name before the path is
    // built.
    if (toolRoot.isEmpty() || !isPortName(name))
        return {};
    QFile file(toolRoot + QStringLiteral("/ports/") + name + QStringLiteral("/vcpkg.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    PackageDetails port = parsePortManifest(file.readAll());
    // A manifest that names another port loses only its name; the other fields stay filled.
    // Callers should judge success by the name.
    if (port.name != name)
        port.name.clear();
    return port;
}

QString fullVersion(const PackageDetails &details)
{
    return versionText(details.version, details.portVersion);
}

// Builds the page from top to bottom and leaves out sections without data, so partly filled
// details give a shorter page.
QString packageDetailsHtml(const PackageDetails &d)
{
    // An installed package is headed by name and triplet, such as zlib:x64-windows, an available
    // one by its name alone.
    QString html =
        QStringLiteral("<h3>%1</h3>")
            .arg(escaped(d.installed && !d.triplet.isEmpty() ? d.name + QLatin1Char(':') + d.triplet
                                                             : d.name));
    for (const QString &paragraph : d.description)
        html += QStringLiteral("<p>") + escaped(paragraph) + QStringLiteral("</p>");
    html += QStringLiteral("<table cellspacing=\"4\">");
    if (!d.version.isEmpty())
        // The manifest's scheme name ("version-string") says nothing to a reader: the version alone.
        html += row(d.installed ? tr("Installed version") : tr("Version"), escaped(fullVersion(d)));
    if (!d.homepage.isEmpty())
        html += row(tr("Homepage"), link(d.homepage));
    if (!d.documentation.isEmpty())
        html += row(tr("Documentation"), link(d.documentation));
    if (!d.license.isEmpty())
        html += row(tr("License"), escaped(d.license));
    if (!d.supports.isEmpty())
        html += row(tr("Supports"), escaped(d.supports));
    // These are the features that were built; the list further down shows those the port offers.
    // Both can appear after withPort has merged the two.
    if (d.installed && !d.installedFeatures.isEmpty())
        html += row(tr("Features"), escaped(d.installedFeatures.join(QStringLiteral(", "))));
    html += QStringLiteral("</table>");
    if (!d.dependencies.isEmpty())
        html += QStringLiteral("<h4>") + escaped(tr("Dependencies")) + QStringLiteral("</h4>") +
                listOf(d.dependencies);
    if (!d.defaultFeatures.isEmpty())
        html += QStringLiteral("<h4>") + escaped(tr("Default features")) + QStringLiteral("</h4>") +
                listOf(d.defaultFeatures);
    if (!d.features.isEmpty()) {
        html += QStringLiteral("<h4>") + escaped(tr("Features")) + QStringLiteral("</h4><ul>");
        for (const FeatureInfo &f : d.features) {
            html += QStringLiteral("<li><b>") + escaped(f.name) + QStringLiteral("</b>: ") +
                    escaped(f.description);
            if (!f.supports.isEmpty())
                html += QStringLiteral(" <i>(") + tr("supports %1").arg(escaped(f.supports)) +
                        QStringLiteral(")</i>");
            // A feature's own dependencies are nested inside its list item, which is why the item
            // is closed only afterwards.
            if (!f.dependencies.isEmpty())
                html += listOf(f.dependencies);
            html += QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    }
    if (!d.versions.isEmpty()) {
        html += QStringLiteral("<h4>") + escaped(tr("Versions")) + QStringLiteral("</h4><ul>");
        for (const PortVersion &v : d.versions) {
            html += QStringLiteral("<li>") + escaped(v.text());
            if (v.baseline)
                html += QStringLiteral(" <b>(") + escaped(tr("baseline")) + QStringLiteral(")</b>");
            html += QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    }
    if (!d.requiredBy.isEmpty()) {
        // Each one selects that package on the page.
        QStringList items;
        for (const QString &key : d.requiredBy) {
            // The key travels in a URL of the form package:zlib:x64-windows. It is percent-encoded
            // first and HTML-escaped second, as it ends up inside an attribute.
            QUrl url;
            url.setScheme(QStringLiteral("package"));
            url.setPath(key);
            items << QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                         .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), escaped(key));
        }
        html += QStringLiteral("<h4>") + escaped(tr("Required by")) + QStringLiteral("</h4><ul>") +
                items.join(QString()) + QStringLiteral("</ul>");
    }
    // Usage is preformatted text, so its line breaks and indentation are shown as they are.
    if (d.installed && !d.usage.isEmpty())
        html += QStringLiteral("<h4>") + escaped(tr("Usage")) + QStringLiteral("</h4><pre>") +
                escaped(d.usage) + QStringLiteral("</pre>");
    return html;
}

// Starts from the installed details, so name, version, triplet, installed features and usage
// remain those of the build. The descriptive fields are overwritten even with empty values, so
// passing a port that could not be read blanks them.
PackageDetails withPort(const PackageDetails &installed, const PackageDetails &port)
{
    PackageDetails merged = installed;
    merged.description = port.description;
    merged.homepage = port.homepage;
    merged.documentation = port.documentation;
    merged.license = port.license;
    merged.supports = port.supports;
    merged.defaultFeatures = port.defaultFeatures;
    merged.features = port.features;
    // The installed dependencies are kept only when the port lists none and the installed package
    // has some.
    if (!port.dependencies.isEmpty() || installed.dependencies.isEmpty())
        merged.dependencies = port.dependencies;
    return merged;
}

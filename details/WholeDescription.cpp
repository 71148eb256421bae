/*
 * Replaces a description the tool cut short with the longer text that begins the same way, taken
 * from the port's manifest or from a candidate the caller has. Both public functions strip the
 * mark, let startingWith look for a match, and fall back to the shown text when it returns
 * nothing.
 */
#include "details/WholeDescription.h"

#include "formats/PackageInfoParser.h"
#include "formats/PackageSpec.h"

namespace {
const QLatin1String cutMark("...");

QString startingWith(const QStringList &paragraphs, const QString &start)
{
    if (paragraphs.isEmpty())
        return QString();
    // The tool shows the first paragraph; some releases joined them all.
    for (const QString &candidate : {paragraphs.first(), paragraphs.join(QLatin1Char(' '))}) {
        // The joined form serves a cut past the first paragraph: "Fast. Sm" fits "Fast." and
        // "Small." only once they are joined. An equal text is refused, as it would add nothing.
        if (candidate.startsWith(start) && candidate.size() > start.size())
            return candidate;
    }
    return QString();
}
} // namespace

QString wholeDescriptionFrom(const QString &shown, const QString &candidate)
{
    if (!shown.endsWith(cutMark))
        return shown;
    const QString line = candidate.section(QLatin1Char('\n'), 0, 0);
    const QString whole = startingWith({line}, shown.chopped(cutMark.size()));
    return whole.isEmpty() ? shown : whole;
}

QString wholeDescription(const QString &toolRoot, const QString &row, const QString &shown)
{
    if (!shown.endsWith(cutMark))
        return shown;
    const QString start = shown.chopped(cutMark.size());
    const PackageSpec spec = PackageSpec::parse(row);
    const QString feature = spec.features.join(QLatin1Char(','));
    const PackageDetails port = readRegistryPort(toolRoot, spec.name);
    // An empty name is taken as no such port in the registry.
    if (port.name.isEmpty())
        return shown;
    QString whole;
    if (feature.isEmpty()) {
        whole = startingWith(port.description, start);
    } else {
        for (const FeatureInfo &f : port.features) {
            if (f.name == feature)
                whole = startingWith(QStringList{f.description}, start);
        }
    }
    return whole.isEmpty() ? shown : whole;
}

/*
 * Works out where a port comes from in two independent ways and words the result. overlayPortsOf
 * builds the map of overlay ports that servingRegistry consults before it ranks the registries'
 * patterns, while planSource reads the source text of the tool's plan back into the same
 * ServingRegistry type. Both therefore need the same configuration and the same project folder for
 * their results to be comparable. servingText turns either one into text.
 */
#include "formats/ServedBy.h"

#include "app/FileHelpers.h"
#include "formats/GitLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("ServedBy", source);
}

// A port's folder: its vcpkg.json, or the CONTROL file of older ports.
bool isPortFolder(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo::exists(dir.filePath(QStringLiteral("vcpkg.json"))) ||
           QFileInfo::exists(dir.filePath(QStringLiteral("CONTROL")));
}

// An overlay folder that is one port is that port by its manifest's name.
QString portNameIn(const QString &folder)
{
    // An unreadable or oversized manifest, invalid JSON, a missing name, or a port with only a
    // CONTROL file leaves the name empty, and the folder's own name is used.
    const FileRead read = readRegularFile(QDir(folder).filePath(QStringLiteral("vcpkg.json")), 1024 * 1024);
    const QString name =
        read.ok() && !read.cut
            ? QJsonDocument::fromJson(read.bytes).object().value(QStringLiteral("name")).toString()
            : QString();
    return name.isEmpty() ? QFileInfo(folder).fileName() : name;
}

// An absolute path ignores the project folder. Cleaning resolves ".." and drops a trailing slash,
// which the prefix tests in planSource rely on when they add their own.
QString absoluteIn(const QString &projectFolder, const QString &path)
{
    return QDir::cleanPath(QDir(projectFolder).absoluteFilePath(path));
}

bool sameRepository(const QString &a, const QString &b)
{
    // Slashes go before the suffix, so that "repo.git/" and "repo" compare equal; in the other
    // order ".git" would not be at the end yet.
    auto norm = [](QString s) {
        while (s.endsWith(QLatin1Char('/')))
            s.chop(1);
        if (s.endsWith(QLatin1String(".git")))
            s.chop(4);
        return s;
    };
    // A registry without a location matches nothing, not even an empty repository.
    return !a.isEmpty() && norm(a) == norm(b);
}
} // namespace

// Returns the index of the list, not of the pattern within it, and writes matched only when
// something matches.
int bestPatternIndex(const QList<QStringList> &patternLists, const QString &port, QString *matched)
{
    int best = -1;
    int bestRank = -1;
    for (int i = 0; i < patternLists.size(); ++i)
        for (const QString &pattern : patternLists.at(i)) {
            // An exact name outranks every pattern; a longer prefix a shorter; "*" has rank 0.
            int rank = -1;
            // For port "boost-asio" the exact name ranks 11, "boost-asio*" 10, "boost-*" 6 and "*"
            // 0. The extra one keeps the exact name above a prefix of the same length.
            if (pattern == port)
                rank = int(port.size()) + 1;
            else if (pattern.endsWith(QLatin1Char('*')) && port.startsWith(pattern.chopped(1)))
                rank = int(pattern.size()) - 1;
            if (rank > bestRank) { // the first declared wins a tie, as in the tool
                best = i;
                bestRank = rank;
                if (matched)
                    *matched = pattern;
            }
        }
    return best;
}

QHash<QString, QString> overlayPortsOf(const QStringList &folders, const QString &projectFolder)
{
    QHash<QString, QString> ports;
    for (const QString &written : folders) {
        const QString folder = absoluteIn(projectFolder, written);
        if (isPortFolder(folder)) {
            const QString name = portNameIn(folder);
            if (!ports.contains(name))
                ports.insert(name, folder);
            // A folder that is itself a port is not searched for further ports.
            continue;
        }
        const QDir dir(folder);
        // A missing folder lists nothing and so adds no ports, without an error.
        for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!isPortFolder(sub.filePath()))
                continue;
            // In a folder of ports, the tool takes a port by its folder's name.
            if (!ports.contains(sub.fileName()))
                ports.insert(sub.fileName(), QDir::cleanPath(sub.filePath()));
        }
    }
    return ports;
}

ServingRegistry servingRegistry(const RegistryConfiguration &configuration,
                                const QHash<QString, QString> &overlayPorts, const QString &port)
{
    ServingRegistry serving;
    // Overlays are decided before patterns are ranked, so even an exact name in a registry cannot
    // win over them.
    if (overlayPorts.contains(port)) {
        serving.from = ServingRegistry::From::Overlay;
        serving.overlayFolder = overlayPorts.value(port);
        return serving;
    }
    // One list per registry, in declared order, so the index found is also the index into
    // configuration.registries.
    QList<QStringList> patterns;
    for (const RegistryDeclaration &registry : configuration.registries)
        patterns << registry.packages;
    serving.index = bestPatternIndex(patterns, port, &serving.pattern);
    serving.from = serving.index < 0 ? ServingRegistry::From::Default : ServingRegistry::From::Registry;
    if (serving.index < 0)
        serving.pattern.clear();
    return serving;
}

ServingRegistry planSource(const RegistryConfiguration &configuration, const QString &source,
                           const QString &projectFolder)
{
    ServingRegistry serving;
    const RegistryDeclaration &fallback = configuration.defaultRegistry;
    if (source.isEmpty()) {
        // An empty source stands for the builtin registry only; with another default declared, it
        // cannot be attributed.
        serving.from = fallback.kind == RegistryDeclaration::Kind::Builtin ? ServingRegistry::From::Default
                                                                           : ServingRegistry::From::Unknown;
        return serving;
    }
    if (source.startsWith(QLatin1String("git+"))) {
        // The last "@" is the separator, since the repository may hold one too:
        // "git+git@host:r@abc" gives "git@host:r".
        const QString repository = source.mid(4, source.lastIndexOf(QLatin1Char('@')) - 4);
        // As written, or a relative folder as the tool may print it, resolved.
        auto names = [&](const RegistryDeclaration &registry) {
            return registry.kind == RegistryDeclaration::Kind::Git &&
                   (sameRepository(registry.location, repository) ||
                    sameRepository(reachableLocation(projectFolder, registry.location), repository));
        };
        for (int i = 0; i < configuration.registries.size(); ++i)
            if (names(configuration.registries.at(i))) {
                // The pattern stays empty, as the source does not tell which one matched; equality
                // of ServingRegistry leaves the pattern out.
                serving.from = ServingRegistry::From::Registry;
                serving.index = i;
                return serving;
            }
        serving.from = names(fallback) ? ServingRegistry::From::Default : ServingRegistry::From::Unknown;
        return serving;
    }
    const QString folder = QDir::cleanPath(source);
    for (int i = 0; i < configuration.registries.size(); ++i) {
        const RegistryDeclaration &registry = configuration.registries.at(i);
        // The added slash makes the match end at a folder boundary: "/srv/reg" does not claim
        // "/srv/registry/zlib".
        if (registry.kind == RegistryDeclaration::Kind::Filesystem &&
            folder.startsWith(absoluteIn(projectFolder, registry.location) + QLatin1Char('/'))) {
            serving.from = ServingRegistry::From::Registry;
            serving.index = i;
            return serving;
        }
    }
    // Tested after the declared registries, so one of them wins if both contain the folder.
    // From::Default is the struct's initial value.
    if (fallback.kind == RegistryDeclaration::Kind::Filesystem &&
        folder.startsWith(absoluteIn(projectFolder, fallback.location) + QLatin1Char('/')))
        return serving; // the default's
    // Any other folder is an overlay's port.
    serving.from = ServingRegistry::From::Overlay;
    // Cleaned like the paths from overlayPortsOf, because equality compares overlay folders as
    // text.
    serving.overlayFolder = folder;
    return serving;
}

QString servingText(const RegistryConfiguration &configuration, const ServingRegistry &serving)
{
    switch (serving.from) {
    case ServingRegistry::From::Overlay:
        return text("overlay %1").arg(QDir::toNativeSeparators(serving.overlayFolder));
    case ServingRegistry::From::Registry: {
        // QList::value gives a default-built registry for an index out of range, where at() would
        // assert. The pattern is empty for results of planSource.
        const QString title = registryTitle(configuration.registries.value(serving.index));
        return serving.pattern.isEmpty() ? title : text("%1, by \"%2\"").arg(title, serving.pattern);
    }
    case ServingRegistry::From::Default:
        return text("default: %1").arg(registryTitle(configuration.defaultRegistry));
    case ServingRegistry::From::Unknown:
        break;
    }
    return text("a registry the configuration does not declare");
}

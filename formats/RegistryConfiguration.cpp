/*
 * Turns a project's manifest and its optional separate configuration into one
 * RegistryConfiguration, and words registries for display. readRegistryConfiguration loads both
 * files under a size limit and passes their bytes to parseRegistryConfiguration, which chooses the
 * declaring object and maps each registry through declarationOf. Trouble travels two ways: error
 * ends the work early and leaves later fields at their defaults, while problems collects unknown
 * members and lets parsing go on. A caller therefore has to look at error before it relies on the
 * registries or overlays.
 */
#include "formats/RegistryConfiguration.h"

#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("RegistryConfiguration", source);
}

// In bytes, 4194304, applied to each file separately. A file that exceeds it ends in an error, so
// a truncated text is not parsed.
constexpr qint64 configurationLimit = 4 * 1024 * 1024;

// The members the tool documents; "$…" members are comments to it.
const QStringList configurationMembers{QStringLiteral("default-registry"),
                                       QStringLiteral("registries"),
                                       QStringLiteral("overlay-ports"),
                                       QStringLiteral("overlay-triplets"),
                                       QStringLiteral("message"),
                                       QStringLiteral("warning"),
                                       QStringLiteral("error"),
                                       QStringLiteral("settings"),
                                       QStringLiteral("apply"),
                                       QStringLiteral("requires"),
                                       QStringLiteral("demands")};
const QStringList registryMembers{QStringLiteral("kind"),       QStringLiteral("baseline"),
                                  QStringLiteral("repository"), QStringLiteral("reference"),
                                  QStringLiteral("path"),       QStringLiteral("packages"),
                                  QStringLiteral("name"),       QStringLiteral("location")};

// Findings are appended, not fatal, and the comparison is case-sensitive: "Baseline" is reported,
// "baseline" is not.
void noteUnknown(const QJsonObject &object, const QStringList &known, const QString &where,
                 QStringList *problems)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!it.key().startsWith(QLatin1Char('$')) && !known.contains(it.key()))
            *problems << text("%1 has a member this program does not know: \"%2\"").arg(where, it.key());
}

// A missing or non-array value gives an empty list, and elements that are no strings are dropped
// silently: ["a", 3, "b"] becomes a, b.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        if (v.isString())
            list << v.toString();
    return list;
}

// A registry without a "kind" becomes Other with an empty kindText, not Builtin, although Builtin
// is the struct's initial value.
RegistryDeclaration declarationOf(const QJsonObject &o, const QString &where, QStringList *problems)
{
    noteUnknown(o, registryMembers, where, problems);
    RegistryDeclaration registry;
    registry.kindText = o.value(QStringLiteral("kind")).toString();
    if (registry.kindText == QLatin1String("builtin"))
        registry.kind = RegistryDeclaration::Kind::Builtin;
    else if (registry.kindText == QLatin1String("git"))
        registry.kind = RegistryDeclaration::Kind::Git;
    else if (registry.kindText == QLatin1String("filesystem"))
        registry.kind = RegistryDeclaration::Kind::Filesystem;
    else if (registry.kindText == QLatin1String("artifact"))
        registry.kind = RegistryDeclaration::Kind::Artifact;
    else
        registry.kind = RegistryDeclaration::Kind::Other;
    // The kind must be settled before this, as it decides which member holds the location. For
    // builtin and unknown kinds "repository" is read too, and is simply empty when absent.
    registry.location =
        o.value(registry.kind == RegistryDeclaration::Kind::Filesystem ? QStringLiteral("path")
                                                                       : QStringLiteral("repository"))
            .toString();
    // Replaces the "repository" value read just above, since an artifact registry keeps its place
    // in "location".
    if (registry.kind == RegistryDeclaration::Kind::Artifact)
        registry.location = o.value(QStringLiteral("location")).toString();
    registry.reference = o.value(QStringLiteral("reference")).toString();
    registry.baseline = o.value(QStringLiteral("baseline")).toString();
    registry.packages = strings(o.value(QStringLiteral("packages")));
    return registry;
}

// Whether the text holds a // or /* comment outside its strings.
bool jsonHasComments(const QByteArray &bytes)
{
    // Tracks whether the scan stands inside a string, so that the "//" of a quoted URL does not
    // count as a comment.
    bool inString = false;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (inString) {
            // The character after a backslash is skipped, otherwise an escaped quote would end the
            // string too early and the rest would be read inside out.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && i + 1 < bytes.size() && (bytes.at(i + 1) == '/' || bytes.at(i + 1) == '*')) {
            return true;
        }
    }
    return false;
}

// Parses bytes as a JSON object; error says why not, comments named as such.
QJsonObject objectOf(const QByteArray &bytes, const QString &name, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    // Qt's parser rejects comments with a general syntax error, so they are looked for first to
    // give the more useful reason. This runs only once parsing has failed or given something other
    // than an object.
    if (jsonHasComments(bytes))
        *error = text("%1 has comments: this program writes only plain JSON, so it leaves the file alone")
                     .arg(name);
    else if (parseError.error != QJsonParseError::NoError)
        *error = text("%1 is no valid JSON: %2 (at byte %3)")
                     .arg(name, parseError.errorString())
                     .arg(parseError.offset);
    else
        *error = text("%1 is no JSON object").arg(name);
    // An empty object is also what a valid "{}" gives, so callers tell failure by error, not by
    // this value.
    return QJsonObject();
}
} // namespace

RegistryConfiguration parseRegistryConfiguration(const QByteArray &manifestBytes,
                                                 const QByteArray &configurationFile,
                                                 const QString &projectFolder)
{
    RegistryConfiguration configuration;
    const QDir project(projectFolder);
    // The manifest is parsed first even when a separate file exists: it may hold the configuration
    // itself, and it supplies the builtin baseline.
    const QJsonObject manifest = objectOf(manifestBytes, QStringLiteral("vcpkg.json"), &configuration.error);
    if (!configuration.error.isEmpty())
        return configuration;
    QJsonObject object;
    QString where;
    // The embedded member wins, and configurationFile is then not looked at. Presence is what
    // counts: a null member still enters this branch and ends in the error below.
    if (manifest.contains(QStringLiteral("vcpkg-configuration"))) {
        configuration.inManifest = true;
        configuration.declared = true;
        configuration.file = project.filePath(QStringLiteral("vcpkg.json"));
        where = QStringLiteral("vcpkg.json's \"vcpkg-configuration\"");
        // Without this check toObject would turn a wrong type into an empty object, which reads
        // like a configuration with nothing in it.
        if (!manifest.value(QStringLiteral("vcpkg-configuration")).isObject()) {
            configuration.error = text("%1 is no object").arg(where);
            return configuration;
        }
        object = manifest.value(QStringLiteral("vcpkg-configuration")).toObject();
    } else {
        configuration.file = project.filePath(QStringLiteral("vcpkg-configuration.json"));
        where = QStringLiteral("vcpkg-configuration.json");
        // Null means no file, empty means a file without content. The first leaves object empty
        // and falls through to the defaults; the second counts as declared and fails as JSON.
        if (!configurationFile.isNull()) {
            configuration.declared = true;
            object = objectOf(configurationFile, where, &configuration.error);
            if (!configuration.error.isEmpty())
                return configuration;
        }
    }
    noteUnknown(object, configurationMembers, where, &configuration.problems);
    // Three outcomes: an object is a declared default, an explicit null declares that there is
    // none, and a missing member falls back to the builtin registry.
    const QJsonValue defaultValue = object.value(QStringLiteral("default-registry"));
    if (defaultValue.isObject()) {
        configuration.defaultDeclared = true;
        configuration.defaultRegistry = declarationOf(
            defaultValue.toObject(), where + QStringLiteral(" default-registry"), &configuration.problems);
    } else if (defaultValue.isNull() && object.contains(QStringLiteral("default-registry"))) {
        configuration.defaultDeclared = true;
        configuration.defaultRegistry.kind = RegistryDeclaration::Kind::None;
    } else {
        // The kind is already Builtin from the struct's initial value; only its text and the
        // manifest's baseline need filling in.
        configuration.defaultRegistry.kindText = QStringLiteral("builtin");
        configuration.defaultRegistry.baseline =
            manifest.value(QStringLiteral("builtin-baseline")).toString();
    }
    // An entry that is no object is still appended, as kind Other, so positions in the list stay
    // equal to those in the JSON array and to the number in registries[0].
    const QJsonArray registries = object.value(QStringLiteral("registries")).toArray();
    for (int i = 0; i < registries.size(); ++i)
        configuration.registries << declarationOf(registries.at(i).toObject(),
                                                  QStringLiteral("%1 registries[%2]").arg(where).arg(i),
                                                  &configuration.problems);
    configuration.overlayPorts = strings(object.value(QStringLiteral("overlay-ports")));
    configuration.overlayTriplets = strings(object.value(QStringLiteral("overlay-triplets")));
    return configuration;
}

RegistryConfiguration readRegistryConfiguration(const QString &projectFolder)
{
    const QDir project(projectFolder);
    // The manifest is required: failing to read it ends here, whereas an absent configuration file
    // is accepted below.
    const FileRead manifest =
        readRegularFile(project.filePath(QStringLiteral("vcpkg.json")), configurationLimit);
    if (!manifest.ok() || manifest.cut) {
        RegistryConfiguration configuration;
        configuration.error = text("vcpkg.json cannot be read: %1")
                                  .arg(manifest.cut ? text("it is too large") : manifest.problem);
        return configuration;
    }
    const QString path = project.filePath(QStringLiteral("vcpkg-configuration.json"));
    QByteArray configuration;
    // Tells an absent file, which leaves the bytes null, from one that exists but cannot be read,
    // which is an error.
    if (QFileInfo::exists(path)) {
        const FileRead file = readRegularFile(path, configurationLimit);
        if (!file.ok() || file.cut) {
            RegistryConfiguration failed;
            failed.error = text("vcpkg-configuration.json cannot be read: %1")
                               .arg(file.cut ? text("it is too large") : file.problem);
            return failed;
        }
        // Keeps an existing empty file from looking absent, because the parser tells the two apart
        // by isNull.
        configuration = file.bytes.isNull() ? QByteArray("") : file.bytes;
    }
    RegistryConfiguration read = parseRegistryConfiguration(manifest.bytes, configuration, projectFolder);
    // Parsing does not set bytes, so they are attached here, from whichever file holds the
    // declaration. They stay null when neither does.
    read.bytes = read.inManifest ? manifest.bytes : configuration;
    return read;
}

QString registryKindText(const RegistryDeclaration &registry)
{
    // None carries no written kind and needs a word of its own. Kinds under default show the
    // project's spelling, so an unknown kind appears as it was typed.
    switch (registry.kind) {
    case RegistryDeclaration::Kind::None:
        return text("none");
    case RegistryDeclaration::Kind::Builtin:
        return QStringLiteral("builtin");
    default:
        return registry.kindText;
    }
}

QString registryTitle(const RegistryDeclaration &registry)
{
    QString title = registryKindText(registry);
    // Returns before location and reference are added. Other kinds append only what they have: git
    // with "/srv/r" and no reference gives "git /srv/r".
    if (registry.kind == RegistryDeclaration::Kind::Builtin)
        return text("the tool's own registry");
    if (!registry.location.isEmpty())
        title += QLatin1Char(' ') + registry.location;
    if (!registry.reference.isEmpty())
        title += QStringLiteral(" (") + registry.reference + QLatin1Char(')');
    return title;
}

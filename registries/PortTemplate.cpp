/*
 * Turns a PortDraft into the two files of a new port, vcpkg.json and portfile.cmake, by putting
 * text together. writeNewPort() checks the draft first, then makes the folder and writes both; the
 * two generators check nothing themselves and rely on that order. Values from the draft pass
 * through the JSON or CMake quoting helpers, except the reference, which must be a commit hash by
 * then.
 */
#include "registries/PortTemplate.h"

#include "app/FileHelpers.h"
#include "formats/RegistryRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("PortTemplate", source);
}

// QJsonDocument takes an array or object, not a lone string, so the value is wrapped in an array
// and the brackets are cut off: a"b becomes ["a\"b"] and then "a\"b", quotes included.
QByteArray jsonString(const QString &value)
{
    QByteArray quoted = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return quoted.mid(1, quoted.size() - 2);
}

// value inside a CMake quoted argument: no variable is expanded, no quote ends it.
QByteArray cmakeEscaped(const QString &value)
{
    // Inside quotes a ";" is plain text; escaped, "\\;" would reach vcpkg_from_git's parsed arguments
    // with its backslash.
    QString escaped;
    for (const QChar c : value) {
        // One pass over the characters, so an added backslash is not escaped again: a$b becomes
        // a\$b.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('@'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped.toUtf8();
}

QByteArray cmakeString(const QString &value)
{
    return '"' + cmakeEscaped(value) + '"';
}

// Any kind but the folder one counts as git, a newly added kind included.
bool fromGit(const PortDraft &draft)
{
    return draft.kind != PortDraft::Kind::HeaderOnlyFromFolder;
}
} // namespace

// Returns the first problem found, or an empty string when the draft can be written.
QString portDraftProblem(const PortDraft &draft)
{
    if (const QString problem = portNameProblem(draft.name); !problem.isEmpty())
        return problem;
    // Passes 1.2.10 but not 1.2-rc1 or 1..2, as the manifest's "version" member takes only
    // dot-separated numbers.
    static const QRegularExpression relaxed(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    if (!relaxed.match(draft.version).hasMatch())
        return text("\"%1\" is no version of dot-separated numbers (1.0.0)").arg(draft.version);
    for (const QString &field :
         {draft.description, draft.homepage, draft.license, draft.source, draft.reference, draft.licenseFile})
        if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
            return text("a field holds a line break");
    if (draft.source.trimmed().isEmpty())
        return fromGit(draft) ? text("the repository's URL is missing")
                              : text("the source folder is missing");
    if (fromGit(draft) && !isCommitHash(draft.reference))
        return text("vcpkg_from_git needs the commit to build: 40 hex digits");
    // The path is written into the portfile as it is, where a relative one would depend on the
    // folder the script runs in.
    if (!fromGit(draft) && !QDir::isAbsolutePath(draft.source))
        return text("the source folder must be a full path");
    if (draft.licenseFile.contains(QLatin1String("..")) || QDir::isAbsolutePath(draft.licenseFile))
        return text("the license file is a path in the source");
    return QString();
}

// Each optional member is left out when empty and otherwise ends in a comma and a line break. For
// the kinds without dependencies chop(2) removes exactly those two characters from the last
// member, and the closing text brings the line break back. Name and version are always there, so
// there is always a comma to cut.
QByteArray portManifestJson(const PortDraft &draft)
{
    // Members in the order format-manifest keeps them.
    QByteArray json =
        "{\n  \"name\": " + jsonString(draft.name) + ",\n  \"version\": " + jsonString(draft.version) + ",\n";
    if (!draft.description.isEmpty())
        json += "  \"description\": " + jsonString(draft.description) + ",\n";
    if (!draft.homepage.isEmpty())
        json += "  \"homepage\": " + jsonString(draft.homepage) + ",\n";
    if (!draft.license.isEmpty())
        json += "  \"license\": " + jsonString(draft.license) + ",\n";
    if (draft.kind == PortDraft::Kind::CMakeLibraryFromGit)
        json +=
            "  \"dependencies\": [\n    {\n      \"name\": \"vcpkg-cmake\",\n      \"host\": true\n    },\n"
            "    {\n      \"name\": \"vcpkg-cmake-config\",\n      \"host\": true\n    }\n  ]\n";
    else
        json.chop(2); // the last member's comma
    return json + (draft.kind == PortDraft::Kind::CMakeLibraryFromGit ? "}\n" : "\n}\n");
}

QByteArray portfileCmake(const PortDraft &draft)
{
    QByteArray cmake;
    // The reference goes in unquoted because portDraftProblem() lets only a commit hash through
    // for git drafts.
    if (fromGit(draft))
        cmake += "vcpkg_from_git(\n    OUT_SOURCE_PATH SOURCE_PATH\n    URL " + cmakeString(draft.source) +
                 "\n    REF " + draft.reference.toLatin1() + "\n)\n\n";
    else
        cmake += "set(SOURCE_PATH " + cmakeString(QDir::fromNativeSeparators(draft.source)) + ")\n\n";
    if (draft.kind == PortDraft::Kind::CMakeLibraryFromGit) {
        // These functions come from the vcpkg-cmake and vcpkg-cmake-config host dependencies,
        // which portManifestJson() lists for this same kind; the two conditions have to change
        // together.
        cmake += "vcpkg_cmake_configure(SOURCE_PATH \"${SOURCE_PATH}\")\nvcpkg_cmake_install()\n"
                 "vcpkg_cmake_config_fixup()\n\n"
                 "file(REMOVE_RECURSE \"${CURRENT_PACKAGES_DIR}/debug/include\")\n";
    } else {
        // The slash after include copies the folder's contents; without it the headers would land
        // in include/include.
        cmake +=
            "# Headers only: nothing to build.\nset(VCPKG_BUILD_TYPE release)\n"
            "file(INSTALL \"${SOURCE_PATH}/include/\" DESTINATION \"${CURRENT_PACKAGES_DIR}/include\")\n";
    }
    // Only the license path is escaped: ${SOURCE_PATH} has to stay a variable for CMake to expand.
    cmake +=
        "vcpkg_install_copyright(FILE_LIST \"${SOURCE_PATH}/" + cmakeEscaped(draft.licenseFile) + "\")\n";
    return cmake;
}

// error must not be null, since the refusals write through it directly.
bool writeNewPort(const QString &portsFolder, const PortDraft &draft, QString *error)
{
    if (const QString problem = portDraftProblem(draft); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    const QString folder = QDir(portsFolder).filePath(draft.name);
    if (QFileInfo::exists(folder)) {
        *error = text("%1 exists already: a new port is never written over one")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Makes missing parent folders too, so portsFolder need not exist yet.
    if (!QDir().mkpath(folder)) {
        *error = text("%1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // The portfile is written only after the manifest succeeded, so error tells of the first write
    // that failed.
    return writeFileAtomically(QDir(folder).filePath(QStringLiteral("vcpkg.json")), portManifestJson(draft),
                               error) &&
           writeFileAtomically(QDir(folder).filePath(QStringLiteral("portfile.cmake")), portfileCmake(draft),
                               error);
}

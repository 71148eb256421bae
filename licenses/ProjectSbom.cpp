#include "licenses/ProjectSbom.h"

#include "app/FileHelpers.h"
#include "licenses/PackageLicenses.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {
// Free functions have no tr(), so the translation context is named by hand here.
QString text(const char *source)
{
    return QCoreApplication::translate("ProjectSbom", source);
}

const QString noAssertion = QStringLiteral("NOASSERTION");

// SPDX identifiers are letters, digits, dots and dashes.
QString idPart(const QString &name)
{
    // The plus makes a whole run of other characters one dash: "c++_x:y" becomes "c-x-y".
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9.\\-]+"));
    QString id = name;
    return id.replace(other, QStringLiteral("-"));
}

// Reads from left to right: with DEPENDS_ON, "from" is the package that needs "to".
QJsonObject relationship(const QString &from, const char *type, const QString &to)
{
    return {{QStringLiteral("spdxElementId"), from},
            {QStringLiteral("relationshipType"), QLatin1String(type)},
            {QStringLiteral("relatedSpdxElement"), to}};
}

// The copyright lines of a license file, for scanners that read copyrightText.
QString copyrightLines(const QString &copyright)
{
    static const QRegularExpression line(QStringLiteral("^\\s*(copyright\\b|\\(c\\)|\u00a9).*$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    QStringList lines;
    // A line repeated in the file is kept once, and the limit of 50 counts the lines kept, not the
    // matches.
    for (auto it = line.globalMatch(copyright); it.hasNext() && lines.size() < 50;) {
        const QString found = it.next().captured().trimmed();
        if (!lines.contains(found))
            lines << found;
    }
    return lines.isEmpty() ? noAssertion : lines.join(QLatin1Char('\n'));
}

// The tool's own document of one package: its port's entry and every file it lists.
struct ToolDocument
{
    QJsonObject port;
    QList<QJsonObject> files;
    QString problem;
};

ToolDocument readToolDocument(const QString &installedRoot, const InstalledPackage &package)
{
    ToolDocument document;
    const QString path =
        QDir(installedRoot)
            .filePath(QStringLiteral("%1/share/%2/vcpkg.spdx.json").arg(package.triplet, package.name));
    const QJsonObject json = readJsonObject(path, fileBytesLimit, &document.problem);
    if (!document.problem.isEmpty())
        return document;
    for (const QJsonValue &value : json.value(QStringLiteral("packages")).toArray())
        if (value.toObject().value(QStringLiteral("SPDXID")).toString() == QLatin1String("SPDXRef-port"))
            document.port = value.toObject();
    if (document.port.isEmpty()) {
        document.problem = text("%1 names no port").arg(QDir::toNativeSeparators(path));
        return document;
    }
    for (const QJsonValue &value : json.value(QStringLiteral("files")).toArray())
        if (value.isObject() && value.toObject().value(QStringLiteral("checksums")).isArray())
            document.files << value.toObject();
    return document;
}

// A missing member, one that is not a string and an empty string all give otherwise, because
// toString() returns an empty string for the first two.
QString stringOr(const QJsonObject &object, const char *member, const QString &otherwise)
{
    const QString value = object.value(QLatin1String(member)).toString();
    return value.isEmpty() ? otherwise : value;
}

// Takes the first reference of type purl, or gives an empty string when there is none. Used both
// on the tool's port entry when writing and on package entries when reading back.
QString purlOf(const QJsonObject &port)
{
    for (const QJsonValue &value : port.value(QStringLiteral("externalRefs")).toArray()) {
        const QJsonObject ref = value.toObject();
        if (ref.value(QStringLiteral("referenceType")).toString() == QLatin1String("purl"))
            return ref.value(QStringLiteral("referenceLocator")).toString();
    }
    return QString();
}

QStringList licenseRefs(const QString &expression)
{
    QStringList refs;
    for (const QString &id : licenseIds(expression))
        if (id.startsWith(QLatin1String("LicenseRef-")))
            refs << id;
    return refs;
}
} // namespace

// The notes list is written to without a check, so it must not be null. Nothing here fails as a
// whole: what is lacking for one package is noted and the other packages are still written.
QByteArray projectSbom(const SbomRequest &request, const InstalledStatus &status, QStringList *notes)
{
    const QString rootId = QStringLiteral("SPDXRef-root");
    QJsonArray packages, files, relationships, extracted;
    QSet<QString> refsWritten;
    // Filled for all packages before any relationship is written, so a package can point to one
    // that comes later in the list.
    QHash<QString, QString> idOf; // "zlib:x64-linux" → its SPDXID
    for (const InstalledPackage &package : status.packages)
        idOf.insert(package.key(), QStringLiteral("SPDXRef-package-") +
                                       idPart(package.name + QLatin1Char('-') + package.triplet));

    // The root has no tool document behind it, so only the request speaks for it; it lists no
    // files of its own, hence filesAnalyzed false. It goes in before the installed packages, and
    // readSbom keeps that order.
    QJsonObject root{{QStringLiteral("name"), request.rootName},
                     {QStringLiteral("SPDXID"), rootId},
                     {QStringLiteral("downloadLocation"), noAssertion},
                     {QStringLiteral("filesAnalyzed"), false},
                     {QStringLiteral("licenseConcluded"), noAssertion},
                     {QStringLiteral("licenseDeclared"),
                      request.rootLicense.isEmpty() ? noAssertion : request.rootLicense},
                     {QStringLiteral("copyrightText"), noAssertion}};
    if (!request.rootVersion.isEmpty())
        root.insert(QStringLiteral("versionInfo"), request.rootVersion);
    packages.append(root);
    relationships.append(relationship(QStringLiteral("SPDXRef-DOCUMENT"), "DESCRIBES", rootId));

    // What the root depends on: the names asked for, else what no other package depends on.
    QSet<QString> dependedOn;
    // Dependencies are held as keys with their triplet, like those of idOf. If app needs zlib and
    // nothing was asked for, zlib lands in this set and the root depends on app alone.
    for (const InstalledPackage &package : status.packages)
        for (const QString &dependency : package.depends)
            dependedOn.insert(dependency);
    for (const InstalledPackage &package : status.packages) {
        // Asked names carry no triplet, so asking for zlib links the root to zlib in each triplet
        // it is installed for.
        const bool top = request.asked.isEmpty() ? !dependedOn.contains(package.key())
                                                 : request.asked.contains(package.name);
        if (top)
            relationships.append(relationship(rootId, "DEPENDS_ON", idOf.value(package.key())));
    }

    for (const InstalledPackage &package : status.packages) {
        const QString id = idOf.value(package.key());
        const ToolDocument document = readToolDocument(request.installedRoot, package);
        const PackageLicense license = readPackageLicense(request.installedRoot, package.key());
        QString purl = purlOf(document.port);
        if (purl.isEmpty())
            purl = QStringLiteral("pkg:generic/%1@%2")
                       .arg(package.name, QString::fromLatin1(QUrl::toPercentEncoding(package.version)));
        QJsonObject entry{
            {QStringLiteral("name"), package.name},
            {QStringLiteral("SPDXID"), id},
            {QStringLiteral("versionInfo"), package.version},
            {QStringLiteral("downloadLocation"), stringOr(document.port, "downloadLocation", noAssertion)},
            {QStringLiteral("licenseConcluded"), stringOr(document.port, "licenseConcluded", noAssertion)},
            {QStringLiteral("licenseDeclared"), stringOr(document.port, "licenseDeclared", noAssertion)},
            {QStringLiteral("externalRefs"),
             QJsonArray{QJsonObject{{QStringLiteral("referenceCategory"), QStringLiteral("PACKAGE-MANAGER")},
                                    {QStringLiteral("referenceType"), QStringLiteral("purl")},
                                    {QStringLiteral("referenceLocator"), purl}}}}};
        const QString toolCopyright = stringOr(document.port, "copyrightText", noAssertion);
        entry.insert(QStringLiteral("copyrightText"),
                     toolCopyright != noAssertion ? toolCopyright : copyrightLines(license.copyright));
        // Optional members: they are left out when the tool has none, not filled with NOASSERTION.
        for (const char *member : {"homepage", "description", "supplier"})
            if (document.port.value(QLatin1String(member)).isString())
                entry.insert(QLatin1String(member), document.port.value(QLatin1String(member)));
        QString comment = text("vcpkg package %1").arg(package.key());
        // The problem is told twice: in the entry's comment for whoever reads the document, and in
        // the notes for whoever exports it.
        if (!document.problem.isEmpty()) {
            comment +=
                QStringLiteral(". ") + text("Its license is not declared here: %1").arg(document.problem);
            entry.insert(QStringLiteral("filesAnalyzed"), false);
            *notes << QStringLiteral("%1: %2").arg(package.key(), document.problem);
        }
        entry.insert(QStringLiteral("comment"), comment);
        packages.append(entry);

        for (const QString &field : {QStringLiteral("licenseConcluded"), QStringLiteral("licenseDeclared")})
            for (const QString &ref : licenseRefs(entry.value(field).toString())) {
                // The set spans all packages and both license fields, so a ref is described once,
                // with the text of the first package that names it.
                if (refsWritten.contains(ref))
                    continue;
                refsWritten.insert(ref);
                // The name is what follows "LicenseRef-", which is 11 characters long:
                // LicenseRef-foo is named foo.
                extracted.append(QJsonObject{
                    {QStringLiteral("licenseId"), ref},
                    {QStringLiteral("extractedText"),
                     license.copyright.trimmed().isEmpty() ? noAssertion : copyrightText(license)},
                    {QStringLiteral("name"), ref.mid(11)}});
            }

        for (const QString &dependency : package.depends) {
            // An unknown key gives an empty id. Such a dependency is noted instead of linked,
            // since the relationship would point to an element the document does not hold.
            const QString to = idOf.value(dependency);
            if (to.isEmpty())
                *notes << text("%1 depends on %2, which is not installed").arg(package.key(), dependency);
            else
                relationships.append(relationship(id, "DEPENDS_ON", to));
        }
        // Each file the tool listed, under a name of this document's own.
        for (QJsonObject file : document.files) {
            const QString fileId = QStringLiteral("%1-%2").arg(
                id, file.value(QStringLiteral("SPDXID")).toString().remove(QStringLiteral("SPDXRef-")));
            file.insert(QStringLiteral("SPDXID"), idPart(fileId));
            files.append(file);
            relationships.append(relationship(id, "CONTAINS", idPart(fileId)));
        }
    }

    // The unique id keeps the namespaces of two exports of one project apart. The Z in the time
    // format is a literal letter, so the conversion to UTC before it is what makes it true.
    QJsonObject sbom{
        {QStringLiteral("spdxVersion"), QStringLiteral("SPDX-2.3")},
        {QStringLiteral("dataLicense"), QStringLiteral("CC0-1.0")},
        {QStringLiteral("SPDXID"), QStringLiteral("SPDXRef-DOCUMENT")},
        {QStringLiteral("name"), request.rootName},
        {QStringLiteral("documentNamespace"),
         QStringLiteral("https://spdx.org/spdxdocs/%1-%2").arg(idPart(request.rootName), request.uniqueId)},
        {QStringLiteral("creationInfo"),
         QJsonObject{{QStringLiteral("creators"), QJsonArray{QStringLiteral("Tool: ") + request.creator}},
                     {QStringLiteral("created"),
                      request.created.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))}}},
        {QStringLiteral("packages"), packages},
        {QStringLiteral("relationships"), relationships}};
    // Empty lists are left out of the document altogether.
    if (!files.isEmpty())
        sbom.insert(QStringLiteral("files"), files);
    if (!extracted.isEmpty())
        sbom.insert(QStringLiteral("hasExtractedLicensingInfos"), extracted);
    return QJsonDocument(sbom).toJson(QJsonDocument::Indented);
}

// Works in three steps: packages into a list, ids to names, then relationships. Check problem
// first; the early returns leave everything else empty.
SbomContents readSbom(const QByteArray &json)
{
    SbomContents contents;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Harmless before the checks: a document that failed to parse or holds an array gives an empty
    // object.
    const QJsonObject sbom = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        contents.problem =
            error.error != QJsonParseError::NoError ? error.errorString() : text("not a JSON object");
        return contents;
    }
    if (sbom.value(QStringLiteral("spdxVersion")).toString() != QLatin1String("SPDX-2.3")) {
        contents.problem = text("not an SPDX 2.3 document");
        return contents;
    }
    // Holds positions rather than pointers, because the list may move its entries while it grows.
    QHash<QString, int> at;
    for (const QJsonValue &value : sbom.value(QStringLiteral("packages")).toArray()) {
        const QJsonObject entry = value.toObject();
        SbomPackage package;
        package.spdxId = entry.value(QStringLiteral("SPDXID")).toString();
        package.name = entry.value(QStringLiteral("name")).toString();
        package.version = entry.value(QStringLiteral("versionInfo")).toString();
        package.licenseConcluded = entry.value(QStringLiteral("licenseConcluded")).toString();
        package.licenseDeclared = entry.value(QStringLiteral("licenseDeclared")).toString();
        package.purl = purlOf(entry);
        at.insert(package.spdxId, int(contents.packages.size()));
        contents.packages << package;
    }
    QHash<QString, QString> nameOf;
    for (const SbomPackage &package : qAsConst(contents.packages))
        nameOf.insert(package.spdxId, package.name);
    // Relationships whose source package is unknown, and dependencies on an unknown id, are
    // skipped without a message.
    for (const QJsonValue &value : sbom.value(QStringLiteral("relationships")).toArray()) {
        const QJsonObject link = value.toObject();
        const QString from = link.value(QStringLiteral("spdxElementId")).toString();
        const QString type = link.value(QStringLiteral("relationshipType")).toString();
        const QString to = link.value(QStringLiteral("relatedSpdxElement")).toString();
        // The files array itself is never read: a package's file count is the number of its
        // CONTAINS relationships, whatever they point to.
        if (type == QLatin1String("DESCRIBES") && from == QLatin1String("SPDXRef-DOCUMENT"))
            contents.root = nameOf.value(to);
        else if (type == QLatin1String("DEPENDS_ON") && at.contains(from) && nameOf.contains(to))
            contents.packages[at.value(from)].dependsOn << nameOf.value(to);
        else if (type == QLatin1String("CONTAINS") && at.contains(from))
            ++contents.packages[at.value(from)].files;
    }
    // Also reached when the described id matches no package or one without a name. The packages
    // already read stay in the result.
    if (contents.root.isEmpty())
        contents.problem = text("the document describes no package");
    return contents;
}

/*
 * Rebuilds the list of installed packages from the tool's status database. readInstalledStatus
 * collects the files in order, paragraphsOf splits each into paragraphs of fields, and
 * parseInstalledStatus keeps the last paragraph for each package and feature before it builds the
 * packages. The order of the files therefore decides the result. What cannot be read becomes a
 * problem text beside the packages, and reading goes on.
 */
#include "formats/InstalledStatus.h"

#include "app/FileHelpers.h"
#include "formats/Baseline.h"
#include "formats/PackageSpec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("InstalledStatus", source);
}

using Paragraph = QMap<QString, QString>;

// "Name: value" lines; a line that starts with a space goes on the field before (a long description).
QList<Paragraph> paragraphsOf(const QByteArray &bytes, QStringList *problems)
{
    QList<Paragraph> paragraphs;
    Paragraph current;
    QString last;
    const QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A blank line ends the paragraph; several in a row add no empty ones.
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                paragraphs << current;
            current.clear();
            last.clear();
            continue;
        }
        // Such a line needs a field before it in the same paragraph. Without one it is read as a
        // field of its own, or reported.
        if ((line.startsWith(' ') || line.startsWith('\t')) && !last.isEmpty()) {
            current[last] += QLatin1Char('\n') + QString::fromUtf8(line.trimmed());
            continue;
        }
        // Only the first colon divides, so "Depends: zlib:x64-linux" keeps "zlib:x64-linux" whole
        // as the value.
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            problems->append(text("a line that is no field: %1").arg(QString::fromUtf8(line.left(80))));
            continue;
        }
        last = QString::fromUtf8(line.left(colon)).trimmed();
        current.insert(last, QString::fromUtf8(line.mid(colon + 1)).trimmed());
    }
    // The last paragraph need not be followed by a blank line.
    if (!current.isEmpty())
        paragraphs << current;
    return paragraphs;
}
} // namespace

InstalledStatus parseInstalledStatus(const QList<QByteArray> &files)
{
    InstalledStatus status;
    // By "name:triplet" then feature ("" for the package itself): the last word on each.
    QMap<QString, QMap<QString, Paragraph>> byPackage;
    // The map sorts by key, so the order of first mention is kept apart.
    QStringList order;
    for (const QByteArray &file : files)
        for (const Paragraph &paragraph : paragraphsOf(file, &status.problems)) {
            const QString name = paragraph.value(QStringLiteral("Package"));
            const QString triplet = paragraph.value(QStringLiteral("Architecture"));
            if (name.isEmpty() || triplet.isEmpty() || !paragraph.contains(QStringLiteral("Status"))) {
                status.problems << text("a paragraph without Package, Architecture or Status (%1)")
                                       .arg(name.isEmpty() ? text("no name") : name);
                continue;
            }
            // Must have the form of InstalledPackage::key(), which is compared with dependencies
            // written the same way.
            const QString key = name + QLatin1Char(':') + triplet;
            if (!byPackage.contains(key))
                order << key;
            // The whole paragraph is replaced, not merged: a later one with "purge ok
            // not-installed" leaves nothing of an earlier "install ok installed".
            byPackage[key][paragraph.value(QStringLiteral("Feature"))] = paragraph;
        }
    for (const QString &key : qAsConst(order)) {
        const QMap<QString, Paragraph> &paragraphs = byPackage[key];
        const Paragraph core = paragraphs.value(QString());
        // The blank before "installed" matters: "not-installed" and "half-installed" end in the
        // same word but not in " installed". A package with feature paragraphs only has an empty
        // status here and is skipped as well.
        if (!core.value(QStringLiteral("Status")).endsWith(QLatin1String(" installed")))
            continue; // removed, or half-installed: not there
        InstalledPackage package;
        package.name = core.value(QStringLiteral("Package"));
        package.triplet = core.value(QStringLiteral("Architecture"));
        package.version = versionText(core.value(QStringLiteral("Version")),
                                      core.value(QStringLiteral("Port-Version")).toInt());
        package.description = core.value(QStringLiteral("Description"));
        // The empty key sorts first, so the package's own dependencies come before those of its
        // features.
        for (auto it = paragraphs.begin(); it != paragraphs.end(); ++it) {
            if (!it.key().isEmpty()) {
                // A feature that is no longer installed adds neither its name nor its
                // dependencies.
                if (!it.value().value(QStringLiteral("Status")).endsWith(QLatin1String(" installed")))
                    continue;
                package.features << it.key();
                package.featureDescriptions.insert(it.key(), it.value().value(QStringLiteral("Description")));
            }
            for (const QString &item :
                 it.value().value(QStringLiteral("Depends")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                PackageSpec spec = PackageSpec::parse(item.trimmed());
                if (spec.name.isEmpty())
                    continue;
                // A dependency without a triplet is for the package's own one; a named triplet, as
                // of a host tool, stays.
                if (spec.triplet.isEmpty())
                    spec.triplet = package.triplet;
                const QString dependency = spec.name + QLatin1Char(':') + spec.triplet;
                // A feature's paragraph can name its own package, which would make the package
                // depend on itself.
                if (dependency == package.key())
                    continue;
                QStringList &byFeature =
                    package.dependsByFeature[it.key().isEmpty() ? QStringLiteral("core") : it.key()];
                // Checked per paragraph and again for the package: a dependency shared by core and
                // a feature stands under both in dependsByFeature but once in depends.
                if (!byFeature.contains(dependency))
                    byFeature << dependency;
                if (!package.depends.contains(dependency))
                    package.depends << dependency;
            }
        }
        status.packages << package;
    }
    return status;
}

InstalledStatus readInstalledStatus(const QString &installedRoot)
{
    const QDir database(QDir(installedRoot).filePath(QStringLiteral("vcpkg")));
    QList<QByteArray> files;
    QStringList problems;
    QStringList paths{database.filePath(QStringLiteral("status"))};
    const QDir updates(database.filePath(QStringLiteral("updates")));
    // Sorted by name, since a later update overrides an earlier one. A missing folder gives no
    // names, leaving just the status file.
    for (const QString &name : updates.entryList(QDir::Files, QDir::Name))
        paths << updates.filePath(name);
    for (const QString &path : qAsConst(paths)) {
        const FileRead read = readRegularFile(path, fileBytesLimit);
        // A file cut at the limit is left out whole, as its last paragraph could be incomplete.
        if (!read.ok() || read.cut) {
            // A missing status file is no problem, it just adds no packages; one that exists but
            // cannot be read is reported, and so is any listed update that fails.
            if (path != paths.first() || QFileInfo::exists(path))
                problems << text("%1 cannot be read: %2")
                                .arg(QDir::toNativeSeparators(path),
                                     read.cut ? text("it is too large") : read.problem);
            continue;
        }
        files << read.bytes;
    }
    InstalledStatus status = parseInstalledStatus(files);
    // Problems with files come before those with paragraphs.
    status.problems = problems + status.problems;
    return status;
}

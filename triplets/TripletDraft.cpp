/*
 * Carries one triplet from its base, or from its present file, to a saved file. The constructor
 * reads the tool's triplets and the edited file's bytes once, while the user's folder is listed
 * again at each question. Saving runs the checks of problem first, then the test for edits by
 * hand, then writes the file and last the project's configuration. The bytes in m_readBefore link
 * these steps: they tell whether this program wrote the file, and the file on disk must still
 * equal them.
 */
#include "triplets/TripletDraft.h"

#include "app/FileHelpers.h"
#include "formats/InstalledStatus.h"
#include "triplets/OverlayTriplets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("TripletDraft", source);
}

constexpr qint64 tripletLimit = 1024 * 1024;
} // namespace

TripletDraft::TripletDraft(const QString &toolRoot, const QString &installedRoot,
                           const QString &projectFolder, const QString &classicFolder, const QString &editing)
    : m_toolRoot(toolRoot), m_installedRoot(installedRoot), m_projectFolder(projectFolder),
      m_classicFolder(classicFolder), m_editing(editing), m_tool(toolTripletFiles(toolRoot))
{
    // folder() can be called here because the initializer list has already set both folders it
    // chooses between.
    if (!editing.isEmpty())
        m_readBefore =
            readRegularFile(QDir(folder()).filePath(editing + QStringLiteral(".cmake")), tripletLimit).bytes;
}

QString TripletDraft::folder() const
{
    return m_projectFolder.isEmpty() ? m_classicFolder : projectTripletsFolder(m_projectFolder);
}

void TripletDraft::setClassicFolder(const QString &folder)
{
    // While a project folder is set, folder() does not look at this value.
    m_classicFolder = folder;
}

QStringList TripletDraft::bases() const
{
    QStringList names = m_tool.keys();
    // The edited triplet is left out so that it is not offered as its own base, and a user's file
    // with the name of a tool's triplet adds no second entry.
    for (const QString &own : tripletFilesIn(folder()).keys())
        if (!names.contains(own) && own != m_editing)
            names << own;
    return names;
}

QByteArray TripletDraft::baseText(const QString &base, QString *problem) const
{
    // When both have the name, the tool's file wins over the user's, which fits bases(), where
    // such a name stands once.
    const QString path = m_tool.contains(base) ? m_tool.value(base) : tripletFilesIn(folder()).value(base);
    if (path.isEmpty()) {
        *problem = text("vcpkg has no triplet called %1").arg(base);
        return QByteArray();
    }
    const FileRead read = readRegularFile(path, tripletLimit);
    // A file of nothing but white space counts as empty and is refused like an unreadable one.
    if (!read.ok() || read.cut || read.bytes.trimmed().isEmpty()) {
        *problem = text("%1 cannot be read: %2")
                       .arg(QDir::toNativeSeparators(path), read.cut    ? text("it is too large")
                                                            : read.ok() ? text("it is empty")
                                                                        : read.problem);
        return QByteArray();
    }
    problem->clear();
    return read.bytes;
}

QString TripletDraft::problem(const QString &name, const TripletChoices &choices) const
{
    if (choices.baseText.isEmpty())
        return text("the base triplet %1 cannot be read").arg(choices.baseName);
    if (folder().isEmpty())
        return text("choose a folder for your triplets");
    // Never into the tool's own folders: an update of the tool would take it.
    const QString toolTriplets = QDir::cleanPath(QDir(m_toolRoot).filePath(QStringLiteral("triplets")));
    const QString target = QDir::cleanPath(QFileInfo(folder()).absoluteFilePath());
    // The added slash limits the prefix test to real subfolders: with the tool at /opt/vcpkg,
    // /opt/vcpkg/triplets/community is refused and /opt/vcpkg/triplets-own is not.
    if (!m_toolRoot.isEmpty() &&
        (target == toolTriplets || target.startsWith(toolTriplets + QLatin1Char('/'))))
        return text("%1 is vcpkg's own triplets folder: choose another")
            .arg(QDir::toNativeSeparators(folder()));
    // An edit has to return before the test for taken names, because its own file is in the folder
    // and would make its name taken.
    if (isEditing())
        return name == m_editing ? QString() : text("an edited triplet keeps its name");
    QStringList taken = m_tool.keys();
    taken += tripletFilesIn(folder()).keys();
    return tripletNameProblem(name, taken);
}

QStringList TripletDraft::installedFor(const QString &name) const
{
    QStringList packages;
    for (const InstalledPackage &package : readInstalledStatus(m_installedRoot).packages)
        if (package.triplet == name)
            packages << package.key();
    return packages;
}

bool TripletDraft::save(const QString &name, const TripletChoices &choices, QString *error,
                        QString *configurationChanged)
{
    configurationChanged->clear();
    *error = problem(name, choices);
    if (!error->isEmpty())
        return false;
    if (isEditing()) {
        // This judges the bytes read earlier. An edit by hand made since then is caught by
        // saveTripletFile, which compares the same bytes with the disk.
        const TripletSettings onDisk = parseTripletFile(m_readBefore);
        if (onDisk.writtenFrom.isEmpty() || onDisk.changedByHand) {
            *error = text("%1 was changed by hand since this program wrote it: it is shown, not written over")
                         .arg(name);
            return false;
        }
    }
    if (!saveTripletFile(folder(), name, writeTripletFile(choices), isEditing() ? &m_readBefore : nullptr,
                         error))
        return false;
    // What was just written becomes the new starting point, so another save of this draft is an
    // edit of that file. This comes before the configuration step on purpose: when that step fails
    // the triplet file stays, and saving again under the same name tries the configuration once
    // more.
    m_readBefore =
        readRegularFile(QDir(folder()).filePath(name + QStringLiteral(".cmake")), tripletLimit).bytes;
    m_editing = name;
    if (!m_projectFolder.isEmpty() &&
        !addProjectOverlayTriplets(m_projectFolder, configurationChanged, error)) {
        *error = text("%1 was written, but the project's configuration was not: %2").arg(name, *error);
        return false;
    }
    return true;
}

bool TripletDraft::remove(const QString &name, QString *error)
{
    const QStringList installed = installedFor(name);
    if (!installed.isEmpty()) {
        *error = text("%1 is not removed: these are installed for it: %2")
                     .arg(name, installed.join(QStringLiteral(", ")));
        return false;
    }
    const QString path = QDir(folder()).filePath(name + QStringLiteral(".cmake"));
    // The name must be among the listed files, so one with path parts, such as ../other, removes
    // nothing.
    if (!tripletFilesIn(folder()).contains(name) || !QFile::remove(path)) {
        *error = text("%1 could not be removed").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

/*
 * Turns a chosen folder into the open project, with an offer to create vcpkg.json when the page
 * cannot open it. open() tries the page first; on failure a real folder goes on to
 * offerManifest(), and anything else ends in a status message. The offer is answered later, in a
 * handler that calls open() again once the file is there, so a new manifest takes the same path as
 * an existing one.
 */
#include "project/ProjectOpener.h"

#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "formats/ConfigurationEdit.h"
#include "formats/ManifestEdit.h"
#include "formats/RegistryCommit.h"
#include "project/UIProjectPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The caption asked these first: its catalogue entries stay theirs.
QString captionText(const char *text)
{
    return QCoreApplication::translate("ProjectOpener", text);
}
} // namespace

ProjectOpener::ProjectOpener(UIProjectPage *page, QWidget *dialogParent)
    : QObject(page), page(page), dialogParent(dialogParent)
{
}

void ProjectOpener::open(const QString &folder)
{
    if (page->open(folder)) {
        emit opened();
        return;
    }
    if (QFileInfo(folder).isDir())
        offerManifest(folder);
    else
        emit statusMessage(captionText("%1 is no folder").arg(QDir::toNativeSeparators(folder)));
}

void ProjectOpener::offerManifest(const QString &folder)
{
    // Only the last path component counts: for /work/demo, "demo" is what gets turned into a
    // manifest name.
    const QString name = manifestNameForFolder(QDir(folder).dirName());
    // `vcpkg new` would name a git registry that needs the network; the
    // commit of the tool's own clone pins the same ports offline.
    const QString baseline = appSettings.vcpkgPath.isEmpty()
                                 ? QString()
                                 : registryCommit(QFileInfo(appSettings.vcpkgPath).absolutePath());
    auto *box = new QMessageBox(QMessageBox::Question, captionText("No vcpkg.json"),
                                captionText("%1 holds no vcpkg.json. Create one for the project \"%2\"?")
                                    .arg(QDir::toNativeSeparators(folder), name),
                                QMessageBox::Yes | QMessageBox::No, dialogParent);
    box->setObjectName(QStringLiteral("createManifestBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(
        baseline.isEmpty()
            ? captionText("The tool's folder is no git clone: the new file names no baseline.")
            : captionText("Its baseline is the commit of the tool's registry, %1.").arg(baseline));
    // Runs after this method has returned, so the strings are captured by copy; with this as
    // context, the handler is dropped if the opener is destroyed first.
    connect(box, &QMessageBox::finished, this, [this, box, folder, name, baseline] {
        // finished also comes for No and Escape, which leave the folder untouched.
        if (box->clickedButton() != box->button(QMessageBox::Yes))
            return;
        const QString path = QDir(folder).filePath(QStringLiteral("vcpkg.json"));
        // Never over a file that appeared meanwhile.
        if (QFileInfo::exists(path) || writeFileAtomically(path, newManifestJson(name, baseline)))
            open(folder);
        else
            emit statusMessage(
                captionText("vcpkg.json could not be written in %1").arg(QDir::toNativeSeparators(folder)));
    });
    // Returns at once without waiting for the answer, which is why the box lives on the heap and
    // deletes itself.
    box->open();
}

/*
 * Shows the course of a registry update and turns its signals into texts and button states. The
 * constructor builds the widgets, connects the worker's signals and starts the look at the clone
 * at once. Progress turns Stop on and the signals that end a stretch of work turn it off; only a
 * preview turns Update on. Repair and the bootstrap button stay hidden until the worker reports a
 * half-made update or an outdated tool. registryUpdated goes out after an update and after a
 * successful bootstrap.
 */
#include "registryupdate/UIRegistryUpdateDialog.h"

#include "common/PageForm.h"
#include "registryupdate/RegistryUpdate.h"
#include "runner/SignalAdapters.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The widgets and the worker are created with the dialog as parent, so Qt deletes them with it and
// these plain pointers own nothing.
class UIRegistryUpdateDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void showPreview(const RegistryPreview &preview);

    UIRegistryUpdateDialog *q = nullptr;
    RegistryUpdate *update = nullptr;
    QLabel *label_registry = nullptr;
    QLabel *label_step = nullptr;
    QTreeWidget *treeWidget_changes = nullptr;
    QLabel *label_summary = nullptr;
    QPushButton *button_bootstrap = nullptr;
    QPushButton *button_stop = nullptr;
    QPushButton *button_update = nullptr;
    QPushButton *button_repair = nullptr;
    QPushButton *button_close = nullptr;
};

// The dialog opens with Update disabled and with Repair and the bootstrap button hidden, so none
// of them can be used before the worker's signals allow it.
void UIRegistryUpdateDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("registryUpdateDialog"));
    dialog->setWindowTitle(UIRegistryUpdateDialog::tr("Update registry"));
    dialog->resize(640, 520);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_registry = messageLabel(dialog, "label_registry");
    verticalLayout->addWidget(label_registry);
    label_step = messageLabel(dialog, "label_step");
    verticalLayout->addWidget(label_step);
    treeWidget_changes = new QTreeWidget(dialog);
    treeWidget_changes->setObjectName(QStringLiteral("treeWidget_changes"));
    treeWidget_changes->setHeaderLabels({UIRegistryUpdateDialog::tr("Port"),
                                         UIRegistryUpdateDialog::tr("Now"),
                                         UIRegistryUpdateDialog::tr("After the update")});
    // The stretch of 1 gives the tree the spare height when the dialog grows.
    verticalLayout->addWidget(treeWidget_changes, 1);
    label_summary = messageLabel(dialog, "label_summary");
    verticalLayout->addWidget(label_summary);
    auto *buttons = new QHBoxLayout;
    button_bootstrap =
        rowButton(buttons, dialog, "button_bootstrap", UIRegistryUpdateDialog::tr("Run bootstrap-vcpkg"));
    buttons->addStretch(1);
    button_stop = rowButton(buttons, dialog, "button_stop", UIRegistryUpdateDialog::tr("Stop"));
    button_update = rowButton(buttons, dialog, "button_update", UIRegistryUpdateDialog::tr("Update"));
    button_repair = rowButton(buttons, dialog, "button_repair", UIRegistryUpdateDialog::tr("Repair"));
    button_repair->hide();
    button_close = rowButton(buttons, dialog, "button_close", UIRegistryUpdateDialog::tr("Close"));
    button_bootstrap->hide();
    button_update->setEnabled(false);
    verticalLayout->addLayout(buttons);
}

void UIRegistryUpdateDialogPrivate::showPreview(const RegistryPreview &preview)
{
    treeWidget_changes->clear();
    // Adds one group to the tree, with the changes whose installed flag matches. The title's %1
    // takes the number of rows shown, and a group without rows gets no heading.
    auto section = [this](const QString &title, const QList<PortChange> &changes, bool installed) {
        QList<PortChange> shown;
        for (const PortChange &change : changes)
            if (change.installed == installed)
                shown << change;
        if (shown.isEmpty())
            return;
        // Constructing an item with a parent inserts it there, and the parent then owns it; the
        // same holds for the rows below.
        auto *heading = new QTreeWidgetItem(treeWidget_changes, {title.arg(shown.size())});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (const PortChange &change : qAsConst(shown))
            new QTreeWidgetItem(heading, {change.port, change.before, change.after});
        heading->setExpanded(true);
    };
    // The changed ports are listed in two passes over one list, so the installed ones come first.
    section(UIRegistryUpdateDialog::tr("Installed, its baseline changes (%1)"), preview.changed, true);
    section(UIRegistryUpdateDialog::tr("Baseline changes (%1)"), preview.changed, false);
    section(UIRegistryUpdateDialog::tr("Added (%1)"), preview.added, false);
    treeWidget_changes->resizeColumnToContents(0);
    int installedChanges = 0;
    for (const PortChange &change : preview.changed)
        installedChanges += change.installed ? 1 : 0;
    // One and many spelt out: without an English catalogue, Qt's %n plurals read "port(s)".
    QStringList parts;
    parts << (preview.commits == 1 ? UIRegistryUpdateDialog::tr("1 new commit")
                                   : UIRegistryUpdateDialog::tr("%1 new commits").arg(preview.commits));
    const int added = int(preview.added.size());
    parts << (added == 1 ? UIRegistryUpdateDialog::tr("1 port added")
                         : UIRegistryUpdateDialog::tr("%1 ports added").arg(added));
    const int changed = int(preview.changed.size());
    QString changes = changed == 1 ? UIRegistryUpdateDialog::tr("1 baseline changes")
                                   : UIRegistryUpdateDialog::tr("%1 baselines change").arg(changed);
    if (installedChanges > 0)
        changes += UIRegistryUpdateDialog::tr(", %1 of them installed").arg(installedChanges);
    parts << changes;
    // With 12 commits, 1 added port and 5 changed baselines, 2 of them installed, this reads "12
    // new commits; 1 port added; 5 baselines change, 2 of them installed."
    label_summary->setText(
        parts.join(QStringLiteral("; ")) + QLatin1Char('.') + QLatin1Char(' ') +
        UIRegistryUpdateDialog::tr("Update fast-forwards the clone; after it the lists are read again."));
    label_step->clear();
    button_update->setEnabled(true);
    // Nothing runs while the preview waits for an answer, so there is nothing to stop.
    button_stop->setEnabled(false);
}

UIRegistryUpdateDialog::UIRegistryUpdateDialog(VCPKGProcess *runner, const QStringList &installedPorts,
                                               QWidget *parent)
    : QDialog(parent), d(new UIRegistryUpdateDialogPrivate)
{
    d->q = this;
    d->setupUi(this);
    d->update = new RegistryUpdate(runner, this);
    connect(
        d->update, &RegistryUpdate::stateKnown, this,
        [this](const QString &commit, const QString &date, const QString &branch, const QString &upstream) {
            // Comes once before the fetch and again after an update. A detached clone is shown as
            // such the first time; after the update the worker passes the branch it was put on.
            d->label_registry->setText(
                branch.isEmpty()
                    ? tr("The registry in %1 is at %2 (%3), HEAD detached.")
                          .arg(QDir::toNativeSeparators(d->update->root()), commit.left(10), date)
                    : tr("The registry in %1 is at %2 (%3) on %4, following %5.")
                          .arg(QDir::toNativeSeparators(d->update->root()), commit.left(10), date, branch,
                               upstream));
        });
    // The worker sends this before each git command and before the bootstrap script, so Stop is on
    // again for every new step.
    connect(d->update, &RegistryUpdate::progress, this, [this](const QString &text) {
        d->label_step->setText(text);
        d->button_stop->setEnabled(true);
    });
    connect(d->update, &RegistryUpdate::refused, this, [this](const QString &reason) {
        d->label_step->setText(reason);
        d->button_update->setEnabled(false);
        d->button_stop->setEnabled(false);
    });
    connect(d->update, &RegistryUpdate::interrupted, this, [this](const QString &whatWasLeft) {
        d->label_step->setText(whatWasLeft);
        d->button_update->setEnabled(false);
        d->button_stop->setEnabled(false);
        d->button_repair->show();
        // A click on Repair disables it, and a repair that leaves changed files ends in this
        // signal again, so it has to be enabled anew.
        d->button_repair->setEnabled(true);
    });
    // Update needs no change here: without a preview it was not enabled by this run.
    connect(d->update, &RegistryUpdate::upToDate, this, [this] {
        d->label_step->setText(tr("The registry is at its upstream's newest commit: nothing to update."));
        d->button_stop->setEnabled(false);
    });
    connect(d->update, &RegistryUpdate::previewReady, this,
            [this](const RegistryPreview &preview) { d->showPreview(preview); });
    connect(d->update, &RegistryUpdate::updated, this, [this](const QString &commit) {
        d->label_step->setText(
            tr("Updated: the registry is at %1. The lists are read again; the installed page marks "
               "what is now outdated.")
                .arg(commit.left(10)));
        d->button_update->setEnabled(false);
        d->button_stop->setEnabled(false);
        // The update may have been completed by a repair, which leaves the button showing.
        d->button_repair->hide();
        emit registryUpdated();
    });
    connect(d->update, &RegistryUpdate::toolOutdated, this,
            [this](const QString &expected, const QString &have) {
                // Goes to the summary, because label_step has just been given the result of the
                // update or the up-to-date message, and both should stay readable.
                d->label_summary->setText(
                    tr("The registry expects vcpkg %1; the tool is %2. Run the root's bootstrap script "
                       "to fetch that release.")
                        .arg(expected, have));
                d->button_bootstrap->show();
            });
    connect(d->update, &RegistryUpdate::bootstrapEnded, this, [this](bool succeeded, const QString &message) {
        d->button_stop->setEnabled(false);
        d->label_step->setText(succeeded ? tr("The bootstrap script ended: the tool is replaced.")
                                         : tr("The bootstrap script failed: %1").arg(message));
        // A replaced tool may list things differently, so the lists are asked for again as after
        // an update.
        if (succeeded)
            emit registryUpdated();
    });
    onClicked(d->button_update, [this](bool) {
        // Disabled before the call, so a second click cannot start a second update beside the
        // first.
        d->button_update->setEnabled(false);
        d->update->update();
    });
    onClicked(d->button_bootstrap, [this](bool) { d->update->bootstrap(); });
    onClicked(d->button_repair, [this](bool) {
        d->button_repair->setEnabled(false);
        d->update->repair();
    });
    // Stop goes to the runner, not to the worker: the running command's reply then ends as
    // Stopped, and the worker's handler for that reply decides what to report.
    onClicked(d->button_stop, [runner](bool) { runner->stop(); });
    onClicked(d->button_close, [this](bool) { reject(); });
    // Last, because start() can emit refused before it returns; a handler connected later would
    // miss it and the dialog would stay blank.
    d->update->start(installedPorts);
}

// Defined here, where the private class is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
UIRegistryUpdateDialog::~UIRegistryUpdateDialog() {}

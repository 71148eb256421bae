/*
 * Shows what the tool's folders take on disk and starts cleans of three of them. A
 * DiskUsageController counts and deletes: its counted signal leads to show(), which stores the
 * report and fills both trees, and its cleaned signal to the outcome label. askToClean() takes its
 * figures from the stored report and starts a clean once the user confirms. setWorking() switches
 * between busy and idle, with the clean and recount buttons off while busy. Closing during a clean
 * only hides the dialog, which is deleted when the clean ends.
 */
#include "diskusage/UIDiskUsageDialog.h"

#include "app/Settings.h"
#include "common/PageForm.h"
#include "diskusage/DiskUsageController.h"
#include "runner/SignalAdapters.h"
#include "runner/VCPKGProcess.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column numbers of the two trees: their order must match the header labels and the texts the
// items are built from.
enum FolderColumn { FolderName, FolderSize, FolderPath };
enum PortColumn { PortName, PortSize, PortLogs };
// Holds the raw byte count beside the displayed text; SizeItem reads it back to sort.
constexpr int BytesRole = Qt::UserRole + 1;

// Sorts by bytes, not by the text "1.2 GB".
class SizeItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // The tree's sort column picks the rule: sizes and logs compare as numbers, names go to
        // Qt's own compare. An item outside a tree has no sort column and is compared by column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == PortSize || column == PortLogs)
            return data(column, BytesRole).toLongLong() < other.data(column, BytesRole).toLongLong();
        return QTreeWidgetItem::operator<(other);
    }
};
} // namespace

// Widgets and state behind the dialog. The widgets belong to the dialog through Qt's parent chain.
// q, controller and progressTimer are set in the dialog's constructor, and setWorking() must not
// run before progressTimer exists.
class UIDiskUsageDialogPrivate
{
public:
    // Set by done() when the dialog is closed during a clean; tells the cleaned handler to delete
    // the dialog.
    bool closeWhenCleaned = false;
    void setupUi(QDialog *dialog);
    void show(const DiskReport &report);
    void askToClean(DiskFolderKind what);
    void setWorking(bool working);
    QString folderTitle(DiskFolderKind kind) const;

    UIDiskUsageDialog *q = nullptr;
    DiskUsageController *controller = nullptr;
    // The report last shown. askToClean() sums from it, so the question agrees with the trees on
    // screen.
    DiskReport report;
    QTimer *progressTimer = nullptr;

    QLabel *label_progress = nullptr;
    QProgressBar *progressBar_count = nullptr;
    QTreeWidget *treeWidget_folders = nullptr;
    QTreeWidget *treeWidget_buildtrees = nullptr;
    QCheckBox *checkBox_keepLogs = nullptr;
    QPushButton *button_cleanBuildtrees = nullptr;
    QPushButton *button_cleanPackages = nullptr;
    QPushButton *button_cleanDownloads = nullptr;
    QCheckBox *checkBox_cleanAfterBuild = nullptr;
    QLabel *label_outcome = nullptr;
    QPushButton *button_recount = nullptr;
    QPushButton *button_close = nullptr;
};

QString UIDiskUsageDialogPrivate::folderTitle(DiskFolderKind kind) const
{
    switch (kind) {
    case DiskFolderKind::BuildTrees:
        return UIDiskUsageDialog::tr("Build trees");
    case DiskFolderKind::Packages:
        return UIDiskUsageDialog::tr("Packages");
    case DiskFolderKind::Downloads:
        return UIDiskUsageDialog::tr("Downloads");
    case DiskFolderKind::Installed:
        return UIDiskUsageDialog::tr("Installed");
    // A kind without a case above gets this title too, so a new DiskFolderKind needs its own case.
    default:
        return UIDiskUsageDialog::tr("Binary cache");
    }
}

void UIDiskUsageDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("diskUsageDialog"));
    dialog->setWindowTitle(UIDiskUsageDialog::tr("Disk usage"));
    dialog->resize(720, 560);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *countRow = new QHBoxLayout;
    label_progress = new QLabel(dialog);
    label_progress->setObjectName(QStringLiteral("label_progress"));
    label_progress->setTextFormat(Qt::PlainText);
    countRow->addWidget(label_progress, 1);
    progressBar_count = new QProgressBar(dialog);
    progressBar_count->setObjectName(QStringLiteral("progressBar_count"));
    // Equal minimum and maximum turn the bar into a busy indicator, as the total is not known
    // while counting.
    progressBar_count->setRange(0, 0);
    progressBar_count->setMaximumWidth(160);
    countRow->addWidget(progressBar_count);
    button_recount = new QPushButton(UIDiskUsageDialog::tr("Count again"), dialog);
    button_recount->setObjectName(QStringLiteral("button_recount"));
    countRow->addWidget(button_recount);
    verticalLayout->addLayout(countRow);

    treeWidget_folders = new QTreeWidget(dialog);
    treeWidget_folders->setObjectName(QStringLiteral("treeWidget_folders"));
    treeWidget_folders->setHeaderLabels(
        {UIDiskUsageDialog::tr("Folder"), UIDiskUsageDialog::tr("Size"), UIDiskUsageDialog::tr("Where")});
    treeWidget_folders->setRootIsDecorated(false);
    treeWidget_folders->setMaximumHeight(150);
    verticalLayout->addWidget(treeWidget_folders);

    auto *portsLabel =
        new QLabel(UIDiskUsageDialog::tr("Build trees by port (select some to clean those alone):"), dialog);
    verticalLayout->addWidget(portsLabel);
    treeWidget_buildtrees = new QTreeWidget(dialog);
    treeWidget_buildtrees->setObjectName(QStringLiteral("treeWidget_buildtrees"));
    treeWidget_buildtrees->setHeaderLabels(
        {UIDiskUsageDialog::tr("Port"), UIDiskUsageDialog::tr("Size"), UIDiskUsageDialog::tr("Logs")});
    treeWidget_buildtrees->setRootIsDecorated(false);
    // Ctrl and Shift select several ports; askToClean() reads an empty selection as every port.
    treeWidget_buildtrees->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeWidget_buildtrees->setSortingEnabled(true);
    treeWidget_buildtrees->sortByColumn(PortSize, Qt::DescendingOrder);
    // The sizes stay beside the names they belong to, not at the far edge.
    QHeaderView *portsHeader = treeWidget_buildtrees->header();
    portsHeader->setStretchLastSection(false);
    portsHeader->setSectionResizeMode(PortName, QHeaderView::Stretch);
    portsHeader->setSectionResizeMode(PortSize, QHeaderView::ResizeToContents);
    portsHeader->setSectionResizeMode(PortLogs, QHeaderView::ResizeToContents);
    verticalLayout->addWidget(treeWidget_buildtrees, 1);

    auto *cleanRow = new QHBoxLayout;
    checkBox_keepLogs = new QCheckBox(UIDiskUsageDialog::tr("Keep the build logs"), dialog);
    checkBox_keepLogs->setObjectName(QStringLiteral("checkBox_keepLogs"));
    cleanRow->addWidget(checkBox_keepLogs);
    cleanRow->addStretch(1);
    button_cleanBuildtrees =
        rowButton(cleanRow, dialog, "button_cleanBuildtrees", UIDiskUsageDialog::tr("Clean build trees…"));
    button_cleanPackages =
        rowButton(cleanRow, dialog, "button_cleanPackages", UIDiskUsageDialog::tr("Clean packages…"));
    button_cleanDownloads =
        rowButton(cleanRow, dialog, "button_cleanDownloads", UIDiskUsageDialog::tr("Clean downloads…"));
    verticalLayout->addLayout(cleanRow);

    checkBox_cleanAfterBuild =
        new QCheckBox(UIDiskUsageDialog::tr("Clean after each build (--clean-after-build)"), dialog);
    checkBox_cleanAfterBuild->setObjectName(QStringLiteral("checkBox_cleanAfterBuild"));
    checkBox_cleanAfterBuild->setToolTip(
        UIDiskUsageDialog::tr("Every install and upgrade deletes a port's sources, objects and package "
                              "folder once it is built; its logs stay"));
    verticalLayout->addWidget(checkBox_cleanAfterBuild);

    label_outcome = messageLabel(dialog, "label_outcome");
    verticalLayout->addWidget(label_outcome);
    auto *note = new QLabel(
        UIDiskUsageDialog::tr("installed/ is never cleaned here: remove packages on the installed page."),
        dialog);
    note->setWordWrap(true);
    verticalLayout->addWidget(note);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    button_close = new QPushButton(UIDiskUsageDialog::tr("Close"), dialog);
    button_close->setObjectName(QStringLiteral("button_close"));
    closeRow->addWidget(button_close);
    verticalLayout->addLayout(closeRow);
}

void UIDiskUsageDialogPrivate::show(const DiskReport &shown)
{
    report = shown;
    // Stops the timer as well: a later tick would write "Counting…" over the result text set
    // below.
    setWorking(false);
    treeWidget_folders->clear();
    QStringList unreadable, mounts;
    for (const DiskFolder &folder : shown.folders) {
        auto *item =
            new QTreeWidgetItem(treeWidget_folders, {folderTitle(folder.kind), byteText(folder.size.bytes),
                                                     QDir::toNativeSeparators(folder.path)});
        item->setData(FolderSize, BytesRole, folder.size.bytes);
        item->setToolTip(FolderSize,
                         UIDiskUsageDialog::tr("%1 on disk").arg(byteText(folder.size.allocated)));
        item->setTextAlignment(FolderSize, Qt::AlignRight | Qt::AlignVCenter);
        // Decided by the entry count and not by the bytes, so a folder whose entries are all empty
        // still shows a size.
        if (folder.size.entries == 0)
            item->setText(FolderSize, UIDiskUsageDialog::tr("not there"));
        unreadable += folder.size.unreadable;
        mounts += folder.size.mounts;
    }
    treeWidget_folders->resizeColumnToContents(FolderName);
    treeWidget_folders->resizeColumnToContents(FolderSize);
    // This drops the selection too: after a new count a clean covers every port again, unless some
    // are selected anew.
    treeWidget_buildtrees->clear();
    for (const PortBuildTree &port : shown.ports) {
        // A SizeItem and not a plain item, because this tree sorts by the BytesRole values set
        // below.
        auto *item = new SizeItem(treeWidget_buildtrees,
                                  QStringList{port.port, byteText(port.bytes), byteText(port.logBytes)});
        item->setData(PortSize, BytesRole, port.bytes);
        item->setToolTip(PortSize, UIDiskUsageDialog::tr("%1 on disk").arg(byteText(port.allocated)));
        item->setData(PortLogs, BytesRole, port.logBytes);
        item->setTextAlignment(PortSize, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(PortLogs, Qt::AlignRight | Qt::AlignVCenter);
    }
    treeWidget_buildtrees->resizeColumnToContents(PortName);
    if (shown.folders.isEmpty()) {
        label_progress->setText(UIDiskUsageDialog::tr("No vcpkg tool is chosen."));
    } else if (unreadable.isEmpty()) {
        label_progress->setText(UIDiskUsageDialog::tr("Counted."));
    } else {
        QStringList names;
        for (const QString &path : qAsConst(unreadable))
            names << QDir::toNativeSeparators(path);
        label_progress->setText(
            UIDiskUsageDialog::tr("Counted; these folders could not be read and count as empty: %1")
                .arg(names.join(QStringLiteral(", "))));
        label_progress->setWordWrap(true);
    }
    // Appended to the text set above, so unreadable folders and mounts can both be told in one
    // label.
    if (!mounts.isEmpty()) {
        QStringList names;
        for (const QString &path : qAsConst(mounts))
            names << QDir::toNativeSeparators(path);
        label_progress->setText(
            label_progress->text() + QLatin1Char(' ') +
            UIDiskUsageDialog::tr("Another file system is mounted at %1: it is neither counted nor cleaned.")
                .arg(names.join(QStringLiteral(", "))));
        label_progress->setWordWrap(true);
    }
    emit q->countShown();
}

// Switches the busy state as a whole: bar, buttons and timer. With the buttons off, the dialog
// cannot start a second count or clean during a running one. Close stays enabled, because done()
// deals with a clean that is still going on.
void UIDiskUsageDialogPrivate::setWorking(bool working)
{
    progressBar_count->setVisible(working);
    for (QWidget *w :
         {static_cast<QWidget *>(button_cleanBuildtrees), static_cast<QWidget *>(button_cleanPackages),
          static_cast<QWidget *>(button_cleanDownloads), static_cast<QWidget *>(button_recount)})
        w->setEnabled(!working);
    if (working)
        progressTimer->start();
    else
        progressTimer->stop();
}

// Builds the CleanChoice and an estimate of the freed space, then asks. The clean starts from the
// Delete button alone; Cancel and Escape just close the box.
void UIDiskUsageDialogPrivate::askToClean(DiskFolderKind what)
{
    CleanChoice choice;
    choice.what = what;
    qint64 bytes = 0;
    qint64 onDisk = 0;
    QString which;
    if (what == DiskFolderKind::BuildTrees) {
        // Read for build trees only; for packages and downloads the choice keeps its default and
        // the question says nothing of logs.
        choice.keepLogs = checkBox_keepLogs->isChecked();
        const QList<QTreeWidgetItem *> selected = treeWidget_buildtrees->selectedItems();
        QStringList names;
        for (QTreeWidgetItem *item : selected) {
            choice.ports << item->text(PortName);
            names << item->text(PortName);
        }
        // An empty ports list matches every port here, in line with the wording chosen below.
        for (const PortBuildTree &port : qAsConst(report.ports))
            if (choice.ports.isEmpty() || choice.ports.contains(port.port)) {
                // With the logs kept only the rest counts: a tree of 900 MB with 100 MB of logs
                // adds 800 MB.
                bytes += choice.keepLogs ? port.bytes - port.logBytes : port.bytes;
                onDisk += choice.keepLogs ? port.allocated - port.logAllocated : port.allocated;
            }
        which = names.isEmpty()
                    ? UIDiskUsageDialog::tr("every port's build tree")
                    : UIDiskUsageDialog::tr("the build trees of %1").arg(names.join(QStringLiteral(", ")));
        if (choice.keepLogs)
            which += UIDiskUsageDialog::tr(" (their logs stay)");
    } else {
        for (const DiskFolder &folder : qAsConst(report.folders))
            if (folder.kind == what) {
                // The question is about what is in the folder, so the folder's own entry is taken
                // off: 10000 bytes with 4096 for the directory leave 5904. The total dates from
                // the last count while entrySize() is asked now, so qMax keeps a mismatch from
                // giving a negative size.
                bytes = qMax<qint64>(0, folder.size.bytes - entrySize(folder.path, true));
                onDisk = qMax<qint64>(0, folder.size.allocated - entrySize(folder.path, true, true));
            }
        which =
            what == DiskFolderKind::Packages
                ? UIDiskUsageDialog::tr("everything in packages/")
                : UIDiskUsageDialog::tr("everything in downloads/ (vcpkg fetches it again when it needs it)");
    }
    // What the disk gets back; the files' own sizes beside it where they say otherwise
    // (a sparse file, a file linked from elsewhere, thousands of small files).
    QString frees = UIDiskUsageDialog::tr("Delete %1? This frees about %2.").arg(which, byteText(onDisk));
    // Compared as displayed text: a difference that rounding hides would only print the same
    // figure twice.
    if (byteText(onDisk) != byteText(bytes))
        frees =
            UIDiskUsageDialog::tr("Delete %1? This frees about %2 on disk (the files' sizes add up to %3).")
                .arg(which, byteText(onDisk), byteText(bytes));
    auto *question = new QMessageBox(QMessageBox::Question, UIDiskUsageDialog::tr("Clean?"), frees,
                                     QMessageBox::Cancel, q);
    question->setObjectName(QStringLiteral("cleanQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = question->addButton(UIDiskUsageDialog::tr("Delete"), QMessageBox::DestructiveRole);
    yes->setObjectName(QStringLiteral("button_confirmClean"));
    // The click comes after this function has returned, so choice is copied into the lambda. What
    // gets cleaned is therefore what the question named, with no second look at the selection or
    // the checkbox.
    QObject::connect(yes, &QPushButton::clicked, q, [this, choice] {
        label_outcome->setText(UIDiskUsageDialog::tr("Deleting…"));
        // Set before clean() is called: a refusal that came back at once would otherwise be
        // followed by this call and leave the buttons off.
        setWorking(true);
        controller->clean(choice);
    });
    // open() returns at once and keeps the event loop free, unlike exec(); the box deletes itself
    // when closed.
    question->open();
}

// The order matters: setupUi() creates the widgets the later lines use, progressTimer must exist
// before setWorking(), and the signals are connected before count() so that its result cannot be
// missed. The checkbox handler keeps runner as a plain pointer, so runner must outlive the dialog.
UIDiskUsageDialog::UIDiskUsageDialog(VCPKGProcess *runner, QWidget *parent)
    : QDialog(parent), d(new UIDiskUsageDialogPrivate)
{
    d->q = this;
    d->setupUi(this);
    d->controller = new DiskUsageController(runner, this);
    d->progressTimer = new QTimer(this);
    d->progressTimer->setObjectName(QStringLiteral("diskProgressTimer"));
    d->progressTimer->setInterval(100);
    // Polls the running totals ten times a second, so the label's update rate does not depend on
    // how fast entries are counted.
    connect(d->progressTimer, &QTimer::timeout, this, [this] {
        d->label_progress->setText(
            tr("Counting… %1 entries, %2 so far")
                .arg(QLocale().toString(d->controller->entriesSeen()), byteText(d->controller->bytesSeen())));
    });
    // Set before toggled is connected, so that showing the stored value does not save the settings
    // again.
    d->checkBox_cleanAfterBuild->setChecked(appSettings.cleanAfterBuild);
    connect(d->checkBox_cleanAfterBuild, &QCheckBox::toggled, this, [runner](bool on) {
        appSettings.cleanAfterBuild = on;
        runner->setCleanAfterBuild(on);
        saveSettings();
    });
    connect(d->controller, &DiskUsageController::counted, this,
            [this](const DiskReport &report) { d->show(report); });
    connect(d->controller, &DiskUsageController::cleaned, this,
            [this](qint64 freed, const QStringList &failed, const QString &refused) {
                // A refusal ends the busy state here. After a clean that ran it lasts until the
                // next counted signal reaches show().
                if (!refused.isEmpty()) {
                    d->setWorking(false);
                    d->label_outcome->setText(refused);
                } else {
                    // Thousands of failures in one label would freeze the window: the first few, the
                    // count, and the whole list in App.log.
                    constexpr int shown = 5;
                    QString text = tr("Freed %1.").arg(byteText(freed));
                    // With 12 failures five are named and "and 7 more" follows; with five or fewer
                    // the list is complete and that part is left out.
                    if (!failed.isEmpty()) {
                        text += QLatin1Char(' ') +
                                tr("Not deleted: %1").arg(failed.mid(0, shown).join(QStringLiteral("; ")));
                        if (failed.size() > shown)
                            text += QLatin1Char(' ') +
                                    tr("and %1 more (App.log names them all).").arg(failed.size() - shown);
                        for (const QString &entry : failed)
                            qInfo("not deleted: %s", qPrintable(entry));
                    }
                    d->label_outcome->setText(text);
                    d->setWorking(true); // counting again
                    if (d->closeWhenCleaned)
                        emit statusMessage(tr("Disk clean: %1").arg(text));
                }
                emit cleanEnded();
                // deleteLater() and not delete: this runs inside a signal of the controller, which
                // is a child of the dialog and would be destroyed while still emitting.
                if (d->closeWhenCleaned)
                    deleteLater();
            });
    onClicked(d->button_cleanBuildtrees, [this](bool) { d->askToClean(DiskFolderKind::BuildTrees); });
    onClicked(d->button_cleanPackages, [this](bool) { d->askToClean(DiskFolderKind::Packages); });
    onClicked(d->button_cleanDownloads, [this](bool) { d->askToClean(DiskFolderKind::Downloads); });
    onClicked(d->button_recount, [this](bool) {
        d->setWorking(true);
        d->controller->count();
    });
    // reject() ends in done(), as Escape does, so a running clean is treated the same however the
    // dialog is closed.
    onClicked(d->button_close, [this](bool) { reject(); });
    d->label_progress->setText(tr("Counting…"));
    d->setWorking(true);
    d->controller->count();
}

// Defined here, where UIDiskUsageDialogPrivate is a complete type: unique_ptr cannot delete the
// class that the header only declares.
UIDiskUsageDialog::~UIDiskUsageDialog() = default;

void UIDiskUsageDialog::done(int result)
{
    // QDialog::done() is skipped while a clean runs, so finished() is not sent and the controller,
    // a child of the dialog, lives on to report. A close from the window frame would delete the
    // dialog after hide() if WA_DeleteOnClose were still set.
    if (d->controller->isCleaning()) {
        d->closeWhenCleaned = true;
        setAttribute(Qt::WA_DeleteOnClose, false); // it goes once the clean has ended
        hide();
        emit statusMessage(tr("Disk clean goes on; its end is said here."));
        return;
    }
    QDialog::done(result);
}

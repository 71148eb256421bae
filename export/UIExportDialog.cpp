/*
 * Shows what an export would contain, lets the user choose format, place and name, then runs it
 * and puts the result into words. The constructor builds the widgets, connects the controller's
 * signals and asks for the plan at once; Export stays disabled until a usable plan arrives. From
 * there askToExport() checks the choice and asks before replacing anything, startExport() locks
 * the form and hands over to the controller, and showOutcome() unlocks it again. The planUsable
 * flag and the lastRun copy carry state between these steps.
 */
#include "export/UIExportDialog.h"

#include "common/PageForm.h"
#include "export/ExportController.h"
#include "runner/SignalAdapters.h"
#include "runner/VCPKGProcess.h"

#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// The dialog's widgets, state and steps. The widgets belong to the dialog through Qt's parent
// chain, so the pointers here own nothing and there is no destructor to write.
class UIExportDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    ExportChoice choice() const;
    void showPlan(const ExportOutcome &plan);
    void showNotInstalled(const QStringList &packages);
    void askToExport();
    void startExport(const ExportChoice &chosen);
    void showOutcome(const ExportOutcome &outcome, const CommandStatus &status, CommandReply::End end);
    void formatChanged();
    void setRunning(bool running);
    void say(const QString &text);

    UIExportDialog *q = nullptr;
    ExportController *controller = nullptr;
    QStringList packages;
    // True once a plan named packages and nothing missing; showNotInstalled() clears it.
    // setRunning(false) reads it, so the end of an export enables the button again only while the
    // plan still holds.
    bool planUsable = false;
    // The choice as it was when the export started. The outcome's messages and Open folder use it,
    // because the fields can be edited again once the export has ended.
    ExportChoice lastRun;

    QLabel *label_plan = nullptr;
    QTreeWidget *treeWidget_exportPlan = nullptr;
    QComboBox *comboBox_format = nullptr;
    QLineEdit *lineEdit_folder = nullptr;
    QPushButton *pushButton_browse = nullptr;
    QLineEdit *lineEdit_name = nullptr;
    QLabel *label_nugetId = nullptr;
    QLineEdit *lineEdit_nugetId = nullptr;
    QLabel *label_nugetVersion = nullptr;
    QLineEdit *lineEdit_nugetVersion = nullptr;
    QLabel *label_outcome = nullptr;
    QPushButton *button_install = nullptr;
    QPushButton *button_openFolder = nullptr;
    QPushButton *button_stop = nullptr;
    QPushButton *button_export = nullptr;
    QPushButton *button_close = nullptr;
};

void UIExportDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("exportDialog"));
    dialog->setWindowTitle(UIExportDialog::tr("Export"));
    dialog->resize(620, 520);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_plan = new QLabel(dialog);
    label_plan->setObjectName(QStringLiteral("label_plan"));
    label_plan->setTextFormat(Qt::PlainText);
    label_plan->setWordWrap(true);
    verticalLayout->addWidget(label_plan);
    treeWidget_exportPlan = new QTreeWidget(dialog);
    treeWidget_exportPlan->setObjectName(QStringLiteral("treeWidget_exportPlan"));
    treeWidget_exportPlan->setHeaderLabels({UIExportDialog::tr("Package")});
    treeWidget_exportPlan->setRootIsDecorated(false);
    verticalLayout->addWidget(treeWidget_exportPlan, 1);

    auto *form = new QFormLayout;
    comboBox_format = new QComboBox(dialog);
    comboBox_format->setObjectName(QStringLiteral("comboBox_format"));
    // Each entry carries its ExportFormat as a number. choice() and formatChanged() cast that
    // back, so neither the order of the entries nor their translated words matter.
    comboBox_format->addItem(UIExportDialog::tr("Zip archive"), int(ExportFormat::Zip));
    comboBox_format->addItem(UIExportDialog::tr("7z archive"), int(ExportFormat::SevenZip));
    comboBox_format->addItem(UIExportDialog::tr("Folder"), int(ExportFormat::Folder));
    comboBox_format->addItem(UIExportDialog::tr("NuGet package"), int(ExportFormat::NuGet));
    form->addRow(UIExportDialog::tr("Format:"), comboBox_format);
    auto *folderRow = new QHBoxLayout;
    lineEdit_folder = new QLineEdit(dialog);
    lineEdit_folder->setObjectName(QStringLiteral("lineEdit_folder"));
    folderRow->addWidget(lineEdit_folder, 1);
    pushButton_browse = new QPushButton(UIExportDialog::tr("Choose…"), dialog);
    pushButton_browse->setObjectName(QStringLiteral("pushButton_browse"));
    folderRow->addWidget(pushButton_browse);
    form->addRow(UIExportDialog::tr("Into folder:"), folderRow);
    lineEdit_name = new QLineEdit(dialog);
    lineEdit_name->setObjectName(QStringLiteral("lineEdit_name"));
    form->addRow(UIExportDialog::tr("Name:"), lineEdit_name);
    label_nugetId = new QLabel(UIExportDialog::tr("NuGet id:"), dialog);
    lineEdit_nugetId = new QLineEdit(dialog);
    lineEdit_nugetId->setObjectName(QStringLiteral("lineEdit_nugetId"));
    form->addRow(label_nugetId, lineEdit_nugetId);
    label_nugetVersion = new QLabel(UIExportDialog::tr("NuGet version:"), dialog);
    lineEdit_nugetVersion = new QLineEdit(dialog);
    lineEdit_nugetVersion->setObjectName(QStringLiteral("lineEdit_nugetVersion"));
    lineEdit_nugetVersion->setPlaceholderText(QStringLiteral("1.0.0"));
    form->addRow(label_nugetVersion, lineEdit_nugetVersion);
    verticalLayout->addLayout(form);

    label_outcome = messageLabel(dialog, "label_outcome");
    verticalLayout->addWidget(label_outcome);

    auto *buttons = new QHBoxLayout;
    button_install = rowButton(buttons, dialog, "button_install", UIExportDialog::tr("Install first…"));
    button_openFolder = rowButton(buttons, dialog, "button_openFolder", UIExportDialog::tr("Open folder"));
    buttons->addStretch(1);
    button_stop = rowButton(buttons, dialog, "button_stop", UIExportDialog::tr("Stop"));
    button_export = rowButton(buttons, dialog, "button_export", UIExportDialog::tr("Export"));
    button_close = rowButton(buttons, dialog, "button_close", UIExportDialog::tr("Close"));
    // Install and Open folder appear only when an outcome or a plan calls for them, and Stop only
    // during an export. Export itself waits for the plan.
    button_install->hide();
    button_openFolder->hide();
    button_stop->hide();
    button_export->setEnabled(false);
    verticalLayout->addLayout(buttons);
}

ExportChoice UIExportDialogPrivate::choice() const
{
    // The project flag is left false here: the controller sets it on its own copy when it builds
    // the arguments.
    ExportChoice chosen;
    chosen.format = ExportFormat(comboBox_format->currentData().toInt());
    // The field shows the platform's separators, while paths are handled with forward slashes
    // inside; this undoes the toNativeSeparators() used to fill it.
    chosen.outputFolder = QDir::fromNativeSeparators(lineEdit_folder->text().trimmed());
    chosen.name = lineEdit_name->text().trimmed();
    chosen.nugetId = lineEdit_nugetId->text().trimmed();
    chosen.nugetVersion = lineEdit_nugetVersion->text().trimmed();
    chosen.packages = packages;
    return chosen;
}

void UIExportDialogPrivate::say(const QString &text)
{
    label_outcome->setText(text);
}

void UIExportDialogPrivate::showPlan(const ExportOutcome &plan)
{
    // A later plan replaces the rows instead of adding to them.
    treeWidget_exportPlan->clear();
    int dependencies = 0;
    // Fills the list and counts the dependencies in one pass. Three entries with one dependency
    // give "3 packages go in, 1 of them only as a dependency", followed by the words on the
    // toolchain file.
    for (const PlanEntry &entry : plan.packages) {
        QString name = entry.spec;
        if (entry.dependency) {
            ++dependencies;
            name += QLatin1Char(' ') + UIExportDialog::tr("(as a dependency)");
        }
        // Passing the tree as parent both adds the row and gives the tree its ownership.
        auto *item = new QTreeWidgetItem(treeWidget_exportPlan, {name});
        item->setToolTip(0, entry.spec);
    }
    const int count = int(plan.packages.size());
    // One and many spelt out: without an English catalogue, Qt's %n plurals read "package(s)".
    QString text = count == 1 ? UIExportDialog::tr("1 package goes in")
                              : UIExportDialog::tr("%1 packages go in").arg(count);
    text += dependencies == 1  ? UIExportDialog::tr(", 1 of them only as a dependency")
            : dependencies > 1 ? UIExportDialog::tr(", %1 of them only as dependencies").arg(dependencies)
                               : QString();
    label_plan->setText(
        text + UIExportDialog::tr(", with the CMake toolchain file. Nothing is written before Export."));
}

void UIExportDialogPrivate::showNotInstalled(const QStringList &missing)
{
    // Reached from the plan and also from a finished export. In the second case setRunning(false)
    // has just enabled Export from the old planUsable, so both the flag and the button have to be
    // turned off here.
    planUsable = false;
    button_export->setEnabled(false);
    say(UIExportDialog::tr("Not installed: %1. vcpkg exports installed packages only: install them first.")
            .arg(missing.join(QStringLiteral(", "))));
    // The list travels on the button itself: the click handler reads this property and sends it
    // out with installRequested.
    button_install->setProperty("packages", missing);
    // In a project's folder the message stands alone, without the offer to install.
    button_install->setVisible(controller->folder().isEmpty() && !missing.isEmpty());
}

void UIExportDialogPrivate::formatChanged()
{
    const bool nuget = ExportFormat(comboBox_format->currentData().toInt()) == ExportFormat::NuGet;
    // The labels and fields have different types, and a braced list in a range-for needs a single
    // one, hence the casts. Only visibility changes: text typed for NuGet stays in the fields, and
    // choice() still copies it for the other formats.
    for (QWidget *w :
         {static_cast<QWidget *>(label_nugetId), static_cast<QWidget *>(lineEdit_nugetId),
          static_cast<QWidget *>(label_nugetVersion), static_cast<QWidget *>(lineEdit_nugetVersion)})
        w->setVisible(nuget);
}

void UIExportDialogPrivate::setRunning(bool running)
{
    for (QWidget *w :
         {static_cast<QWidget *>(comboBox_format), static_cast<QWidget *>(lineEdit_folder),
          static_cast<QWidget *>(pushButton_browse), static_cast<QWidget *>(lineEdit_name),
          static_cast<QWidget *>(lineEdit_nugetId), static_cast<QWidget *>(lineEdit_nugetVersion)})
        w->setEnabled(!running);
    // Two conditions must hold: no export under way and a plan that can be exported.
    button_export->setEnabled(!running && planUsable);
    button_stop->setVisible(running);
    // These may be left over from the export before. They are not shown again when running ends,
    // since that depends on the outcome.
    if (running) {
        button_openFolder->hide();
        button_install->hide();
    }
}

void UIExportDialogPrivate::askToExport()
{
    // One copy is checked, shown in the question and exported. Reading the fields again later
    // could export something other than what the user agreed to.
    const ExportChoice chosen = choice();
    const QString problem = exportChoiceProblem(chosen);
    if (!problem.isEmpty()) {
        say(problem);
        return;
    }
    const QStringList existing = existingTargets(chosen);
    // With nothing in the way there is nothing to ask, and the export starts at once.
    if (existing.isEmpty()) {
        startExport(chosen);
        return;
    }
    QStringList shown;
    for (const QString &path : existing) {
        const QFileInfo info(path);
        // The link goes and the export takes its place; what it points to stays as it is.
        shown << (info.isSymLink()
                      ? UIExportDialog::tr("%1 (a link to %2: the link is replaced, not what it points to)")
                            .arg(QDir::toNativeSeparators(path),
                                 QDir::toNativeSeparators(info.symLinkTarget()))
                      : QDir::toNativeSeparators(path));
    }
    // The tool deletes them without a word: the folder it gathers the files in, and the archive.
    auto *question = new QMessageBox(
        QMessageBox::Question, UIExportDialog::tr("Replace what is there?"),
        UIExportDialog::tr("The export replaces what is there now:\n%1").arg(shown.join(QLatin1Char('\n'))),
        QMessageBox::Cancel, q);
    question->setObjectName(QStringLiteral("exportReplaceQuestion"));
    // The box is made with new and outlives this function, so it deletes itself when closed.
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *replace = question->addButton(UIExportDialog::tr("Replace"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("button_replaceExport"));
    // Only this button leads to an export; Cancel or closing the box leaves everything as it was.
    // The choice is captured by value because the local one is gone by the time of the click.
    QObject::connect(replace, &QPushButton::clicked, q, [this, chosen] { startExport(chosen); });
    // Returns at once, without an event loop of its own; the answer comes through the connection
    // above.
    question->open();
}

void UIExportDialogPrivate::startExport(const ExportChoice &chosen)
{
    // Kept before the controller is asked, as showOutcome() needs it when the reply comes.
    lastRun = chosen;
    setRunning(true);
    say(UIExportDialog::tr("Exporting… vcpkg's output is in the pane; Stop ends it."));
    controller->run(chosen);
}

void UIExportDialogPrivate::showOutcome(const ExportOutcome &outcome, const CommandStatus &status,
                                        CommandReply::End end)
{
    // Must come first: it enables Export from planUsable, and the branches below may then disable
    // it again or show a button. After that the order of the cases matters: a stop is reported as
    // a stop whatever else the output held, and a missing package is named before the general
    // error.
    setRunning(false);
    if (end == CommandReply::End::Stopped) {
        QString words = UIExportDialog::tr("The export was stopped: what it wrote in %1 may be incomplete.")
                            .arg(QDir::toNativeSeparators(lastRun.outputFolder));
        for (const QString &path : outcome.partialRemoved)
            words += QLatin1Char(' ') +
                     UIExportDialog::tr("The unfinished %1 was removed.").arg(QDir::toNativeSeparators(path));
        say(words);
    } else if (end == CommandReply::End::NotRun || status.toolUnavailable) {
        say(UIExportDialog::tr("vcpkg did not run: %1").arg(status.reason));
    } else if (status.succeeded() && !outcome.written.isEmpty()) {
        // Both a successful exit and a path in the output are needed to get here. A successful
        // exit that named no path falls through to the later cases.
        say(UIExportDialog::tr("Exported to %1. On the other machine, configure with "
                               "-DCMAKE_TOOLCHAIN_FILE=<where it is>/scripts/buildsystems/vcpkg.cmake.")
                .arg(QDir::toNativeSeparators(outcome.written)));
        button_openFolder->show();
    } else if (!outcome.notBuilt.isEmpty()) {
        showNotInstalled(outcome.notBuilt);
    } else if (outcome.monoMissing) {
        // The path is where the files were gathered: folder "/tmp/out" and name "pack" give
        // "/tmp/out/pack".
        say(UIExportDialog::tr(
                "vcpkg gathered the files in %1 but could not make the NuGet package: on this system "
                "it needs mono, which is not installed. Install mono (on Debian and Ubuntu: "
                "sudo apt install mono-complete) and export again, or choose another format.")
                .arg(QDir::toNativeSeparators(QDir(lastRun.outputFolder).filePath(lastRun.name))));
    } else {
        // The tool's own error line says most, then the reason in the status. With both empty and
        // an exit code of 1 the message ends in "it exited with 1".
        const QString why = !outcome.error.isEmpty() ? outcome.error : status.reason;
        say(UIExportDialog::tr("vcpkg could not export: %1")
                .arg(why.isEmpty() ? UIExportDialog::tr("it exited with %1").arg(status.code) : why));
    }
    // Sent last and for every kind of ending, when the label and buttons already show the outcome.
    emit q->exportEnded();
}

UIExportDialog::UIExportDialog(VCPKGProcess *runner, const QStringList &packages,
                               const QString &projectFolder, QWidget *parent)
    : QDialog(parent), d(new UIExportDialogPrivate)
{
    // Set before any step can run, since askToExport() and showOutcome() use it as parent and
    // sender.
    d->q = this;
    d->packages = packages;
    d->setupUi(this);
    // A child of the dialog, so it goes when the dialog goes, and a reply arriving after that no
    // longer reaches its handlers.
    d->controller = new ExportController(runner, projectFolder, this);
    d->lineEdit_folder->setText(QDir::toNativeSeparators(QDir::homePath()));
    d->lineEdit_name->setText(defaultExportName(QDateTime::currentDateTime()));
    // The first format was selected while the list was filled, before the signal below is
    // connected, so the NuGet fields have to be hidden by hand.
    d->formatChanged();
    if (!projectFolder.isEmpty())
        setWindowTitle(tr("Export the project's packages"));

    connect(d->comboBox_format, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { d->formatChanged(); });
    onClicked(d->pushButton_browse, [this](bool) {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Export into"), d->lineEdit_folder->text());
        // The chooser gives an empty string when it is cancelled; the field then keeps its text.
        if (!folder.isEmpty())
            d->lineEdit_folder->setText(QDir::toNativeSeparators(folder));
    });
    onClicked(d->button_export, [this](bool) { d->askToExport(); });
    onClicked(d->button_stop, [runner](bool) { runner->stop(); });
    onClicked(d->button_close, [this](bool) { reject(); });
    // The request goes out before the dialog closes, with the names that showNotInstalled() left
    // on the button.
    onClicked(d->button_install, [this](bool) {
        emit installRequested(d->button_install->property("packages").toStringList());
        reject();
    });
    onClicked(d->button_openFolder, [this](bool) {
        // What was asked for, not the path the tool printed.
        const QString folder = d->lastRun.format == ExportFormat::Folder
                                   ? QDir(d->lastRun.outputFolder).filePath(d->lastRun.name)
                                   : d->lastRun.outputFolder;
        // For the name "pack" in "/tmp/out", a folder export opens "/tmp/out/pack" and the other
        // formats open "/tmp/out", where the archive or package lies.
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    connect(d->controller, &ExportController::planReady, this, [this](const ExportOutcome &plan) {
        d->showPlan(plan);
        // A plan may name packages and missing ones together; one missing package is enough to
        // make it unusable.
        d->planUsable = plan.notBuilt.isEmpty() && !plan.packages.isEmpty();
        if (!plan.notBuilt.isEmpty())
            d->showNotInstalled(plan.notBuilt);
        // Checked against the controller too, so that a plan arriving during an export does not
        // enable a second one.
        d->button_export->setEnabled(d->planUsable && !d->controller->isRunning());
    });
    // planUsable stays false, so Export cannot be pressed without a plan.
    connect(d->controller, &ExportController::planFailed, this, [this](const QString &reason) {
        d->label_plan->setText(tr("vcpkg could not say what goes in: %1").arg(reason));
    });
    connect(d->controller, &ExportController::exportFinished, this,
            [this](const ExportOutcome &outcome, const CommandStatus &status, CommandReply::End end) {
                d->showOutcome(outcome, status, end);
            });
    d->label_plan->setText(tr("Asking vcpkg what goes in…"));
    ExportChoice planned = d->choice();
    // In a project the tool wants the folder even for its plan; a folder that is there does.
    if (!QFileInfo(planned.outputFolder).isDir())
        planned.outputFolder = QDir::homePath();
    // Asked last, when the handlers for its answer are connected.
    d->controller->askPlan(planned);
}

// Defined here because the unique_ptr in the header needs the complete private class to delete it.
UIExportDialog::~UIExportDialog() {}

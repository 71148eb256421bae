/*
 * Turns a form into a new port and shows its two files while the user types. A change in a field
 * or the template runs showPreview(), which takes a PortDraft from the widgets, renders it, and
 * decides whether Create is enabled. create() takes a fresh draft and writes it into a registry
 * clone or into the project's own ports folder. For the project it first makes sure that the
 * configuration lists that folder. Problems and successes appear in the same label, and the dialog
 * stays open after a write.
 */
#include "registries/UINewPortDialog.h"

#include "common/FixedFont.h"
#include "common/PageForm.h"
#include "formats/RegistryConfiguration.h"
#include "registries/ConfigurationWrite.h"
#include "registries/PortTemplate.h"
#include "registries/RegistryScratch.h"
#include "runner/CommandChain.h"
#include "runner/VCPKGProcess.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The widgets and state of the dialog. Qt deletes the widgets and the CommandChain as children of
// the dialog, so nothing here is deleted by hand.
class UINewPortDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    PortDraft draft() const;
    void showPreview();

    UINewPortDialog *q = nullptr;
    // Empty outside a project. The overlay destination is then not offered, and create() needs a
    // clone to write into.
    QString project;
    CommandChain *commits = nullptr; // asks the source repository for its newest commit
    QComboBox *comboBox_template = nullptr;
    QLineEdit *lineEdit_name = nullptr;
    QLineEdit *lineEdit_version = nullptr;
    QLineEdit *lineEdit_description = nullptr;
    QLineEdit *lineEdit_homepage = nullptr;
    QLineEdit *lineEdit_license = nullptr;
    QLineEdit *lineEdit_source = nullptr;
    QPushButton *pushButton_browseSource = nullptr;
    QLineEdit *lineEdit_reference = nullptr;
    QPushButton *pushButton_newestCommit = nullptr;
    // Each item's data is the path of a clone, or an empty string for the project's overlay ports.
    // create() chooses its branch by that, not by the item's text or position.
    QComboBox *comboBox_destination = nullptr;
    QPushButton *pushButton_browseClone = nullptr;
    QPlainTextEdit *plainTextEdit_preview = nullptr;
    QLabel *label_problem = nullptr;
    QPushButton *button_create = nullptr;
};

void UINewPortDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UINewPortDialog"));
    dialog->setWindowTitle(UINewPortDialog::tr("New port"));
    dialog->resize(720, 640);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    comboBox_template = new QComboBox(dialog);
    comboBox_template->setObjectName(QStringLiteral("comboBox_template"));
    // The kind is kept as the item's data, so draft() can cast it back whatever the order or the
    // translation of the items.
    comboBox_template->addItem(UINewPortDialog::tr("Header-only library from a git repository"),
                               int(PortDraft::Kind::HeaderOnlyFromGit));
    comboBox_template->addItem(UINewPortDialog::tr("Header-only library from a folder"),
                               int(PortDraft::Kind::HeaderOnlyFromFolder));
    comboBox_template->addItem(UINewPortDialog::tr("CMake library from a git repository"),
                               int(PortDraft::Kind::CMakeLibraryFromGit));
    form->addRow(UINewPortDialog::tr("Template:"), comboBox_template);
    // Makes a row that holds nothing but a line edit. The pointer is taken by reference so that
    // the member itself is set; rows with a button beside the edit are built by hand below.
    auto line = [&](QLineEdit *&edit, const char *name, const QString &label,
                    const QString &placeholder = QString()) {
        edit = new QLineEdit(dialog);
        edit->setObjectName(QLatin1String(name));
        edit->setPlaceholderText(placeholder);
        form->addRow(label, edit);
    };
    line(lineEdit_name, "lineEdit_name", UINewPortDialog::tr("Name:"), QStringLiteral("company-net"));
    line(lineEdit_version, "lineEdit_version", UINewPortDialog::tr("Version:"));
    // Set before the constructor connects textChanged, so it starts no preview while the other
    // widgets do not exist yet.
    lineEdit_version->setText(QStringLiteral("1.0.0"));
    line(lineEdit_description, "lineEdit_description", UINewPortDialog::tr("Description:"));
    line(lineEdit_homepage, "lineEdit_homepage", UINewPortDialog::tr("Homepage:"));
    line(lineEdit_license, "lineEdit_license", UINewPortDialog::tr("License:"), QStringLiteral("MIT"));
    auto *sourceRow = new QHBoxLayout;
    lineEdit_source = new QLineEdit(dialog);
    lineEdit_source->setObjectName(QStringLiteral("lineEdit_source"));
    sourceRow->addWidget(lineEdit_source, 1);
    pushButton_browseSource =
        rowButton(sourceRow, dialog, "pushButton_browseSource", UINewPortDialog::tr("Browse…"));
    form->addRow(UINewPortDialog::tr("Source:"), sourceRow);
    auto *referenceRow = new QHBoxLayout;
    lineEdit_reference = new QLineEdit(dialog);
    lineEdit_reference->setObjectName(QStringLiteral("lineEdit_reference"));
    referenceRow->addWidget(lineEdit_reference, 1);
    pushButton_newestCommit =
        rowButton(referenceRow, dialog, "pushButton_newestCommit", UINewPortDialog::tr("Newest commit"));
    form->addRow(UINewPortDialog::tr("Commit:"), referenceRow);
    auto *destinationRow = new QHBoxLayout;
    comboBox_destination = new QComboBox(dialog);
    comboBox_destination->setObjectName(QStringLiteral("comboBox_destination"));
    destinationRow->addWidget(comboBox_destination, 1);
    pushButton_browseClone =
        rowButton(destinationRow, dialog, "pushButton_browseClone", UINewPortDialog::tr("Registry clone…"));
    form->addRow(UINewPortDialog::tr("Into:"), destinationRow);
    verticalLayout->addLayout(form);
    verticalLayout->addWidget(new QLabel(UINewPortDialog::tr("The files as they will be written:"), dialog));
    plainTextEdit_preview = new QPlainTextEdit(dialog);
    plainTextEdit_preview->setObjectName(QStringLiteral("plainTextEdit_preview"));
    plainTextEdit_preview->setReadOnly(true);
    plainTextEdit_preview->setFont(fixedWidthFont());
    verticalLayout->addWidget(plainTextEdit_preview, 1);
    label_problem = messageLabel(dialog, "label_problem");
    verticalLayout->addWidget(label_problem);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // ActionRole keeps the dialog open after a click, so the result of create() can be read and
    // another port made.
    button_create = buttons->addButton(UINewPortDialog::tr("Create"), QDialogButtonBox::ActionRole);
    button_create->setObjectName(QStringLiteral("button_create"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    verticalLayout->addWidget(buttons);
}

// Copies the form as it stands, trimmed but not checked; portDraftProblem() judges the result. The
// reference is copied for every template, also when its field is disabled, so kind has to be
// looked at along with it.
PortDraft UINewPortDialogPrivate::draft() const
{
    PortDraft draft;
    draft.kind = PortDraft::Kind(comboBox_template->currentData().toInt());
    draft.name = lineEdit_name->text().trimmed();
    draft.version = lineEdit_version->text().trimmed();
    draft.description = lineEdit_description->text().trimmed();
    draft.homepage = lineEdit_homepage->text().trimmed();
    draft.license = lineEdit_license->text().trimmed();
    draft.source = lineEdit_source->text().trimmed();
    draft.reference = lineEdit_reference->text().trimmed();
    return draft;
}

// Brings everything that depends on the form up to date in one go: the enabled fields, the
// placeholder, the preview, the problem and the Create button. It recomputes all of it from the
// widgets, so it can be called at any time once they exist.
void UINewPortDialogPrivate::showPreview()
{
    const PortDraft port = draft();
    // Of the three templates only the folder one has no commit to name, so its reference field and
    // the Newest commit button are switched off.
    const bool git = port.kind != PortDraft::Kind::HeaderOnlyFromFolder;
    lineEdit_reference->setEnabled(git);
    pushButton_newestCommit->setEnabled(git);
    lineEdit_source->setPlaceholderText(git ? QStringLiteral("https://git.example.com/team/net.git")
                                            : QStringLiteral("/srv/src/net"));
    const QString name = port.name.isEmpty() ? QStringLiteral("<name>") : port.name;
    plainTextEdit_preview->setPlainText(
        QStringLiteral("ports/%1/vcpkg.json\n").arg(name) + QString::fromUtf8(portManifestJson(port)) +
        QStringLiteral("\nports/%1/portfile.cmake\n").arg(name) + QString::fromUtf8(portfileCmake(port)));
    // With an empty name the label stays blank, so a newly opened dialog does not greet the user
    // with a complaint. The button still follows the real problem, not what the label shows.
    const QString problem = portDraftProblem(port);
    label_problem->setText(port.name.isEmpty() ? QString() : problem);
    // Outside a project and with no clones the list of destinations is empty, and even a faultless
    // draft has nowhere to go.
    button_create->setEnabled(problem.isEmpty() && comboBox_destination->count() > 0);
}

UINewPortDialog::UINewPortDialog(const QString &projectFolder, const QStringList &clones, QWidget *parent)
    : QDialog(parent), d(new UINewPortDialogPrivate)
{
    d->q = this;
    d->project = projectFolder;
    d->commits = new CommandChain(VCPKGProcess::instance(), this);
    d->setupUi(this);
    // Added before the clones, so inside a project this is the destination selected at the start.
    if (!projectFolder.isEmpty())
        d->comboBox_destination->addItem(tr("This project's overlay ports (./ports)"), QString());
    for (const QString &clone : clones)
        d->comboBox_destination->addItem(tr("Registry clone %1").arg(QDir::toNativeSeparators(clone)), clone);
    // textChanged also fires for setText(), unlike textEdited, so a folder chosen with Browse and
    // a commit filled in by the program refresh the preview as well.
    for (QLineEdit *edit :
         {d->lineEdit_name, d->lineEdit_version, d->lineEdit_description, d->lineEdit_homepage,
          d->lineEdit_license, d->lineEdit_source, d->lineEdit_reference})
        connect(edit, &QLineEdit::textChanged, this, [this] { d->showPreview(); });
    connect(d->comboBox_template, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { d->showPreview(); });
    connect(d->pushButton_browseSource, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Source folder"), d->project);
        if (!chosen.isEmpty())
            d->lineEdit_source->setText(QDir::toNativeSeparators(chosen));
    });
    connect(d->pushButton_browseClone, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Registry clone"), d->project);
        if (chosen.isEmpty())
            return;
        // The chosen clone is appended and selected: in an empty list it gets index 0, after two
        // entries index 2. The destination box has no connection of its own to showPreview(), so
        // the call below is what enables Create when this is the first destination.
        d->comboBox_destination->addItem(tr("Registry clone %1").arg(QDir::toNativeSeparators(chosen)),
                                         chosen);
        d->comboBox_destination->setCurrentIndex(d->comboBox_destination->count() - 1);
        d->showPreview();
    });
    connect(d->pushButton_newestCommit, &QPushButton::clicked, this, [this] {
        const QString source = d->lineEdit_source->text().trimmed();
        if (source.isEmpty() || source.startsWith(QLatin1Char('-'))) { // a word git would read as an option
            d->label_problem->setText(tr("Give the repository first."));
            return;
        }
        // A question from an earlier click is cancelled first, so that its answer does not compete
        // with the one for the repository now in the field.
        d->commits->cancel();
        // The empty reference asks for the commit of HEAD.
        askNewestCommit(d->commits, d->project, source, QString(),
                        [this](const QString &commit, const QString &problem) {
                            // A commit put into the field triggers showPreview(), which also
                            // replaces an older message in the label. A problem leaves the field
                            // as it was.
                            if (commit.isEmpty())
                                d->label_problem->setText(problem);
                            else
                                d->lineEdit_reference->setText(commit);
                        });
    });
    // What the chain itself reports as failed goes to the same label as the problems handed to the
    // callback above.
    connect(d->commits, &CommandChain::failed, this,
            [this](const QString &reason) { d->label_problem->setText(reason); });
    connect(d->button_create, &QPushButton::clicked, this, [this] { create(); });
    // The first preview comes last, because it counts the destinations and reads each field filled
    // in above.
    d->showPreview();
}

// Defined here because the private class is complete in this file, as std::unique_ptr needs for
// deleting it.
UINewPortDialog::~UINewPortDialog() = default;

// Writes the port and returns true, or puts the reason in the label and returns false. For a clone
// one write is enough. For the project the order is: check the draft, check that the target is
// free, add the folder to the configuration, write the port.
bool UINewPortDialog::create()
{
    const PortDraft port = d->draft();
    // Empty for the overlay item, and also when the list has no current item. In the second case
    // outside a project, into is empty too and the user is asked to choose.
    const QString clone = d->comboBox_destination->currentData().toString();
    const QString into = clone.isEmpty() ? d->project : clone;
    QString error;
    if (into.isEmpty()) {
        d->label_problem->setText(tr("Choose where the port goes."));
        return false;
    }
    if (!clone.isEmpty()) {
        // No checks come before this call: nothing else is changed in this branch, so a refusal by
        // writeNewPort() leaves nothing to take back.
        if (!writeNewPort(QDir(clone).filePath(QStringLiteral("ports")), port, &error)) {
            d->label_problem->setText(error);
            return false;
        }
        d->label_problem->setText(
            tr("Written to %1. Publish… makes it a version of the registry.")
                .arg(QDir::toNativeSeparators(QDir(clone).filePath(QStringLiteral("ports/") + port.name))));
        // Tells the receiver which clone and port can be published next. The overlay branch emits
        // configurationWritten instead, since a port there is used without being published.
        emit portCreated(clone, port.name);
        return true;
    }
    // The overlay folder goes into the configuration first: a port written where the tool does not look is
    // lost work.
    const RegistryConfiguration seen = readRegistryConfiguration(d->project);
    // Checked before the configuration is edited; otherwise a draft with a problem would add the
    // overlay entry for a port that is then not written.
    if (const QString problem = portDraftProblem(port); !problem.isEmpty()) {
        d->label_problem->setText(problem);
        return false;
    }
    // Also ahead of the edit, for the same reason. For the project /srv/app and the name
    // company-net, any file or folder at /srv/app/ports/company-net stops it here.
    if (QFileInfo::exists(QDir(d->project).filePath(QStringLiteral("ports/") + port.name))) {
        d->label_problem->setText(tr("%1 exists already: a new port is never written over one")
                                      .arg(QDir::toNativeSeparators(
                                          QDir(d->project).filePath(QStringLiteral("ports/") + port.name))));
        return false;
    }
    // The edit is a function from the old text to the new, told whether that text is the manifest
    // or a configuration of its own. seen.bytes goes along as the content read above. "./ports"
    // has to name the same folder that writeNewPort() gets below, or the configuration would point
    // elsewhere.
    const ConfigurationWrite done = editProjectConfiguration(
        d->project,
        [](const QByteArray &json, bool inManifest) {
            return addOverlayPorts(json, QStringLiteral("./ports"), inManifest);
        },
        seen.bytes);
    if (!done.ok) {
        d->label_problem->setText(done.error);
        return false;
    }
    if (!writeNewPort(QDir(d->project).filePath(QStringLiteral("ports")), port, &error)) {
        d->label_problem->setText(error);
        return false;
    }
    d->label_problem->setText(
        tr("Written to %1; Install project builds it from there.")
            .arg(QDir::toNativeSeparators(QDir(d->project).filePath(QStringLiteral("ports/") + port.name))));
    // When "./ports" was listed already, as for a second port in the same project, the edit
    // reports unchanged and no receiver is told to read the file again.
    if (!done.unchanged)
        emit configurationWritten(done.file);
    return true;
}

/*
 * Shows a form for a user's own triplet with a live preview of the file it would write. The
 * widgets hold the choices: choices() gathers them into one TripletChoices, which showPreview()
 * draws and save() hands to the TripletDraft, so the preview and the written file come from the
 * same reading of the form. A single problem text decides whether Save is enabled. The constructor
 * works in a fixed order: widgets, draft, base, then the settings of a triplet being edited.
 */
#include "triplets/UITripletDialog.h"

#include "app/Settings.h"
#include "common/FixedFont.h"
#include "runner/HostTriplet.h"
#include "runner/VCPKGProcess.h"
#include "triplets/TripletDraft.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column numbers of the exceptions table. They must match the order of the header labels and the
// column count of 3 in setupUi(), because addException() and choices() reach the cells through
// them.
enum ExceptionColumn { PortsColumn, LinkageColumn, ReleaseColumn };
}

// The dialog's widgets and state. Qt's parent chain owns the widgets, so nothing here deletes
// them; their pointers are null until setupUi() has run.
class UITripletDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    QComboBox *linkageBox(QWidget *parent, const char *name) const;
    void addException(const PortException &exception);
    TripletChoices choices(QString *problem) const;
    void showBase();
    void showPreview();
    void showEdited();

    UITripletDialog *q = nullptr;
    QComboBox *comboBox_base = nullptr;
    QPlainTextEdit *plainTextEdit_base = nullptr;
    QLineEdit *lineEdit_name = nullptr;
    QLineEdit *lineEdit_folder = nullptr;
    QCheckBox *checkBox_releaseOnly = nullptr;
    QComboBox *comboBox_libraryLinkage = nullptr;
    QComboBox *comboBox_crtLinkage = nullptr;
    QTableWidget *tableWidget_exceptions = nullptr;
    QPushButton *pushButton_addException = nullptr;
    QPushButton *pushButton_removeException = nullptr;
    QPlainTextEdit *plainTextEdit_preview = nullptr;
    QLabel *label_rebuilds = nullptr;
    QLabel *label_problem = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Null until the constructor creates it after setupUi(); showBase(), showPreview() and
    // showEdited() use it without a check.
    std::unique_ptr<TripletDraft> draft;
    QByteArray baseText;
    // Why the base's text could not be had. While not empty, it is shown in place of that text and
    // showPreview() keeps Save disabled.
    QString baseProblem;
};

// The first entry carries empty data, which is how TripletChoices and PortException say that
// nothing is overridden. It must stay at index 0, where showBase() and addException() relabel it.
// choices() reads the data, so the labels can be translated freely.
QComboBox *UITripletDialogPrivate::linkageBox(QWidget *parent, const char *name) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItem(UITripletDialog::tr("As the base has it"), QString());
    box->addItem(UITripletDialog::tr("static"), QStringLiteral("static"));
    box->addItem(UITripletDialog::tr("dynamic"), QStringLiteral("dynamic"));
    return box;
}

// Only builds and lays out the widgets. It loads no triplet and connects no signals, as the draft
// does not exist yet.
void UITripletDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UITripletDialog"));
    dialog->resize(720, 640);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    comboBox_base = new QComboBox(dialog);
    comboBox_base->setObjectName(QStringLiteral("comboBox_base"));
    form->addRow(UITripletDialog::tr("Start from:"), comboBox_base);
    plainTextEdit_base = new QPlainTextEdit(dialog);
    plainTextEdit_base->setObjectName(QStringLiteral("plainTextEdit_base"));
    plainTextEdit_base->setReadOnly(true);
    plainTextEdit_base->setFont(fixedWidthFont());
    plainTextEdit_base->setMaximumHeight(110);
    form->addRow(QString(), plainTextEdit_base);
    lineEdit_name = new QLineEdit(dialog);
    lineEdit_name->setObjectName(QStringLiteral("lineEdit_name"));
    lineEdit_name->setPlaceholderText(QStringLiteral("x64-linux-relonly"));
    form->addRow(UITripletDialog::tr("Name:"), lineEdit_name);
    lineEdit_folder = new QLineEdit(dialog);
    lineEdit_folder->setObjectName(QStringLiteral("lineEdit_folder"));
    form->addRow(UITripletDialog::tr("Folder:"), lineEdit_folder);
    checkBox_releaseOnly =
        new QCheckBox(UITripletDialog::tr("Release only: no debug build (VCPKG_BUILD_TYPE release)"), dialog);
    checkBox_releaseOnly->setObjectName(QStringLiteral("checkBox_releaseOnly"));
    form->addRow(UITripletDialog::tr("Build:"), checkBox_releaseOnly);
    comboBox_libraryLinkage = linkageBox(dialog, "comboBox_libraryLinkage");
    form->addRow(UITripletDialog::tr("Libraries:"), comboBox_libraryLinkage);
    comboBox_crtLinkage = linkageBox(dialog, "comboBox_crtLinkage");
    form->addRow(UITripletDialog::tr("C runtime (Windows):"), comboBox_crtLinkage);
    verticalLayout->addLayout(form);
    auto *exceptionsLabel = new QLabel(UITripletDialog::tr("Exceptions for some ports:"), dialog);
    verticalLayout->addWidget(exceptionsLabel);
    tableWidget_exceptions = new QTableWidget(0, 3, dialog);
    tableWidget_exceptions->setObjectName(QStringLiteral("tableWidget_exceptions"));
    tableWidget_exceptions->setHorizontalHeaderLabels({UITripletDialog::tr("Ports"),
                                                       UITripletDialog::tr("Libraries"),
                                                       UITripletDialog::tr("Release only")});
    tableWidget_exceptions->horizontalHeader()->setSectionResizeMode(PortsColumn, QHeaderView::Stretch);
    tableWidget_exceptions->setMaximumHeight(120);
    verticalLayout->addWidget(tableWidget_exceptions);
    auto *exceptionButtons = new QHBoxLayout;
    pushButton_addException = new QPushButton(UITripletDialog::tr("Add exception"), dialog);
    pushButton_addException->setObjectName(QStringLiteral("pushButton_addException"));
    pushButton_removeException = new QPushButton(UITripletDialog::tr("Remove exception"), dialog);
    pushButton_removeException->setObjectName(QStringLiteral("pushButton_removeException"));
    exceptionButtons->addWidget(pushButton_addException);
    exceptionButtons->addWidget(pushButton_removeException);
    exceptionButtons->addStretch(1);
    verticalLayout->addLayout(exceptionButtons);
    verticalLayout->addWidget(new QLabel(UITripletDialog::tr("The file as it will be written:"), dialog));
    plainTextEdit_preview = new QPlainTextEdit(dialog);
    plainTextEdit_preview->setObjectName(QStringLiteral("plainTextEdit_preview"));
    plainTextEdit_preview->setReadOnly(true);
    plainTextEdit_preview->setFont(fixedWidthFont());
    verticalLayout->addWidget(plainTextEdit_preview, 1);
    label_rebuilds = new QLabel(dialog);
    label_rebuilds->setObjectName(QStringLiteral("label_rebuilds"));
    // Package names and messages end up in these labels. QLabel's default would try to detect
    // markup in them; plain text shows them as they are.
    label_rebuilds->setTextFormat(Qt::PlainText);
    label_rebuilds->setWordWrap(true);
    verticalLayout->addWidget(label_rebuilds);
    label_problem = new QLabel(dialog);
    label_problem->setObjectName(QStringLiteral("label_problem"));
    label_problem->setTextFormat(Qt::PlainText);
    label_problem->setWordWrap(true);
    verticalLayout->addWidget(label_problem);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("button_save"));
    verticalLayout->addWidget(buttonBox);
}

// Appends one row, for an exception read from a file or, given a default PortException, for the
// blank row of the Add button. The names are joined with ", ", a form that portNamesOf() reads
// back in choices().
void UITripletDialogPrivate::addException(const PortException &exception)
{
    const int row = tableWidget_exceptions->rowCount();
    tableWidget_exceptions->insertRow(row);
    tableWidget_exceptions->setItem(row, PortsColumn,
                                    new QTableWidgetItem(exception.ports.join(QStringLiteral(", "))));
    QComboBox *linkage = linkageBox(tableWidget_exceptions, "comboBox_exceptionLinkage");
    linkage->setItemText(0, UITripletDialog::tr("As the triplet has it"));
    // Selected before the signal is connected below, so this does not redraw the preview.
    // "dynamic" is at index 2; a value that is neither static nor dynamic gives -1, which qMax()
    // turns into 0.
    linkage->setCurrentIndex(qMax(0, linkage->findData(exception.libraryLinkage)));
    tableWidget_exceptions->setCellWidget(row, LinkageColumn, linkage);
    auto *release = new QTableWidgetItem;
    release->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    release->setCheckState(exception.releaseOnly ? Qt::Checked : Qt::Unchecked);
    tableWidget_exceptions->setItem(row, ReleaseColumn, release);
    // A cell widget is not a table item, so a change in it does not reach itemChanged. Without
    // this connection the preview would keep the old linkage.
    QObject::connect(linkage, QOverload<int>::of(&QComboBox::currentIndexChanged), q,
                     [this] { showPreview(); });
}

// Reads the whole form and changes no widget. problem is cleared, then takes the first complaint
// portNamesOf() makes; later rows are still read, so the preview can be drawn while a port name is
// wrong.
TripletChoices UITripletDialogPrivate::choices(QString *problem) const
{
    problem->clear();
    TripletChoices choices;
    choices.baseName = comboBox_base->currentText();
    choices.baseText = baseText;
    choices.releaseOnly = checkBox_releaseOnly->isChecked();
    choices.libraryLinkage = comboBox_libraryLinkage->currentData().toString();
    // A disabled box can still hold an earlier choice. Pick "static" under a Windows base, then
    // switch to a base without CRT linkage: the box still says "static", but an empty string is
    // passed on.
    choices.crtLinkage =
        comboBox_crtLinkage->isEnabled() ? comboBox_crtLinkage->currentData().toString() : QString();
    for (int row = 0; row < tableWidget_exceptions->rowCount(); ++row) {
        PortException exception;
        // item() gives null for a cell not set yet, as when addException() is partway through a
        // row. Such a cell counts as no ports or, for the tick below, as not release only.
        const QTableWidgetItem *ports = tableWidget_exceptions->item(row, PortsColumn);
        QString wrong;
        exception.ports = portNamesOf(ports ? ports->text() : QString(), &wrong);
        if (!wrong.isEmpty() && problem->isEmpty())
            *problem = wrong;
        if (const auto *linkage =
                qobject_cast<QComboBox *>(tableWidget_exceptions->cellWidget(row, LinkageColumn)))
            exception.libraryLinkage = linkage->currentData().toString();
        const QTableWidgetItem *release = tableWidget_exceptions->item(row, ReleaseColumn);
        exception.releaseOnly = release && release->checkState() == Qt::Checked;
        choices.exceptions << exception;
    }
    return choices;
}

void UITripletDialogPrivate::showBase()
{
    baseText = draft->baseText(comboBox_base->currentText(), &baseProblem);
    plainTextEdit_base->setPlainText(baseProblem.isEmpty() ? QString::fromUtf8(baseText) : baseProblem);
    const TripletSettings base = parseTripletFile(baseText);
    comboBox_libraryLinkage->setItemText(
        0, UITripletDialog::tr("As the base has it (%1)").arg(base.libraryLinkage));
    comboBox_crtLinkage->setItemText(0, UITripletDialog::tr("As the base has it (%1)").arg(base.crtLinkage));
    // Must come before showPreview(), because choices() takes the CRT linkage only from an enabled
    // box.
    comboBox_crtLinkage->setEnabled(crtLinkageApplies(base));
    showPreview();
}

void UITripletDialogPrivate::showPreview()
{
    // The draft learns the typed folder before it is asked for problems. save() passes no folder
    // itself and relies on this call having run after the last change.
    draft->setClassicFolder(lineEdit_folder->text().trimmed());
    QString problem;
    const TripletChoices chosen = choices(&problem);
    const QString name = lineEdit_name->text().trimmed();
    // One problem is shown at a time: a bad port name first, then a base that could not be had,
    // then what the draft objects to.
    if (problem.isEmpty())
        problem = baseProblem.isEmpty() ? draft->problem(name, chosen) : baseProblem;
    plainTextEdit_preview->setPlainText(baseText.isEmpty() ? QString()
                                                           : QString::fromUtf8(writeTripletFile(chosen)));
    label_problem->setText(problem);
    label_problem->setVisible(!problem.isEmpty());
    buttonBox->button(QDialogButtonBox::Save)->setEnabled(problem.isEmpty());
}

// Runs from the constructor for an existing triplet, after showBase() and after the name field is
// set: it parses baseText and looks up the installed packages by that name.
void UITripletDialogPrivate::showEdited()
{
    const TripletSettings edited = draft->edited();
    const QStringList installed = draft->installedFor(lineEdit_name->text());
    label_rebuilds->setText(
        installed.isEmpty()
            ? UITripletDialog::tr("Nothing is installed for this triplet: a change rebuilds nothing yet.")
            : UITripletDialog::tr("A change rebuilds every package installed for this triplet: %1 (%2).")
                  .arg(installed.size())
                  .arg(installed.join(QStringLiteral(", "))));
    if (edited.writtenFrom.isEmpty() || edited.changedByHand) {
        // Shown as it is; the form would write over what the user did by hand.
        plainTextEdit_preview->setPlainText(QString::fromUtf8(draft->editedText()));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 comboBox_base, checkBox_releaseOnly, comboBox_libraryLinkage, comboBox_crtLinkage,
                 tableWidget_exceptions, pushButton_addException, pushButton_removeException})
            w->setEnabled(false);
        label_problem->setText(UITripletDialog::tr("This file was changed by hand (or not written by this "
                                                   "program): it is shown, not written over."));
        label_problem->show();
        buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
        // Leaves before the form is filled and before showPreview(), which would replace the
        // file's own text with a generated one.
        return;
    }
    comboBox_base->setCurrentText(edited.writtenFrom);
    checkBox_releaseOnly->setChecked(edited.releaseOnly);
    const TripletSettings base = parseTripletFile(baseText);
    if (edited.libraryLinkage != base.libraryLinkage)
        comboBox_libraryLinkage->setCurrentIndex(
            qMax(0, comboBox_libraryLinkage->findData(edited.libraryLinkage)));
    if (edited.crtLinkage != base.crtLinkage)
        comboBox_crtLinkage->setCurrentIndex(qMax(0, comboBox_crtLinkage->findData(edited.crtLinkage)));
    for (const PortException &exception : edited.exceptions)
        addException(exception);
    showPreview();
}

UITripletDialog::UITripletDialog(const QString &toolRoot, const QString &installedRoot,
                                 const QString &projectFolder, const QString &editing, QWidget *parent)
    : QDialog(parent), d(new UITripletDialogPrivate)
{
    d->q = this;
    d->setupUi(this);
    setWindowTitle(editing.isEmpty() ? tr("New triplet") : tr("Edit triplet %1").arg(editing));
    // The folder kept in the settings or, when none is kept yet, a triplets folder in the
    // application's data location.
    QString classicFolder = appSettings.overlayTriplets;
    if (classicFolder.isEmpty())
        classicFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("triplets"));
    d->draft.reset(new TripletDraft(toolRoot, installedRoot, projectFolder, classicFolder, editing));
    d->lineEdit_folder->setText(QDir::toNativeSeparators(d->draft->folder()));
    // A project's triplets live beside its vcpkg.json; only classic mode's folder is a choice.
    d->lineEdit_folder->setReadOnly(!projectFolder.isEmpty());
    d->comboBox_base->addItems(d->draft->bases());
    // The triplet this machine builds for, as a start.
    const int host = d->comboBox_base->findText(hostDefaultTriplet());
    // findText() gives -1 when the host's triplet is not among the bases; the first entry then
    // stays selected.
    if (host >= 0)
        d->comboBox_base->setCurrentIndex(host);
    d->lineEdit_name->setText(editing);
    d->lineEdit_name->setReadOnly(!editing.isEmpty());
    // Leaves baseText filled and draws the first preview. showEdited() parses that text, so it has
    // to come second.
    d->showBase();
    if (!editing.isEmpty())
        d->showEdited();
    else
        d->label_rebuilds->setText(
            tr("A new triplet rebuilds nothing that is installed: what is installed for it is built anew."));
    // A newly picked base has to be loaded first, so this goes to showBase(), which ends in
    // showPreview(); the other fields call showPreview() directly.
    connect(d->comboBox_base, &QComboBox::currentTextChanged, this, [this] { d->showBase(); });
    for (QLineEdit *edit : {d->lineEdit_name, d->lineEdit_folder})
        connect(edit, &QLineEdit::textChanged, this, [this] { d->showPreview(); });
    connect(d->checkBox_releaseOnly, &QCheckBox::toggled, this, [this] { d->showPreview(); });
    for (QComboBox *box : {d->comboBox_libraryLinkage, d->comboBox_crtLinkage})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { d->showPreview(); });
    connect(d->tableWidget_exceptions, &QTableWidget::itemChanged, this, [this] { d->showPreview(); });
    connect(d->pushButton_addException, &QPushButton::clicked, this, [this] {
        // The new row is the last: with two rows before it, it is row 2 and rowCount() is 3. Its
        // ports cell is opened for typing at once.
        d->addException({});
        d->tableWidget_exceptions->editItem(
            d->tableWidget_exceptions->item(d->tableWidget_exceptions->rowCount() - 1, PortsColumn));
    });
    connect(d->pushButton_removeException, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no row is current. Removing a row changes no item, so
        // itemChanged stays silent and the preview is redrawn by hand.
        if (d->tableWidget_exceptions->currentRow() >= 0)
            d->tableWidget_exceptions->removeRow(d->tableWidget_exceptions->currentRow());
        d->showPreview();
    });
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
}

// Defined here because std::unique_ptr needs the complete UITripletDialogPrivate to delete it, and
// the header only declares that class.
UITripletDialog::~UITripletDialog() = default;

// Reads the form afresh and has the draft write it. Success means that problem stayed empty. On
// failure it returns false before any setting is changed or signal sent, and the dialog stays open
// with the reason shown.
bool UITripletDialog::save()
{
    QString problem;
    const TripletChoices chosen = d->choices(&problem);
    const QString name = d->lineEdit_name->text().trimmed();
    QString configuration;
    // The constructor makes this field read-only exactly when a project folder was given, so it
    // doubles as the mode flag. Locking it for another reason would make a classic save skip the
    // settings update below.
    const bool projectMode = d->lineEdit_folder->isReadOnly();
    if (problem.isEmpty())
        d->draft->save(name, chosen, &problem, &configuration);
    if (!problem.isEmpty()) {
        d->label_problem->setText(tr("Not written: %1").arg(problem));
        d->label_problem->show();
        return false;
    }
    // Reached only after a successful write. With no folder kept yet, the setting is empty and
    // differs from the draft's folder, so the folder is stored and passed on to VCPKGProcess;
    // saving into the same folder again skips this.
    if (!projectMode && appSettings.overlayTriplets != d->draft->folder()) {
        // Every later command outside a project is told of the folder.
        appSettings.overlayTriplets = d->draft->folder();
        saveSettings();
        VCPKGProcess::instance()->setOverlayTriplets(appSettings.overlayTriplets);
    }
    emit statusMessage(configuration.isEmpty()
                           ? tr("%1 written to %2").arg(name, QDir::toNativeSeparators(d->draft->folder()))
                           : tr("%1 written to %2; %3 names the folder")
                                 .arg(name, QDir::toNativeSeparators(d->draft->folder()),
                                      QDir::toNativeSeparators(configuration)));
    emit tripletSaved(name);
    return true;
}

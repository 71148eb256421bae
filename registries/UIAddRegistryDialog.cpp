/*
 * Collects a registry from a form, gives it to a RegistryAdder as a RegistryDraft and shows what
 * the adder reports back through signals. An Add ends in refused, or in written followed by
 * planChecked; the Add button is disabled at the click and enabled again by refused or
 * planChecked. The configuration as last read is kept in seen, goes along with the draft, and is
 * read again after a refusal or a write. The dialog stays open throughout, so that the plan can be
 * read in it.
 */
#include "registries/UIAddRegistryDialog.h"

#include "common/FixedFont.h"
#include "common/PageForm.h"
#include "formats/RegistryConfiguration.h"
#include "formats/ServedBy.h"
#include "registries/RegistryAdder.h"
#include "runner/VCPKGProcess.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// The dialog's state and its widgets. The raw pointers own nothing: the widgets and the adder are
// deleted by Qt as children of the dialog, and the pointers are null until setupUi() and the
// constructor have set them.
class UIAddRegistryDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void showKind();
    RegistryDraft draft() const;
    void showPlan(const PackagePlan &plan, const QString &failure);

    UIAddRegistryDialog *q = nullptr;
    QString folder;
    // The configuration as the dialog last read it. add() receives it next to the draft, so it has
    // to be renewed whenever the file may have changed under the dialog.
    RegistryConfiguration seen;
    RegistryAdder *adder = nullptr;
    QComboBox *comboBox_kind = nullptr;
    QLineEdit *lineEdit_location = nullptr;
    QPushButton *pushButton_browseLocation = nullptr;
    QLabel *label_reference = nullptr;
    QLineEdit *lineEdit_reference = nullptr;
    QLineEdit *lineEdit_baseline = nullptr;
    QPushButton *pushButton_newestCommit = nullptr;
    QLineEdit *lineEdit_packages = nullptr;
    QLabel *label_progress = nullptr;
    QLabel *label_problem = nullptr;
    QPlainTextEdit *plainTextEdit_plan = nullptr;
    QPushButton *button_add = nullptr;
};

void UIAddRegistryDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIAddRegistryDialog"));
    dialog->setWindowTitle(UIAddRegistryDialog::tr("Add registry"));
    dialog->resize(680, 520);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    comboBox_kind = new QComboBox(dialog);
    comboBox_kind->setObjectName(QStringLiteral("comboBox_kind"));
    // The kind travels as the item's data, so showKind() and draft() depend neither on the order
    // of the items nor on their translated text.
    comboBox_kind->addItem(UIAddRegistryDialog::tr("git repository"), int(RegistryDeclaration::Kind::Git));
    comboBox_kind->addItem(UIAddRegistryDialog::tr("folder (filesystem registry)"),
                           int(RegistryDeclaration::Kind::Filesystem));
    form->addRow(UIAddRegistryDialog::tr("Kind:"), comboBox_kind);
    auto *locationRow = new QHBoxLayout;
    lineEdit_location = new QLineEdit(dialog);
    lineEdit_location->setObjectName(QStringLiteral("lineEdit_location"));
    locationRow->addWidget(lineEdit_location, 1);
    pushButton_browseLocation =
        rowButton(locationRow, dialog, "pushButton_browseLocation", UIAddRegistryDialog::tr("Browse…"));
    form->addRow(UIAddRegistryDialog::tr("Repository or folder:"), locationRow);
    lineEdit_reference = new QLineEdit(dialog);
    lineEdit_reference->setObjectName(QStringLiteral("lineEdit_reference"));
    lineEdit_reference->setPlaceholderText(UIAddRegistryDialog::tr("its HEAD"));
    label_reference = new QLabel(UIAddRegistryDialog::tr("Reference:"), dialog);
    form->addRow(label_reference, lineEdit_reference);
    auto *baselineRow = new QHBoxLayout;
    lineEdit_baseline = new QLineEdit(dialog);
    lineEdit_baseline->setObjectName(QStringLiteral("lineEdit_baseline"));
    baselineRow->addWidget(lineEdit_baseline, 1);
    pushButton_newestCommit =
        rowButton(baselineRow, dialog, "pushButton_newestCommit", UIAddRegistryDialog::tr("Newest commit"));
    form->addRow(UIAddRegistryDialog::tr("Baseline:"), baselineRow);
    lineEdit_packages = new QLineEdit(dialog);
    lineEdit_packages->setObjectName(QStringLiteral("lineEdit_packages"));
    lineEdit_packages->setPlaceholderText(QStringLiteral("corelib, company-*"));
    form->addRow(UIAddRegistryDialog::tr("Packages it serves:"), lineEdit_packages);
    verticalLayout->addLayout(form);
    label_progress = messageLabel(dialog, "label_progress");
    verticalLayout->addWidget(label_progress);
    label_problem = messageLabel(dialog, "label_problem");
    verticalLayout->addWidget(label_problem);
    verticalLayout->addWidget(
        new QLabel(UIAddRegistryDialog::tr("vcpkg's plan with the new configuration:"), dialog));
    plainTextEdit_plan = new QPlainTextEdit(dialog);
    plainTextEdit_plan->setObjectName(QStringLiteral("plainTextEdit_plan"));
    plainTextEdit_plan->setReadOnly(true);
    plainTextEdit_plan->setFont(fixedWidthFont());
    verticalLayout->addWidget(plainTextEdit_plan, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // ActionRole does not accept the dialog, so a click on Add leaves it open for the progress,
    // the problem or the plan.
    button_add = buttons->addButton(UIAddRegistryDialog::tr("Add"), QDialogButtonBox::ActionRole);
    button_add->setObjectName(QStringLiteral("button_add"));
    button_add->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    verticalLayout->addWidget(buttons);
}

// Shows the fields that fit the chosen kind. Hiding the reference does not clear it: a text typed
// for git is there again when the user switches back.
void UIAddRegistryDialogPrivate::showKind()
{
    const bool git = comboBox_kind->currentData().toInt() == int(RegistryDeclaration::Kind::Git);
    label_reference->setVisible(git);
    lineEdit_reference->setVisible(git);
    pushButton_newestCommit->setVisible(git);
    lineEdit_location->setPlaceholderText(git ? QStringLiteral("https://git.example.com/team/registry.git")
                                              : QStringLiteral("/srv/share/registry"));
    // An empty baseline is passed on as an empty string; the placeholder tells the user what the
    // empty field stands for with this kind.
    lineEdit_baseline->setPlaceholderText(git ? UIAddRegistryDialog::tr("the reference's newest commit")
                                              : QStringLiteral("default"));
}

RegistryDraft UIAddRegistryDialogPrivate::draft() const
{
    RegistryDraft draft;
    draft.kind = RegistryDeclaration::Kind(comboBox_kind->currentData().toInt());
    draft.location = lineEdit_location->text().trimmed();
    // The hidden field may still hold a reference typed while the kind was git, so a folder
    // registry gets an empty one explicitly.
    draft.reference =
        draft.kind == RegistryDeclaration::Kind::Git ? lineEdit_reference->text().trimmed() : QString();
    draft.baseline = lineEdit_baseline->text().trimmed();
    // Commas and white space separate alike, in runs of any length: "corelib, company-*" gives
    // "corelib" and "company-*", and a leading or trailing comma adds no empty name.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    draft.packages = lineEdit_packages->text().split(separators, Qt::SkipEmptyParts);
    return draft;
}

// Shows the outcome of the dry run, which comes after the file has been written. A failure
// therefore says that the file is there, and the tool's own words go into the plan pane in place
// of a plan.
void UIAddRegistryDialogPrivate::showPlan(const PackagePlan &plan, const QString &failure)
{
    label_progress->clear();
    if (!failure.isEmpty()) {
        label_problem->setText(
            UIAddRegistryDialog::tr("The file is written, but vcpkg could not plan the project with it:"));
        plainTextEdit_plan->setPlainText(failure);
        return;
    }
    // Read from disk again, because the source of each package has to be explained by the
    // configuration the plan was made with, not by the one from before the write.
    const RegistryConfiguration now = readRegistryConfiguration(folder);
    QStringList lines;
    // The entries to build come first, then those to rebuild, then the installed ones, one line
    // each: the spec, an arrow and what serves it.
    for (const QList<PlanEntry> *entries : {&plan.build, &plan.rebuild, &plan.installed})
        for (const PlanEntry &entry : *entries)
            lines << entry.spec + QStringLiteral("  \u2190  ") +
                         servingText(now, planSource(now, entry.source, folder));
    plainTextEdit_plan->setPlainText(lines.isEmpty()
                                         ? UIAddRegistryDialog::tr("vcpkg read the file: nothing to install.")
                                         : lines.join(QLatin1Char('\n')));
}

UIAddRegistryDialog::UIAddRegistryDialog(const QString &projectFolder, QWidget *parent)
    : QDialog(parent), d(new UIAddRegistryDialogPrivate)
{
    d->q = this;
    d->folder = projectFolder;
    d->seen = readRegistryConfiguration(projectFolder);
    d->adder = new RegistryAdder(VCPKGProcess::instance(), this);
    // setupUi() creates the widgets that showKind() and the connections below use, so it has to
    // run before them.
    d->setupUi(this);
    d->showKind();
    // A configuration that could not be read, or has problems, is reported at once and Add starts
    // disabled. The error goes first; the list of problems is shown when there is no error.
    if (!d->seen.error.isEmpty() || !d->seen.problems.isEmpty()) {
        d->label_problem->setText(d->seen.error.isEmpty() ? d->seen.problems.join(QLatin1Char('\n'))
                                                          : d->seen.error);
        d->button_add->setEnabled(false);
    }
    // Connected after the items were added. The first addItem() had already made an item current,
    // which is why showKind() is called by hand above.
    connect(d->comboBox_kind, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { d->showKind(); });
    connect(d->pushButton_browseLocation, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Registry folder"), d->folder);
        if (!chosen.isEmpty())
            d->lineEdit_location->setText(QDir::toNativeSeparators(chosen));
    });
    connect(d->pushButton_newestCommit, &QPushButton::clicked, this, [this] {
        d->label_problem->clear();
        // The answer comes later through a signal: newestCommit fills the baseline field, refused
        // puts its reason in the problem label.
        d->adder->findNewestCommit(d->folder, d->lineEdit_location->text().trimmed(),
                                   d->lineEdit_reference->text().trimmed());
    });
    connect(d->adder, &RegistryAdder::newestCommit, this,
            [this](const QString &, const QString &, const QString &commit) {
                d->label_progress->clear();
                d->lineEdit_baseline->setText(commit);
            });
    connect(d->adder, &RegistryAdder::progress, this,
            [this](const QString &text) { d->label_progress->setText(text); });
    // Ends an attempt that went no further: the progress text goes, the reason is shown and Add
    // can be pressed again.
    connect(d->adder, &RegistryAdder::refused, this, [this](const QString &reason) {
        d->label_progress->clear();
        d->label_problem->setText(reason);
        d->button_add->setEnabled(true);
        // The project tab shows the file as it is now (its watcher reads it); the next Add checks against
        // that.
        d->seen = readRegistryConfiguration(d->folder);
    });
    // Add stays disabled here, since the plan is still to come. Reading seen again makes the
    // dialog's own change part of what the next Add starts from; without it the next Add would
    // carry the configuration from before this write.
    connect(d->adder, &RegistryAdder::written, this, [this](const QString &file) {
        d->label_problem->clear();
        d->label_progress->setText(tr("Written to %1. vcpkg reads it…").arg(QDir::toNativeSeparators(file)));
        d->seen = readRegistryConfiguration(d->folder);
        emit configurationWritten(file);
    });
    // The last step of an Add. A failure is shown in the dialog and planRead is not emitted, so
    // its receivers get no plan from a failed dry run.
    connect(d->adder, &RegistryAdder::planChecked, this,
            [this](const PackagePlan &plan, const QString &failure) {
                d->showPlan(plan, failure);
                d->button_add->setEnabled(true);
                if (failure.isEmpty())
                    emit planRead(plan);
            });
    // The old problem and plan are cleared first, so that nothing from an earlier attempt stands
    // beside the new one. The button is disabled before add() is called: a refusal emitted from
    // within that call can then enable it again and have the last word.
    connect(d->button_add, &QPushButton::clicked, this, [this] {
        d->label_problem->clear();
        d->plainTextEdit_plan->clear();
        d->button_add->setEnabled(false);
        d->adder->add(d->folder, d->seen, d->draft());
    });
}

// Defined here, where the private class is complete: std::unique_ptr needs the full type to delete
// it, and the header only declares it.
UIAddRegistryDialog::~UIAddRegistryDialog() = default;

/*
 * Shows a license policy as two text lists and two choices, and writes it back to where it came
 * from. The constructor picks the source by the project folder, the settings if it is empty and
 * the project's policy file otherwise, and save() makes the same choice for writing. In between
 * the policy lives only in the widgets: show() fills them and shown() builds a policy from them
 * again. The dialog closes on Save only once the policy has been written.
 */
#include "licenses/UILicensePolicyDialog.h"

#include "app/Settings.h"
#include "licenses/LicensePolicyFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Holds the widgets and what save() needs to remember from opening. show() and shown() are each
// other's inverse, so a new policy member has to be added to both.
class UILicensePolicyDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void show(const LicensePolicy &policy);
    LicensePolicy shown() const;
    QComboBox *actionBox(QWidget *parent, const char *name) const;

    QLabel *label_policyFile = nullptr;
    QPlainTextEdit *plainTextEdit_allowed = nullptr;
    QPlainTextEdit *plainTextEdit_denied = nullptr;
    QComboBox *comboBox_undecided = nullptr;
    QComboBox *comboBox_notDeclared = nullptr;
    QLabel *label_problem = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Decides where save() writes; empty means the settings.
    QString projectFolder;
    QByteArray readBefore; // the project's file as read; empty when there was none
};

// The action is stored as the item's data, so show() and shown() depend neither on the order of
// the items nor on their translated text.
QComboBox *UILicensePolicyDialogPrivate::actionBox(QWidget *parent, const char *name) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItem(UILicensePolicyDialog::tr("Warn"), int(LicensePolicy::Action::Warn));
    box->addItem(UILicensePolicyDialog::tr("Deny"), int(LicensePolicy::Action::Deny));
    return box;
}

void UILicensePolicyDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UILicensePolicyDialog"));
    dialog->setWindowTitle(UILicensePolicyDialog::tr("License policy"));
    dialog->resize(520, 440);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_policyFile = new QLabel(dialog);
    label_policyFile->setObjectName(QStringLiteral("label_policyFile"));
    // The text includes a path, which must not be taken for rich text; the problem label below is
    // set the same way for its messages.
    label_policyFile->setTextFormat(Qt::PlainText);
    label_policyFile->setWordWrap(true);
    verticalLayout->addWidget(label_policyFile);
    auto *form = new QFormLayout;
    plainTextEdit_allowed = new QPlainTextEdit(dialog);
    plainTextEdit_allowed->setObjectName(QStringLiteral("plainTextEdit_allowed"));
    plainTextEdit_allowed->setPlaceholderText(
        UILicensePolicyDialog::tr("One a line: MIT, Apache-2.0, LicenseRef-…"));
    form->addRow(UILicensePolicyDialog::tr("Allowed:"), plainTextEdit_allowed);
    plainTextEdit_denied = new QPlainTextEdit(dialog);
    plainTextEdit_denied->setObjectName(QStringLiteral("plainTextEdit_denied"));
    plainTextEdit_denied->setPlaceholderText(
        UILicensePolicyDialog::tr("One a line: GPL-3.0-only, AGPL-3.0-only, …"));
    form->addRow(UILicensePolicyDialog::tr("Denied:"), plainTextEdit_denied);
    comboBox_undecided = actionBox(dialog, "comboBox_undecided");
    form->addRow(UILicensePolicyDialog::tr("A license the lists do not decide:"), comboBox_undecided);
    comboBox_notDeclared = actionBox(dialog, "comboBox_notDeclared");
    form->addRow(UILicensePolicyDialog::tr("A package that declares no license:"), comboBox_notDeclared);
    verticalLayout->addLayout(form);
    label_problem = new QLabel(dialog);
    label_problem->setObjectName(QStringLiteral("label_problem"));
    label_problem->setTextFormat(Qt::PlainText);
    label_problem->setWordWrap(true);
    // Takes up no room until there is a problem to show.
    label_problem->hide();
    verticalLayout->addWidget(label_problem);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("button_save"));
    verticalLayout->addWidget(buttonBox);
}

// Expects setupUi() to have run. The lists are written one term a line, though shown() accepts
// commas as well.
void UILicensePolicyDialogPrivate::show(const LicensePolicy &policy)
{
    plainTextEdit_allowed->setPlainText(policy.allowed.join(QLatin1Char('\n')));
    plainTextEdit_denied->setPlainText(policy.denied.join(QLatin1Char('\n')));
    comboBox_undecided->setCurrentIndex(comboBox_undecided->findData(int(policy.undecided)));
    comboBox_notDeclared->setCurrentIndex(comboBox_notDeclared->findData(int(policy.notDeclared)));
}

LicensePolicy UILicensePolicyDialogPrivate::shown() const
{
    // Splits at line breaks and commas, drops empty terms and reduces inner white space to single
    // blanks: "MIT, Apache-2.0", an empty line and " ISC " give MIT, Apache-2.0 and ISC.
    auto lines = [](const QPlainTextEdit *edit) {
        QStringList terms;
        for (const QString &line : edit->toPlainText().split(QLatin1Char('\n')))
            for (const QString &term : line.split(QLatin1Char(',')))
                if (!term.trimmed().isEmpty())
                    terms << term.simplified();
        return terms;
    };
    LicensePolicy policy;
    policy.allowed = lines(plainTextEdit_allowed);
    policy.denied = lines(plainTextEdit_denied);
    policy.undecided = LicensePolicy::Action(comboBox_undecided->currentData().toInt());
    policy.notDeclared = LicensePolicy::Action(comboBox_notDeclared->currentData().toInt());
    return policy;
}

UILicensePolicyDialog::UILicensePolicyDialog(const QString &projectFolder, QWidget *parent)
    : QDialog(parent), d(new UILicensePolicyDialogPrivate)
{
    d->projectFolder = projectFolder;
    d->setupUi(this);
    const LicensePolicyInForce found = projectFolder.isEmpty()
                                           ? classicLicensePolicy(appSettings.licensePolicy)
                                           : readProjectLicensePolicy(projectFolder);
    // Kept for save(), which hands it to the writer along with the new policy.
    d->readBefore = found.bytes;
    d->label_policyFile->setText(
        projectFolder.isEmpty()
            ? tr("Kept in the settings; it holds for installs outside a project.")
            : tr("Kept in %1, to be committed with the project.").arg(QDir::toNativeSeparators(found.path)));
    d->show(found.policy);
    // The form still opens on a policy that cannot be read, so the user is told beforehand that
    // saving replaces it.
    if (found.state == LicensePolicyInForce::Broken) {
        d->label_problem->setText(
            tr("The policy cannot be read: %1. Saving replaces it with what is shown here.")
                .arg(found.problem));
        d->label_problem->show();
    }
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Not connected straight to accept(): when save() fails the dialog stays open with the input
    // and the reason.
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
}

// Defined here because the header only declares the private class, and unique_ptr needs the
// complete type to delete it.
UILicensePolicyDialog::~UILicensePolicyDialog() = default;

// Goes through check, write and report in turn; the same problem string carries the reason from
// whichever step fails to the label.
bool UILicensePolicyDialog::save()
{
    const LicensePolicy policy = d->shown();
    // Checked as the file will be read: what is refused then is refused now.
    QString problem;
    // Only the problem matters; the parsed policy is dropped. The form's policy is turned into
    // JSON and parsed like a stored one, so the rules for valid terms stay in the parser alone.
    parseLicensePolicy(QJsonDocument(licensePolicyJson(policy)).toJson(), &problem);
    bool written = problem.isEmpty();
    // An empty folder leads to the settings, as in the constructor; after a failed check neither
    // branch runs.
    if (written && d->projectFolder.isEmpty()) {
        appSettings.licensePolicy = licensePolicyJson(policy, appSettings.licensePolicy);
        written = saveSettings(&problem);
    } else if (written) {
        written = writeProjectLicensePolicy(d->projectFolder, policy, d->readBefore, &problem);
    }
    if (!written) {
        d->label_problem->setText(tr("Not saved: %1").arg(problem));
        d->label_problem->show();
        return false;
    }
    // Emitted after writing, so that a listener which reads the policy again finds the new one.
    emit policyChanged();
    return true;
}

/*
 * Shows the CMake arguments and the packages' usage in read-only fields, each with a button that
 * copies it. The constructor makes the controller, builds the widgets, fills in the argument
 * fields once, connects the signals, draws the first state and only then asks for the usage. From
 * there on showUsage alone redraws the usage part, whenever the controller has news or the
 * target's name changes, and it works out the whole state from the controller each time.
 */
#include "cmakeusage/UICMakeUsageDialog.h"

#include "cmakeusage/CMakeUsageController.h"
#include "common/FixedFont.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The pointers here own nothing: the widgets are children of the dialog, which deletes them, so
// this class needs no destructor of its own.
class UICMakeUsageDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void showUsage();

    QLineEdit *lineEdit_toolchain = nullptr;
    QPushButton *button_copyToolchain = nullptr;
    QLabel *label_triplet = nullptr;
    QLineEdit *lineEdit_triplet = nullptr;
    QPushButton *button_copyTriplet = nullptr;
    QLineEdit *lineEdit_target = nullptr;
    QPlainTextEdit *plainTextEdit_usage = nullptr;
    QPushButton *button_copyUsage = nullptr;
    QLabel *label_usage = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Set by the dialog's constructor, not by setupUi. showUsage uses it without a null check, so
    // it has to be set before the first call.
    CMakeUsageController *controller = nullptr;
};

namespace {
// With a line edit in from, a click copies what the edit holds at that moment, not what it held
// when the button was made. With null the button does nothing until the caller connects it.
QPushButton *copyButton(QWidget *parent, const char *name, QLineEdit *from)
{
    auto *button = new QPushButton(UICMakeUsageDialog::tr("Copy"), parent);
    button->setObjectName(QLatin1String(name));
    if (from)
        QObject::connect(button, &QPushButton::clicked, from,
                         [from] { QApplication::clipboard()->setText(from->text()); });
    return button;
}

// The layout is made without a parent and belongs to the form once addRow takes it. The stretch of
// 1 gives the edit the spare width.
QHBoxLayout *row(QLineEdit *edit, QPushButton *copy)
{
    auto *layout = new QHBoxLayout;
    layout->addWidget(edit, 1);
    layout->addWidget(copy);
    return layout;
}
} // namespace

// Builds the widgets and connects just the two argument Copy buttons. It doesn't touch the
// controller; the texts that depend on it are set afterwards.
void UICMakeUsageDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UICMakeUsageDialog"));
    dialog->setWindowTitle(UICMakeUsageDialog::tr("Use in CMake"));
    dialog->resize(720, 480);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    const QFont fixed = fixedWidthFont();
    lineEdit_toolchain = new QLineEdit(dialog);
    lineEdit_toolchain->setObjectName(QStringLiteral("lineEdit_toolchain"));
    lineEdit_toolchain->setReadOnly(true);
    lineEdit_toolchain->setFont(fixed);
    button_copyToolchain = copyButton(dialog, "button_copyToolchain", lineEdit_toolchain);
    form->addRow(UICMakeUsageDialog::tr("Toolchain"), row(lineEdit_toolchain, button_copyToolchain));
    lineEdit_triplet = new QLineEdit(dialog);
    lineEdit_triplet->setObjectName(QStringLiteral("lineEdit_triplet"));
    lineEdit_triplet->setReadOnly(true);
    lineEdit_triplet->setFont(fixed);
    button_copyTriplet = copyButton(dialog, "button_copyTriplet", lineEdit_triplet);
    // Made by hand and kept, unlike the other rows' labels, because the constructor may have to
    // hide it.
    label_triplet = new QLabel(UICMakeUsageDialog::tr("Triplet"), dialog);
    form->addRow(label_triplet, row(lineEdit_triplet, button_copyTriplet));
    // The starting name is set before the constructor connects textChanged, so it doesn't set off
    // a redraw.
    lineEdit_target = new QLineEdit(QStringLiteral("main"), dialog);
    lineEdit_target->setObjectName(QStringLiteral("lineEdit_target"));
    lineEdit_target->setToolTip(
        UICMakeUsageDialog::tr("The target of your CMakeLists.txt that uses the packages"));
    form->addRow(UICMakeUsageDialog::tr("Target"), lineEdit_target);
    verticalLayout->addLayout(form);
    label_usage = new QLabel(dialog);
    label_usage->setObjectName(QStringLiteral("label_usage"));
    label_usage->setWordWrap(true);
    label_usage->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(label_usage);
    plainTextEdit_usage = new QPlainTextEdit(dialog);
    plainTextEdit_usage->setObjectName(QStringLiteral("plainTextEdit_usage"));
    plainTextEdit_usage->setReadOnly(true);
    plainTextEdit_usage->setFont(fixed);
    // Long lines scroll sideways, so a line on the screen is also a line of the copied text.
    plainTextEdit_usage->setLineWrapMode(QPlainTextEdit::NoWrap);
    verticalLayout->addWidget(plainTextEdit_usage, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // No line edit to copy from: the constructor connects this one to the usage view.
    button_copyUsage = copyButton(dialog, "button_copyUsage", nullptr);
    button_copyUsage->setText(UICMakeUsageDialog::tr("Copy usage"));
    // The action role keeps a click from accepting or rejecting, so the dialog stays open after
    // copying.
    buttonBox->addButton(button_copyUsage, QDialogButtonBox::ActionRole);
    verticalLayout->addWidget(buttonBox);
}

// Draws one of three states: no packages, no answer yet, or the merged usage. The order of the
// tests matters, since an empty list has nothing to wait for and must not show the "asking" text.
void UICMakeUsageDialogPrivate::showUsage()
{
    const QStringList &packages = controller->packages();
    if (packages.isEmpty()) {
        label_usage->setText(
            UICMakeUsageDialog::tr("No packages are installed: the toolchain is all a project needs now."));
        plainTextEdit_usage->hide();
        button_copyUsage->setEnabled(false);
        return;
    }
    if (!controller->hasAnswer()) {
        label_usage->setText(
            UICMakeUsageDialog::tr("Usage of %1: asking vcpkg…").arg(packages.join(QStringLiteral(", "))));
        // Nothing to copy yet; the last part of this method turns the button on once there is
        // text.
        button_copyUsage->setEnabled(false);
        return;
    }
    // Merged afresh for the name in the field, so each edit of the target gives a new text from
    // the answer already there, without another query from here.
    const MergedUsage merged = controller->usageFor(lineEdit_target->text());
    plainTextEdit_usage->setPlainText(merged.text);
    button_copyUsage->setEnabled(!merged.text.isEmpty());
    // One package without usage is enough to change the label. With zlib and fmt asked for and
    // only fmt in unknown, it names fmt alone, while the view above the buttons still holds the
    // merged text.
    label_usage->setText(
        merged.unknown.isEmpty()
            ? UICMakeUsageDialog::tr("Usage of %1:").arg(packages.join(QStringLiteral(", ")))
            : UICMakeUsageDialog::tr("vcpkg gives no usage for %1: its share folder under installed/ "
                                     "says how it is used.")
                  .arg(merged.unknown.join(QStringLiteral(", "))));
}

UICMakeUsageDialog::UICMakeUsageDialog(VCPKGProcess *runner, const QStringList &packages,
                                       const QString &triplet, QWidget *parent, const QString &projectFolder)
    : QDialog(parent), d(new UICMakeUsageDialogPrivate)
{
    // Comes first because the argument fields and showUsage below read from it.
    d->controller = new CMakeUsageController(runner, packages, triplet, projectFolder, this);
    d->setupUi(this);
    d->lineEdit_toolchain->setText(d->controller->toolchainArgument());
    d->lineEdit_toolchain->setCursorPosition(0); // its start says what it is
    const QString tripletText = d->controller->tripletArgument();
    d->lineEdit_triplet->setText(tripletText);
    // An empty argument means there is nothing to add for the triplet. The row is a layout, which
    // can't be hidden as one widget, so its label, edit and button are hidden one by one.
    d->label_triplet->setVisible(!tripletText.isEmpty());
    d->lineEdit_triplet->setVisible(!tripletText.isEmpty());
    d->button_copyTriplet->setVisible(!tripletText.isEmpty());
    // Close has the reject role, so its click arrives as rejected.
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->button_copyUsage, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(d->plainTextEdit_usage->toPlainText()); });
    connect(d->lineEdit_target, &QLineEdit::textChanged, this, [this] { d->showUsage(); });
    connect(d->controller, &CMakeUsageController::usageReady, this, [this] { d->showUsage(); });
    d->showUsage();
    // Last on purpose: usageReady is connected by now, so even an answer given during this call is
    // drawn, and the "asking" text set just before can't overwrite it.
    d->controller->ask();
}

// Defined here, where the private class is complete, because unique_ptr needs the full type to
// delete it.
UICMakeUsageDialog::~UICMakeUsageDialog() = default;

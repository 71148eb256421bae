/*
 * Shows the constraints on a port's version as a table, marks the one that decided and sums the
 * result up in a sentence. The constructor builds the widgets, shows the tool's output at once if
 * there is any, and asks a VersionController for the rest. When the answer arrives, show() fills
 * the table, the sentence and the advice, and answered() follows. All the reasoning about versions
 * happens behind the controller; the code here only words it.
 */
#include "why/UIWhyVersionDialog.h"

#include "why/VersionController.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIWhyVersionDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void show(const VersionAnswer &answer);

    QLabel *label_version = nullptr;
    QTreeWidget *treeWidget_constraints = nullptr;
    QLabel *label_advice = nullptr;
    QPlainTextEdit *plainTextEdit_toolWords = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

namespace {
// Makes a label for text that comes from files or from the tool: shown literally, wrapped to the
// width of the window and selectable, so that a version or a command can be copied. The parent
// owns it; name becomes the object name.
QLabel *wrappedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

void UIWhyVersionDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIWhyVersionDialog"));
    dialog->resize(620, 380);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_version = wrappedLabel(dialog, "label_version");
    verticalLayout->addWidget(label_version);
    treeWidget_constraints = new QTreeWidget(dialog);
    treeWidget_constraints->setObjectName(QStringLiteral("treeWidget_constraints"));
    treeWidget_constraints->setHeaderLabels({UIWhyVersionDialog::tr("Constraint"),
                                             UIWhyVersionDialog::tr("Version"),
                                             UIWhyVersionDialog::tr("From")});
    treeWidget_constraints->setRootIsDecorated(false);
    treeWidget_constraints->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalLayout->addWidget(treeWidget_constraints, 1);
    label_advice = wrappedLabel(dialog, "label_advice");
    // Takes no room until an answer brings advice.
    label_advice->hide();
    verticalLayout->addWidget(label_advice);
    plainTextEdit_toolWords = new QPlainTextEdit(dialog);
    plainTextEdit_toolWords->setObjectName(QStringLiteral("plainTextEdit_toolWords"));
    plainTextEdit_toolWords->setReadOnly(true);
    // Without wrapping, each line of the tool's output stays a line, and long ones scroll
    // sideways.
    plainTextEdit_toolWords->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Shown by the constructor only when there is output of the tool.
    plainTextEdit_toolWords->hide();
    verticalLayout->addWidget(plainTextEdit_toolWords, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
}

// Builds a row for each constraint and remembers the kind of the one that decided for the sentence
// above. If a baseline of 1.2.13 loses to a minimum of 1.3.1, the second row reads "version>=
// (decided)" in bold and the sentence says that the version>= decided it.
void UIWhyVersionDialogPrivate::show(const VersionAnswer &answer)
{
    treeWidget_constraints->clear();
    // Stays empty if no constraint is marked as decided, which selects the wording that none could
    // be read.
    QString decidedBy;
    for (const VersionConstraint &constraint : answer.constraints) {
        QString kind;
        // There is no default branch: a kind added to the enumeration needs a case here, or its
        // rows get an empty name.
        switch (constraint.kind) {
        case VersionConstraint::Baseline:
            kind = UIWhyVersionDialog::tr("baseline");
            break;
        case VersionConstraint::Minimum:
            // Not translated, because it is the literal key as written in a manifest.
            kind = QStringLiteral("version>=");
            break;
        case VersionConstraint::Override:
            kind = UIWhyVersionDialog::tr("override");
            break;
        }
        // A constraint without a version still gets a row, marked "not read", with its problem
        // after the source. Giving both texts to a single arg() call fills the places at once, so
        // a percent sign and digit inside the source are not taken for a place to fill.
        auto *row = new QTreeWidgetItem(
            treeWidget_constraints,
            {constraint.decided ? UIWhyVersionDialog::tr("%1 (decided)").arg(kind) : kind,
             constraint.version.isEmpty() ? UIWhyVersionDialog::tr("not read") : constraint.version,
             constraint.problem.isEmpty()
                 ? constraint.from
                 : UIWhyVersionDialog::tr("%1: %2").arg(constraint.from, constraint.problem)});
        if (constraint.decided) {
            QFont font = row->font(0);
            font.setBold(true);
            // The font is set per column, so the bound has to follow the number of header labels.
            for (int column = 0; column < 3; ++column)
                row->setFont(column, font);
            decidedBy = kind;
        }
    }
    // A problem replaces the whole sentence. Otherwise two questions choose among four wordings:
    // whether an installed version is known, and whether a constraint decided.
    QString said;
    if (!answer.problem.isEmpty())
        said = answer.problem;
    else if (answer.chosen.isEmpty())
        said =
            decidedBy.isEmpty()
                ? UIWhyVersionDialog::tr(
                      "%1 is not installed for the project, and no constraint on it could be read.")
                      .arg(answer.port)
                : UIWhyVersionDialog::tr("%1 is not installed for the project; the %2 decides its version.")
                      .arg(answer.port, decidedBy);
    else
        said = decidedBy.isEmpty()
                   ? UIWhyVersionDialog::tr("%1 %2 is installed; no constraint on it could be read.")
                         .arg(answer.port, answer.chosen)
                   : UIWhyVersionDialog::tr("%1 %2 is installed; the %3 decided it.")
                         .arg(answer.port, answer.chosen, decidedBy);
    label_version->setText(said);
    label_advice->setText(answer.advice);
    // Set on each answer, so that empty advice hides the label again.
    label_advice->setVisible(!answer.advice.isEmpty());
}

UIWhyVersionDialog::UIWhyVersionDialog(const QString &projectFolder, const QString &toolRoot,
                                       const QString &port, const QString &chosen,
                                       const QStringList &dependents, const QStringList &toolWords,
                                       QWidget *parent)
    : QDialog(parent), d(new UIWhyVersionDialogPrivate)
{
    d->setupUi(this);
    setWindowTitle(tr("Why this version of %1?").arg(port));
    d->label_version->setText(tr("Reading the project's versions…"));
    // The output is already at hand, so it can be read while the answer is still being worked out.
    if (!toolWords.isEmpty()) {
        d->plainTextEdit_toolWords->setPlainText(toolWords.join(QLatin1Char('\n')));
        d->plainTextEdit_toolWords->show();
    }
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *controller = new VersionController(this);
    connect(controller, &VersionController::answered, this, [this](const VersionAnswer &answer) {
        d->show(answer);
        emit answered();
    });
    // Asked last, when the signal is connected and the waiting text is in place.
    controller->ask(projectFolder, toolRoot, port, chosen, dependents, toolWords);
}

UIWhyVersionDialog::~UIWhyVersionDialog() = default;

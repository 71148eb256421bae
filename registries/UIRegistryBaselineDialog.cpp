/*
 * Previews what moving one registry's baseline would do to the project's dependencies and applies
 * the move on request. The constructor reads the configuration, connects the move's signals and
 * starts the preview; from then on those signals drive the labels and the button. A finished
 * preview enables the button, a click starts the write, and the tool's plan of the project comes
 * last. Refusals and failures are shown in the dialog, which stays open until the user closes it.
 */
#include "registries/UIRegistryBaselineDialog.h"

#include "common/PageForm.h"
#include "formats/RegistryConfiguration.h"
#include "registries/RegistryBaselineMove.h"
#include "runner/VCPKGProcess.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The widgets and the move belong to the dialog through Qt parents; the pointers here own nothing.
class UIRegistryBaselineDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void showPreview(const BaselineMovePreview &preview);

    RegistryBaselineMove *move = nullptr;
    QLabel *label_registry = nullptr;
    QTreeWidget *treeWidget_changes = nullptr;
    QLabel *label_summary = nullptr;
    // Apart from the summary, so that a failed plan can show its reason under the sentence saying
    // that the baseline has moved.
    QLabel *label_problem = nullptr;
    QPushButton *button_apply = nullptr;
};

void UIRegistryBaselineDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIRegistryBaselineDialog"));
    dialog->setWindowTitle(UIRegistryBaselineDialog::tr("Update the registry's baseline"));
    dialog->resize(620, 420);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_registry = messageLabel(dialog, "label_registry");
    verticalLayout->addWidget(label_registry);
    treeWidget_changes = new QTreeWidget(dialog);
    treeWidget_changes->setObjectName(QStringLiteral("treeWidget_changes"));
    treeWidget_changes->setRootIsDecorated(false);
    treeWidget_changes->setHeaderLabels({UIRegistryBaselineDialog::tr("Dependency"),
                                         UIRegistryBaselineDialog::tr("Now"),
                                         UIRegistryBaselineDialog::tr("After")});
    verticalLayout->addWidget(treeWidget_changes, 1);
    label_summary = messageLabel(dialog, "label_summary");
    verticalLayout->addWidget(label_summary);
    label_problem = messageLabel(dialog, "label_problem");
    verticalLayout->addWidget(label_problem);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // The action role does not close the dialog, so the results of the write and the plan can
    // still be shown after the click.
    button_apply =
        buttons->addButton(UIRegistryBaselineDialog::tr("Move baseline"), QDialogButtonBox::ActionRole);
    button_apply->setObjectName(QStringLiteral("button_apply"));
    // There is nothing to apply until a preview has arrived; showPreview enables it.
    button_apply->setEnabled(false);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    verticalLayout->addWidget(buttons);
}

// An empty version means that the port is missing on that side. A port with 1.2 before and nothing
// after reads "1.2" and "gone from it"; one that is new in the target reads "not in it" and its
// version.
void UIRegistryBaselineDialogPrivate::showPreview(const BaselineMovePreview &preview)
{
    treeWidget_changes->clear();
    for (const PortChange &change : preview.changes) {
        auto *item = new QTreeWidgetItem(treeWidget_changes);
        item->setText(0, change.port);
        item->setText(1, change.before.isEmpty() ? UIRegistryBaselineDialog::tr("not in it") : change.before);
        item->setText(2,
                      change.after.isEmpty() ? UIRegistryBaselineDialog::tr("gone from it") : change.after);
    }
    // Commits are cut to 12 characters for reading. tr() fills in %n before arg() fills %1 and %2:
    // two changes and five unchanged give "2 of the project's dependencies…" and then "5 stay as
    // they are."
    QString summary =
        UIRegistryBaselineDialog::tr("%1 → %2: %n of the project's dependencies from this registry change, ",
                                     nullptr, int(preview.changes.size()))
            .arg(preview.from.left(12), preview.to.left(12));
    summary += UIRegistryBaselineDialog::tr("%n stay as they are.", nullptr, preview.unchanged);
    if (preview.fromMissing)
        summary += QLatin1Char(' ') +
                   UIRegistryBaselineDialog::tr(
                       "The present baseline is no commit of the registry: every version shows as new.");
    label_summary->setText(summary);
    // Enabled even when no dependency changes, since the baseline itself can still move.
    button_apply->setEnabled(true);
}

UIRegistryBaselineDialog::UIRegistryBaselineDialog(const QString &projectFolder, int index,
                                                   const QStringList &dependencies, const QString &target,
                                                   QWidget *parent)
    : QDialog(parent), d(new UIRegistryBaselineDialogPrivate)
{
    d->setupUi(this);
    d->move = new RegistryBaselineMove(VCPKGProcess::instance(), this);
    // Read once and handed on to preview() below, so that the registry named in the label and the
    // one moved come from the same reading. A negative index means the default registry.
    const RegistryConfiguration seen = readRegistryConfiguration(projectFolder);
    const RegistryDeclaration registry = index < 0 ? seen.defaultRegistry : seen.registries.value(index);
    d->label_registry->setText(tr("%1, baseline %2").arg(registryTitle(registry), registry.baseline));
    connect(d->move, &RegistryBaselineMove::progress, this,
            [this](const QString &text) { d->label_summary->setText(text); });
    // Clears the progress text, which would otherwise still claim work under way. The button is
    // not enabled here, so a refusal before the preview leaves nothing to apply.
    connect(d->move, &RegistryBaselineMove::refused, this, [this](const QString &reason) {
        d->label_summary->clear();
        d->label_problem->setText(reason);
    });
    connect(d->move, &RegistryBaselineMove::upToDate, this, [this](const QString &commit) {
        d->label_summary->setText(tr("The baseline is the newest commit already (%1).").arg(commit.left(12)));
    });
    connect(d->move, &RegistryBaselineMove::previewReady, this,
            [this](const BaselineMovePreview &preview) { d->showPreview(preview); });
    // Passed on as soon as the file is written, without waiting for the plan, so that listeners
    // read the project again even if planning then fails.
    connect(d->move, &RegistryBaselineMove::written, this, [this](const QString &file) {
        d->label_summary->setText(tr("Written to %1. vcpkg reads it…").arg(QDir::toNativeSeparators(file)));
        emit configurationWritten(file);
    });
    // An empty failure means success, and only then is the plan passed on. A failure does not undo
    // the move: the summary says the baseline has moved and the reason stands below. On success
    // the same assignment empties the problem label.
    connect(d->move, &RegistryBaselineMove::planChecked, this,
            [this](const PackagePlan &plan, const QString &failure) {
                if (failure.isEmpty())
                    emit planRead(plan);
                d->label_summary->setText(
                    failure.isEmpty() ? tr("The baseline is moved, and vcpkg plans the project with it.")
                                      : tr("The baseline is moved, but vcpkg could not plan the project:"));
                d->label_problem->setText(failure);
            });
    connect(d->button_apply, &QPushButton::clicked, this, [this] {
        // Disabled before apply() starts, so that a second click cannot begin another write while
        // the first is running.
        d->button_apply->setEnabled(false);
        d->move->apply();
    });
    // Comes last, after the connections, so that a signal sent during the call itself, such as an
    // immediate refusal, is not lost.
    d->move->preview(projectFolder, seen, index, dependencies, target);
}

UIRegistryBaselineDialog::~UIRegistryBaselineDialog() = default;

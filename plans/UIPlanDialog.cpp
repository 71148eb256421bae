#include "plans/UIPlanDialog.h"

#include "common/FixedFont.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIPlanDialogForm
{
public:
    void setupUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_summary = nullptr;
    QTreeWidget *planTree = nullptr;
    QPlainTextEdit *text_message = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

void UIPlanDialogForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("planDialog"));
    dialog->resize(560, 380);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label_summary = new QLabel(dialog);
    label_summary->setObjectName(QStringLiteral("label_summary"));
    label_summary->setWordWrap(true);
    label_summary->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(label_summary);
    planTree = new QTreeWidget(dialog);
    planTree->setObjectName(QStringLiteral("planTree"));
    planTree->setColumnCount(2);
    planTree->setHeaderLabels({UIPlanDialog::tr("Package"), UIPlanDialog::tr("Version")});
    planTree->setRootIsDecorated(true);
    verticalLayout->addWidget(planTree);
    text_message = new QPlainTextEdit(dialog);
    text_message->setObjectName(QStringLiteral("text_message"));
    text_message->setReadOnly(true);
    text_message->setFont(fixedWidthFont());
    text_message->hide();
    verticalLayout->addWidget(text_message);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("button_confirm"));
    buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("button_cancel"));
    verticalLayout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

UIPlanDialog::UIPlanDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new UIPlanDialogForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("What will happen"));
    setConfirmText(tr("Install"));
    setAttribute(Qt::WA_DeleteOnClose);
}

UIPlanDialog::~UIPlanDialog()
{
}

void UIPlanDialog::setConfirmText(const QString &text)
{
    if (QPushButton *confirm = ui->buttonBox->button(QDialogButtonBox::Ok))
        confirm->setText(text);
}

void UIPlanDialog::setPlan(const PackagePlan &plan, const QString &note)
{
    ui->planTree->clear();
    auto section = [this](const QString &title, const QList<PlanEntry> &entries, const QString &starred) {
        if (entries.isEmpty())
            return;
        auto *heading = new QTreeWidgetItem(ui->planTree, {title.arg(entries.size())});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (const PlanEntry &entry : entries) {
            QString name = entry.port;
            if (!entry.features.isEmpty())
                name += QLatin1Char('[') + entry.features.join(QLatin1Char(',')) + QLatin1Char(']');
            if (!entry.triplet.isEmpty())
                name += QLatin1Char(':') + entry.triplet;
            if (entry.dependency)
                name += QLatin1Char(' ') + starred;
            const QString version = entry.previousVersion.isEmpty()
                                        ? entry.version
                                        : entry.previousVersion + QStringLiteral(" \u2192 ") + entry.version;
            auto *item = new QTreeWidgetItem(heading, {name, version});
            item->setToolTip(0, entry.spec);
        }
        heading->setExpanded(true);
    };
    // A starred package comes along: as a dependency of what is installed, or as
    // a dependent of what is removed.
    section(tr("Will be removed (%1)"), plan.removed, tr("(depends on it)"));
    section(tr("Will be rebuilt (%1)"), plan.rebuild, tr("(comes along)"));
    section(tr("Will be built and installed (%1)"), plan.build, tr("(as a dependency)"));
    section(tr("Already installed (%1)"), plan.installed, tr("(as a dependency)"));
    ui->planTree->resizeColumnToContents(0);

    QStringList summary;
    int dependencies = 0;
    for (const PlanEntry &entry : plan.build)
        dependencies += entry.dependency ? 1 : 0;
    // One and many spelt out: without an English catalogue, Qt's %n plurals read "package(s)".
    const int built = int(plan.build.size());
    if (built > 0)
        summary << (built == 1 ? tr("1 package will be built and installed")
                               : tr("%1 packages will be built and installed").arg(built))
                       + (dependencies == 1   ? tr(", 1 of them only as a dependency")
                          : dependencies > 1 ? tr(", %1 of them only as dependencies").arg(dependencies)
                                             : QString())
                       + QLatin1Char('.');
    if (const int rebuilt = int(plan.rebuild.size()); rebuilt > 0)
        summary << (rebuilt == 1 ? tr("1 installed package will be rebuilt.")
                                 : tr("%1 installed packages will be rebuilt.").arg(rebuilt))
                << (rebuilt == 1 ? tr("vcpkg removes it first: stopped midway, it stays removed until installed again.")
                                 : tr("vcpkg removes them first: stopped midway, they stay removed until installed again."));
    if (const int removed = int(plan.removed.size()); removed > 0)
        summary << (removed == 1 ? tr("1 package will be removed.") : tr("%1 packages will be removed.").arg(removed));
    const bool nothingToDo = plan.build.isEmpty() && plan.rebuild.isEmpty() && plan.removed.isEmpty();
    if (nothingToDo)
        summary << tr("Everything asked for is already installed.");
    if (!note.isEmpty())
        summary << note;
    ui->label_summary->setText(summary.join(QLatin1Char(' ')));
    // A plan that adds nothing offers nothing to confirm.
    if (nothingToDo) {
        ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
        ui->buttonBox->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_cancel"));
        ui->buttonBox->button(QDialogButtonBox::Close)->setDefault(true);
    }
}

void UIPlanDialog::openFailure(QWidget *parent, const QString &message)
{
    auto *dialog = new UIPlanDialog(parent);
    dialog->setFailure(message);
    dialog->open();
}

void UIPlanDialog::setFailure(const QString &message)
{
    ui->label_summary->setText(tr("vcpkg could not make a plan: nothing will be installed."));
    ui->planTree->hide();
    ui->text_message->setPlainText(message);
    ui->text_message->show();
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
    ui->buttonBox->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_cancel"));
}

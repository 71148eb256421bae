/*
 * Explains why one package is installed: a sentence on top, the dependency chains as a tree
 * beneath, and a second table of who turned its features on. The constructor sets up the widgets,
 * connects them and asks a WhyController; the window shows a waiting text until the answer comes.
 * That one answer goes to show() for the sentence and chains, then to showFeatures() for the table
 * and the button, and only then is answered() emitted. The button changes nothing itself: it emits
 * a request with the port's name and closes the dialog.
 */
#include "why/UIWhyDialog.h"

#include "formats/PackageSpec.h"
#include "why/WhyController.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIWhyDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void show(const WhyAnswer &answer, const QStringList &problems);
    void showFeatures(const QList<FeatureReason> &features);

    QLabel *label_why = nullptr;
    QTreeWidget *treeWidget_chains = nullptr;
    QTreeWidget *treeWidget_features = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *button_defaultFeaturesOff = nullptr;
    // Set once in the constructor and sent with defaultFeaturesOffRequested.
    QString port;
};

void UIWhyDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIWhyDialog"));
    dialog->resize(620, 400);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_why = new QLabel(dialog);
    label_why->setObjectName(QStringLiteral("label_why"));
    label_why->setTextFormat(Qt::PlainText);
    label_why->setWordWrap(true);
    label_why->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verticalLayout->addWidget(label_why);
    treeWidget_chains = new QTreeWidget(dialog);
    treeWidget_chains->setObjectName(QStringLiteral("treeWidget_chains"));
    treeWidget_chains->setHeaderLabels({UIWhyDialog::tr("Package"), UIWhyDialog::tr("Because of")});
    treeWidget_chains->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The stretch of 2 against the feature table's 1 gives the chains the larger share of the
    // height when both are visible.
    verticalLayout->addWidget(treeWidget_chains, 2);
    treeWidget_features = new QTreeWidget(dialog);
    treeWidget_features->setObjectName(QStringLiteral("treeWidget_features"));
    treeWidget_features->setHeaderLabels({UIWhyDialog::tr("Feature"), UIWhyDialog::tr("Turned on by")});
    treeWidget_features->setRootIsDecorated(false);
    treeWidget_features->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Hidden until showFeatures() gets at least one feature, so a package without any shows no
    // empty table.
    treeWidget_features->hide();
    verticalLayout->addWidget(treeWidget_features, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    button_defaultFeaturesOff =
        buttonBox->addButton(UIWhyDialog::tr("Turn default features off…"), QDialogButtonBox::ActionRole);
    button_defaultFeaturesOff->setObjectName(QStringLiteral("button_defaultFeaturesOff"));
    button_defaultFeaturesOff->setToolTip(UIWhyDialog::tr(
        "Writes \"default-features\": false on the project's dependency, then shows the plan that results"));
    // Shown only once a feature turns out to be on through the project's defaults.
    button_defaultFeaturesOff->hide();
    verticalLayout->addWidget(buttonBox);
}

// The first case that fits gives the main sentence, so the order counts: a problem hides the rest,
// a leftover comes before the asked cases, and the two tests for asked packages come before the
// one for empty chains. Notes on cut chains and on an unreadable database are added as lines of
// their own, whichever case was taken.
void UIWhyDialogPrivate::show(const WhyAnswer &answer, const QStringList &problems)
{
    treeWidget_chains->clear();
    QStringList said;
    if (!answer.problem.isEmpty())
        said << answer.problem;
    else if (answer.leftover)
        said << UIWhyDialog::tr("Nothing depends on %1 and it was not asked for by a project: installed by "
                                "hand or left over.")
                    .arg(answer.package);
    else if (answer.asked && answer.chains.isEmpty())
        said
            << UIWhyDialog::tr("%1 was asked for by name, and nothing else pulls it in.").arg(answer.package);
    else if (answer.asked)
        said << UIWhyDialog::tr("%1 was asked for by name, and is pulled in as well:").arg(answer.package);
    else if (answer.chains.isEmpty())
        said << UIWhyDialog::tr("No chain from what was asked leads to %1.").arg(answer.package);
    else
        said << UIWhyDialog::tr("%1 is here because of what depends on it, shortest chain first:")
                    .arg(answer.package);
    // The number is that of the chains received, which are the ones listed below.
    if (answer.cut)
        said << UIWhyDialog::tr("Only the first %1 chains are shown.").arg(answer.chains.size());
    if (!problems.isEmpty())
        said << UIWhyDialog::tr("Not all of the installed database could be read: %1")
                    .arg(problems.join(QStringLiteral("; ")));
    label_why->setText(said.join(QLatin1Char('\n')));
    // A chain a row, its steps beneath: what was asked first, the package last.
    for (const QList<WhyEdge> &chain : answer.chains) {
        // For a chain of two edges, a to b and b to c, this makes one top-level row with the whole
        // chain as text and two child rows, one for each edge.
        auto *row = new QTreeWidgetItem(treeWidget_chains, {whyChainText(chain)});
        // The chain's text fills only the first column; spanning lets it run across both instead
        // of being squeezed into one.
        row->setFirstColumnSpanned(true);
        // An edge from the feature "core" is worded as a plain dependency of the package, since
        // "core" stands for the port itself and not for a feature someone chose.
        for (const WhyEdge &edge : chain)
            new QTreeWidgetItem(row, {edge.from + QStringLiteral(" \u2192 ") + edge.to,
                                      edge.feature == QLatin1String("core")
                                          ? UIWhyDialog::tr("a dependency of %1").arg(edge.from)
                                          : UIWhyDialog::tr("its feature %1").arg(edge.feature)});
    }
}

// Fills the feature table and decides whether it and the button are visible. Both are set on each
// call, so a later answer can hide again what an earlier one showed.
void UIWhyDialogPrivate::showFeatures(const QList<FeatureReason> &features)
{
    treeWidget_features->clear();
    bool projectDefaults = false;
    for (const FeatureReason &feature : features) {
        // One row for each reason: a feature turned on by two packages takes two rows with the
        // same name in the first column.
        for (const QString &reason : feature.reasons)
            new QTreeWidgetItem(treeWidget_features, {feature.feature, reason});
        // One feature that is on through the project's defaults is enough to offer the button;
        // later features cannot undo it.
        projectDefaults = projectDefaults || feature.projectDefaults;
    }
    treeWidget_features->setVisible(!features.isEmpty());
    button_defaultFeaturesOff->setVisible(projectDefaults);
}

UIWhyDialog::UIWhyDialog(const QString &installedRoot, const QString &toolRoot, const QString &projectFolder,
                         const QString &package, const QStringList &asked, bool topsToo, QWidget *parent)
    : QDialog(parent), d(new UIWhyDialogPrivate)
{
    d->setupUi(this);
    // The request is about the project's entry for a port, so only the name is kept from the
    // parsed package.
    d->port = PackageSpec::parse(package).name;
    setWindowTitle(tr("Why is %1 installed?").arg(package));
    connect(d->button_defaultFeaturesOff, &QPushButton::clicked, this, [this] {
        emit defaultFeaturesOffRequested(d->port);
        accept();
    });
    d->label_why->setText(tr("Reading what is installed…"));
    // The dialog is the controller's parent, so closing and deleting the window ends the
    // connection as well.
    auto *controller = new WhyController(this);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(
        controller, &WhyController::answered, this,
        [this](const WhyAnswer &answer, const QList<FeatureReason> &features, const QStringList &problems) {
            d->show(answer, problems);
            d->showFeatures(features);
            emit answered();
        });
    controller->ask(installedRoot, toolRoot, projectFolder, package, asked, topsToo);
}

UIWhyDialog::~UIWhyDialog() = default;

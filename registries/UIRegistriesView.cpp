/*
 * Lists where a project's ports come from, one row per registry or overlay folder, and opens the
 * dialogs that change this. The model holds the configuration; its changed signal rebuilds the
 * rows, which carry an index back into that configuration. Choosing a row or rebuilding the list
 * decides again which menu actions are enabled. When a dialog has written, the model reloads
 * before the view passes the signal on, and a plan the tool then makes goes back into the model.
 */
#include "registries/UIRegistriesView.h"

#include "common/PageForm.h"
#include "registries/ProjectRegistries.h"
#include "registries/UIAddRegistryDialog.h"
#include "registries/UINewPortDialog.h"
#include "registries/UIPublishPortDialog.h"
#include "registries/UIRegistryBaselineDialog.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The values are the tree's column numbers, so their order must match the header labels set in
// setupUi.
enum Column { RegistryColumn, ReferenceColumn, BaselineColumn, PackagesColumn };
constexpr int IndexRole = Qt::UserRole + 1; // of the configuration's registries; -1 the default
// Tells the two kinds of row apart. Overlay rows have no IndexRole, and a missing role reads as 0,
// which is also the index of the first registry, so the kind has to be checked before the index is
// used.
constexpr int RowKindRole = Qt::UserRole + 2;
enum RowKind { RegistryRow = 1, OverlayRow };
} // namespace

// Holds the widgets and the model, all of them owned through Qt parents under the view, so nothing
// here deletes them. The view sets q and model before setupUi, show or a dialog helper runs.
class UIRegistriesViewPrivate
{
public:
    void setupUi(QWidget *view);
    void show();
    // Works from the model and the current row alone, so it can be called at any time after
    // setupUi.
    void updateButtons();
    // Shown, gone when closed, the project read again after it writes.
    template <typename Dialog> Dialog *opened(Dialog *dialog);
    // One that runs the tool's dry run after its write.
    template <typename Dialog> Dialog *planning(Dialog *dialog);

    UIRegistriesView *q = nullptr;
    ProjectRegistries *model = nullptr;
    QLabel *label_registries = nullptr;
    QTreeWidget *treeWidget_registries = nullptr;
    QLabel *label_registriesProblem = nullptr;
    // One button for the registries' actions: the project tab keeps the window as narrow as it was.
    QPushButton *pushButton_registries = nullptr;
    QAction *action_addRegistry = nullptr;
    QAction *action_moveBaseline = nullptr;
    QAction *action_newPort = nullptr;
    QAction *action_publishPort = nullptr;
};

void UIRegistriesViewPrivate::setupUi(QWidget *view)
{
    view->setObjectName(QStringLiteral("UIRegistriesView"));
    auto *verticalLayout = new QVBoxLayout(view);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    label_registries = new QLabel(UIRegistriesView::tr("Registries"), view);
    label_registries->setObjectName(QStringLiteral("label_registries"));
    label_registries->setTextFormat(Qt::PlainText);
    // The title can name a long source such as the manifest's section. Ignoring its width hint
    // lets it be cut off instead of widening the window, while the stretch gives it the space the
    // button leaves.
    label_registries->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(label_registries, 1);
    pushButton_registries = rowButton(row, view, "pushButton_registries", UIRegistriesView::tr("Registries"));
    auto *menu = new QMenu(pushButton_registries);
    menu->setObjectName(QStringLiteral("menu_registries"));
    // A QMenu hides its actions' tooltips unless told otherwise, and two of the actions below
    // explain themselves that way.
    menu->setToolTipsVisible(true);
    // Takes the member pointer by reference, so that one call creates the action, names it and
    // stores it in its field.
    auto action = [menu](QAction *&a, const char *name, const QString &text) {
        a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
    };
    action(action_addRegistry, "action_addRegistry", UIRegistriesView::tr("Add registry…"));
    action(action_moveBaseline, "action_moveBaseline", UIRegistriesView::tr("Update baseline…"));
    action_moveBaseline->setToolTip(UIRegistriesView::tr(
        "Moves the chosen git registry's baseline to its newest commit, after a preview"));
    menu->addSeparator();
    action(action_newPort, "action_newPort", UIRegistriesView::tr("New port…"));
    action(action_publishPort, "action_publishPort", UIRegistriesView::tr("Publish…"));
    action_publishPort->setToolTip(
        UIRegistriesView::tr("A port of a git registry clone made a version of the registry"));
    pushButton_registries->setMenu(menu);
    verticalLayout->addLayout(row);
    treeWidget_registries = new QTreeWidget(view);
    treeWidget_registries->setObjectName(QStringLiteral("treeWidget_registries"));
    treeWidget_registries->setRootIsDecorated(false);
    treeWidget_registries->setHeaderLabels(
        {UIRegistriesView::tr("Registry"), UIRegistriesView::tr("Reference"),
         UIRegistriesView::tr("Baseline"), UIRegistriesView::tr("Packages")});
    treeWidget_registries->setMaximumHeight(130);
    verticalLayout->addWidget(treeWidget_registries);
    label_registriesProblem = messageLabel(view, "label_registriesProblem");
    label_registriesProblem->hide();
    verticalLayout->addWidget(label_registriesProblem);
}

// Rebuilds the whole list from the model. An error leaves the list empty; mere problems still show
// the rows but keep the writing actions disabled. Both ways out end in updateButtons, because
// clearing the tree has dropped the current row.
void UIRegistriesViewPrivate::show()
{
    treeWidget_registries->clear();
    const RegistryConfiguration &configuration = model->configuration();
    // An error hides the problems: with an error set, that text alone is shown, otherwise the
    // problems go one to a line.
    const QString problem =
        configuration.error.isEmpty() ? configuration.problems.join(QLatin1Char('\n')) : configuration.error;
    label_registriesProblem->setText(
        problem.isEmpty()
            ? QString()
            : UIRegistriesView::tr("%1\nThis program writes nothing to the file until that is mended.")
                  .arg(problem));
    label_registriesProblem->setVisible(!problem.isEmpty());
    if (model->folder().isEmpty() || !configuration.error.isEmpty()) {
        label_registries->setText(UIRegistriesView::tr("Registries"));
        updateButtons();
        return;
    }
    // The manifest is asked first, so a configuration embedded in vcpkg.json is named as such even
    // when declared is set as well.
    const QString declaredIn =
        configuration.inManifest ? UIRegistriesView::tr("the \"vcpkg-configuration\" of vcpkg.json")
        : configuration.declared ? QStringLiteral("vcpkg-configuration.json")
                                 : UIRegistriesView::tr("none declared: the tool's own registry");
    label_registries->setText(UIRegistriesView::tr("Registries (%1)").arg(declaredIn));
    // Index is the position in configuration.registries, or -1 for the default registry, which is
    // kept outside that list. With two registries the rows get -1, 0 and 1.
    auto registryRow = [this](const RegistryDeclaration &registry, int index, const QString &title) {
        auto *item = new QTreeWidgetItem(treeWidget_registries);
        item->setText(RegistryColumn, title);
        item->setText(ReferenceColumn, registry.reference);
        item->setText(BaselineColumn, registry.baseline);
        item->setText(PackagesColumn, registry.packages.join(QStringLiteral(", ")));
        item->setData(RegistryColumn, IndexRole, index);
        item->setData(RegistryColumn, RowKindRole, RegistryRow);
        return item;
    };
    QString defaultTitle =
        UIRegistriesView::tr("default: %1").arg(registryTitle(configuration.defaultRegistry));
    QTreeWidgetItem *fallback = registryRow(configuration.defaultRegistry, -1, defaultTitle);
    // Replaces the package list registryRow has just written: the default registry serves whatever
    // the other registries do not claim.
    fallback->setText(PackagesColumn, UIRegistriesView::tr("every other port"));
    // The baseline comes from vcpkg.json only if no default is declared and the default is the
    // builtin registry; in the other cases the tooltip points to the configuration's own entry.
    if (!configuration.defaultDeclared &&
        configuration.defaultRegistry.kind == RegistryDeclaration::Kind::Builtin)
        fallback->setToolTip(BaselineColumn, UIRegistriesView::tr("builtin-baseline of vcpkg.json"));
    else
        fallback->setToolTip(BaselineColumn,
                             UIRegistriesView::tr("\"default-registry\" of %1").arg(declaredIn));
    for (int i = 0; i < configuration.registries.size(); ++i)
        registryRow(configuration.registries.at(i), i, registryTitle(configuration.registries.at(i)));
    auto overlayRow = [this](const QString &what, const QString &folder) {
        auto *item = new QTreeWidgetItem(treeWidget_registries);
        item->setText(RegistryColumn, what + QLatin1Char(' ') + QDir::toNativeSeparators(folder));
        item->setData(RegistryColumn, RowKindRole, OverlayRow);
    };
    for (const QString &folder : configuration.overlayPorts)
        overlayRow(UIRegistriesView::tr("overlay ports"), folder);
    for (const QString &folder : configuration.overlayTriplets)
        overlayRow(UIRegistriesView::tr("overlay triplets"), folder);
    // Stops before the last column: Packages may be long and takes what width remains.
    for (int column = RegistryColumn; column < PackagesColumn; ++column)
        treeWidget_registries->resizeColumnToContents(column);
    updateButtons();
}

// Open means a project whose configuration could be read; writable also asks that it has no
// problems. Adding a registry, creating a port and moving a baseline need writable, publishing
// needs open. Example: a project with one problem listed keeps the menu button and Publish…
// enabled and the other three disabled.
void UIRegistriesViewPrivate::updateButtons()
{
    const bool open = !model->folder().isEmpty() && model->configuration().error.isEmpty();
    const bool writable = open && model->configuration().problems.isEmpty();
    pushButton_registries->setEnabled(open);
    action_addRegistry->setEnabled(writable);
    action_newPort->setEnabled(writable);
    action_publishPort->setEnabled(open);
    const QTreeWidgetItem *item = treeWidget_registries->currentItem();
    bool git = false;
    if (item && item->data(RegistryColumn, RowKindRole).toInt() == RegistryRow) {
        const int index = item->data(RegistryColumn, IndexRole).toInt();
        // Uses value() and not at(), so an index outside the list gives a default-made declaration
        // instead of an assertion.
        const RegistryDeclaration registry = index < 0 ? model->configuration().defaultRegistry
                                                       : model->configuration().registries.value(index);
        git = registry.kind == RegistryDeclaration::Kind::Git;
    }
    // Only a git registry's baseline can be moved here, so with no row, an overlay row or another
    // kind of registry chosen the action is off.
    action_moveBaseline->setEnabled(writable && git);
}

// The dialog is not modal and deletes itself on closing, so callers must not keep the pointer. The
// model reloads before the signal goes out, so that listeners asking registries() find the
// configuration as written.
template <typename Dialog> Dialog *UIRegistriesViewPrivate::opened(Dialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &Dialog::configurationWritten, q, [this](const QString &file) {
        model->reload();
        emit q->configurationWritten(file);
    });
    dialog->show();
    return dialog;
}

// Returns the dialog so that it can wrap opened() in one expression. It is for dialogs that have a
// planRead signal.
template <typename Dialog> Dialog *UIRegistriesViewPrivate::planning(Dialog *dialog)
{
    // The tool's dry run after a write is its word on where each dependency comes from.
    QObject::connect(dialog, &Dialog::planRead, q,
                     [this](const PackagePlan &plan) { model->setPlan(model->folder(), plan); });
    return dialog;
}

UIRegistriesView::UIRegistriesView(QWidget *parent) : QWidget(parent), d(new UIRegistriesViewPrivate)
{
    d->q = this;
    d->model = new ProjectRegistries(this);
    d->setupUi(this);
    // Connected before setProject can be called, so that the first project already redraws the
    // list.
    connect(d->model, &ProjectRegistries::changed, this, [this] { d->show(); });
    connect(d->treeWidget_registries, &QTreeWidget::currentItemChanged, this, [this] { d->updateButtons(); });
    connect(d->action_addRegistry, &QAction::triggered, this,
            [this] { d->planning(d->opened(new UIAddRegistryDialog(d->model->folder(), this))); });
    connect(d->action_moveBaseline, &QAction::triggered, this, [this] {
        const QTreeWidgetItem *item = d->treeWidget_registries->currentItem();
        // The action is disabled without a chosen row, and this check keeps a missing one from
        // being dereferenced all the same.
        if (!item)
            return;
        d->planning(d->opened(new UIRegistryBaselineDialog(d->model->folder(),
                                                           item->data(RegistryColumn, IndexRole).toInt(),
                                                           d->model->dependencies(), QString(), this)));
    });
    connect(d->action_newPort, &QAction::triggered, this, [this] {
        auto *dialog =
            d->opened(new UINewPortDialog(d->model->folder(), d->model->localGitRegistries(), this));
        // A port just created leads straight on to publishing it. The publishing dialog has the
        // view as its parent, not the New port dialog, so it stays when that one closes and is
        // deleted.
        connect(dialog, &UINewPortDialog::portCreated, this,
                [this](const QString &clone, const QString &port) {
                    d->planning(d->opened(new UIPublishPortDialog(clone, port, d->model->folder(),
                                                                  d->model->dependencies(), this)));
                });
    });
    connect(d->action_publishPort, &QAction::triggered, this, [this] {
        // Starts with the first local clone and no port chosen; value(0) gives an empty string
        // when there is no clone.
        d->planning(d->opened(new UIPublishPortDialog(d->model->localGitRegistries().value(0), QString(),
                                                      d->model->folder(), d->model->dependencies(), this)));
    });
    // Draws the state without a project, so that title and buttons are right before setProject is
    // called.
    d->show();
}

UIRegistriesView::~UIRegistriesView() = default;

// Draws nothing itself: the list follows when the model signals a change.
void UIRegistriesView::setProject(const QString &folder, const QStringList &dependencies)
{
    d->model->setProject(folder, dependencies);
}

void UIRegistriesView::setPlan(const QString &folder, const PackagePlan &plan)
{
    d->model->setPlan(folder, plan);
}

// The view keeps ownership, so the pointer is valid no longer than the view.
ProjectRegistries *UIRegistriesView::registries() const
{
    return d->model;
}

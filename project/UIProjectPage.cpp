/*
 * Shows one open project as a tree of its dependencies and leftover overrides, with buttons and a
 * context menu that edit the file or start an install. The session holds the project's state: user
 * actions call it, and its signals bring the page back to redraw the tree, the error label and the
 * buttons. An install takes two steps: installProject asks for a plan with the chosen triplet,
 * then planReady leads to showPlan, whose dialog starts the real install once accepted. Ticks are
 * remembered by dependency name, while edits to the file go by position, read from the rows at the
 * moment of the click.
 */
#include "project/UIProjectPage.h"

#include "app/App.h"
#include "app/Settings.h"
#include "common/FixedFont.h"
#include "common/PageForm.h"
#include "formats/PackageSpec.h"
#include "formats/ToolPlaces.h"
#include "formats/VersionError.h"
#include "plans/PlanBuilds.h"
#include "plans/UIPlanDialog.h"
#include "project/ProjectSession.h"
#include "registries/ProjectRegistries.h"
#include "registries/UIRegistriesView.h"
#include "runner/SignalAdapters.h"
#include "runner/VCPKGProcess.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

// Widgets, remembered ticks and redraw methods behind the page. The widget pointers stay null
// until setupUi has run, and the show methods and updateButtons also need session, so the
// constructor sets that first. The widgets belong to the page through Qt's parent chain and are
// not deleted here.
class UIProjectPagePrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // Rebuilds all rows from the manifest; showInstalled and showRegistries rewrite one column of
    // the rows already there, so ticks and selection survive those updates.
    void showManifest();
    void fitColumns();
    void showInstalled();
    void showRegistries();
    void showError();
    void updateButtons();
    void showPlan(const QString &planFolder, const PackagePlan &plan, const QString &failure,
                  const QString &triplet);
    // Positions in the file's "dependencies", not row numbers of the tree.
    QSet<int> untickedPositions() const;
    QStringList installedPortNames() const;
    void showVersionMenu(const QPoint &pos);

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_project = nullptr;
    QPushButton *pushButton_updateBaseline = nullptr;
    QPushButton *pushButton_removeDependencies = nullptr;
    QLabel *label_triplet = nullptr;
    QComboBox *comboBox_triplet = nullptr; // what Install project builds for
    QPushButton *pushButton_installProject = nullptr;
    // One button for the CMake actions: the row keeps the window as narrow as it was.
    QPushButton *pushButton_cmake = nullptr;
    QAction *action_projectUsage = nullptr;
    QAction *action_cmakePreset = nullptr;
    QAction *action_projectExport = nullptr;
    QAction *action_projectLicenses = nullptr;
    QLabel *label_error = nullptr;
    QTreeWidget *treeWidget = nullptr;
    UIRegistriesView *registriesView = nullptr;
    // The page itself: emits its signals from here and serves as parent of the dialogs. The
    // constructor sets it before anything can call showPlan or open a menu.
    UIProjectPage *q = nullptr;
    ProjectSession *session = nullptr;
    // Kept by name because a position can mean another dependency once the file has been edited.
    // The itemChanged handler keeps it in step with the check boxes, and showManifest restores the
    // boxes from it.
    QSet<QString> unticked; // dependency names, kept across re-reads
};

namespace {
// "Baseline: 1274… (vcpkg-configuration.json)": where the tool reads it.
QString baselineText(const Manifest &manifest)
{
    // Filled for the two configuration sources alone; any other source leaves through the default
    // case, which shows the baseline without naming a place.
    QString source;
    switch (manifest.baselineSource) {
    case Manifest::BaselineFromEmbeddedConfiguration:
        source = UIProjectPage::tr("the default registry in vcpkg.json");
        break;
    case Manifest::BaselineFromConfigurationFile:
        source = UIProjectPage::tr("the default registry in vcpkg-configuration.json");
        break;
    default:
        return UIProjectPage::tr("Baseline: %1").arg(manifest.baseline);
    }
    return UIProjectPage::tr("Baseline: %1 (%2)").arg(manifest.baseline, source);
}
// Column numbers of the tree, in the order of the header labels in retranslateUi and matching the
// column count in setupUi. RegistryColumn has to stay last: fitColumns stops before it and lets it
// take the remaining width.
enum Column { NameColumn, FeaturesColumn, ConstraintColumn, PlatformColumn, InstalledColumn, RegistryColumn };
// Position of the dependency in the file, stored in the name column of dependency rows. Override
// rows have none, and reading it there would give 0, the position of the first dependency, so
// callers look at OverrideRole first.
constexpr int PositionRole = Qt::UserRole + 1;
// On the row of an override whose port is no dependency: the port.
constexpr int OverrideRole = Qt::UserRole + 2;
} // namespace

// Builds the widgets from top to bottom: project label with buttons, triplet row, error label,
// tree, registries. The order of the addWidget and addLayout calls is the order on screen. It sets
// no visible texts itself but leaves them to retranslateUi. The triplet box starts empty;
// refillTriplets fills it.
void UIProjectPagePrivate::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("UIProjectPage"));
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_project = new QLabel(page);
    label_project->setObjectName(QStringLiteral("label_project"));
    // Name and folder come from outside, so they are shown as typed; text that happens to look
    // like HTML would otherwise be rendered as markup.
    label_project->setTextFormat(Qt::PlainText);
    label_project->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label takes the spare width, which pushes the buttons to the right edge.
    label_project->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(label_project);
    // Takes the member pointer by reference, so the new button lands in the member itself; the
    // buttons stand in the row in the order of the calls below.
    auto button = [&](QPushButton *&b, const char *name) {
        b = new QPushButton(page);
        b->setObjectName(QLatin1String(name));
        horizontalLayout->addWidget(b);
    };
    button(pushButton_updateBaseline, "pushButton_updateBaseline");
    button(pushButton_removeDependencies, "pushButton_removeDependencies");
    button(pushButton_installProject, "pushButton_installProject");
    button(pushButton_cmake, "pushButton_cmake");
    auto *cmakeMenu = new QMenu(pushButton_cmake);
    cmakeMenu->setObjectName(QStringLiteral("menu_cmake"));
    // Created without text, like the actions below; retranslateUi names them.
    action_projectUsage = cmakeMenu->addAction(QString());
    action_projectUsage->setObjectName(QStringLiteral("action_projectUsage"));
    action_cmakePreset = cmakeMenu->addAction(QString());
    action_cmakePreset->setObjectName(QStringLiteral("action_cmakePreset"));
    cmakeMenu->addSeparator();
    action_projectExport = cmakeMenu->addAction(QString());
    action_projectExport->setObjectName(QStringLiteral("action_projectExport"));
    action_projectLicenses = cmakeMenu->addAction(QString());
    action_projectLicenses->setObjectName(QStringLiteral("action_projectLicenses"));
    pushButton_cmake->setMenu(cmakeMenu);
    verticalLayout->addLayout(horizontalLayout);
    // A row of its own: the buttons' row keeps the window as narrow as it was.
    auto *tripletRow = new QHBoxLayout;
    label_triplet = new QLabel(page);
    label_triplet->setObjectName(QStringLiteral("label_triplet"));
    comboBox_triplet = new QComboBox(page);
    comboBox_triplet->setObjectName(QStringLiteral("comboBox_triplet"));
    label_triplet->setBuddy(comboBox_triplet);
    tripletRow->addWidget(label_triplet);
    tripletRow->addWidget(comboBox_triplet);
    tripletRow->addStretch(1);
    verticalLayout->addLayout(tripletRow);
    label_error = new QLabel(page);
    label_error->setObjectName(QStringLiteral("label_error"));
    label_error->setTextFormat(Qt::PlainText);
    label_error->setWordWrap(true);
    label_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_error->setStyleSheet(QStringLiteral("color: #ff6b6b;"));
    // Hidden until showError has a message, so that an empty label takes no height.
    label_error->hide();
    verticalLayout->addWidget(label_error);
    treeWidget = packageTree(page);
    treeWidget->setColumnCount(6);
    // With this policy the tree emits customContextMenuRequested, which the constructor connects
    // to showVersionMenu.
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    verticalLayout->addWidget(treeWidget,
                              1); // the dependencies take the height; the registries what they need
    registriesView = new UIRegistriesView(page);
    registriesView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    verticalLayout->addWidget(registriesView);
    // Comes last because it writes to the widgets and menu actions created above, which are null
    // before that.
    retranslateUi(page);
}

// Sets the texts that do not depend on the project, and nothing else, so it can run again without
// touching rows or ticks. The header labels must follow the order of the Column values.
void UIProjectPagePrivate::retranslateUi(QWidget *)
{
    treeWidget->setHeaderLabels({UIProjectPage::tr("Dependency"), UIProjectPage::tr("Features"),
                                 UIProjectPage::tr("Version"), UIProjectPage::tr("Platform"),
                                 UIProjectPage::tr("Installed"), UIProjectPage::tr("Registry")});
    pushButton_updateBaseline->setText(UIProjectPage::tr("Update baseline"));
    pushButton_updateBaseline->setToolTip(
        UIProjectPage::tr("vcpkg x-update-baseline: the registry's newest commit"));
    pushButton_removeDependencies->setText(UIProjectPage::tr("Remove"));
    pushButton_removeDependencies->setToolTip(
        UIProjectPage::tr("Takes the unticked dependencies out of vcpkg.json"));
    pushButton_installProject->setText(UIProjectPage::tr("Install project"));
    pushButton_installProject->setToolTip(
        UIProjectPage::tr("vcpkg install in the project's folder, after its plan"));
    label_triplet->setText(UIProjectPage::tr("Install for:"));
    comboBox_triplet->setToolTip(UIProjectPage::tr(
        "The triplet Install project builds for: vcpkg's default, or one ticked on the Architecture page"));
    pushButton_cmake->setText(UIProjectPage::tr("Use and export"));
    pushButton_cmake->setToolTip(
        UIProjectPage::tr("Use the dependencies in CMake, or export them for a machine without vcpkg"));
    action_projectUsage->setText(UIProjectPage::tr("Use in CMake…"));
    action_projectUsage->setToolTip(
        UIProjectPage::tr("The toolchain argument and the usage of the installed dependencies"));
    action_cmakePreset->setText(UIProjectPage::tr("Add CMake preset…"));
    action_cmakePreset->setToolTip(
        UIProjectPage::tr("A configure preset with vcpkg's toolchain, beside vcpkg.json"));
    action_projectExport->setText(UIProjectPage::tr("Export…"));
    action_projectExport->setToolTip(UIProjectPage::tr(
        "What the project installed, with the CMake toolchain, for a machine without vcpkg"));
    action_projectLicenses->setText(UIProjectPage::tr("Licenses…"));
    action_projectLicenses->setToolTip(
        UIProjectPage::tr("The license of each package the project installed, and the notices to ship"));
}

// Require at least… / Pin to… a version the registry knows, or Unpin.
void UIProjectPagePrivate::showVersionMenu(const QPoint &pos)
{
    // The position is in the viewport's coordinates, which is what itemAt expects and why the
    // viewport maps it to the screen further down. A click below the last row finds no item and
    // opens no menu.
    QTreeWidgetItem *item = treeWidget->itemAt(pos);
    if (!item)
        return;
    // Override rows are handled before any position is read: they carry none, so toInt would give
    // 0 and the menu would act on the first dependency. Their menu offers Unpin alone, by port
    // name.
    if (const QString orphan = item->data(NameColumn, OverrideRole).toString(); !orphan.isEmpty()) {
        auto *menu = new QMenu(treeWidget);
        menu->setObjectName(QStringLiteral("menu_versions"));
        // popup returns at once, so the menu has to outlive this method; it deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *unpin = menu->addAction(UIProjectPage::tr("Unpin"));
        unpin->setObjectName(QStringLiteral("action_unpin"));
        QObject::connect(unpin, &QAction::triggered, session, [this, orphan] { session->unpin(orphan); });
        menu->popup(treeWidget->viewport()->mapToGlobal(pos));
        return;
    }
    const int position = item->data(NameColumn, PositionRole).toInt();
    // Null when the manifest has no dependency at that position; then there is nothing to offer.
    const ManifestDependency *dependency = session->dependencyAt(position);
    if (!dependency)
        return;
    // Copied, as the handlers run after this method has returned: they capture names, positions
    // and versions by value and not the pointer into the session's manifest.
    const QString name = dependency->name;
    auto *menu = new QMenu(treeWidget);
    menu->setObjectName(QStringLiteral("menu_versions"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true); // why a choice is greyed out
    // A port from an overlay folder has one version, so the registry is not asked for a list. The
    // empty list then greys out both version menus, and the tooltip gives the overlay as the
    // reason.
    const QString overlay = session->overlayPortFolder(name);
    const QList<PortVersion> versions =
        overlay.isEmpty() ? session->portVersions(name) : QList<PortVersion>();
    // Fills one submenu; called twice with the same versions and a different kind of edit. It
    // captures by reference, which holds because both calls happen before this method returns,
    // while the handlers inside copy what they need.
    auto versionMenu = [&](const QString &title, const char *objectName, ProjectSession::VersionEdit kind) {
        QMenu *sub = menu->addMenu(title);
        sub->setObjectName(QLatin1String(objectName));
        sub->setEnabled(!versions.isEmpty());
        if (!overlay.isEmpty()) {
            sub->setToolTip(
                UIProjectPage::tr("%1 is an overlay port (%2): it has one version, the one its folder holds")
                    .arg(name, overlay));
            return;
        }
        for (const PortVersion &version : versions) {
            // The mark is part of the label alone: a version with the text 1.3.1 reads "1.3.1
            // (baseline)" when flagged, but the handler passes the PortVersion itself to
            // editVersion.
            QAction *action = sub->addAction(
                version.baseline ? UIProjectPage::tr("%1 (baseline)").arg(version.text()) : version.text());
            QObject::connect(action, &QAction::triggered, session, [this, kind, position, version] {
                session->editVersion(kind, position, version);
            });
        }
        if (versions.isEmpty())
            sub->setToolTip(UIProjectPage::tr("The tool's registry has no versions file for %1").arg(name));
    };
    versionMenu(UIProjectPage::tr("Require at least…"), "menu_requireAtLeast",
                ProjectSession::VersionEdit::RequireAtLeast);
    versionMenu(UIProjectPage::tr("Pin to…"), "menu_pinTo", ProjectSession::VersionEdit::Pin);
    QAction *unpin = menu->addAction(UIProjectPage::tr("Unpin"));
    unpin->setObjectName(QStringLiteral("action_unpin"));
    // Unpin takes away both an override and a "version>=", so either one is enough to enable it.
    unpin->setEnabled(session->manifest().overrides.contains(name) || !dependency->minimumVersion.isEmpty());
    QObject::connect(unpin, &QAction::triggered, session, [this, position] {
        session->editVersion(ProjectSession::VersionEdit::Unpin, position);
    });
    // Why it is installed as it is: its features above all, since the project asked for it.
    menu->addSeparator();
    QAction *why = menu->addAction(UIProjectPage::tr("Why is it here?"));
    why->setObjectName(QStringLiteral("action_why"));
    // Installed specs carry a triplet, so they are compared by their parsed name: "zlib:x64-linux"
    // matches the dependency zlib. One port may be listed for more than one triplet; the first
    // match is the one explained.
    QStringList installed;
    for (const QString &spec : session->installedDependencies())
        if (PackageSpec::parse(spec).name == name)
            installed << spec;
    why->setEnabled(!installed.isEmpty());
    if (installed.isEmpty())
        why->setToolTip(UIProjectPage::tr("%1 is not installed for the project").arg(name));
    // first() needs a non-empty list. The action is disabled when the list is empty, and a
    // disabled action is not triggered.
    QObject::connect(why, &QAction::triggered, q, [this, installed] {
        emit q->whyRequested(session->folder(), installed.first(), session->installedDependencies());
    });
    QAction *whyVersion = menu->addAction(UIProjectPage::tr("Why this version?"));
    whyVersion->setObjectName(QStringLiteral("action_whyVersion"));
    // The installed version and port names are read at the click, not when the menu opens. The
    // last argument is empty because no failed run of the tool stands behind this question;
    // showPlan passes the tool's lines there.
    QObject::connect(whyVersion, &QAction::triggered, q, [this, name] {
        emit q->whyVersionRequested(session->folder(), name, session->installedVersion(name),
                                    installedPortNames(), QStringList());
    });
    // As on the package pages: the name, and the entry taken out of the file.
    menu->addSeparator();
    QAction *copy = menu->addAction(UIProjectPage::tr("Copy name"));
    copy->setObjectName(QStringLiteral("action_copyName"));
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, q, [name] { QGuiApplication::clipboard()->setText(name); });
    QAction *remove = menu->addAction(UIProjectPage::tr("Remove from vcpkg.json"));
    remove->setObjectName(QStringLiteral("action_removeDependency"));
    // Without a valid parse there are no dependencies to take a position from.
    remove->setEnabled(session->manifest().valid);
    QObject::connect(remove, &QAction::triggered, session, [this, position] {
        if (session->removeDependencies({position}) == ProjectSession::EditResult::Done)
            unticked.clear();
    });
    menu->popup(treeWidget->viewport()->mapToGlobal(pos));
}

// Rebuilds title, rows and buttons from the session's manifest, for three cases: no project, a
// file that could not be parsed (just its folder is shown) and a valid one. Remembered ticks are
// dropped in the first case but kept in the second, so they return once the file can be read
// again.
void UIProjectPagePrivate::showManifest()
{
    const Manifest &manifest = session->manifest();
    const QString folder = session->folder();
    QStringList ports;
    for (const ManifestDependency &dependency : manifest.dependencies)
        ports << dependency.name;
    // The condition covers the whole "valid or empty" part: a valid project passes its folder,
    // while a closed or broken one passes an empty string. This comes before the rows are made,
    // because they ask the same view which registry serves each port.
    registriesView->setProject(manifest.valid || folder.isEmpty() ? folder : QString(), ports);
    // Without this, dependencies would come out unticked: setting the name emits itemChanged while
    // the row has no check state yet, which reads as unchecked, so the handler would put the name
    // into unticked and the check state set a few lines later would find it there.
    const QSignalBlocker blocker(treeWidget);
    treeWidget->clear();
    if (folder.isEmpty()) {
        label_project->clear();
        unticked.clear();
    } else if (!manifest.valid) {
        label_project->setText(folder);
    } else {
        // A file without a name is titled by its folder. Name demo and version 1.0 in /src/demo
        // give "demo 1.0  —  /src/demo", with the baseline on a second line if there is one.
        QString title = manifest.name.isEmpty() ? QDir(folder).dirName() : manifest.name;
        if (!manifest.version.isEmpty())
            title += QLatin1Char(' ') + manifest.version;
        label_project->setText(
            title + QStringLiteral("  \u2014  ") + QDir::toNativeSeparators(folder) +
            (manifest.baseline.isEmpty() ? QString() : QStringLiteral("\n") + baselineText(manifest)));
        for (const ManifestDependency &dependency : manifest.dependencies) {
            auto *item = new QTreeWidgetItem(treeWidget);
            item->setText(NameColumn, dependency.name);
            item->setData(NameColumn, PositionRole, dependency.position);
            item->setCheckState(NameColumn, unticked.contains(dependency.name) ? Qt::Unchecked : Qt::Checked);
            item->setText(FeaturesColumn, dependency.features.join(QStringLiteral(", ")));
            // Both kinds can apply at once: an override of 1.3.1 and a minimum of 1.2.11 read "=
            // 1.3.1, >= 1.2.11".
            QStringList constraint;
            if (manifest.overrides.contains(dependency.name))
                constraint << QStringLiteral("= ") + manifest.overrides.value(dependency.name);
            if (!dependency.minimumVersion.isEmpty())
                constraint << QStringLiteral(">= ") + dependency.minimumVersion;
            item->setText(ConstraintColumn, constraint.join(QStringLiteral(", ")));
            // A host dependency limited to linux reads "host, linux".
            QStringList platform;
            if (dependency.host)
                platform << UIProjectPage::tr("host");
            if (!dependency.platform.isEmpty())
                platform << dependency.platform;
            item->setText(PlatformColumn, platform.join(QStringLiteral(", ")));
            // Empty until the tool has answered; showInstalled fills the column when the answer
            // arrives.
            item->setText(InstalledColumn, session->installedText(dependency.name));
            item->setText(RegistryColumn, registriesView->registries()->servedText(dependency.name));
            item->setToolTip(RegistryColumn, registriesView->registries()->servedToolTip(dependency.name));
        }
        // An override whose dependency is gone pins nothing; listed so that it can be unpinned.
        QStringList orphans;
        // With overrides for zlib and fmt but a dependency on zlib alone, fmt is listed. Sorting
        // afterwards makes the order of the rows independent of how the container is iterated.
        for (auto it = manifest.overrides.cbegin(); it != manifest.overrides.cend(); ++it)
            if (std::none_of(manifest.dependencies.cbegin(), manifest.dependencies.cend(),
                             [&it](const ManifestDependency &d) { return d.name == it.key(); }))
                orphans << it.key();
        orphans.sort();
        for (const QString &port : orphans) {
            // These rows get no check state, so they show no check box, and no position.
            // OverrideRole is what the other methods recognise them by.
            auto *item = new QTreeWidgetItem(treeWidget);
            item->setText(NameColumn, port);
            item->setData(NameColumn, OverrideRole, port);
            item->setText(ConstraintColumn, QStringLiteral("= ") + manifest.overrides.value(port));
            item->setText(InstalledColumn, session->installedText(port));
            item->setToolTip(NameColumn,
                             UIProjectPage::tr("Only an override: %1 is no dependency of the project. "
                                               "Unpin takes the override out.")
                                 .arg(port));
            item->setForeground(NameColumn, treeWidget->palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    // Runs in all three cases. The buttons need the explicit call because the blocked itemChanged,
    // which otherwise updates them, stayed silent during the rebuild.
    fitColumns();
    updateButtons();
}

// Called after changes to the names, constraints or installed texts. showRegistries does without
// it, since it changes the last column alone, which is not sized here.
void UIProjectPagePrivate::fitColumns()
{
    // Short texts each, a few rows: as wide as they are, the last taking the rest.
    for (int column = 0; column < RegistryColumn; ++column)
        treeWidget->resizeColumnToContents(column);
}

// Refreshes the registry column when the registries' data changes, leaving the rows and their
// ticks in place.
void UIProjectPagePrivate::showRegistries()
{
    const QSignalBlocker blocker(treeWidget);
    const ProjectRegistries *registries = registriesView->registries();
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        // Data that was not set is a null QVariant, so this passes dependency rows and skips
        // override rows, whose registry column showManifest leaves empty as well.
        if (!item->data(NameColumn, OverrideRole).isNull())
            continue;
        item->setText(RegistryColumn, registries->servedText(item->text(NameColumn)));
        item->setToolTip(RegistryColumn, registries->servedToolTip(item->text(NameColumn)));
    }
}

// Refreshes the installed column by port name. Override rows are included, unlike in
// showRegistries: a port that is no direct dependency may still be installed for the project.
void UIProjectPagePrivate::showInstalled()
{
    const QSignalBlocker blocker(treeWidget);
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        item->setText(InstalledColumn, session->installedText(item->text(NameColumn)));
    }
    fitColumns();
}

void UIProjectPagePrivate::showError()
{
    // An empty text means no failure: it clears the label and hides it again, giving its height
    // back to the tree.
    const QString text = session->failureText();
    // The tool's caret line points at a column: fixed-width, as the plan dialog shows it.
    // Chosen when there is a message: the family is looked up in the font files.
    if (!text.isEmpty() && !label_error->font().fixedPitch())
        label_error->setFont(fixedWidthFont());
    label_error->setText(text);
    label_error->setVisible(!text.isEmpty());
}

// Reads the rows instead of the remembered names, because the session removes by position. The
// result is empty when nothing is unticked.
QSet<int> UIProjectPagePrivate::untickedPositions() const
{
    QSet<int> positions;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        // The role test matters: an override row has no check state, which reads as unchecked, and
        // no position, which reads as 0. Without the test, one such row would mark the first
        // dependency for removal.
        if (item->data(NameColumn, OverrideRole).isNull() && item->checkState(NameColumn) != Qt::Checked)
            positions.insert(item->data(NameColumn, PositionRole).toInt());
    }
    return positions;
}

// Has to run after a change of folder, manifest or ticks. With a folder open but its file broken,
// Install and the CMake menu stay enabled, while Update baseline and Remove are off because they
// need a valid manifest.
void UIProjectPagePrivate::updateButtons()
{
    const bool open = !session->folder().isEmpty();
    const bool usable = open && session->manifest().valid;
    // A broken file may still be given to the tool: its answer says where the fault is.
    pushButton_installProject->setEnabled(open);
    pushButton_cmake->setEnabled(open);
    pushButton_updateBaseline->setEnabled(usable);
    pushButton_removeDependencies->setEnabled(usable && !untickedPositions().isEmpty());
}

// Port names without triplets: "zlib:x64-linux" and "zlib:x64-windows" both become zlib, and
// removeDuplicates keeps the first, so the tool's order is preserved.
QStringList UIProjectPagePrivate::installedPortNames() const
{
    QStringList names;
    for (const QString &spec : session->installedPackages())
        names << PackageSpec::parse(spec).name;
    names.removeDuplicates();
    return names;
}

// Answers askPlan in one of three ways: a version conflict goes out as whyVersionRequested,
// another failure opens the failure dialog, and a plan opens the confirmation dialog. Nothing is
// installed unless that dialog is accepted.
void UIProjectPagePrivate::showPlan(const QString &planFolder, const PackagePlan &plan,
                                    const QString &failure, const QString &triplet)
{
    if (!failure.isEmpty()) {
        // A version the tool refused is answered by the view that says which constraint asks for it.
        const QStringList words = failure.split(QLatin1Char('\n'));
        // The same lines are passed on with the signal, so the receiver can work from the tool's
        // message and not just from the port name.
        const VersionError error = parseVersionError(words);
        if (error.kind != VersionError::None)
            emit q->whyVersionRequested(planFolder, error.port, session->installedVersion(error.port),
                                        installedPortNames(), words);
        else
            UIPlanDialog::openFailure(q, failure);
        return;
    }
    registriesView->setPlan(planFolder, plan); // the tool's word on where each dependency comes from
    auto *dialog = new UIPlanDialog(q);
    dialog->setPlan(
        plan, UIProjectPage::tr("The project's dependencies go into %1.")
                  .arg(QDir::toNativeSeparators(ToolPlaces::project(QString(), planFolder).installedRoot())));
    dialog->setConfirmText(UIProjectPage::tr("Install project"));
    LicensePlace place;
    place.toolRoot = VCPKGProcess::instance()->toolRoot();
    place.installedRoot = ToolPlaces::project(place.toolRoot, planFolder).installedRoot();
    place.projectFolder = planFolder;
    dialog->checkLicenses(plan, place);
    // Uses the triplet the plan was asked for, not the one the box shows now.
    explainBuildsIn(dialog, plan, BuildPlace{planFolder, place.installedRoot, triplet, CacheFolders()});
    // Folder and triplet are copied from the plan, as the dialog stays open after this method
    // returns and the box or the open project may change meanwhile. What gets installed is what
    // was shown; the session does nothing if another project is open by then.
    QObject::connect(dialog, &QDialog::accepted, session,
                     [this, planFolder, triplet] { session->install(planFolder, triplet); });
    dialog->open();
}

// The order matters: the session must exist before updateButtons asks it for its folder, and
// setupUi must have made the widgets before they are connected. No project is open yet, so the
// buttons start disabled.
UIProjectPage::UIProjectPage(QWidget *parent) : QWidget(parent), d(new UIProjectPagePrivate)
{
    d->q = this;
    d->session = new ProjectSession(VCPKGProcess::instance(), this);
    d->setupUi(this);
    d->updateButtons();
    connect(d->session, &ProjectSession::manifestChanged, this, [this] { d->showManifest(); });
    connect(d->session, &ProjectSession::installedChanged, this, [this] { d->showInstalled(); });
    connect(d->session, &ProjectSession::failureChanged, this, [this] { d->showError(); });
    connect(d->registriesView->registries(), &ProjectRegistries::changed, this,
            [this] { d->showRegistries(); });
    // The baseline and the overlay ports can come from the configuration just written, so the
    // session has to read the project again.
    connect(d->registriesView, &UIRegistriesView::configurationWritten, d->session,
            [this] { d->session->reload(); });
    connect(d->session, &ProjectSession::planReady, this,
            [this](const QString &planFolder, const PackagePlan &plan, const QString &failure,
                   const QString &triplet) { d->showPlan(planFolder, plan, failure, triplet); });
    connect(d->session, &ProjectSession::statusMessage, this, &UIProjectPage::statusMessage);
    connect(d->session, &ProjectSession::projectChanged, this, &UIProjectPage::projectChanged);
    // The session reports the missing baseline instead of adding one itself; addInitialBaseline
    // runs only if the user presses the add button, and Cancel leaves the file as it is. open()
    // does not wait for the answer, hence the handler and the deletion on close.
    connect(d->session, &ProjectSession::baselineMissing, this, [this] {
        auto *question = new QMessageBox(
            QMessageBox::Question, tr("No baseline"),
            tr("This project's vcpkg.json has no builtin-baseline, so there is none to update, "
               "and versions cannot be required or pinned. Add one, set to the commit of the "
               "tool's registry (vcpkg x-update-baseline --add-initial-baseline)?"),
            QMessageBox::Cancel, this);
        question->setObjectName(QStringLiteral("baselineQuestion"));
        QPushButton *add = question->addButton(tr("Add baseline"), QMessageBox::AcceptRole);
        add->setObjectName(QStringLiteral("button_addBaseline"));
        question->setDefaultButton(add);
        question->setAttribute(Qt::WA_DeleteOnClose);
        connect(add, &QPushButton::clicked, d->session, &ProjectSession::addInitialBaseline);
        question->open();
    });
    // Records the user's ticks. Other columns are ignored, and the show methods block this signal
    // while they write cells, so a redraw does not count as a tick.
    connect(d->treeWidget, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (column != NameColumn)
            return;
        if (item->checkState(NameColumn) == Qt::Checked)
            d->unticked.remove(item->text(NameColumn));
        else
            d->unticked.insert(item->text(NameColumn));
        d->updateButtons();
    });
    connect(d->treeWidget, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { d->showVersionMenu(pos); });
    onClicked(d->pushButton_installProject, [this](bool) { installProject(); });
    onClicked(d->pushButton_removeDependencies, [this](bool) { removeUnticked(); });
    onClicked(d->pushButton_updateBaseline, [this](bool) { updateBaseline(); });
    // This and the other CMake actions just emit a request; the folder is read at the click, so it
    // is that of the project open at that moment.
    connect(d->action_cmakePreset, &QAction::triggered, this,
            [this] { emit cmakePresetRequested(folder()); });
    connect(d->action_projectExport, &QAction::triggered, this, [this] { emit exportRequested(folder()); });
    // The project's packages live in its own installed tree, where the tool's manifest mode puts them.
    connect(d->action_projectLicenses, &QAction::triggered, this, [this] {
        emit licensesRequested(ToolPlaces::project(QString(), folder()).installedRoot(),
                               d->session->installedPackages(), folder());
    });
    connect(d->action_projectUsage, &QAction::triggered, this,
            [this] { emit cmakeUsageRequested(folder(), d->session->installedDependencies()); });
    // What is installed can only be asked of the tool, so the project is read again when the tool
    // becomes usable.
    connect(App::instance(), &App::vcpkgEnabled, this, [this] { d->session->reload(); });
}

// Defined here, where UIProjectPagePrivate is a complete type. The session and the widgets are
// children of the page, and Qt deletes them with it.
UIProjectPage::~UIProjectPage() = default;

// Opening the same folder again keeps the ticks, while another folder drops them, since the same
// name there is a different entry. They are cleared before the session opens, so rows built for
// the new project do not pick up old ticks. The result is the session's: false when the folder has
// no vcpkg.json.
bool UIProjectPage::open(const QString &folder)
{
    if (QDir(folder).absolutePath() != d->session->folder())
        d->unticked.clear();
    return d->session->open(folder);
}

void UIProjectPage::close()
{
    d->session->close();
}

QString UIProjectPage::folder() const
{
    return d->session->folder();
}

void UIProjectPage::reload()
{
    d->session->reload();
}

void UIProjectPage::addPorts(const QStringList &specs)
{
    d->session->addPorts(specs);
}

// Asks for the plan and returns; the answer arrives in showPlan. The data of the box is an empty
// string for "Default triplet", and also while the box has no items, and the session takes empty
// as the tool's default.
void UIProjectPage::installProject()
{
    d->session->askPlan(d->comboBox_triplet->currentData().toString());
}

// Needs no follow-up here: the plan that results comes back through planReady and opens in
// showPlan like one asked for by the button.
void UIProjectPage::turnDefaultFeaturesOff(const QString &port)
{
    d->session->turnDefaultFeaturesOff(port);
}

// Refills the box from the triplets in the settings and keeps the current choice if it is still
// among them.
void UIProjectPage::refillTriplets()
{
    // Read before clear(), which would lose it.
    const QString chosen = d->comboBox_triplet->currentData().toString();
    d->comboBox_triplet->clear();
    d->comboBox_triplet->addItem(tr("Default triplet"), QString());
    for (const QString &triplet : qAsConst(appSettings.archeTypes))
        d->comboBox_triplet->addItem(triplet, triplet);
    // findData gives -1 for a triplet that is gone, and qMax turns that into 0, the default entry.
    // So "Default triplet" has to be added first. If x64-linux was chosen and is no longer ticked,
    // the box falls back to the default.
    d->comboBox_triplet->setCurrentIndex(qMax(0, d->comboBox_triplet->findData(chosen)));
}

// The names are forgotten only after a completed edit. If the file had changed on disk or the edit
// was refused, they stay, and the rows rebuilt from the new reading show the same ticks for
// another try.
void UIProjectPage::removeUnticked()
{
    if (d->session->removeDependencies(d->untickedPositions()) == ProjectSession::EditResult::Done)
        d->unticked.clear();
}

// For a file without a baseline the session answers with baselineMissing, and the constructor's
// handler asks whether to add one.
void UIProjectPage::updateBaseline()
{
    d->session->updateBaseline();
}

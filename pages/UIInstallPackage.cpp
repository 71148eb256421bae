/*
 * Shows the installed packages as a tickable tree, with features as child rows, and turns unticked
 * or selected rows into removals. A listing arrives through showInstalled() and rebuilds the tree,
 * while showUpdates() stores the newer versions that markOutdated() writes into the version
 * column. Ticks flow from the tree's itemChanged signal into updateRemoveButton(), which rebuilds
 * the set of unticked names; that set outlives the rows, so a new list can restore the ticks.
 * Removals and upgrades first ask the tool for a plan, show it in a dialog and send the real
 * command once the dialog is accepted. The constructor builds the widgets, but the controllers and
 * most connections wait for start(), so a list may arrive before they exist.
 */
#include "pages/UIInstallPackage.h"

#include "app/App.h"
#include "app/Settings.h"
#include "common/PageForm.h"
#include "details/DependencyTreeController.h"
#include "details/DetailsController.h"
#include "details/UIPackageDetails.h"
#include "details/WholeDescription.h"
#include "formats/InstallPlanParser.h"
#include "formats/InstalledStatus.h"
#include "formats/PackageSpec.h"
#include "formats/ToolPlaces.h"
#include "formats/UpdateParser.h"
#include "pages/HeaderSorting.h"
#include "pages/HeaderState.h"
#include "pages/ListCounts.h"
#include "pages/ListKeys.h"
#include "pages/PackageTreeItem.h"
#include "pages/TreeFilter.h"
#include "pages/UIEmptyListNote.h"
#include "pages/UIOutOfDateNote.h"
#include "plans/PlanRequest.h"
#include "plans/UIPlanDialog.h"
#include "runner/SignalAdapters.h"
#include "runner/VCPKGProcess.h"
#include "why/Leftovers.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// Holds the page's widgets and list state. The tree owns the row items; rows and untickedRows are
// plain pointers to them and must be emptied whenever the tree is cleared. The unticked names are
// kept as strings for that reason: they survive the items.
class UIInstallPackagePrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void start();
    void showList(const InstalledListing &listing);
    void removeUnchecked();
    void storeSettings();
    void updateRemoveButton();
    void filter(const QString &text);
    // What is unticked (those the filter hides by name) and how many rows the list shows.
    void updatePending();
    void markOutdated();
    void showRemovePlan(const QStringList &packages, const QStringList &lines, const CommandStatus &status);
    void showUpgradePlan(const QStringList &lines, const CommandStatus &status);
    void selectionChanged(QTreeWidgetItem *item);
    void selectPackage(const QString &key);

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *lineEdit_filter = nullptr;
    QHBoxLayout *horizontalLayout_pending = nullptr;
    QLabel *label_unticked = nullptr;
    QPushButton *button_tickAll = nullptr;
    QLabel *label_count = nullptr;
    QLabel *label_updates = nullptr;
    QPushButton *button_upgrade = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_cmake = nullptr;
    QPushButton *pushButton_licenses = nullptr;
    QPushButton *pushButton_export = nullptr;
    QTreeWidget *treeWidget = nullptr;
    UIEmptyListNote *emptyNote = nullptr;
    QSplitter *splitter_details = nullptr;
    UIPackageDetails *details = nullptr;
    // Both controllers are null until start() has run, so showList() checks them before each use.
    DetailsController *detailsController = nullptr;
    DependencyTreeController *treeController = nullptr;
    HeaderSorting *sorting = nullptr;
    UIInstallPackage *q = nullptr;
    // The top-level items in the order of the listing, whatever order the tree shows after
    // sorting. Feature rows hang below their port and are not in here, except those whose port was
    // not listed.
    QList<QTreeWidgetItem *> rows;
    // Keyed by "name:triplet". The pair holds the installed version first and the port's version
    // second: markOutdated() shows the second, showUpgradePlan() takes the first as the previous
    // version.
    QHash<QString, QPair<QString, QString>> outdated; // from the last successful update
    QSet<QString> unticked;                           // by name: a list that comes back keeps what did not go
    QList<const QTreeWidgetItem *> untickedRows; // of this list, for the pending line as the filter changes
    int tickablePackages = 0;                    // of the list, and shown by the filter
    int shownPackages = 0;
    TreeFilter treeFilter;
};

namespace {
// Keeps the version as the tool listed it, on column 1. The visible text of that column may carry
// an update mark, so it cannot serve as the source when the marks are set again.
constexpr int listedVersionRole = Qt::UserRole + 1;
}

void UIInstallPackagePrivate::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UIInstallPackage"));
    page->resize(537, 406);
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lineEdit_filter = new QLineEdit(page);
    lineEdit_filter->setObjectName(QStringLiteral("lineEdit_filter"));
    lineEdit_filter->setClearButtonEnabled(true);
    horizontalLayout->addWidget(lineEdit_filter, 1);
    label_updates = new QLabel(page);
    label_updates->setObjectName(QStringLiteral("label_updates"));
    horizontalLayout->addWidget(label_updates);
    horizontalLayout->addStretch(1);
    button_upgrade = new QPushButton(page);
    button_upgrade->setObjectName(QStringLiteral("button_upgrade"));
    button_upgrade->hide();
    horizontalLayout->addWidget(button_upgrade);
    pushButton_cmake = new QPushButton(page);
    pushButton_cmake->setObjectName(QStringLiteral("pushButton_cmake"));
    horizontalLayout->addWidget(pushButton_cmake);
    pushButton_licenses = new QPushButton(page);
    pushButton_licenses->setObjectName(QStringLiteral("pushButton_licenses"));
    horizontalLayout->addWidget(pushButton_licenses);
    pushButton_export = new QPushButton(page);
    pushButton_export->setObjectName(QStringLiteral("pushButton_export"));
    horizontalLayout->addWidget(pushButton_export);
    pushButton = new QPushButton(page);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    horizontalLayout->addWidget(pushButton);
    verticalLayout->addLayout(horizontalLayout);
    horizontalLayout_pending = new QHBoxLayout();
    horizontalLayout_pending->setObjectName(QStringLiteral("horizontalLayout_pending"));
    label_unticked = new QLabel(page);
    label_unticked->setObjectName(QStringLiteral("label_unticked"));
    // The text can contain package names from the tool; QLabel would otherwise guess whether it is
    // rich text.
    label_unticked->setTextFormat(Qt::PlainText);
    // The pending label and its button stay hidden until updatePending() finds an unticked row.
    label_unticked->hide();
    horizontalLayout_pending->addWidget(label_unticked, 1);
    button_tickAll = new QPushButton(page);
    button_tickAll->setObjectName(QStringLiteral("button_tickAll"));
    button_tickAll->setFlat(true);
    button_tickAll->hide();
    horizontalLayout_pending->addWidget(button_tickAll);
    horizontalLayout_pending->addStretch(0);
    label_count = new QLabel(page);
    label_count->setObjectName(QStringLiteral("label_count"));
    label_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_pending->addWidget(label_count);
    verticalLayout->addLayout(horizontalLayout_pending);
    verticalLayout->addWidget(new UIOutOfDateNote(List, page));
    emptyNote = new UIEmptyListNote(UIInstallPackage::tr("No packages are installed."), page);
    verticalLayout->addWidget(emptyNote);
    treeWidget = packageTree(page);
    // Gives details its value along with the splitter, so it has to come before start(), which
    // connects the controllers to that pane.
    splitter_details = listWithDetails(page, treeWidget, details);
    verticalLayout->addWidget(splitter_details);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void UIInstallPackagePrivate::retranslateUi(QWidget *page)
{
    page->setWindowTitle(UIInstallPackage::tr("Form"));
    pushButton->setText(UIInstallPackage::tr("Remove"));
    lineEdit_filter->setPlaceholderText(UIInstallPackage::tr("Filter the installed packages"));
    button_tickAll->setText(UIInstallPackage::tr("Keep all"));
    button_tickAll->setToolTip(UIInstallPackage::tr("Ticks every row again: nothing is removed"));
    button_upgrade->setText(UIInstallPackage::tr("Upgrade…"));
    pushButton_cmake->setText(UIInstallPackage::tr("Use in CMake…"));
    pushButton_cmake->setToolTip(
        UIInstallPackage::tr("The toolchain argument and the selected packages' usage"));
    pushButton_licenses->setText(UIInstallPackage::tr("Licenses…"));
    pushButton_licenses->setToolTip(
        UIInstallPackage::tr("Each installed package's license, its copyright text and the notices to ship"));
    pushButton_export->setText(UIInstallPackage::tr("Export…"));
    pushButton_export->setToolTip(UIInstallPackage::tr(
        "The selected packages (else all) with their dependencies, for a machine without vcpkg"));
    setPackageHeaders(treeWidget, UIInstallPackage::tr("Name"), UIInstallPackage::tr("Version"),
                      UIInstallPackage::tr("Description"));
}

// Restores the saved layout, creates the controllers and connects the page's controls. It is meant
// to run once: a second run would connect each button again, and one click would then act twice.
void UIInstallPackagePrivate::start()
{
    // Room for name:triplet until the user's own layout is restored.
    treeWidget->header()->resizeSection(0, 260);
    restoreHeaderStateFromHex(treeWidget->header(), appSettings.column);
    sorting->reset();
    // The splitter state is stored as hex text, the reverse of storeSettings(). QSplitter rejects
    // data it cannot read and keeps its present sizes, so a missing setting does no harm.
    splitter_details->restoreState(QByteArray::fromHex(appSettings.details.toLatin1()));
    detailsController = new DetailsController(VCPKGProcess::instance(), true, q);
    QObject::connect(detailsController, &DetailsController::detailsReady, details,
                     &UIPackageDetails::showDetails);
    QObject::connect(detailsController, &DetailsController::messageReady, details,
                     &UIPackageDetails::showMessage);
    treeController = new DependencyTreeController(VCPKGProcess::instance(), q);
    QObject::connect(treeController, &DependencyTreeController::treeReady, details,
                     &UIPackageDetails::showDependencyTree);
    // The tree controller gets its ports from the details controller's answer. The failure signal
    // is connected too, so that it learns when no answer will come.
    QObject::connect(detailsController, &DetailsController::portsAnswered, treeController,
                     &DependencyTreeController::takePorts);
    QObject::connect(detailsController, &DetailsController::portsUnanswered, treeController,
                     &DependencyTreeController::takeNoAnswer);
    QObject::connect(details, &UIPackageDetails::packageRequested, q,
                     [this](const QString &key) { selectPackage(key); });
    QObject::connect(details, &UIPackageDetails::whyRequested, q,
                     [this](const QString &key) { emit q->whyRequested(key); });
    QObject::connect(details, &UIPackageDetails::whyBuiltRequested, q,
                     [this](const QString &key) { emit q->whyBuiltRequested(key); });
    QObject::connect(treeWidget, &QTreeWidget::currentItemChanged, q,
                     [this](QTreeWidgetItem *item) { selectionChanged(item); });
    onClicked(pushButton, [this](bool) { removeUnchecked(); });
    onTextEdited(lineEdit_filter, [this](const QString &text) { filter(text); });
    onClicked(button_tickAll, [this](bool) {
        // Walks rows and not untickedRows, because each changed tick fires itemChanged, and
        // updateRemoveButton() then clears and refills untickedRows while this loop is still
        // running. Features are skipped here: they take their port's tick in the itemChanged
        // handler.
        for (QTreeWidgetItem *item : qAsConst(rows))
            if (item->flags() & Qt::ItemIsUserCheckable)
                item->setCheckState(0, Qt::Checked);
    });
    auto *keys = new ListKeys(treeWidget, q, lineEdit_filter);
    // Enter and Delete act on different sets: Enter removes what is unticked, as the button does,
    // while Delete removes the selected rows whatever their ticks say.
    keys->onEnter = [this] { removeUnchecked(); };
    keys->onDelete = [this] { q->removeAfterPlan(q->selectedPackages()); };
    keys->copyText = [this] { return q->selectedPackages().join(QLatin1Char('\n')); };
    onClicked(pushButton_cmake, [this](bool) { emit q->useInCMakeRequested(); });
    onClicked(pushButton_licenses, [this](bool) { emit q->licensesRequested(); });
    onClicked(pushButton_export, [this](bool) { emit q->exportRequested(); });
    // A row's menu: why the package is there.
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(treeWidget, &QTreeWidget::customContextMenuRequested, q, [this](const QPoint &pos) {
        const QTreeWidgetItem *item = treeWidget->itemAt(pos);
        // A click on a feature row counts as a click on its port, since the menu's actions work on
        // whole packages. Empty space gives a null item, and a row without a triplet in its name
        // gets no menu.
        while (item && item->parent())
            item = item->parent();
        if (!item || !item->text(0).contains(QLatin1Char(':')))
            return;
        const QString package = PackageSpec::parse(item->text(0)).nameWithTriplet();
        // popup() returns at once, so the menu must live on the heap and delete itself on closing.
        // For the same reason the actions capture their package names by value: a selection that
        // changes while the menu is open does not change what they act on.
        auto *menu = new QMenu(treeWidget);
        menu->setObjectName(QStringLiteral("menu_installed"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *why = menu->addAction(UIInstallPackage::tr("Why is it here?"));
        why->setObjectName(QStringLiteral("action_why"));
        QObject::connect(why, &QAction::triggered, q, [this, package] { emit q->whyRequested(package); });
        QAction *built = menu->addAction(UIInstallPackage::tr("Why did this build?"));
        built->setObjectName(QStringLiteral("action_whyBuilt"));
        QObject::connect(built, &QAction::triggered, q,
                         [this, package] { emit q->whyBuiltRequested(package); });
        QAction *leftovers = menu->addAction(UIInstallPackage::tr("Leftovers…"));
        leftovers->setObjectName(QStringLiteral("action_leftovers"));
        QObject::connect(leftovers, &QAction::triggered, q, [this] { emit q->leftoversRequested(); });
        menu->addSeparator();
        // The selected rows when the click is on one of them, else the row clicked.
        QStringList packages = q->selectedPackages();
        if (!packages.contains(package))
            packages = QStringList{package};
        QAction *remove = menu->addAction(UIInstallPackage::tr("Remove…"));
        remove->setObjectName(QStringLiteral("action_remove"));
        remove->setShortcut(QKeySequence::Delete);
        QObject::connect(remove, &QAction::triggered, q, [this, packages] { q->removeAfterPlan(packages); });
        QAction *copy = menu->addAction(UIInstallPackage::tr("Copy"));
        copy->setObjectName(QStringLiteral("action_copy"));
        copy->setShortcut(QKeySequence::Copy);
        QObject::connect(copy, &QAction::triggered, q, [packages] {
            QGuiApplication::clipboard()->setText(packages.join(QLatin1Char('\n')));
        });
        QAction *folder = menu->addAction(UIInstallPackage::tr("Open its folder"));
        folder->setObjectName(QStringLiteral("action_openFolder"));
        const PackageSpec spec = PackageSpec::parse(package);
        // For zlib:x64-linux this is x64-linux/share/zlib under the installed root. The action is
        // disabled when that folder does not exist.
        const QString share = QDir(ToolPlaces::classic(VCPKGProcess::instance()->toolRoot()).installedRoot())
                                  .filePath(spec.triplet + QStringLiteral("/share/") + spec.name);
        folder->setEnabled(QFileInfo(share).isDir());
        folder->setToolTip(QDir::toNativeSeparators(share));
        QObject::connect(folder, &QAction::triggered, q,
                         [share] { QDesktopServices::openUrl(QUrl::fromLocalFile(share)); });
        // The position of the request is in the viewport's coordinates, not the tree's, which
        // include the header and frame.
        menu->popup(treeWidget->viewport()->mapToGlobal(pos));
    });
    onClicked(button_upgrade, [this](bool) {
        askForPlan(q, UpgradePlan, {},
                   [this](const CommandResult &plan) { showUpgradePlan(plan.lines, plan.status); });
    });
    VCPKGProcess::onResult(q, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        if (type == Remove) {
            // What went is forgotten; what did not stays unticked for another try.
            QStringList gone;
            // A removal may succeed in part, so the completed packages are collected one by one,
            // even when the command as a whole failed.
            for (const PackageOutcome &outcome : packageOutcomes(Remove, text, status))
                if (outcome.completed())
                    gone << outcome.package;
            // After a success the packages named on the command line count as gone too, whether or
            // not the output gave an outcome for them. Options are left out: of "--recurse
            // zlib:x64-linux" only zlib:x64-linux is added. A name that appears twice does no
            // harm, as taking it out of the set again changes nothing.
            if (status.succeeded())
                for (const QString &argument : status.arguments)
                    if (!argument.startsWith(QLatin1String("--")))
                        gone << argument;
            for (const QString &package : qAsConst(gone))
                unticked.remove(package);
            // Removed: no longer what the user asked for, should it come back as a dependency.
            const QStringList remembered = forgetAsked(appSettings.installedByName, gone);
            // Settings are written only when a remembered name really went.
            if (remembered != appSettings.installedByName) {
                appSettings.installedByName = remembered;
                saveSettings();
            }
        } else if (type == InstallFinished || type == RemoveFinished || type == Upgrade) {
            // Asks for a fresh list once the command is over. By then the Remove branch has
            // dropped the names that went, so showList() restores only the ticks of what is still
            // to be removed.
            VCPKGProcess::list();
        }
    });
}

// The details of the package, and the tree of what it pulls in with the features it was built with.
void UIInstallPackagePrivate::selectionChanged(QTreeWidgetItem *item)
{
    // Features are direct children of their port, so one step up reaches the package. The details
    // follow the row itself, feature or port, while the dependency tree is always asked for the
    // package. A null item, as when nothing is current, empties both selections.
    QTreeWidgetItem *package = item && item->parent() ? item->parent() : item;
    detailsController->select(item ? item->text(0) : QString());
    if (!package) {
        treeController->select(QString(), QString());
        return;
    }
    const PlanEntry installedPackage = parsePlanSpec(package->text(0));
    QStringList features;
    for (int i = 0; i < package->childCount(); ++i) // "tinyport2[extra]:x64-linux"
        features << parsePlanSpec(package->child(i)->text(0)).features;
    const QString port = installedPackage.port;
    // The features come from the child rows: tinyport2 with the child "tinyport2[extra]:x64-linux"
    // is asked for as "tinyport2[extra]" with the triplet x64-linux, and several features are
    // joined by commas. A port without child rows is asked for by its bare name.
    treeController->select(features.isEmpty()
                               ? port
                               : port + QLatin1Char('[') + features.join(QLatin1Char(',')) + QLatin1Char(']'),
                           installedPackage.triplet);
}

// Makes the package's row current, which in turn runs selectionChanged() through
// currentItemChanged. Only top-level rows are searched, and a row the filter hides is passed over;
// without a match the current row stays as it is.
void UIInstallPackagePrivate::selectPackage(const QString &key)
{
    for (QTreeWidgetItem *item : qAsConst(rows)) {
        if (item->text(0) == key && !item->isHidden()) {
            treeWidget->setCurrentItem(item);
            treeWidget->scrollToItem(item);
            return;
        }
    }
}

// Rebuilds the tree from a listing while keeping the ticks of packages that are still there. The
// items are filled and ticked before they join the tree, because a detached item sends no
// itemChanged; otherwise each unticked row would run updateRemoveButton() on a half-built list and
// lose remembered names.
void UIInstallPackagePrivate::showList(const InstalledListing &listing)
{
    if (detailsController)
        detailsController->forget();
    if (treeController)
        treeController->forget();
    // Deletes the items, so the two lists of pointers to them are emptied right after, before
    // anything can read them.
    treeWidget->clear();
    rows.clear();
    untickedRows.clear();
    QHash<QString, QTreeWidgetItem *> byName;
    QSet<QString> stillUnticked;
    const QString toolRoot = VCPKGProcess::instance()->toolRoot();
    // What the tool cut: from the port file under its root, else from what the installed database keeps
    // (an overlay port's too), read only when a description needs it.
    QHash<QString, QString> kept; // "name:triplet" or "name[feature]:triplet" → its description
    bool keptRead = false;
    // Tries the port file first and returns its result if it differs from the shown text, or if
    // that text does not end in "..." and so was not cut. Only a text that is still cut goes on to
    // the installed database.
    const auto described = [&](const QString &name, const QString &shown) {
        const QString whole = wholeDescription(toolRoot, name, shown);
        if (whole != shown || !shown.endsWith(QLatin1String("...")))
            return whole;
        // A flag and not a test for an empty hash: a database that yields nothing would otherwise
        // be read again for each cut description.
        if (!keptRead) {
            keptRead = true;
            for (const InstalledPackage &p :
                 readInstalledStatus(ToolPlaces::classic(toolRoot).installedRoot()).packages) {
                kept.insert(p.key(), p.description);
                // Feature descriptions get the same form of key as the feature rows, for example
                // "tinyport2[extra]:x64-linux", so one lookup by row name serves both loops below.
                for (auto it = p.featureDescriptions.constBegin(); it != p.featureDescriptions.constEnd();
                     ++it)
                    kept.insert(p.name + QLatin1Char('[') + it.key() + QStringLiteral("]:") + p.triplet,
                                it.value());
            }
        }
        return wholeDescriptionFrom(shown, kept.value(name));
    };
    for (const PackageRow &row : listing.packages) {
        auto *item = new PackageTreeItem(
            QStringList{row.name, row.version, described(row.name, row.description)}, int(rows.size()));
        const bool keep = !unticked.contains(row.name);
        if (!keep)
            stillUnticked.insert(row.name);
        item->setCheckState(0, keep ? Qt::Checked : Qt::Unchecked);
        item->setData(1, listedVersionRole, row.version);
        rows.append(item);
        byName.insert(row.name, item);
    }
    // A feature belongs to its port: the tool cannot remove it on its own.
    for (const PackageRow &row : listing.features) {
        // Needs byName complete, so the ports are built before any feature. If the port is not in
        // the listing the pointer is null, and the feature becomes a ticked top-level row that the
        // user cannot untick.
        QTreeWidgetItem *port = byName.value(featurePort(row.name));
        auto *item =
            new QTreeWidgetItem(QStringList{row.name, row.version, described(row.name, row.description)});
        // Not tickable on its own: it follows its port's tick.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, port && port->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
        item->setToolTip(0,
                         UIInstallPackage::tr("A feature of %1: it is removed with its port, not on its own")
                             .arg(featurePort(row.name)));
        if (port)
            port->addChild(item);
        else
            rows.append(item);
    }
    unticked = stillUnticked; // what went is forgotten
    // Adds the finished items in one go, children included. Expanding has to wait until after
    // this, as an item outside a tree has no view to expand in.
    treeWidget->addTopLevelItems(rows);
    treeWidget->resizeColumnToContents(1); // versions, not the room a layout once gave them
    emptyNote->listFilled(int(rows.size()));
    if (HeaderSorting::sortedByUser(treeWidget))
        sorting->apply();
    // Only ports with features: the view keeps a persistent place for each row it expands, and every
    // layout asks after each of them.
    for (QTreeWidgetItem *item : qAsConst(rows))
        if (item->childCount() > 0)
            item->setExpanded(true);
    tickablePackages = checkableRows(treeWidget);
    treeFilter.listChanged();
    // At this point untickedRows is still empty, so the pending line is briefly wrong;
    // updateRemoveButton() below fills the list and brings the line up to date.
    filter(lineEdit_filter->text()); // the words in the box apply to the new list too
    markOutdated();
    updateRemoveButton();
    QStringList keys;
    // The tickable rows are the packages themselves; a feature listed without its port is left out
    // of what the details controller takes as installed.
    for (QTreeWidgetItem *item : qAsConst(rows))
        if (item->flags() & Qt::ItemIsUserCheckable)
            keys << item->text(0);
    if (detailsController)
        detailsController->setInstalled(keys);
    if (treeController) {
        // With the features: a tree asks of its ports features that may not be installed.
        QSet<QString> withFeatures(keys.begin(), keys.end());
        for (const PackageRow &row : listing.features)
            withFeatures.insert(row.name);
        treeController->setInstalled(withFeatures);
    }
}

// Rewrites the version column of each top-level row from the stored version and the last update
// check. Starting from the stored version makes it repeatable: with 1.2 listed and 1.3 available
// the text is "1.2 → 1.3" however often this runs, and it goes back to "1.2" once the update is
// gone.
void UIInstallPackagePrivate::markOutdated()
{
    int count = 0;
    for (QTreeWidgetItem *item : qAsConst(rows)) {
        const QString listed = item->data(1, listedVersionRole).toString();
        const auto found = outdated.constFind(item->text(0));
        if (found == outdated.constEnd()) {
            item->setText(1, listed);
            // Only where there is one: each change is a search for the row's place.
            if (!item->toolTip(1).isEmpty())
                item->setToolTip(1, QString());
        } else {
            item->setText(1, listed + QStringLiteral(" \u2192 ") + found.value().second);
            item->setToolTip(
                1,
                UIInstallPackage::tr("%1 is installed; the port has %2").arg(listed, found.value().second));
            ++count;
        }
    }
    label_updates->setText(count == 0   ? QString()
                           : count == 1 ? UIInstallPackage::tr("1 update available")
                                        : UIInstallPackage::tr("%1 updates available").arg(count));
    button_upgrade->setVisible(count > 0);
}

// Rebuilds the unticked names and rows from the tree, which is the truth once a list is shown. It
// runs after each tick and at the end of showList(), and must not run between clearing the old
// items and restoring their ticks, as it would forget the names.
void UIInstallPackagePrivate::updateRemoveButton()
{
    unticked.clear();
    untickedRows.clear();
    for (QTreeWidgetItem *item : qAsConst(rows)) {
        if (item->checkState(0) == Qt::Unchecked) {
            unticked.insert(item->text(0));
            if (item->flags() & Qt::ItemIsUserCheckable)
                untickedRows << item;
        }
    }
    pushButton->setEnabled(!unticked.isEmpty());
    // The number counts packages, hidden ones included: two unticked ports give "Remove (2)",
    // however many features go with them.
    pushButton->setText(unticked.isEmpty() ? UIInstallPackage::tr("Remove")
                                           : UIInstallPackage::tr("Remove (%1)").arg(unticked.size()));
    updatePending();
}

// Filtering changes what is shown, never what is unticked, so rows hidden here are still removed.
// The pending line is refreshed because it names the hidden ones.
void UIInstallPackagePrivate::filter(const QString &text)
{
    shownPackages = treeFilter.apply(treeWidget, text);
    updatePending();
}

void UIInstallPackagePrivate::updatePending()
{
    QStringList hidden;
    const int count = int(untickedRows.size());
    // With three rows unticked and one of them filtered out, count is 3 and hidden holds that one
    // name, so the user can see that a row out of sight will go too.
    for (const QTreeWidgetItem *item : qAsConst(untickedRows))
        if (treeFilter.hides(item))
            hidden << item->text(0);
    label_unticked->setText(pendingText(PendingKind::UntickedToRemove, count, hidden));
    label_unticked->setVisible(count > 0);
    button_tickAll->setVisible(count > 0);
    // With no tickable package there is nothing to count, and the label is left blank.
    label_count->setText(tickablePackages == 0
                             ? QString()
                             : listCountText(shownPackages, tickablePackages, ListNoun::Packages));
}

// Collects the unticked rows from the tree itself, including those the filter hides, and hands
// them on. Child rows need no visit, since a feature goes with its port.
void UIInstallPackagePrivate::removeUnchecked()
{
    QStringList removing;
    for (QTreeWidgetItem *item : qAsConst(rows)) {
        if (item->checkState(0) == Qt::Unchecked)
            removing << item->text(0);
    }
    q->removeAfterPlan(removing);
}

void UIInstallPackage::removeAfterPlan(const QStringList &removing)
{
    if (removing.isEmpty())
        return;
    // The plan first: a package others depend on takes them along, or is not removed at all.
    // The plan's own request names what it was made for, whatever was unticked since.
    askForPlan(this, RemovePlan,
               QStringList{QStringLiteral("--recurse"), QStringLiteral("--dry-run")} + removing,
               [d = d.get(), removing](const CommandResult &plan) {
                   d->showRemovePlan(removing, plan.lines, plan.status);
               });
}

// Compares the plan with what was asked for and words the dialog accordingly. If zlib:x64-linux
// was asked for and the plan also removes libpng:x64-linux, then libpng is a dependent: it is
// named in the text, and the confirmed command gets --recurse.
void UIInstallPackagePrivate::showRemovePlan(const QStringList &packages, const QStringList &lines,
                                             const CommandStatus &status)
{
    const PackagePlan plan = parseInstallPlan(lines);
    QStringList dependents;
    for (const PlanEntry &entry : plan.removed) {
        const QString name = entry.port + QLatin1Char(':') + entry.triplet;
        if (!packages.contains(name))
            dependents << name;
    }
    // A failed exit status alone is no reason to stop: if the output still holds a plan, the plan
    // is shown. Only a failure with nothing to remove is reported as one.
    if (plan.removed.isEmpty() && !status.succeeded()) {
        UIPlanDialog::openFailure(q, toolMessage(lines, status));
        return;
    }
    // Asked first, as an install is: a removal cannot be taken back but by building again.
    auto *dialog = new UIPlanDialog(q);
    if (dependents.isEmpty()) {
        dialog->setConfirmText(UIInstallPackage::tr("Remove"));
        // The command is sent without --recurse here, so the tool does not extend the removal to a
        // package that came to depend on these after the plan was made.
        dialog->setPlan(plan, UIInstallPackage::tr("Nothing else depends on what you unticked."));
        // As planned: one command for what the plan named.
        QObject::connect(dialog, &QDialog::accepted, q,
                         [packages] { VCPKGProcess::instance()->request(Remove, packages); });
    } else {
        dialog->setConfirmText(UIInstallPackage::tr("Remove all"));
        dialog->setPlan(plan,
                        UIInstallPackage::tr("Other packages depend on what you unticked and go too: %1.")
                            .arg(dependents.join(QStringLiteral(", "))));
        QObject::connect(dialog, &QDialog::accepted, q, [packages] {
            VCPKGProcess::instance()->request(Remove, QStringList(QStringLiteral("--recurse")) + packages);
        });
    }
    dialog->open();
}

void UIInstallPackagePrivate::showUpgradePlan(const QStringList &lines, const CommandStatus &status)
{
    // A dry run exits 1 with the plan: the plan, not the exit code, says what will happen.
    PackagePlan plan = parseInstallPlan(lines);
    // Gives the outdated packages the version they come from, which the update check knows: an
    // entry for zlib:x64-linux stored as 1.2 and 1.3 gets 1.2 as its previous version. Rebuilt
    // packages without such an entry keep their mark as dependencies.
    for (PlanEntry &entry : plan.rebuild) {
        const auto found = outdated.constFind(entry.port + QLatin1Char(':') + entry.triplet);
        if (found != outdated.constEnd()) {
            entry.previousVersion = found.value().first;
            // The tool stars every package of an upgrade; the outdated ones are its point,
            // not along for the ride.
            entry.dependency = false;
        }
    }
    // Tested on the whole plan after parsing, since the exit status cannot tell a useful dry run
    // from a failed one. The status serves only to word the failure.
    if (plan.isEmpty()) {
        UIPlanDialog::openFailure(q, toolMessage(lines, status));
        return;
    }
    auto *dialog = new UIPlanDialog(q);
    dialog->setConfirmText(UIInstallPackage::tr("Upgrade"));
    dialog->setPlan(plan, QString());
    LicensePlace place;
    place.toolRoot = VCPKGProcess::instance()->toolRoot();
    place.installedRoot = ToolPlaces::classic(place.toolRoot).installedRoot();
    place.classicPolicy = appSettings.licensePolicy;
    dialog->checkLicenses(plan, place);
    // Without --no-dry-run the tool's upgrade command only prints its plan again. Nothing is
    // captured, as the command upgrades whatever is outdated at that moment and names no packages.
    QObject::connect(dialog, &QDialog::accepted, q,
                     [] { VCPKGProcess::instance()->request(Upgrade, {QStringLiteral("--no-dry-run")}); });
    dialog->open();
}

// The order matters: setupUi() creates the tree that HeaderSorting and the connections below need.
// The main window's start signal later runs the rest of the setup.
UIInstallPackage::UIInstallPackage(QWidget *parent) : QWidget(parent), d(new UIInstallPackagePrivate)
{
    d->q = this;
    d->setupUi(this);
    d->sorting = new HeaderSorting(d->treeWidget);
    d->pushButton->setIcon(checkIcon());
    d->pushButton->setEnabled(false);
    connect(d->treeWidget, &QTreeWidget::itemChanged, d->treeWidget,
            [this](QTreeWidgetItem *item, int column) {
                // Only a tick changes what is removed: the version marks set on every row do not.
                if (column != 0)
                    return;
                // Copies the port's tick to its features. Each copied tick fires itemChanged again
                // for the child, which has no children of its own, so the nesting ends there.
                // Children that already agree are left alone.
                for (int i = 0; i < item->childCount(); ++i)
                    if (item->child(i)->checkState(0) != item->checkState(0))
                        item->child(i)->setCheckState(0, item->checkState(0));
                d->updateRemoveButton();
            });
    App *app = App::instance();
    // These connections only ask for a list; the answer reaches the page later through
    // showInstalled().
    connect(app, &App::vcpkgEnabled, this, [] { VCPKGProcess::list(); });
    UIMainWindow *window = UIMainWindow::instance();
    connect(window, &UIMainWindow::signal_start, this, [this] { d->start(); });
    connect(window, &UIMainWindow::signal_refresh, this, [] { VCPKGProcess::list(); });
    connect(window, &UIMainWindow::signal_storeSettings, this, [this] { d->storeSettings(); });
}

// Puts the column layout and splitter position into the settings as hex text, where start() reads
// them. It does not call saveSettings() itself.
void UIInstallPackagePrivate::storeSettings()
{
    appSettings.column = headerStateToHex(treeWidget->header());
    appSettings.details = QString::fromLatin1(splitter_details->saveState().toHex());
}

void UIInstallPackage::showInstalled(const InstalledListing &listing)
{
    d->showList(listing);
}

// Replaces the earlier result as a whole, so a package that is no longer outdated loses its mark.
// The result is kept because each new list has to be marked again.
void UIInstallPackage::showUpdates(const UpdateListing &outdated)
{
    d->outdated = outdated;
    d->markOutdated();
}

UIInstallPackage::~UIInstallPackage()
{
    // Has to happen in the destructor's body, while the private object and the child widgets it
    // reads still exist.
    d->storeSettings();
}

QStringList UIInstallPackage::selectedOrAllPackages() const
{
    const QStringList names = selectedPackages();
    return names.isEmpty() ? installedPackages() : names;
}

QStringList UIInstallPackage::selectedPackages() const
{
    QStringList names;
    for (const QTreeWidgetItem *item : d->treeWidget->selectedItems()) {
        // A selected feature stands for its port, so selecting a port together with its features
        // yields the package once. Rows without a triplet in their name are skipped.
        while (item->parent())
            item = item->parent();
        // "zlib[extra]:x64-linux" is the package zlib:x64-linux.
        const QString text = item->text(0);
        const QString name = PackageSpec::parse(text).nameWithTriplet();
        if (text.contains(QLatin1Char(':')) && !names.contains(name))
            names << name;
    }
    return names;
}

QStringList UIInstallPackage::installedPackages() const
{
    QStringList names;
    // Leaves out a feature listed without its port: such a top-level row has neither children nor
    // a tick of its own.
    for (const QTreeWidgetItem *item : qAsConst(d->rows))
        if (item->childCount() || item->flags() & Qt::ItemIsUserCheckable)
            names << item->text(0);
    return names;
}

/*
 * Shows the ports of `search` in a filterable list, lets the user tick them, and installs them for
 * the triplet in the box once a dry-run plan has been shown and accepted. The constructor builds
 * the widgets and the model; start(), run on the main window's signal_start, restores the saved
 * layout, creates the controllers and connects the user's actions. The model holds rows, ticks and
 * marks, and the buttons and counts are recomputed from it after a change. An install passes
 * through installAfterPlan, askForInstallPlan and showPlan, and its result returns to
 * untickCompleted, which clears the ticks of what got in. The chosen triplet lives both in the box
 * and in appSettings.selectArcheType, and the two must be kept equal.
 */
#include "pages/UIAvailablePackages.h"

#include "app/App.h"
#include "app/Settings.h"
#include "common/OpenPolicy.h"
#include "common/PageForm.h"
#include "details/DependencyTreeController.h"
#include "details/DetailsController.h"
#include "details/UIPackageDetails.h"
#include "details/WholeDescription.h"
#include "formats/InstallPlanParser.h"
#include "formats/PackageInfoParser.h"
#include "formats/PackageSpec.h"
#include "formats/ToolPlaces.h"
#include "pages/HeaderSorting.h"
#include "pages/HeaderState.h"
#include "pages/ListCounts.h"
#include "pages/ListKeys.h"
#include "pages/PortListModel.h"
#include "pages/UIEmptyListNote.h"
#include "pages/UIOutOfDateNote.h"
#include "pages/UITripletList.h"
#include "plans/PlanBuilds.h"
#include "plans/PlanRequest.h"
#include "plans/UIPlanDialog.h"
#include "project/PortSpecs.h"
#include "runner/SignalAdapters.h"
#include "runner/VCPKGProcess.h"
#include "supports/SupportController.h"
#include "supports/UnsupportedRowDelegate.h"
#include "why/Leftovers.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// After the three columns the page always had, so that saved layouts keep their meaning.
constexpr int installedColumn = PortListModel::InstalledColumn;
} // namespace

// State and widgets behind the page. The widgets belong to the page through Qt's parents, so these
// pointers own nothing. The controllers and `support` stay null until start() has run.
class UIAvailablePackagesPrivate
{
public:
    explicit UIAvailablePackagesPrivate(UIAvailablePackages *page);
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void fillTripletBox();
    void start();
    void showPorts(const SearchListing &listing);
    // Details and dependency tree of the row the user is on.
    void showCurrent(const QModelIndex &current);
    void filter(const QString &text);
    void installChecked();
    void askForInstallPlan(const QStringList &planned, bool allowUnsupported);
    void addCheckedToProject();
    void showPlan(const QStringList &lines, const CommandStatus &status);
    void untickCompleted(const QStringList &lines, const CommandStatus &status);
    void updateInstallButton();
    // The ticks (those the filter hides by name) and how many rows the list shows.
    void updatePending();
    QString selectedSpecs() const;
    // The names of the selected rows when the row asked for is one of them, else that row's.
    QStringList rowsFor(const QString &name) const;
    void showRowMenu(const QPoint &pos);
    void markInstalled();
    void fitInstalledColumn();
    void storeSettings();

    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *lineEdit = nullptr;
    QComboBox *combo_arche = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_addToProject = nullptr;
    QTreeView *treeWidget = nullptr;
    // A child of the view, since setModel() takes no ownership; it goes when the view goes.
    PortListModel *ports = nullptr;
    UIEmptyListNote *emptyNote = nullptr;
    QSplitter *splitter_details = nullptr;
    UIPackageDetails *details = nullptr;
    // Created in start(); showPorts() tests it and the tree's controller before use.
    DetailsController *detailsController = nullptr;
    DependencyTreeController *treeController = nullptr;
    QLabel *label_noMatch = nullptr;
    QHBoxLayout *horizontalLayout_pending = nullptr;
    QLabel *label_ticked = nullptr;
    QPushButton *button_showTicked = nullptr;
    QPushButton *button_clearTicks = nullptr;
    QLabel *label_count = nullptr;
    QCheckBox *checkBox_hideUnsupported = nullptr;
    // Null until start(). Without it installAfterPlan() finds no refusals and goes straight to the
    // plan.
    SupportController *support = nullptr;
    UIAvailablePackages *q = nullptr;
    HeaderSorting *sorting = nullptr;
    // A key looks like "zlib:x64-linux"; feature rows are kept with an empty version. It covers
    // every triplet of the listing, so another choice in the box needs only markInstalled(), not a
    // new listing.
    QHash<QString, QString> installedVersions; // "name:triplet" of the last list, with its version
};

// setupUi() has to come first: the lines after it work on the widgets and the model it creates.
UIAvailablePackagesPrivate::UIAvailablePackagesPrivate(UIAvailablePackages *page) : q(page)
{
    setupUi(page);
    sorting = new HeaderSorting(treeWidget);
    pushButton->setIcon(checkIcon());
    // Nothing is ticked yet; from here on updateInstallButton() decides.
    pushButton->setEnabled(false);
    fillTripletBox();
    // A change of the tick count arrives here whatever caused it: a click on a box, "Clear ticks"
    // or a finished install. The buttons and labels thus need no update where the ticks are
    // changed.
    QObject::connect(ports, &PortListModel::checkedCountChanged, pushButton, [this](int count) {
        // With the last tick gone, a list of ticked rows only would stand empty. Unchecking the
        // button runs its toggled handler from start(), which also switches the model back. This
        // comes before updatePending(), which then finds tickedOnly() false and hides the button.
        if (count == 0 && ports->tickedOnly()) // nothing left to show alone
            button_showTicked->setChecked(false);
        updateInstallButton();
        updatePending();
    });
    App *app = App::instance();
    QObject::connect(app, &App::vcpkgEnabled, page, [] { VCPKGProcess::search(); });
}

// Builds the page from top to bottom: search box, triplet and buttons, then the line of ticks and
// counts, the notes, the list with its details, and the "no match" label. Widgets that depend on
// ticks or on an open project start hidden.
void UIAvailablePackagesPrivate::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UIAvailablePackages"));
    page->resize(544, 455);
    verticalLayout_2 = tightVBoxLayout(page, "verticalLayout_2");
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lineEdit = new QLineEdit(page);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    horizontalLayout->addWidget(lineEdit);
    combo_arche = new QComboBox(page);
    combo_arche->setObjectName(QStringLiteral("combo_arche"));
    // The box keeps a width based on the minimum length instead of following its longest triplet,
    // so refilling it does not shift the row. fillTripletBox() widens the minimum to fit the hint.
    combo_arche->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_arche->setMinimumContentsLength(18);
    horizontalLayout->addWidget(combo_arche);
    pushButton = new QPushButton(page);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    horizontalLayout->addWidget(pushButton);
    pushButton_addToProject = new QPushButton(page);
    pushButton_addToProject->setObjectName(QStringLiteral("pushButton_addToProject"));
    // This flag is also how showRowMenu() knows whether a project is open; see setProjectOpen().
    pushButton_addToProject->hide(); // while a project is open
    horizontalLayout->addWidget(pushButton_addToProject);
    verticalLayout->addLayout(horizontalLayout);
    horizontalLayout_pending = new QHBoxLayout();
    horizontalLayout_pending->setObjectName(QStringLiteral("horizontalLayout_pending"));
    label_ticked = new QLabel(page);
    label_ticked->setObjectName(QStringLiteral("label_ticked"));
    // The label is given row names, which must appear as they are and not be read as rich text.
    label_ticked->setTextFormat(Qt::PlainText);
    label_ticked->hide();
    horizontalLayout_pending->addWidget(label_ticked, 1);
    button_showTicked = new QPushButton(page);
    button_showTicked->setObjectName(QStringLiteral("button_showTicked"));
    button_showTicked->setCheckable(true);
    button_showTicked->setFlat(true);
    button_showTicked->hide();
    horizontalLayout_pending->addWidget(button_showTicked);
    button_clearTicks = new QPushButton(page);
    button_clearTicks->setObjectName(QStringLiteral("button_clearTicks"));
    button_clearTicks->setFlat(true);
    button_clearTicks->hide();
    horizontalLayout_pending->addWidget(button_clearTicks);
    // Takes the spare width while label_ticked is hidden. Once the label shows, its stretch of 1
    // wins over this 0. In both cases the check box and the count stay at the right.
    horizontalLayout_pending->addStretch(0);
    checkBox_hideUnsupported = new QCheckBox(page);
    checkBox_hideUnsupported->setObjectName(QStringLiteral("checkBox_hideUnsupported"));
    horizontalLayout_pending->addWidget(checkBox_hideUnsupported);
    label_count = new QLabel(page);
    label_count->setObjectName(QStringLiteral("label_count"));
    label_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_pending->addWidget(label_count);
    verticalLayout->addLayout(horizontalLayout_pending);
    verticalLayout->addWidget(new UIOutOfDateNote(Search, page));
    emptyNote = new UIEmptyListNote(UIAvailablePackages::tr("vcpkg lists no ports."), page);
    verticalLayout->addWidget(emptyNote);
    treeWidget = packageView(page);
    ports = new PortListModel(treeWidget);
    treeWidget->setModel(ports);
    // `details` is set by this call, which places the list and the details pane in one splitter.
    splitter_details = listWithDetails(page, treeWidget, details);
    verticalLayout->addWidget(splitter_details);
    label_noMatch = new QLabel(page);
    label_noMatch->setObjectName(QStringLiteral("label_noMatch"));
    label_noMatch->setAlignment(Qt::AlignCenter);
    label_noMatch->hide();
    verticalLayout->addWidget(label_noMatch);
    verticalLayout_2->addLayout(verticalLayout);
    // Only now do all the widgets and the model exist that this call writes to.
    retranslateUi(page);
    // Matches slots by object name, so it has to follow the naming of the widgets above.
    QMetaObject::connectSlotsByName(page);
}

// Sets the fixed texts. Texts that depend on state, such as the install button's count or the
// triplet hint, are set again by updateInstallButton() and fillTripletBox().
void UIAvailablePackagesPrivate::retranslateUi(QWidget *page)
{
    page->setWindowTitle(UIAvailablePackages::tr("Form"));
    lineEdit->setPlaceholderText(UIAvailablePackages::tr("Enter Search String"));
    pushButton->setText(UIAvailablePackages::tr("install"));
    button_showTicked->setText(UIAvailablePackages::tr("Show ticked only"));
    button_clearTicks->setText(UIAvailablePackages::tr("Clear ticks"));
    checkBox_hideUnsupported->setText(UIAvailablePackages::tr("Hide what the triplet cannot build"));
    checkBox_hideUnsupported->setToolTip(
        UIAvailablePackages::tr("Ports whose port file supports other platforms only (its \"supports\")"));
    pushButton_addToProject->setText(UIAvailablePackages::tr("Add to project"));
    pushButton_addToProject->setToolTip(
        UIAvailablePackages::tr("vcpkg add port: writes the ticked ports into the project's vcpkg.json"));
    ports->setHeaderData(PortListModel::NameColumn, Qt::Horizontal, UIAvailablePackages::tr("Name"));
    ports->setHeaderData(PortListModel::VersionColumn, Qt::Horizontal, UIAvailablePackages::tr("Version"));
    ports->setHeaderData(PortListModel::DescriptionColumn, Qt::Horizontal,
                         UIAvailablePackages::tr("Description"));
    ports->setHeaderData(installedColumn, Qt::Horizontal, UIAvailablePackages::tr("Installed"));
    // The tooltip role is stored apart from the header's text, so this call adds to the one above
    // and does not replace it.
    ports->setHeaderData(installedColumn, Qt::Horizontal,
                         UIAvailablePackages::tr("The version installed for the triplet in the box"),
                         Qt::ToolTipRole);
}

// What an install from this page may be for: the ticked triplets the tool finds outside a project.
static QStringList offeredTriplets()
{
    // Without a triplet page the saved list is used, so the box can be filled even then.
    const UITripletList *triplets = UIMainWindow::tripletListPage();
    return triplets ? triplets->classicTriplets() : appSettings.archeTypes;
}

// Refills the box from the triplets on offer and selects the saved choice again. As no signal
// leaves the box, whoever calls this must refresh what depends on the triplet.
void UIAvailablePackagesPrivate::fillTripletBox()
{
    // Refilled without its signals: clearing it must not change the user's choice.
    const QString chosen = appSettings.selectArcheType;
    const QStringList offered = offeredTriplets();
    {
        const QSignalBlocker blocker(combo_arche);
        combo_arche->clear();
        combo_arche->addItems(offered);
        // With x64-linux and x64-windows on offer, a saved x64-windows gives index 1. A choice no
        // longer on offer gives -1: the box then shows its placeholder, currentText() is empty,
        // and specs are built without a triplet.
        combo_arche->setCurrentIndex(offered.indexOf(chosen));
    }
    const QString placeholder = UIAvailablePackages::tr("Tick triplets on the Architecture tab");
    combo_arche->setPlaceholderText(placeholder);
    // Room for the whole hint in any language, beside the arrow.
    combo_arche->setMinimumWidth(combo_arche->fontMetrics().horizontalAdvance(placeholder) +
                                 2 * combo_arche->iconSize().width() + 16);
    // An empty text removes the tooltip, so the hint goes as soon as there is something to choose.
    combo_arche->setToolTip(
        offered.isEmpty() ? UIAvailablePackages::tr("Tick triplets on the Architecture tab") : QString());
}

// Derives the marks from installedVersions for the triplet in the box. It has to run again when
// the triplet, the installed listing or the list of ports changes.
void UIAvailablePackagesPrivate::markInstalled()
{
    const QString triplet = combo_arche->currentText();
    QHash<QString, QString> marks; // by row name
    // Without a triplet `marks` stays empty, and setting it clears the marks of the triplet chosen
    // before.
    if (!triplet.isEmpty()) {
        // The colon belongs to the suffix: "x64-linux" alone would also match a key ending in
        // ":my-x64-linux". For "zlib:x64-linux" the 10 characters of ":x64-linux" are cut off,
        // which leaves the row name "zlib".
        const QString suffix = QLatin1Char(':') + triplet;
        for (auto it = installedVersions.constBegin(); it != installedVersions.constEnd(); ++it) {
            if (it.key().endsWith(suffix))
                // A feature row has no version.
                marks.insert(it.key().chopped(suffix.size()),
                             it.value().isEmpty() ? UIAvailablePackages::tr("installed") : it.value());
        }
    }
    ports->setInstalledMarks(marks);
    fitInstalledColumn();
}

// The column is as wide as its header or its widest mark, whichever needs more. With a header of
// 60 pixels and a widest mark of 80, the candidates are 84 and 96, so it becomes 96. The text
// comes from the model's header, so retranslateUi() must have set it before.
void UIAvailablePackagesPrivate::fitInstalledColumn()
{
    const QFontMetrics headerFont = treeWidget->header()->fontMetrics();
    const QFontMetrics rowFont = treeWidget->fontMetrics();
    int width =
        headerFont.horizontalAdvance(ports->headerData(installedColumn, Qt::Horizontal).toString()) + 24;
    for (const QString &mark : ports->installedMarkTexts())
        width = qMax(width, rowFont.horizontalAdvance(mark) + 16);
    treeWidget->header()->resizeSection(installedColumn, width);
}

// The number includes ticked rows the filter hides, as checkedNames() does, so the button states
// what an install would take.
void UIAvailablePackagesPrivate::updateInstallButton()
{
    const int ticked = ports->checkedCount();
    pushButton->setText(ticked > 0 ? UIAvailablePackages::tr("install (%1)").arg(ticked)
                                   : UIAvailablePackages::tr("install"));
    pushButton->setEnabled(ticked > 0);
    // Kept right even while the button is hidden, so it needs no update when a project opens.
    pushButton_addToProject->setEnabled(ticked > 0);
}

// Has to follow whatever changes the ticks or the rows shown: the filter, the ticked-only view,
// hiding unsupported ports and a new judgement of them all change the numbers read here.
void UIAvailablePackagesPrivate::updatePending()
{
    const int ticked = ports->checkedCount();
    label_ticked->setText(pendingText(PendingKind::TickedToInstall, ticked, ports->hiddenCheckedNames()));
    label_ticked->setVisible(ticked > 0);
    // Stays visible while the ticked-only view is on, even with no ticks, so that there is a way
    // back out of it.
    button_showTicked->setVisible(ticked > 0 || ports->tickedOnly());
    button_clearTicks->setVisible(ticked > 0);
    // Blank when there are no ports at all; emptyNote speaks for that case.
    label_count->setText(ports->portCount() == 0
                             ? QString()
                             : listCountText(ports->rowCount(), ports->portCount(), ListNoun::Ports));
}

// Text for the list's copy key. It takes the selected rows, which need not be the ticked ones:
// zlib and curl[ssl] under x64-linux give the two lines "zlib:x64-linux" and
// "curl[ssl]:x64-linux".
QString UIAvailablePackagesPrivate::selectedSpecs() const
{
    const QString triplet = combo_arche->currentText();
    QStringList specs;
    for (const QModelIndex &index : treeWidget->selectionModel()->selectedRows(PortListModel::NameColumn)) {
        const QString name = ports->nameAt(index);
        specs << (triplet.isEmpty() ? name : name + QLatin1Char(':') + triplet);
    }
    return specs.join(QLatin1Char('\n'));
}

// With a and b selected, asking for b gives both, while asking for c gives c alone. A right click
// outside the selection therefore acts on the row under the pointer.
QStringList UIAvailablePackagesPrivate::rowsFor(const QString &name) const
{
    QStringList names;
    for (const QModelIndex &index : treeWidget->selectionModel()->selectedRows(PortListModel::NameColumn))
        names << ports->nameAt(index);
    return names.contains(name) ? names : QStringList{name};
}

// The names and specs are worked out when the menu opens and copied into the install, add and copy
// actions. Those act on what the user saw then, even if the selection, the filter or the triplet
// changes before the click.
void UIAvailablePackagesPrivate::showRowMenu(const QPoint &pos)
{
    const QModelIndex index = treeWidget->indexAt(pos);
    if (!index.isValid())
        return;
    const QString name = ports->nameAt(index);
    const QStringList names = rowsFor(name);
    const QString triplet = combo_arche->currentText();
    QStringList specs;
    for (const QString &n : names)
        specs << (triplet.isEmpty() ? n : n + QLatin1Char(':') + triplet);
    auto *menu = new QMenu(treeWidget);
    menu->setObjectName(QStringLiteral("menu_available"));
    // popup() returns at once, so the menu outlives this method and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *install = menu->addAction(UIAvailablePackages::tr("Install…"));
    install->setObjectName(QStringLiteral("action_install"));
    QObject::connect(install, &QAction::triggered, q, [this, specs] { q->installAfterPlan(specs); });
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false
    // whenever the page around it is not on screen.
    if (!pushButton_addToProject->isHidden()) {
        QAction *add = menu->addAction(UIAvailablePackages::tr("Add to the project"));
        add->setObjectName(QStringLiteral("action_addToProject"));
        // Ports only: a name with a bracket, such as "curl[ssl]", is a feature row and is left
        // out. portSpecsToAdd() gets this set beside the names asked for.
        QSet<QString> listed;
        for (const QString &n : ports->names())
            if (!n.contains(QLatin1Char('[')))
                listed.insert(n);
        const QStringList toAdd = portSpecsToAdd(names, listed);
        add->setEnabled(!toAdd.isEmpty());
        QObject::connect(add, &QAction::triggered, q,
                         [this, toAdd] { emit q->addToProjectRequested(toAdd); });
    }
    menu->addSeparator();
    QAction *copyName = menu->addAction(UIAvailablePackages::tr("Copy name"));
    copyName->setObjectName(QStringLiteral("action_copyName"));
    QObject::connect(copyName, &QAction::triggered, q,
                     [names] { QGuiApplication::clipboard()->setText(names.join(QLatin1Char('\n'))); });
    QAction *copySpec = menu->addAction(UIAvailablePackages::tr("Copy spec"));
    copySpec->setObjectName(QStringLiteral("action_copySpec"));
    copySpec->setShortcut(QKeySequence::Copy);
    QObject::connect(copySpec, &QAction::triggered, q,
                     [specs] { QGuiApplication::clipboard()->setText(specs.join(QLatin1Char('\n'))); });
    menu->addSeparator();
    // The port file's own homepage: only a web address opens.
    const QString port = name.section(QLatin1Char('['), 0, 0);
    // A feature row is looked up by its port: "curl[ssl]" is cut to "curl". The port's file is
    // read each time the menu opens.
    const QUrl homepage(readRegistryPort(VCPKGProcess::instance()->toolRoot(), port).homepage);
    QAction *open = menu->addAction(UIAvailablePackages::tr("Open homepage"));
    open->setObjectName(QStringLiteral("action_openHomepage"));
    // openUrl() passes an address to whatever the desktop has registered for its scheme, so the
    // action is enabled only for addresses OpenPolicy accepts.
    open->setEnabled(OpenPolicy::isWebAddress(homepage, true));
    open->setToolTip(homepage.toString());
    QObject::connect(open, &QAction::triggered, q, [homepage] { QDesktopServices::openUrl(homepage); });
    QAction *dependencies = menu->addAction(UIAvailablePackages::tr("Show dependencies"));
    dependencies->setObjectName(QStringLiteral("action_showDependencies"));
    // Making the row current comes first: if it was not current yet, this runs showCurrent(),
    // which selects the tree for that row. Only then is the pane switched to the dependencies.
    QObject::connect(dependencies, &QAction::triggered, q, [this, index] {
        treeWidget->setCurrentIndex(index);
        details->showDependencies();
    });
    menu->popup(treeWidget->viewport()->mapToGlobal(pos));
}

// The second half of the setup, done when the main window gives its start signal. It must run
// once, as each run would create the controllers and connect the handlers again.
void UIAvailablePackagesPrivate::start()
{
    // Room for port[feature] until the user's own layout is restored.
    treeWidget->header()->resizeSection(0, 220);
    treeWidget->header()->resizeSection(1, 110);
    // Placed between the default widths and the settings below: a saved layout replaces the
    // former, but as it also carries resize modes and the stretch of the last section, the latter
    // must be set after it.
    restoreHeaderStateFromHex(treeWidget->header(), appSettings.columnAva);
    // The description takes what the other columns leave, whatever an older
    // layout said; the installed marks are as wide as they are.
    treeWidget->header()->setStretchLastSection(false);
    treeWidget->header()->setSectionResizeMode(PortListModel::DescriptionColumn, QHeaderView::Stretch);
    fitInstalledColumn();
    // The tool's root is read at each call and not captured, so descriptions asked for later use
    // the root of that moment.
    ports->setDescriptionSource([](const QString &name, const QString &shown) {
        return wholeDescription(VCPKGProcess::instance()->toolRoot(), name, shown);
    });
    sorting->reset();
    // The reverse of storeSettings(), which saves the splitter's state as hex text.
    splitter_details->restoreState(QByteArray::fromHex(appSettings.detailsAva.toLatin1()));
    detailsController = new DetailsController(VCPKGProcess::instance(), false, q);
    QObject::connect(detailsController, &DetailsController::detailsReady, details,
                     &UIPackageDetails::showDetails);
    QObject::connect(detailsController, &DetailsController::messageReady, details,
                     &UIPackageDetails::showMessage);
    treeController = new DependencyTreeController(VCPKGProcess::instance(), q);
    QObject::connect(treeController, &DependencyTreeController::treeReady, details,
                     &UIPackageDetails::showDependencyTree);
    // What the details controller learns about ports is handed on to the tree's controller, and
    // the next connection does the same when there is no answer.
    QObject::connect(detailsController, &DetailsController::portsAnswered, treeController,
                     &DependencyTreeController::takePorts);
    QObject::connect(detailsController, &DetailsController::portsUnanswered, treeController,
                     &DependencyTreeController::takeNoAnswer);
    // This selection model came with setModel() in setupUi(). Setting another model on the view
    // would bring a new one, and this connection would have to be made again.
    QObject::connect(treeWidget->selectionModel(), &QItemSelectionModel::currentChanged, q,
                     [this](const QModelIndex &current) { showCurrent(current); });
    onClicked(pushButton, [this](bool) { installChecked(); });
    onClicked(pushButton_addToProject, [this](bool) { addCheckedToProject(); });
    // Listens to toggled and not to clicked, because the button is also unchecked by code when the
    // last tick goes, and the model has to follow then too.
    QObject::connect(button_showTicked, &QPushButton::toggled, q, [this](bool only) {
        ports->setTickedOnly(only);
        updatePending();
    });
    onClicked(button_clearTicks, [this](bool) { ports->uncheckAll(); });
    support = new SupportController(q);
    treeWidget->setItemDelegate(new UnsupportedRowDelegate(PortListModel::UnsupportedRole, treeWidget));
    // The judgement arrives by signal, after the list is already on screen. Rows may vanish with
    // it when unsupported ports are hidden, hence the new count.
    QObject::connect(support, &SupportController::judged, ports,
                     [this](const QHash<QString, QString> &reasons) {
                         ports->setUnsupported(reasons);
                         updatePending();
                     });
    QObject::connect(checkBox_hideUnsupported, &QCheckBox::toggled, q, [this](bool hide) {
        ports->setHideUnsupported(hide);
        updatePending();
    });
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(treeWidget, &QTreeView::customContextMenuRequested, q,
                     [this](const QPoint &pos) { showRowMenu(pos); });
    auto *keys = new ListKeys(treeWidget, q, lineEdit);
    // Enter installs the ticked rows, whereas the copy key below takes the selected ones.
    keys->onEnter = [this] { installChecked(); };
    keys->copyText = [this] { return selectedSpecs(); };
    // Its icon comes from the desktop's theme, loaded on first use: once the window is up.
    QTimer::singleShot(0, lineEdit, [edit = lineEdit] { edit->setClearButtonEnabled(true); });
    onTextEdited(lineEdit, [this](const QString &text) { filter(text); });
    // Runs when the current triplet changes by the user's hand; fillTripletBox() blocks the box's
    // signals and does not come through here. The choice is saved first, then marks, support and
    // the dependency tree are brought to the new triplet.
    onCurrentIndexChanged(combo_arche, [this](const QString &text) {
        appSettings.selectArcheType = text;
        markInstalled();
        support->setTriplet(text);
        // Without a current row there is no tree to ask for; the next row the user goes to is
        // asked with the new triplet by showCurrent().
        if (treeController && treeWidget->currentIndex().isValid())
            treeController->select(ports->nameAt(treeWidget->currentIndex()), text);
    });
    UITripletList *triplets = UIMainWindow::tripletListPage();
    QObject::connect(triplets, &UITripletList::archeTypeChanged, q, [this] {
        // The user's choice stays while it is still ticked; otherwise the first one.
        const QStringList offered = offeredTriplets();
        // value(0) gives an empty string when no triplet is ticked, where at(0) would be out of
        // range. The box then ends up without a current entry.
        if (!offered.contains(appSettings.selectArcheType))
            appSettings.selectArcheType = offered.value(0);
        // The saved choice must be settled before this call, which reads it. As the refill sends
        // no signal, the marks are renewed by hand after it.
        fillTripletBox();
        markInstalled();
    });
    // Results of other commands come through here as well, so the type is checked. An install
    // asked for elsewhere also unticks its rows in this list.
    VCPKGProcess::onResult(q, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        if (type == Install)
            untickCompleted(text, status);
    });
}

// Replaces the list. The controllers first forget what they held for the old one, then the model
// is filled, then marks, support and filter are applied to the new rows. That order matters,
// because the model keeps its marks by row number.
void UIAvailablePackagesPrivate::showPorts(const SearchListing &listing)
{
    if (detailsController)
        detailsController->forget();
    if (treeController)
        treeController->forget();
    ports->setSearchOutput(listing.lines, listing.fields);
    {
        // Blocked so that the toggled handler does not run halfway through; filter() at the end
        // brings the counts up to date.
        const QSignalBlocker blocker(button_showTicked); // a new list shows every row
        button_showTicked->setChecked(false);
    }
    emptyNote->listFilled(ports->rowCount());
    updateInstallButton();
    // setSearchOutput() leaves every row unmarked, so the known installed versions are applied
    // again.
    markInstalled();
    if (support) {
        // Support is judged per port; feature rows follow their port and are not passed on.
        QStringList names;
        for (const QString &name : ports->names())
            if (!name.contains(QLatin1Char('[')))
                names << name;
        // The new list's files first: judged for the box's triplet once they are read, not the old list's
        // now.
        support->readPorts(VCPKGProcess::instance()->toolRoot(), names);
        support->setTriplet(combo_arche->currentText());
    }
    // The words still in the box apply to the new list too.
    filter(lineEdit->text());
}

void UIAvailablePackagesPrivate::showCurrent(const QModelIndex &current)
{
    // A feature row shows its port, and the tree of the port with that feature.
    const QString name = ports->nameAt(current);
    detailsController->select(name.section(QLatin1Char('['), 0, 0));
    treeController->select(name, combo_arche->currentText());
}

// After a successful run every package asked for is unticked; after a failed one, only those whose
// outcome completed. Say zlib:x64-linux got in and curl[ssl]:x64-linux did not: `completed` holds
// "zlib:x64-linux" and "zlib", the key "curl:x64-linux" is not found, and only the row "zlib" is
// unticked.
void UIAvailablePackagesPrivate::untickCompleted(const QStringList &lines, const CommandStatus &status)
{
    // What did not get in stays ticked, ready for another try.
    QSet<QString> completed; // "port:triplet", or the port alone for the tool's default triplet
    for (const PackageOutcome &outcome : packageOutcomes(Install, lines, status)) {
        if (outcome.completed()) {
            // Stored in both forms because the key looked up below has a triplet only when the
            // request named one.
            completed.insert(outcome.package);
            completed.insert(PackageSpec::parse(outcome.package).name);
        }
    }
    QSet<QString> done; // row names
    for (const QString &argument : status.arguments) {
        // Options such as --recurse stand among the arguments but name no row.
        if (argument.startsWith(QLatin1String("--")))
            continue;
        const PlanEntry asked = parsePlanSpec(argument);
        // The key leaves out the features, as it is compared with outcomes named by port and
        // triplet.
        const QString key =
            asked.triplet.isEmpty() ? asked.port : asked.port + QLatin1Char(':') + asked.triplet;
        // Rows are named with their features but without a triplet, so "curl[ssl]:x64-linux" has
        // to become "curl[ssl]" here.
        if (status.succeeded() || completed.contains(key))
            done.insert(PackageSpec::parse(argument).nameWithFeatures());
    }
    ports->uncheck(done);
}

void UIAvailablePackagesPrivate::filter(const QString &text)
{
    // Read before filtering: the current index turns invalid when its row is filtered out.
    // Comparing before and after tells a row that has just gone from there having been none, so
    // the details are cleared only when needed.
    const bool hadCurrent = treeWidget->currentIndex().isValid();
    const int shown = ports->filter(text);
    // Details only of a row the user can see.
    if (hadCurrent && !treeWidget->currentIndex().isValid())
        showCurrent(QModelIndex());
    // An empty list is not a failed search; emptyNote covers it, and this label stays hidden.
    const bool none = shown == 0 && ports->portCount() > 0;
    if (none)
        label_noMatch->setText(
            UIAvailablePackages::tr("No port matches \u201c%1\u201d").arg(text.simplified()));
    label_noMatch->setVisible(none);
    updatePending();
}

void UIAvailablePackagesPrivate::installChecked()
{
    q->installAfterPlan(q->tickedPackages());
}

// Ticks hidden by the filter are included, in the order of the list. Ticked rows zlib and
// curl[ssl] under x64-linux give "zlib:x64-linux" and "curl[ssl]:x64-linux".
QStringList UIAvailablePackages::tickedPackages() const
{
    // Without a triplet the tool's default one: "name:" is no package the tool accepts.
    const QString triplet = d->combo_arche->currentText();
    QStringList planned;
    for (const QString &name : d->ports->checkedNames())
        planned << (triplet.isEmpty() ? name : name + QLatin1Char(':') + triplet);
    return planned;
}

// The way in for both the install button and the row menu. Nothing is installed here: it leads to
// a plan, or first to a question when `support` reports refusals.
void UIAvailablePackages::installAfterPlan(const QStringList &planned)
{
    if (planned.isEmpty())
        return;
    // Said before the tool refuses, with the way past it for one who knows better.
    const QStringList refusals = d->support ? d->support->refusals(planned, QString()) : QStringList();
    if (!refusals.isEmpty()) {
        // open() does not wait for the answer. This method returns, and the plan is asked for only
        // from the button's handler, which holds its own copy of `planned`. Cancel just closes the
        // box.
        auto *ask = new QMessageBox(QMessageBox::Warning, tr("Not supported"),
                                    refusals.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                                        tr("vcpkg refuses such a port unless it is told to try anyway: "
                                           "--allow-unsupported builds it all the same (it may fail)."),
                                    QMessageBox::Cancel, this);
        ask->setObjectName(QStringLiteral("unsupportedQuestion"));
        ask->setAttribute(Qt::WA_DeleteOnClose);
        QPushButton *allow = ask->addButton(tr("Plan with --allow-unsupported"), QMessageBox::AcceptRole);
        allow->setObjectName(QStringLiteral("button_allowUnsupported"));
        connect(allow, &QPushButton::clicked, this, [this, planned] { d->askForInstallPlan(planned, true); });
        ask->open();
        return;
    }
    d->askForInstallPlan(planned, false);
}

// Requests a dry run. The arguments are the only record of what was asked: showPlan() reads the
// packages and --allow-unsupported back from the finished command, so both must be passed here.
void UIAvailablePackagesPrivate::askForInstallPlan(const QStringList &planned, bool allowUnsupported)
{
    // The plan first: what the install will build, and what it will refuse.
    VCPKGProcess *runner = VCPKGProcess::instance();
    // Only a message: the request below is made all the same and waits for its turn.
    if (runner->isBusy()) // said now: the plan may be minutes away
        emit q->statusMessage(UIAvailablePackages::tr(
            "The plan follows when the running command has ended: vcpkg works on one command at a time."));
    QStringList arguments{QStringLiteral("--dry-run")};
    if (allowUnsupported)
        arguments << QStringLiteral("--allow-unsupported");
    askForPlan(q, InstallPlan, arguments + planned,
               [this](const CommandResult &plan) { showPlan(plan.lines, plan.status); });
}

// The names go out without a triplet. Unlike an install, this waits for no result: the ticks are
// cleared as soon as the request is emitted, and they stay when there was nothing to add.
void UIAvailablePackagesPrivate::addCheckedToProject()
{
    QSet<QString> listed;
    for (const QString &name : ports->names())
        if (!name.contains(QLatin1Char('[')))
            listed.insert(name);
    const QStringList specs = portSpecsToAdd(ports->checkedNames(), listed);
    if (specs.isEmpty()) {
        emit q->statusMessage(
            UIAvailablePackages::tr("The ticked rows name no port of the list: nothing was added"));
        return;
    }
    emit q->addToProjectRequested(specs);
    ports->uncheckAll();
}

// Turns the finished dry run into a dialog and prepares the install that accepting it starts.
// Packages and options are taken from the run's own arguments, not from the ticks or the box,
// which may have changed since.
void UIAvailablePackagesPrivate::showPlan(const QStringList &lines, const CommandStatus &status)
{
    // The plan's own request names what it was made for, whatever was asked since.
    QStringList packages;
    for (const QString &argument : status.arguments)
        if (!argument.startsWith(QLatin1String("--")))
            packages << argument;
    // A failed run without entries goes to the failure dialog. One that failed but lists entries
    // goes on, and so does a successful run with an empty plan.
    const PackagePlan plan = parseInstallPlan(lines);
    // A plan that names packages to rebuild exits 1 and is still a plan.
    if (plan.isEmpty() && !status.succeeded()) {
        UIPlanDialog::openFailure(q, toolMessage(lines, status));
        return;
    }
    // Whether this set is empty decides both the note about rebuilding and the --recurse of the
    // command below.
    QSet<QString> rebuilt;
    for (const PlanEntry &entry : plan.rebuild)
        rebuilt.insert(entry.port);
    // Up to three sentences can apply at once; each later one puts a space before itself only if
    // something already stands there.
    QString note;
    // As asked, not as the box is now: the user may have changed it meanwhile.
    if (parsePlanSpec(packages.value(0)).triplet.isEmpty())
        note = UIAvailablePackages::tr("No triplet is chosen: vcpkg installs for its default triplet.");
    if (!rebuilt.isEmpty())
        note += (note.isEmpty() ? QString() : QStringLiteral(" ")) +
                UIAvailablePackages::tr(
                    "Rebuilding changes installed packages: vcpkg is run with --recurse for them.");
    if (status.arguments.contains(QLatin1String("--allow-unsupported")))
        note += (note.isEmpty() ? QString() : QStringLiteral(" ")) +
                UIAvailablePackages::tr("With --allow-unsupported: vcpkg builds what the port files do not "
                                        "support for this triplet, and may fail.");
    auto *dialog = new UIPlanDialog(q);
    dialog->setPlan(plan, note);
    LicensePlace place;
    place.toolRoot = VCPKGProcess::instance()->toolRoot();
    // The install goes outside a project, so licenses and builds are looked up against the classic
    // installed folder.
    place.installedRoot = ToolPlaces::classic(place.toolRoot).installedRoot();
    place.classicPolicy = appSettings.licensePolicy;
    dialog->checkLicenses(plan, place);
    explainBuildsIn(dialog, plan, BuildPlace{QString(), place.installedRoot, QString(), CacheFolders()});
    // The one command the plan was made for: the same packages, and --recurse
    // exactly when the plan rebuilds something.
    QStringList command = rebuilt.isEmpty() ? packages : QStringList(QStringLiteral("--recurse")) + packages;
    // As the plan was asked for: past the supports of its ports when the user chose that.
    if (status.arguments.contains(QLatin1String("--allow-unsupported")))
        command.prepend(QStringLiteral("--allow-unsupported"));
    const QStringList asked = askedInPlan(packages, plan);
    // Runs on acceptance only, long after this method has returned, so `command` and `asked` are
    // captured by value. The names are saved before the install is requested, so they are kept
    // even if the program ends while it runs.
    QObject::connect(dialog, &QDialog::accepted, q, [command, asked] {
        // Remembered: what was installed by name is never offered for removal as left over.
        appSettings.installedByName = rememberAsked(appSettings.installedByName, asked);
        saveSettings();
        VCPKGProcess::instance()->request(Install, command);
    });
    dialog->open();
}

// The private part builds all widgets here, but their work begins with the window's start signal.
// The main window must already exist, since its signals are connected at once.
UIAvailablePackages::UIAvailablePackages(QWidget *parent)
    : QWidget(parent), d(new UIAvailablePackagesPrivate(this))
{
    UIMainWindow *window = UIMainWindow::instance();
    connect(window, &UIMainWindow::signal_start, this, [this] { d->start(); });
    connect(window, &UIMainWindow::signal_refresh, this, [] { VCPKGProcess::search(); });
    connect(window, &UIMainWindow::signal_storeSettings, this, [this] { d->storeSettings(); });
}

// Writes the layout into appSettings only; saving the settings themselves is left to others. The
// counterpart of the restoring in start(), using the same hex form.
void UIAvailablePackagesPrivate::storeSettings()
{
    appSettings.columnAva = headerStateToHex(treeWidget->header());
    appSettings.detailsAva = QString::fromLatin1(splitter_details->saveState().toHex());
}

// Replaces what is known to be installed, for all triplets at once, then renews the marks and
// tells the dependency tree.
void UIAvailablePackages::showInstalled(const InstalledListing &listing)
{
    d->installedVersions.clear();
    for (const PackageRow &row : listing.packages)
        d->installedVersions.insert(row.name, row.version);
    // "tinyport2[extra]:x64-linux": the feature row is marked like its port.
    for (const PackageRow &row : listing.features)
        d->installedVersions.insert(row.name, QString());
    d->markInstalled();
    // Kept in a variable because begin() and end() must come from the same list; two calls of
    // keys() would give two different ones.
    const QList<QString> keys = d->installedVersions.keys();
    d->treeController->setInstalled(QSet<QString>(keys.begin(), keys.end()));
}

void UIAvailablePackages::showPorts(const SearchListing &listing)
{
    d->showPorts(listing);
}

UIAvailablePackages::~UIAvailablePackages()
{
    // The layout can still be read here: child widgets are deleted by the base class, after this
    // body has run.
    d->storeSettings();
}

// Showing the button also brings the matching entry into the row menu, which asks whether it is
// hidden.
void UIAvailablePackages::setProjectOpen(bool open)
{
    d->pushButton_addToProject->setVisible(open);
}

// Empty while no triplet is chosen; callers have to expect that.
QString UIAvailablePackages::currentTriplet() const
{
    return d->combo_arche->currentText();
}

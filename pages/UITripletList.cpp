/*
 * Shows the triplets in a checkable tree under up to three headings and keeps the ticked names in
 * appSettings.archeTypes. An answer to "help triplet" arrives through showTriplets() and is stored
 * by parseHelp(), which rebuilds the tree from it and from the triplet files in the project's and
 * the settings' folders. The stored answer is drawn again when an own triplet is saved or removed
 * and when the project changes. Ticks flow back through toggled(), which updates the settings, the
 * host warning and the listeners. The widgets answer the user once the main window's signal_start
 * has run start().
 */
#include "pages/UITripletList.h"

#include "app/App.h"
#include "app/Settings.h"
#include "common/PageForm.h"
#include "formats/ToolPlaces.h"
#include "pages/ListCounts.h"
#include "pages/ListKeys.h"
#include "pages/TreeFilter.h"
#include "pages/UIOutOfDateNote.h"
#include "runner/HostTriplet.h"
#include "runner/VCPKGProcess.h"
#include "triplets/OverlayTriplets.h"
#include "triplets/TripletDraft.h"
#include "triplets/UITripletDialog.h"
#include "window/UIMainWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int OwnFolderRole = Qt::UserRole + 1; // an own triplet's folder; empty on the tool's
}

// Widgets and state behind UITripletList. q points back to the page, for its signals and as parent
// of the dialogs, and is set before setupUi() runs.
class UITripletListPrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void start();
    void parseHelp(const TripletListing &listing);
    void toggled(QTreeWidgetItem *item);
    void showHostWarning();
    void updateTripletButtons();
    void openTripletDialog(const QString &editing);
    void removeOwnTriplet();
    QString installedRoot() const;
    void filter();

    QVBoxLayout *verticalLayout = nullptr;
    // One line for each ticked triplet this machine cannot build; hidden while there is none.
    QLabel *label_hostWarning = nullptr;
    QHBoxLayout *horizontalLayout_filter = nullptr;
    QLineEdit *lineEdit_filter = nullptr;
    QLabel *label_count = nullptr;
    QTreeWidget *treeWidget = nullptr;
    QPushButton *pushButton_newTriplet = nullptr;
    QPushButton *pushButton_editTriplet = nullptr;
    QPushButton *pushButton_removeTriplet = nullptr;
    UITripletList *q = nullptr;
    TripletListing
        lastHelp; // the tool's last answer: the list is drawn again from it when an own triplet changes
    // The triplets the tool finds outside a project: its own, the overlay folders it named and the
    // folder kept in the settings. An open project's own are not among them: a classic install for
    // one is answered "Invalid triplet".
    QSet<QString> classic;
    bool classicKnown = false; // the tool has answered `help triplet`
    int tripletCount = 0;      // rows of the list, shown or not
    TreeFilter treeFilter;
};

// Builds the page from top to bottom: note, host warning, filter line with its count, tree,
// buttons. Clicks and edits are not handled until start() connects them.
void UITripletListPrivate::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UITripletList"));
    page->resize(477, 388);
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    // Help is the command whose success hides the note again, as the rows are the answer to "help
    // triplet".
    verticalLayout->addWidget(new UIOutOfDateNote(Help, page));
    label_hostWarning = new QLabel(page);
    label_hostWarning->setObjectName(QStringLiteral("label_hostWarning"));
    label_hostWarning->setWordWrap(true);
    label_hostWarning->setTextFormat(Qt::PlainText);
    label_hostWarning->setStyleSheet(QStringLiteral("color: #e0a030;"));
    label_hostWarning->hide();
    verticalLayout->addWidget(label_hostWarning);
    horizontalLayout_filter = new QHBoxLayout();
    horizontalLayout_filter->setObjectName(QStringLiteral("horizontalLayout_filter"));
    lineEdit_filter = new QLineEdit(page);
    lineEdit_filter->setObjectName(QStringLiteral("lineEdit_filter"));
    lineEdit_filter->setClearButtonEnabled(true);
    horizontalLayout_filter->addWidget(lineEdit_filter, 1);
    label_count = new QLabel(page);
    label_count->setObjectName(QStringLiteral("label_count"));
    horizontalLayout_filter->addWidget(label_count);
    verticalLayout->addLayout(horizontalLayout_filter);
    treeWidget = packageTree(page);
    verticalLayout->addWidget(treeWidget);
    auto *buttons = new QHBoxLayout;
    pushButton_newTriplet = new QPushButton(page);
    pushButton_newTriplet->setObjectName(QStringLiteral("pushButton_newTriplet"));
    pushButton_editTriplet = new QPushButton(page);
    pushButton_editTriplet->setObjectName(QStringLiteral("pushButton_editTriplet"));
    pushButton_removeTriplet = new QPushButton(page);
    pushButton_removeTriplet->setObjectName(QStringLiteral("pushButton_removeTriplet"));
    buttons->addWidget(pushButton_newTriplet);
    buttons->addWidget(pushButton_editTriplet);
    buttons->addWidget(pushButton_removeTriplet);
    buttons->addStretch(1);
    verticalLayout->addLayout(buttons);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

// Needs the widgets, so setupUi() calls it after making them; the tree's headings are worded in
// parseHelp() instead.
void UITripletListPrivate::retranslateUi(QWidget *page)
{
    page->setWindowTitle(UITripletList::tr("Form"));
    treeWidget->headerItem()->setText(0, UITripletList::tr("Name"));
    lineEdit_filter->setPlaceholderText(UITripletList::tr("Filter the triplets"));
    pushButton_newTriplet->setText(UITripletList::tr("New triplet…"));
    pushButton_newTriplet->setToolTip(
        UITripletList::tr("A triplet of your own: release only, static or dynamic, settings for some ports"));
    pushButton_editTriplet->setText(UITripletList::tr("Edit…"));
    pushButton_removeTriplet->setText(UITripletList::tr("Remove…"));
    pushButton_removeTriplet->setToolTip(UITripletList::tr("Refused while something is installed for it"));
}

// Connects the widgets to their handlers. To be run once: after a second call one tick would be
// stored twice.
void UITripletListPrivate::start()
{
    // itemChanged comes for a change of any data in a row, not just its tick, so code that alters
    // rows already in the tree has to reckon with toggled().
    QObject::connect(treeWidget, &QTreeWidget::itemChanged, treeWidget,
                     [this](QTreeWidgetItem *item, int) { toggled(item); });
    QObject::connect(treeWidget, &QTreeWidget::currentItemChanged, treeWidget,
                     [this] { updateTripletButtons(); });
    QObject::connect(pushButton_newTriplet, &QPushButton::clicked, pushButton_newTriplet,
                     [this] { openTripletDialog(QString()); });
    QObject::connect(pushButton_editTriplet, &QPushButton::clicked, pushButton_editTriplet, [this] {
        if (const QTreeWidgetItem *item = treeWidget->currentItem())
            openTripletDialog(item->text(0));
    });
    QObject::connect(pushButton_removeTriplet, &QPushButton::clicked, pushButton_removeTriplet,
                     [this] { removeOwnTriplet(); });
    // textEdited follows the user's typing, not a setText() from code.
    QObject::connect(lineEdit_filter, &QLineEdit::textEdited, lineEdit_filter, [this] { filter(); });
    new ListKeys(treeWidget, q, lineEdit_filter);
    updateTripletButtons();
}

// Has treeFilter apply the typed words and writes the number of rows it left beside the total. An
// empty list gets no count at all.
void UITripletListPrivate::filter()
{
    const int shown = treeFilter.apply(treeWidget, lineEdit_filter->text());
    label_count->setText(tripletCount == 0 ? QString()
                                           : listCountText(shown, tripletCount, ListNoun::Triplets));
}

// Rebuilds the whole tree from the tool's answer, the files in the overlay folders and the ticks
// in the settings. It is called with a new answer or with lastHelp itself, and then the assignment
// below changes nothing. The old items are deleted, so no pointer to a row may be kept across a
// call.
void UITripletListPrivate::parseHelp(const TripletListing &listing)
{
    lastHelp = listing;
    treeWidget->clear();
    auto *builtIn = new QTreeWidgetItem;
    builtIn->setText(0, UITripletList::tr("VCPKG built-in triplets"));
    auto *community = new QTreeWidgetItem;
    community->setText(0, UITripletList::tr("VCPKG community triplets:"));
    treeWidget->addTopLevelItems({builtIn, community});

    // Setting the font of a heading that is already in the tree emits itemChanged. Unblocked,
    // toggled() would take the heading for an unticked triplet and tell the listeners of a change.
    const QList<QWidget *> widgets = q->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        w->blockSignals(true);
    for (QTreeWidgetItem *heading : {builtIn, community}) {
        QFont font = heading->font(0);
        font.setWeight(QFont::Bold); // 75 on the old scale
        heading->setFont(0, font);
    }
    for (QWidget *w : widgets)
        w->blockSignals(false);

    // A copy: rows from the folders are added to it, while lastHelp keeps the tool's answer alone.
    QVector<TripletRow> triplets = listing.rows;
    // The user's own: the folders the tool names, the open project's and the one kept in the settings.
    QStringList ownNames;
    // Names already taken. The tool's overlay rows come first, then the project's folder, then the
    // settings' one, so a name "mine" found in both folders gives one row, with the project's
    // folder.
    for (const TripletRow &row : qAsConst(triplets))
        if (row.section == TripletSection::Overlay)
            ownNames << row.name;
    const QString projectFolder =
        appSettings.project.isEmpty() ? QString() : projectTripletsFolder(appSettings.project);
    // Filled from the tool's rows before the project's files are added below, so those files do
    // not get in.
    classic.clear();
    classicKnown = listing.answered;
    for (const TripletRow &row : qAsConst(triplets))
        classic.insert(row.name);
    if (!appSettings.overlayTriplets.isEmpty())
        for (const QString &name : tripletFilesIn(appSettings.overlayTriplets).keys())
            classic.insert(name);
    for (const QString &folder : {projectFolder, appSettings.overlayTriplets}) {
        if (folder.isEmpty())
            continue;
        const QMap<QString, QString> files = tripletFilesIn(folder);
        for (auto it = files.begin(); it != files.end(); ++it)
            if (!ownNames.contains(it.key())) {
                triplets.append({TripletSection::Overlay, it.key(), folder});
                ownNames << it.key();
            }
    }
    QTreeWidgetItem *own = nullptr;
    // The heading is made when there is a row for it. Its font is set before it joins the tree, so
    // no signal needs blocking.
    if (!ownNames.isEmpty()) {
        own = new QTreeWidgetItem;
        own->setText(0, UITripletList::tr("Your own triplets"));
        QFont font = own->font(0);
        font.setWeight(QFont::Bold);
        own->setFont(0, font);
        treeWidget->addTopLevelItem(own);
    }
    // The tool lists them in no order: by name under each heading.
    std::stable_sort(triplets.begin(), triplets.end(),
                     [](const TripletRow &a, const TripletRow &b) { return a.name < b.name; });
    // A first start ticks the triplet the tool itself would build for.
    const QString firstChoice = appSettings.archeTypes.isEmpty() ? hostDefaultTriplet() : QString();
    QTreeWidgetItem *preferred = nullptr;
    for (const TripletRow &row : qAsConst(triplets)) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, row.name);
        // The row is not in the tree yet, so this tick emits no itemChanged and leaves archeTypes
        // as it is.
        item->setCheckState(0, appSettings.archeTypes.contains(row.name) ? Qt::Checked : Qt::Unchecked);
        const QString problem = tripletHostProblem(row.name);
        if (!problem.isEmpty())
            item->setToolTip(0, UITripletList::tr("Cannot be built on this machine: %1").arg(problem));
        if (row.section == TripletSection::Overlay) {
            item->setData(0, OwnFolderRole, row.folder);
            // Folder /t and name mine give /t/mine.cmake.
            item->setToolTip(
                0, QDir::toNativeSeparators(QDir(row.folder).filePath(row.name + QStringLiteral(".cmake"))));
            // own is set here: an Overlay row has put its name into ownNames above, and that made
            // the heading.
            own->addChild(item);
        } else {
            (row.section == TripletSection::BuiltIn ? builtIn : community)->addChild(item);
        }
        if (!preferred && row.name == firstChoice)
            preferred = item;
    }
    builtIn->setExpanded(true);
    community->setExpanded(true);
    if (own)
        own->setExpanded(true);
    // The total has to be known before filter() writes it, and treeFilter has to hear of the new
    // rows before it is applied to them.
    tripletCount = checkableRows(treeWidget);
    treeFilter.listChanged();
    filter(); // the words in the box apply to the new list too
    updateTripletButtons();
    // Once start() has run, this emits itemChanged and toggled() stores the name. archeTypes is
    // then no longer empty, so the next rebuild looks for no first choice.
    if (preferred)
        preferred->setCheckState(0, Qt::Checked); // as the user's own tick: remembered and offered
    // Ticks read from the settings raised no signal, so the warning is brought up to date here.
    showHostWarning();
}

// Goes by the settings, not by the rows, so a ticked triplet that is missing from the list is
// warned about too.
void UITripletListPrivate::showHostWarning()
{
    QStringList lines;
    for (const QString &triplet : qAsConst(appSettings.archeTypes)) {
        const QString problem = tripletHostProblem(triplet);
        if (!problem.isEmpty())
            lines << UITripletList::tr("%1 cannot be built on this machine: %2.").arg(triplet, problem);
    }
    label_hostWarning->setText(lines.join(QLatin1Char('\n')));
    label_hostWarning->setVisible(!lines.isEmpty());
}

void UITripletListPrivate::updateTripletButtons()
{
    const QTreeWidgetItem *item = treeWidget->currentItem();
    // Only in the folder this program writes to: another overlay folder is someone else's.
    const QString writable = appSettings.project.isEmpty() ? appSettings.overlayTriplets
                                                           : projectTripletsFolder(appSettings.project);
    // The paths are cleaned, so /t/mine/ and /t/mine compare equal. Without the isEmpty() test a
    // tool's row, whose folder is empty, would equal an unset writable folder and could be edited.
    const bool own = item && !writable.isEmpty() &&
                     QDir::cleanPath(item->data(0, OwnFolderRole).toString()) == QDir::cleanPath(writable);
    pushButton_newTriplet->setEnabled(!VCPKGProcess::instance()->toolRoot().isEmpty());
    pushButton_editTriplet->setEnabled(own);
    pushButton_removeTriplet->setEnabled(own);
}

// Worked out on each call, since the tool's folder and the open project can change.
QString UITripletListPrivate::installedRoot() const
{
    return ToolPlaces{VCPKGProcess::instance()->toolRoot(), appSettings.project}.installedRoot();
}

// editing is the name of the triplet to change; an empty one makes a new triplet. open() returns
// while the dialog is still on screen, and the dialog deletes itself on closing.
void UITripletListPrivate::openTripletDialog(const QString &editing)
{
    auto *dialog = new UITripletDialog(VCPKGProcess::instance()->toolRoot(), installedRoot(),
                                       appSettings.project, editing, q);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &UITripletDialog::statusMessage, q, &UITripletList::statusMessage);
    QObject::connect(dialog, &UITripletDialog::tripletSaved, q, [this](const QString &name) {
        // Ticked, as a triplet one makes is one to install for.
        if (!appSettings.archeTypes.contains(name))
            appSettings.archeTypes.append(name);
        // After the name is in archeTypes, so that its row is drawn ticked. The old answer serves
        // until the new one, asked for below, arrives.
        parseHelp(lastHelp);
        emit q->archeTypeChanged();
        VCPKGProcess::help(QStringLiteral("triplet"));
    });
    dialog->open();
}

void UITripletListPrivate::removeOwnTriplet()
{
    const QTreeWidgetItem *item = treeWidget->currentItem();
    // A row of the tool's own has no folder and is not removed.
    if (!item || item->data(0, OwnFolderRole).toString().isEmpty())
        return;
    // Copied, as the list may be rebuilt and the item deleted while the question is open.
    const QString name = item->text(0);
    auto *ask = new QMessageBox(QMessageBox::Question, UITripletList::tr("Remove triplet"),
                                UITripletList::tr("Remove the triplet %1 and its file?").arg(name),
                                QMessageBox::Yes | QMessageBox::Cancel, q);
    ask->setObjectName(QStringLiteral("messageBox_removeTriplet"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(ask, &QMessageBox::accepted, q, [this, name] {
        // Made after the user's answer, so it gets the project and folders as they are then.
        TripletDraft draft(VCPKGProcess::instance()->toolRoot(), installedRoot(), appSettings.project,
                           appSettings.overlayTriplets, name);
        QString error;
        // On failure the list and the ticks stay as they were, and the page's listeners get the
        // reason.
        if (!draft.remove(name, &error)) {
            emit q->statusMessage(error);
            return;
        }
        // Before the redraw and the signal, so that neither finds the name any more.
        appSettings.archeTypes.removeAll(name);
        parseHelp(lastHelp);
        emit q->archeTypeChanged();
        emit q->statusMessage(UITripletList::tr("%1 removed").arg(name));
    });
    ask->open();
}

// Copies a row's tick to the settings. A new tick is appended, so archeTypes keeps the order of
// ticking: b, then a, gives b, a.
void UITripletListPrivate::toggled(QTreeWidgetItem *item)
{
    if (item->checkState(0) == Qt::Checked)
        appSettings.archeTypes.append(item->text(0));
    else
        appSettings.archeTypes.removeOne(item->text(0));
    showHostWarning();
    emit q->archeTypeChanged();
}

// Asks the tool for the list when vcpkg is enabled and at each refresh. The answer does not come
// back here but through showTriplets().
UITripletList::UITripletList(QWidget *parent) : QWidget(parent), d(new UITripletListPrivate)
{
    d->q = this;
    d->setupUi(this);
    App *app = App::instance();
    connect(app, &App::vcpkgEnabled, this, [] { VCPKGProcess::help(QStringLiteral("triplet")); });
    UIMainWindow *window = UIMainWindow::instance();
    connect(window, &UIMainWindow::signal_start, this, [this] { d->start(); });
    connect(window, &UIMainWindow::signal_refresh, this,
            [] { VCPKGProcess::help(QStringLiteral("triplet")); });
}

// Defined here, where UITripletListPrivate is complete, as unique_ptr needs to delete it.
UITripletList::~UITripletList() {}

// Until the tool has answered, all ticked triplets pass, as nothing is known to rule them out.
// After that, ticks x64-linux and mine with just the first in classic give x64-linux; mine stays
// ticked in the settings.
QStringList UITripletList::classicTriplets() const
{
    QStringList found;
    for (const QString &triplet : qAsConst(appSettings.archeTypes))
        if (!d->classicKnown || d->classic.contains(triplet))
            found << triplet;
    return found;
}

void UITripletList::showTriplets(const TripletListing &listing)
{
    d->parseHelp(listing);
}

// Draws the last answer again with the new project's folder, without asking the tool. The signal
// goes out even if the ticks are the same.
void UITripletList::showProject()
{
    d->parseHelp(d->lastHelp);
    emit archeTypeChanged();
}

/*
 * Lets the user edit the mirror list, check single mirrors, save, and start download runs through
 * the saved list. The entries list is the model: handlers change it, set dirty, and then redraw
 * through showList() or just changed(). showList() rebuilds the rows and goes on to showCurrent()
 * for the edit fields and changed() for the preview and the run buttons. Edits stay in the dialog
 * until Save passes them to AssetSourceSetup, and the download buttons stay off while there are
 * unsaved edits. Mirrors set by the environment are displayed masked and join the list when the
 * user adopts them.
 */
#include "assetsources/UIAssetSourcesDialog.h"

#include "assetsources/AssetSourceSetup.h"
#include "assetsources/AssetSourceTester.h"
#include "assetsources/DownloadController.h"
#include "common/UISourceList.h"
#include "secrets/SecretStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int KindColumn = UISourceList::KindColumn;
constexpr int LocationColumn = UISourceList::LocationColumn;
constexpr int ResultColumn = UISourceList::ResultColumn;
// The order must match the header labels given in setupUi(). AdviceColumn has to stay last,
// because showReport() sizes the columns before it to their contents and leaves it to stretch.
enum DownloadColumn { PackageColumn, FileColumn, StateColumn, AdviceColumn };

QString kindText(AssetSource::Kind kind)
{
    switch (kind) {
    case AssetSource::Folder:
        return UIAssetSourcesDialog::tr("Folder mirror");
    case AssetSource::Http:
        return UIAssetSourcesDialog::tr("HTTP mirror");
    case AssetSource::Script:
        return UIAssetSourcesDialog::tr("Script");
    }
    return QString();
}

QString accessText(AssetSource::Access access)
{
    return access == AssetSource::ReadWrite ? UIAssetSourcesDialog::tr("read and write")
                                            : UIAssetSourcesDialog::tr("read");
}
} // namespace

// State and widgets of the dialog. A token has three states in an entry: secretSet false with a
// secretId means one is stored, secretSet true with text means one was typed, and secretSet true
// with empty text means the user cleared it.
class UIAssetSourcesDialogPrivate
{
public:
    // The secret: an HTTP mirror's token.
    using Entry = SourceEntry<AssetSource>;

    void setupUi(QDialog *dialog);
    void showList();
    void showCurrent();
    int currentIndex() const;
    void add(AssetSource::Kind kind);
    void move(int index, int by);
    void changed();
    // Sources come out in the order of entries, so index i means the same mirror in both;
    // changed() and the save handler rely on that.
    AssetSourceList list() const;
    void showEntries(const AssetSourceList &start, const QHash<QString, QString> &typedTokens);
    void startDownloads(bool offline);
    void showReport(const DownloadReport &report);

    UIAssetSourcesDialog *q = nullptr;
    std::unique_ptr<UISourceList> sourceList;
    QLabel *label_intro = nullptr;
    QLineEdit *lineEdit_token = nullptr;
    QCheckBox *checkBox_blockOrigin = nullptr;
    QLabel *label_environment = nullptr;
    QPushButton *pushButton_adopt = nullptr;
    QLabel *label_value = nullptr;
    QLabel *label_problem = nullptr;
    QComboBox *comboBox_downloadSet = nullptr;
    QPushButton *pushButton_downloadOnly = nullptr;
    QPushButton *pushButton_offline = nullptr;
    QTreeWidget *treeWidget_downloads = nullptr;
    QLabel *label_downloads = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // The order is the order in which the mirrors are tried, and an entry's index is also its row
    // in the list widget.
    QList<Entry> entries;
    // Counts up and is not reset, even when the whole list is replaced, so a late answer for a
    // removed entry cannot land on another one.
    int nextSerial = 1;
    bool dirty = false; // changed since it was saved or opened
    VCPKGProcess *runner = nullptr;
    QStringList installedSpecs;
    QStringList tickedSpecs;
    QString projectFolder;
    AssetSourceTester *tester = nullptr;
    DownloadController *downloads = nullptr;
    QHash<int, QString> results; // by serial
};

// Builds the widgets from top to bottom, as each is added to the layout when it is made. The
// source list comes early because the access box and the form row for the token belong to it.
void UIAssetSourcesDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIAssetSourcesDialog"));
    dialog->setWindowTitle(UIAssetSourcesDialog::tr("Downloads through a mirror"));
    dialog->resize(820, 640);
    auto *layout = new QVBoxLayout(dialog);
    label_intro =
        new QLabel(UIAssetSourcesDialog::tr(
                       "Source archives and tools are fetched through these mirrors, in this order, before "
                       "the original sites, for every "
                       "install, upgrade and project install. Files in a mirror are named by their SHA-512."),
                   dialog);
    label_intro->setObjectName(QStringLiteral("label_intro"));
    label_intro->setWordWrap(true);
    layout->addWidget(label_intro);

    sourceList.reset(
        new UISourceList(dialog, layout,
                         {{"pushButton_addFolder", UIAssetSourcesDialog::tr("Add folder mirror…")},
                          {"pushButton_addHttp", UIAssetSourcesDialog::tr("Add HTTP mirror")},
                          {"pushButton_addScript", UIAssetSourcesDialog::tr("Add script")}},
                         UIAssetSourcesDialog::tr("Mirror")));
    // The enum value is stored as item data, so that showCurrent() can find the item by value and
    // the change handler can turn it back into an Access, whatever the order or language of the
    // items.
    sourceList->access->addItem(accessText(AssetSource::Read), int(AssetSource::Read));
    sourceList->access->addItem(accessText(AssetSource::ReadWrite), int(AssetSource::ReadWrite));
    auto button = [&](QPushButton *&b, const char *name, const QString &text, QBoxLayout *into) {
        b = new QPushButton(text, dialog);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default, so without this Enter in a line edit could
        // press one of them.
        b->setAutoDefault(false);
        into->addWidget(b);
    };
    lineEdit_token = new QLineEdit(dialog);
    lineEdit_token->setObjectName(QStringLiteral("lineEdit_token"));
    lineEdit_token->setEchoMode(QLineEdit::Password);
    sourceList->form->addRow(UIAssetSourcesDialog::tr("Token:"), lineEdit_token);
    checkBox_blockOrigin =
        new QCheckBox(UIAssetSourcesDialog::tr("Block downloads from the original sites"), dialog);
    checkBox_blockOrigin->setObjectName(QStringLiteral("checkBox_blockOrigin"));
    layout->addWidget(checkBox_blockOrigin);

    auto *environmentRow = new QHBoxLayout();
    label_environment = new QLabel(dialog);
    label_environment->setObjectName(QStringLiteral("label_environment"));
    // The text comes from an environment variable, so it is shown literally and not read as rich
    // text.
    label_environment->setTextFormat(Qt::PlainText);
    label_environment->setWordWrap(true);
    environmentRow->addWidget(label_environment, 1);
    button(pushButton_adopt, "pushButton_adopt", UIAssetSourcesDialog::tr("Use these"), environmentRow);
    layout->addLayout(environmentRow);
    label_value = new QLabel(dialog);
    label_value->setObjectName(QStringLiteral("label_value"));
    label_value->setTextFormat(Qt::PlainText);
    label_value->setWordWrap(true);
    label_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label_value);
    label_problem = new QLabel(dialog);
    label_problem->setObjectName(QStringLiteral("label_problem"));
    label_problem->setTextFormat(Qt::PlainText);
    label_problem->setWordWrap(true);
    label_problem->setStyleSheet(QStringLiteral("color: #ff6b6b;"));
    label_problem->hide();
    layout->addWidget(label_problem);

    auto *downloadRow = new QHBoxLayout();
    comboBox_downloadSet = new QComboBox(dialog);
    comboBox_downloadSet->setObjectName(QStringLiteral("comboBox_downloadSet"));
    downloadRow->addWidget(comboBox_downloadSet, 1);
    button(pushButton_downloadOnly, "pushButton_downloadOnly", UIAssetSourcesDialog::tr("Download only"),
           downloadRow);
    button(pushButton_offline, "pushButton_offline", UIAssetSourcesDialog::tr("Ready for offline?"),
           downloadRow);
    layout->addLayout(downloadRow);
    treeWidget_downloads = new QTreeWidget(dialog);
    treeWidget_downloads->setObjectName(QStringLiteral("treeWidget_downloads"));
    treeWidget_downloads->setRootIsDecorated(false);
    treeWidget_downloads->setHeaderLabels(
        {UIAssetSourcesDialog::tr("Package"), UIAssetSourcesDialog::tr("File"),
         UIAssetSourcesDialog::tr("In the mirror"), UIAssetSourcesDialog::tr("What to do")});
    treeWidget_downloads->header()->setSectionResizeMode(AdviceColumn, QHeaderView::Stretch);
    layout->addWidget(treeWidget_downloads, 1);
    label_downloads = new QLabel(dialog);
    label_downloads->setObjectName(QStringLiteral("label_downloads"));
    label_downloads->setTextFormat(Qt::PlainText);
    label_downloads->setWordWrap(true);
    layout->addWidget(label_downloads);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("button_save"));
    buttonBox->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    layout->addWidget(buttonBox);
}

int UIAssetSourcesDialogPrivate::currentIndex() const
{
    return sourceList->currentIndex();
}

// Rebuilds the rows from entries, then refreshes the fields and the preview. Callers that need a
// certain row selected must select it after this call.
void UIAssetSourcesDialogPrivate::showList()
{
    QList<UISourceList::Row> rows;
    for (const Entry &entry : qAsConst(entries)) {
        QString where = entry.source.location;
        // The note depends on what Save would leave: a typed token that is not empty, or a stored
        // one the user has not touched. Clearing the field of a stored token removes the note.
        if (entry.source.kind == AssetSource::Http &&
            ((entry.secretSet && !entry.secret.isEmpty()) ||
             (!entry.secretSet && !entry.source.secretId.isEmpty())))
            where += UIAssetSourcesDialog::tr("  (with a token)");
        // A script shows no access. The serial goes along so that the row's result can be found in
        // results.
        rows << UISourceList::Row{kindText(entry.source.kind), where,
                                  entry.source.kind == AssetSource::Script ? QString()
                                                                           : accessText(entry.source.access),
                                  entry.source.enabled, entry.serial};
    }
    sourceList->show(rows, results);
    showCurrent();
    changed();
}

// Fills the edit fields from the selected entry, or empties and disables them when nothing is
// selected.
void UIAssetSourcesDialogPrivate::showCurrent()
{
    const int index = currentIndex();
    const bool any = index >= 0;
    // Without a selection the kind falls back to Folder, which decides nothing but the
    // placeholder, since the fields below also need any.
    const AssetSource::Kind kind = any ? entries.at(index).source.kind : AssetSource::Folder;
    // Setting the access box would otherwise fire its change handler, which marks the list dirty
    // and calls showList(), and so this method again.
    const QSignalBlocker b1(sourceList->location), b2(sourceList->access), b3(lineEdit_token);
    sourceList->location->setEnabled(any);
    sourceList->location->setText(any ? entries.at(index).source.location : QString());
    switch (kind) {
    case AssetSource::Http:
        sourceList->location->setPlaceholderText(QStringLiteral("https://mirror.example.com/vcpkg-assets"));
        break;
    case AssetSource::Script:
        sourceList->location->setPlaceholderText(
            QStringLiteral("/usr/local/bin/fetch-asset {url} {sha512} {dst}"));
        break;
    case AssetSource::Folder:
        sourceList->location->setPlaceholderText(
            UIAssetSourcesDialog::tr("a folder every machine of the team can reach"));
        break;
    }
    sourceList->browse->setEnabled(any && kind == AssetSource::Folder);
    sourceList->access->setEnabled(any && kind != AssetSource::Script);
    // Index -1 leaves the box with no choice shown.
    sourceList->access->setCurrentIndex(
        any ? sourceList->access->findData(int(entries.at(index).source.access)) : -1);
    const bool http = any && kind == AssetSource::Http;
    lineEdit_token->setEnabled(http);
    // Just a typed token is put back into the field. A stored one is not read from the store here;
    // the placeholder says that it exists.
    lineEdit_token->setText(http && entries.at(index).secretSet ? entries.at(index).secret : QString());
    lineEdit_token->setPlaceholderText(
        http && !entries.at(index).secretSet && !entries.at(index).source.secretId.isEmpty()
            ? UIAssetSourcesDialog::tr("stored; type to replace it")
            : UIAssetSourcesDialog::tr("a SAS or other query the mirror wants (optional)"));
    sourceList->enableRowButtons(int(entries.size()));
}

AssetSourceList UIAssetSourcesDialogPrivate::list() const
{
    AssetSourceList list;
    for (const Entry &entry : entries)
        list.sources << entry.source;
    list.blockOrigin = checkBox_blockOrigin->isChecked();
    return list;
}

// Refreshes the preview of the passed value and the state of the run buttons. It has to follow
// each change to entries, dirty or the running state, and it reads dirty as it stands, so set that
// first.
void UIAssetSourcesDialogPrivate::changed()
{
    AssetSourceList shown = list();
    // In the preview an id merely stands for "has a token". A typed token has no effect on the id
    // until it is saved, so a placeholder id is put on this copy, or none when the field was
    // cleared.
    for (int i = 0; i < entries.size(); ++i) // shown masked, as it will be passed
        if (entries.at(i).secretSet && entries.at(i).source.kind == AssetSource::Http)
            shown.sources[i].secretId = entries.at(i).secret.isEmpty() ? QString() : QStringLiteral("typed");
    // The lookup gives three asterisks for whatever id it is asked, so no real token gets into the
    // label and the store is not read.
    const QString value =
        passedAssetSources(shown, [](const QString &) { return QStringLiteral("***"); }).shown;
    label_value->setText(value.isEmpty() ? UIAssetSourcesDialog::tr(
                                               "Nothing is passed: downloads come from the original sites.")
                                         : QStringLiteral("X_VCPKG_ASSET_SOURCES=") + value);
    const bool saved = !dirty;
    const bool idle = !downloads->isRunning();
    // A run reads the list from the settings and not from this dialog, so unsaved edits would be
    // ignored without a word; hence the need for saved.
    pushButton_downloadOnly->setEnabled(saved && idle && comboBox_downloadSet->count() > 0);
    pushButton_offline->setEnabled(saved && idle && comboBox_downloadSet->count() > 0);
    const QString hint =
        saved ? QString() : UIAssetSourcesDialog::tr("Save the list first: the runs use the saved mirrors.");
    pushButton_downloadOnly->setToolTip(hint);
    pushButton_offline->setToolTip(hint);
}

// Appends an empty entry and puts the cursor in its location field.
void UIAssetSourcesDialogPrivate::add(AssetSource::Kind kind)
{
    Entry entry;
    entry.source.kind = kind;
    entry.serial = nextSerial++;
    entries.append(entry); // typed (a share's path) or chosen with Browse…
    dirty = true;
    showList();
    // The row exists only once showList() has run, so the selection comes after it.
    sourceList->select(int(entries.size()) - 1);
    sourceList->location->setFocus();
}

void UIAssetSourcesDialogPrivate::move(int index, int by)
{
    if (!moveEntry(entries, index, by))
        return;
    dirty = true;
    showList();
    // The selection follows the entry: moving row 2 by -1 selects row 1.
    sourceList->select(index + by);
}

// Replaces the whole list, either with the saved one (no typed tokens) or with the one from the
// environment. Old results go too, since the entries get new serials.
void UIAssetSourcesDialogPrivate::showEntries(const AssetSourceList &start,
                                              const QHash<QString, QString> &typedTokens)
{
    entries.clear();
    results.clear();
    for (const AssetSource &source : start.sources) {
        Entry entry{source, nextSerial++, QString(), false};
        if (typedTokens.contains(source.secretId)) {
            // From the environment: typed, as far as this dialog knows, until it is saved.
            entry.secret = typedTokens.value(source.secretId);
            entry.secretSet = true;
            // This id was made up while reading the environment and names nothing in the store.
            entry.source.secretId.clear();
        }
        entries.append(entry);
    }
    // Once the dialog is connected, setting the box would run its toggled handler, which marks the
    // list dirty and calls changed() while the rows are still the old ones.
    const QSignalBlocker blocker(checkBox_blockOrigin);
    checkBox_blockOrigin->setChecked(start.blockOrigin);
    showList();
}

// Starts a run for the chosen set. A project is passed as a folder with no specs, the other sets
// as specs with no folder, and a key other than "project" or "ticked" means the installed
// packages.
void UIAssetSourcesDialogPrivate::startDownloads(bool offline)
{
    const QString choice = comboBox_downloadSet->currentData().toString();
    const bool project = choice == QLatin1String("project");
    const QStringList specs = project                             ? QStringList()
                              : choice == QLatin1String("ticked") ? tickedSpecs
                                                                  : installedSpecs;
    const QString folder = project ? projectFolder : QString();
    const QString problem = offline ? downloads->checkOffline(specs, folder) : downloads->fill(specs, folder);
    // When the run is refused, the table keeps the rows of the last report and the reason is shown
    // below it.
    if (!problem.isEmpty()) {
        label_downloads->setText(problem);
        return;
    }
    treeWidget_downloads->clear();
    label_downloads->setText(offline
                                 ? UIAssetSourcesDialog::tr("Downloading with the original sites blocked…")
                                 : UIAssetSourcesDialog::tr("Downloading into the mirror…"));
    // The controller is running by now, so this turns both run buttons off.
    changed();
}

// Shows one row for each DownloadRow, also for a run that stopped or failed, whose problem text
// summary() then returns.
void UIAssetSourcesDialogPrivate::showReport(const DownloadReport &report)
{
    treeWidget_downloads->clear();
    for (const DownloadRow &row : report.rows) {
        auto *item = new QTreeWidgetItem(treeWidget_downloads);
        item->setText(PackageColumn, row.package);
        item->setText(FileColumn, row.file);
        item->setText(StateColumn,
                      (row.servedOffline() ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) +
                          row.stateText());
        item->setToolTip(StateColumn, row.mirror);
        item->setText(AdviceColumn, row.advice());
        // The stretched column may cut the advice short, so the tooltip repeats it in full.
        item->setToolTip(AdviceColumn, row.advice());
    }
    for (int c = PackageColumn; c < AdviceColumn; ++c)
        treeWidget_downloads->resizeColumnToContents(c);
    label_downloads->setText(report.summary());
    // The controller cleared its running flag before sending the report, so this enables the
    // buttons again.
    changed();
}

// Sets up in a fixed order: the controller and widgets, then the download sets, the environment's
// mirrors and the saved list, and the connections last, so that filling the widgets does not count
// as an edit by the user.
UIAssetSourcesDialog::UIAssetSourcesDialog(VCPKGProcess *runner, const QStringList &tickedSpecs,
                                           const QStringList &installedSpecs, const QString &projectFolder,
                                           QWidget *parent)
    : QDialog(parent), d(new UIAssetSourcesDialogPrivate)
{
    d->q = this;
    d->runner = runner;
    d->installedSpecs = installedSpecs;
    d->tickedSpecs = tickedSpecs;
    d->projectFolder = projectFolder;
    d->tester = new AssetSourceTester(this);
    // Has to exist before the first showEntries(), because changed() asks it whether a run is
    // going on.
    d->downloads = new DownloadController(runner, this);
    d->setupUi(this);
    // A set is offered only when it has something in it. The first item added becomes the current
    // one, so a project comes before ticked ports, and those before installed packages. With no
    // item at all the run buttons stay off.
    if (!projectFolder.isEmpty())
        d->comboBox_downloadSet->addItem(tr("The project in %1").arg(projectFolder),
                                         QStringLiteral("project"));
    if (!tickedSpecs.isEmpty())
        d->comboBox_downloadSet->addItem(
            tr("The ticked ports and what they need (%n)", nullptr, int(tickedSpecs.size())),
            QStringLiteral("ticked"));
    if (!installedSpecs.isEmpty())
        d->comboBox_downloadSet->addItem(
            tr("The installed packages (%n)", nullptr, int(installedSpecs.size())),
            QStringLiteral("installed"));

    // What the environment already sets: shown, masked, and taken over only when asked.
    const QString inherited = AssetSourceSetup::inheritedValue();
    QHash<QString, QString> inheritedTokens;
    QStringList notUnderstood;
    int serial = 0;
    // Tokens found in the variable are taken out into inheritedTokens under ids such as
    // environment-1 and environment-2, which serve to match them up again in showEntries().
    const AssetSourceList fromEnvironment = assetSourcesFromValue(
        inherited, inheritedTokens, [&serial] { return QStringLiteral("environment-%1").arg(++serial); },
        &notUnderstood);
    const QString inheritedShown =
        passedAssetSources(fromEnvironment, [](const QString &) { return QStringLiteral("***"); }).shown;
    d->label_environment->setVisible(!inherited.isEmpty());
    // Adopting is offered only when at least one source was understood.
    d->pushButton_adopt->setVisible(!inherited.isEmpty() && !fromEnvironment.isEmpty());
    QString environmentText = tr("Your environment sets X_VCPKG_ASSET_SOURCES=%1").arg(inheritedShown);
    if (!notUnderstood.isEmpty())
        environmentText +=
            QLatin1Char('\n') + tr("Not understood here (left out): %1").arg(notUnderstood.size());
    d->label_environment->setText(environmentText);
    const AssetSourceList saved = AssetSourceSetup::saved();
    d->showEntries(saved, {});
    if (saved.isEmpty() && !inherited.isEmpty())
        d->label_environment->setText(environmentText + QLatin1Char('\n') +
                                      tr("Nothing is saved here, so the tool uses those."));
    QString storeProblem;
    // Each stored token is read for its error alone and the value is dropped. Reading stops at the
    // first failure, which is enough for the message.
    for (const AssetSource &source : saved.sources)
        if (!source.secretId.isEmpty() && storeProblem.isEmpty())
            SecretStore::read(source.secretId, &storeProblem);
    if (!storeProblem.isEmpty()) {
        d->label_problem->setText(tr("A stored token cannot be read: %1").arg(storeProblem));
        d->label_problem->show();
    }

    // The list and its tokens are captured by value, because these locals are gone by the time of
    // the click.
    connect(d->pushButton_adopt, &QPushButton::clicked, this, [this, fromEnvironment, inheritedTokens] {
        d->showEntries(fromEnvironment, inheritedTokens);
        d->dirty = true;
        // showEntries() already called changed(), but with the old dirty flag; this second call
        // turns the run buttons off.
        d->changed();
    });
    UISourceList *sources = d->sourceList.get();
    connect(sources, &UISourceList::currentChanged, this, [this] { d->showCurrent(); });
    connect(sources, &UISourceList::enabledChanged, this, [this](int index, bool enabled) {
        d->entries[index].source.enabled = enabled;
        d->dirty = true;
        d->changed();
    });
    connect(d->checkBox_blockOrigin, &QCheckBox::toggled, this, [this] {
        d->dirty = true;
        d->changed();
    });
    // The indexes follow the order of the buttons passed to UISourceList in setupUi(): folder,
    // HTTP, script.
    connect(d->sourceList->adds.at(0), &QPushButton::clicked, this, [this] { d->add(AssetSource::Folder); });
    connect(d->sourceList->adds.at(1), &QPushButton::clicked, this, [this] { d->add(AssetSource::Http); });
    connect(d->sourceList->adds.at(2), &QPushButton::clicked, this, [this] { d->add(AssetSource::Script); });
    connect(sources, &UISourceList::removeAsked, this, [this](int index) {
        // This removes the entry from the dialog alone. A stored token stays until Save, where
        // AssetSourceSetup::save() clears those that no HTTP mirror names any longer.
        d->entries.removeAt(index);
        d->dirty = true;
        d->showList();
    });
    connect(sources, &UISourceList::moveAsked, this, [this](int index, int by) { d->move(index, by); });
    connect(sources, &UISourceList::browseAsked, this, [this](int index) {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Folder mirror"), d->sourceList->location->text());
        // Cancelling the folder dialog gives an empty string, and the location stays as it was.
        if (folder.isEmpty())
            return;
        d->entries[index].source.location = folder;
        d->results.remove(d->entries.at(index).serial);
        d->dirty = true;
        d->showList();
    });
    connect(sources, &UISourceList::locationEdited, this, [this](int index, const QString &text) {
        auto &entry = d->entries[index];
        entry.source.location = text;
        d->results.remove(entry.serial); // said of the old place
        d->dirty = true;
        // showList() would set the text of the field being typed in and so move the cursor to its
        // end; this updates the shown location without a rebuild.
        d->sourceList->showTypedLocation(text);
        d->changed();
    });
    connect(d->sourceList->access, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        const int index = d->currentIndex();
        // With nothing selected there is no entry to change, and -1 must not be used as an index.
        if (index < 0)
            return;
        d->entries[index].source.access = AssetSource::Access(d->sourceList->access->currentData().toInt());
        // A result for reading says nothing about writing, so it goes when the access changes.
        d->results.remove(d->entries.at(index).serial);
        d->dirty = true;
        d->showList();
    });
    // textEdited is sent for typing and not for setText(), so refilling the field in showCurrent()
    // is not taken for a typed token.
    connect(d->lineEdit_token, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int index = d->currentIndex();
        if (index < 0)
            return;
        d->entries[index].secret = text;
        // Set for empty text too: that is how clearing the field differs from leaving a stored
        // token alone.
        d->entries[index].secretSet = true;
        d->dirty = true;
        if (QTreeWidgetItem *item = d->sourceList->tree->currentItem()) {
            // The row's text is changed directly, to keep the cursor in the token field. The tree
            // is blocked so that this change is not announced as an edit.
            const QSignalBlocker blocker(d->sourceList->tree);
            item->setText(LocationColumn, d->entries.at(index).source.location +
                                              (text.isEmpty() ? QString() : tr("  (with a token)")));
        }
        d->changed();
    });
    connect(sources, &UISourceList::testAsked, this, [this](int index) {
        const auto &entry = d->entries.at(index);
        startTest<AssetSource>(
            entry, entry.source.kind == AssetSource::Http, d->results, tr("testing…"),
            tr("the stored token cannot be read: %1"),
            [this, entry](const QString &token) { d->tester->test(entry.serial, entry.source, token); });
        d->showList();
    });
    connect(d->tester, &AssetSourceTester::tested, this, [this](int serial, const SourceTestResult &result) {
        // Answers arrive by serial and may come after the entry was edited or removed; the rows
        // are redrawn only when keepAnswer() says the answer was taken.
        if (keepAnswer(d->results, serial, result))
            d->showList();
    });
    connect(d->pushButton_downloadOnly, &QPushButton::clicked, this, [this] { d->startDownloads(false); });
    connect(d->pushButton_offline, &QPushButton::clicked, this, [this] { d->startDownloads(true); });
    connect(d->downloads, &DownloadController::finished, this,
            [this](const DownloadReport &report) { d->showReport(report); });
    // Close discards unsaved edits without asking.
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected to the button's click and not to accepted, so that saving leaves the dialog open
    // for the download runs.
    connect(d->buttonBox->button(QDialogButtonBox::Save), &QPushButton::clicked, this, [this] {
        AssetSourceList list = d->list();
        d->label_problem->hide();
        // A script that cannot run is named now, not in the middle of a build.
        const QString problem = AssetSourceSetup::listProblem(list);
        if (!problem.isEmpty()) {
            d->label_problem->setText(tr("Nothing was saved:") + QLatin1Char('\n') + problem);
            d->label_problem->show();
            return;
        }
        // Collects the typed tokens of HTTP mirrors by id; a token typed for another kind is not
        // meant for the store.
        const QHash<QString, QString> tokens = typedSecrets<AssetSource>(
            d->entries, [](const AssetSource &source) { return source.kind == AssetSource::Http; });
        // The list was built before typedSecrets() went over the entries, so the ids are copied
        // from them afterwards. save() keeps a token only if an HTTP source in the list carries
        // the same id.
        for (int i = 0; i < d->entries.size(); ++i)
            list.sources[i].secretId = d->entries.at(i).source.secretId;
        QString error;
        // On failure the entries keep their typed tokens and the dirty flag, so the user can press
        // Save again.
        if (!AssetSourceSetup::save(d->runner, list, tokens, &error)) {
            d->label_problem->setText(tr("Nothing was saved:") + QLatin1Char('\n') + error);
            d->label_problem->show();
            return;
        }
        for (auto &entry : d->entries) { // stored now: no longer typed
            entry.secret.clear();
            entry.secretSet = false;
        }
        // Cleared before showList(), whose changed() then enables the run buttons, while
        // showCurrent() shows a saved token as stored.
        d->dirty = false;
        d->showList();
        emit statusMessage(tr("Mirrors saved"));
    });
}

UIAssetSourcesDialog::~UIAssetSourcesDialog() = default;

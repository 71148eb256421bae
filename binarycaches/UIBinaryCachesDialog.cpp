/*
 * Lets the user edit the list of binary caches, test single ones and save them. The entries list
 * is the model: handlers change it first and then redraw from it, so a row's index is also its
 * entry's index. Rows are rebuilt when entries come, go or move, but patched in place while the
 * user types. Typed secrets stay apart from the ids of stored ones until Save hands both to
 * BinaryCacheSetup, which answers with saved, refused or failed. Test results are kept by an
 * entry's serial, which stays the same when rows move.
 */
#include "binarycaches/UIBinaryCachesDialog.h"

#include "binarycaches/BinaryCacheSetup.h"
#include "binarycaches/BinaryCacheTester.h"
#include "common/FixedFont.h"
#include "common/UISourceList.h"
#include "secrets/SecretStore.h"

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

QString kindText(BinaryCacheSource::Kind kind)
{
    switch (kind) {
    case BinaryCacheSource::DefaultFolder:
        return UIBinaryCachesDialog::tr("Default folder");
    case BinaryCacheSource::Folder:
        return UIBinaryCachesDialog::tr("Shared folder");
    case BinaryCacheSource::Http:
        return UIBinaryCachesDialog::tr("HTTP server");
    case BinaryCacheSource::Other:
        return UIBinaryCachesDialog::tr("Other");
    }
    return QString();
}

QString accessText(BinaryCacheSource::Access access)
{
    switch (access) {
    case BinaryCacheSource::Read:
        return UIBinaryCachesDialog::tr("read");
    case BinaryCacheSource::Write:
        return UIBinaryCachesDialog::tr("write");
    case BinaryCacheSource::ReadWrite:
        return UIBinaryCachesDialog::tr("read and write");
    }
    return QString();
}
} // namespace

// State of the dialog and the methods that redraw it. showList() draws everything, showCurrent()
// the fields of the selected row, updateValue() the preview line; a change to what an entry passes
// needs at least the last.
class UIBinaryCachesDialogPrivate
{
public:
    // The secret: an HTTP header, or an Other line whole.
    using Entry = SourceEntry<BinaryCacheSource>;

    void setupUi(QDialog *dialog);
    void showList();
    void showCurrent();
    int currentIndex() const;
    void add(BinaryCacheSource::Kind kind);
    void move(int index, int by);
    void updateValue();
    BinaryCacheSources sources() const;

    UIBinaryCachesDialog *q = nullptr;
    std::unique_ptr<UISourceList> sourceList;
    QLabel *label_intro = nullptr;
    QLineEdit *lineEdit_header = nullptr;
    QLabel *label_value = nullptr;
    QLabel *label_toolMessage = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // In the order the tool gets them. In an entry, secretSet tells whether secret counts: false
    // keeps what the store has, true with an empty secret takes it away.
    QList<Entry> entries;
    // Counts up and is never set back, so a late test answer cannot land on another entry's row.
    int nextSerial = 1;
    QStringList installedSpecs;
    BinaryCacheSetup *setup = nullptr;
    BinaryCacheTester *tester = nullptr;
    QHash<int, QString> results; // by serial
};

void UIBinaryCachesDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIBinaryCachesDialog"));
    dialog->setWindowTitle(UIBinaryCachesDialog::tr("Binary caches"));
    dialog->resize(760, 480);
    auto *layout = new QVBoxLayout(dialog);
    label_intro =
        new QLabel(UIBinaryCachesDialog::tr("Builds are restored from and stored to these caches, in this "
                                            "order, for every install, upgrade and project "
                                            "install. With no entry the tool's own defaults apply."),
                   dialog);
    label_intro->setObjectName(QStringLiteral("label_intro"));
    label_intro->setWordWrap(true);
    layout->addWidget(label_intro);

    // The order of the four buttons is relied on by index: adds.at(0) to adds.at(3) in the
    // constructor, and adds.at(0) in showCurrent().
    sourceList.reset(
        new UISourceList(dialog, layout,
                         {{"pushButton_addDefault", UIBinaryCachesDialog::tr("Add default folder")},
                          {"pushButton_addFolder", UIBinaryCachesDialog::tr("Add shared folder…")},
                          {"pushButton_addHttp", UIBinaryCachesDialog::tr("Add HTTP server")},
                          {"pushButton_addOther", UIBinaryCachesDialog::tr("Add other")}},
                         UIBinaryCachesDialog::tr("Cache")));
    // The enum value goes in as item data; showCurrent() finds the item by it and the handler of
    // activated reads it back, so neither depends on the position in the box.
    for (int a = BinaryCacheSource::Read; a <= BinaryCacheSource::ReadWrite; ++a)
        sourceList->access->addItem(accessText(BinaryCacheSource::Access(a)), a);
    lineEdit_header = new QLineEdit(dialog);
    lineEdit_header->setObjectName(QStringLiteral("lineEdit_header"));
    lineEdit_header->setEchoMode(QLineEdit::Password);
    sourceList->form->addRow(UIBinaryCachesDialog::tr("Header:"), lineEdit_header);

    label_value = new QLabel(dialog);
    label_value->setObjectName(QStringLiteral("label_value"));
    // Plain text, because locations come from the user and Qt would otherwise try to detect and
    // render markup in them.
    label_value->setTextFormat(Qt::PlainText);
    label_value->setWordWrap(true);
    label_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label_value);
    label_toolMessage = new QLabel(dialog);
    label_toolMessage->setObjectName(QStringLiteral("label_toolMessage"));
    label_toolMessage->setTextFormat(Qt::PlainText);
    label_toolMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_toolMessage->setStyleSheet(QStringLiteral("color: #ff6b6b;"));
    // The tool's caret points at a column.
    label_toolMessage->setFont(fixedWidthFont());
    label_toolMessage->hide();
    layout->addWidget(label_toolMessage);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("button_save"));
    buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("button_cancel"));
    layout->addWidget(buttonBox);
}

int UIBinaryCachesDialogPrivate::currentIndex() const
{
    return sourceList->currentIndex();
}

// Draws rows, fields and preview afresh. It refills the edit fields too, so the typing handlers do
// not call it: the cursor would jump to the end of the text.
void UIBinaryCachesDialogPrivate::showList()
{
    QList<UISourceList::Row> rows;
    for (const Entry &entry : qAsConst(entries)) {
        QString where = entry.source.kind == BinaryCacheSource::DefaultFolder
                            ? UIBinaryCachesDialog::tr("the tool's own folder")
                            : entry.source.location;
        // A typed header outranks the stored one: emptying the field drops the mark even while
        // secretId is still set.
        if (entry.source.kind == BinaryCacheSource::Http &&
            ((entry.secretSet && !entry.secret.isEmpty()) ||
             (!entry.secretSet && !entry.source.secretId.isEmpty())))
            where += UIBinaryCachesDialog::tr("  (with a header)");
        // An Other line carries its access inside the line, so that column stays empty. The serial
        // ties the row to its test result.
        rows << UISourceList::Row{
            kindText(entry.source.kind), where,
            entry.source.kind == BinaryCacheSource::Other ? QString() : accessText(entry.source.access),
            entry.source.enabled, entry.serial};
    }
    sourceList->show(rows, results);
    showCurrent();
    updateValue();
}

// Fills the fields from the selected entry, or empties and disables them when the index is
// negative. Folder then stands in as the kind, so that the switch below runs without an entry.
void UIBinaryCachesDialogPrivate::showCurrent()
{
    const int index = currentIndex();
    const bool any = index >= 0;
    const BinaryCacheSource::Kind kind = any ? entries.at(index).source.kind : BinaryCacheSource::Folder;
    // Held until the function returns, so that filling the fields is not taken for an edit by the
    // user.
    const QSignalBlocker b1(sourceList->location), b2(sourceList->access), b3(lineEdit_header);
    sourceList->location->setEnabled(any && kind != BinaryCacheSource::DefaultFolder);
    // True while the entry has just the masked form of its line in location. That form must not
    // become editable text, or an edit would save "***" as part of the line.
    const bool storedLine = any && kind == BinaryCacheSource::Other && !entries.at(index).secretSet &&
                            !entries.at(index).source.secretId.isEmpty();
    if (any && kind == BinaryCacheSource::Other)
        sourceList->location->setText(entries.at(index).secretSet ? entries.at(index).secret
                                      : storedLine                ? QString()
                                                                  : entries.at(index).source.location);
    else
        sourceList->location->setText(any ? entries.at(index).source.location : QString());
    switch (kind) {
    case BinaryCacheSource::Http:
        sourceList->location->setPlaceholderText(
            QStringLiteral("https://cache.example.com/{triplet}/{name}/{version}/{sha}.zip"));
        break;
    case BinaryCacheSource::Other:
        // A stored line may hold a key: it is not shown again, only replaced.
        sourceList->location->setPlaceholderText(
            storedLine ? UIBinaryCachesDialog::tr("%1 (stored; type to replace it)")
                             .arg(entries.at(index).source.location)
                       : QStringLiteral("x-aws,s3://bucket/prefix/,readwrite"));
        break;
    default:
        sourceList->location->setPlaceholderText(
            UIBinaryCachesDialog::tr("a folder every machine of the team can reach"));
    }
    sourceList->browse->setEnabled(any && kind == BinaryCacheSource::Folder);
    sourceList->access->setEnabled(any && kind != BinaryCacheSource::Other);
    sourceList->access->setCurrentIndex(
        any ? sourceList->access->findData(int(entries.at(index).source.access)) : -1);
    const bool http = any && kind == BinaryCacheSource::Http;
    lineEdit_header->setEnabled(http);
    // Shows back a header typed in this dialog; a stored one is merely announced by the
    // placeholder.
    lineEdit_header->setText(http && entries.at(index).secretSet ? entries.at(index).secret : QString());
    lineEdit_header->setPlaceholderText(
        http && !entries.at(index).secretSet && !entries.at(index).source.secretId.isEmpty()
            ? UIBinaryCachesDialog::tr("stored; type to replace it")
            : UIBinaryCachesDialog::tr("Authorization: Bearer <token> (optional)"));
    sourceList->enableRowButtons(int(entries.size()));
    // One default folder is enough for the list, so its button is off while an entry of that kind
    // exists.
    sourceList->adds.at(0)->setEnabled(std::none_of(entries.cbegin(), entries.cend(), [](const Entry &e) {
        return e.source.kind == BinaryCacheSource::DefaultFolder;
    }));
}

namespace {
// The tool's default folder alone, read and write, is what the tool does
// when nothing is passed: kept as nothing, so VCPKG_BINARY_SOURCES still applies.
BinaryCacheSources withoutBareDefault(const BinaryCacheSources &list)
{
    // Any departure keeps the entry: a disabled or read-only default folder asks for something
    // other than the tool's defaults and has to be passed. Disabled and alone, it gives the value
    // "clear".
    if (list.size() == 1 && list.first().kind == BinaryCacheSource::DefaultFolder && list.first().enabled &&
        list.first().access == BinaryCacheSource::ReadWrite)
        return {};
    return list;
}
} // namespace

// The list to save. Typed headers and lines are not in it, they reach save() separately; an Other
// entry has its masked form here.
BinaryCacheSources UIBinaryCachesDialogPrivate::sources() const
{
    BinaryCacheSources list;
    for (const Entry &entry : entries)
        list << entry.source;
    return withoutBareDefault(list);
}

void UIBinaryCachesDialogPrivate::updateValue()
{
    BinaryCacheSources list;
    for (const Entry &entry : qAsConst(entries)) {
        list << entry.source;
        // "typed" is never looked up: displayedBinarySourceValue() just needs a non-empty id to
        // print "***". An emptied header clears the id, in this copy alone, so the preview loses
        // the field. Other needs no such step, since its location is masked as it is typed.
        if (entry.secretSet &&
            entry.source.kind == BinaryCacheSource::Http) // shown masked, as it will be passed
            list.last().secretId = entry.secret.isEmpty() ? QString() : QStringLiteral("typed");
    }
    const QString shown = displayedBinarySourceValue(withoutBareDefault(list));
    label_value->setText(shown.isEmpty()
                             ? UIBinaryCachesDialog::tr(
                                   "Nothing is passed: the tool's defaults and VCPKG_BINARY_SOURCES apply.")
                             : QStringLiteral("VCPKG_BINARY_SOURCES=") + shown);
}

// A new HTTP or Other entry starts with a blank location and is left out of the value until
// something is typed. Cancelling the folder choice adds nothing; it just uses up a serial.
void UIBinaryCachesDialogPrivate::add(BinaryCacheSource::Kind kind)
{
    Entry entry;
    entry.source.kind = kind;
    entry.serial = nextSerial++;
    if (kind == BinaryCacheSource::Folder) {
        const QString folder =
            QFileDialog::getExistingDirectory(q, UIBinaryCachesDialog::tr("Shared folder"));
        if (folder.isEmpty())
            return;
        entry.source.location = folder;
    }
    entries.append(entry);
    // The row must exist before it can be selected, hence the redraw first.
    showList();
    sourceList->select(int(entries.size()) - 1);
    if (sourceList->location->isEnabled())
        sourceList->location->setFocus();
}

// When moveEntry() returns false there is nothing to redraw. Otherwise the selection follows the
// entry: index 2 moved by -1 is selected at 1.
void UIBinaryCachesDialogPrivate::move(int index, int by)
{
    if (!moveEntry(entries, index, by))
        return;
    showList();
    sourceList->select(index + by);
}

// The entries are loaded and drawn before the list's signals are connected, so the first fill
// cannot run the edit handlers.
UIBinaryCachesDialog::UIBinaryCachesDialog(VCPKGProcess *runner, const QStringList &installedSpecs,
                                           QWidget *parent)
    : QDialog(parent), d(new UIBinaryCachesDialogPrivate)
{
    d->q = this;
    d->installedSpecs = installedSpecs;
    d->setup = new BinaryCacheSetup(runner, this);
    d->tester = new BinaryCacheTester(this);
    d->setupUi(this);
    QHash<QString, QString> inheritedSecrets;
    const BinaryCacheSources start = BinaryCacheSetup::startingSources(inheritedSecrets);
    QString storeProblem;
    for (const BinaryCacheSource &source : start) {
        UIBinaryCachesDialogPrivate::Entry entry{source, d->nextSerial++, QString(), false};
        if (inheritedSecrets.contains(source.secretId)) {
            // From the environment: typed, as far as this dialog knows, until it is saved.
            entry.secret = inheritedSecrets.value(source.secretId);
            entry.secretSet = true;
            // That id did no more than link the entry to inheritedSecrets; left in place, it would
            // make the secret look like a stored one.
            entry.source.secretId.clear();
        } else if (!source.secretId.isEmpty() && storeProblem.isEmpty()) {
            // The value read is dropped: the call is there to learn, before anything is edited,
            // whether the store answers. After the first problem no further secret is read.
            SecretStore::read(source.secretId, &storeProblem);
        }
        d->entries.append(entry);
    }
    d->showList();
    if (!storeProblem.isEmpty()) {
        d->label_toolMessage->setText(tr("A stored secret cannot be read: %1").arg(storeProblem));
        d->label_toolMessage->show();
    }

    UISourceList *sources = d->sourceList.get();
    connect(sources, &UISourceList::currentChanged, this, [this] { d->showCurrent(); });
    connect(sources, &UISourceList::enabledChanged, this, [this](int index, bool enabled) {
        // The row already shows the new state; what has to follow is the preview.
        d->entries[index].source.enabled = enabled;
        d->updateValue();
    });
    connect(d->sourceList->adds.at(0), &QPushButton::clicked, this,
            [this] { d->add(BinaryCacheSource::DefaultFolder); });
    connect(d->sourceList->adds.at(1), &QPushButton::clicked, this,
            [this] { d->add(BinaryCacheSource::Folder); });
    connect(d->sourceList->adds.at(2), &QPushButton::clicked, this,
            [this] { d->add(BinaryCacheSource::Http); });
    connect(d->sourceList->adds.at(3), &QPushButton::clicked, this,
            [this] { d->add(BinaryCacheSource::Other); });
    connect(sources, &UISourceList::removeAsked, this, [this](int index) {
        d->entries.removeAt(index);
        d->showList();
    });
    connect(sources, &UISourceList::moveAsked, this, [this](int index, int by) { d->move(index, by); });
    connect(sources, &UISourceList::browseAsked, this, [this](int index) {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Shared folder"), d->sourceList->location->text());
        if (folder.isEmpty())
            return;
        d->entries[index].source.location = folder;
        d->results.remove(d->entries.at(index).serial);
        d->showList();
    });
    connect(sources, &UISourceList::locationEdited, this, [this](int index, const QString &text) {
        auto &entry = d->entries[index];
        if (entry.source.kind == BinaryCacheSource::Other) {
            // The line goes to the secret store; the list shows it masked.
            entry.secret = text;
            entry.secretSet = true;
            entry.source.location = maskedOtherLine(text);
        } else {
            entry.source.location = text;
        }
        d->results.remove(entry.serial); // said of the old place
        // Updates the one row and leaves the edit field alone, where showList() would reset its
        // text at each keystroke.
        d->sourceList->showTypedLocation(entry.source.location);
        d->updateValue();
    });
    connect(d->sourceList->access, QOverload<int>::of(&QComboBox::activated), this, [this] {
        const int index = d->currentIndex();
        if (index < 0)
            return;
        d->entries[index].source.access =
            BinaryCacheSource::Access(d->sourceList->access->currentData().toInt());
        d->showList();
    });
    // textEdited is not sent by setText(), so redrawing does not mark a header as typed. Once the
    // user edits, secretSet stays true: clearing the field means no header, not a return to the
    // stored one.
    connect(d->lineEdit_header, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int index = d->currentIndex();
        if (index < 0)
            return;
        d->entries[index].secret = text;
        d->entries[index].secretSet = true;
        // Set by hand to spare the field being typed in; the mark must match the one showList()
        // adds.
        if (QTreeWidgetItem *item = d->sourceList->tree->currentItem())
            item->setText(LocationColumn, d->entries.at(index).source.location +
                                              (text.isEmpty() ? QString() : tr("  (with a header)")));
        d->updateValue();
    });
    connect(sources, &UISourceList::testAsked, this, [this](int index) {
        const auto &entry = d->entries.at(index);
        // The lambda holds its own copy of entry, so later edits or a removal do not change what
        // is tested. The second argument is true for HTTP, the one kind whose test uses a header.
        startTest<BinaryCacheSource>(
            entry, entry.source.kind == BinaryCacheSource::Http, d->results, tr("testing…"),
            tr("the stored header cannot be read: %1"),
            [this, entry](const QString &header) { d->tester->test(entry.serial, entry.source, header); });
        d->showList();
    });
    connect(d->tester, &BinaryCacheTester::tested, this, [this](int serial, const SourceTestResult &result) {
        if (keepAnswer(d->results, serial, result))
            d->showList();
    });
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, [this] {
        // Collected before sources() copies the entries: save() matches secrets to entries by id,
        // so both must carry the same ids.
        const QHash<QString, QString> secrets =
            typedSecrets<BinaryCacheSource>(d->entries, [](const BinaryCacheSource &source) {
                return source.kind == BinaryCacheSource::Http || source.kind == BinaryCacheSource::Other;
            });
        d->label_toolMessage->hide();
        // Off until an answer comes, so that neither button can be pressed in between. refused and
        // failed switch them on again; saved closes the dialog.
        d->buttonBox->setEnabled(false);
        // mid(0, 1) gives one package at most, and an empty list when none is installed.
        d->setup->save(d->sources(), secrets, d->installedSpecs.mid(0, 1));
    });
    connect(d->setup, &BinaryCacheSetup::saved, this, [this](bool checked) {
        // checked being false is still a success: the list was kept without the tool having been
        // asked.
        emit statusMessage(checked ? tr("Binary caches saved; vcpkg accepted them")
                                   : tr("Binary caches saved; vcpkg checks them at the next install"));
        accept();
    });
    connect(d->setup, &BinaryCacheSetup::failed, this, [this](const QString &reason) {
        // The dialog stays open with its entries, so the user can try again without typing them
        // anew.
        d->buttonBox->setEnabled(true);
        d->label_toolMessage->setText(tr("Nothing was saved:") + QStringLiteral("\n") + reason);
        d->label_toolMessage->show();
    });
    connect(d->setup, &BinaryCacheSetup::refused, this, [this](const QString &message) {
        d->buttonBox->setEnabled(true);
        d->label_toolMessage->setText(tr("vcpkg refused this list; nothing was saved:") +
                                      QStringLiteral("\n") + message);
        d->label_toolMessage->show();
    });
}

UIBinaryCachesDialog::~UIBinaryCachesDialog() = default;

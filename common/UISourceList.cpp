/*
 * Builds the list, its buttons and the form, and turns what the user does into signals that carry
 * the row's index. It keeps no entries: the dialog changes its own data and hands the rows back
 * through show. Rows are written with the tree's signals blocked, so those writes are not
 * announced as the user's doing. Test answers are looked up by serial, which stays with an entry
 * when its index changes.
 */
#include "common/UISourceList.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where show stores the row's serial, in the item's first column.
constexpr int SerialRole = Qt::UserRole + 1;

QPushButton *button(QDialog *dialog, QBoxLayout *into, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, dialog);
    b->setObjectName(QLatin1String(name));
    // Keeps Enter in the Where field from pressing one of these buttons.
    b->setAutoDefault(false);
    into->addWidget(b);
    return b;
}
} // namespace

UISourceList::UISourceList(QDialog *dialog, QBoxLayout *layout, const QList<AddButton> &addButtons,
                           const QString &kindHeader)
{
    auto *middle = new QHBoxLayout();
    tree = new QTreeWidget(dialog);
    tree->setObjectName(QStringLiteral("treeWidget_sources"));
    tree->setRootIsDecorated(false);
    tree->setHeaderLabels({kindHeader, tr("Where"), tr("Use"), tr("Test")});
    tree->header()->setSectionResizeMode(LocationColumn, QHeaderView::Stretch);
    middle->addWidget(tree, 1);
    auto *buttons = new QVBoxLayout();
    // adds keeps the order of addButtons, so the two match by index. Their clicks are not
    // connected here; that is left to the owner of the list.
    for (const AddButton &add : addButtons)
        adds << button(dialog, buttons, add.objectName, add.text);
    remove = button(dialog, buttons, "pushButton_remove", tr("Remove"));
    up = button(dialog, buttons, "pushButton_up", tr("Up"));
    down = button(dialog, buttons, "pushButton_down", tr("Down"));
    test = button(dialog, buttons, "pushButton_test", tr("Test"));
    buttons->addStretch();
    middle->addLayout(buttons);
    layout->addLayout(middle, 1);

    form = new QFormLayout();
    auto *locationRow = new QHBoxLayout();
    location = new QLineEdit(dialog);
    location->setObjectName(QStringLiteral("lineEdit_location"));
    locationRow->addWidget(location, 1);
    browse = button(dialog, locationRow, "pushButton_browse", tr("Browse…"));
    form->addRow(tr("Where:"), locationRow);
    access = new QComboBox(dialog);
    access->setObjectName(QStringLiteral("comboBox_access"));
    form->addRow(tr("Use:"), access);
    layout->addLayout(form);

    connect(tree, &QTreeWidget::currentItemChanged, this, &UISourceList::currentChanged);
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        const int index = tree->indexOfTopLevelItem(item);
        // itemChanged comes for a change in any column, but only the first has the check box. The
        // index is -1 for an item that is not a top-level row.
        if (column == KindColumn && index >= 0)
            emit enabledChanged(index, item->checkState(KindColumn) == Qt::Checked);
    });
    // What the buttons and the Where box ask of the current row, when there is one.
    auto current = [this](QPushButton *button, auto announce) {
        connect(button, &QPushButton::clicked, this, [this, announce] {
            // Without a current row the click is dropped, so the receivers get an index of 0 or
            // more.
            if (const int index = currentIndex(); index >= 0)
                announce(index);
        });
    };
    current(remove, [this](int index) { emit removeAsked(index); });
    // The steps are those moveEntry takes as by. The ends are not checked here; moveEntry refuses
    // a step past them.
    current(up, [this](int index) { emit moveAsked(index, -1); });
    current(down, [this](int index) { emit moveAsked(index, 1); });
    current(browse, [this](int index) { emit browseAsked(index); });
    current(test, [this](int index) { emit testAsked(index); });
    // textEdited comes only from the user, so filling the field with setText when another row
    // becomes current isn't taken for an edit.
    connect(location, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const int index = currentIndex(); index >= 0)
            emit locationEdited(index, text);
    });
}

void UISourceList::showTypedLocation(const QString &where)
{
    QTreeWidgetItem *item = tree->currentItem();
    if (!item)
        return;
    // Silences the tree's own signals only; its model still tells the view, so the row is
    // repainted.
    const QSignalBlocker blocker(tree);
    item->setText(LocationColumn, where);
    // Clears just what is shown. The results belong to the caller, and the next show brings back
    // an answer that is still among them.
    item->setText(ResultColumn, QString());
}

// -1 when no row is current, which the callers here test for.
int UISourceList::currentIndex() const
{
    QTreeWidgetItem *item = tree->currentItem();
    return item ? tree->indexOfTopLevelItem(item) : -1;
}

// A change of row is announced through currentChanged, except when show calls this with the
// signals blocked.
void UISourceList::select(int index)
{
    tree->setCurrentItem(tree->topLevelItem(index));
}

// Rebuilds every row. The signals stay blocked to the end, so currentChanged doesn't come even if
// another entry is now current, and the caller has to bring its form and buttons up to date
// itself.
void UISourceList::show(const QList<Row> &rows, const QHash<int, QString> &results)
{
    // Read before clear, which leaves no current row.
    const int current = currentIndex();
    const QSignalBlocker blocker(tree);
    tree->clear();
    for (const Row &row : rows) {
        auto *item = new QTreeWidgetItem(tree);
        item->setData(KindColumn, SerialRole, row.serial);
        item->setText(KindColumn, row.kind);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(KindColumn, row.enabled ? Qt::Checked : Qt::Unchecked);
        item->setText(LocationColumn, row.where);
        item->setText(AccessColumn, row.use);
        // Empty for a serial without an answer. The tooltip repeats the text for when the column
        // is too narrow.
        item->setText(ResultColumn, results.value(row.serial));
        item->setToolTip(ResultColumn, results.value(row.serial));
    }
    tree->resizeColumnToContents(KindColumn);
    // Keeps the index, not the entry, within the new rows. With row 2 of three current and one row
    // removed, qBound(0, 2, 1) gives 1; with none current before, -1 becomes 0.
    if (!rows.isEmpty())
        select(qBound(0, current, int(rows.size()) - 1));
}

// count is the number of the dialog's entries. Of three, row 0 can only go down and row 2 only up,
// since 2 < 2 fails; with no current row all four are off.
void UISourceList::enableRowButtons(int count)
{
    const int index = currentIndex();
    remove->setEnabled(index >= 0);
    test->setEnabled(index >= 0);
    up->setEnabled(index > 0);
    down->setEnabled(index >= 0 && index < count - 1);
}

/*
 * Keeps a row's display texts in its own array and defines how rows compare. data() and setData()
 * serve display and edit text from that array and leave other roles, such as check states, to the
 * base class. The comparison asks HeaderSorting whether the user chose a column, and otherwise
 * uses rank and tool order.
 */
#include "pages/PackageTreeItem.h"

#include "formats/VersionOrder.h"
#include "pages/HeaderSorting.h"

PackageTreeItem::PackageTreeItem(const QStringList &cells, int toolOrder)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), order(toolOrder)
{
    for (int i = 0; i < textColumns && i < cells.size(); ++i)
        texts[i] = cells.at(i);
}

QVariant PackageTreeItem::data(int column, int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < textColumns)
        return texts[column];
    return QTreeWidgetItem::data(column, role);
}

void PackageTreeItem::setData(int column, int role, const QVariant &value)
{
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < textColumns) {
        const QString text = value.toString();
        // An unchanged text sends no change signal, so the view has nothing to update.
        if (texts[column] == text)
            return;
        texts[column] = text;
        emitDataChanged();
        return;
    }
    QTreeWidgetItem::setData(column, role, value);
}

bool PackageTreeItem::operator<(const QTreeWidgetItem &other) const
{
    // The cast below relies on the type number alone, so other item classes sharing a tree with
    // these rows must not use UserType.
    if (other.type() != QTreeWidgetItem::UserType)
        return QTreeWidgetItem::operator<(other);
    const auto *row = static_cast<const PackageTreeItem *>(&other);
    QTreeWidget *tree = treeWidget();
    if (tree && HeaderSorting::sortedByUser(tree)) {
        const int column = tree->sortColumn();
        const int byText = column == versionColumn
                               ? compareVersions(text(column), row->text(column))
                               : QString::compare(text(column), row->text(column), Qt::CaseInsensitive);
        if (byText != 0)
            return byText < 0;
        return order < row->order;
    }
    // A lower rank wins whatever the tool's order: rank 0 at place 900 stands before rank 2 at
    // place 3.
    if (nameRank != row->nameRank)
        return nameRank < row->nameRank;
    return order < row->order;
}

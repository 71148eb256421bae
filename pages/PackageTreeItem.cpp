#include "pages/PackageTreeItem.h"

#include "pages/HeaderSorting.h"

PackageTreeItem::PackageTreeItem(const QStringList &texts, int toolOrder)
    : QTreeWidgetItem(texts, QTreeWidgetItem::UserType)
    , order(toolOrder)
{
}

bool PackageTreeItem::operator<(const QTreeWidgetItem &other) const
{
    if (other.type() != QTreeWidgetItem::UserType)
        return QTreeWidgetItem::operator<(other);
    const auto *row = static_cast<const PackageTreeItem *>(&other);
    QTreeWidget *tree = treeWidget();
    if (tree && HeaderSorting::sortedByUser(tree)) {
        const int column = tree->sortColumn();
        const int byText = QString::compare(text(column), row->text(column), Qt::CaseInsensitive);
        if (byText != 0)
            return byText < 0;
        return order < row->order;
    }
    if (nameRank != row->nameRank)
        return nameRank < row->nameRank;
    return order < row->order;
}

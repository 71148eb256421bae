#include "pages/HeaderSorting.h"

#include <QHeaderView>
#include <QTreeWidget>

HeaderSorting::HeaderSorting(QTreeView *tree) : QObject(tree), tree(tree)
{
    QHeaderView *header = tree->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    // Our own record of the choice: the header flips its indicator by itself
    // before it says which section was clicked.
    connect(header, &QHeaderView::sectionClicked, this, [this, header](int clicked) {
        if (sortedByUser(this->tree) && clicked == column && order == Qt::DescendingOrder) {
            // Third click: back to the tool's order.
            header->setSortIndicatorShown(false);
            apply();
            return;
        }
        order = sortedByUser(this->tree) && clicked == column ? Qt::DescendingOrder : Qt::AscendingOrder;
        column = clicked;
        header->setSortIndicatorShown(true);
        apply();
    });
}

bool HeaderSorting::sortedByUser(const QTreeView *tree)
{
    // The indicator shows exactly while the user's choice holds; asked once per comparison.
    return tree->header()->isSortIndicatorShown();
}

void HeaderSorting::reset()
{
    tree->header()->setSortIndicatorShown(false);
}

void HeaderSorting::apply()
{
    const bool chosen = sortedByUser(tree);
    if (auto *widget = qobject_cast<QTreeWidget *>(tree))
        // Its rows compare themselves: by the chosen column, or by rank, then the tool's order.
        widget->sortItems(chosen ? column : 0, chosen ? order : Qt::AscendingOrder);
    else
        tree->model()->sort(chosen ? column : -1, order); // -1: the model's own order, as Qt's models take it
}

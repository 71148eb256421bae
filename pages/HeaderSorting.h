#pragma once

#include <QObject>

class QTreeView;

// Sorting a package list by its header: a click sorts by that column, a
// second click the other way round, a third back to the tool's own order.
class HeaderSorting : public QObject
{
    Q_OBJECT
public:
    explicit HeaderSorting(QTreeView *tree);

    // The user chose a column (otherwise the rows stand in the tool's order).
    static bool sortedByUser(const QTreeView *tree);
    // Sorts again as chosen, after new rows or new ranks.
    void apply();
    // The tool's order, whatever a restored header layout says.
    void reset();

private:
    QTreeView *tree;
    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;
};

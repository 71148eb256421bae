#pragma once

#include <QTreeWidgetItem>

// A row of a package list that knows its place in the tool's own order and
// how well its name answers the filter, so that the list can be sorted by a
// column the user clicked, or back to the tool's order with the best names first.
class PackageTreeItem : public QTreeWidgetItem
{
public:
    PackageTreeItem(const QStringList &texts, int toolOrder);

    int toolOrder() const { return order; }
    int rank() const { return nameRank; }
    void setRank(int rank) { nameRank = rank; }

    bool operator<(const QTreeWidgetItem &other) const override;

private:
    int order;
    int nameRank = 2;
};

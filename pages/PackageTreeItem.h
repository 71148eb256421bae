#pragma once

#include <QTreeWidgetItem>

// A row of a package list that knows its place in the tool's own order and
// how well its name answers the filter, so that the list can be sorted by a
// column the user clicked, or back to the tool's order with the best names first.
// Its texts are plain strings of its own rather than the base's list of
// values per column: tens of thousands of rows fill and weigh far less.
class PackageTreeItem : public QTreeWidgetItem
{
public:
    PackageTreeItem(const QStringList &texts, int toolOrder);

    int toolOrder() const { return order; }
    int rank() const { return nameRank; }
    void setRank(int rank) { nameRank = rank; }

    bool operator<(const QTreeWidgetItem &other) const override;
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

    static constexpr int textColumns = 4;
    // Sorted as versions are read, not as text.
    static constexpr int versionColumn = 1;

private:
    QString texts[textColumns];
    int order;
    int nameRank = 2;
};

#pragma once

#include <QString>
#include <QStringList>

#include <unordered_map>

class QTreeWidget;
class QTreeWidgetItem;

// Filters a tree as the ports are filtered: a row stays when its name or description (the
// first and last column) holds every word, in any case; with it its children, and the rows
// above it. Typing on only narrows: what the words before hid is not matched again.
class TreeFilter
{
public:
    // Gives how many rows the user ticks are shown (the packages or triplets).
    int apply(QTreeWidget *tree, const QString &text);
    // The tree was filled anew: every row is matched on the next apply.
    void listChanged();
    // Whether the last apply hid the row; asking the item is a search of the whole list.
    bool hides(const QTreeWidgetItem *item) const;

    // What is matched of a row, kept as the row was first seen, and how the filter left it.
    struct Row
    {
        QString name;
        QString description;
        bool tickable = false;
        bool heading = false; // no check box of its own, only rows under it
        bool hidden = false;
    };
    using Rows = std::unordered_map<const QTreeWidgetItem *, Row>;

private:
    QStringList last;
    // Node-based: a row held while its children are added stays where it is.
    Rows rows;
};
// How many rows the user ticks the tree has, shown or not.
int checkableRows(const QTreeWidget *tree);

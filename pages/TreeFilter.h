#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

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

private:
    QStringList last;
    QHash<const QTreeWidgetItem *, bool> hidden;
};
// How many rows the user ticks the tree has, shown or not.
int checkableRows(const QTreeWidget *tree);

#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <unordered_map>

class QObject;
class QTreeWidget;
class QTreeWidgetItem;

// Filters a tree as the ports are filtered: a row stays when its name or description (the
// first and last column) holds every word, in any case; with it its children, and the rows
// above it. Typing on only narrows: what the words before hid is not matched again.
// What is shown is known at once; the view is told in slices, one per turn of the event loop,
// as telling it of tens of thousands of rows takes longer than a frame.
class TreeFilter
{
public:
    TreeFilter();
    ~TreeFilter();

    // Gives how many rows the user ticks are shown (the packages or triplets).
    int apply(QTreeWidget *tree, const QString &text);
    // The tree was filled anew: every row is matched on the next apply.
    void listChanged();
    // Whether the last apply hid the row (the view may not have been told yet); asking the item
    // is a search of the whole list.
    bool hides(const QTreeWidgetItem *item) const;
    // Whether the view has been told all the last apply changed.
    bool settled() const { return queue.empty(); }

    // What is matched of a row, kept as the row was first seen, and how the filter left it.
    struct Row
    {
        QString name;
        QString description;
        bool tickable = false;
        bool heading = false; // no check box of its own, only rows under it
        bool hidden = false;  // as the last apply left it
        bool told = false;    // whether the view hides it
        bool queued = false;
    };
    using Rows = std::unordered_map<const QTreeWidgetItem *, Row>;
    // A row the view is yet to be told of, by its place: valid until the model's rows change. Before
    // a sort the rest is told; when rows come or go, it is found anew after.
    struct Change
    {
        Row *row;
        int position;
        QModelIndex parent;
    };
    static constexpr int changesPerSlice = 10000;

private:
    void watch(QTreeWidget *tree);
    void tell(int count);
    void tellLater();
    void tellUntold();
    void forget(const QModelIndex &parent, int first, int last);

    QStringList last;
    // Node-based: a row held while its children are added stays where it is.
    Rows rows;
    std::deque<Change> queue;
    QTreeWidget *watched = nullptr;
    bool sliceAhead = false;          // a slice is posted
    int untold = 0;                   // rows whose change was dropped as rows came or went
    std::unique_ptr<QObject> context; // the slices to come go with the filter
};
// How many rows the user ticks the tree has, shown or not.
int checkableRows(const QTreeWidget *tree);

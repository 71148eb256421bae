#include "pages/TreeFilter.h"

#include "pages/WordFilter.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {
// A row the user ticks: a check box that is theirs (a feature's follows its port's).
bool tickable(const QTreeWidgetItem *item)
{
    return (item->flags() & Qt::ItemIsUserCheckable) && item->data(0, Qt::CheckStateRole).isValid();
}

// The row as the filter keeps it: its texts read once, as reading an item's text is a variant's copy.
TreeFilter::Row &rowOf(TreeFilter::Rows &rows, const QTreeWidgetItem *item)
{
    const auto [found, added] = rows.try_emplace(item);
    if (added) {
        found->second.name = item->text(0);
        if (item->columnCount() > 1)
            found->second.description = item->text(item->columnCount() - 1);
        found->second.tickable = tickable(item);
        found->second.heading = !item->data(0, Qt::CheckStateRole).isValid() && item->childCount() > 0;
    }
    return found->second;
}

struct Pass
{
    QTreeWidget *tree;
    const QStringList &words;
    bool narrower;          // a row hidden by the words before stays hidden: it is not matched again
    TreeFilter::Rows &rows; // as this filter left each row: asking the view is slow
    std::deque<TreeFilter::Change> &queue;
    int tickedShown = 0;

    void setHidden(TreeFilter::Row &state, int row, const QModelIndex &parent, bool hide)
    {
        state.hidden = hide;
        if (state.told != hide && !state.queued) {
            state.queued = true;
            queue.push_back({&state, row, parent});
        }
    }

    // Whether the row stays: it matches (then all below it stays) or something below it does. By row
    // and parent index, as the view keeps them: an item asked for its own place is looked up each time.
    bool apply(QTreeWidgetItem *item, int row, const QModelIndex &parent, bool parentMatched)
    {
        TreeFilter::Row &state = rowOf(rows, item);
        if (narrower && state.hidden)
            return false;
        const bool self = parentMatched || matchesAllWords(state.name, state.description, words);
        bool below = false;
        if (item->childCount() > 0) {
            const QModelIndex index = tree->model()->index(row, 0, parent);
            for (int i = 0; i < item->childCount(); ++i)
                below = apply(item->child(i), i, index, self) || below;
            if (below && !self && !tree->isExpanded(index))
                tree->expand(index);
        }
        const bool shown = self || below;
        // Each change is the view's work: only what changes is told.
        setHidden(state, row, parent, !shown);
        if (shown && state.tickable)
            ++tickedShown;
        return shown;
    }
};
} // namespace

TreeFilter::TreeFilter() = default;

TreeFilter::~TreeFilter() = default;

void TreeFilter::watch(QTreeWidget *tree)
{
    if (watched == tree)
        return;
    listChanged();
    context.reset(new QObject); // what was connected to another tree goes, and its slices
    sliceAhead = false;
    watched = tree;
    QAbstractItemModel *model = tree->model();
    QObject *on = context.get();
    // The places kept are the model's as they are. A sort keeps the rows: the rest is told before it.
    // Rows that come or go move the places: what was not told yet is told after, found anew.
    QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, on,
                     [this] { tell(int(queue.size())); });
    const auto drop = [this] {
        for (const Change &change : queue) {
            change.row->queued = false;
            if (change.row->told != change.row->hidden)
                ++untold;
        }
        queue.clear();
    };
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, on, drop);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, on,
                     [this, drop](const QModelIndex &parent, int first, int last) {
                         drop();
                         forget(parent, first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, on, drop);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, on, [this] { tellUntold(); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, on, [this] { tellUntold(); });
    QObject::connect(model, &QAbstractItemModel::rowsMoved, on, [this] { tellUntold(); });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, on, [this] { listChanged(); });
}

// The rows about to go, with all below them: another item made where one of them was is not taken for it.
void TreeFilter::forget(const QModelIndex &parent, int first, int last)
{
    const std::function<QTreeWidgetItem *(const QModelIndex &)> itemAt = [&](const QModelIndex &index) {
        return index.isValid() ? itemAt(index.parent())->child(index.row()) : watched->invisibleRootItem();
    };
    const std::function<void(QTreeWidgetItem *)> erase = [&](QTreeWidgetItem *item) {
        for (int i = 0; i < item->childCount(); ++i)
            erase(item->child(i));
        rows.erase(item);
    };
    QTreeWidgetItem *above = itemAt(parent);
    for (int i = first; i <= last && i < above->childCount(); ++i)
        erase(above->child(i));
}

void TreeFilter::tellUntold()
{
    if (untold == 0)
        return;
    const std::function<void(QTreeWidgetItem *, const QModelIndex &)> walk = [&](QTreeWidgetItem *parent,
                                                                                 const QModelIndex &index) {
        for (int i = 0; i < parent->childCount() && untold > 0; ++i) {
            QTreeWidgetItem *item = parent->child(i);
            const auto found = rows.find(item);
            if (found != rows.end() && found->second.told != found->second.hidden) {
                found->second.told = found->second.hidden;
                watched->setRowHidden(i, index, found->second.hidden);
                --untold;
            }
            if (item->childCount() > 0)
                walk(item, watched->model()->index(i, 0, index));
        }
    };
    walk(watched->invisibleRootItem(), QModelIndex());
    untold = 0; // what is left are rows that went
}

void TreeFilter::tell(int count)
{
    if (queue.empty())
        return;
    watched->model()->index(0, 0); // a sort the model holds back happens now, while the places are right
    for (; count > 0 && !queue.empty(); --count) {
        const Change change = queue.front();
        queue.pop_front();
        Row &row = *change.row;
        row.queued = false;
        if (row.told != row.hidden) {
            row.told = row.hidden;
            watched->setRowHidden(change.position, change.parent, row.hidden);
        }
    }
}

void TreeFilter::tellLater()
{
    if (queue.empty() || sliceAhead)
        return;
    sliceAhead = true;
    QMetaObject::invokeMethod(
        context.get(),
        [this] {
            sliceAhead = false;
            tell(changesPerSlice);
            tellLater();
        },
        Qt::QueuedConnection);
}

int TreeFilter::apply(QTreeWidget *tree, const QString &text)
{
    watch(tree);
    const QStringList words = filterWords(text);
    Pass pass{tree, words, !last.isEmpty() && narrowsFilter(words, last), rows, queue};
    last = words;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        // A heading shows while anything under it does.
        TreeFilter::Row &state = rowOf(rows, top);
        if (!state.heading) {
            pass.apply(top, i, QModelIndex(), false);
            continue;
        }
        const QModelIndex index = tree->model()->index(i, 0);
        bool any = false;
        for (int c = 0; c < top->childCount(); ++c)
            any = pass.apply(top->child(c), c, index, false) || any;
        pass.setHidden(state, i, QModelIndex(), !any);
    }
    if (!sliceAhead) // else the next slice tells the new changes too
        tell(changesPerSlice);
    tellLater();
    return pass.tickedShown;
}

void TreeFilter::listChanged()
{
    last.clear();
    queue.clear(); // before the rows it points into
    untold = 0;
    rows.clear();
}

bool TreeFilter::hides(const QTreeWidgetItem *item) const
{
    const auto found = rows.find(item);
    return found != rows.end() && found->second.hidden;
}

int checkableRows(const QTreeWidget *tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        if (tickable(*it))
            ++count;
    return count;
}

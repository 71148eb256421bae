#include "pages/TreeFilter.h"

#include "pages/WordFilter.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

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
    int tickedShown = 0;

    void setHidden(TreeFilter::Row &state, int row, const QModelIndex &parent, bool hide)
    {
        if (state.hidden == hide)
            return;
        state.hidden = hide;
        tree->setRowHidden(row, parent, hide);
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

int TreeFilter::apply(QTreeWidget *tree, const QString &text)
{
    const QStringList words = filterWords(text);
    Pass pass{tree, words, !last.isEmpty() && narrowsFilter(words, last), rows};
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
    return pass.tickedShown;
}

void TreeFilter::listChanged()
{
    last.clear();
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

#include "pages/TreeFilter.h"

#include "pages/WordFilter.h"

#include <QHash>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// A row the user ticks: a check box that is theirs (a feature's follows its port's).
bool tickable(const QTreeWidgetItem *item)
{
    return (item->flags() & Qt::ItemIsUserCheckable) && item->data(0, Qt::CheckStateRole).isValid();
}

bool matches(const QTreeWidgetItem *item, const QStringList &words)
{
    const QString name = item->text(0);
    const QString description = item->columnCount() > 1 ? item->text(item->columnCount() - 1) : QString();
    return matchesAllWords(name, description, words);
}

struct Pass
{
    QTreeWidget *tree;
    const QStringList &words;
    bool narrower; // a row hidden by the words before stays hidden: it is not matched again
    QHash<const QTreeWidgetItem *, bool> &hidden; // as this filter left each row: asking the view is slow
    int tickedShown = 0;

    bool isHidden(const QTreeWidgetItem *item) const { return hidden.value(item, false); }
    void setHidden(QTreeWidgetItem *item, int row, const QModelIndex &parent, bool hide)
    {
        if (isHidden(item) == hide)
            return;
        hidden.insert(item, hide);
        tree->setRowHidden(row, parent, hide);
    }

    // Whether the row stays: it matches (then all below it stays) or something below it does. By row
    // and parent index, as the view keeps them: an item asked for its own place is looked up each time.
    bool apply(QTreeWidgetItem *item, int row, const QModelIndex &parent, bool parentMatched)
    {
        if (narrower && isHidden(item))
            return false;
        const bool self = parentMatched || matches(item, words);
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
        setHidden(item, row, parent, !shown);
        if (shown && tickable(item))
            ++tickedShown;
        return shown;
    }
};
} // namespace

int TreeFilter::apply(QTreeWidget *tree, const QString &text)
{
    const QStringList words = filterWords(text);
    Pass pass{tree, words, !last.isEmpty() && narrowsFilter(words, last), hidden};
    last = words;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        // A heading that is only a heading (no check box) shows while anything under it does.
        const bool heading = !top->data(0, Qt::CheckStateRole).isValid() && top->childCount() > 0;
        if (!heading) {
            pass.apply(top, i, QModelIndex(), false);
            continue;
        }
        const QModelIndex index = tree->model()->index(i, 0);
        bool any = false;
        for (int c = 0; c < top->childCount(); ++c)
            any = pass.apply(top->child(c), c, index, false) || any;
        pass.setHidden(top, i, QModelIndex(), !any);
    }
    return pass.tickedShown;
}

void TreeFilter::listChanged()
{
    last.clear();
    hidden.clear();
}

int checkableRows(const QTreeWidget *tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        if (tickable(*it))
            ++count;
    return count;
}

#include "pages/TreeFilter.h"

#include "pages/WordFilter.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// A row the user ticks: a check box that is theirs (a feature's follows its port's).
bool tickable(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::CheckStateRole).isValid() && (item->flags() & Qt::ItemIsUserCheckable);
}

bool matches(const QTreeWidgetItem *item, const QStringList &words)
{
    const QString name = item->text(0);
    const QString description = item->columnCount() > 1 ? item->text(item->columnCount() - 1) : QString();
    return matchesAllWords(name, description, words);
}

// Whether the item stays: it matches (then all below it stays) or something below it does.
bool apply(QTreeWidgetItem *item, const QStringList &words, bool parentMatched)
{
    const bool self = parentMatched || matches(item, words);
    bool below = false;
    for (int i = 0; i < item->childCount(); ++i)
        below = apply(item->child(i), words, self) || below;
    const bool shown = self || below;
    item->setHidden(!shown);
    if (below && !self)
        item->setExpanded(true);
    return shown;
}

bool hiddenAbove(const QTreeWidgetItem *item)
{
    for (; item; item = item->parent())
        if (item->isHidden())
            return true;
    return false;
}
} // namespace

int filterTree(QTreeWidget *tree, const QString &text)
{
    const QStringList words = filterWords(text);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        // A heading that is only a heading (no check box) shows while anything under it does.
        const bool heading = !top->data(0, Qt::CheckStateRole).isValid() && top->childCount() > 0;
        if (heading) {
            bool any = false;
            for (int c = 0; c < top->childCount(); ++c)
                any = apply(top->child(c), words, false) || any;
            top->setHidden(!any);
        } else {
            apply(top, words, false);
        }
    }
    int shown = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (tickable(*it) && !hiddenAbove(*it))
            ++shown;
    return shown;
}

int checkableRows(const QTreeWidget *tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        if (tickable(*it))
            ++count;
    return count;
}

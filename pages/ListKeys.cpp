/*
 * Adds keyboard handling to a list view without subclassing it. The constructor installs an event
 * filter on the view and, when there is a filter field, a page-wide Find shortcut; key presses
 * then tick rows, move the focus or run the page's callbacks. What is not handled goes on to the
 * view.
 */
#include "pages/ListKeys.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

ListKeys::ListKeys(QAbstractItemView *view, QWidget *page, QLineEdit *filter)
    : QObject(view), view(view), filter(filter)
{
    view->installEventFilter(this);
    if (filter) {
        auto *find = new QShortcut(QKeySequence::Find, page);
        // Active only while the focus is in the page or one of its children, so several pages can
        // each have their own Find shortcut.
        find->setContext(Qt::WidgetWithChildrenShortcut);
        connect(find, &QShortcut::activated, filter, [this] { goToFilter(); });
    }
}

void ListKeys::goToFilter()
{
    filter->setFocus(Qt::ShortcutFocusReason);
    filter->selectAll();
}

void ListKeys::toggleSelected(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    QModelIndexList rows;
    // The selection holds one index per cell; keeping column 0 counts each row once.
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        if (index.column() == 0)
            rows << index;
    if (rows.isEmpty() && view->currentIndex().isValid())
        rows << view->currentIndex().siblingAtColumn(0);
    QModelIndexList tickable;
    // Decided over all rows before any is written: one ticked and one unticked row both end
    // ticked, and a second press unticks both.
    bool allTicked = true;
    for (const QModelIndex &index : qAsConst(rows)) {
        if (!(model->flags(index) & Qt::ItemIsUserCheckable))
            continue;
        tickable << index;
        allTicked = allTicked && index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    for (const QModelIndex &index : qAsConst(tickable))
        model->setData(index, allTicked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool ListKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy) && copyText) {
        const QString text = copyText();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        // Consumed even when there is nothing to copy: the clipboard keeps its content and the
        // view's own copy does not run.
        return true;
    }
    // The page's shortcut takes it first; a key sent to the list itself comes here.
    if (key->matches(QKeySequence::Find) && filter) {
        goToFilter();
        return true;
    }
    // The numeric pad's Enter carries KeypadModifier, so that one is let through; Shift+Space and
    // the like stay with the view.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Space:
        toggleSelected(view);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onEnter) {
            onEnter();
            return true;
        }
        break;
    case Qt::Key_Delete:
        if (onDelete) {
            onDelete();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

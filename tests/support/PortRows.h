#pragma once

// The available page's list as a test drives it: rows by name, their boxes,
// whether the filter shows them. A row the filter leaves out is not in the view.
#include "pages/UIAvailablePackages.h"

#include <QAbstractItemModel>
#include <QTreeView>

class PortRows
{
public:
    // The page, or a window holding it.
    explicit PortRows(QWidget *pageOrWindow) : view(listIn(pageOrWindow)) {}

    QTreeView *tree() const { return view; }
    QAbstractItemModel *model() const { return view->model(); }
    int count() const { return model()->rowCount(); }

    // The shown row of that name, in the name column; invalid when not shown.
    QModelIndex row(const QString &name) const
    {
        const QModelIndexList found =
            model()->match(model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.value(0);
    }
    bool shown(const QString &name) const { return row(name).isValid(); }
    QString text(const QString &name, int column) const
    {
        return row(name).siblingAtColumn(column).data().toString();
    }
    QString nameAt(int row) const { return textAt(row, 0); }
    QString textAt(int row, int column) const { return model()->index(row, column).data().toString(); }
    Qt::CheckState checkAt(int row) const
    {
        return Qt::CheckState(model()->index(row, 0).data(Qt::CheckStateRole).toInt());
    }
    // The ticked rows shown, in order.
    QStringList checkedNames() const
    {
        QStringList ticked;
        for (int i = 0; i < count(); ++i)
            if (checkAt(i) == Qt::Checked)
                ticked << nameAt(i);
        return ticked;
    }
    QString header(int column) const { return model()->headerData(column, Qt::Horizontal).toString(); }
    QStringList names() const
    {
        QStringList all;
        for (int i = 0; i < count(); ++i)
            all << nameAt(i);
        return all;
    }
    Qt::CheckState check(const QString &name) const
    {
        return Qt::CheckState(row(name).data(Qt::CheckStateRole).toInt());
    }
    bool setCheck(const QString &name, Qt::CheckState state) const
    {
        return model()->setData(row(name), state, Qt::CheckStateRole);
    }
    void select(const QString &name) const { view->setCurrentIndex(row(name)); }
    QString current() const { return view->currentIndex().siblingAtColumn(0).data().toString(); }

private:
    static QTreeView *listIn(QWidget *widget)
    {
        auto *page = qobject_cast<UIAvailablePackages *>(widget);
        if (!page)
            page = widget->findChild<UIAvailablePackages *>();
        return page->findChild<QTreeView *>(QStringLiteral("treeWidget"));
    }

    QTreeView *view;
};

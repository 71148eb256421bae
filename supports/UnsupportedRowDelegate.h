#pragma once

#include <QStyledItemDelegate>

// Draws the rows of ports the chosen triplet cannot build as disabled text, as a list greys
// what cannot be chosen; they stay tickable (the plan asks before it allows them).
class UnsupportedRowDelegate : public QStyledItemDelegate
{
public:
    // role: the model's role that is true on such rows.
    UnsupportedRowDelegate(int role, QObject *parent);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int role;
};

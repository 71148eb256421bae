#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;
class QLineEdit;
class QWidget;

// The keys of a package list, as people know them from other package windows: Space ticks the
// selected rows (or unticks them when all are ticked), Enter and Delete do what the page asks,
// Ctrl+C copies what the page gives for the selection. Ctrl+F anywhere on the page goes to its
// filter.
class ListKeys : public QObject
{
    Q_OBJECT
public:
    ListKeys(QAbstractItemView *view, QWidget *page, QLineEdit *filter);

    std::function<void()> onEnter;
    std::function<void()> onDelete;
    std::function<QString()> copyText;

    // Ticks every selected row that has a check box, or unticks them all when all are ticked.
    static void toggleSelected(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToFilter();

    QAbstractItemView *view;
    QLineEdit *filter;
};

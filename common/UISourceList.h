#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QBoxLayout;
class QComboBox;
class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The ordered list the binary caches and the mirrors are edited in: a tree (what, where, use,
// the last Test's answer), beside it the kinds' Add buttons, Remove, Up, Down and Test, and
// under it a form with the Where: row (a line edit and Browse…) and the Use: box, to which
// the dialog adds its own rows. The dialog keeps the entries; the list shows the rows it is
// handed and says which one is current.
class UISourceList
{
public:
    enum Column { KindColumn, LocationColumn, AccessColumn, ResultColumn };
    struct Row
    {
        QString kind;
        QString where;
        QString use;
        bool enabled = true;
        int serial = 0;
    };
    struct AddButton
    {
        const char *objectName;
        QString text;
    };
    // In the dialog's own words (its translation context).
    struct Texts
    {
        QStringList headers; // the four columns'
        QString remove, up, down, test;
        QString where, use, browse;
    };

    // Builds into layout: the list and its buttons, then the form.
    UISourceList(QDialog *dialog, QBoxLayout *layout, const QList<AddButton> &adds, const Texts &texts);

    int currentIndex() const;
    void select(int index);
    // The rows in order, each with its last Test answer; the current row stays where it was.
    void show(const QList<Row> &rows, const QHash<int, QString> &results);
    // Remove, Test, Up and Down as the current row of count allows.
    void enableRowButtons(int count);

    QTreeWidget *tree = nullptr;
    QList<QPushButton *> adds;
    QPushButton *remove = nullptr;
    QPushButton *up = nullptr;
    QPushButton *down = nullptr;
    QPushButton *test = nullptr;
    QLineEdit *location = nullptr;
    QPushButton *browse = nullptr;
    QComboBox *access = nullptr;
    QFormLayout *form = nullptr;
};

// An entry of the list moved by one place up (by -1) or down (by 1); false when it cannot go.
template <typename Entry> bool moveEntry(QList<Entry> &entries, int index, int by)
{
    if (index < 0 || index + by < 0 || index + by >= entries.size())
        return false;
    entries.move(index, index + by);
    return true;
}

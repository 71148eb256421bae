#pragma once

#include "formats/SearchOutputParser.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>

// The ports of `search` as a flat list: name (a check box), version,
// description and the installed mark. The rows keep the tool's lines
// themselves; the filter's words leave out the rows that do not hold them,
// and the rows shown are only a list of row numbers, so a keystroke over
// tens of thousands of ports moves no row. Unsorted (column -1) the rows
// stand in the tool's order, names that answer the words best first.
class PortListModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, VersionColumn, DescriptionColumn, InstalledColumn, ColumnCount };
    // True on the rows of ports the chosen triplet cannot build.
    static constexpr int UnsupportedRole = Qt::UserRole + 1;

    explicit PortListModel(QObject *parent = nullptr);
    ~PortListModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // By a column's text, or with column -1 back to the tool's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // A new list: every row unticked and unmarked, shown until filtered again.
    void setSearchOutput(const QStringList &lines);
    // The same, the lines scanned already.
    void setSearchOutput(const QStringList &lines, const QVector<SearchLineFields> &scanned);
    // Rows in all, shown or not.
    int portCount() const;
    // The row of that name while it is shown, otherwise an invalid index.
    QModelIndex indexOf(const QString &name) const;
    QString nameAt(const QModelIndex &index) const;

    // Shows the rows whose name or description holds every word of the text;
    // gives how many are shown.
    int filter(const QString &text);

    // Where a description the tool cut is made whole (name, shown text → text);
    // asked only for rows drawn, once each.
    void setDescriptionSource(std::function<QString(const QString &name, const QString &shown)> source);

    // The installed marks by row name; rows not named are unmarked.
    void setInstalledMarks(const QHash<QString, QString> &marks);
    QStringList installedMarkTexts() const { return installed.values(); }

    // The ports the chosen triplet cannot build, by port name, with why (their rows' tooltip);
    // a feature row follows its port. While hidden, their rows are left out as the filter's are.
    void setUnsupported(const QHash<QString, QString> &reasons);
    void setHideUnsupported(bool hide);
    // Why the row's port cannot be built, or nothing.
    QString unsupportedReason(const QString &name) const;

    // Names in the order shown, hidden rows included: ticked ones, or all.
    QStringList checkedNames() const;
    // The ticked rows the filter hides now, in the order shown.
    QStringList hiddenCheckedNames() const;
    // Shows only the ticked rows (as the words let them through), or every row again. A row
    // unticked meanwhile stays until the filter changes, so it does not vanish under the pointer.
    void setTickedOnly(bool only);
    bool tickedOnly() const { return onlyTicked; }
    QStringList names() const;
    int checkedCount() const { return ticked; }
    void uncheck(const QSet<QString> &names);
    void uncheckAll();

signals:
    void checkedCountChanged(int count);

private:
    struct Row
    {
        QString line; // shared with the tool's output
        int nameLength = 0;
        int versionStart = 0;
        int versionLength = 0;
        int descriptionStart = 0;
        int descriptionLength = 0;
        qint8 rank = 2;
        bool checked = false;
        bool hidden = false;
        QStringView name() const { return QStringView(line).left(nameLength); }
        QStringView version() const { return QStringView(line).mid(versionStart, versionLength); }
        QStringView description() const { return QStringView(line).mid(descriptionStart, descriptionLength); }
    };

    QString text(const Row &row, int column) const;
    // Orders all rows as sorted now and takes the shown ones, keeping the
    // persistent indexes (the current row) on their rows.
    void arrange(bool resort);
    void sortAll();
    void setChecked(int row, bool checked);

    QVector<Row> rows;             // by the tool's order
    QVector<int> order;            // every row, in the order shown
    QVector<int> shown;            // the rows shown, in that order
    QHash<int, QString> installed; // row → its mark
    std::function<QString(const QString &, const QString &)> descriptionSource;
    mutable QHash<int, QString> wholeDescriptions; // row → as the source gave it
    QStringList filteredBy;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int ticked = 0;
    bool onlyTicked = false;
    bool hideUnsupported = false;
    QHash<int, QString> unsupported; // row → why its port cannot be built
    QVariant headers[ColumnCount];
    QVariant headerTips[ColumnCount];
};

/*
 * Holds the tool's search lines as a flat table that can be filtered, sorted and ticked. Three
 * lists work together: rows keeps the ports as the tool gave them, order is a sorted permutation
 * of their positions, and shown is the part of order the view sees. A view row is therefore looked
 * up through shown before rows or the maps of marks are read. Sorting, filtering and the hiding
 * switches meet in arrange(), which rebuilds shown and moves persistent indexes along; new search
 * output resets the model instead.
 */
#include "pages/PortListModel.h"

#include "formats/SearchOutputParser.h"
#include "formats/VersionOrder.h"
#include "pages/WordFilter.h"

#include <algorithm>

PortListModel::PortListModel(QObject *parent) : QAbstractItemModel(parent) {}

PortListModel::~PortListModel() = default;

QModelIndex PortListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= shown.size() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex PortListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int PortListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

int PortListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QString PortListModel::text(const Row &row, int column) const
{
    switch (column) {
    case NameColumn:
        return row.name().toString();
    case VersionColumn:
        return row.version().toString();
    case DescriptionColumn:
        return row.description().toString();
    default:
        return QString();
    }
}

QVariant PortListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= shown.size())
        return QVariant();
    // The maps for installed versions, reasons and descriptions are keyed by this position in
    // rows, so sorting and filtering leave them valid.
    const int at = shown.at(index.row());
    const Row &row = rows.at(at);
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (index.column() == InstalledColumn)
            return installed.value(at);
        if (index.column() == DescriptionColumn && descriptionSource &&
            row.description().endsWith(QLatin1String("..."))) {
            // A shortened description is completed when a view first asks for it, then kept, even
            // if the source returned an empty text. Sorting and filtering go on using the text
            // from the search line.
            auto found = wholeDescriptions.constFind(at);
            if (found == wholeDescriptions.constEnd())
                found = wholeDescriptions.insert(
                    at, descriptionSource(row.name().toString(), row.description().toString()));
            return *found;
        }
        return text(row, index.column());
    }
    if (role == Qt::CheckStateRole && index.column() == NameColumn)
        return row.checked ? Qt::Checked : Qt::Unchecked;
    if (role == UnsupportedRole)
        return unsupported.contains(at);
    if (role == Qt::ToolTipRole && index.column() != DescriptionColumn) {
        const auto found = unsupported.constFind(at);
        if (found != unsupported.constEnd())
            return *found;
    }
    return QVariant();
}

bool PortListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != NameColumn ||
        index.row() >= shown.size())
        return false;
    // Does not rearrange the list: with ticked-only on, a row just unticked stays visible until
    // the next arrange().
    setChecked(shown.at(index.row()), value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags PortListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == NameColumn ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant PortListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return headers[section];
    if (role == Qt::ToolTipRole)
        return headerTips[section];
    return QVariant();
}

bool PortListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        headers[section] = value;
    else if (role == Qt::ToolTipRole)
        headerTips[section] = value;
    else
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void PortListModel::sort(int column, Qt::SortOrder order)
{
    // Any column out of range means the tool's order; HeaderSorting passes -1 for that.
    sortColumn = column >= 0 && column < ColumnCount ? column : -1;
    sortOrder = order;
    arrange(true);
}

void PortListModel::sortAll()
{
    order.resize(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        order[i] = i;
    // sortOrder plays no part here, and the stable sort keeps ports of equal rank in the order
    // they have in rows.
    if (sortColumn < 0) {
        // The best names first; otherwise the tool's order.
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return rows.at(a).rank < rows.at(b).rank; });
        return;
    }
    const auto less = [this](int a, int b) {
        if (sortColumn == InstalledColumn)
            return QString::compare(installed.value(a), installed.value(b), Qt::CaseInsensitive) < 0;
        const Row &left = rows.at(a);
        const Row &right = rows.at(b);
        if (sortColumn == VersionColumn)
            return compareVersions(left.version(), right.version()) < 0;
        const QStringView l = sortColumn == NameColumn ? left.name() : left.description();
        const QStringView r = sortColumn == NameColumn ? right.name() : right.description();
        return l.compare(r, Qt::CaseInsensitive) < 0;
    };
    // Descending swaps the arguments instead of reversing the result, so equal rows keep the
    // tool's order both ways.
    if (sortOrder == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(), less);
    else
        std::stable_sort(order.begin(), order.end(), [&less](int a, int b) { return less(b, a); });
}

// resort is needed only when the sort keys or the chosen column changed; without it the existing
// order is filtered again, which spares the sort.
void PortListModel::arrange(bool resort)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, which carry a view's selection and current row, are noted as positions
    // in rows before shown is rebuilt; afterwards their old row numbers would point at other
    // ports.
    const QModelIndexList before = persistentIndexList();
    QVector<int> held; // the row each persistent index stands on
    held.reserve(before.size());
    for (const QModelIndex &index : before)
        held.append(shown.value(index.row(), -1));
    if (resort)
        sortAll();
    shown.clear();
    shown.reserve(order.size());
    for (int at : qAsConst(order))
        if (!rows.at(at).hidden && (!onlyTicked || rows.at(at).checked) &&
            !(hideUnsupported && unsupported.contains(at)))
            shown.append(at);
    if (!before.isEmpty()) {
        // The inverse of shown: with shown = {4, 0, 2}, place[4] is 0, place[0] is 1, place[2] is
        // 2 and the rest stay -1. An index that stood on port 2 thus moves to view row 2, while
        // one on port 3 becomes invalid because that port is no longer listed.
        QVector<int> place(rows.size(), -1);
        for (int i = 0; i < shown.size(); ++i)
            place[shown.at(i)] = i;
        QModelIndexList after;
        after.reserve(before.size());
        for (int i = 0; i < before.size(); ++i) {
            const int row = held.at(i) < 0 ? -1 : place.at(held.at(i));
            after.append(row < 0 ? QModelIndex() : createIndex(row, before.at(i).column()));
        }
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PortListModel::setSearchOutput(const QStringList &lines)
{
    setSearchOutput(lines, scanSearchOutput(lines));
}

// scanned must come from these same lines: its line numbers are used unchecked, and each row
// stores its line with the places of the fields in it.
void PortListModel::setSearchOutput(const QStringList &lines, const QVector<SearchLineFields> &scanned)
{
    beginResetModel();
    rows.clear();
    rows.reserve(scanned.size());
    for (const SearchLineFields &f : scanned) {
        Row row;
        row.line = lines.at(f.line);
        row.nameLength = f.nameLength;
        row.versionStart = f.versionStart;
        row.versionLength = f.versionLength;
        row.descriptionStart = f.descriptionStart;
        row.descriptionLength = f.descriptionLength;
        rows.append(row);
    }
    // These maps are keyed by position in rows, so their entries would attach to the wrong ports
    // once the rows are replaced.
    installed.clear();
    unsupported.clear();
    wholeDescriptions.clear();
    filteredBy.clear();
    const bool hadTicks = ticked != 0;
    ticked = 0;
    onlyTicked = false;
    sortAll();
    // Ticked-only is off and no port is marked unsupported at this point, so shown takes the whole
    // order. hideUnsupported keeps its value and takes effect again with the next
    // setUnsupported().
    shown = order;
    endResetModel();
    // Sent after the reset has ended, so a receiver that queries the model finds it complete.
    if (hadTicks)
        emit checkedCountChanged(0);
}

void PortListModel::setDescriptionSource(std::function<QString(const QString &, const QString &)> source)
{
    // A full reset makes views ask for every description again, now from the new source.
    beginResetModel();
    descriptionSource = std::move(source);
    wholeDescriptions.clear();
    endResetModel();
}

int PortListModel::portCount() const
{
    return int(rows.size());
}

QModelIndex PortListModel::indexOf(const QString &name) const
{
    // Searches the visible rows only: a port that is filtered out gives an invalid index, as an
    // unknown name does.
    for (int i = 0; i < shown.size(); ++i)
        if (rows.at(shown.at(i)).name() == name)
            return createIndex(i, NameColumn);
    return QModelIndex();
}

QString PortListModel::nameAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= shown.size())
        return QString();
    return rows.at(shown.at(index.row())).name().toString();
}

int PortListModel::filter(const QString &text)
{
    const QStringList words = filterWords(text);
    // A row hidden by fewer or shorter words stays hidden: only the rows shown are searched again.
    const bool narrower = narrowsFilter(words, filteredBy);
    filteredBy = words;
    bool changed = false;
    bool ranksChanged = false;
    for (Row &row : rows) {
        // A skipped row keeps the rank 2 it got when it was hidden.
        if (narrower && row.hidden)
            continue;
        const bool hide = !matchesAllWords(row.name(), row.description(), words);
        changed = changed || hide != row.hidden;
        row.hidden = hide;
        const qint8 rank = qint8(hide ? 2 : nameRank(row.name(), words));
        ranksChanged = ranksChanged || rank != row.rank;
        row.rank = rank;
    }
    // A name that is one of the words first, then names that start with one.
    const bool resort = ranksChanged && sortColumn < 0;
    if (changed || resort || onlyTicked || hideUnsupported)
        arrange(resort);
    // Counts what the list now shows, so ports left out by ticked-only or as unsupported are not
    // included.
    return int(shown.size());
}

void PortListModel::setInstalledMarks(const QHash<QString, QString> &marks)
{
    QHash<int, QString> now;
    for (int i = 0; i < rows.size(); ++i) {
        // fromRawData() wraps the name's characters without copying them. The key lives only for
        // the lookup, while the row that owns the characters is untouched.
        const QStringView name = rows.at(i).name();
        const auto found = marks.constFind(QString::fromRawData(name.data(), name.size()));
        if (found != marks.constEnd() && !found.value().isEmpty())
            now.insert(i, found.value());
    }
    if (now == installed)
        return;
    installed = now;
    if (!shown.isEmpty())
        emit dataChanged(index(0, InstalledColumn), index(int(shown.size()) - 1, InstalledColumn),
                         {Qt::DisplayRole});
    // New marks change the sort keys only when this column is the sorted one; otherwise the
    // repaint above is enough.
    if (sortColumn == InstalledColumn)
        arrange(true);
}

QStringList PortListModel::checkedNames() const
{
    QStringList names;
    if (ticked == 0)
        return names;
    // Goes through order, not shown, so ticked ports that are hidden are included, and the names
    // come in the current sort order.
    for (int at : order)
        if (rows.at(at).checked)
            names << rows.at(at).name().toString();
    return names;
}

QStringList PortListModel::hiddenCheckedNames() const
{
    QStringList names;
    if (ticked == 0)
        return names;
    // hidden is set by filter() alone, so a port left out only by ticked-only or as unsupported is
    // not named here.
    for (int at : order)
        if (rows.at(at).checked && rows.at(at).hidden)
            names << rows.at(at).name().toString();
    return names;
}

void PortListModel::setTickedOnly(bool only)
{
    if (only == onlyTicked)
        return;
    onlyTicked = only;
    // Ticks are no sort key, so the order stands and only shown is rebuilt.
    arrange(false);
}

void PortListModel::setUnsupported(const QHash<QString, QString> &reasons)
{
    QHash<int, QString> now;
    if (!reasons.isEmpty()) {
        for (int i = 0; i < rows.size(); ++i) {
            QStringView name = rows.at(i).name();
            // A row for a feature takes the reason of its port: "tinyport2[extra]" is looked up as
            // "tinyport2".
            const qsizetype bracket = name.indexOf(QLatin1Char('['));
            if (bracket >= 0)
                name = name.left(bracket);
            const auto found = reasons.constFind(QString::fromRawData(name.data(), name.size()));
            if (found != reasons.constEnd())
                now.insert(i, found.value());
        }
    }
    if (now == unsupported)
        return;
    unsupported = now;
    // While unsupported ports are hidden, new reasons change which rows exist; otherwise only
    // their marks and tooltips need refreshing.
    if (hideUnsupported)
        arrange(false);
    else if (!shown.isEmpty())
        emit dataChanged(index(0, 0), index(int(shown.size()) - 1, ColumnCount - 1),
                         {UnsupportedRole, Qt::ToolTipRole});
}

void PortListModel::setHideUnsupported(bool hide)
{
    if (hide == hideUnsupported)
        return;
    hideUnsupported = hide;
    arrange(false);
}

QString PortListModel::unsupportedReason(const QString &name) const
{
    // Compares the full name, brackets included, and looks at hidden rows too. A supported port
    // and an unknown name both give an empty text.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).name() == name)
            return unsupported.value(i);
    return QString();
}

QStringList PortListModel::names() const
{
    QStringList names;
    names.reserve(order.size());
    for (int at : order)
        names << rows.at(at).name().toString();
    return names;
}

// row is a position in rows, not in the view. Ticks are changed here so that ticked stays equal to
// the number of checked rows; the early return keeps a repeated tick from counting twice. Telling
// views through dataChanged is left to the caller.
void PortListModel::setChecked(int row, bool checked)
{
    Row &r = rows[row];
    if (r.checked == checked)
        return;
    r.checked = checked;
    ticked += checked ? 1 : -1;
    emit checkedCountChanged(ticked);
}

void PortListModel::uncheck(const QSet<QString> &names)
{
    bool any = false;
    // Covers hidden rows as well. checkedCountChanged goes out for each row, so clearing three
    // ticks out of three announces 2, 1 and 0, while views get a single dataChanged for the whole
    // column.
    for (int i = 0; i < rows.size(); ++i) {
        const QStringView name = rows.at(i).name();
        if (rows.at(i).checked && names.contains(QString::fromRawData(name.data(), name.size()))) {
            setChecked(i, false);
            any = true;
        }
    }
    if (any && !shown.isEmpty())
        emit dataChanged(index(0, NameColumn), index(int(shown.size()) - 1, NameColumn),
                         {Qt::CheckStateRole});
}

void PortListModel::uncheckAll()
{
    QSet<QString> all;
    for (const QString &name : checkedNames())
        all.insert(name);
    uncheck(all);
}

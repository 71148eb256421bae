#pragma once

#include <QStringList>
#include <QVector>

enum class TripletSection { BuiltIn, Community, Overlay };

struct TripletRow
{
    TripletSection section;
    QString name;
    QString folder = QString(); // Overlay: the folder the tool names
    bool operator==(const TripletRow &o) const
    {
        return section == o.section && name == o.name && folder == o.folder;
    }
};

// Triplets of `help triplet` under their headings, in output order. Both the
// older "VCPKG built-in triplets" headings and the current "Built-in
// Triplets:", "Community Triplets:" and "Overlay Triplets from ...:" count.
QVector<TripletRow> parseTripletHelp(const QStringList &lines);

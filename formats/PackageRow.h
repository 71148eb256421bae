#pragma once

#include <QString>

// One row of a package list: name (with its triplet or feature), version, description.
struct PackageRow
{
    QString name;
    QString version;
    QString description;

    bool operator==(const PackageRow &other) const
    {
        return name == other.name && version == other.version && description == other.description;
    }
};

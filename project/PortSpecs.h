#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What `vcpkg add port` is given for ticked rows of the available list
// ("tinyport2", "tinyport2[extra]"): one argument per port, its ticked features
// together ("port[a,b]"), in the order the rows came. Rows whose port is not in
// ports are left out: the tool would write any name into the manifest.
QStringList portSpecsToAdd(const QStringList &tickedRows, const QSet<QString> &ports);

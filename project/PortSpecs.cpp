/*
 * Groups ticked rows by port, with a list for first-seen order and a hash for each port's
 * features, then writes one spec per port.
 */
#include "project/PortSpecs.h"

#include <QHash>

QStringList portSpecsToAdd(const QStringList &tickedRows, const QSet<QString> &ports)
{
    QStringList order;
    QHash<QString, QStringList> features;
    for (const QString &row : tickedRows) {
        const QString port = row.section(QLatin1Char('['), 0, 0);
        if (!ports.contains(port))
            continue;
        if (!features.contains(port)) {
            order << port;
            features.insert(port, {});
        }
        // For "tinyport2[extra]" the sizes are 9 and 16, so mid(10, 5) gives "extra";
        // "tinyport2[]" counts as the plain port.
        if (row.endsWith(QLatin1Char(']')) && row.size() > port.size() + 2) {
            const QString feature = row.mid(port.size() + 1, row.size() - port.size() - 2);
            if (!features[port].contains(feature))
                features[port] << feature;
        }
    }
    QStringList specs;
    for (const QString &port : qAsConst(order)) {
        const QStringList &f = features.value(port);
        specs << (f.isEmpty() ? port : port + QLatin1Char('[') + f.join(QLatin1Char(',')) + QLatin1Char(']'));
    }
    return specs;
}

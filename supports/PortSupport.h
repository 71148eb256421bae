#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which triplets a port can be built for, as its port file's "supports" expression says
// ("windows & !xbox"): read from the registry under the tool's root, judged per triplet.
namespace PortSupport {
// The expressions of those of the ports whose port file has one, by port name. Reads one
// file per port: run it off the window's thread for a whole registry.
QHash<QString, QString> readExpressions(const QString &toolRoot, const QStringList &ports);
// Of those ports, the ones the triplet cannot build, with their expressions.
QHash<QString, QString> unsupportedFor(const QHash<QString, QString> &expressions, const QString &triplet,
                                       const QString &hostTriplet);
// "atl cannot be built for x64-linux: it supports windows & !uwp"
QString reason(const QString &port, const QString &expression, const QString &triplet);
} // namespace PortSupport

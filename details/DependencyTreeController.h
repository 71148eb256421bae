#pragma once

#include "details/DependencyTree.h"

#include <QHash>
#include <QObject>
#include <QSet>

class PackageInfoQuery;
class VCPKGProcess;

// The tree of what the selected port pulls in, for the triplet chosen.
// `depend-info` would wait for the tool's lock through a whole build, so the
// tree is put together here: from the registry's ports folder under the
// tool's root, and for the ports not there (overlays) from `x-package-info`,
// which the tool answers at once. The selected port itself is what the
// details ask about: their answer comes through takePorts(). Ports are kept
// until the next list.
class DependencyTreeController : public QObject
{
    Q_OBJECT
public:
    DependencyTreeController(VCPKGProcess *runner, QObject *parent);

    // spec: "name" or "name[feature,…]"; empty for no selection.
    void select(const QString &spec, const QString &triplet);
    // "name:triplet" of what is installed, marked in the tree.
    void setInstalled(const QSet<QString> &keys);
    // A new list: ports may have changed.
    void forget();
    // The tool's answer about these ports, asked by someone else.
    void takePorts(const QStringList &names, const QHash<QString, PackageDetails> &answer);
    // Those asking gave up on these: a selected port among them has no tree to show.
    void takeNoAnswer(const QStringList &names);

signals:
    // complete: no port in it is still being asked about.
    void treeReady(const QString &spec, const QList<DependencyTreeLine> &lines, bool complete);

private:
    void rebuild();
    bool readFromRegistry(const QSet<QString> &names);
    QString rootName() const;

    VCPKGProcess *runner;
    PackageInfoQuery *query;
    QString spec;
    QString triplet;
    QString hostTriplet;
    QSet<QString> installed;
    QHash<QString, PackageDetails> ports;
    QSet<QString> unknownPorts;
    QSet<QString> notInRegistry;
    QSet<QString> asked;
    QSet<QString> unanswered; // until the next selection asks again
};

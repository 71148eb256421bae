#pragma once

#include "formats/PackageInfoParser.h"

#include <QHash>
#include <QObject>
#include <QSet>

class PackageInfoQuery;
class VCPKGProcess;

// The details of the selected package: from the answers it already has, or by
// asking the tool. Answers are kept until the list they belong to is fetched
// again. A details pane shows what it announces.
class DetailsController : public QObject
{
    Q_OBJECT
public:
    DetailsController(VCPKGProcess *runner, bool installed, QObject *parent);

    // key: a port name, or name:triplet for an installed package.
    void select(const QString &key);
    // A new list: the answers kept so far may no longer hold.
    void forget();
    // The installed page's list (name:triplet): asked about at once, so that
    // each package knows what depends on it.
    void setInstalled(const QStringList &keys);

signals:
    void detailsReady(const PackageDetails &details);
    // Instead of details: none selected, being asked, or none given.
    void messageReady(const QString &text);
    // The tool's answer about ports (not installed packages): what it knew of
    // those asked; the others are no ports.
    void portsAnswered(const QStringList &names, const QHash<QString, PackageDetails> &ports);
    // The tool could not be asked about these ports (it failed or was stopped).
    void portsUnanswered(const QStringList &names);

private:
    void answered(const QStringList &names, bool installedAnswer, const QByteArray &json);
    // An answer about these names; complete: the names it lacks are unknown.
    void take(const QStringList &names, bool installedAnswer, const QHash<QString, PackageDetails> &results,
              bool complete);
    // The port from the registry's own file, as the tool would answer; false when it has none.
    bool takeFromRegistry(const QString &port);
    void show();
    void askPort();
    void listAnswered(const QStringList &keys, const QByteArray &json);

    VCPKGProcess *runner;
    bool installed;
    PackageInfoQuery *infoQuery;
    PackageInfoQuery *listQuery = nullptr;
    QHash<QString, QStringList> requiredBy;
    QHash<QString, PackageDetails> known;
    QSet<QString> unknown;
    // An installed package's port, as the available page knows it: its
    // description, links, license, features and dependencies with theirs.
    QHash<QString, PackageDetails> ports;
    QSet<QString> portsAsked;
    // The registry's versions of a port, read from its files once per list.
    QHash<QString, QList<PortVersion>> versions;
    QString selected;
};

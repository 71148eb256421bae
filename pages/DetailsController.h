#pragma once

#include "pages/parsers/PackageInfoParser.h"

#include <QHash>
#include <QObject>
#include <QSet>

class PackageInfoQuery;
class UIPackageDetails;

// Fills a details pane for the selected package: from the answers it already
// has, or by asking the tool. Answers are kept until the list they belong to
// is fetched again.
class DetailsController : public QObject
{
    Q_OBJECT
public:
    DetailsController(UIPackageDetails *pane, bool installed, QObject *parent);

    // key: a port name, or name:triplet for an installed package.
    void select(const QString &key);
    // A new list: the answers kept so far may no longer hold.
    void forget();

private:
    void answered(const QStringList &names, const QByteArray &json);
    void show();

    UIPackageDetails *pane;
    bool installed;
    PackageInfoQuery *infoQuery;
    QHash<QString, PackageDetails> known;
    QSet<QString> unknown;
    QString selected;
};

#pragma once

#include "formats/InstalledStatus.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One step of a chain: `from` depends on `to` because of its `feature` ("core": itself).
struct WhyEdge
{
    QString from;
    QString feature;
    QString to;
};

// Why a package is installed: every chain from what was asked down to it,
// shortest first.
struct WhyAnswer
{
    QString package;    // "zlib:x64-linux"
    bool asked = false; // it was asked for itself
    QList<QList<WhyEdge>> chains;
    bool leftover = false; // nothing asked for it and nothing depends on it
    bool cut = false;      // more chains than were listed
    QString problem;       // it is not installed
};
Q_DECLARE_METATYPE(WhyAnswer)

// asked: what the user asked for by name ("zlib:x64-linux"): a project's dependencies, or in
// classic mode what was installed through this program. Chains start there and, with
// topsToo (classic mode), at every package nothing depends on as well. Chains are simple
// (no package twice) and at most `most` of them are listed.
WhyAnswer whyInstalled(const InstalledStatus &status, const QString &package, const QStringList &asked,
                       bool topsToo, int most = 20);
// "tinyapp → tinyport2[extra] → zlib": each step with the feature that pulled the next.
QString whyChainText(const QList<WhyEdge> &chain);

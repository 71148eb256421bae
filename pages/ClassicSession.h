#pragma once

#include "formats/PackageRow.h"
#include "formats/SearchOutputParser.h"
#include "formats/TripletHelpParser.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVector>

// `list`: the installed packages and, apart, their installed features ("tinyport2[extra]:x64-linux").
struct InstalledListing
{
    QVector<PackageRow> packages;
    QVector<PackageRow> features;
};
// `search`: the tool's own lines, kept, and where each row's fields stand in them.
struct SearchListing
{
    QStringList lines;
    QVector<SearchLineFields> fields;
};
// `help triplet`: the triplets under their headings; answered is false for an answer with no text.
struct TripletListing
{
    QVector<TripletRow> rows;
    bool answered = false;
};
// `x-update`: port key -> (installed version, newer version).
using UpdateListing = QHash<QString, QPair<QString, QString>>;

// What the tool says outside a project, read once and announced as typed rows, as a project's
// session does for a project: the pages show it. A failed command says nothing of what is there,
// so it announces nothing. A new list asks for the update check after it (it needs the tool's
// lock: through the queue).
class ClassicSession : public QObject
{
    Q_OBJECT
public:
    explicit ClassicSession(QObject *parent);

signals:
    void installedRead(const InstalledListing &listing);
    void portsRead(const SearchListing &listing);
    void tripletsRead(const TripletListing &listing);
    void updatesRead(const UpdateListing &outdated);
};

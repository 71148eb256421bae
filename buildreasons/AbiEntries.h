#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

// What the tool hashes into a package's ABI, one `name value` entry each, in the tool's order:
// port files, features, each dependency's ABI, the triplet's, the tool versions.
struct AbiEntries
{
    QString package; // "tinyport:x64-linux" when known
    QList<QPair<QString, QString>> entries;

    bool isEmpty() const { return entries.isEmpty(); }
    QString value(const QString &name) const;
    bool contains(const QString &name) const;
    // vcpkg_abi_info.txt as the tool writes it: "name value\n" a line.
    QByteArray fileText() const;
    // The package's ABI: the SHA-256 of that file, in lower-case hex.
    QString abi() const;
};
Q_DECLARE_METATYPE(AbiEntries)

// The `[DEBUG] <abientries for spec>` … `[DEBUG] </abientries>` blocks of a `--debug` dry run, in order.
// recognized: whether the output had any such block (a release that words it otherwise has none).
QList<AbiEntries> parseAbiDebugOutput(const QStringList &lines, bool *recognized = nullptr);
// vcpkg_abi_info.txt: a `name value` pair a line; false when a line has no value.
bool parseAbiInfo(const QByteArray &file, AbiEntries *entries);

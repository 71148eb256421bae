#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// One member read out of a zip archive, or why it could not be.
struct ZipMember
{
    QString name; // as the archive names it
    QByteArray bytes;
    QString problem;     // "not a zip archive", "cut short", … ; empty: read
    bool absent = false; // a readable archive without such a member
    bool found() const { return problem.isEmpty(); }
};

// The first member wanted() names, read from its central directory on: only the archive's end, its
// directory and that member are read, so a large archive costs little. A member is read up to limit bytes.
ZipMember readZipMember(const QString &path, const std::function<bool(const QString &)> &wanted,
                        qint64 limit = 1 << 20);

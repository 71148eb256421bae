#pragma once

#include <QString>

// The secret store's fallback: one JSON object of id -> value in a file that
// only its owner may read, in a folder that only its owner may enter.
class SecretFile
{
public:
    explicit SecretFile(const QString &path);

    QString read(const QString &id, QString *error) const;
    bool write(const QString &id, const QString &value, QString *error) const;
    // Every id and value, for a move; false with the reason when unreadable.
    bool readAll(QHash<QString, QString> &values, QString *error) const;

private:
    QString path;
};

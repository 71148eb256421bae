#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>

bool isFile(const QString &path);
QByteArray readFileBytes(const QString &path);
// encoding 1 or 2 reads UTF-8; anything else the locale's encoding.
QString readTextFile(const QString &path, int encoding);
bool readJsonFile(const QString &path, const std::function<void(const QJsonObject &)> &reader);
// Replaces the file only once the new content is completely on disk.
bool writeJsonFile(const QString &path, const std::function<void(QJsonObject &)> &writer);
// The same for bytes: the old file stays whole until the new one is. error: why not.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The project folder a dropped path stands for: a folder itself, or the
// folder of a vcpkg.json; empty for anything else.
QString projectFolderOf(const QString &droppedPath);

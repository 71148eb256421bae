#pragma once

#include "app/LogHandler.h"
#include "secrets/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A test program starts as the program does: its log handler, an empty temporary folder as the
// working folder, and secrets in a configuration folder of its own, never the desktop's store.
class TestWorkFolder
{
public:
    TestWorkFolder()
    {
        installLogHandler();
        QDir::setCurrent(dir.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        SecretStore::useFileOnly(true);
    }
    QString filePath(const QString &name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};

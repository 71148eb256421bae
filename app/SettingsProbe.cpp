#include "app/SettingsProbe.h"

#include <QSaveFile>

bool canWriteFile(const QString &path, QString *reason)
{
    // The same way the save goes: a new file beside it that would replace it.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = probe.errorString();
        return false;
    }
    probe.cancelWriting();
    return true;
}

#pragma once

#include <QString>
#include <QStringList>

// The root's script that fetches the tool release the registry expects.
struct BootstrapCommand
{
    QString script;  // what is run, for what is said
    QString program; // the script itself, or the shell that runs it
    QStringList arguments;
};
BootstrapCommand bootstrapCommand(const QString &root);

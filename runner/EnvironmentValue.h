#pragma once

#include <QString>
#include <QStringList>

// A variable a command's environment gets from whoever configures it (never on its
// command line, which every local user can read): its name, the value the tool reads,
// the same with the secrets masked (for the pane, the log and the status bar), and the
// secrets themselves, masked wherever the tool repeats them.
struct EnvironmentValue
{
    QString name;
    QString value;
    QString shown;
    QStringList secrets;
    bool isEmpty() const { return value.isEmpty(); }
};

#pragma once

#include <QMetaType>
#include <QString>

// One step of an install, remove or upgrade, as the tool announces it:
// "Installing 2/3 tinyport2[core,extra]:x64-linux@2.1.0..." or "Removing 1/6 tinyapp:x64-linux".
struct ProgressStep
{
    enum Action { Installing, Removing };
    Action action = Installing;
    int index = 0;
    int total = 0;
    QString package; // "tinyport2[core,extra]:x64-linux@2.1.0"
};

// True when line is such an announcement; fills step.
bool parseProgressLine(const QString &line, ProgressStep &step);

Q_DECLARE_METATYPE(ProgressStep)

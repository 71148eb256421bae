#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every Qt warning (and worse) between start() and finish(), passing
// each on to the handler that was there before; a test that must say nothing
// compares finish() with an empty list.
class WarningGuard
{
public:
    void start();
    // Puts the earlier handler back and gives what was collected.
    QStringList finish();

private:
    QtMessageHandler previous = nullptr;
    bool active = false;
};

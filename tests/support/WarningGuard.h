#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every Qt warning (and worse) while it lives, passing each on to the
// handler that was there before; a test that must say nothing checks warnings().
class WarningGuard
{
public:
    WarningGuard();
    ~WarningGuard();
    QStringList warnings() const;

private:
    QtMessageHandler previous;
};

#pragma once

#include "why/Leftovers.h"

#include <QObject>
#include <memory>

class LeftoversControllerPrivate;

// Finds the leftovers of an installed tree off the window's thread; a later question replaces an earlier one.
class LeftoversController : public QObject
{
    Q_OBJECT
public:
    explicit LeftoversController(QObject *parent = nullptr);
    ~LeftoversController() override;

    void ask(const QString &installedRoot, const QStringList &askedByName);

signals:
    // problems: what in the database could not be read.
    void answered(const QList<Leftover> &leftovers, const QStringList &problems);

private:
    std::unique_ptr<LeftoversControllerPrivate> d;
};

#pragma once

#include "runner/CommandType.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QWaitCondition>

class VCPKGProcess;

class VCPKGProcessPrivate
{
public:
    using Entry = QPair<CommandType, QStringList>;

    explicit VCPKGProcessPrivate(VCPKGProcess *owner);

    void workerLoop();
    void runCommand(CommandType type, const QStringList &args);
    void drain();
    void showStatus();
    void notifyGui();

    VCPKGProcess *q;
    QString statusText;
    QFuture<void> future;
    int stopping = 0;
    QMutex requestMutex;
    QMutex resultMutex;
    QWaitCondition requestCondition;
    QList<Entry> requests;
    QList<Entry> results;
    // Carries the worker's notices to the GUI thread; never given a future.
    QFutureWatcher<void> watcher;
};

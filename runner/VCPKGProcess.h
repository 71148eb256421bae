#pragma once

#include "runner/CommandType.h"

#include <QObject>
#include <QStringList>
#include <functional>

class VCPKGProcessPrivate;

// Runs the tool's commands one at a time on a worker thread; hands their
// output to the GUI thread live and their results once per batch.
class VCPKGProcess : public QObject
{
    Q_OBJECT
public:
    VCPKGProcess();
    ~VCPKGProcess() override;

    static VCPKGProcess *instance();

    static void version();
    static void list();
    static void search();
    static void install(const QString &package);
    static void remove(const QString &package);
    static void help(const QString &topic);
    static void integrate(const QString &action);

    // Subscribes callback to executeResult; the subscription ends with subscriber.
    static void onResult(QObject *subscriber, std::function<void(CommandType, const QStringList &)> callback);

    void request(CommandType type, const QStringList &arguments);

signals:
    void executeResult(CommandType type, QStringList text);
    void executeRead(CommandType type, QString message);

private:
    friend class VCPKGProcessPrivate;
    VCPKGProcessPrivate *d;
};

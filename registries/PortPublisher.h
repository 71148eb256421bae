#pragma once

#include "formats/VersionProblems.h"

#include <QList>
#include <QObject>
#include <QString>

class VCPKGProcess;
class CommandChain;

// Publishes a port of a git registry clone the documented way, each step through the runner:
// format-manifest, the port committed, x-add-version into the clone's versions/, the versions
// committed, and the clone's versions/baseline.json checked to name the new version. Refuses
// first, changing nothing, what the checks of PublishCheck refuse. Also runs
// x-ci-verify-versions on a clone.
class PortPublisher : public QObject
{
    Q_OBJECT
public:
    PortPublisher(VCPKGProcess *runner, QObject *parent);

    void publish(const QString &clone, const QString &port);
    void verify(const QString &clone);

    // The options that point the tool at a clone's ports and versions instead of its own.
    static QStringList registryOptions(const QString &clone);

signals:
    void stepStarted(const QString &doing);
    void stepEnded(const QString &doing, bool succeeded, const QStringList &output);
    void refused(const QString &reason);
    // The clone's HEAD holds the port at version (already, when it was published before).
    void published(const QString &port, const QString &version, const QString &commit, bool already);
    void verified(const QList<VersionProblem> &problems, bool clean);

private:
    void afterStatus(const QStringList &statusLines);
    void commitPort();
    void addVersion();
    void commitVersions();
    void finish(bool already);

    // What a stop or failure leaves in the clone.
    enum class Reached { Nothing, PortCommitted, Verifying };

    CommandChain *chain = nullptr;
    Reached reached = Reached::Nothing;
    QString clone;
    QString port;
    QString version;
};

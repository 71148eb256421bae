#pragma once

#include <QObject>
#include <QStringList>

class QProcess;
class VCPKGProcess;

// Asks the tool for package details beside the command queue: the tool
// answers these at once even while another of its commands holds the lock,
// so a long install never keeps them waiting. One query runs at a time and
// only the newest request waits behind it: scrolling through a list starts
// no pile of queries.
class PackageInfoQuery : public QObject
{
    Q_OBJECT
public:
    explicit PackageInfoQuery(VCPKGProcess *runner, QObject *parent = nullptr);
    ~PackageInfoQuery() override;

    // `x-package-info --x-json [--x-installed] names...` with the runner's tool,
    // in its folder or a project's (whose installed packages it then answers for).
    void ask(const QStringList &names, bool installed, const QString &folder = QString());

signals:
    // The tool's JSON answer; empty when it could not be run.
    void answered(QStringList names, bool installed, QByteArray json);

private:
    struct Request
    {
        QStringList names;
        bool installed = false;
        QString folder;
    };
    void start(const Request &request);
    void finished();

    VCPKGProcess *runner;
    QProcess *process = nullptr;
    Request current;
    Request pending;
    bool running = false;
    bool hasPending = false;
};

/*
 * Runs the tool as a separate process and hands its standard output back through answered(). ask()
 * either starts a request or parks it, start() launches the process, and finished() reports the
 * answer and launches the parked request. One QProcess is created on first use and then reused, so
 * `running` has to be false before start() is called.
 */
#include "runner/PackageInfoQuery.h"

#include "runner/VCPKGProcess.h"

#include <QFileInfo>
#include <QProcess>

PackageInfoQuery::PackageInfoQuery(VCPKGProcess *runner, QObject *parent) : QObject(parent), runner(runner) {}

PackageInfoQuery::~PackageInfoQuery()
{
    // Disconnected first, so that the killed process cannot call finished() on an object being
    // destroyed.
    if (process) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

void PackageInfoQuery::ask(const QStringList &names, bool installed, const QString &folder)
{
    const Request request{names, installed, folder};
    if (running) {
        // A newer request replaces a parked one, which then gets no answered() signal.
        pending = request;
        hasPending = true;
        return;
    }
    start(request);
}

void PackageInfoQuery::start(const Request &request)
{
    current = request;
    const QString program = runner->toolProgram();
    if (program.isEmpty()) {
        emit answered(request.names, request.installed, QByteArray());
        return;
    }
    if (!process) {
        process = new QProcess(this);
        connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this] { finished(); });
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only a failed start is handled here: QProcess emits no finished() after it, whereas
            // a crash emits both signals and would be answered twice.
            if (error == QProcess::FailedToStart)
                finished();
        });
    }
    QStringList arguments{QStringLiteral("x-package-info"), QStringLiteral("--x-json")};
    if (request.installed)
        arguments << QStringLiteral("--x-installed");
    arguments << request.names;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(request.folder.isEmpty() ? QFileInfo(program).absolutePath()
                                                          : request.folder);
    process->setProcessEnvironment(runner->toolEnvironment());
    running = true;
    process->start(QIODevice::ReadOnly);
}

void PackageInfoQuery::finished()
{
    // The tool exits 1 even when it found every name: the JSON says what it knew.
    const QByteArray json = process->readAllStandardOutput();
    process->readAllStandardError();
    running = false;
    // Copied because start() overwrites `current`.
    const Request done = current;
    if (hasPending) {
        hasPending = false;
        start(pending);
    }
    emit answered(done.names, done.installed, json);
}

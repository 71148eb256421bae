#include "runner/VCPKGProcess.h"

#include "runner/OutputCollector.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcessPrivate.h"
#include "window/UIMainStatusBar.h"

#include <QMutexLocker>
#include <QProcess>
#include <QtConcurrent>

namespace {
VCPKGProcess *runnerInstance = nullptr;
}

VCPKGProcessPrivate::VCPKGProcessPrivate(VCPKGProcess *owner)
    : q(owner)
{
}

void VCPKGProcessPrivate::workerLoop()
{
    for (;;) {
        QMutexLocker locker(&requestMutex);
        if (stopping)
            return;
        while (requests.isEmpty()) {
            emit watcher.finished();
            requestCondition.wait(&requestMutex);
            if (stopping)
                return;
        }
        const Entry entry = requests.takeFirst();
        locker.unlock();
        runCommand(entry.first, entry.second);
    }
}

void VCPKGProcessPrivate::runCommand(CommandType type, const QStringList &args)
{
    const QString word = QString::fromLatin1(commandWords[type]);
    emit watcher.progressTextChanged(echoLine(word, args));

    OutputCollector collector;
    QStringList lines;
    {
        QProcess process;
        QObject::connect(
            &process, &QProcess::readyReadStandardOutput, &process,
            [&] {
                const QString text = collector.addChunk(process.readAllStandardOutput());
                emit watcher.progressTextChanged(text);
            },
            Qt::DirectConnection);

        const QStringList arguments = QStringList(word) + args;
        {
            QMutexLocker locker(&requestMutex);
            statusText = statusLine(arguments);
        }
        emit watcher.progressValueChanged(0);

        process.start(toolProgramName(), arguments, QIODevice::ReadWrite);
        process.waitForFinished(-1);
        lines = collector.finish();
    }
    QMutexLocker locker(&resultMutex);
    results.append(Entry(type, lines));
}

void VCPKGProcessPrivate::drain()
{
    QMutexLocker locker(&resultMutex);
    bool installSeen = false;
    bool removeSeen = false;
    while (!results.isEmpty()) {
        const Entry entry = results.takeFirst();
        installSeen = installSeen || entry.first == Install;
        removeSeen = removeSeen || entry.first == Remove;
        emit q->executeResult(entry.first, entry.second);
    }
    if (installSeen)
        emit q->executeResult(InstallFinished, QStringList());
    if (removeSeen)
        emit q->executeResult(RemoveFinished, QStringList());
    UIMainStatusBar::stopProgress();
}

void VCPKGProcessPrivate::showStatus()
{
    QString text;
    {
        QMutexLocker locker(&requestMutex);
        text = statusText;
    }
    UIMainStatusBar::showProgress(text);
}

VCPKGProcess::VCPKGProcess()
    : d(new VCPKGProcessPrivate(this))
{
    qRegisterMetaType<CommandType>("CommandType");
    runnerInstance = this;
    connect(&d->watcher, &QFutureWatcherBase::finished, this, [this] { d->drain(); });
    connect(&d->watcher, &QFutureWatcherBase::progressValueChanged, this, [this](int) { d->showStatus(); });
    connect(&d->watcher, &QFutureWatcherBase::progressTextChanged, this,
            [this](const QString &text) { emit executeRead(Log, text); });
    d->future = QtConcurrent::run([this] { d->workerLoop(); });
}

VCPKGProcess::~VCPKGProcess()
{
    {
        QMutexLocker locker(&d->requestMutex);
        d->stopping = 1;
        d->requestCondition.wakeAll();
    }
    d->future.waitForFinished();
    delete d;
}

VCPKGProcess *VCPKGProcess::instance()
{
    return runnerInstance;
}

void VCPKGProcess::request(CommandType type, const QStringList &arguments)
{
    QMutexLocker locker(&d->requestMutex);
    d->requests.append(VCPKGProcessPrivate::Entry(type, arguments));
    d->requestCondition.wakeAll();
}

void VCPKGProcess::version()
{
    instance()->request(Version, {});
}

void VCPKGProcess::list()
{
    instance()->request(List, {});
}

void VCPKGProcess::search()
{
    instance()->request(Search, {});
}

void VCPKGProcess::install(const QString &package)
{
    instance()->request(Install, {package});
}

void VCPKGProcess::remove(const QString &package)
{
    instance()->request(Remove, {package});
}

void VCPKGProcess::help(const QString &topic)
{
    instance()->request(Help, {topic});
}

void VCPKGProcess::integrate(const QString &action)
{
    instance()->request(Integrate, {action});
}

void VCPKGProcess::onResult(QObject *subscriber, std::function<void(CommandType, const QStringList &)> callback)
{
    QObject::connect(instance(), &VCPKGProcess::executeResult, subscriber, std::move(callback),
                     Qt::DirectConnection);
}

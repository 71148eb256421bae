#include "runner/VCPKGProcess.h"

#include "runner/OutputCollector.h"
#include "runner/ToolProgram.h"
#include "runner/ThreadSanitizer.h"
#include "runner/VCPKGProcessPrivate.h"
#include "window/UIMainStatusBar.h"

#include <QProcess>
#include <QtConcurrent>

namespace {
VCPKGProcess *runnerInstance = nullptr;

// A QMutexLocker that also tells ThreadSanitizer about the lock.
class Locker
{
public:
    explicit Locker(QMutex *mutex)
        : mutex(mutex)
    {
        mutex->lock();
        tsanAcquire(mutex);
    }
    ~Locker()
    {
        if (locked)
            unlock();
    }
    void unlock()
    {
        tsanRelease(mutex);
        mutex->unlock();
        locked = false;
    }
    void wait(QWaitCondition *condition)
    {
        tsanRelease(mutex);
        condition->wait(mutex);
        tsanAcquire(mutex);
    }

private:
    QMutex *mutex;
    bool locked = true;
};
} // namespace

VCPKGProcessPrivate::VCPKGProcessPrivate(VCPKGProcess *owner)
    : q(owner)
{
}

void VCPKGProcessPrivate::workerLoop()
{
    tsanAcquire(this);
    for (;;) {
        Locker locker(&requestMutex);
        if (stopping)
            return tsanRelease(&future);
        while (requests.isEmpty()) {
            notifyGui();
            emit watcher.finished();
            locker.wait(&requestCondition);
            if (stopping)
                return tsanRelease(&future);
        }
        const Entry entry = requests.takeFirst();
        locker.unlock();
        runCommand(entry.first, entry.second);
    }
}

void VCPKGProcessPrivate::runCommand(CommandType type, const QStringList &args)
{
    const QString word = QString::fromLatin1(commandWords[type]);
    notifyGui();
    emit watcher.progressTextChanged(echoLine(word, args));

    OutputCollector collector;
    QStringList lines;
    {
        QProcess process;
        auto forwardOutput = [&] {
            const QByteArray bytes = process.readAllStandardOutput();
            if (bytes.isEmpty())
                return;
            const QString text = collector.addChunk(bytes);
            notifyGui();
            emit watcher.progressTextChanged(text);
        };
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, forwardOutput,
                         Qt::DirectConnection);

        const QStringList arguments = QStringList(word) + args;
        {
            Locker locker(&requestMutex);
            statusText = statusLine(arguments);
        }
        notifyGui();
        emit watcher.progressValueChanged(0);

        process.start(toolProgramName(), arguments, QIODevice::ReadWrite);
        process.waitForFinished(-1);
        forwardOutput(); // whatever was buffered after the last notice
        lines = collector.finish();
    }
    Locker locker(&resultMutex);
    results.append(Entry(type, lines));
}

void VCPKGProcessPrivate::notifyGui()
{
    tsanRelease(&watcher);
}

void VCPKGProcessPrivate::drain()
{
    tsanAcquire(&watcher);
    Locker locker(&resultMutex);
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
    tsanAcquire(&watcher);
    QString text;
    {
        Locker locker(&requestMutex);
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
            [this](const QString &text) {
                tsanAcquire(&d->watcher);
                emit executeRead(Log, text);
            });
    tsanRelease(d);
    d->future = QtConcurrent::run(d, &VCPKGProcessPrivate::workerLoop);
}

VCPKGProcess::~VCPKGProcess()
{
    {
        Locker locker(&d->requestMutex);
        d->stopping = 1;
        d->requestCondition.wakeAll();
    }
    d->future.waitForFinished();
    tsanAcquire(&d->future);
    delete d;
}

VCPKGProcess *VCPKGProcess::instance()
{
    return runnerInstance;
}

void VCPKGProcess::request(CommandType type, const QStringList &arguments)
{
    Locker locker(&d->requestMutex);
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

/*
 * Reads, writes and deletes single secrets through QtKeychain jobs, all under one service name
 * with the id as key. Each call builds its job on the stack and hands it to runJob, which blocks
 * in a nested event loop until the job finishes.
 */
#include "secrets/SecretKeychain.h"

#include "secrets/SecretServiceProbe.h"

#include <QEventLoop>

#if QT_VERSION_MAJOR >= 6
#include <qt6keychain/keychain.h>
#else
#include <qt5keychain/keychain.h>
#endif

namespace {
const QString service = QStringLiteral("tarnwick");

// Jobs answer through the event loop; the callers want the answer now, and it
// takes a round trip to the store.
void runJob(QKeychain::Job &job)
{
    // The job lives on the caller's stack and is asked for its error and data after it finishes,
    // so it must not delete itself.
    job.setAutoDelete(false);
    bool done = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    // A job that finished inside start() has already called quit, which a loop not yet running
    // ignores; entering it now would wait for ever.
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

bool SecretKeychain::available()
{
    return secretServiceAnswers();
}

QString SecretKeychain::read(const QString &id, QString *error)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(id);
    runJob(job);
    // No entry is an empty value, not an error.
    if (job.error() == QKeychain::EntryNotFound)
        return QString();
    if (job.error() != QKeychain::NoError) {
        if (error)
            *error = job.errorString();
        return QString();
    }
    return job.textData();
}

bool SecretKeychain::write(const QString &id, const QString &value, QString *error)
{
    if (value.isEmpty()) {
        QKeychain::DeletePasswordJob job(service);
        job.setKey(id);
        runJob(job);
        if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
            return true;
        if (error)
            *error = job.errorString();
        return false;
    }
    QKeychain::WritePasswordJob job(service);
    job.setKey(id);
    job.setTextData(value);
    runJob(job);
    if (job.error() == QKeychain::NoError)
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

/*
 * Makes an HTTP head call through a function found in a library loaded at run time, and hands the
 * result to a callback. The first call tries the candidate paths and keeps the outcome for later
 * ones. A request crosses the module's plain function interface as a heap-allocated Pending and
 * comes back in answered.
 */
#include "pages/core/HttpHead.h"

#include "pages/core/HttpHeadCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
struct Pending
{
    QPointer<QObject> context;
    std::function<void(const HttpAnswer &)> done;
};

void answered(void *context, int status, const char *error)
{
    // Taken over first, so the request is freed even when the context is gone and done is skipped.
    // The module must therefore call back no more than once per request.
    std::unique_ptr<Pending> pending(static_cast<Pending *>(context));
    if (pending->context)
        pending->done({status, QString::fromUtf8(error)});
}

// Beside the program (a build, Windows), one folder up (the test programs of a build),
// and where the package puts it.
QStringList moduleCandidates()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("tarnwick_http");
    return {here.filePath(name), here.filePath(QStringLiteral("../") + name),
            here.filePath(QStringLiteral(TARNWICK_MODULES_FROM_BINARY "/") + name)};
}

TarnwickHttpHead loadModule(QString *why)
{
    static TarnwickHttpHead head = nullptr;
    static QString failure;
    // A failure is kept like a success: once every candidate has failed, later calls return null
    // and the last error without searching again.
    if (head || !failure.isEmpty()) {
        *why = failure;
        return head;
    }
    for (const QString &candidate : moduleCandidates()) {
        QLibrary module(candidate); // loaded, it stays: QLibrary unloads only when asked
        if (!module.load()) {
            failure = module.errorString();
            continue;
        }
        head = reinterpret_cast<TarnwickHttpHead>(module.resolve(TARNWICK_HTTP_HEAD_SYMBOL));
        if (head)
            break;
        failure = module.errorString();
    }
    if (head)
        failure.clear();
    *why = failure;
    return head;
}
} // namespace

void httpHead(const QUrl &url, const QByteArray &headerName, const QByteArray &headerValue, int timeoutMs,
              QObject *context, std::function<void(const HttpAnswer &)> done)
{
    QString why;
    const TarnwickHttpHead head = loadModule(&why);
    if (!head) {
        // After the call returns, as a network answer would.
        QTimer::singleShot(0, context, [done = std::move(done), why] { done({0, why, false}); });
        return;
    }
    // The encoded URL is a temporary that ends with this statement.
    head(url.toEncoded().constData(), headerName.constData(), headerValue.constData(), timeoutMs, answered,
         new Pending{context, std::move(done)});
}

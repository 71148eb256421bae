#include "http/HttpHead.h"

#include "http/HttpHeadCall.h"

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

struct Module
{
    TarnwickHttpHead head = nullptr;
    QString failure; // why it could not be loaded
};

// Looked for once: a module missing at the first Test stays missing.
const Module &module()
{
    static const Module loaded = [] {
        Module found;
        for (const QString &candidate : moduleCandidates()) {
            QLibrary library(candidate); // loaded, it stays: QLibrary unloads only when asked
            found.head = library.load()
                             ? reinterpret_cast<TarnwickHttpHead>(library.resolve(TARNWICK_HTTP_HEAD_SYMBOL))
                             : nullptr;
            if (found.head)
                return found;
            found.failure = library.errorString();
        }
        return found;
    }();
    return loaded;
}
} // namespace

void httpHead(const QByteArray &url, const QByteArray &headerName, const QByteArray &headerValue,
              int timeoutMs, QObject *context, std::function<void(const HttpAnswer &)> done)
{
    const Module &http = module();
    if (!http.head) {
        // After the call returns, as a network answer would.
        QTimer::singleShot(0, context, [done = std::move(done), why = http.failure] {
            done({0, why, false});
        });
        return;
    }
    http.head(url.constData(), headerName.constData(), headerValue.constData(), timeoutMs, answered,
              new Pending{context, std::move(done)});
}

// The binary-cache check's HTTP request, in a module of its own: Qt's network library
// and what it loads (Kerberos, proxy lookups) cost the program's start-up a few
// milliseconds, for a button few users press. The program loads this when a cache is first tested.
#include "caches/HttpHeadCall.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
QNetworkAccessManager *network()
{
    // The application owns it: it goes with the application object.
    static QNetworkAccessManager *manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}
} // namespace

extern "C" Q_DECL_EXPORT void tarnwickHttpHead(const char *url, const char *headerName, const char *headerValue,
                                               int timeoutMs, TarnwickHttpDone done, void *context)
{
    QNetworkRequest request(QUrl(QString::fromUtf8(url)));
    request.setTransferTimeout(timeoutMs);
    // The header is for the configured server alone: a redirect is reported, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (headerName && *headerName)
        request.setRawHeader(QByteArray(headerName), QByteArray(headerValue ? headerValue : ""));
    QNetworkReply *reply = network()->head(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done, context] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // For a redirect, where it points: that is what the user needs to know.
        const QByteArray text = status >= 300 && status < 400 ? reply->rawHeader("Location")
                                                              : reply->errorString().toUtf8();
        done(context, status, text.constData());
    });
}

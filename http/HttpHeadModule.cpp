// The binary-cache check's HTTP request, in a module of its own: Qt's network library
// and what it loads (Kerberos, proxy lookups) cost the program's start-up a few
// milliseconds, for a button few users press. The program loads this when a cache is first tested.
//
// The request is written here rather than by QNetworkAccessManager, which percent-encodes every
// byte of the address outside RFC 3986: a SAS token holding a backtick would be tested as "%60"
// where the tool (curl) sends it as typed, and a server may answer the two differently.
#include "http/HttpHeadCall.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {
// The address's request target (path and query) exactly as given, with only what cannot
// stand in a request line (controls, blanks, bytes above 0x7e) encoded.
QByteArray requestTarget(const QByteArray &url)
{
    const int scheme = url.indexOf("://");
    const int slash = scheme < 0 ? -1 : url.indexOf('/', scheme + 3);
    const int query = scheme < 0 ? -1 : url.indexOf('?', scheme + 3);
    int start = slash;
    if (query >= 0 && (slash < 0 || query < slash))
        start = query;
    QByteArray target = start < 0 ? QByteArray("/") : url.mid(start);
    if (target.startsWith('?'))
        target.prepend('/');
    const int fragment = target.indexOf('#');
    if (fragment >= 0)
        target.truncate(fragment);
    QByteArray sent;
    for (const char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            sent += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        else
            sent += c;
    }
    return sent;
}

// One HEAD request on its own connection, answered once.
class HeadRequest : public QObject
{
public:
    HeadRequest(const QUrl &url, QByteArray request, int timeoutMs, TarnwickHttpDone done, void *context)
        : done(done), context(context)
    {
        const bool secure = url.scheme() == QLatin1String("https");
        // Plain HTTP needs no TLS library: a socket that never loads one.
        socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
        if (secure)
            connect(static_cast<QSslSocket *>(socket), &QSslSocket::encrypted, this,
                    [this, request] { socket->write(request); });
        else
            connect(socket, &QTcpSocket::connected, this, [this, request] { socket->write(request); });
        connect(socket, &QTcpSocket::readyRead, this, [this] {
            received += socket->readAll();
            if (received.contains("\r\n\r\n"))
                answer();
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this] {
            if (received.contains("\r\n\r\n"))
                answer();
            else
                finish(0, socket->errorString().toUtf8());
        });
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this,
                [this] { finish(0, QByteArrayLiteral("Operation timed out")); });
        timer.start(timeoutMs > 0 ? timeoutMs : 30000);
        const quint16 port = quint16(url.port(secure ? 443 : 80));
        if (secure)
            static_cast<QSslSocket *>(socket)->connectToHostEncrypted(url.host(), port);
        else
            socket->connectToHost(url.host(), port);
    }

private:
    void answer()
    {
        const QByteArray head = received.left(received.indexOf("\r\n\r\n"));
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
        bool ok = false;
        const int code = status.value(1).toInt(&ok);
        if (!status.value(0).startsWith("HTTP/") || !ok) {
            finish(0, QByteArrayLiteral("the server's answer is not HTTP"));
            return;
        }
        QByteArray location;
        for (const QByteArray &line : lines) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "location")
                location = line.mid(colon + 1).trimmed();
        }
        // For a redirect, where it points: that is what the user needs to know.
        finish(code, code >= 300 && code < 400 ? location : QByteArray());
    }

    void finish(int status, const QByteArray &words)
    {
        if (finished)
            return;
        finished = true;
        timer.stop();
        socket->abort();
        done(context, status, words.constData());
        deleteLater();
    }

    QTcpSocket *socket = nullptr;
    QTimer timer;
    QByteArray received;
    TarnwickHttpDone done;
    void *context;
    bool finished = false;
};
} // namespace

extern "C" Q_DECL_EXPORT void tarnwickHttpHead(const char *url, const char *headerName,
                                               const char *headerValue, int timeoutMs, TarnwickHttpDone done,
                                               void *context)
{
    const QByteArray address(url);
    const QUrl parsed = QUrl::fromEncoded(address);
    QByteArray authority = parsed.host(QUrl::FullyEncoded).toUtf8();
    if (authority.contains(':'))
        authority = '[' + authority + ']';
    if (parsed.port() >= 0)
        authority += ':' + QByteArray::number(parsed.port());
    QByteArray request = "HEAD " + requestTarget(address) + " HTTP/1.1\r\nHost: " + authority +
                         "\r\nUser-Agent: tarnwick\r\nAccept: */*\r\nConnection: close\r\n";
    // The header is for the configured server alone: a redirect is reported, never followed.
    if (headerName && *headerName) {
        const QByteArray name(headerName), value(headerValue ? headerValue : "");
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n')) {
            QTimer::singleShot(0, [done, context] { done(context, 0, "the header holds a line break"); });
            return;
        }
        request += name + ": " + value + "\r\n";
    }
    new HeadRequest(parsed, request + "\r\n", timeoutMs, done, context);
}

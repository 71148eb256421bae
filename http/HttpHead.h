#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// A HEAD request through the HTTP module, loaded on first use. The answer comes back
// on the calling thread, and not at all once `context` is gone.
struct HttpAnswer
{
    int status = 0;   // 0: no answer
    QString error;    // the network's words, a redirect's address, or why the module could not be loaded
    bool sent = true; // false: the module could not be loaded
};

// url: the address as it goes out, byte for byte in its path and query (as the tool sends it).
void httpHead(const QByteArray &url, const QByteArray &headerName, const QByteArray &headerValue,
              int timeoutMs, QObject *context, std::function<void(const HttpAnswer &)> done);

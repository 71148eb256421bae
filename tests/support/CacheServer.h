#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A binary cache server on 127.0.0.1 that accepts PUT (tests/support/put_server.py),
// for as long as the object lives.
class CacheServer
{
public:
    CacheServer()
    {
        process.setProgram(QStringLiteral("python3"));
        process.setArguments({QStringLiteral(CACHE_SERVER_SCRIPT), log()});
        process.start();
        if (process.waitForStarted(5000)) {
            // The line may come in pieces (an unbuffered Python writes each part of a print).
            while (!process.canReadLine() && process.waitForReadyRead(10000)) {
            }
            port = process.readLine().trimmed().toInt();
        }
    }
    ~CacheServer()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    bool running() const { return port > 0; }
    QString url(const QString &path = QStringLiteral("/{name}/{triplet}/{sha}.zip")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    // "HEAD /tarnwick-cache-test/x64-linux/000….zip Bearer xyz", one per request.
    QString log() const { return dir.filePath(QStringLiteral("requests.log")); }
    // A port nobody listens on: this server's, once it is gone, is not safe; ask the system.
    static int closedPort();

    int port = 0;

private:
    QTemporaryDir dir;
    QProcess process;
};

#include <QTcpServer>
inline int CacheServer::closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const int port = server.serverPort();
    server.close();
    return port;
}

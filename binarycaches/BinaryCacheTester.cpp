/*
 * Checks whether one cache can be used and reports it through tested() with the caller's id.
 * Folders are probed on disk, and HTTP servers with one HEAD request for a made-up package; the
 * other two kinds are answered as fine without a check. Answers found at once are posted through
 * the event loop, so a caller may note the test as running after test() returns.
 */
#include "binarycaches/BinaryCacheTester.h"

#include "http/HttpHead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("BinaryCacheTester", source);
}
} // namespace

BinaryCacheTester::BinaryCacheTester(QObject *parent) : QObject(parent) {}

// Returns the first obstacle found, and the order matters: a relative path is rejected before
// exists() could resolve it against the working directory. Read needs no more than a readable
// folder; the other two accesses go on to the write test.
QString BinaryCacheTester::folderProblem(const QString &folder, BinaryCacheSource::Access access)
{
    const QFileInfo info(folder);
    if (folder.trimmed().isEmpty())
        return text("no folder given");
    if (!info.isAbsolute())
        return text("the folder must be given as an absolute path");
    if (!info.exists())
        return text("the folder does not exist");
    if (!info.isDir())
        return text("this is a file, not a folder");
    if (access == BinaryCacheSource::Read)
        return info.isReadable() ? QString() : text("the folder cannot be read");
    // Permission bits do not tell (an administrator, a read-only mount): a file does.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tarnwick-write-test-XXXXXX")));
    // open() creates the file under a unique name and the destructor of probe removes it, so
    // nothing stays in the folder.
    if (!probe.open())
        return text("the folder cannot be written to: %1").arg(probe.errorString());
    return QString();
}

QString BinaryCacheTester::probeUrl(const QString &urlTemplate)
{
    QString url = urlTemplate;
    url.replace(QLatin1String("{name}"), QLatin1String("tarnwick-cache-test"));
    url.replace(QLatin1String("{version}"), QLatin1String("0"));
    url.replace(QLatin1String("{sha}"), QString(64, QLatin1Char('0')));
    url.replace(QLatin1String("{triplet}"), QLatin1String("x64-linux"));
    return url;
}

void BinaryCacheTester::test(int id, const BinaryCacheSource &source, const QString &header)
{
    // With this as its context, the timer drops the answer if the tester is deleted first.
    auto answer = [this, id](bool ok, const QString &words) {
        // Always after the call returns, as a network answer would.
        QTimer::singleShot(0, this, [this, id, ok, words] { emit tested(id, {ok, words}); });
    };
    switch (source.kind) {
    case BinaryCacheSource::DefaultFolder:
        answer(true, text("the tool's own folder: it makes it when needed"));
        return;
    case BinaryCacheSource::Other:
        answer(true, text("checked by the tool when the list is saved"));
        return;
    case BinaryCacheSource::Folder: {
        const QString problem = folderProblem(source.location, source.access);
        answer(problem.isEmpty(), problem.isEmpty() ? text("the folder is usable") : problem);
        return;
    }
    case BinaryCacheSource::Http:
        break;
    }
    const QString address = probeUrl(source.location);
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        answer(false, text("not an http:// or https:// address"));
        return;
    }
    // Split at the first colon, since a value may hold more: "X-Key: a:b" gives "X-Key" and "a:b".
    // Without a colon, or with one in first place, both parts stay empty.
    const int colon = header.indexOf(QLatin1Char(':'));
    const QByteArray name = colon > 0 ? header.left(colon).trimmed().toUtf8() : QByteArray();
    const QByteArray value = colon > 0 ? header.mid(colon + 1).trimmed().toUtf8() : QByteArray();
    httpHead(address.toUtf8(), name, value, 10000, this, [this, id](const HttpAnswer &answer) {
        const int status = answer.status;
        Result result;
        if (!answer.sent) {
            result.text = text("cannot be checked: the HTTP module did not load (%1)").arg(answer.error);
        } else if (status == 0) {
            result.text = text("could not be reached: %1").arg(answer.error);
        } else if (status == 404 || (status >= 200 && status < 300)) {
            // 404 counts as success because the package asked for is made up.
            result.ok = true;
            result.text = text("the server answers (HTTP %1)").arg(status);
        } else if (status >= 300 && status < 400) {
            // Not followed: the header would go to whoever the server names.
            result.text =
                text("the server redirects to %1")
                    .arg(answer.error.isEmpty() ? text("an address it does not give") : answer.error);
        } else if (status == 401 || status == 403) {
            result.text = text("the server refuses access (HTTP %1): check the header").arg(status);
        } else {
            result.text = text("the server answered HTTP %1").arg(status);
        }
        emit tested(id, result);
    });
}

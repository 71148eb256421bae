/*
 * Checks one mirror by its kind and reports through tested() with the caller's id. Folders and
 * scripts are judged on the spot, while an HTTP mirror is asked for a file it should not have,
 * which makes a 404 the expected good answer. The local answers are queued, so a caller sees the
 * same order of events for all three kinds: test() returns first, tested() follows.
 */
#include "assetsources/AssetSourceTester.h"

#include "binarycaches/BinaryCacheTester.h"
#include "http/HttpHead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("AssetSourceTester", source);
}
} // namespace

AssetSourceTester::AssetSourceTester(QObject *parent) : QObject(parent) {}

QString AssetSourceTester::scriptProblem(const QString &commandTemplate)
{
    // splitCommand honours quotes, so a quoted program path with spaces stays one word; blank text
    // gives an empty list.
    const QStringList words = QProcess::splitCommand(commandTemplate.trimmed());
    if (words.isEmpty())
        return text("no command given");
    if (!commandTemplate.contains(QLatin1String("{dst}")))
        return text("the command must write the file to {dst}");
    const QString program = words.first();
    // A name with a slash is taken as a path as it stands; a bare name such as "fetch" is looked
    // up in PATH, and an empty result means it was not found there.
    const QString found =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(found);
    if (found.isEmpty() || !info.exists())
        return text("the script %1 does not exist").arg(program);
    if (!info.isFile() || !info.isExecutable())
        return text("the script %1 is not executable").arg(program);
    return QString();
}

QString AssetSourceTester::probeUrl(const QString &mirror, const QString &token)
{
    QString url = mirror.trimmed();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    // 128 hex digits is the length of a SHA-512, the form of name a mirror files its assets under.
    // "mirror/a//" with the token "t=1" becomes "mirror/a/", 128 zeros, then "?t=1".
    url += QLatin1Char('/') + QString(128, QLatin1Char('0'));
    return token.isEmpty() ? url : url + QLatin1Char('?') + token;
}

void AssetSourceTester::test(int id, const AssetSource &source, const QString &token)
{
    auto answer = [this, id](bool ok, const QString &words) {
        // Always after the call returns, as a network answer would.
        QTimer::singleShot(0, this, [this, id, ok, words] { emit tested(id, {ok, words}); });
    };
    if (source.kind == AssetSource::Folder) {
        const QString problem = BinaryCacheTester::folderProblem(
            source.location,
            source.access == AssetSource::ReadWrite ? BinaryCacheSource::ReadWrite : BinaryCacheSource::Read);
        answer(problem.isEmpty(), problem.isEmpty() ? text("the folder is usable") : problem);
        return;
    }
    if (source.kind == AssetSource::Script) {
        const QString problem = scriptProblem(source.location);
        answer(problem.isEmpty(), problem.isEmpty() ? text("the script can run") : problem);
        return;
    }
    // The address as the tool sends it; QUrl only to know it is one.
    const QString address = probeUrl(source.location, token);
    const QUrl url(address);
    // A location without a scheme, such as a plain path, can still be a valid QUrl, so the scheme
    // is checked as well.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        answer(false, text("not an http:// or https:// address"));
        return;
    }
    httpHead(address.toUtf8(), QByteArray(), QByteArray(), 10000, this, [this, id](const HttpAnswer &answer) {
        const int status = answer.status;
        Result result;
        // The order matters: an unsent request has no meaningful status, and status 0 means no
        // HTTP answer came, so both are sorted out before the codes are read. Branches that set
        // just the text leave the result's ok flag at its default.
        if (!answer.sent)
            result.text = text("cannot be checked: the HTTP module did not load (%1)").arg(answer.error);
        else if (status == 0)
            result.text = text("could not be reached: %1").arg(answer.error);
        else if (status == 404)
            result = {true, text("the mirror answers (HTTP 404 for a file it does not have)")};
        else if (status == 401 || status == 403)
            result.text = text("the mirror refuses access (HTTP %1): check the token").arg(status);
        else if (status >= 300 &&
                 status < 400) // not followed: the token would go to whoever the mirror names
            result.text =
                text("the mirror redirects to %1")
                    .arg(answer.error.isEmpty() ? text("an address it does not give") : answer.error);
        else if (status >= 200 && status < 300)
            result = {true, text("the mirror answers (HTTP %1)").arg(status)};
        else
            result.text = text("the mirror answered HTTP %1").arg(status);
        emit tested(id, result);
    });
}

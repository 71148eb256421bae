/*
 * Builds a small git registry on disk by running git itself. make() creates the repository, writes
 * and commits a port, then writes and commits the version files that refer to that first commit.
 * git() runs one command, while write() and read() handle whole files. Where git has no user of
 * its own, useTestIdentity() has to come before make(), since a commit needs one.
 */
#pragma once

#include "registries/PortTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// Git registries the tests make for themselves: real repositories, with real git.
namespace LocalRegistry {

inline QString git(const QString &dir, const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("git"), args);
    p.waitForFinished(30000);
    if (ok)
        *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Trimmed, because the newline git prints would otherwise end up inside the JSON that make()
    // builds from a tree hash.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Commits by a test's own name, whatever the machine's git knows of its user.
inline void useTestIdentity()
{
    // Set for the whole test process; git processes started afterwards inherit it.
    qputenv("GIT_AUTHOR_NAME", "Test");
    qputenv("GIT_AUTHOR_EMAIL", "test@example.org");
    qputenv("GIT_COMMITTER_NAME", "Test");
    qputenv("GIT_COMMITTER_EMAIL", "test@example.org");
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
}

// parent/name: a git registry on branch main with corelib 1.0.0 published, as a
// registry's maintainer leaves it. Empty when git failed.
inline QString make(const QString &parent, const QString &name = QStringLiteral("registry"))
{
    const QString clone = QDir(parent).filePath(name);
    bool ok = false;
    // Runs in parent, as the clone's folder does not exist until init has made it.
    git(parent, {"init", "-q", "-b", "main", name}, &ok);
    if (!ok)
        return QString();
    PortDraft draft;
    draft.name = QStringLiteral("corelib");
    draft.source = QStringLiteral("https://example.org/corelib.git");
    draft.reference = QString(40, QLatin1Char('a'));
    QString error;
    if (!writeNewPort(clone + QStringLiteral("/ports"), draft, &error))
        return QString();
    write(clone + QStringLiteral("/versions/baseline.json"), "{\n  \"default\": {}\n}\n");
    git(clone, {"add", "-A"});
    git(clone, {"commit", "-q", "-m", "corelib"}, &ok);
    // The versions file names the port by the git tree of its folder, and HEAD holds that tree
    // only once the port is committed. So the port goes into a first commit and its version into a
    // second.
    const QString tree = git(clone, {"rev-parse", "HEAD:ports/corelib"});
    write(clone + QStringLiteral("/versions/c-/corelib.json"),
          "{\n  \"versions\": [\n    {\n      \"git-tree\": \"" + tree.toLatin1() +
              "\",\n      \"version\": \"1.0.0\",\n      \"port-version\": 0\n    }\n  ]\n}\n");
    write(clone + QStringLiteral("/versions/baseline.json"),
          "{\n  \"default\": {\n    \"corelib\": {\n      \"baseline\": \"1.0.0\",\n      \"port-version\": "
          "0\n    }\n  }\n}\n");
    git(clone, {"add", "-A"});
    git(clone, {"commit", "-q", "-m", "versions"}, &ok);
    return ok ? clone : QString();
}

} // namespace LocalRegistry

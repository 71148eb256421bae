#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "TestPlatform.h"

// A folder holding the tool double as "vcpkg", its control file and its call log.
class FakeTool
{
public:
    FakeTool();
    // Windows removes a program only once its last process has let go of the file: a double that
    // just answered is waited for a moment, rather than left behind with a warning.
    ~FakeTool();

    QString folder() const { return dir.path(); }
    QString program() const;
    // The runner runs this double from now on, as it runs an accepted tool;
    // unlike choosing it in the window, no `version` is asked and no page hears of it.
    void use(const QString &startupPath = QString()) const;
    void setControl(const QString &text) const;
    // The control lines that make an install hold the tool's lock until it is
    // stopped, as a long build does.
    QString lockingInstallControl() const;
    // The ports of tests/fixtures/ports under the double's root, as the
    // registry's ports folder of a clone of the tool (replacing any there).
    void addRegistryPorts() const;
    // zlib's captured versions file under the double's root (versions/z-/zlib.json),
    // and versions/baseline.json with these bytes unless they are empty.
    void addRegistryVersions(const QByteArray &baselineJson = QByteArray()) const;
    void clearLog() const;
    // Answers as the real tool again, with an empty log.
    void reset() const
    {
        setControl(QString());
        clearLog();
    }
    // Command lines in the order the double received them ("list", "install zlib:x64-linux").
    QStringList calls() const;
    // The calls without the details queries the pages ask beside the command queue.
    QStringList commands() const;
    // The calls that ran in this folder (a project's), in order.
    QStringList callsIn(const QString &folder) const;
    // begin/end timestamps of every finished call, in call order.
    struct Span
    {
        qint64 begin, end;
        QString args;
        qint64 pid;
    };
    QList<Span> spans() const;
    // The same for the command queue's calls alone, as commands() lists them.
    QList<Span> commandSpans() const;
    // What the double noted beside its calls, in call order: "cwd" gives each
    // call's working folder, "pgid" its process group, "child" the pid of the
    // child that holds the lock.
    QStringList notes(const QString &kind) const;
    bool waitForCalls(int count, int timeoutMs = 10000) const;
    // Until a call beginning with these words has written its whole answer and the files it writes
    // (the point a hung call stops at): a call logged is not yet a call answered.
    bool waitForAnswer(const QString &call, int timeoutMs = 10000) const;
    // The same for the command queue's calls alone (commands()): the details'
    // queries beside it would otherwise count towards a batch.
    bool waitForCommands(int count, int timeoutMs = 10000) const;
    // Until every started call has ended and none came for a while: the runner has drained.
    void waitUntilQuiet(int quietMs = 300) const;
    // Asks `version marker` of the runner's queue (with this double as the tool) and
    // waits for its result: whatever was queued before it has run and been handed
    // out by then, so a check that something was not asked needs no sleep.
    bool waitForQueueMarker(int timeoutMs = 10000) const;
    // The commands the runner started (as "vcpkg list") from the action until a
    // marker asked after it answered: what the action queued, with no sleep.
    QStringList startedBy(const std::function<void()> &action) const;

private:
    QTemporaryDir dir;
};

QString fixturePath(const QString &name);
QStringList fixtureLines(const QString &name);
// Whether the tool's lock on the file could be taken now, as the program takes it.
bool lockIsFree(const QString &path);

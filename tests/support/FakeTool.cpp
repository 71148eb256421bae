/*
 * Drives the tool double through files in one temporary folder: the control file sets its
 * behaviour, and the log it writes shows what it did. Every query reads that log anew, so the
 * waiting methods just ask again until the answer fits. A begin line carries a time, a process id
 * and the command line; an end line repeats the id, which pairs the two into a span. Commands
 * reach the double through the shared runner once use() has set it as the tool;
 * waitForQueueMarker() borrows that place for one request.
 */
#include "FakeTool.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

#include "diskusage/ToolLocks.h"
#include "runner/ToolSetup.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTest>

FakeTool::FakeTool()
{
    QFile::copy(QStringLiteral(FAKEVCPKG_BINARY), program());
    QFile::setPermissions(program(),
                          QFile::permissions(program()) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

FakeTool::~FakeTool()
{
    // Each failed removal is tried again after 50 ms, for about 5 seconds at most. Once the folder
    // is gone, automatic removal is switched off because dir's own destructor has nothing left to
    // do; otherwise that destructor makes the last attempt.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (QDir(dir.path()).removeRecursively()) {
            dir.setAutoRemove(false);
            return;
        }
        QTest::qWait(50);
    }
}

QString FakeTool::program() const
{
    return dir.filePath(QStringLiteral("vcpkg") + TestPlatform::executableSuffix());
}

void FakeTool::use(const QString &startupPath) const
{
    VCPKGProcess::instance()->setTool(program(), ToolSetup::environmentFor(program(), startupPath));
}

void FakeTool::setControl(const QString &text) const
{
    QFile file(dir.filePath(QStringLiteral("fake-control.txt")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
}

void FakeTool::clearLog() const
{
    QFile::remove(dir.filePath(QStringLiteral("fake-calls.log")));
}

namespace {
QStringList logLines(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("fake-calls.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

QStringList FakeTool::calls() const
{
    QStringList result;
    for (const QString &line : logLines(folder())) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("begin"))
            result.append(parts.mid(3).join(QLatin1Char(' ')));
    }
    return result;
}

QString FakeTool::lockingInstallControl() const
{
    // Makes the folder the lock file lies in, but only returns the control text: it takes effect
    // once passed to setControl().
    QDir(folder()).mkpath(QStringLiteral("installed/vcpkg"));
    return QStringLiteral("install.hang=1\ninstall.child_lock=") + folder() +
           QStringLiteral("/installed/vcpkg/vcpkg-running.lock\n");
}

void FakeTool::addRegistryPorts() const
{
    QDirIterator it(fixturePath(QStringLiteral("ports")), {QStringLiteral("vcpkg.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = folder() + QStringLiteral("/ports/") + QFileInfo(file).dir().dirName();
        QDir().mkpath(target);
        // QFile::copy() refuses to overwrite, so an older copy has to go first.
        QFile::remove(target + QStringLiteral("/vcpkg.json"));
        QFile::copy(file, target + QStringLiteral("/vcpkg.json"));
    }
}

void FakeTool::addRegistryVersions(const QByteArray &baselineJson) const
{
    const QDir root(folder());
    root.mkpath(QStringLiteral("versions/z-"));
    QFile::remove(root.filePath(QStringLiteral("versions/z-/zlib.json")));
    QFile::copy(fixturePath(QStringLiteral("versions-zlib.json")),
                root.filePath(QStringLiteral("versions/z-/zlib.json")));
    if (!baselineJson.isEmpty()) {
        QFile baseline(root.filePath(QStringLiteral("versions/baseline.json")));
        if (baseline.open(QIODevice::WriteOnly | QIODevice::Truncate))
            baseline.write(baselineJson);
    }
}

namespace {
// The details' queries the pages ask beside the command queue.
bool isDetailsQuery(const QString &call)
{
    return call.startsWith(QLatin1String("x-package-info "));
}
} // namespace

QStringList FakeTool::commands() const
{
    QStringList result = calls();
    result.erase(std::remove_if(result.begin(), result.end(), isDetailsQuery), result.end());
    return result;
}

QList<FakeTool::Span> FakeTool::spans() const
{
    QList<Span> result;
    // Maps a process id to its call's position in result, which stays valid while the list grows.
    // If an id comes up again, the later begin line takes over the entry, so the next end line
    // closes the newer call.
    QHash<QString, int> open;
    for (const QString &line : logLines(folder())) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("begin")) {
            open.insert(parts.value(2), result.size());
            // The end stays -1 until a matching end line is read: "begin 100 42 list" and "end 130
            // 42" give begin 100, end 130, pid 42.
            result.append({parts.value(1).toLongLong(), -1, parts.mid(3).join(QLatin1Char(' ')),
                           parts.value(2).toLongLong()});
        } else if (parts.value(0) == QLatin1String("end") && open.contains(parts.value(2))) {
            result[open.value(parts.value(2))].end = parts.value(1).toLongLong();
        }
    }
    return result;
}

QStringList FakeTool::notes(const QString &kind) const
{
    QStringList result;
    for (const QString &line : logLines(folder())) {
        // The space after the kind keeps out longer words with the same beginning. Of "cwd 42
        // /tmp/a b" the text from the third word on is returned, "/tmp/a b".
        if (line.startsWith(kind + QLatin1Char(' ')))
            result.append(line.section(QLatin1Char(' '), 2));
    }
    return result;
}

bool FakeTool::waitForAnswer(const QString &call, int timeoutMs) const
{
    return QTest::qWaitFor(
        [&] {
            for (const QString &answered : notes(QStringLiteral("answered")))
                if (answered.startsWith(call))
                    return true;
            return false;
        },
        timeoutMs);
}

bool FakeTool::waitForCalls(int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (calls().size() < count) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool FakeTool::waitForQueueMarker(int timeoutMs) const
{
    VCPKGProcess *runner = VCPKGProcess::instance();
    // Asked of this double, whatever the runner's tool is now, which stays as it was.
    const QString previous = runner->toolProgram();
    const QProcessEnvironment previousEnvironment = runner->toolEnvironment();
    const bool borrowed = previous != program();
    if (borrowed)
        use();
    bool answered = false;
    // Ties the connection to this call: context is declared after answered and so destroyed first,
    // which disconnects the lambda before the variable it refers to is gone, even after a timeout.
    QObject context;
    QObject::connect(runner, &VCPKGProcess::executeResult, &context,
                     [&answered](CommandType type, const QStringList &, const CommandStatus &status) {
                         if (type == Version && status.arguments == QStringList{QStringLiteral("marker")})
                             answered = true;
                     });
    // `version`: no page takes its answer for a list of its own.
    runner->request(Version, {QStringLiteral("marker")});
    if (borrowed)
        runner->setTool(previous, previousEnvironment);
    return QTest::qWaitFor([&answered] { return answered; }, timeoutMs);
}

QStringList FakeTool::startedBy(const std::function<void()> &action) const
{
    QStringList started;
    QObject context;
    // The connection has to exist before the action runs, or a command started at once would be
    // missed.
    QObject::connect(VCPKGProcess::instance(), &VCPKGProcess::commandStarted, &context,
                     [&started](CommandType type, const QStringList &arguments) {
                         if (!(type == Version && arguments == QStringList{QStringLiteral("marker")}))
                             started << commandText(type, arguments);
                     });
    action();
    // On a timeout an extra entry is added, so a comparison with the expected commands fails
    // instead of passing on an incomplete list.
    if (!waitForQueueMarker())
        started << QStringLiteral("(the marker never answered)");
    return started;
}

bool FakeTool::waitForCommands(int count, int timeoutMs) const
{
    return QTest::qWaitFor([this, count] { return commands().size() >= count; }, timeoutMs);
}

QList<FakeTool::Span> FakeTool::commandSpans() const
{
    QList<Span> result = spans();
    result.erase(std::remove_if(result.begin(), result.end(),
                                [](const Span &span) { return isDetailsQuery(span.args); }),
                 result.end());
    return result;
}

void FakeTool::waitUntilQuiet(int quietMs) const
{
    QElapsedTimer quiet, total;
    quiet.start();
    total.start();
    // No size equals -1, so the first round always restarts the clock, even with an empty log.
    int seen = -1;
    while (total.elapsed() < 60000) {
        const QList<Span> all = spans();
        // A call ended outright (killed, as a Stop on Windows ends it) writes no end line.
        const bool running = std::any_of(all.begin(), all.end(), [](const Span &s) {
            return s.end < 0 && TestPlatform::processAlive(s.pid);
        });
        // A new call or one still running restarts the quiet time. With quietMs 300, a last call
        // that ends at 1000 ms lets this return at about 1300 ms. After 60 seconds in total the
        // wait ends without a report.
        if (all.size() != seen || running) {
            seen = all.size();
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs) {
            return;
        }
        QTest::qWait(20);
    }
}

bool lockIsFree(const QString &path)
{
    ToolLocks locks;
    return locks.take({path}, nullptr, nullptr);
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(FIXTURE_DIR "/") + name;
}

QStringList fixtureLines(const QString &name)
{
    QFile file(fixturePath(name));
    file.open(QIODevice::ReadOnly);
    // Empty lines are kept: two lines that each end in a newline give three entries, the last one
    // empty.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QStringList FakeTool::callsIn(const QString &folder) const
{
    QStringList in;
    const QStringList all = calls();
    // The nth call belongs to the nth cwd note, so a call whose note is not written yet is left
    // out.
    const QStringList cwds = notes(QStringLiteral("cwd"));
    // The folder is compared in canonical form, with symbolic links resolved, so the noted path
    // must have that form too.
    for (int i = 0; i < all.size() && i < cwds.size(); ++i)
        if (cwds.at(i) == QDir(folder).canonicalPath())
            in << all.at(i);
    return in;
}

// Updating the registry the tool lives in, on real git repositories made
// here: a bare "origin" one commit ahead of the tool's clone.
#include "CoreTestMain.h"
#include "FakeTool.h"
#include "LocalRegistry.h"

#include "registryupdate/RegistryUpdate.h"
#include "runner/VCPKGProcess.h"

#include <QFile>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Drives RegistryUpdate through whole updates and checks both the signals it emits and the state
// it leaves on disk. Before each test, init() builds the repositories: a seed clone writes the
// commits, a bare repository receives them, and the tool's folder stays behind until an update
// fetches. A test then creates its spies, starts the update, waits in the event loop for an
// outcome, and compares HEAD, file contents and the recorded git commands. The runner and the
// tool's folder are shared by the tests, so cleanup() waits for quiet before the next init()
// clears and rebuilds that folder.
class TestRegistryUpdate : public QObject
{
    Q_OBJECT
    FakeTool tool;
    QScopedPointer<QTemporaryDir> repos;
    QStringList gitSeen; // the git commands the runner started

    // The returned text is compared directly with hashes and branch names below, so it must carry
    // no trailing newline. Pass ok where a failed command would make the rest of the test
    // meaningless.
    static QString git(const QString &dir, const QStringList &args, bool *ok = nullptr)
    {
        return LocalRegistry::git(dir, args, ok);
    }
    // Creates missing parent folders and replaces old content. A QVERIFY that fails in here marks
    // the test as failed but returns only from this helper, so the caller carries on. The bytes
    // are flushed when file goes out of scope, before the next git command reads them.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // versions/baseline.json as the registry formats it.
    static QByteArray baseline(const QList<std::pair<const char *, std::pair<const char *, int>>> &ports)
    {
        // Each port takes four lines, with its name, baseline and port-version on lines of their
        // own, so a port-version change shows up in git's diff as one changed line with the name
        // only in the context. The last port gets no comma, which keeps the JSON valid.
        QByteArray json = "{\n  \"default\": {\n";
        for (int i = 0; i < ports.size(); ++i)
            json += QByteArray("    \"") + ports[i].first + "\": {\n      \"baseline\": \"" +
                    ports[i].second.first +
                    "\",\n      \"port-version\": " + QByteArray::number(ports[i].second.second) + "\n    }" +
                    (i + 1 < ports.size() ? ",\n" : "\n");
        return json + "  }\n}\n";
    }
    QString root() const { return tool.folder(); }
    // A program's whole path: the tool's environment, the double's, has no PATH of the user's.
    static QByteArray programPath(const char *name)
    {
        return QFile::encodeName(QStandardPaths::findExecutable(QLatin1String(name)));
    }
    // A git that does what onSubcommand says for one subcommand and is the real git for the others
    // (there, $git). Its path.
    QString wrappedGit(const char *name, const char *subcommand, const QByteArray &onSubcommand) const
    {
        // The script compares only its first argument, so the subcommand must come directly after
        // the program name to be caught. If onSubcommand neither execs nor exits, the script goes
        // on past fi and runs the real git with the same arguments. The exec there replaces the
        // shell, so stopping the process reaches git itself and not a shell waiting for it.
        const QString path = repos->filePath(QLatin1String(name));
        write(path, "#!/bin/sh\ngit=" + programPath("git") + "\nif [ \"$1\" = " + subcommand + " ]; then " +
                        onSubcommand + "; fi\nexec $git \"$@\"\n");
        // A newly written file has no execute permission, and the runner starts this one as a
        // program.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    // The clone that commits and pushes for the upstream side. After init() its HEAD is the commit
    // an update should end on.
    QString seed() const { return repos->filePath(QStringLiteral("seed")); }
    QString head() const { return git(root(), {"rev-parse", "HEAD"}); }

    // The outcome of one start, copied out of spies that end with startUpdate(). If no signal came
    // in time, refused stays empty and both flags stay false, so a caller's check on previewed
    // fails with an empty message.
    struct Run
    {
        QString refused;
        RegistryPreview preview;
        bool previewed = false;
        bool upToDate = false;
    };
    // Starts an update and waits for its preview or its refusal.
    static Run startUpdate(RegistryUpdate &update, const QStringList &installed)
    {
        Run run;
        // The spies exist before start() so that a signal emitted from within the call is recorded
        // too.
        QSignalSpy refused(&update, &RegistryUpdate::refused);
        QSignalSpy previewed(&update, &RegistryUpdate::previewReady);
        QSignalSpy upToDate(&update, &RegistryUpdate::upToDate);
        update.start(installed);
        (void)QTest::qWaitFor(
            [&] { return !refused.isEmpty() || !previewed.isEmpty() || !upToDate.isEmpty(); }, 30000);
        run.refused = refused.isEmpty() ? QString() : refused.first().first().toString();
        run.previewed = !previewed.isEmpty();
        // Only a received signal has an argument to read; previewed then tells a real preview from
        // the default-constructed one.
        if (run.previewed)
            run.preview = previewed.first().first().value<RegistryPreview>();
        run.upToDate = !upToDate.isEmpty();
        return run;
    }
    // Turns changes into rows that can be compared as text, with a star for an installed port:
    // "*zlib 1.3.1 -> 1.3.2". An added port has an empty before, which leaves two spaces: "newport
    // -> 0.1.0".
    static QStringList shown(const QList<PortChange> &changes)
    {
        QStringList rows;
        for (const PortChange &c : changes)
            rows << (c.installed ? QStringLiteral("*") : QString()) + c.port + QLatin1Char(' ') + c.before +
                        QStringLiteral(" -> ") + c.after;
        return rows;
    }

private slots:
    void initTestCase()
    {
        // git refuses to commit without an author identity, and the first init() already commits.
        LocalRegistry::useTestIdentity();
        // QSignalSpy keeps arguments as QVariant, so the preview type must be known to the
        // meta-object system before a spy records it.
        qRegisterMetaType<RegistryPreview>();
        // Connected once because the runner is a single instance that outlives each test; init()
        // empties the list instead. The entries hold the arguments without the program, such as
        // "fetch -- origin", so they read the same when a wrapped git is used.
        connect(VCPKGProcess::instance(), &VCPKGProcess::commandStarted, this,
                [this](CommandType type, const QStringList &args) {
                    if (type == Git)
                        gitSeen << args.join(QLatin1Char(' '));
                });
    }

    // origin: the registry's first commit; the tool's root a clone of it; then
    // a second commit in origin changes two baselines and adds a port.
    void init()
    {
        tool.reset();
        tool.use();
        gitSeen.clear();
        // The folder is reused from test to test. An old .git would keep the previous history, and
        // leftover files could block the checkout below or count as local changes.
        QDir(root() + QStringLiteral("/.git")).removeRecursively();
        for (const char *dir : {"versions", "ports", "scripts"})
            QDir(root() + QLatin1Char('/') + QLatin1String(dir)).removeRecursively();
        // previewThenFastForward() writes this script and git does not track it, so it would
        // otherwise stay for later tests.
        QFile::remove(root() + QStringLiteral("/bootstrap-vcpkg.sh"));
        // Resetting the pointer deletes the previous test's QTemporaryDir, and with it the old
        // repositories and wrapper scripts.
        repos.reset(new QTemporaryDir);
        bool ok = false;
        // The branch name is given so that the result does not depend on the user's
        // init.defaultBranch setting.
        git(repos->path(), {"init", "--bare", "-b", "master", "origin.git"}, &ok);
        QVERIFY(ok);
        const QString origin = repos->filePath(QStringLiteral("origin.git"));
        git(repos->path(), {"clone", "-q", origin, "seed"}, &ok);
        QVERIFY(ok);
        write(seed() + QStringLiteral("/versions/baseline.json"),
              baseline({{"fmt", {"10.0.0", 0}}, {"tinyport", {"1.0.0", 0}}, {"zlib", {"1.3.1", 0}}}));
        write(seed() + QStringLiteral("/ports/zlib/vcpkg.json"),
              "{ \"name\": \"zlib\", \"version\": \"1.3.1\" }\n");
        write(seed() + QStringLiteral("/scripts/vcpkg-tool-metadata.txt"),
              "VCPKG_TOOL_RELEASE_TAG=2026-07-27\n");
        // Gives thirty tracked files, p00 to p29, for the refusal that has to shorten a long list.
        // The two-digit padding makes the alphabetical order the numerical one.
        for (int i = 0; i < 30; ++i)
            write(seed() + QStringLiteral("/ports/p%1/portfile.cmake").arg(i, 2, 10, QLatin1Char('0')),
                  "# p\n");
        git(seed(), {"add", "-A"});
        git(seed(), {"commit", "-q", "-m", "first"}, &ok);
        QVERIFY(ok);
        // HEAD:master pushes to master whatever the seed's own branch is called.
        git(seed(), {"push", "-q", "origin", "HEAD:master"}, &ok);
        QVERIFY(ok);

        // The repository is set up inside the existing folder, because git clone refuses a target
        // that is not empty.
        git(root(), {"init", "-q", "-b", "master"});
        git(root(), {"remote", "add", "origin", origin});
        git(root(), {"fetch", "-q", "origin"}, &ok);
        QVERIFY(ok);
        // The tracking setting gives master its upstream, which the tests later expect to be
        // reported as origin/master.
        git(root(), {"checkout", "-q", "-b", "master", "--track", "origin/master"}, &ok);
        QVERIFY(ok);

        // Covers one case of each kind: fmt stays the same, newport is added, tinyport changes
        // only its port-version, and zlib changes its version.
        write(seed() + QStringLiteral("/versions/baseline.json"), baseline({{"fmt", {"10.0.0", 0}},
                                                                            {"newport", {"0.1.0", 0}},
                                                                            {"tinyport", {"1.0.0", 1}},
                                                                            {"zlib", {"1.3.2", 0}}}));
        write(seed() + QStringLiteral("/ports/newport/vcpkg.json"),
              "{ \"name\": \"newport\", \"version\": \"0.1.0\" }\n");
        write(seed() + QStringLiteral("/scripts/vcpkg-tool-metadata.txt"),
              "VCPKG_TOOL_RELEASE_TAG=2026-09-01\n");
        git(seed(), {"add", "-A"});
        git(seed(), {"commit", "-q", "-m", "second"}, &ok);
        // Only the bare repository moves on. The tool's clone has not fetched, so its own
        // origin/master still names the first commit until the update runs.
        git(seed(), {"push", "-q", "origin", "HEAD:master"}, &ok);
        QVERIFY(ok);
    }

    // Runs after a failed test too, so a command still in progress does not reach into the next
    // test's repositories.
    void cleanup() { tool.waitUntilQuiet(); }

    // The preview names the added port and the baselines that change, the
    // installed first; confirming fast-forwards; the newer tool release the
    // registry then expects is said, and its bootstrap's failure too.
    void previewThenFastForward()
    {
        const QString before = head();
        RegistryUpdate update(VCPKGProcess::instance(), nullptr);
        QSignalSpy known(&update, &RegistryUpdate::stateKnown);
        // zlib-ng is installed but absent from the baseline. It must not be taken for zlib or add
        // a row of its own.
        const Run run = startUpdate(update, {"zlib-ng", "zlib"});
        QVERIFY2(run.previewed, qPrintable(run.refused));
        QCOMPARE(run.preview.commits, 1);
        QCOMPARE(shown(run.preview.added), QStringList{"newport  -> 0.1.0"});
        // zlib comes before tinyport because it is installed, against alphabetical order. A
        // port-version of 0 is left out, while 1 is written as "#1".
        QCOMPARE(shown(run.preview.changed),
                 (QStringList{"*zlib 1.3.1 -> 1.3.2", "tinyport 1.0.0 -> 1.0.0#1"}));
        QCOMPARE(known.size(), 1);
        QCOMPARE(known.first().at(0).toString(), before);
        QCOMPARE(known.first().at(2).toString(), QStringLiteral("master"));
        QCOMPARE(known.first().at(3).toString(), QStringLiteral("origin/master"));
        QCOMPARE(head(), before); // nothing changed before the yes
        QVERIFY(gitSeen.contains(QStringLiteral("fetch -- origin")));

        write(root() + QStringLiteral("/bootstrap-vcpkg.sh"),
              "echo Downloading vcpkg-glibc...\necho 'error: no network' >&2\nexit 1\n");
        // Both spies are created before update(), since toolOutdated follows from the same call.
        QSignalSpy updated(&update, &RegistryUpdate::updated);
        QSignalSpy outdated(&update, &RegistryUpdate::toolOutdated);
        update.update();
        QVERIFY(updated.wait(30000));
        const QString upstream = git(seed(), {"rev-parse", "HEAD"});
        QCOMPARE(updated.first().first().toString(), upstream);
        QCOMPARE(head(), upstream);
        QVERIFY(gitSeen.contains(QStringLiteral("pull --ff-only")));
        QCOMPARE(known.size(), 2); // the header follows the clone to its new commit
        QCOMPARE(known.last().at(0).toString(), upstream);
        // wait() counts only a signal emitted from here on, so toolOutdated has to arrive in a
        // later turn of the event loop than updated.
        QVERIFY(outdated.wait(30000));
        // The first value is the tag from the second commit's metadata file, the second the tag
        // that the first commit carried.
        QCOMPARE(outdated.first().at(0).toString(), QStringLiteral("2026-09-01"));
        QCOMPARE(outdated.first().at(1).toString(), QStringLiteral("2026-07-27"));

        QSignalSpy bootstrapped(&update, &RegistryUpdate::bootstrapEnded);
        update.bootstrap();
        QVERIFY(bootstrapped.wait(30000));
        QCOMPARE(bootstrapped.first().at(0).toBool(), false);
        // The script fails with a plain line on stdout and the error on stderr; the message must
        // contain the error.
        QVERIFY2(bootstrapped.first().at(1).toString().contains(QLatin1String("no network")),
                 qPrintable(bootstrapped.first().at(1).toString()));

        // Once at the newest commit there is nothing to preview.
        QVERIFY(startUpdate(update, {}).upToDate);
    }

    // git runs as a command of the runner: echoed in the pane, and Stop ends it.
    void gitIsEchoedAndStopped()
    {
        QStringList echoes;
        QObject listening; // ends the connection with the test, however it ends
        connect(VCPKGProcess::instance(), &VCPKGProcess::outputRead, &listening,
                [&echoes](OutputKind kind, const QString &text) {
                    if (kind == OutputKind::Echo)
                        echoes << text;
                });
        // A git whose fetch never ends, as over a dead network.
        const QString slowGit = wrappedGit("slow-git", "fetch", "exec " + programPath("sleep") + " 600");
        const QString before = head();
        RegistryUpdate update(VCPKGProcess::instance(), nullptr);
        QSignalSpy refused(&update, &RegistryUpdate::refused);
        update.start({}, slowGit);
        // Waiting for the fetch to be recorded makes sure that stop() hits the fetch and not an
        // earlier git command. A refusal ends the wait early, so that its text is reported at once
        // and not after the timeout.
        QVERIFY(QTest::qWaitFor(
            [&] { return gitSeen.contains(QStringLiteral("fetch -- origin")) || !refused.isEmpty(); },
            30000));
        QVERIFY2(refused.isEmpty(),
                 qPrintable(refused.isEmpty() ? QString() : refused.first().first().toString()));
        VCPKGProcess::instance()->stop();
        QVERIFY(refused.wait(30000));
        QCOMPARE(refused.first().first().toString(),
                 QStringLiteral("Stopped. Nothing was changed by the update."));
        // The echo shows the program's file name without its folder, followed by the arguments.
        QVERIFY2(echoes.contains(QStringLiteral("> slow-git fetch -- origin")),
                 qPrintable(echoes.join(QLatin1Char('|'))));
        // A stopped fetch must leave the checked-out commit alone.
        QCOMPARE(head(), before);
    }

    // Stopped during the pull: what git left is said, and Repair makes the
    // clone whole again (back as it was, or on at the new commit).
    void aStoppedPullSaysWhatItLeft_data()
    {
        QTest::addColumn<QByteArray>("onPull"); // what the git stopped had done
        // Text expected in the interruption message. An empty one marks the row where the pull had
        // finished its work and no repair is needed.
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("moved");
        QTest::newRow("files half written, HEAD where it was")
            << QByteArray("echo broken > versions/baseline.json") << "HEAD is still at" << false;
        QTest::newRow("HEAD moved, files half written")
            << QByteArray("$git pull -q --ff-only && echo broken > versions/baseline.json")
            << "HEAD moved from" << true;
        QTest::newRow("HEAD moved, files whole") << QByteArray("$git pull -q --ff-only") << QString() << true;
    }

    void aStoppedPullSaysWhatItLeft()
    {
        QFETCH(QByteArray, onPull);
        QFETCH(QString, said);
        QFETCH(bool, moved);
        // The order matters: onPull does its part, the pulled file then shows that it is done, and
        // sleep keeps the process alive to be stopped. Both relative paths resolve against the
        // clone's root, so the pull must run there.
        const QString stoppingGit = wrappedGit("stopping-git", "pull",
                                               onPull + "; " + programPath("touch") + " pulled; exec " +
                                                   programPath("sleep") + " 600");
        // init() does not remove this marker, and one left by the previous row would end the wait
        // before the pull had done anything.
        QFile::remove(root() + QStringLiteral("/pulled"));
        const QString before = head();
        const QString upstream = git(seed(), {"rev-parse", "HEAD"});
        QFile baseline(root() + QStringLiteral("/versions/baseline.json"));
        QVERIFY(baseline.open(QIODevice::ReadOnly));
        const QByteArray original = baseline.readAll();
        baseline.close();

        RegistryUpdate update(VCPKGProcess::instance(), nullptr);
        QSignalSpy refused(&update, &RegistryUpdate::refused);
        QSignalSpy previewed(&update, &RegistryUpdate::previewReady);
        QSignalSpy interrupted(&update, &RegistryUpdate::interrupted);
        QSignalSpy updated(&update, &RegistryUpdate::updated);
        update.start({}, stoppingGit);
        QVERIFY(previewed.wait(30000));
        update.update();
        // The result is kept and checked only after stop(), because a failing check returns from
        // the test at once and would leave the sleeping process running.
        const bool pulled =
            QTest::qWaitFor([&] { return QFileInfo::exists(root() + QStringLiteral("/pulled")); }, 30000);
        VCPKGProcess::instance()->stop(); // whatever happened: nothing may stay running for the next test
        QVERIFY2(pulled, qPrintable(gitSeen.join(QLatin1Char('|'))));
        QTRY_VERIFY_WITH_TIMEOUT(!interrupted.isEmpty() || !updated.isEmpty() || !refused.isEmpty(), 30000);
        // value(0) yields an empty default when there was no refusal, where first() on an empty
        // list would be invalid.
        QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).value(0).toString()));
        if (said.isEmpty()) { // nothing to repair: the update had ended but for git's own exit
            QVERIFY(interrupted.isEmpty());
            QCOMPARE(head(), upstream);
            return;
        }
        QVERIFY(updated.isEmpty());
        const QString words = interrupted.first().first().toString();
        QVERIFY2(words.contains(said) && words.contains(QLatin1String("(versions/baseline.json)")),
                 qPrintable(words));
        QCOMPARE(head(), moved ? upstream : before);

        update.repair();
        // A second interrupted signal also ends the wait, so a repair that does not succeed shows
        // up in the checks below and not as a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty() || !refused.isEmpty() || interrupted.size() > 1, 30000);
        // Untracked files are left out because the pulled marker is still in the folder; the
        // tracked ones must all match HEAD.
        QCOMPARE(git(root(), {"status", "--porcelain", "--untracked-files=no"}), QString());
        // The signal depends on where HEAD stood: at the new commit the repair completes the
        // update and emits updated, while at the old one it restores the files and reports that
        // through refused.
        if (moved) {
            QCOMPARE(updated.size(), 1);
            QCOMPARE(head(), upstream);
        } else {
            QVERIFY2(refused.first().first().toString().startsWith(
                         QLatin1String("Repaired: the clone is as it was")),
                     qPrintable(refused.first().first().toString()));
            QCOMPARE(head(), before);
            QVERIFY(baseline.open(QIODevice::ReadOnly));
            QCOMPARE(baseline.readAll(), original);
        }
    }

    // A detached head that lags behind ends on the branch it follows.
    void aDetachedHeadEndsOnItsBranch()
    {
        bool ok = false;
        // Detaches at the same commit, so master still exists and still tracks its upstream, but
        // HEAD no longer names it.
        git(root(), {"checkout", "-q", "--detach", "HEAD"}, &ok);
        QVERIFY(ok);
        RegistryUpdate update(VCPKGProcess::instance(), nullptr);
        const Run run = startUpdate(update, {});
        QVERIFY2(run.previewed, qPrintable(run.refused));
        QSignalSpy updated(&update, &RegistryUpdate::updated);
        update.update();
        QVERIFY(updated.wait(30000));
        QCOMPARE(head(), git(seed(), {"rev-parse", "HEAD"}));
        // For a detached HEAD this command prints "HEAD", so "master" shows that the branch is
        // checked out again and not merely that the commit matches.
        QCOMPARE(git(root(), {"rev-parse", "--abbrev-ref", "HEAD"}), QStringLiteral("master"));
    }

    // What cannot be fast-forwarded safely is refused with the reason, and changes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        // Matched as a part of the refusal, so a row needs to hold only the words that tell its
        // case apart.
        QTest::addColumn<QString>("reason");
        QTest::newRow("a local change") << "change"
                                        << "local changes to tracked files (1): versions/baseline.json.";
        // The message names ten files and counts the rest: 30 changed, p00 to p09 listed, 20 more.
        QTest::newRow("thirty local changes")
            << "changes"
            << "local changes to tracked files (30): ports/p00/portfile.cmake, ports/p01/portfile.cmake, "
               "ports/p02/portfile.cmake, ports/p03/portfile.cmake, ports/p04/portfile.cmake, "
               "ports/p05/portfile.cmake, ports/p06/portfile.cmake, ports/p07/portfile.cmake, "
               "ports/p08/portfile.cmake, ports/p09/portfile.cmake and 20 more. An update could lose them";
        QTest::newRow("a diverged branch")
            << "diverged"
            << "cannot be fast-forwarded: it has a commit that origin/master does not have";
        QTest::newRow("no clone") << "plain"
                                  << "is not a git clone";
    }

    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString file = root() + QStringLiteral("/versions/baseline.json");
        // Has a folder of its own that init() never turns into a repository. Every row constructs
        // it, but only the last one switches to it.
        FakeTool plain;
        if (kind == QLatin1String("change")) {
            write(file, "{ \"default\": {} }\n");
        } else if (kind == QLatin1String("changes")) {
            for (int i = 0; i < 30; ++i)
                write(root() + QStringLiteral("/ports/p%1/portfile.cmake").arg(i, 2, 10, QLatin1Char('0')),
                      "# changed\n");
        } else if (kind == QLatin1String("diverged")) {
            write(root() + QStringLiteral("/ports/mine/vcpkg.json"), "{ \"name\": \"mine\" }\n");
            // Commits on top of the first commit while the upstream has its second, so each side
            // has one commit the other lacks.
            git(root(), {"add", "-A", "ports"});
            bool ok = false;
            git(root(), {"commit", "-q", "-m", "mine"}, &ok);
            QVERIFY(ok);
        } else {
            plain.use();
        }
        QFile current(file);
        QVERIFY(current.open(QIODevice::ReadOnly));
        const QByteArray content = current.readAll();
        // head() and file refer to tool's folder even in the row that uses plain, so there the
        // checks show that the other clone was left alone.
        const QString before = head();
        RegistryUpdate update(VCPKGProcess::instance(), nullptr);
        const Run run = startUpdate(update, {});
        // Switched back before the first check, because a failing one returns at once and plain is
        // destroyed with the function.
        tool.use();
        QVERIFY2(run.refused.contains(reason), qPrintable(run.refused));
        QVERIFY(!run.previewed);
        QCOMPARE(head(), before);
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
    }

    // git finds the tool's clone and its remote whatever the names and the
    // environment: a remote with a slash in its name is fetched whole, and a
    // GIT_DIR inherited from the user's shell does not point git elsewhere.
    void theCloneAndItsRemoteAsTheyAre_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("foreignGitDir");
        QTest::newRow("a remote with a slash") << "team/fork" << false;
        QTest::newRow("GIT_DIR of another repository") << "origin" << true;
    }

    void theCloneAndItsRemoteAsTheyAre()
    {
        QFETCH(QString, remote);
        QFETCH(bool, foreignGitDir);
        bool ok = false;
        if (remote != QLatin1String("origin")) {
            // Renaming a remote also moves its tracking refs and the branch's upstream, so master
            // now follows team/fork/master.
            git(root(), {"remote", "rename", "origin", remote}, &ok);
            QVERIFY(ok);
        }
        const QString before = head();
        QTemporaryDir other;
        // Restores the environment on every way out, including a failed check, since a remaining
        // GIT_DIR would redirect the git commands of later tests. It is declared after other and
        // so runs before that folder is deleted.
        struct Unset
        {
            FakeTool &tool;
            ~Unset()
            {
                qunsetenv("GIT_DIR");
                qunsetenv("GIT_WORK_TREE");
                tool.use();
            }
        } unset{tool};
        if (foreignGitDir) {
            git(other.path(), {"init", "-q", "-b", "elsewhere"}, &ok);
            write(other.filePath(QStringLiteral("versions/baseline.json")),
                  baseline({{"other", {"9.9", 0}}}));
            git(other.path(), {"add", "-A"});
            git(other.path(), {"commit", "-q", "-m", "other"}, &ok);
            QVERIFY(ok);
            // Set only once the other repository is complete and before has been read from the
            // tool's clone, so that just the update runs under these variables.
            qputenv("GIT_DIR", QFile::encodeName(other.filePath(QStringLiteral(".git"))));
            qputenv("GIT_WORK_TREE", QFile::encodeName(other.path()));
            tool.use(); // the tool's environment as the program would find it
        }
        RegistryUpdate update(VCPKGProcess::instance(), nullptr);
        QSignalSpy known(&update, &RegistryUpdate::stateKnown);
        const Run run = startUpdate(update, {});
        QVERIFY2(run.previewed, qPrintable(run.refused));
        QCOMPARE(known.first().at(0).toString(), before);
        // For the renamed remote this is "team/fork/master". Cutting at the first slash would give
        // a remote called team, which does not exist.
        QCOMPARE(known.first().at(3).toString(), remote + QStringLiteral("/master"));
        QCOMPARE(run.preview.commits, 1);
        QVERIFY2(gitSeen.contains(QStringLiteral("fetch -- ") + remote),
                 qPrintable(gitSeen.join(QLatin1Char('|'))));
        QSignalSpy updated(&update, &RegistryUpdate::updated);
        update.update();
        QVERIFY(updated.wait(30000));
        // Cleared here and not left to the destructor, because the checks below run git
        // themselves, and a git that inherits GIT_DIR uses it in place of the folder it runs in.
        qunsetenv("GIT_DIR");
        qunsetenv("GIT_WORK_TREE");
        QCOMPARE(head(), git(seed(), {"rev-parse", "HEAD"}));
        // The foreign repository's last commit must still be its own, which shows that the pull
        // did not land there.
        if (foreignGitDir)
            QCOMPARE(git(other.path(), {"log", "-1", "--format=%s"}), QStringLiteral("other"));
    }

    // The diff of a real registry's baseline: a changed port-version alone, a
    // port added between two others, one removed.
    void baselineDiff()
    {
        // The name and version of fmt appear only in context lines, so the parser has to read
        // those to know which port the changed port-version belongs to. The hunk also stops in the
        // middle of tinyport, without its closing brace.
        const QStringList diff{
            "diff --git a/versions/baseline.json b/versions/baseline.json",
            "--- a/versions/baseline.json",
            "+++ b/versions/baseline.json",
            "@@ -2,15 +2,19 @@",
            "   \"default\": {",
            "     \"fmt\": {",
            "       \"baseline\": \"10.0.0\",",
            "-      \"port-version\": 0",
            "+      \"port-version\": 2",
            "     },",
            "-    \"gone\": {",
            "-      \"baseline\": \"1.0\",",
            "-      \"port-version\": 0",
            "-    },",
            "+    \"newport\": {",
            "+      \"baseline\": \"0.1.0\",",
            "+      \"port-version\": 0",
            "+    },",
            "     \"tinyport\": {",
            "       \"baseline\": \"1.0.0\",",
            "       \"port-version\": 0",
        };
        const BaselineChanges changes = parseBaselineDiff(diff);
        // Joins the version from the context with the added port-version: 10.0.0 and 2 give
        // "10.0.0#2". The removed line with 0 must not win.
        QCOMPARE(changes.changed.value("fmt"), QStringLiteral("10.0.0#2"));
        // An added port is listed in changed as well, and its port-version of 0 adds no suffix.
        QCOMPARE(changes.changed.value("newport"), QStringLiteral("0.1.0"));
        // tinyport follows the added block directly but has only context lines, so it must not
        // count as changed.
        QVERIFY(!changes.changed.contains("tinyport"));
        QCOMPARE(changes.removed, QStringList{"gone"});
    }
};

TARNWICK_CORE_TEST_MAIN(TestRegistryUpdate)
#include "TestRegistryUpdate.moc"

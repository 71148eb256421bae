// A project's own registries through the window: Add registry… on a git registry
// made here (the file as written, each refusal), and New port → Publish on it.
#include "LocalRegistry.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/FileHelpers.h"
#include "failures/UILogViewer.h"
#include "project/UIProjectPage.h"
#include "registries/PortPublisher.h"
#include "registries/UIAddRegistryDialog.h"
#include "registries/UINewPortDialog.h"
#include "registries/UIPublishPortDialog.h"
#include "registries/UIRegistriesView.h"
#include "registries/UIRegistryBaselineDialog.h"
#include "runner/VCPKGProcess.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

using LocalRegistry::git;
using LocalRegistry::read;

namespace {
// A script that waits where a long git step is under way until released: it notes the folder it
// was started in, then loops until the go file exists.
QByteArray waitingScript(const QString &folder)
{
    // The folder goes inside single quotes, so a path with spaces still works. The loop has no
    // time limit of its own: whoever starts the script must see to it that a go file gets written,
    // or the script goes on polling every 0.05 seconds.
    return "#!/bin/sh\npwd > '" + folder.toUtf8() + "/started'\nwhile [ ! -e '" + folder.toUtf8() +
           "/go' ]; do sleep 0.05; done\n";
}

// A written script can't be started from PATH or as a git hook until it has the owner's execute
// bit, which is added here to the permissions it already has. When the write fails, && skips that
// step and the result is false.
bool makeExecutable(const QString &path, const QByteArray &text)
{
    return LocalRegistry::write(path, text) &&
           QFile::setPermissions(path,
                                 QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// git, first on PATH, that waits in every `git fetch` until released.
class SlowFetch
{
public:
    // PATH is saved before the body changes it, so the destructor can put back the exact earlier
    // value. The folder must exist when this runs, since both scripts are written into it.
    explicit SlowFetch(const QString &folder) : folder(folder), path(qgetenv("PATH"))
    {
        // The real git has to be found before PATH is changed. After that the same search would
        // find the wrapper, which would then exec itself without end.
        const QByteArray realGit = QStandardPaths::findExecutable(QStringLiteral("git")).toUtf8();
        makeExecutable(folder + "/wait", waitingScript(folder));
        // The wrapper looks at its first argument alone: `git fetch origin` waits, while `git
        // rev-parse HEAD` goes straight on. exec puts the real git in the shell's place, so its
        // exit code reaches the caller as it is, and "$@" keeps arguments with spaces whole.
        made = makeExecutable(folder + "/git", "#!/bin/sh\nif [ \"$1\" = fetch ]; then '" + folder.toUtf8() +
                                                   "/wait'; fi\nexec '" + realGit + "' \"$@\"\n");
        // This changes the environment of the whole test process. Programs started from now on
        // inherit it, and those started by the test's own helpers do too.
        qputenv("PATH", folder.toUtf8() + ':' + path);
    }
    // A failed QVERIFY returns from the test, so this also runs on that path: the waiting script
    // is let go first, and then PATH is put back for the tests that follow.
    ~SlowFetch()
    {
        release();
        qputenv("PATH", path);
    }
    bool isMade() const { return made; }
    // False until the first fetch reaches the wait script. It stays true after that, since nothing
    // here removes the file.
    bool started() const { return QFileInfo::exists(folder + "/started"); }
    // The fetch's folder: the scratch repository.
    QString startedIn() const { return QString::fromUtf8(read(folder + "/started")).trimmed(); }
    // The file's existence is the signal, so it can be empty. It stays in place, which means later
    // fetches pass without waiting and a second release changes nothing.
    void release() const { LocalRegistry::write(folder + "/go", {}); }

private:
    QString folder;
    QByteArray path;
    bool made = false;
};
} // namespace

// Each test, and each data row, gets a new temporary folder that holds the project, the registry
// clone and any gate folder. The window and the tool's record of calls come from WindowFixture.
// Widgets and actions are found by object name, so renaming one in a form makes findChild return
// null here.
class TestRegistriesDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
    QScopedPointer<QTemporaryDir> temp;

    QString project() const { return temp->filePath(QStringLiteral("project")); }
    // Callers use the result without a check, so a project must be open before this or a helper
    // built on it is called.
    UIProjectPage *projectPage() const { return window->findChild<UIProjectPage *>(); }
    // Column 0 holds the dependency's name, and column 5 the registry or overlay that serves it.
    // The result is null while the row isn't there, which lets openProject wait for it. Tests ask
    // again on each retry instead of keeping the item.
    QTreeWidgetItem *dependencyRow(const QString &name) const
    {
        auto *tree = projectPage()->findChild<QTreeWidget *>("treeWidget");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // The rows keep the order of the tree, so comparing the list checks the order as well as the
    // texts.
    QStringList registryRows() const
    {
        QStringList rows;
        auto *tree = projectPage()->findChild<QTreeWidget *>("treeWidget_registries");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows << tree->topLevelItem(i)->text(0);
        return rows;
    }
    // Runs a project page action and waits for the dialog it opens. The result is null when the
    // action is missing or disabled, or when no such dialog turns up, so callers check it before
    // use.
    template <typename Dialog> Dialog *trigger(const char *action) const
    {
        QAction *chosen = projectPage()->findChild<QAction *>(action);
        // Triggering a disabled action does nothing, so the wait below would run its full five
        // seconds for no dialog.
        if (!chosen || !chosen->isEnabled())
            return nullptr;
        // This call has to return before the wait can begin, so the action must show its dialog
        // without blocking in a nested event loop.
        chosen->trigger();
        Dialog *dialog = nullptr;
        (void)QTest::qWaitFor([&] { return (dialog = window->findChild<Dialog *>()) && dialog->isVisible(); },
                              5000);
        return dialog;
    }
    // Both files are written before the window opens the project. The three dependencies cover the
    // ways a registry can be matched: corelib by its exact name, company-net by the pattern
    // company-*, and zlib by neither, which leaves it to the default.
    void openProject(const QByteArray &configuration)
    {
        QVERIFY(LocalRegistry::write(
            project() + "/vcpkg.json",
            "{\n  \"name\": \"app\",\n  \"dependencies\": [ \"corelib\", \"company-net\", \"zlib\" ]\n}\n"));
        QVERIFY(LocalRegistry::write(project() + "/vcpkg-configuration.json", configuration));
        startWindow();
        window->openProject(project());
        // The rows can arrive after openProject returns, so this lets events run until one is
        // there. Tests then read the trees straight away.
        QTRY_VERIFY(dependencyRow(QStringLiteral("corelib")));
    }

private slots:
    void initTestCase()
    {
        LocalRegistry::useTestIdentity();
        setUpWindowTests(this);
    }
    void init()
    {
        resetWindowTests();
        // Resetting the pointer deletes the previous test's folder with all it holds. By then
        // cleanup has already ended that test's window.
        temp.reset(new QTemporaryDir);
    }
    void cleanup() { endWindowTest(); }

    void addRegistryThroughTheWindow()
    {
        const QString clone = LocalRegistry::make(temp->path());
        QVERIFY(!clone.isEmpty());
        // The uneven spacing after "builtin" matters: a write that reformatted the file, instead
        // of inserting into it, would show in the byte comparisons below.
        const QByteArray configuration = "{\n  \"$schema\": "
                                         "\"https://raw.githubusercontent.com/microsoft/vcpkg-tool/main/docs/"
                                         "vcpkg-configuration.schema.json\",\n"
                                         "  \"default-registry\": {\"kind\": \"builtin\",   \"baseline\": "
                                         "\"127402f1c75bb3d5ff6bce04b285faa4930a5aca\"},\n"
                                         "  \"overlay-ports\": [ \"./ports\" ]\n}\n";
        openProject(configuration);
        QCOMPARE(registryRows(), (QStringList{"default: the tool's own registry", "overlay ports ./ports"}));
        QCOMPARE(dependencyRow("corelib")->text(5), QStringLiteral("default: the tool's own registry"));
        // Replaced by an editor or git meanwhile: shown as it is now.
        QVERIFY(writeFileAtomically(project() + "/vcpkg-configuration.json",
                                    "{\n  \"overlay-triplets\": [ \"./triplets\" ]\n}\n"));
        // The new text has no default-registry, yet the default row stays: without that entry the
        // tool's own registry is still the default.
        QTRY_COMPARE(registryRows(),
                     (QStringList{"default: the tool's own registry", "overlay triplets ./triplets"}));
        QVERIFY(writeFileAtomically(project() + "/vcpkg-configuration.json", configuration));
        QTRY_COMPARE(registryRows(),
                     (QStringList{"default: the tool's own registry", "overlay ports ./ports"}));

        auto *dialog = trigger<UIAddRegistryDialog>("action_addRegistry");
        QVERIFY(dialog);
        auto *location = dialog->findChild<QLineEdit *>("lineEdit_location");
        auto *packages = dialog->findChild<QLineEdit *>("lineEdit_packages");
        auto *problem = dialog->findChild<QLabel *>("label_problem");
        auto *add = dialog->findChild<QPushButton *>("button_add");
        QDir().mkpath(temp->filePath("plain"));
        struct Refusal
        {
            QString location;
            QString packages;
            QString said;
            QString baseline;
        };
        // One bad pattern refuses the whole list: in "corelib ../x" the message quotes "../x". A
        // folder without git and a folder that doesn't exist get the same answer. Forty zeros have
        // the form of a commit id but name nothing in the clone, while main is a branch there and
        // still no commit id.
        const QList<Refusal> refusals{
            {clone, "**", "\"**\"", {}},
            {clone, "corelib ../x", "\"../x\"", {}},
            {temp->filePath("plain"), "corelib", "does not answer as a git repository", {}},
            {temp->filePath("missing"), "corelib", "does not answer as a git repository", {}},
            {clone, "corelib", "is not a commit of", QString(40, QLatin1Char('0'))},
            {clone, "corelib", "is no commit", QStringLiteral("main")},
        };
        for (const Refusal &refusal : refusals) {
            location->setText(refusal.location);
            packages->setText(refusal.packages);
            dialog->findChild<QLineEdit *>("lineEdit_baseline")->setText(refusal.baseline);
            // Two neighbouring rows expect the same message, so without this the text left by one
            // could pass for the answer to the next.
            problem->clear();
            add->click();
            QTRY_VERIFY2(problem->text().contains(refusal.said), qPrintable(problem->text()));
            // The answer can come later, and a click on a disabled button is ignored. The next row
            // must not start until Add can be used again.
            QTRY_VERIFY(add->isEnabled());
            QCOMPARE(read(project() + "/vcpkg-configuration.json"), configuration);
        }

        // Changed on disk while the dialog was open: refused, and the next Add goes by the file as it is now.
        const QByteArray edited =
            QByteArray(configuration).replace("\"./ports\"", "\"./ports\", \"./more-ports\"");
        // The dialog still goes by the text it knew before this write. Its Add has to notice the
        // difference and leave the other editor's change in the file.
        QVERIFY(writeFileAtomically(project() + "/vcpkg-configuration.json", edited));
        location->setText(clone);
        packages->setText("corelib");
        // The last refusal left "main" here, which would be refused as a baseline before the
        // changed file came into question.
        dialog->findChild<QLineEdit *>("lineEdit_baseline")->clear();
        add->click();
        QTRY_VERIFY_WITH_TIMEOUT(problem->text().contains("changed on disk"), 30000);
        QCOMPARE(read(project() + "/vcpkg-configuration.json"), edited);
        QVERIFY(writeFileAtomically(project() + "/vcpkg-configuration.json", configuration));
        // Wait until the page has taken in the restored file, so the next Add starts from a
        // settled state.
        QTRY_COMPARE(registryRows(),
                     (QStringList{"default: the tool's own registry", "overlay ports ./ports"}));
        problem->clear();
        add->click(); // the user saw it back as it was; this Add is refused once more, then goes by it
        // The first refusal made the edited text the one to go by, so the restored text counts as
        // a change again. After this second refusal the dialog and the disk agree, and the Add
        // further down can write.
        QTRY_VERIFY_WITH_TIMEOUT(problem->text().contains("changed on disk"), 30000);
        QCOMPARE(read(project() + "/vcpkg-configuration.json"), configuration);

        dialog->findChild<QLineEdit *>("lineEdit_reference")->setText("main");
        dialog->findChild<QPushButton *>("pushButton_newestCommit")->click();
        const QString head = git(clone, {"rev-parse", "HEAD"});
        // The commit is looked up in the background. Add has to wait for it, as the expected file
        // below contains this very id.
        QTRY_COMPARE(dialog->findChild<QLineEdit *>("lineEdit_baseline")->text(), head);
        packages->setText("corelib, company-*");
        add->click();
        auto *plan = dialog->findChild<QPlainTextEdit *>("plainTextEdit_plan");
        // The plan field is empty until the dry run has answered, and that comes after the write.
        // Text in it therefore means the file can be compared.
        QTRY_VERIFY_WITH_TIMEOUT(!plan->toPlainText().isEmpty(), 30000);
        // The last "\n}" is where the outer object closes. left(close) ends just after the
        // overlay-ports array and mid(close) is "\n}\n", so the expected file is the old one with
        // a comma and the registries entry put between them, each other byte unchanged.
        const int close = configuration.lastIndexOf("\n}");
        QCOMPARE(read(project() + "/vcpkg-configuration.json"),
                 configuration.left(close) +
                     ",\n  \"registries\": [ { \"kind\": \"git\", \"repository\": \"" + clone.toUtf8() +
                     "\", \"reference\": \"main\", \"baseline\": \"" + head.toLatin1() +
                     "\", \"packages\": [ \"corelib\", \"company-*\" ] } ]" + configuration.mid(close));
        QVERIFY2(plan->toPlainText().contains("corelib:x64-linux@1.0.0  \u2190  git " + clone + " (main)"),
                 qPrintable(plan->toPlainText()));
        // The plan came from a dry run started in the project's folder, so it shows what would be
        // installed without installing it.
        QVERIFY(tool.callsIn(project()).contains(QStringLiteral("install --dry-run")));
        // The project shows the registry and which dependencies it serves.
        QTRY_COMPARE(registryRows(), (QStringList{"default: the tool's own registry",
                                                  "git " + clone + " (main)", "overlay ports ./ports"}));
        QTRY_COMPARE(dependencyRow("corelib")->text(5), "git " + clone + " (main), by \"corelib\"");
        QCOMPARE(dependencyRow("company-net")->text(5), "git " + clone + " (main), by \"company-*\"");
        QCOMPARE(dependencyRow("zlib")->text(5), QStringLiteral("default: the tool's own registry"));
        // Pictures are saved when the variable names a folder. No check depends on them.
        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR")) {
            dialog->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/add-registry.png");
            window->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/project-registries.png");
        }

        // The same patterns again: claimed by the same rule, nothing written.
        const QByteArray written = read(project() + "/vcpkg-configuration.json");
        // The dialog stays open after a successful Add and its fields still hold the same
        // patterns, so one click repeats the request.
        problem->clear();
        add->click();
        QTRY_VERIFY2(problem->text().contains("already served by"), qPrintable(problem->text()));
        QCOMPARE(read(project() + "/vcpkg-configuration.json"), written);

        // Install project's plan is the tool's word: the cell says they agree.
        projectPage()->findChild<QPushButton *>("pushButton_installProject")->click();
        UIPlanDialog *planDialog = nullptr;
        QTRY_VERIFY((planDialog = projectPage()->findChild<UIPlanDialog *>()) && planDialog->isVisible());
        // Rejecting the plan cancels the installation. The plan has been read by then, and that is
        // enough for the tooltip below.
        planDialog->reject();
        QTRY_COMPARE(dependencyRow("corelib")->toolTip(5),
                     QStringLiteral("The configuration's rules and vcpkg's plan agree."));
    }

    // Closed while git fetches the registry into a scratch repository: nothing is written, and the
    // scratch folder stays until the fetch has ended, then goes.
    void closedWhileFetching_data()
    {
        // The column holds the action's object name. It chooses the configuration, the dialog and
        // the way the fetch is started.
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("Add registry") << QByteArray("action_addRegistry");
        QTest::newRow("Update baseline") << QByteArray("action_moveBaseline");
    }
    void closedWhileFetching()
    {
        QFETCH(QByteArray, action);
        const QString clone = LocalRegistry::make(temp->path());
        QVERIFY(!clone.isEmpty());
        // Taken before the next commit, so the baseline in the Update baseline row lies one commit
        // behind the registry.
        const QString old = git(clone, {"rev-parse", "HEAD"});
        QVERIFY(LocalRegistry::write(clone + "/README.md", "notes\n"));
        git(clone, {"add", "README.md"});
        git(clone, {"commit", "-q", "-m", "notes"});
        const QByteArray configuration =
            action == "action_addRegistry"
                ? QByteArray("{\n  \"overlay-ports\": [ \"./ports\" ]\n}\n")
                : "{\n  \"registries\": [\n    {\n      \"kind\": \"git\",\n      \"repository\": \"" +
                      clone.toUtf8() + "\",\n      \"baseline\": \"" + old.toLatin1() +
                      "\",\n      \"packages\": [ \"corelib\" ]\n    }\n  ]\n}\n";
        openProject(configuration);
        QDir().mkpath(temp->filePath("gate"));
        // Made once the project is open, so the fetch that is held is the one the dialog starts.
        SlowFetch fetch(temp->filePath("gate"));
        QVERIFY(fetch.isMade());

        QDialog *dialog = nullptr;
        if (action == "action_addRegistry") {
            dialog = trigger<UIAddRegistryDialog>(action);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>("lineEdit_location")->setText(clone);
            dialog->findChild<QLineEdit *>("lineEdit_packages")->setText("corelib");
            dialog->findChild<QPushButton *>("button_add")->click();
        } else {
            auto *registries = projectPage()->findChild<QTreeWidget *>("treeWidget_registries");
            // Row 0 is the default registry and row 1 the git registry from the configuration. The
            // action works on the chosen row, and its dialog begins to fetch on opening, without a
            // click.
            registries->setCurrentItem(registries->topLevelItem(1));
            dialog = trigger<UIRegistryBaselineDialog>(action);
            QVERIFY(dialog);
        }
        QTRY_VERIFY_WITH_TIMEOUT(fetch.started(), 30000);
        const QString scratch = fetch.startedIn();
        // The fetch must run in a folder of its own. In the clone or the project it would leave
        // its objects in the user's files, and the folder is deleted afterwards.
        QVERIFY(!scratch.isEmpty() && !scratch.startsWith(clone) && !scratch.startsWith(project()));
        // The pointer turns null when the dialog is destroyed, not when it is merely hidden. The
        // scratch folder is checked after that, so it can't depend on the dialog for its life.
        QPointer<QDialog> gone(dialog);
        dialog->close();
        QTRY_VERIFY(gone.isNull());
        QVERIFY2(QFileInfo(scratch).isDir(), qPrintable(scratch)); // git is still in it
        fetch.release();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(scratch), 30000);
        QCOMPARE(read(project() + "/vcpkg-configuration.json"), configuration);
    }

    // Closed while git commits the port (a pre-commit hook holds it): the publish goes on to its
    // end. Stopped there: git lets go of its index, nothing is committed, and it says so.
    void publishClosedOrStoppedWhileCommitting_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("closed") << true;
        QTest::newRow("stopped") << false;
    }
    void publishClosedOrStoppedWhileCommitting()
    {
        QFETCH(bool, closed);
        const QString clone = LocalRegistry::make(temp->path());
        QVERIFY(!clone.isEmpty());
        const QString manifest = clone + "/ports/corelib/vcpkg.json";
        // The raised version is left uncommitted, which gives the publish a change to commit.
        QVERIFY(LocalRegistry::write(manifest, read(manifest).replace("\"1.0.0\"", "\"1.0.1\"")));
        // A publish makes two commits, one for the port and one for the version database, so
        // success is before + 2 and a stop leaves before.
        const int before = git(clone, {"rev-list", "--count", "HEAD"}).toInt();
        QDir().mkpath(temp->filePath("gate"));
        // git runs this hook inside each commit and waits for it to end. Once the go file exists,
        // the second commit of the same publish passes through without a pause.
        QVERIFY(makeExecutable(clone + "/.git/hooks/pre-commit", waitingScript(temp->filePath("gate"))));
        startWindow();
        auto *dialog = new UIPublishPortDialog(clone, QStringLiteral("corelib"), QString(), QStringList(),
                                               window.data());
        // With this attribute close() destroys the dialog, so the closed row can tell whether the
        // publisher outlives it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        auto *result = dialog->findChild<QLabel *>("label_result");
        dialog->findChild<QPushButton *>("button_publish")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(temp->filePath("gate/started")), 30000);
        // git holds this lock for as long as the hook runs, so the commit is truly under way here
        // and not just about to start.
        QVERIFY(QFileInfo::exists(clone + "/.git/index.lock"));

        if (closed) {
            QPointer<PortPublisher> publisher(dialog->findChild<PortPublisher *>());
            QVERIFY(publisher);
            dialog->close();
            QTRY_VERIFY(!window->findChild<UIPublishPortDialog *>());
            // The publisher was found as a child of the dialog, and Qt deletes children with their
            // parent. Still being here means it was detached before the dialog went.
            QVERIFY(publisher);
            QVERIFY(LocalRegistry::write(temp->filePath("gate/go"), {}));
            // The publisher is deleted once its work is over, so a null pointer marks the end of
            // the publish.
            QTRY_VERIFY_WITH_TIMEOUT(publisher.isNull(), 30000);
            QCOMPARE(git(clone, {"rev-list", "--count", "HEAD"}).toInt(), before + 2);
            QCOMPARE(git(clone, {"status", "--porcelain"}), QString());
            // HEAD:ports/corelib names the git tree of the committed port folder. The versions
            // file must record that id, since it is how vcpkg finds the files of a version. The c-
            // folder comes from the port's first letter.
            QVERIFY(read(clone + "/versions/c-/corelib.json")
                        .contains(git(clone, {"rev-parse", "HEAD:ports/corelib"}).toLatin1()));
            return;
        }
        VCPKGProcess::instance()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(result->text().startsWith("Stopped at: Committing ports/corelib…"), 30000);
        QVERIFY2(result->text().endsWith("Nothing was committed."), qPrintable(result->text()));
        // A lock left behind would make the next git commit fail, the second publish below among
        // them.
        QVERIFY(!QFileInfo::exists(clone + "/.git/index.lock"));
        QCOMPARE(git(clone, {"rev-list", "--count", "HEAD"}).toInt(), before);
        // The hook script can outlive the stopped git and go on looping. The go file ends it, and
        // also lets the next publish through the hook.
        QVERIFY(LocalRegistry::write(temp->filePath("gate/go"), {}));
        tool.waitUntilQuiet();
        dialog->findChild<QPushButton *>("button_publish")->click();
        QTRY_VERIFY_WITH_TIMEOUT(result->text().contains("is published"), 30000);
        // Counted from the same start as before the stop: the second try adds its two commits and
        // nothing remains of the first.
        QCOMPARE(git(clone, {"rev-list", "--count", "HEAD"}).toInt(), before + 2);
        QCOMPARE(git(clone, {"status", "--porcelain"}), QString());
    }

    // A configuration this program cannot write without losing something: named, and nothing offered that
    // writes.
    void configurationWithComments()
    {
        openProject("{\n  // the team's mirror\n  \"overlay-ports\": [ \"./ports\" ]\n}\n");
        auto *problem = projectPage()->findChild<QLabel *>("label_registriesProblem");
        // isHidden() tells whether the label itself was hidden. isVisible() would also be false
        // when a parent isn't on screen.
        QVERIFY(!problem->isHidden());
        QVERIFY2(problem->text().contains("has comments"), qPrintable(problem->text()));
        QVERIFY(!projectPage()->findChild<QAction *>("action_addRegistry")->isEnabled());
        // New port counts as a writing action too, because it can add an entry to overlay-ports.
        QVERIFY(!projectPage()->findChild<QAction *>("action_newPort")->isEnabled());
        QVERIFY(!projectPage()->findChild<QAction *>("action_moveBaseline")->isEnabled());
    }

    // New port into the project's own overlay folder: "./ports" added to its overlay-ports,
    // every other byte kept, and the port then served from there.
    void newPortIntoTheProjectsOverlay()
    {
        const QByteArray configuration = "{\n  \"default-registry\": { \"kind\": \"builtin\", \"baseline\": "
                                         "\"127402f1c75bb3d5ff6bce04b285faa4930a5aca\" }\n}\n";
        openProject(configuration);
        auto *newPort = trigger<UINewPortDialog>("action_newPort");
        QVERIFY(newPort);
        auto *destination = newPort->findChild<QComboBox *>("comboBox_destination");
        // Empty data stands for the project's own overlay folder, the choice made when the dialog
        // opens. A registry clone has its path as data.
        QCOMPARE(destination->currentData().toString(), QString());
        newPort->findChild<QComboBox *>("comboBox_template")->setCurrentIndex(1); // headers from a folder
        newPort->findChild<QLineEdit *>("lineEdit_name")->setText("company-net");
        // This folder is not created in the test. Its path just goes into the portfile as text.
        newPort->findChild<QLineEdit *>("lineEdit_source")->setText(temp->filePath("net-sources"));
        newPort->findChild<QPushButton *>("button_create")->click();
        // Read without waiting, so Create has to finish its writes within the click. The former
        // last member gains a comma and the new one follows on its own line.
        QCOMPARE(read(project() + "/vcpkg-configuration.json"),
                 "{\n  \"default-registry\": { \"kind\": \"builtin\", \"baseline\": "
                 "\"127402f1c75bb3d5ff6bce04b285faa4930a5aca\" },\n"
                 "  \"overlay-ports\": [ \"./ports\" ]\n}\n");
        QVERIFY(read(project() + "/ports/company-net/portfile.cmake")
                    .contains("set(SOURCE_PATH \"" + temp->filePath("net-sources").toUtf8() + "\")"));
        // The page learns of the new file through events, hence the retry. corelib has no folder
        // in ./ports and stays with the default.
        QTRY_COMPARE(dependencyRow("company-net")->text(5), "overlay " + project() + "/ports/company-net");
        QCOMPARE(dependencyRow("corelib")->text(5), QStringLiteral("default: the tool's own registry"));
        // Twice: never over the port written.
        newPort->findChild<QPushButton *>("button_create")->click();
        QVERIFY(newPort->findChild<QLabel *>("label_problem")->text().contains("exists already"));
    }

    // New port into the registry clone, Publish it with each step shown, use it in the project;
    // then a change without a new version: refused, and named by Verify versions.
    void newPortThenPublish()
    {
        const QString clone = LocalRegistry::make(temp->path());
        QVERIFY(!clone.isEmpty());
        const QString old = git(clone, {"rev-parse", "HEAD"});
        const QByteArray configuration =
            "{\n  \"registries\": [\n    {\n      \"kind\": \"git\",\n      \"repository\": \"" +
            clone.toUtf8() + "\",\n      \"baseline\": \"" + old.toLatin1() +
            "\",\n      \"packages\": [ \"corelib\", \"company-*\" ]\n    }\n  ]\n}\n";
        openProject(configuration);
        // Update baseline… is for the chosen git registry; this one is at its newest commit already.
        auto *registries = projectPage()->findChild<QTreeWidget *>("treeWidget_registries");
        auto *moveAction = projectPage()->findChild<QAction *>("action_moveBaseline");
        registries->setCurrentItem(registries->topLevelItem(0)); // the tool's own
        QVERIFY(!moveAction->isEnabled());
        registries->setCurrentItem(registries->topLevelItem(1));
        QVERIFY(moveAction->isEnabled());
        auto *current = trigger<UIRegistryBaselineDialog>("action_moveBaseline");
        QVERIFY(current);
        // The newest commit is fetched in the background, so the summary comes later. With nothing
        // to move to, Apply stays disabled.
        QTRY_VERIFY_WITH_TIMEOUT(
            current->findChild<QLabel *>("label_summary")->text().contains("newest commit already"), 30000);
        QVERIFY(!current->findChild<QPushButton *>("button_apply")->isEnabled());
        current->close();

        auto *newPort = trigger<UINewPortDialog>("action_newPort");
        QVERIFY(newPort);
        auto *name = newPort->findChild<QLineEdit *>("lineEdit_name");
        auto *create = newPort->findChild<QPushButton *>("button_create");
        newPort->findChild<QComboBox *>("comboBox_template")->setCurrentIndex(2); // a CMake library
        newPort->findChild<QLineEdit *>("lineEdit_source")->setText("https://example.org/net.git");
        newPort->findChild<QLineEdit *>("lineEdit_reference")->setText(QString(40, QLatin1Char('f')));
        auto *destination = newPort->findChild<QComboBox *>("comboBox_destination");
        destination->setCurrentIndex(destination->findData(clone));
        // findData gives -1 when the clone isn't offered, and index 0 is the project's own
        // overlay. Both would send the port to the wrong place, so the index must be above 0.
        QVERIFY(destination->currentIndex() > 0);
        // One name has capitals and the other a slash. vcpkg port names are lower case letters,
        // digits and hyphens.
        for (const char *refused : {"Company-Net", "ports/company-net"}) {
            name->setText(QLatin1String(refused));
            QVERIFY2(!create->isEnabled(), refused);
            QVERIFY(!newPort->findChild<QLabel *>("label_problem")->text().isEmpty());
        }
        name->setText("company-net");
        // The preview follows the fields before anything is written, so the chosen template can be
        // checked ahead of Create.
        QVERIFY(newPort->findChild<QPlainTextEdit *>("plainTextEdit_preview")
                    ->toPlainText()
                    .contains("vcpkg_cmake_configure("));
        create->click();
        QVERIFY(QFileInfo::exists(clone + "/ports/company-net/portfile.cmake"));

        UIPublishPortDialog *publish = nullptr;
        // A port created in a registry clone leads straight to the publish dialog, with that port
        // already chosen.
        QTRY_VERIFY((publish = window->findChild<UIPublishPortDialog *>()) && publish->isVisible());
        QCOMPARE(publish->findChild<QComboBox *>("comboBox_port")->currentText(),
                 QStringLiteral("company-net"));
        auto *result = publish->findChild<QLabel *>("label_result");
        publish->findChild<QPushButton *>("button_publish")->click();
        QTRY_VERIFY_WITH_TIMEOUT(result->text().contains("is published"), 30000);
        const QString head = git(clone, {"rev-parse", "HEAD"});
        QVERIFY(result->text().contains(head));
        // git log lists the newest first, so the version database commit stands above the port's.
        // The port has to be committed first, as the database records the tree id of that commit.
        QCOMPARE(git(clone, {"log", "--format=%s", old + "..HEAD"}),
                 QStringLiteral("[company-net] Update version database for 1.0.0\n[company-net] 1.0.0"));
        QVERIFY(read(clone + "/versions/c-/company-net.json")
                    .contains(git(clone, {"rev-parse", "HEAD:ports/company-net"}).toLatin1()));
        auto *steps = publish->findChild<QTreeWidget *>("treeWidget_steps");
        QStringList shown;
        for (int i = 0; i < steps->topLevelItemCount(); ++i) {
            QCOMPARE(steps->topLevelItem(i)->text(1), QStringLiteral("done"));
            shown << steps->topLevelItem(i)->text(0);
        }
        QVERIFY(shown.contains("Formatting ports/company-net/vcpkg.json…"));
        QVERIFY(shown.contains("Adding version 1.0.0 of company-net…"));
        QVERIFY(shown.contains("Committing versions…"));
        // x-add-version's own words are under its step.
        const int added = int(shown.indexOf("Adding version 1.0.0 of company-net…"));
        QVERIFY(steps->topLevelItem(added)->child(0)->text(0).startsWith("added version 1.0.0 to " + clone +
                                                                         "/versions/c-/company-net.json"));

        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR"))
            publish->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/publish-port.png");

        // Offered afterwards: the project's baseline for this registry moved to the new commit.
        auto *use = publish->findChild<QPushButton *>("button_moveBaseline");
        QVERIFY(use->isVisible());
        use->click();
        UIRegistryBaselineDialog *move = nullptr;
        QTRY_VERIFY((move = publish->findChild<UIRegistryBaselineDialog *>()) && move->isVisible());
        auto *changes = move->findChild<QTreeWidget *>("treeWidget_changes");
        // The list compares the registry at the old baseline with the new commit. Publishing added
        // one port and left corelib alone, so there is one row, with "not in it" for the old side.
        QTRY_COMPARE_WITH_TIMEOUT(changes->topLevelItemCount(), 1, 30000);
        QCOMPARE(changes->topLevelItem(0)->text(0), QStringLiteral("company-net"));
        QCOMPARE(changes->topLevelItem(0)->text(1), QStringLiteral("not in it"));
        QCOMPARE(changes->topLevelItem(0)->text(2), QStringLiteral("1.0.0"));
        // Opening the dialog and comparing must not touch the project. The write comes with Apply,
        // and it swaps one commit id for the other and keeps the rest.
        QCOMPARE(read(project() + "/vcpkg-configuration.json"), configuration);
        move->findChild<QPushButton *>("button_apply")->click();
        QTRY_COMPARE(read(project() + "/vcpkg-configuration.json"),
                     QByteArray(configuration).replace(old.toLatin1(), head.toLatin1()));
        move->close();

        // Changed, not bumped: refused with the reason, nothing committed.
        const QString portfile = clone + "/ports/company-net/portfile.cmake";
        // The extra line gives the port a new tree id while its version stays 1.0.0, which the
        // versions file already ties to the old tree.
        QVERIFY(LocalRegistry::write(portfile, read(portfile) + "# a fix\n"));
        publish->findChild<QPushButton *>("button_publish")->click();
        QTRY_VERIFY_WITH_TIMEOUT(result->text().contains("Raise \"version\" or \"port-version\""), 30000);
        QCOMPARE(git(clone, {"rev-parse", "HEAD"}), head);

        // Committed by hand anyway: Verify versions names the versions file, and its row opens it at the old
        // tree's line.
        git(clone, {"commit", "-q", "-am", "fix"});
        publish->findChild<QPushButton *>("button_verify")->click();
        auto *problems = publish->findChild<QTreeWidget *>("treeWidget_problems");
        QTRY_VERIFY_WITH_TIMEOUT(problems->topLevelItemCount() > 0, 30000);
        QTreeWidgetItem *first = problems->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("error"));
        QCOMPARE(first->text(1), clone + "/versions/c-/company-net.json");
        // The signal is sent directly because the click that activates a row depends on the
        // platform's style.
        emit problems->itemActivated(first, 0);
        UILogViewer *viewer = nullptr;
        QTRY_VERIFY((viewer = publish->findChild<UILogViewer *>()) && viewer->isVisible());
        QCOMPARE(viewer->path(), clone + "/versions/c-/company-net.json");
        const QStringList lines = QString::fromUtf8(read(viewer->path())).split('\n');
        // Block numbers start at 0, as do the indexes of the split lines, so the cursor's block
        // can be used to look up its line.
        const int selected =
            viewer->findChild<QPlainTextEdit *>("plainTextEdit_log")->textCursor().blockNumber();
        // The recorded tree is the one from before the commit made by hand, hence HEAD~1. value()
        // gives an empty string for a number out of range, so a wrong cursor fails the check
        // instead of crashing.
        QVERIFY(lines.value(selected).contains(git(clone, {"rev-parse", "HEAD~1:ports/company-net"})));
    }
};

TARNWICK_TEST_MAIN(TestRegistriesDialog)
#include "TestRegistriesDialog.moc"

// Downloads through a mirror, from the tools menu, against the tool double: a folder
// mirror filled by an install and then serving the next, a blocked miss with its cause,
// an HTTP mirror's Test and token, what the environment had, and Ready for offline?.
#include "CacheServer.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "app/FileHelpers.h"
#include "assetsources/AssetSourceSetup.h"
#include "assetsources/UIAssetSourcesDialog.h"
#include "secrets/SecretStore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

// Drives the real window and dialog by clicks and keystrokes, and compares what the user reads
// with what the tool double found in its environment. Each test starts a new window on the double,
// sets up mirrors through the dialog or by saving them directly, and then runs the tool. A mirror
// takes effect once saved, so the tests save before they install. The fixture's count of finished
// batches tells the tests when the status bar holds the new outcome. Settings, the secret file and
// the environment variable outlive a window, so they are cleared between tests.
class TestAssetSourcesDialog : public QObject, public WindowFixture
{
    Q_OBJECT

    UIAssetSourcesDialog *openDialog()
    {
        window->findChild<QAction *>(QStringLiteral("assetSourcesAction"))->trigger();
        UIAssetSourcesDialog *dialog = window->findChild<UIAssetSourcesDialog *>();
        // A dialog that exists but is hidden counts as not open. Callers check for null before
        // they use it.
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    // Both the object name and the class T must match the widget: findChild gives null otherwise,
    // and the callers use the result without a check.
    template <typename T> static T *in(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static void type(QWidget *dialog, const char *name, const QString &text)
    {
        QLineEdit *edit = in<QLineEdit>(dialog, name);
        // Selecting everything first makes the first key replace the old text. With an empty text
        // no key is sent, so the old text would stay.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Column 3 is the one that changes by itself, holding Test's verdict in the list of mirrors
    // and the address in the list of downloads. Callers pass 2 or 3 columns to compare a row
    // without it.
    static QString row(QTreeWidget *tree, int i, int columns = 4)
    {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << tree->topLevelItem(i)->text(c);
        return cells.join(QStringLiteral(" | "));
    }
    // A failed batch's word stands in red; a whole one's as a message.
    QLabel *failure() const { return window->findChild<QLabel *>(QStringLiteral("label_failure")); }
    QString outcome() const
    {
        // isHidden() asks whether the label itself was hidden, whatever its parents' state, so the
        // choice doesn't depend on the window being on screen.
        return failure()->isHidden() ? window->findChild<QLabel *>(QStringLiteral("label_message"))->text()
                                     : failure()->text();
    }
    QString paneText() const
    {
        // Read as a property, so this helper needn't know which text widget class the pane is.
        return window->findChild<QWidget *>(QStringLiteral("textEdit"))->property("plainText").toString();
    }
    // An install through the queue, and the status bar's word on it once the batch is in.
    QString install(const QString &spec)
    {
        // Taken before the install is queued, so that only a batch finished after this point ends
        // the wait. If none does within ten seconds, the caller gets "(no outcome)", which fails
        // its comparison with a readable text.
        const int before = resultsAtLastBatch;
        VCPKGProcess::install(spec);
        if (!QTest::qWaitFor([&] { return resultsAtLastBatch > before; }, 10000))
            return QStringLiteral("(no outcome)");
        tool.waitUntilQuiet();
        return outcome();
    }
    // What the last install had in its environment.
    QString installSources() const
    {
        // The notes run parallel to the calls, one for each, so the index of a call finds its
        // environment. The last match is the newest install; with no match the index is -1 and
        // value() falls back to "(no install)".
        const int at = tool.calls().lastIndexOf(QStringLiteral("install fetchport:x64-linux"));
        return tool.notes(QStringLiteral("assetsources")).value(at, QStringLiteral("(no install)"));
    }
    void saveAndClose(UIAssetSourcesDialog *dialog)
    {
        in<QPushButton>(dialog, "button_save")->click();
        // The message may come after the click returns, so this polls for it. Closing before it
        // appears could leave the caller installing with the earlier list.
        QTRY_COMPARE(window->findChild<QLabel *>(QStringLiteral("label_message"))->text(),
                     QStringLiteral("Mirrors saved"));
        dialog->close();
    }

private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init()
    {
        resetWindowTests();
        QFile::remove(SecretStore::fileName());
        // Cleared before the window starts, since the variable may come from the shell that runs
        // the tests or from a test that failed before its own last line.
        qunsetenv("X_VCPKG_ASSET_SOURCES");
        startWindow();
        App::setVcpkgPath(tool.program());
        // Lets whatever the tool was started for with the window end first, so those calls don't
        // mix with the test's own.
        tool.waitUntilQuiet();
    }
    void cleanup()
    {
        endWindowTest();
        QString error;
        // Saving an empty list with no tokens keeps this test's mirrors out of the next one. The
        // error is passed but not looked at.
        AssetSourceSetup::save(VCPKGProcess::instance(), AssetSourceList(), {}, &error);
    }

    // A folder mirror the tool may store to: the first install fetches from the site and
    // stores the archive there, the next is served from it, and with the original sites
    // blocked an empty mirror fails the build with that cause and the mirror's address.
    void aFolderMirrorFilledThenServing()
    {
        QTemporaryDir mirror, empty;
        UIAssetSourcesDialog *dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(in<QLabel>(dialog, "label_value")->text().startsWith(QLatin1String("Nothing is passed")));
        in<QPushButton>(dialog, "pushButton_addFolder")->click();
        type(dialog, "lineEdit_location", mirror.path());
        // Index 1 is "read and write", as the row compared below shows.
        in<QComboBox>(dialog, "comboBox_access")->setCurrentIndex(1);
        auto *sources = in<QTreeWidget>(dialog, "treeWidget_sources");
        QCOMPARE(row(sources, 0, 3),
                 QStringLiteral("Folder mirror | %1 | read and write").arg(mirror.path()));
        const QString url = QUrl::fromLocalFile(mirror.path()).toString(QUrl::FullyEncoded);
        // The fields are address, token and access. A folder has no token, but its empty field
        // stays so that readwrite keeps its place, hence the two commas.
        QCOMPARE(in<QLabel>(dialog, "label_value")->text(),
                 QStringLiteral("X_VCPKG_ASSET_SOURCES=x-azurl,%1,,readwrite").arg(url));
        // The runs use what is saved.
        QVERIFY(!in<QPushButton>(dialog, "pushButton_offline")->isEnabled());
        // Test works on the entry as edited, before anything is saved.
        in<QPushButton>(dialog, "pushButton_test")->click();
        QTRY_COMPARE(sources->topLevelItem(0)->text(3), QStringLiteral("\u2713 the folder is usable"));
        saveAndClose(dialog);
        QVERIFY(appSettings.assetSources.value(QStringLiteral("sources")).toArray().size() == 1);

        QCOMPARE(install(QStringLiteral("fetchport:x64-linux")),
                 QStringLiteral("fetchport:x64-linux installed, built; fetchport: fetchport-1.0.tar.gz from "
                                "the original site, stored to the mirror"));
        QCOMPARE(installSources(), QStringLiteral("x-azurl,%1,,readwrite").arg(url));
        QVERIFY(QDir(mirror.path()).entryList(QDir::Files).size() == 1); // named by its SHA-512
        // Still "built" the second time: the mirror holds downloaded archives, not built packages,
        // so only the archive's origin changes.
        QCOMPARE(
            install(QStringLiteral("fetchport:x64-linux")),
            QStringLiteral(
                "fetchport:x64-linux installed, built; fetchport: fetchport-1.0.tar.gz from the mirror"));

        dialog = openDialog();
        QVERIFY(dialog);
        // The fields edit the current row, so the saved mirror has to be selected before its
        // location is typed over.
        in<QTreeWidget>(dialog, "treeWidget_sources")
            ->setCurrentItem(in<QTreeWidget>(dialog, "treeWidget_sources")->topLevelItem(0));
        type(dialog, "lineEdit_location", empty.path());
        in<QCheckBox>(dialog, "checkBox_blockOrigin")->setChecked(true);
        QVERIFY(in<QLabel>(dialog, "label_value")->text().endsWith(QLatin1String(";x-block-origin")));
        saveAndClose(dialog);
        const QString emptyUrl = QUrl::fromLocalFile(empty.path()).toString(QUrl::FullyEncoded);
        // The one arg() call fills both %1, as it replaces every occurrence of the lowest marker.
        QCOMPARE(install(QStringLiteral("fetchport:x64-linux")),
                 QStringLiteral(
                     "fetchport:x64-linux failed: blocked: fetchport-1.0.tar.gz is not in the mirror (%1); "
                     "fetchport: fetchport-1.0.tar.gz blocked: not in the mirror (%1)")
                     .arg(emptyUrl));
    }

    // An HTTP mirror: Test says whether it answers as a mirror does; the token goes to the
    // secret store, into the tool's environment, and nowhere else. A script that cannot run
    // is refused before anything is kept; what the environment had can be taken over.
    void anHttpMirrorAndItsToken()
    {
        CacheServer server;
        QVERIFY(server.running());
        // Set before the dialog opens, which reads it for its label. It stays set until the end of
        // the test, so the install further down also shows that a saved list is used in its place.
        qputenv("X_VCPKG_ASSET_SOURCES", "x-azurl,https://old.example.com/a,sig=0ld-t0ken;x-block-origin");
        UIAssetSourcesDialog *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(in<QLabel>(dialog, "label_environment")->text(),
                 QStringLiteral("Your environment sets "
                                "X_VCPKG_ASSET_SOURCES=x-azurl,https://old.example.com/a,***;x-block-origin\n"
                                "Nothing is saved here, so the tool uses those."));
        in<QPushButton>(dialog, "pushButton_adopt")->click();
        auto *sources = in<QTreeWidget>(dialog, "treeWidget_sources");
        QCOMPARE(row(sources, 0, 2),
                 QStringLiteral("HTTP mirror | https://old.example.com/a  (with a token)"));
        QVERIFY(in<QCheckBox>(dialog, "checkBox_blockOrigin")->isChecked());
        // The adopted mirror and the block both go, otherwise the value compared after the install
        // would hold more than the new mirror.
        in<QPushButton>(dialog, "pushButton_remove")->click();
        in<QCheckBox>(dialog, "checkBox_blockOrigin")->setChecked(false);

        in<QPushButton>(dialog, "pushButton_addHttp")->click();
        type(dialog, "lineEdit_location", server.url(QStringLiteral("/refuse/assets")));
        type(dialog, "lineEdit_token", QStringLiteral("sig=s3cr3t-t0ken"));
        in<QPushButton>(dialog, "pushButton_test")->click();
        QTRY_COMPARE(sources->topLevelItem(0)->text(3),
                     QStringLiteral("\u2717 the mirror refuses access (HTTP 403): check the token"));
        // Only the location is typed again; the token entered before stays with the entry, as the
        // request in the server's log shows.
        type(dialog, "lineEdit_location", server.url(QStringLiteral("/assets")));
        in<QPushButton>(dialog, "pushButton_test")->click();
        QTRY_COMPARE(sources->topLevelItem(0)->text(3),
                     QStringLiteral("\u2713 the mirror answers (HTTP 404 for a file it does not have)"));
        // A SHA-512 has 512 / 4 = 128 hex digits, so the zeros form a well-formed file name that
        // the mirror doesn't have. The token follows as the query.
        QVERIFY(readFileBytes(server.log())
                    .contains("HEAD /assets/" + QByteArray(128, '0') + "?sig=s3cr3t-t0ken"));

        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("fetch.sh"));
        // Written without the right to execute, which is what Save has to notice. The arguments
        // typed after the path are not part of the name it reports.
        QVERIFY(writeFileAtomically(script, "#!/bin/sh\n"));
        in<QPushButton>(dialog, "pushButton_addScript")->click();
        type(dialog, "lineEdit_location", script + QStringLiteral(" {url} {sha512} {dst}"));
        in<QPushButton>(dialog, "button_save")->click();
        QCOMPARE(in<QLabel>(dialog, "label_problem")->text(),
                 QStringLiteral("Nothing was saved:\nthe script %1 is not executable").arg(script));
        // One bad entry refuses the whole list, the valid HTTP mirror included.
        QVERIFY(appSettings.assetSources.isEmpty());
        in<QPushButton>(dialog, "pushButton_remove")->click();
        saveAndClose(dialog);

        install(QStringLiteral("fetchport:x64-linux"));
        QCOMPARE(installSources(),
                 QStringLiteral("x-azurl,%1,sig=s3cr3t-t0ken").arg(server.url(QStringLiteral("/assets"))));
        QVERIFY(!tool.calls().join(QLatin1Char('\n')).contains(QLatin1String("s3cr3t")));
        QTRY_VERIFY(paneText().contains(
            QStringLiteral("X_VCPKG_ASSET_SOURCES=x-azurl,%1,*** vcpkg install fetchport:x64-linux")
                .arg(server.url(QStringLiteral("/assets")))));
        // Writes the settings file now, so the check two lines on reads the current state.
        saveSettings();
        QVERIFY(!paneText().contains(QLatin1String("s3cr3t")));
        QVERIFY(!readFileBytes(settingsFileName()).contains("s3cr3t"));
        QVERIFY(!readFileBytes(QStringLiteral("App.log")).contains("s3cr3t"));
        // The token must be found here; without this, the checks above would also pass if it had
        // never been kept.
        QVERIFY(readFileBytes(SecretStore::fileName()).contains("s3cr3t"));
        qunsetenv("X_VCPKG_ASSET_SOURCES");
    }

    // Ready for offline? for the installed packages: the downloads alone, the original sites
    // blocked, as a list of what is in the mirror, what is not and what git fetches; then
    // Download only, which a read-only mirror could not keep.
    void readyForOffline()
    {
        QTemporaryDir mirror;
        QString error;
        AssetSource folder;
        folder.location = mirror.path();
        // Saved directly and before the dialog opens, so that it starts with this mirror. The
        // access is left at its default, which the refusal below shows is not read and write.
        QVERIFY(AssetSourceSetup::save(VCPKGProcess::instance(), {{folder}, false}, {}, &error));
        UIAssetSourcesDialog *dialog = openDialog();
        QVERIFY(dialog);
        auto *set = in<QComboBox>(dialog, "comboBox_downloadSet");
        QVERIFY(set->currentText().startsWith(QLatin1String("The installed packages")));
        in<QPushButton>(dialog, "pushButton_downloadOnly")->click();
        QCOMPARE(in<QLabel>(dialog, "label_downloads")->text(),
                 QStringLiteral("no mirror is read and write: what is downloaded would not be kept"));
        // Empties the log so that the first command in it is the one the offline check runs.
        tool.clearLog();
        in<QPushButton>(dialog, "pushButton_offline")->click();
        auto *rows = in<QTreeWidget>(dialog, "treeWidget_downloads");
        QTRY_VERIFY(
            in<QLabel>(dialog, "label_downloads")->text().startsWith(QLatin1String("Not ready for offline")));
        QCOMPARE(
            in<QLabel>(dialog, "label_downloads")->text(),
            QStringLiteral(
                "Not ready for offline: 1 file(s) in the mirror, 2 file(s) missing, 1 fetched with git"));
        // One row for each file counted above: 1 + 2 + 1 = 4.
        QCOMPARE(rows->topLevelItemCount(), 4);
        // Saves a picture only when the variable names a folder; no check depends on it.
        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR"))
            dialog->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/ready-for-offline.png");
        QCOMPARE(row(rows, 0, 3),
                 QStringLiteral("fetchport:x64-linux | fetchport-1.0.tar.gz | \u2713 in the mirror"));
        QCOMPARE(
            row(rows, 1, 3),
            QStringLiteral("fetchport:x64-linux | patchelf-0.19.0-x86_64.tar.gz | \u2717 not in the mirror"));
        QVERIFY(rows->topLevelItem(1)->text(3).contains(QLatin1String("https://github.com/NixOS/patchelf")));
        QCOMPARE(row(rows, 2, 3), QStringLiteral("gitport:x64-linux | file:///home/dev/demo/gitsrc | \u2717 "
                                                 "fetched with git: a mirror cannot serve it"));
        const QString call = tool.commands().value(0);
        QVERIFY2(call.startsWith(QLatin1String("install ")) &&
                     call.contains(QLatin1String(" --only-downloads --x-install-root=")),
                 qPrintable(call));
        // The check adds the block by itself: the list was saved without it, and a download from
        // the original site would hide a gap in the mirror.
        QVERIFY(
            tool.notes(QStringLiteral("assetsources")).value(0).endsWith(QLatin1String(";x-block-origin")));

        // Read and write now: Download only fills it, the outcome per package in the status bar.
        folder.access = AssetSource::ReadWrite;
        QVERIFY(AssetSourceSetup::save(VCPKGProcess::instance(), {{folder}, false}, {}, &error));
        const int before = resultsAtLastBatch;
        in<QPushButton>(dialog, "pushButton_downloadOnly")->click();
        QTRY_VERIFY(in<QLabel>(dialog, "label_downloads")->text().startsWith(QLatin1String("Downloaded:")));
        // The dialog's label and the window's batch are waited for separately, since outcome()
        // reads the status bar, which is current only once the batch is in.
        QTRY_VERIFY(resultsAtLastBatch > before);
        QVERIFY2(outcome().startsWith(QLatin1String("fetchport:x64-linux ready for offline")),
                 qPrintable(outcome()));
        // The offline check's command matches this pattern too, so the last match is taken to get
        // the filling run.
        const int fill =
            tool.commands().lastIndexOf(QRegularExpression(QStringLiteral("^install .*--only-downloads.*")));
        QVERIFY(!tool.notes(QStringLiteral("assetsources"))
                     .value(fill)
                     .contains(QLatin1String("x-block-origin")));
        dialog->close();
    }
};

// The include that follows brings in moc's code for the class, needed because Q_OBJECT is used in
// a .cpp file. It must come after the class definition.
TARNWICK_TEST_MAIN(TestAssetSourcesDialog)
#include "TestAssetSourcesDialog.moc"

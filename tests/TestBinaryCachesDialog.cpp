// The Binary caches dialog, opened from the tools menu, against the tool double.
#include "CacheServer.h"
#include "FakeTool.h"
#include "TestMain.h"

#include "app/App.h"
#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "binarycaches/BinaryCacheSetup.h"
#include "binarycaches/UIBinaryCachesDialog.h"
#include "runner/VCPKGProcess.h"
#include "secrets/SecretStore.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

class TestBinaryCachesDialog : public QObject
{
    Q_OBJECT
    FakeTool tool;
    QScopedPointer<UIMainWindow> window;

    UIBinaryCachesDialog *openDialog()
    {
        window->findChild<QAction *>(QStringLiteral("binaryCachesAction"))->trigger();
        return window->findChild<UIBinaryCachesDialog *>();
    }
    template <typename T> static T *in(UIBinaryCachesDialog *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static void type(UIBinaryCachesDialog *dialog, const char *name, const QString &text)
    {
        QLineEdit *edit = in<QLineEdit>(dialog, name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString paneText() const
    {
        return window->findChild<QWidget *>(QStringLiteral("textEdit"))->property("plainText").toString();
    }

private slots:
    void init()
    {
        tool.reset();
        appSettings = Settings();
        QFile::remove(SecretStore::fileName());
        window.reset(new UIMainWindow);
        window->start();
        App::setVcpkgPath(tool.program());
        tool.waitUntilQuiet();
    }
    void cleanup()
    {
        tool.waitUntilQuiet();
        window.reset();
    }

    // A list the tool refuses shows the tool's words in the dialog and is not
    // kept; once mended it is saved, and the next install gets it, token and all,
    // while the pane, the settings file and the log never hold the token.
    void saveAfterTheToolsCheck()
    {
        UIBinaryCachesDialog *dialog = openDialog();
        QVERIFY(dialog);
        // Nothing set up: the tool's own folder, and nothing passed.
        auto *sources = in<QTreeWidget>(dialog, "treeWidget_sources");
        QCOMPARE(sources->topLevelItemCount(), 1);
        QCOMPARE(sources->topLevelItem(0)->text(0), QStringLiteral("Default folder"));
        QVERIFY(in<QLabel>(dialog, "label_value")->text().startsWith(QLatin1String("Nothing is passed")));
        in<QPushButton>(dialog, "pushButton_addHttp")->click();
        type(dialog, "lineEdit_location", QStringLiteral("http://127.0.0.1:9/{name}/{sha}.zip"));
        type(dialog, "lineEdit_header", QStringLiteral("Authorization: Bearer s3cr3t-t0ken"));
        in<QPushButton>(dialog, "pushButton_addOther")->click();
        type(dialog, "lineEdit_location", QStringLiteral("bogus,xyz"));
        QCOMPARE(sources->topLevelItemCount(), 3);
        QCOMPARE(in<QLabel>(dialog, "label_value")->text(),
                 QStringLiteral("VCPKG_BINARY_SOURCES=clear;default,readwrite;http,http://127.0.0.1:9/{name}/"
                                "{sha}.zip,readwrite,***;bogus,xyz"));
        // The tool repeats the list with the header, and a read of its output ends inside the header.
        const QByteArray capture =
            readFileBytes(fixturePath(QStringLiteral("install-binarysource-invalid.txt")));
        const QString passed =
            QStringLiteral("clear;default,readwrite;http,http://127.0.0.1:9/{name}/{sha}.zip,readwrite,"
                           "Authorization: Bearer s3cr3t-t0ken;bogus,xyz");
        const int cut =
            capture.indexOf("  on expression: ") + 17 + passed.indexOf(QLatin1String("s3cr3t")) + 3;
        tool.setControl(QStringLiteral("install.chunk=%1\ninstall.chunk_delay_ms=150\n").arg(cut));
        in<QPushButton>(dialog, "button_save")->click();
        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR")) {
            QTest::qWait(500);
            dialog->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/binary-caches.png");
        }
        QLabel *message = in<QLabel>(dialog, "label_toolMessage");
        QTRY_VERIFY(!message->isHidden());
        QVERIFY(message->text().contains(QLatin1String("unknown binary provider type")));
        QVERIFY(!message->text().contains(QLatin1String("s3cr")));
        QVERIFY(dialog->isVisible());
        QVERIFY(appSettings.binaryCaches.isEmpty());
        QTRY_VERIFY(paneText().contains(QLatin1String("  on expression: clear;default,readwrite;http")));
        const QString saved = QDir::current().filePath(QStringLiteral("output.txt"));
        QVERIFY(window->saveOutput(saved));
        for (const char *piece : {"s3cr", "3t-t0ken", "t0ken"})
            QVERIFY2(!readFileBytes(saved).contains(piece), piece);
        tool.setControl(QString());
        // The check ran an install of what is installed, with the candidate list in its environment.
        const int check =
            tool.calls().indexOf(QStringLiteral("install --no-print-usage tinyport2:x64-linux"));
        QVERIFY(check >= 0);
        QVERIFY(tool.notes(QStringLiteral("binarysources"))
                    .value(check)
                    .startsWith(QLatin1String("clear;default,readwrite;http")));

        // Mended: the other line goes, the rest is kept, in order.
        sources->setCurrentItem(sources->topLevelItem(2));
        in<QPushButton>(dialog, "pushButton_remove")->click();
        QPointer<UIBinaryCachesDialog> open = dialog; // it goes when it closes
        in<QPushButton>(dialog, "button_save")->click();
        QTRY_VERIFY(!open);
        QCOMPARE(BinaryCacheSetup::savedSources().size(), 2);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_message"))->text(),
                 QStringLiteral("Binary caches saved; vcpkg accepted them"));

        tool.clearLog();
        VCPKGProcess::install(QStringLiteral("tinyport2:x64-linux"));
        QVERIFY(tool.waitForCalls(1));
        tool.waitUntilQuiet();
        QCOMPARE(tool.calls().value(0), QStringLiteral("install tinyport2:x64-linux"));
        QCOMPARE(tool.notes(QStringLiteral("binarysources")).value(0),
                 QStringLiteral("clear;default,readwrite;http,http://127.0.0.1:9/{name}/"
                                "{sha}.zip,readwrite,Authorization: Bearer s3cr3t-t0ken"));
        QTRY_VERIFY(paneText().contains(QLatin1String("readwrite,***")));
        saveSettings();
        QVERIFY(!paneText().contains(QLatin1String("s3cr3t")));
        QVERIFY(!readFileBytes(settingsFileName()).contains("s3cr3t"));
        QVERIFY(!readFileBytes(QStringLiteral("App.log")).contains("s3cr"));
        QVERIFY(readFileBytes(SecretStore::fileName()).contains("s3cr3t"));

        // Opened again: the header is stored, not shown.
        dialog = openDialog();
        in<QTreeWidget>(dialog, "treeWidget_sources")
            ->setCurrentItem(in<QTreeWidget>(dialog, "treeWidget_sources")->topLevelItem(1));
        QCOMPARE(in<QLineEdit>(dialog, "lineEdit_header")->text(), QString());
        QCOMPARE(in<QLineEdit>(dialog, "lineEdit_header")->placeholderText(),
                 QStringLiteral("stored; type to replace it"));
        dialog->reject();
    }

    // The tool went while the dialog was open: the check cannot run, and the
    // dialog says so instead of waiting for ever.
    void aCheckThatCannotRunEndsTheWait()
    {
        UIBinaryCachesDialog *dialog = openDialog();
        QVERIFY(dialog);
        in<QPushButton>(dialog, "pushButton_addHttp")->click();
        type(dialog, "lineEdit_location", QStringLiteral("http://127.0.0.1:9/{name}/{sha}.zip"));
        const QString moved = tool.program() + QStringLiteral(".away");
        QVERIFY(QFile::rename(tool.program(), moved));
        // Queued behind a command of the same tool, which finds it gone first.
        VCPKGProcess::list();
        in<QPushButton>(dialog, "button_save")->click();
        QLabel *message = in<QLabel>(dialog, "label_toolMessage");
        QTRY_VERIFY(!message->isHidden());
        QVERIFY(QFile::rename(moved, tool.program()));
        QVERIFY2(message->text().contains(QLatin1String("Nothing was saved")) &&
                     message->text().contains(QLatin1String("no longer exists")),
                 qPrintable(message->text()));
        QVERIFY(in<QDialogButtonBox>(dialog, "buttonBox")->isEnabled());
        QVERIFY(appSettings.binaryCaches.isEmpty());
        dialog->reject();
    }

    // A list the user's environment already has starts the dialog, its cloud
    // line's key masked; saved, its secrets go to the store, not the settings.
    // A store that cannot take them keeps the dialog open, saying why.
    void anInheritedListAndAFailingStore()
    {
        qputenv("VCPKG_BINARY_SOURCES",
                "clear;files,/srv/c,read;x-azblob,https://a.example/c,SAS-s3cr3t,readwrite");
        UIBinaryCachesDialog *dialog = openDialog();
        qunsetenv("VCPKG_BINARY_SOURCES");
        auto *sources = in<QTreeWidget>(dialog, "treeWidget_sources");
        QCOMPARE(sources->topLevelItemCount(), 2);
        QCOMPARE(sources->topLevelItem(0)->text(1), QStringLiteral("/srv/c"));
        QCOMPARE(sources->topLevelItem(0)->text(2), QStringLiteral("read"));
        QCOMPARE(sources->topLevelItem(1)->text(1), QStringLiteral("x-azblob,https://a.example/c,***"));
        QCOMPARE(
            in<QLabel>(dialog, "label_value")->text(),
            QStringLiteral("VCPKG_BINARY_SOURCES=clear;files,/srv/c,read;x-azblob,https://a.example/c,***"));

        // A file where the store's folder belongs: nothing can be stored, as root too.
        const QString folder = QFileInfo(SecretStore::fileName()).path();
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).path());
        QVERIFY(writeFileAtomically(folder, "in the way"));
        in<QPushButton>(dialog, "button_save")->click();
        QLabel *message = in<QLabel>(dialog, "label_toolMessage");
        QTRY_VERIFY(!message->isHidden());
        QVERIFY2(message->text().startsWith(QLatin1String("Nothing was saved:")),
                 qPrintable(message->text()));
        QVERIFY(in<QDialogButtonBox>(dialog, "buttonBox")->isEnabled());
        QVERIFY(appSettings.binaryCaches.isEmpty());

        QFile::remove(folder);
        QPointer<UIBinaryCachesDialog> open = dialog;
        in<QPushButton>(dialog, "button_save")->click();
        QTRY_VERIFY(!open);
        saveSettings();
        QVERIFY(readFileBytes(SecretStore::fileName()).contains("SAS-s3cr3t"));
        QVERIFY(!readFileBytes(settingsFileName()).contains("SAS-"));
        QVERIFY(readFileBytes(settingsFileName()).contains("x-azblob,https://a.example/c,***"));
        QVERIFY(!paneText().contains(QLatin1String("SAS-")));
        QVERIFY(!readFileBytes(QStringLiteral("App.log")).contains("SAS-"));
        QCOMPARE(BinaryCacheSetup::savedArgument().value,
                 QStringLiteral("clear;files,/srv/c,read;x-azblob,https://a.example/c,SAS-s3cr3t,readwrite"));
    }

    // "Test" shows its result on the entry.
    void testShowsOnTheEntry()
    {
        CacheServer server;
        QVERIFY(server.running());
        UIBinaryCachesDialog *dialog = openDialog();
        in<QPushButton>(dialog, "pushButton_addHttp")->click();
        type(dialog, "lineEdit_location", server.url());
        in<QPushButton>(dialog, "pushButton_test")->click();
        auto *sources = in<QTreeWidget>(dialog, "treeWidget_sources");
        QTRY_VERIFY(sources->topLevelItem(1)->text(3).startsWith(QStringLiteral("\u2713")));
        QVERIFY(sources->topLevelItem(1)->text(3).contains(QLatin1String("404")));
        // Up and down keep the order the user sets; the default folder is there once.
        QVERIFY(!in<QPushButton>(dialog, "pushButton_addDefault")->isEnabled());
        in<QPushButton>(dialog, "pushButton_up")->click();
        QCOMPARE(sources->topLevelItem(0)->text(0), QStringLiteral("HTTP server"));
        QCOMPARE(sources->topLevelItem(1)->text(0), QStringLiteral("Default folder"));
        dialog->reject();
    }
};

TARNWICK_TEST_MAIN(TestBinaryCachesDialog)
#include "TestBinaryCachesDialog.moc"

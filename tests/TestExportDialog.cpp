/*
 * Drives the export dialog as a user would, from the installed page to the finished export, with a
 * tool double answering in place of the real tool. exportDialogFor opens the dialog and waits for
 * its plan, chooseExport fills it in, and a click on the export button sends the command through
 * the queue. The tests then wait for exportEnded and compare the outcome label, the commands the
 * double logged and the files on disk. The log is cleared just before the dialog opens, so command
 * 0 is the plan and later positions count from there. The signal spy has to exist before the click
 * that starts the export.
 */
#include "TestMain.h"
#include "TestPlatform.h"
#include "WindowFixture.h"

#include "export/ExportCommand.h"
#include "export/UIExportDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

// Stands in for the desktop's file manager.
class FolderOpener : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name with the URL as sole argument, so the name must
    // match the one given to setUrlHandler.
    void open(const QUrl &url) { opened << url; }

public:
    // Kept in the order they came, so comparing the whole list also shows that nothing was opened
    // twice.
    QList<QUrl> opened;
};

// Export from the installed page, against the tool double answering from the export captures.
class TestExportDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
    // The installed page's "Export…" with this row selected (none: everything), once its plan shows.
    UIExportDialog *exportDialogFor(const QString &selected)
    {
        // A failed QVERIFY leaves its function with a bare return, which a function returning a
        // pointer cannot have. Failures here are therefore handed back as null, and callers must
        // check the result before using it.
        startWindow();
        VCPKGProcess::list();
        QTreeWidget *installed = tree("installPackage");
        if (!QTest::qWaitFor([&] { return installed->topLevelItemCount() == 4; }, 10000))
            return nullptr;
        // An empty argument means everything, so a selection already there must go first.
        installed->clearSelection();
        // The text must match the first column of a row exactly: findItems searches that column,
        // and value(0) is null when nothing matches.
        if (!selected.isEmpty())
            installed->findItems(selected, Qt::MatchExactly).value(0)->setSelected(true);
        // The wait comes before the clearing, or a command still running from the start of the
        // window could land in the log and shift the positions the tests count on.
        tool.waitUntilQuiet();
        tool.clearLog();
        page("installPackage")->findChild<QPushButton *>("pushButton_export")->click();
        auto *dialog = window->findChild<UIExportDialog *>();
        // The plan arrives later than the dialog. Until then its label starts with "Asking", and
        // rows read that early would not be the plan's.
        if (!dialog || !QTest::qWaitFor(
                           [&] {
                               return !dialog->findChild<QLabel *>("label_plan")
                                           ->text()
                                           .startsWith(QLatin1String("Asking"));
                           },
                           10000))
            return nullptr;
        return dialog;
    }
    static QStringList exportRows(UIExportDialog *dialog)
    {
        QStringList rows;
        auto *plan = dialog->findChild<QTreeWidget *>("treeWidget_exportPlan");
        for (int i = 0; i < plan->topLevelItemCount(); ++i)
            rows << plan->topLevelItem(i)->text(0);
        return rows;
    }
    static void chooseExport(UIExportDialog *dialog, ExportFormat format, const QString &folder,
                             const QString &name)
    {
        // The format is found by the enum value stored with the item, not by its text, so labels
        // and their order can change without touching the tests.
        auto *formats = dialog->findChild<QComboBox *>("comboBox_format");
        formats->setCurrentIndex(formats->findData(int(format)));
        dialog->findChild<QLineEdit *>("lineEdit_folder")->setText(folder);
        dialog->findChild<QLineEdit *>("lineEdit_name")->setText(name);
    }
    static QString outcomeOf(UIExportDialog *dialog)
    {
        return dialog->findChild<QLabel *>("label_outcome")->text();
    }

private slots:
    // Qt Test calls initTestCase once, but init and cleanup around each test and each row of a
    // table, so no row starts with the window of the one before.
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    // "Export…": the tool's plan first (nothing written), then the export of
    // the chosen format through the queue, its outcome naming what was written.
    void exportOfEachFormat_data()
    {
        // In the words, %1 stands for the output folder, which is known only once the test has
        // made it. The written column is relative to that folder, and empty when no export is
        // expected to be made.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("written");
        QTest::newRow("zip") << int(ExportFormat::Zip) << "--zip --output-dir=%1 --output=tinyapp-bundle"
                             << "tinyapp-bundle.zip";
        QTest::newRow("7z") << int(ExportFormat::SevenZip) << "--7zip --output-dir=%1 --output=tinyapp-bundle"
                            << "tinyapp-bundle.7z";
        QTest::newRow("folder") << int(ExportFormat::Folder)
                                << "--raw --output-dir=%1 --output=tinyapp-bundle"
                                << "tinyapp-bundle";
        // The captured tool has no mono: the package is not made, and the user hears what is missing.
        QTest::newRow("nuget without mono")
            << int(ExportFormat::NuGet)
            << "--nuget --nuget-id=Tiny.App --nuget-version=2.1.0 --output-dir=%1 --output=tinyapp-bundle"
            << QString();
    }

    void exportOfEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, words);
        QFETCH(QString, written);
        UIExportDialog *dialog = exportDialogFor(QStringLiteral("tinyport2:x64-linux"));
        QVERIFY(dialog);
        QCOMPARE(tool.commands(), QStringList{"export tinyport2:x64-linux --dry-run"});
        // The rows follow the tool's answer, not the selection: tinyport2 was selected, yet the
        // answer lists it as a dependency of the export.
        QCOMPARE(exportRows(dialog), (QStringList{"tinyapp:x64-linux", "tinyport:x64-linux (as a dependency)",
                                                  "tinyport2:x64-linux (as a dependency)"}));
        QVERIFY(dialog->findChild<QLabel *>("label_plan")
                    ->text()
                    .startsWith(QLatin1String("3 packages go in, 2 of them only as dependencies")));
        QTemporaryDir out;
        chooseExport(dialog, ExportFormat(format), out.path(), QStringLiteral("tinyapp-bundle"));
        // The id field belongs to NuGet alone and has to appear and vanish with the chosen format.
        QVERIFY(dialog->findChild<QLineEdit *>("lineEdit_nugetId")->isVisible() ==
                (format == int(ExportFormat::NuGet)));
        // Filled in for all formats, even while hidden; the expected words of the other rows show
        // that the values are not passed on.
        dialog->findChild<QLineEdit *>("lineEdit_nugetId")->setText(QStringLiteral("Tiny.App"));
        dialog->findChild<QLineEdit *>("lineEdit_nugetVersion")->setText(QStringLiteral("2.1.0"));
        QSignalSpy ended(dialog, &UIExportDialog::exportEnded);
        dialog->findChild<QPushButton *>("button_export")->click();
        QVERIFY(ended.wait(20000));
        QCOMPARE(tool.commands().value(1), QStringLiteral("export tinyport2:x64-linux ") +
                                               words.arg(QDir::toNativeSeparators(out.path())));
        auto *openFolder = dialog->findChild<QPushButton *>("button_openFolder");
        // The row without a package ends here. Its outcome must name what is missing, the command
        // that installs it and the tinyapp-bundle folder, and there is no result to open.
        if (written.isEmpty()) {
            QVERIFY2(outcomeOf(dialog).contains(QLatin1String("could not make the NuGet package")) &&
                         outcomeOf(dialog).contains(QLatin1String("sudo apt install mono-complete")) &&
                         outcomeOf(dialog).contains(
                             QDir::toNativeSeparators(out.filePath(QStringLiteral("tinyapp-bundle")))),
                     qPrintable(outcomeOf(dialog)));
            QVERIFY(openFolder->isHidden());
            return;
        }
        QVERIFY2(outcomeOf(dialog).startsWith(QStringLiteral("Exported to ") +
                                              QDir::toNativeSeparators(out.filePath(written)) +
                                              QLatin1Char('.')),
                 qPrintable(outcomeOf(dialog)));
        QVERIFY(QFileInfo::exists(out.filePath(written)));
        // An archive leaves no folder behind; a folder export holds the toolchain file.
        QCOMPARE(QFileInfo::exists(
                     out.filePath(QStringLiteral("tinyapp-bundle/scripts/buildsystems/vcpkg.cmake"))),
                 format == int(ExportFormat::Folder));
        FolderOpener desktop;
        // Without this handler the click would open a real file manager. No check may stand
        // between setting and unsetting it: a failed one returns at once and would leave the
        // handler registered for an object that is gone.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        openFolder->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // A folder export opens the exported folder itself, an archive the folder that holds it.
        QCOMPARE(desktop.opened,
                 QList<QUrl>{QUrl::fromLocalFile(format == int(ExportFormat::Folder)
                                                     ? out.filePath(QStringLiteral("tinyapp-bundle"))
                                                     : out.path())});
        // The status bar's summary names it too.
        QTRY_VERIFY2(
            window->findChild<QLabel *>("label_message")
                ->text()
                .contains(QStringLiteral("exported to ") + QDir::toNativeSeparators(out.filePath(written))),
            qPrintable(window->findChild<QLabel *>("label_message")->text()));
    }

    // What is there is replaced only after a yes: the archive, and the folder
    // the tool gathers the files in (it deletes both without a word).
    void anExportAsksBeforeReplacing()
    {
        UIExportDialog *dialog = exportDialogFor(QString());
        QVERIFY(dialog);
        QCOMPARE(tool.commands(), QStringList{"export --x-all-installed --dry-run"});
        QTemporaryDir out;
        // The subfolder gives the existing folder some content, so its survival after Cancel can
        // be checked.
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("tinyapp-bundle/mine")));
        QFile kept(out.filePath(QStringLiteral("tinyapp-bundle.zip")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        // These bytes differ from the start of a zip archive, which lets the last check tell the
        // old file from the new.
        kept.write("mine");
        kept.close();
        chooseExport(dialog, ExportFormat::Zip, out.path(), QStringLiteral("tinyapp-bundle"));
        dialog->findChild<QPushButton *>("button_export")->click();
        QMessageBox *question = nullptr;
        // The question is looked up again on each try, since it may appear after the click. The
        // click must return while the question is open, or the test could not go on to answer it.
        QTRY_VERIFY((question = dialog->findChild<QMessageBox *>("exportReplaceQuestion")) &&
                    question->isVisible());
        QVERIFY(question->text().contains(
            QDir::toNativeSeparators(out.filePath(QStringLiteral("tinyapp-bundle.zip")))));
        // The line break matters: the folder's path is also the beginning of the archive's path,
        // so without it the .zip line alone would satisfy this check.
        QVERIFY(question->text().contains(
            QDir::toNativeSeparators(out.filePath(QStringLiteral("tinyapp-bundle"))) + QLatin1Char('\n')));
        question->button(QMessageBox::Cancel)->click();
        // Silence cannot be waited for, so a marker command is sent through the queue. An export
        // queued by mistake before it would show up in the log ahead of "version marker".
        QVERIFY(tool.waitForQueueMarker());
        QCOMPARE(tool.commands(), (QStringList{"export --x-all-installed --dry-run", "version marker"}));
        QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("tinyapp-bundle/mine"))));

        QSignalSpy ended(dialog, &UIExportDialog::exportEnded);
        dialog->findChild<QPushButton *>("button_export")->click();
        // Asking for a visible question keeps the cancelled one from being taken for the new one.
        QTRY_VERIFY((question = dialog->findChild<QMessageBox *>("exportReplaceQuestion")) &&
                    question->isVisible());
        question->findChild<QPushButton *>("button_replaceExport")->click();
        QVERIFY(ended.wait(20000));
        // Position 2, because the plan is 0 and the marker is 1.
        QCOMPARE(tool.commands().value(2),
                 QStringLiteral("export --x-all-installed --zip --output-dir=%1 --output=tinyapp-bundle")
                     .arg(QDir::toNativeSeparators(out.path())));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Zip archives begin with the letters PK, so the old content "mine" has been replaced.
        QVERIFY(kept.readAll().startsWith("PK"));
    }

    // An archive name that is a link to a file elsewhere: the question says so,
    // and the export replaces the link, never the file it points to.
    void aLinkNamedLikeTheExportIsReplacedItself()
    {
        if (TestPlatform::onWindows())
            QSKIP("a link there is a shortcut file (QFile::link), not a link the file system follows");
        UIExportDialog *dialog = exportDialogFor(QString());
        QVERIFY(dialog);
        // Two separate folders, so the linked file lies outside the one exported to.
        QTemporaryDir out, elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("release.zip"));
        QFile precious(other);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("the release");
        precious.close();
        const QString archive = out.filePath(QStringLiteral("tinyapp-bundle.zip"));
        // QFile::link takes the existing file first and the name of the new link second.
        QVERIFY(QFile::link(other, archive));
        chooseExport(dialog, ExportFormat::Zip, out.path(), QStringLiteral("tinyapp-bundle"));
        QSignalSpy ended(dialog, &UIExportDialog::exportEnded);
        dialog->findChild<QPushButton *>("button_export")->click();
        QMessageBox *question = nullptr;
        QTRY_VERIFY((question = dialog->findChild<QMessageBox *>("exportReplaceQuestion")) &&
                    question->isVisible());
        QVERIFY2(question->text().contains(QStringLiteral("a link to %1").arg(other)),
                 qPrintable(question->text()));
        question->findChild<QPushButton *>("button_replaceExport")->click();
        QVERIFY(ended.wait(20000));
        // Both checks are needed: isFile follows links, so it would also be true for a link still
        // pointing at the release.
        QVERIFY(!QFileInfo(archive).isSymLink());
        QVERIFY(QFileInfo(archive).isFile());
        QVERIFY(precious.open(QIODevice::ReadOnly));
        // Had the export written through the link, the zip's bytes would stand here instead.
        QCOMPARE(precious.readAll(), QByteArray("the release"));
    }

    // The tool exports installed packages only: the plan says which are not,
    // and offers their install (its plan first, as every install).
    void aPackageNotInstalledOffersItsInstall()
    {
        // Set before the dialog opens, because opening it is what asks for the plan.
        tool.setControl(QStringLiteral("export-dry-run.file=export-not-installed"));
        UIExportDialog *dialog = exportDialogFor(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(dialog);
        // The name comes from the tool's answer: zlib is reported although tinyport was selected.
        QVERIFY2(outcomeOf(dialog).startsWith(QLatin1String("Not installed: zlib:x64-linux.")),
                 qPrintable(outcomeOf(dialog)));
        QVERIFY(!dialog->findChild<QPushButton *>("button_export")->isEnabled());
        auto *install = dialog->findChild<QPushButton *>("button_install");
        QVERIFY(install->isVisible());
        install->click();
        QVERIFY(planDialog());
        // The install is asked for the missing package, not for the selected one, and as a dry run
        // first.
        QCOMPARE(tool.commands().value(1), QStringLiteral("install --dry-run zlib:x64-linux"));
        planDialog()->reject();

        // Installed when the plan was made, gone by the export: said the same way.
        tool.setControl(QStringLiteral("export.file=export-not-installed"));
        // Opened afresh, since the second half needs a plan that leaves the export button usable.
        // The refusal then comes from the export command itself.
        dialog = exportDialogFor(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(dialog);
        QTemporaryDir out;
        chooseExport(dialog, ExportFormat::Zip, out.path(), QStringLiteral("b"));
        QSignalSpy ended(dialog, &UIExportDialog::exportEnded);
        dialog->findChild<QPushButton *>("button_export")->click();
        QVERIFY(ended.wait(20000));
        QVERIFY2(outcomeOf(dialog).startsWith(QLatin1String("Not installed: zlib:x64-linux.")),
                 qPrintable(outcomeOf(dialog)));
        QVERIFY(dialog->findChild<QPushButton *>("button_install")->isVisible());
    }

    // Stop ends the export as it ends any command; the dialog says so.
    void aStoppedExportSaysSo()
    {
        // The double does not finish the export by itself, so the end of it has to come from the
        // Stop button.
        tool.setControl(QStringLiteral("export.hang=1"));
        UIExportDialog *dialog = exportDialogFor(QStringLiteral("tinyport:x64-linux"));
        QVERIFY(dialog);
        QTemporaryDir out;
        chooseExport(dialog, ExportFormat::Zip, out.path(), QStringLiteral("b"));
        QSignalSpy ended(dialog, &UIExportDialog::exportEnded);
        dialog->findChild<QPushButton *>("button_export")->click();
        // Two commands: the plan and the export.
        QVERIFY(tool.waitForCommands(2)); // begun: the double hears the Stop from there on
        // What the tool had written of its archive when it was stopped.
        QFile partial(out.filePath(QStringLiteral("b.zip")));
        // The test writes this file itself, and not before the export has begun: an archive
        // already there at the click would bring up the replace question instead.
        QVERIFY(partial.open(QIODevice::WriteOnly));
        // The space after \x04 ends the hex escape. With "cut" right behind it, the c would be
        // read as one more hex digit.
        partial.write("PK\x03\x04 cut short");
        partial.close();
        auto *stop = dialog->findChild<QPushButton *>("button_stop");
        QVERIFY(stop->isVisible());
        // While an export runs, Stop is offered and a second export is not; the last two checks
        // expect the reverse once it has ended.
        QVERIFY(!dialog->findChild<QPushButton *>("button_export")->isEnabled());
        stop->click();
        QVERIFY(ended.wait(20000));
        QVERIFY2(outcomeOf(dialog).startsWith(QLatin1String("The export was stopped")),
                 qPrintable(outcomeOf(dialog)));
        QVERIFY2(outcomeOf(dialog).contains(
                     QStringLiteral("The unfinished %1 was removed.")
                         .arg(QDir::toNativeSeparators(out.filePath(QStringLiteral("b.zip"))))),
                 qPrintable(outcomeOf(dialog)));
        // The message alone is not enough: the file it names must really be gone.
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("b.zip"))));
        QVERIFY(stop->isHidden());
        QVERIFY(dialog->findChild<QPushButton *>("button_export")->isEnabled());
    }
};

// The moc include that follows is needed because both Q_OBJECT classes are defined in this source
// and not in a header.
TARNWICK_TEST_MAIN(TestExportDialog)
#include "TestExportDialog.moc"

#include "TestMain.h"
#include "WindowFixture.h"

#include "app/FileHelpers.h"
#include "project/UIProjectPage.h"
#include "runner/HostTriplet.h"
#include "triplets/UITripletDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// The closing newline matters: a line added to this text, such as the build type in the preview,
// must start on a line of its own.
const QByteArray linuxBase = "set(VCPKG_TARGET_ARCHITECTURE x64)\nset(VCPKG_CRT_LINKAGE "
                             "dynamic)\nset(VCPKG_LIBRARY_LINKAGE static)\n\n"
                             "set(VCPKG_CMAKE_SYSTEM_NAME Linux)\n";

// Void because QVERIFY returns without a value. A failed open leaves only this helper: the test is
// marked as failed but its next line still runs. The file is closed on return, so the bytes can be
// read straight after.
void put(const QString &path, const QByteArray &bytes)
{
    // QFile makes no folders, and paths such as triplets/community may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // WriteOnly empties a file that is there, so put replaces and never appends.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// New triplet… on the Architecture page, against the tool double's own triplets folder.
class TestTripletDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init()
    {
        resetWindowTests();
        // Qt Test calls init before each test function, so both tests start from these same two
        // files.
        put(tool.folder() + "/triplets/x64-linux.cmake", linuxBase);
        // The copy is edited, not the shared constant. The longer search text limits the change to
        // the library line.
        put(tool.folder() + "/triplets/community/x64-linux-dynamic.cmake",
            QByteArray(linuxBase).replace("LIBRARY_LINKAGE static", "LIBRARY_LINKAGE dynamic"));
    }
    void cleanup()
    {
        // Runs after a failed test too. The process object is shared, and a folder left set from
        // the classic test would be a temporary one that is already deleted.
        VCPKGProcess::instance()->setOverlayTriplets(QString());
        endWindowTest();
    }

    // In a project: a release-only triplet written into its triplets/ folder, "overlay-triplets"
    // added to vcpkg-configuration.json with every other byte kept, the triplet ticked and the
    // project installed for it with --triplet.
    void releaseOnlyTripletInAProject()
    {
        QTemporaryDir project;
        put(project.filePath("vcpkg.json"),
            "{\n  \"name\": \"app\",\n  \"dependencies\": [ \"tinyport\" ]\n}\n");
        // The uneven spacing is deliberate input: writing the JSON out anew from a parsed document
        // would lose it and fail the byte comparison below.
        const QByteArray configuration =
            "{\n    \"default-registry\": {\"kind\": \"builtin\",   \"baseline\": \"0123\"},\n"
            "    \"overlay-ports\": [ \"./ports\" ]\n}\n";
        put(project.filePath("vcpkg-configuration.json"), configuration);
        startWindow();
        // Opened before the dialog, whose folder field is expected to start at this project's
        // triplets folder.
        window->openProject(project.path());
        deliver(Help, fixtureLines("help-triplet.txt"));
        QDialog *dialog = openNewTriplet();
        // Ends the test here when no dialog came, before the lookups below use the pointer.
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>("lineEdit_name");
        auto *save = dialog->findChild<QPushButton *>("button_save");
        auto *problem = dialog->findChild<QLabel *>("label_problem");
        auto *base = dialog->findChild<QComboBox *>("comboBox_base");
        // What the tool would build here, where the tool has it (the fixture's root has Linux's alone).
        const bool hostOffered = base->findText(hostDefaultTriplet()) >= 0;
        // The host's triplet is preselected if it is listed, otherwise the first entry.
        QCOMPARE(base->currentText(), hostOffered ? hostDefaultTriplet() : base->itemText(0));
        QCOMPARE(hostOffered, !TestPlatform::onWindows());
        // Picked by name so that the rest of the test runs from the same base on every platform.
        base->setCurrentText(QStringLiteral("x64-linux"));
        QVERIFY(dialog->findChild<QPlainTextEdit *>("plainTextEdit_base")
                    ->toPlainText()
                    .contains(QLatin1String("VCPKG_LIBRARY_LINKAGE static")));
        QCOMPARE(dialog->findChild<QLineEdit *>("lineEdit_folder")->text(),
                 QDir::toNativeSeparators(project.filePath("triplets")));
        // One name is taken by the community file from init, one has capitals and one would leave
        // the folder. Each must both disable saving and give a reason.
        for (const char *refused : {"x64-linux-dynamic", "X64-Release", "../escape"}) {
            // The dialog must react within setText itself, as the checks follow without a wait.
            name->setText(QLatin1String(refused));
            QVERIFY2(!save->isEnabled(), refused);
            QVERIFY(!problem->text().isEmpty());
        }
        // A good name after three bad ones also shows that the refusal is lifted again.
        name->setText(QStringLiteral("x64-linux-relonly"));
        dialog->findChild<QCheckBox *>("checkBox_releaseOnly")->setChecked(true);
        QVERIFY(save->isEnabled());
        // Kept as text because the dialog closes on saving, and the written file must equal it
        // exactly.
        const QString preview = dialog->findChild<QPlainTextEdit *>("plainTextEdit_preview")->toPlainText();
        QVERIFY2(preview.endsWith(
                     QLatin1String("set(VCPKG_CMAKE_SYSTEM_NAME Linux)\nset(VCPKG_BUILD_TYPE release)\n")),
                 qPrintable(preview));
        save->click();
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(QString::fromUtf8(readFileBytes(project.filePath("triplets/x64-linux-relonly.cmake"))),
                 preview);
        // The only difference from the input is a comma after the overlay-ports list and one new
        // line at the same four-space indent.
        QCOMPARE(
            readFileBytes(project.filePath("vcpkg-configuration.json")),
            QByteArray("{\n    \"default-registry\": {\"kind\": \"builtin\",   \"baseline\": \"0123\"},\n"
                       "    \"overlay-ports\": [ \"./ports\" ],\n    \"overlay-triplets\": [ \"./triplets\" "
                       "]\n}\n"));
        QTreeWidgetItem *own = tripletRow(QStringLiteral("x64-linux-relonly"));
        QVERIFY(own);
        QCOMPARE(own->parent()->text(0), QStringLiteral("Your own triplets"));
        QCOMPARE(own->checkState(0), Qt::Checked);
        QVERIFY(appSettings.archeTypes.contains(QStringLiteral("x64-linux-relonly")));
        // Offered where the tool finds it, in the project; not for a classic install, which the
        // tool would answer with "Invalid triplet".
        auto *classic = window->findChild<QComboBox *>("combo_arche");
        // Also shows that the box is filled, so the -1 on the next line does not come from an
        // empty list.
        QVERIFY(classic->findText(hostDefaultTriplet()) >= 0); // ticked on the first start
        QCOMPARE(classic->findText(QStringLiteral("x64-linux-relonly")), -1);

        auto *page = window->findChild<UIProjectPage *>();
        auto *triplet = page->findChild<QComboBox *>("comboBox_triplet");
        triplet->setCurrentIndex(triplet->findData(QStringLiteral("x64-linux-relonly")));
        // findData gives -1 for a missing triplet, which would clear the selection. Index 0 does
        // not count either.
        QVERIFY(triplet->currentIndex() > 0);
        // Emptied only once the tool is idle, so that the first two calls compared below come from
        // this click.
        tool.waitUntilQuiet();
        tool.clearLog();
        page->findChild<QPushButton *>("pushButton_installProject")->click();
        UIPlanDialog *plan = nullptr;
        // The pointer is assigned within the condition, so each poll looks again until the plan is
        // on screen.
        QTRY_VERIFY((plan = page->findChild<UIPlanDialog *>()) && plan->isVisible());
        plan->findChild<QPushButton *>("button_confirm")->click();
        QTRY_VERIFY(
            tool.callsIn(project.path()).contains(QStringLiteral("install --triplet=x64-linux-relonly")));
        // The dry run must come first and name the same triplet. Later calls are cut off by mid.
        QCOMPARE(tool.callsIn(project.path()).mid(0, 2),
                 (QStringList{"install --dry-run --triplet=x64-linux-relonly",
                              "install --triplet=x64-linux-relonly"}));
        // Closed, the project's triplet is nowhere the tool looks: still not offered, still ticked for
        // when the project is open again.
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        page->close();
        QCOMPARE(classic->findText(QStringLiteral("x64-linux-relonly")), -1);
        QVERIFY(classic->findText(hostDefaultTriplet()) >= 0);
        QVERIFY(appSettings.archeTypes.contains(QStringLiteral("x64-linux-relonly")));
    }

    // Outside a project: the folder kept in the settings and passed to every command;
    // Edit… of a file changed by hand shows it; Remove… refused while something is installed for it.
    void classicModeFolderEditAndRemove()
    {
        QTemporaryDir own;
        // No project is opened, so the chosen folder has to end up in the settings.
        startWindow();
        deliver(Help, fixtureLines("help-triplet.txt"));
        QDialog *dialog = openNewTriplet();
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("lineEdit_folder")->setText(own.path());
        dialog->findChild<QLineEdit *>("lineEdit_name")->setText(QStringLiteral("x64-linux-dll"));
        // Chosen by position: reordering the entries would change what this picks, and the check
        // of the written file would then fail.
        dialog->findChild<QComboBox *>("comboBox_libraryLinkage")->setCurrentIndex(2); // dynamic
        QVERIFY(
            !dialog->findChild<QComboBox *>("comboBox_crtLinkage")->isEnabled()); // Linux has no CRT choice
        dialog->findChild<QPushButton *>("button_save")->click();
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(appSettings.overlayTriplets, own.path());
        const QString file = own.filePath("x64-linux-dll.cmake");
        QVERIFY(readFileBytes(file).contains("set(VCPKG_LIBRARY_LINKAGE dynamic)\n"));
        // The list asked again, with the folder; as every later command outside a project.
        QTRY_VERIFY(tool.calls().contains(QStringLiteral("help triplet --overlay-triplets=") + own.path()));
        window->findChild<UIAvailablePackages *>()->installAfterPlan(
            {QStringLiteral("tinyport:x64-linux-dll")});
        QVERIFY(tool.waitForCommands(1));
        QTRY_VERIFY(tool.calls().contains(
            QStringLiteral("install --dry-run tinyport:x64-linux-dll --overlay-triplets=") + own.path()));
        // Turned down if it is open, so nothing gets installed at this point.
        if (UIPlanDialog *plan = planDialog())
            plan->reject();

        // Changed by hand since: shown, not written over. The list's answers are all in first: each draws it
        // anew.
        QVERIFY(tool.waitForQueueMarker());
        // The argument is read in full before put opens and empties the file.
        put(file, readFileBytes(file) + "set(VCPKG_C_FLAGS -O3)\n");
        QTreeWidget *triplets = tree("widget_2");
        // The edit button works on the current row, so the row is chosen first.
        triplets->setCurrentItem(tripletRow(QStringLiteral("x64-linux-dll")));
        auto *edit = page("widget_2")->findChild<QPushButton *>("pushButton_editTriplet");
        QVERIFY(edit->isEnabled());
        edit->click();
        UITripletDialog *editing = nullptr;
        QTRY_VERIFY((editing = page("widget_2")->findChild<UITripletDialog *>()) && editing->isVisible());
        QVERIFY(editing->findChild<QPlainTextEdit *>("plainTextEdit_preview")
                    ->toPlainText()
                    .contains(QLatin1String("VCPKG_C_FLAGS -O3")));
        QVERIFY(!editing->findChild<QPushButton *>("button_save")->isEnabled());
        // Called past the disabled button: save has to refuse by itself as well.
        QVERIFY(!editing->save());
        QVERIFY(readFileBytes(file).endsWith("set(VCPKG_C_FLAGS -O3)\n"));
        editing->reject();

        // Something installed for it: Remove… says what, and the file stays.
        put(tool.folder() + "/installed/vcpkg/status",
            "Package: tinyport\nVersion: 1.0.0\nArchitecture: x64-linux-dll\nStatus: install ok installed\n");
        // Set up before the click, since a spy records only signals sent after it exists.
        QSignalSpy said(qobject_cast<UITripletList *>(page("widget_2")), &UITripletList::statusMessage);
        // Looked up again, because a redrawn list may have replaced the earlier item.
        triplets->setCurrentItem(tripletRow(QStringLiteral("x64-linux-dll")));
        page("widget_2")->findChild<QPushButton *>("pushButton_removeTriplet")->click();
        QMessageBox *ask = nullptr;
        QTRY_VERIFY((ask = page("widget_2")->findChild<QMessageBox *>("messageBox_removeTriplet")) &&
                    ask->isVisible());
        // The refusal comes after the confirmation, so the question has to be answered with Yes to
        // reach it.
        ask->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(!said.isEmpty());
        // The last message counts, whatever was said before it. Its tinyport:x64-linux-dll is put
        // together from the Package and Architecture fields of the status file.
        QCOMPARE(said.last().at(0).toString(),
                 QStringLiteral(
                     "x64-linux-dll is not removed: these are installed for it: tinyport:x64-linux-dll"));
        QVERIFY(QFileInfo::exists(file));
    }

private:
    // Returns null if the button is missing or disabled. The wait's result is dropped, so after
    // ten seconds the last lookup is returned, which is null if there was no dialog. QVERIFY
    // cannot be used here, as the function returns a value.
    QDialog *openNewTriplet()
    {
        auto *button = page("widget_2")->findChild<QPushButton *>("pushButton_newTriplet");
        if (!button || !button->isEnabled())
            return nullptr;
        button->click();
        UITripletDialog *dialog = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // Captured by reference, so the dialog found by the last poll is the one returned.
                return (dialog = page("widget_2")->findChild<UITripletDialog *>()) && dialog->isVisible();
            },
            10000);
        return dialog;
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
TARNWICK_TEST_MAIN(TestTripletDialog)
#include "TestTripletDialog.moc"

#include "TestMain.h"
#include "WindowFixture.h"

#include "registryupdate/UIRegistryUpdateDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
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

// Update registry from the tools menu.
class TestRegistryUpdateDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    // "Update registry…" from the tools menu: a tool that is no git clone is
    // refused with the reason, before git is asked anything.
    void updateRegistryFromTheToolsMenu()
    {
        startWindow();
        tool.waitUntilQuiet();
        window->findChild<QAction *>(QStringLiteral("updateRegistryAction"))->trigger();
        auto *dialog = window->findChild<UIRegistryUpdateDialog *>();
        QVERIFY(dialog);
        QLabel *step = dialog->findChild<QLabel *>("label_step");
        QTRY_VERIFY2(step->text().contains(QLatin1String("is not a git clone")), qPrintable(step->text()));
        QVERIFY(!dialog->findChild<QPushButton *>("button_update")->isEnabled());
        dialog->reject();
    }
};

TARNWICK_TEST_MAIN(TestRegistryUpdateDialog)
#include "TestRegistryUpdateDialog.moc"

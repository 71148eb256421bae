#include "TestMain.h"
#include "WindowFixture.h"

#include "licenses/UILicensesDialog.h"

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
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

// The licenses view over an installed/ tree made by the test.
class TestLicensesDialog : public QObject, protected WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    // "Licenses…": the installed packages' licenses from the tool's installed/
    // tree, filtered, grouped, with the copyright text and the notices file.
    void licensesOfTheInstalledPackages()
    {
        QTemporaryDir installed;
        auto put = [&](const QString &path, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(installed.filePath(path)).absolutePath());
            QFile file(installed.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        QByteArray spdx;
        {
            QFile capture(fixturePath(QStringLiteral("installed-share-tinyport2/vcpkg.spdx.json")));
            QVERIFY(capture.open(QIODevice::ReadOnly));
            spdx = capture.readAll();
        }
        put(QStringLiteral("x64-linux/share/tinyport2/vcpkg.spdx.json"), spdx);
        put(QStringLiteral("x64-linux/share/tinyport2/copyright"), "tinyport2 test port. MIT License.\n");
        put(QStringLiteral("x64-linux/share/tinyport/vcpkg.spdx.json"),
            QByteArray(spdx).replace("(Apache-2.0 OR MIT)", "BSD-3-Clause").replace("\"tinyport2\"", "\"tinyport\""));
        UILicensesDialog dialog(installed.path(), {"tinyport2:x64-linux", "tinyport:x64-linux", "vcpkg-cmake:x64-linux"});
        QSignalSpy loaded(&dialog, &UILicensesDialog::loaded);
        QVERIFY(loaded.wait(10000));
        auto *table = dialog.findChild<QTreeWidget *>("treeWidget_licenses");
        auto cells = [table](QTreeWidgetItem *item) { return item->text(0) + QLatin1Char('|') + item->text(2); };
        QCOMPARE(table->topLevelItemCount(), 3);
        QCOMPARE(cells(table->topLevelItem(0)), QStringLiteral("tinyport2:x64-linux|Apache-2.0 OR MIT"));
        QCOMPARE(cells(table->topLevelItem(2)), QStringLiteral("vcpkg-cmake:x64-linux|not declared"));
        QVERIFY(table->topLevelItem(2)->toolTip(2).contains(QLatin1String("is missing")));
        table->setCurrentItem(table->topLevelItem(0));
        QCOMPARE(dialog.findChild<QPlainTextEdit *>("plainTextEdit_copyright")->toPlainText(),
                 QStringLiteral("tinyport2 test port. MIT License.\n"));
        dialog.findChild<QLineEdit *>("lineEdit_filter")->setText(QStringLiteral("mit"));
        QCOMPARE(table->topLevelItemCount(), 1);
        dialog.findChild<QLineEdit *>("lineEdit_filter")->clear();
        dialog.findChild<QCheckBox *>("checkBox_groupByLicense")->setChecked(true);
        QCOMPARE(table->topLevelItemCount(), 3); // one group per license
        QTemporaryDir out;
        QVERIFY(dialog.exportNotices(out.filePath(QStringLiteral("NOTICES.txt"))));
        QFile notices(out.filePath(QStringLiteral("NOTICES.txt")));
        QVERIFY(notices.open(QIODevice::ReadOnly));
        QVERIFY(notices.readAll().contains("tinyport2 test port. MIT License."));
    }

    // Closed while it reads the files of thousands of packages (a FIFO among
    // them): the window is back in its event loop at once, nothing waits.
    void closingWhileReadingWaitsForNothing()
    {
        QTemporaryDir installed;
        QStringList packages;
        for (int i = 0; i < 3000; ++i) {
            const QString share = installed.filePath(QStringLiteral("x64-linux/share/p%1").arg(i));
            QVERIFY(QDir().mkpath(share));
            QFile copyright(share + QStringLiteral("/copyright"));
            QVERIFY(copyright.open(QIODevice::WriteOnly));
            copyright.write(QByteArray(2000, 'c'));
            packages << QStringLiteral("p%1:x64-linux").arg(i);
        }
        QVERIFY(mkfifo(QFile::encodeName(installed.filePath(QStringLiteral("x64-linux/share/p0/vcpkg.spdx.json"))).constData(),
                       0600) == 0);
        auto *dialog = new UILicensesDialog(installed.path(), packages);
        QSignalSpy loaded(dialog, &UILicensesDialog::loaded);
        QElapsedTimer clock;
        clock.start();
        delete dialog;
        qint64 backInTheLoop = -1;
        QObject context;
        QTimer::singleShot(0, &context, [&] { backInTheLoop = clock.elapsed(); });
        QTRY_VERIFY(backInTheLoop >= 0);
        QVERIFY2(backInTheLoop < 100, qPrintable(QString::number(backInTheLoop)));
        QVERIFY(loaded.isEmpty());
        QThreadPool::globalInstance()->waitForDone(); // the read ends by itself; the folder goes after it
    }
};

TARNWICK_TEST_MAIN(TestLicensesDialog)
#include "TestLicensesDialog.moc"

// Following, stopping and closing during the tool's work, through the window.
#include "FakeTool.h"

#include "TestWorkFolder.h"
#include "app/App.h"
#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "binarycaches/BinaryCacheSource.h"
#include "plans/UIPlanDialog.h"
#include "runner/ToolSetup.h"
#include "runner/VCPKGProcess.h"
#include "window/ElidedLabel.h"
#include "window/Icons.h"
#include "window/OutputView.h"
#include "window/UIMainCaption.h"
#include "window/UIMainStatusBar.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

class TestStatusAndClose : public QObject
{
    Q_OBJECT
    FakeTool tool;
    QTemporaryDir scratch;
    QScopedPointer<UIMainWindow> window;

    template <class T> T *child(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    void startWindow()
    {
        // The double runs, but the window queues nothing of its own.
        tool.use(App::startupPath());
        appSettings.vcpkgPath.clear();
        window.reset(new UIMainWindow);
        window->start();
        window->show();
    }

    // Presses a button of the close question as soon as it shows.
    void answerCloseQuestion(const QString &button) { answerButton(QStringLiteral("closeDialog"), button); }

    // Presses a button of the named question as soon as it shows.
    void answerButton(const QString &dialog, const QString &button)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, timer, [timer, dialog, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != dialog)
                return;
            timer->stop();
            timer->deleteLater();
            box->findChild<QPushButton *>(button)->click();
        });
        timer->start(20);
    }

    QString lockFile() const { return scratch.filePath(QStringLiteral("vcpkg-running.lock")); }

    qint64 waitForSlowInstall()
    {
        if (!QTest::qWaitFor([&] { return !tool.notes(QStringLiteral("child")).isEmpty(); }, 10000))
            return 0;
        return tool.notes(QStringLiteral("pgid")).first().toLongLong();
    }

private slots:
    void init()
    {
        appSettings = Settings();
        VCPKGProcess::instance()->setBuildingEnvironment({});
        tool.reset();
        QFile::remove(settingsFileName());
    }

    void cleanup()
    {
        VCPKGProcess::instance()->stop();
        tool.waitUntilQuiet();
        QTest::qWait(50);
        window.reset();
    }

    void elapsedTexts_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "0:00";
        QTest::newRow("seconds") << qint64(7999) << "0:07";
        QTest::newRow("minutes") << qint64(754000) << "12:34";
        QTest::newRow("hours") << qint64(3723000) << "1:02:03";
    }

    void elapsedTexts()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(elapsedText(ms), text);
    }

    void progressOfAThreePackageInstall()
    {
        tool.setControl(QStringLiteral("install.file=install-with-dependencies\ninstall.line_delay_ms=40"));
        startWindow();
        auto *bar = child<QProgressBar>("progressBar");
        auto *package = child<QLabel>("label_package");
        auto *status = child<QLabel>("label_status");
        auto *elapsed = child<QLabel>("label_elapsed");
        auto *timer = child<QTimer>("spinnerTimer");
        QStringList seen;
        QObject context;
        connect(bar, &QProgressBar::valueChanged, &context, [&](int value) {
            if (bar->maximum() > 0)
                seen << QStringLiteral("%1/%2 %3 (%4)")
                            .arg(value)
                            .arg(bar->maximum())
                            .arg(package->text(), bar->text());
        });
        VCPKGProcess::install(QStringLiteral("tinyapp:x64-linux"));
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(elapsed->isVisible());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+:\\d\\d$")).match(elapsed->text()).hasMatch());
        QVERIFY(child<QPushButton>("button_stop")->isVisible());
        // No spinner while the bar shows the progress.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        // The bar and the package say it; the whole command is the bar's tooltip.
        QVERIFY(!status->isVisible());
        QCOMPARE(bar->toolTip(), QStringLiteral("vcpkg install tinyapp:x64-linux... "));
        tool.waitUntilQuiet(); // the refresh of the installed page follows
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 10000);
        // While package i is at work, i - 1 are done; full only once the command has ended.
        QCOMPARE(seen, (QStringList{"0/3 installing tinyport:x64-linux (building 1 of 3)",
                                    "1/3 installing tinyport2[core,extra]:x64-linux (building 2 of 3)",
                                    "2/3 installing tinyapp:x64-linux (building 3 of 3)",
                                    "3/3 installing tinyapp:x64-linux (3/3)"}));
        QTRY_VERIFY(!child<QPushButton>("button_stop")->isVisible()); // after the refresh batches too
        QVERIFY(!child<QLabel>("label_failure")->isVisible());
    }

    // At 800 x 600, during an install of a long-named package with a binary-cache
    // list: the package's name is shown whole and "1 of 1" on one line, the
    // command with its caches is in the tooltip, and the last batch's outcome
    // is gone as the new batch starts.
    void theStatusLineAtTheDefaultSize()
    {
        // A desktop's usual text size: the platforms' defaults for a bare test differ (Qt 5's offscreen one
        // is larger).
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        startWindow();
        window->resize(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTRY_COMPARE(window->width(), 800);
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        auto *message = child<ElidedLabel>("label_message");
        QTRY_VERIFY_WITH_TIMEOUT(message->isVisible() && message->text().contains(QLatin1String("installed")),
                                 10000);
        tool.waitUntilQuiet();

        BinaryCacheSource cache;
        cache.kind = BinaryCacheSource::Http;
        cache.location =
            QStringLiteral("https://cache.example.com/team/vcpkg/{triplet}/{name}/{version}/{sha}.zip");
        VCPKGProcess::instance()->setBuildingEnvironment(
            passedBinarySources({cache}, [](const QString &) { return QString(); }));
        tool.setControl(
            QStringLiteral("install.file=install-longname\ninstall.line_delay_ms=100\ninstall.hang_ms=600"));
        const QString longName = QStringLiteral("tinyport-long-name-to-show-list-truncation:x64-linux");
        VCPKGProcess::install(longName);
        auto *package = child<ElidedLabel>("label_package");
        auto *bar = child<QProgressBar>("progressBar");
        QTRY_VERIFY_WITH_TIMEOUT(package->isVisible() && package->text().contains(longName), 10000);
        QVERIFY(!message->isVisible()); // the last outcome went with the new batch
        QCOMPARE(bar->text(), QStringLiteral("building 1 of 1"));
        QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->text()) + 8 <= bar->width(),
                 qPrintable(QStringLiteral("%1 px for \"%2\"").arg(bar->width()).arg(bar->text())));
        QVERIFY2(package->shownText().startsWith(QStringLiteral("installing ") + longName),
                 qPrintable(package->shownText()));
        QVERIFY(!child<QLabel>("label_status")->isVisible()); // the command is the bar's tooltip
        QVERIFY(bar->toolTip().startsWith(
            QLatin1String("VCPKG_BINARY_SOURCES=clear;http,https://cache.example.com/")));
        tool.waitUntilQuiet();
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        VCPKGProcess::instance()->setBuildingEnvironment({});
        window.reset();
        QApplication::setFont(before);
    }

    // Long names in the status bar are cut short; the window keeps its size,
    // and its minimum width stays what it is without a batch.
    void aBatchNeverWidensTheWindow()
    {
        tool.setControl(QStringLiteral("install.file=install-longname\ninstall.line_delay_ms=60"));
        startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        const int idleMinimum = window->minimumSizeHint().width();
        window->resize(window->minimumSizeHint());
        QTRY_COMPARE(window->width(), idleMinimum);
        const QSize before = window->size();
        int widest = 0, widestMinimum = 0;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, &sampler, [&] {
            widest = qMax(widest, window->width());
            widestMinimum = qMax(widestMinimum, window->minimumSizeHint().width());
        });
        sampler.start(10);
        const QString longName = QStringLiteral("tinyport-long-name-to-show-list-truncation:x64-linux");
        VCPKGProcess::install(longName);
        auto *package = child<QLabel>("label_package");
        QTRY_VERIFY(package->isVisible() && package->text().contains(longName));
        QVERIFY(package->toolTip().contains(longName)); // all of it, where it is cut short
        tool.waitUntilQuiet();
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        QVERIFY(tool.waitForQueueMarker()); // the install's batch has been shown by then
        QCOMPARE(window->size(), before);
        QCOMPARE(widest, before.width());
        QVERIFY2(widestMinimum <= idleMinimum,
                 qPrintable(QStringLiteral("%1 > %2").arg(widestMinimum).arg(idleMinimum)));
    }

    // An upgrade's "Removing i/n" then "Installing i/n" lines drive the same bar.
    void progressOfAnUpgrade()
    {
        tool.setControl(QStringLiteral("upgrade.line_delay_ms=20"));
        startWindow();
        auto *bar = child<QProgressBar>("progressBar");
        auto *package = child<QLabel>("label_package");
        QStringList seen;
        QObject context;
        connect(bar, &QProgressBar::valueChanged, &context, [&](int value) {
            if (bar->maximum() > 0)
                seen << QStringLiteral("%1/%2 %3 (%4)")
                            .arg(value)
                            .arg(bar->maximum())
                            .arg(package->text(), bar->text());
        });
        VCPKGProcess::instance()->request(Upgrade, {QStringLiteral("--no-dry-run")});
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() == 7, 10000);
        QCOMPARE(seen.first(), QStringLiteral("0/6 removing tinyapp:x64-linux (removing 1 of 6)"));
        QCOMPARE(seen.at(3), QStringLiteral("3/6 installing tinyport:x64-linux (building 4 of 6)"));
        QCOMPARE(seen.at(5), QStringLiteral("5/6 installing tinyapp:x64-linux (building 6 of 6)"));
        QCOMPARE(seen.last(), QStringLiteral("6/6 installing tinyapp:x64-linux (6/6)"));
        QCOMPARE(tool.commands().value(0), QStringLiteral("upgrade --no-dry-run"));
    }

    void otherCommandsKeepTheSpinner()
    {
        tool.setControl(
            QStringLiteral("hang_ms=3000")); // still running at the tick, even on a loaded machine
        startWindow();
        VCPKGProcess::version();
        auto *status = child<QLabel>("label_status");
        QTRY_VERIFY(status->isVisible());
        QMetaObject::invokeMethod(child<QTimer>("spinnerTimer"), "timeout", Qt::DirectConnection);
        QCOMPARE(status->text(), QStringLiteral("vcpkg version... |"));
        QVERIFY(!child<QProgressBar>("progressBar")->isVisible());
        QVERIFY(child<QLabel>("label_elapsed")->isVisible());
    }

    void failureSummaryStaysUntilTheNextBatch()
    {
        tool.setControl(QStringLiteral("install.exit=1"));
        startWindow();
        auto *failure = child<QLabel>("label_failure");
        auto *tabs = child<QTabWidget>("tabWidget");
        tabs->setCurrentIndex(0);
        // What the runner handed out, in order: results by type, "batch" for each batch's end.
        QStringList seen;
        VCPKGProcess *runner = VCPKGProcess::instance();
        QObject context;
        connect(runner, &VCPKGProcess::executeResult, &context,
                [&seen](CommandType type) { seen << QString::number(int(type)); });
        connect(runner, &VCPKGProcess::batchFinished, &context, [&seen] { seen << QStringLiteral("batch"); });
        VCPKGProcess::install(QStringLiteral("nosuchport:x64-linux"));
        QTRY_VERIFY(failure->isVisible());
        QCOMPARE(failure->text(), QStringLiteral("nosuchport:x64-linux failed"));
        QTimer *spinner = child<QTimer>("spinnerTimer");
        for (int tick = 0; tick < 4; ++tick) // spinner ticks do not hide it
            QMetaObject::invokeMethod(spinner, "timeout", Qt::DirectConnection);
        QVERIFY(failure->isVisible());

        // The refresh that follows the install (its list, then the update the list asks for)
        // keeps it.
        auto refreshed = [&seen] {
            const int install = int(seen.indexOf(QString::number(int(Install))));
            const int update = install < 0 ? -1 : int(seen.indexOf(QString::number(int(Update)), install));
            return update >= 0 && seen.indexOf(QStringLiteral("batch"), update) > update;
        };
        QTRY_VERIFY_WITH_TIMEOUT(refreshed(), 20000);
        QVERIFY(!runner->isBusy());
        QVERIFY(failure->isVisible());
        // A click shows what failed; looked at, it is no longer on every tab.
        QTest::mouseClick(failure, Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 3);
        QTRY_VERIFY(child<OutputView>("textEdit")
                        ->toPlainText()
                        .contains(QLatin1String("vcpkg install nosuchport:x64-linux failed (exit code 1)")));
        QVERIFY(!failure->isVisible());

        // Another failure, not looked at: the next batch of the user's clears it.
        VCPKGProcess::install(QStringLiteral("nosuchport:x64-linux"));
        QTRY_VERIFY(failure->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!runner->isBusy(), 20000);
        tool.setControl(QStringLiteral("hang_ms=300"));
        VCPKGProcess::version();
        QTRY_VERIFY(!failure->isVisible());
    }

    // A rebuild that ended midway left tinyapp removed: one click shows the plan to put it back.
    void whatARebuildLeftRemovedInstallsAgain()
    {
        tool.setControl(QStringLiteral("install.file=install-rebuild-interrupted\ninstall.exit=1"));
        startWindow();
        auto *again = child<QPushButton>("button_reinstall");
        VCPKGProcess::install(QStringLiteral("tinyapp[gui]:x64-linux"));
        QTRY_VERIFY2(again->isVisible(), qPrintable(child<QLabel>("label_failure")->text() + " / " +
                                                    child<QLabel>("label_message")->text()));
        QVERIFY(again->toolTip().contains(QLatin1String("tinyapp:x64-linux")));
        tool.waitUntilQuiet();
        tool.reset();
        again->click();
        QTRY_COMPARE(tool.commands().value(0), QStringLiteral("install --dry-run tinyapp:x64-linux"));
        QTRY_VERIFY(window->findChild<UIPlanDialog *>());
        window->findChild<UIPlanDialog *>()->reject();
        // The next batch of the user's takes the button away with the outcome.
        VCPKGProcess::version();
        QTRY_VERIFY(!again->isVisible());
    }

    void stopButtonEndsTheBatch()
    {
        tool.setControl(
            QStringLiteral("install.file=install-cancelled\ninstall.hang=1\ninstall.child_lock=") +
            lockFile());
        startWindow();
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        VCPKGProcess::install(QStringLiteral("tinyport:x64-linux"));
        const qint64 group = waitForSlowInstall();
        QVERIFY(group > 0);
        auto *stop = child<QPushButton>("button_stop");
        QTRY_VERIFY(stop->isVisible() && stop->isEnabled());
        QTest::mouseClick(stop, Qt::LeftButton);
        QTRY_VERIFY(!stop->isVisible());
        QVERIFY(!TestPlatform::processGroupAlive(group));
        tool.waitUntilQuiet();
        QCOMPARE(tool.commands(), (QStringList{"install slowport:x64-linux", "list", "update"}));
        QTRY_VERIFY(child<OutputView>("textEdit")
                        ->toPlainText()
                        .contains(QLatin1String("vcpkg install slowport:x64-linux was stopped")));
        // Stopped is no failure: said plainly, with what the Stop left undone.
        QVERIFY(!child<QLabel>("label_failure")->isVisible());
        QCOMPARE(child<QLabel>("label_message")->text(),
                 QStringLiteral("1 stopped: slowport; 1 not reached: tinyport"));
        QVERIFY(!child<OutputView>("textEdit")->toPlainText().contains(QLatin1String("failed")));
    }

    void closingDuringWork_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("wait for it") << "button_wait" << true << false;
        QTest::newRow("stop and quit") << "button_stopAndQuit" << true << true;
        QTest::newRow("keep working") << "button_keepWorking" << false << false;
    }

    void closingDuringWork()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, stopped);
        tool.setControl(
            QStringLiteral("install.file=install-cancelled\ninstall.hang_ms=1500\ninstall.child_lock=") +
            lockFile());
        startWindow();
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        const qint64 group = waitForSlowInstall();
        QVERIFY(group > 0);
        window->move(40, 50);
        answerCloseQuestion(answer);
        window->close();
        // Settings are written whatever the answer.
        QVERIFY(QFile::exists(settingsFileName()));
        QCOMPARE(appSettings.pos, QPoint(40, 50));
        QVERIFY(window->isVisible());
        if (!closes) {
            // The install ends by itself, and a later command too: the window stays.
            QTRY_VERIFY_WITH_TIMEOUT(!VCPKGProcess::instance()->isBusy(), 10000);
            QVERIFY(tool.waitForQueueMarker());
            QVERIFY(window->isVisible());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        QVERIFY(!VCPKGProcess::instance()->isBusy());
        QVERIFY(!TestPlatform::processGroupAlive(group));
        QCOMPARE(child<OutputView>("textEdit")->toPlainText().contains(QLatin1String("was stopped")),
                 stopped);
    }

    // A tool that never answers: its `version` is said to hang after a while,
    // nothing else is asked of it, and "Stop and quit" closes the window within
    // seconds, leaving no process of the tool behind.
    void aToolThatNeverAnswers()
    {
        tool.setControl(QStringLiteral("hang=1\n"));
        startWindow();
        App::setVcpkgPath(tool.program());
        QTRY_VERIFY_WITH_TIMEOUT(
            child<QLabel>("label_message")->text().contains(QLatin1String("has not answered")),
            ToolSetup::slowAnswerMs + 5000);
        QVERIFY(child<QPushButton>("button_stop")->isVisible());
        QCOMPARE(tool.commands(), QStringList{"version"});
        const qint64 group = tool.notes(QStringLiteral("pgid")).value(0).toLongLong();
        QVERIFY(group > 0 && TestPlatform::processGroupAlive(group));
        QSignalSpy handedOut(VCPKGProcess::instance(), &VCPKGProcess::batchFinished);
        answerCloseQuestion(QStringLiteral("button_stopAndQuit"));
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        QVERIFY(!TestPlatform::processGroupAlive(group));
        // Until the stopped batch is handed out the closing runner takes nothing new.
        QTRY_VERIFY_WITH_TIMEOUT(!handedOut.isEmpty(), 10000);
        QVERIFY(!VCPKGProcess::instance()->isBusy());
        QCOMPARE(tool.commands(), QStringList{"version"});
        // Stopped, a `version` is followed by nothing: its tool is not known to answer.
        tool.use(App::startupPath());
        VCPKGProcess::version();
        QTRY_COMPARE(tool.commands(), (QStringList{"version", "version"}));
        VCPKGProcess::instance()->stop();
        QTRY_VERIFY(!VCPKGProcess::instance()->isBusy());
        QCOMPARE(tool.commands(), (QStringList{"version", "version"})); // no list after a stopped version
    }

    // Waiting to close is said in the status bar, and can be taken back there.
    void aWaitingCloseCanBeCancelled()
    {
        tool.setControl(
            QStringLiteral("install.file=install-cancelled\ninstall.hang_ms=1500\ninstall.child_lock=") +
            lockFile());
        startWindow();
        window->show();
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QVERIFY(waitForSlowInstall() > 0);
        answerCloseQuestion(QStringLiteral("button_wait"));
        window->close();
        auto *closing = child<QLabel>("label_closing");
        auto *cancel = child<QPushButton>("button_cancelClose");
        QTRY_VERIFY(closing->isVisible());
        QVERIFY(closing->text().contains(QLatin1String("closes when the work is done")));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!closing->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!VCPKGProcess::instance()->isBusy(), 10000);
        QVERIFY(tool.waitForQueueMarker()); // a close the batch's end queued would have come first
        QVERIFY(window->isVisible());       // the work is done and the window stays
    }

    // Work queued just as the awaited batch ends makes the window wait for that
    // too; the question is not asked a second time.
    void theCloseQuestionIsAskedOnce()
    {
        tool.setControl(
            QStringLiteral("install.file=install-cancelled\ninstall.hang_ms=800\ninstall.child_lock=") +
            lockFile());
        startWindow();
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QVERIFY(waitForSlowInstall() > 0);
        int asked = 0;
        bool queued = false;
        QObject context; // ends the answers below with this function, even when a check fails
        auto *timer = new QTimer(&context);
        connect(timer, &QTimer::timeout, &context, [&asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String("closeDialog"))
                return;
            ++asked;
            box->findChild<QPushButton *>(asked == 1 ? QStringLiteral("button_wait")
                                                     : QStringLiteral("button_keepWorking"))
                ->click();
        });
        timer->start(20);
        connect(VCPKGProcess::instance(), &VCPKGProcess::batchFinished, &context, [&queued] {
            if (!queued && !VCPKGProcess::instance()->isBusy()) { // the close is on its way
                queued = true;
                VCPKGProcess::version();
            }
        });
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        QVERIFY(queued);
        QCOMPARE(asked, 1);
        QVERIFY(!VCPKGProcess::instance()->isBusy());
    }

    // Settings that cannot be written at exit: the user is asked, with the file
    // and the reason, before the window goes; Retry tries again, "Quit without
    // saving" goes without them.
    void aSaveThatFailsAtExitAsks()
    {
        startWindow();
        QVERIFY(QDir().mkpath(settingsFileName())); // not even root replaces a folder with a file
        QStringList asked;
        QObject context;
        auto *timer = new QTimer(&context);
        connect(timer, &QTimer::timeout, &context, [&asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String("saveFailedDialog"))
                return;
            asked << box->text();
            if (asked.size() == 1) {
                box->findChild<QPushButton *>(QStringLiteral("button_retrySave"))->click(); // still a folder
            } else if (asked.size() == 2) {
                QDir().rmdir(settingsFileName());
                box->findChild<QPushButton *>(QStringLiteral("button_retrySave"))->click();
            }
        });
        timer->start(20);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.first().contains(
                     QDir::toNativeSeparators(QFileInfo(settingsFileName()).absoluteFilePath())),
                 qPrintable(asked.first()));
        QVERIFY(asked.first().contains(QLatin1String("directory")) ||
                asked.first().contains(QLatin1String("folder")));
        QVERIFY(QFileInfo(settingsFileName()).isFile());
        timer->stop();

        QFile::remove(settingsFileName());
        startWindow();
        QVERIFY(QDir().mkpath(settingsFileName()));
        answerButton(QStringLiteral("saveFailedDialog"), QStringLiteral("button_quitWithoutSaving"));
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        QVERIFY(QFileInfo(settingsFileName()).isDir());
        QDir().rmdir(settingsFileName());
    }

    // What was wrong with the settings file at start is said in the window,
    // naming the file (and the key, for a value of the wrong type).
    void settingsProblemsAreSaidAtStart()
    {
        QVERIFY(writeFileAtomically(settingsFileName(), R"({"vcpkgPath": ["not", "a", "path"]})"));
        loadSettings();
        startWindow();
        auto *warning = child<QLabel>("label_settings");
        QVERIFY(warning->isVisible());
        QVERIFY2(warning->text().contains(QLatin1String("\"vcpkgPath\" was not a text")) &&
                     warning->text().contains(
                         QDir::toNativeSeparators(QFileInfo(settingsFileName()).absoluteFilePath())),
                 qPrintable(warning->text()));
        window.reset();
        QFile::remove(settingsFileName());
        loadSettings();
    }

    // A settings file that cannot be written is said at once; the program works on.
    void unwritableSettingsAreSaidInTheStatusBar()
    {
        QVERIFY(QDir().mkpath(settingsFileName())); // not even root replaces a folder with a file
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings cannot be saved")));
        startWindow();
        QDir().rmdir(settingsFileName());
        auto *warning = child<QLabel>("label_settings");
        QVERIFY(warning->isVisible());
        QVERIFY(warning->text().contains(QLatin1String("Settings cannot be saved")));
        VCPKGProcess::version();
        QTRY_VERIFY(!tool.commands().isEmpty());
        tool.waitUntilQuiet();
        QVERIFY(warning->isVisible()); // a batch does not take it away
        window.reset();
        appSettings = Settings();
        startWindow();
        QVERIFY(!child<QLabel>("label_settings")->isVisible());
    }

    void missingTerminalIsSaidInTheStatusBar()
    {
        if (TestPlatform::onWindows())
            QSKIP("Windows always has its command interpreter: the terminal lookup is Linux's");
        startWindow();
        const QByteArray terminal = qgetenv("TERMINAL");
        qunsetenv("TERMINAL");
        QTest::ignoreMessage(QtWarningMsg,
                             "No terminal emulator found: install one or set TERMINAL to its name");
        child<UIMainCaption>("main_caption")->openCommandPrompt();
        if (!terminal.isNull())
            qputenv("TERMINAL", terminal);
        auto *message = child<QLabel>("label_message");
        QVERIFY(message->isVisible());
        QVERIFY(message->text().contains(QLatin1String("No terminal program found")));
    }
};

int main(int argc, char **argv)
{
    const int code = [&] {
        const TestWorkFolder workFolder;
        // A start-up PATH without any terminal program.
        QDir().mkpath(workFolder.filePath(QStringLiteral("empty-bin")));
        qputenv("PATH", workFolder.filePath(QStringLiteral("empty-bin")).toUtf8());
        App app(argc, argv);
        setupIcons(0.9f, QColor(QStringLiteral("#FFF")));
        TestStatusAndClose tc;
        return QTest::qExec(&tc, argc, argv);
    }();
    return TestPlatform::endProcess(code);
}
#include "TestStatusAndClose.moc"

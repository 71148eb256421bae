/*
 * Opens the dialog through its menu action and checks the label, the list of notices and the
 * license pane beside them. The steps of the test depend on their order: the pane starts with the
 * MIT License, choosing a notice replaces that text, and button_license brings it back. The
 * version lines are delivered before the dialog opens, because its label has to name the tool.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

// About, from the ⋮ menu: what the program is, its license, the Qt it runs on, the tool's version,
// and the works of others it carries with their licenses' texts.
class TestAbout : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpWindowTests(this); }
    void init() { resetWindowTests(); }
    void cleanup() { endWindowTest(); }

    void aboutNamesTheLicenseQtAndFontAwesome()
    {
        startWindow();
        deliver(Version, fixtureLines("version.txt"));
        window->findChild<QAction *>("aboutAction")->trigger();
        QDialog *about = nullptr;
        // The pointer is assigned inside the retried condition, so the lookup is repeated until
        // the dialog exists and is visible.
        QTRY_VERIFY((about = window->findChild<QDialog *>("aboutDialog")) && about->isVisible());
        const QString said = about->findChild<QLabel *>("label_about")->text();
        for (const QString &part :
             {QStringLiteral("tarnwick 1.1.0"), QStringLiteral("MIT License"),
              QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), QStringLiteral("The tool: vcpkg - ")})
            QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in ") + said));
        auto *text = about->findChild<QPlainTextEdit *>("plainTextEdit_license");
        QVERIFY(text->toPlainText().startsWith(QLatin1String("MIT License")));

        auto *notices = about->findChild<QTreeWidget *>("treeWidget_notices");
        QStringList works;
        for (int i = 0; i < notices->topLevelItemCount(); ++i)
            works << notices->topLevelItem(i)->text(0) + QLatin1String(": ") +
                         notices->topLevelItem(i)->text(1);
        QVERIFY2(works.contains(QStringLiteral("Font Awesome 4.7.0: SIL Open Font License 1.1")),
                 qPrintable(works.join(QLatin1Char('\n'))));
        // qVersion() is the version of the Qt loaded at run time, so the expected entry follows
        // the library the test runs with.
        QVERIFY(
            works.contains(QStringLiteral("Qt %1: GNU Lesser General Public License 3.0").arg(qVersion())));
        QVERIFY(works.contains(QStringLiteral("QtKeychain: BSD 2-Clause License")));
        // Each license's own text, from the program itself.
        struct
        {
            // A position in the list of notices: a change in the order of the first two entries
            // must be followed here.
            int row;
            const char *start;
        } texts[] = {{0, "Font Awesome 4.7.0"}, {1, "                   GNU LESSER GENERAL PUBLIC LICENSE"}};
        for (const auto &t : texts) {
            notices->setCurrentItem(notices->topLevelItem(t.row));
            QVERIFY2(text->toPlainText().startsWith(QLatin1String(t.start)),
                     qPrintable(text->toPlainText().left(80)));
        }
        QVERIFY(text->toPlainText().contains(QLatin1String("Version 3, 29 June 2007")));
        // The loop left row 1 current, so this is a real change of selection and the pane has to
        // be filled again.
        notices->setCurrentItem(notices->topLevelItem(0));
        QVERIFY(text->toPlainText().contains(QLatin1String("SIL OPEN FONT LICENSE Version 1.1")));
        about->findChild<QPushButton *>("button_license")->click();
        QVERIFY(text->toPlainText().startsWith(QLatin1String("MIT License")));
        if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT_DIR"))
            about->grab().save(qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR") + "/about.png");
        about->close();
    }
};

TARNWICK_TEST_MAIN(TestAbout)
#include "TestAbout.moc"

/*
 * Checks how the program looks and speaks: the dark palette, the fixed-width font, style.qss, the
 * Japanese catalogues and the choice of language. Tests that need the whole program call
 * runProgramIn, which starts it in a temporary folder holding the files under test, hands the
 * window to a callback and closes it again. The font test runs a separate probe process instead,
 * and the remaining ones call functions or build a window directly. The application object, its
 * style sheet and appSettings are shared by the whole process, so a run begins with fresh settings
 * and puts the current folder back at its end.
 */
#include "PortRows.h"
#include "TestMain.h"

#include "app/AppStyle.h"
#include "app/FileHelpers.h"
#include "app/LogHandler.h"
#include "app/Look.h"
#include "app/Settings.h"
#include "app/Translations.h"
#include "common/FixedFont.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainWindow.h"

#include "pages/UIAvailablePackages.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>

// Remembers every text the program asks to translate.
class RecordingTranslator : public QTranslator
{
public:
    // Notes the pair of context and source text, then returns a null string, which tells Qt that
    // this translator has no entry. Qt then goes on to the next translator or to the source text,
    // so recording does not change what is shown.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (context && sourceText)
            asked.insert(qMakePair(QString::fromLatin1(context), QString::fromUtf8(sourceText)));
        return QString();
    }
    // Mutable because translate() is const in QTranslator. As a set it keeps a text asked for many
    // times once.
    mutable QSet<QPair<QString, QString>> asked;
};

class TestLook : public QObject
{
    Q_OBJECT

    // Runs the program's whole start-up in folder; check runs once the window is shown.
    static int runProgramIn(const QString &folder, const std::function<void(UIMainWindow *)> &check)
    {
        // The program finds style.qss, translations and App.log through the current folder, so
        // this is changed before run() and put back afterwards. Relative paths in later tests
        // would otherwise point into a removed temporary folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder);
        // Settings are global; without this, values from an earlier run in the same process would
        // carry over.
        appSettings = Settings();
        // The zero timer is set before run() but fires only once an event loop is turning, so the
        // callback meets a started program. A failed QCOMPARE inside check returns from check
        // alone, so the window is still closed and run() can return.
        QTimer::singleShot(0, [check] {
            UIMainWindow *window = UIMainWindow::instance();
            check(window);
            window->close();
        });
        const int code = App::instance()->run();
        QDir::setCurrent(previous);
        return code;
    }

    static void pressF5(UIMainWindow *window)
    {
        // A window's shortcuts answer only while it is active, so the key waits for that. A
        // failure here leaves this helper, not the test that called it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F5);
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // Truncate replaces the whole of an earlier file. The file is closed when f goes out of
        // scope, so the bytes are on disk before the caller presses F5.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    static QString tabTitle(UIMainWindow *window, int index)
    {
        return window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabText(index);
    }

private slots:
    void palette_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("color");
        const QColor disabled(127, 127, 255), blue(42, 130, 218), dark(0x22, 0x22, 0x22);
        // Active and inactive windows must have the same colours, so the look does not change when
        // the window loses focus. Eleven roles in two groups and four disabled rows make 26 rows.
        for (int g : {QPalette::Active, QPalette::Inactive}) {
            const QByteArray name = g == QPalette::Active ? "active " : "inactive ";
            QTest::newRow(name + "Text") << g << int(QPalette::Text) << QColor(Qt::white);
            QTest::newRow(name + "ButtonText") << g << int(QPalette::ButtonText) << QColor(Qt::white);
            QTest::newRow(name + "HighlightedText")
                << g << int(QPalette::HighlightedText) << QColor(Qt::black);
            QTest::newRow(name + "Window") << g << int(QPalette::Window) << dark;
            QTest::newRow(name + "Base") << g << int(QPalette::Base) << QColor(62, 62, 62);
            QTest::newRow(name + "AlternateBase") << g << int(QPalette::AlternateBase) << dark;
            QTest::newRow(name + "ToolTipBase") << g << int(QPalette::ToolTipBase) << QColor(Qt::white);
            QTest::newRow(name + "Button") << g << int(QPalette::Button) << dark;
            QTest::newRow(name + "BrightText") << g << int(QPalette::BrightText) << QColor(Qt::red);
            QTest::newRow(name + "Link") << g << int(QPalette::Link) << blue;
            QTest::newRow(name + "Highlight") << g << int(QPalette::Highlight) << blue;
        }
        QTest::newRow("disabled Text") << int(QPalette::Disabled) << int(QPalette::Text) << disabled;
        QTest::newRow("disabled ButtonText")
            << int(QPalette::Disabled) << int(QPalette::ButtonText) << disabled;
        QTest::newRow("disabled HighlightedText")
            << int(QPalette::Disabled) << int(QPalette::HighlightedText) << disabled;
        // Unlike the three disabled roles above, WindowText stays white.
        QTest::newRow("disabled WindowText")
            << int(QPalette::Disabled) << int(QPalette::WindowText) << QColor(Qt::white);
    }

    void palette()
    {
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QColor, color);
        // Set on the application and read back from it, so the comparison covers the palette that
        // widgets get. The enum values travel as ints in the test data and are cast back here.
        QApplication::setPalette(darkPalette());
        QCOMPARE(QApplication::palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                 color);
    }

    // The fixed-width font is found by measuring, whatever fontconfig says of
    // it: with "monospace" a fixed-width font whose entry does not say so, and
    // with "monospace" a proportional font, the helper still gives one whose
    // "i" is as wide as its "W".
    void fixedWidthFontOnAnyDesktop_data()
    {
        QTest::addColumn<QString>("monospace");
        QTest::addColumn<bool>("unflagged"); // DejaVu Sans Mono's entry loses its "mono" spacing
        QTest::newRow("a fixed-width font not flagged so") << "DejaVu Sans Mono" << true;
        QTest::newRow("a proportional font") << "DejaVu Sans" << true;
    }
    void fixedWidthFontOnAnyDesktop()
    {
        if (TestPlatform::onWindows())
            QSKIP("fontconfig's answers are what this measures against: Linux's");
        QFETCH(QString, monospace);
        QFETCH(bool, unflagged);
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
        // The cache folder is a private one because fontconfig stores the results of scan rules in
        // its cache: a cache shared with the system could hide the edit below.
        QByteArray text =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
            "  <dir>/usr/share/fonts</dir>\n  <cachedir>" +
            QFile::encodeName(dir.filePath("cache")) + "</cachedir>\n";
        // A rule for the "scan" target alters the font's entry as its file is read. The glyphs
        // stay fixed-width while the entry calls them proportional, so trusting the entry would
        // give the wrong answer.
        if (unflagged)
            text += "  <match target=\"scan\"><test name=\"family\"><string>DejaVu Sans Mono</string></test>"
                    "<edit name=\"spacing\" mode=\"assign\"><const>proportional</const></edit></match>\n";
        // The strong binding puts the chosen family first when "monospace" is asked for.
        text += "  <alias binding=\"strong\"><family>monospace</family><prefer><family>" +
                monospace.toUtf8() + "</family></prefer></alias>\n</fontconfig>\n";
        writeFile(conf, text);
        QProcess probe;
        // The configuration is passed through the environment of a new process, since this one may
        // already have loaded its fonts. The offscreen platform lets the probe run without a
        // display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(FONT_PROBE), QStringList());
        // A full minute, because the empty cache makes fontconfig scan the font folder afresh.
        QVERIFY(probe.waitForFinished(60000));
        const QStringList lines =
            QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        // The probe prints two lines, the second with two widths parted by a space. The trimming
        // above removes the final newline, which would otherwise count as a third, empty line.
        QCOMPARE(lines.size(), 2);
        const QStringList advances = lines.at(1).split(QLatin1Char(' '));
        // The widths are compared as text: "8 8" passes and "4 13" fails. Asking for more than 0
        // also refuses missing output, as an empty string converts to 0.
        QVERIFY2(advances.value(0).toDouble() > 0 && advances.value(0) == advances.value(1),
                 qPrintable(lines.join(" / ")));
    }

    void toolTipRuleIsExact()
    {
        // The other tests build their expected sheets from this same constant and would follow a
        // change to it unnoticed, so its length and ending are pinned here.
        QCOMPARE(qstrlen(::toolTipRule), size_t(80));
        QVERIFY(QByteArray(::toolTipRule).endsWith("border: 1px solid white; }"));
    }

    // style.qss at start and on F5, with the built-in tooltip rule ahead of it
    // unless it styles tooltips itself; a sheet Qt cannot parse, one too large
    // and a folder in its place are said in the status bar.
    void styleSheetFileAndReload()
    {
        QTemporaryDir folder;
        const QString qss = folder.filePath(QStringLiteral("style.qss"));
        const QString rule = QString::fromLatin1(::toolTipRule) + QLatin1Char('\n');
        const int code = runProgramIn(folder.path(), [&](UIMainWindow *window) {
            auto *message = window->findChild<QLabel *>(QStringLiteral("label_message"));
            // Fusion under the sheet, through the program's own style.
            const auto styles = qApp->findChildren<AppStyle *>();
            // An AppStyle left under the application by an earlier start would show up as a second
            // one.
            QCOMPARE(styles.size(), 1);
            QCOMPARE(styles.first()->baseStyle()->objectName().toLower(), QStringLiteral("fusion"));
            // No sheet: none at all (every widget would pass Qt's style-sheet style), the tooltips' palette
            // instead.
            QCOMPARE(qApp->styleSheet(), QString());
            // 0x2a, 0x82, 0xda is 42, 130, 218, the blue that palette_data() expects for links and
            // highlights. The application palette has white for the same role, so the tooltips
            // must have a palette of their own.
            QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0x2a, 0x82, 0xda));
            QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(Qt::white));
            // With no file present, a reload must change nothing.
            pressF5(window);
            QCOMPARE(qApp->styleSheet(), QString());
            writeFile(qss, "#tabWidget { background: #123456; }\n");
            pressF5(window);
            QCOMPARE(qApp->styleSheet(), rule + QStringLiteral("#tabWidget { background: #123456; }\n"));
            writeFile(qss, "\xef\xbb\xbf#title_label { color: red; }\r\n/* \xc3\xa9 */\r\n");
            pressF5(window);
            QCOMPARE(qApp->styleSheet(),
                     rule + QStringLiteral("#title_label { color: red; }\n/* \u00e9 */\n"));
            // This sheet styles QToolTip itself, so it must arrive without the built-in rule ahead
            // of it.
            writeFile(qss, "QToolTip { color: black; background: yellow; }\n");
            pressF5(window);
            QCOMPARE(qApp->styleSheet(), QStringLiteral("QToolTip { color: black; background: yellow; }\n"));
            // Stands before the failing sheets, which fill this label: the reloads up to here must
            // have said nothing.
            QVERIFY(message->text().isEmpty());

            // The missing closing brace is what makes this sheet unparsable.
            writeFile(qss, "QPushButton { color: #abcdef; ");
            pressF5(window);
            QCOMPARE(message->text(), QStringLiteral("style.qss could not be parsed: Qt ignores it"));
            // The four comment marks bring the size to styleSheetLimit + 4 bytes. The content is
            // one valid comment, so the size is the only ground for refusing it.
            writeFile(qss, "/*" + QByteArray(int(styleSheetLimit), 'x') + "*/");
            pressF5(window);
            QCOMPARE(message->text(), QStringLiteral("style.qss is larger than 1 MiB: it is not applied"));
            // A refused sheet leaves none in force; the one applied before does not stay.
            QCOMPARE(qApp->styleSheet(), QString());
            // The file has to go first, since the folder made next takes the same name.
            QFile::remove(qss);
            QVERIFY(QDir().mkdir(qss));
            pressF5(window);
            QCOMPARE(message->text(), QStringLiteral("style.qss is not a regular file: it is not applied"));
            QDir().rmdir(qss);
            pressF5(window);
            QCOMPARE(qApp->styleSheet(), QString());
        });
        QCOMPARE(code, 0);
    }

    void styleSheetAppliedAtStart()
    {
        QTemporaryDir folder;
        // Written before the program starts, so no F5 is involved. The file has no newline; the
        // one in the expected text stands between the built-in rule and the sheet.
        writeFile(folder.filePath(QStringLiteral("style.qss")), "QPushButton { color: #abcdef; }");
        runProgramIn(folder.path(), [](UIMainWindow *) {
            QCOMPARE(qApp->styleSheet(), QString::fromLatin1(::toolTipRule) +
                                             QStringLiteral("\nQPushButton { color: #abcdef; }"));
        });
    }

    void translations_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("installedTab");
        QTest::addColumn<QString>("clearButton");
        QTest::newRow("program's catalogue")
            << QStringList{"main_ja.qm", "qt_ja.qm"} << QStringLiteral("インストール済みパッケージ")
            << QStringLiteral("クリア");
        QTest::newRow("program's catalogue alone")
            << QStringList{"main_ja.qm"} << QStringLiteral("インストール済みパッケージ")
            << QStringLiteral("クリア");
        // The tab and the button are the program's own texts, so they stay English without
        // main_ja.qm, even when the toolkit's catalogue is there.
        QTest::newRow("toolkit's catalogue alone") << QStringList{"qt_ja.qm"} << "Installed Packages"
                                                   << "Clear";
        QTest::newRow("no translations folder") << QStringList() << "Installed Packages"
                                                << "Clear";
    }

    void translations()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, installedTab);
        QFETCH(QString, clearButton);
        QTemporaryDir folder;
        // An empty list leaves the folder itself out, which is the case of the last row.
        if (!files.isEmpty())
            QDir(folder.path()).mkdir(QStringLiteral("translations"));
        for (const QString &file : files)
            QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_BUILD_DIR "/") + file,
                                folder.filePath(QStringLiteral("translations/") + file)));
        // The test library has its own message handler. The program's is put in for this run so
        // that messages reach App.log in the temporary folder, and the old one returns before the
        // log is read.
        const QtMessageHandler testHandler = qInstallMessageHandler(logMessageHandler);
        runProgramIn(folder.path(), [&](UIMainWindow *window) {
            QCOMPARE(tabTitle(window, 0), installedTab);
            // Looked up inside tab_3, so that a pushButton elsewhere in the window is not taken by
            // mistake.
            QCOMPARE(window->findChild<QWidget *>("tab_3")->findChild<QPushButton *>("pushButton")->text(),
                     clearButton);
        });
        qInstallMessageHandler(testHandler);
        const QByteArray log = readFileBytes(folder.filePath(QStringLiteral("App.log")));
        // Starting with some or all of the catalogues missing is a normal case and must leave no
        // word about it in the log.
        QVERIFY2(!log.contains("transl") && !log.contains(".qm"), log.constData());
    }

    // Started from the build folder: Qt's own standard buttons are Japanese
    // too, since what the meta-catalogue names lies beside it.
    void qtsOwnTextsFromTheBuildFolder_data()
    {
        QTest::addColumn<bool>("qtbaseAlone");
        QTest::newRow("every module the meta-catalogue names") << false;
        QTest::newRow("qtbase alone beside it") << true;
    }

    void qtsOwnTextsFromTheBuildFolder()
    {
        QFETCH(bool, qtbaseAlone);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("translations")));
        const QDir built(QStringLiteral(TRANSLATIONS_BUILD_DIR));
        for (const QString &file : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
            QVERIFY(
                QFile::copy(built.filePath(file), folder.filePath(QStringLiteral("translations/") + file)));
        // Without this catalogue the button texts below would fail with no hint of the cause, so
        // its presence is checked first.
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("translations/qtbase_ja.qm"))));
        // Keeps the meta-catalogue and qtbase and removes the other Qt modules' files, to show
        // that a missing module does not cost the standard buttons their Japanese. main_ja.qm does
        // not match the pattern, so the program's own texts stay Japanese for the checks on the
        // header.
        if (qtbaseAlone) {
            for (const QString &file :
                 QDir(folder.filePath(QStringLiteral("translations"))).entryList({"qt*_ja.qm"}))
                if (file != QLatin1String("qt_ja.qm") && file != QLatin1String("qtbase_ja.qm"))
                    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("translations/") + file)));
        }
        runProgramIn(folder.path(), [](UIMainWindow *window) {
            // A child of the window but on the stack: it is destroyed when the callback ends,
            // before the window, and takes itself off its parent.
            QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close, window);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
            QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("閉じる"));
            // The longer Japanese texts are not cut off.
            auto *box = window->findChild<QComboBox *>("combo_arche");
            QVERIFY(box->minimumSizeHint().width() >=
                    box->fontMetrics().horizontalAdvance(box->placeholderText()));
            const PortRows rows(window);
            QCOMPARE(rows.header(3), QStringLiteral("インストール済み"));
            // Strictly wider than the text, as a section of just the text's width would have no
            // room for margins.
            QVERIFY(rows.tree()->header()->sectionSize(3) >
                    rows.tree()->header()->fontMetrics().horizontalAdvance(rows.header(3)));
        });
    }

    void uiLanguageAsksForJapanese_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << true;
        QTest::newRow("plain ja") << QStringList{"ja"} << true;
        QTest::newRow("English") << QStringList{"en-US", "en"} << false;
        // The list is in order of preference. German is passed over and the Japanese after it
        // counts, while in the next row English comes first and settles the matter.
        QTest::newRow("German, then Japanese") << QStringList{"de-DE", "ja"} << true;
        QTest::newRow("English before Japanese") << QStringList{"en", "ja"} << false;
        QTest::newRow("C locale") << QStringList{"C"} << false;
        QTest::newRow("nothing") << QStringList() << false;
        QTest::newRow("Javanese is not Japanese") << QStringList{"jv-ID"} << false;
    }

    void uiLanguageAsksForJapanese()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, japanese);
        QCOMPARE(asksForJapanese(languages), japanese);
    }

    // Every text the program shows through the translator has a Japanese entry.
    void everyTextHasAJapaneseEntry()
    {
        RecordingTranslator recorder;
        // Installed before the window is built, because many texts are asked for during
        // construction. The translator installed last is asked first, so the recorder sees each
        // request before any other catalogue can answer it.
        QCoreApplication::installTranslator(&recorder);
        {
            // The inner scope destroys the window before the recorder is removed, since removing a
            // translator sends a language change to the windows that exist.
            UIMainWindow window;
            window.start();
            // Answers made by hand, with empty output, so that texts shown when a command returns
            // are asked for as well.
            emit VCPKGProcess::instance()->executeResult(Version, {}, CommandStatus());
            emit VCPKGProcess::instance()->executeResult(Help, {}, CommandStatus());
        }
        QCoreApplication::removeTranslator(&recorder);

        QTranslator japanese;
        // The catalogue is loaded but not installed: asked directly, it returns an empty string
        // for a missing entry, with no fall back to the source text.
        QVERIFY(japanese.load(QStringLiteral(TRANSLATIONS_BUILD_DIR "/main_ja.qm")));
        QStringList missing;
        for (const auto &entry : qAsConst(recorder.asked)) {
            // The toolkit's own texts (QLineEdit, QWidgetTextControl…); the program's classes
            // and its core's (VersionText, CommandResult…) all have entries.
            if (entry.first.startsWith(QLatin1Char('Q')) && !entry.first.startsWith(QLatin1String("Qt")))
                continue;
            if (japanese.translate(entry.first.toLatin1(), entry.second.toUtf8()).isEmpty())
                missing.append(entry.first + QStringLiteral(": ") + entry.second);
        }
        // Gathered over the whole loop, so one failure names all the missing texts, each as
        // "context: text".
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
        // The loop above would also pass if nothing had been recorded. These two texts prove that
        // the recorder was asked, by the caption and by the triplet list.
        QVERIFY(recorder.asked.contains(
            qMakePair(QStringLiteral("UIMainCaption"), QStringLiteral("unknown version"))));
        QVERIFY(recorder.asked.contains(
            qMakePair(QStringLiteral("UITripletList"), QStringLiteral("VCPKG community triplets:"))));
    }
};

TARNWICK_TEST_MAIN(TestLook)
#include "TestLook.moc"

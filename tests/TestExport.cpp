/*
 * Checks the export logic without a window: a choice is turned into the tool's arguments, into the
 * paths it would replace or into the problem that rules it out, and the tool's printed lines are
 * read back into an outcome. Two of the tests are tables: Qt Test runs the function ending in
 * _data first, then the test of the same name once per row, and QFETCH picks up the columns by
 * name and type. Captured output comes from fixture files, so no tool is run here. The tests share
 * no state.
 */
#include "FakeTool.h"

#include "export/ExportCommand.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // The words of each export: packages or everything installed, the format,
    // and where; a project's folder takes no packages and needs the folder.
    void exportArgumentsOfEachFormat_data()
    {
        // The format travels as an int, a type Qt Test can already store and print; the test casts
        // it back to the enum.
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<QString>("words");
        const QStringList tinyapp{"tinyapp:x64-linux"};
        QTest::newRow("zip") << int(ExportFormat::Zip) << tinyapp << false << false
                             << "tinyapp:x64-linux --zip --output-dir=/out --output=bundle";
        QTest::newRow("7z") << int(ExportFormat::SevenZip) << tinyapp << false << false
                            << "tinyapp:x64-linux --7zip --output-dir=/out --output=bundle";
        QTest::newRow("folder") << int(ExportFormat::Folder) << tinyapp << false << false
                                << "tinyapp:x64-linux --raw --output-dir=/out --output=bundle";
        QTest::newRow("nuget") << int(ExportFormat::NuGet) << tinyapp << false << false
                               << "tinyapp:x64-linux --nuget --nuget-id=Tiny.App --nuget-version=2.1.0 "
                                  "--output-dir=/out --output=bundle";
        // An empty package list outside a project stands for everything installed, so the tool
        // gets --x-all-installed in place of names.
        QTest::newRow("everything installed") << int(ExportFormat::Zip) << QStringList() << false << false
                                              << "--x-all-installed --zip --output-dir=/out --output=bundle";
        // A plan takes neither format nor place. NuGet is chosen here so that the row also shows
        // the id and version being left out.
        QTest::newRow("plan") << int(ExportFormat::NuGet) << tinyapp << false << true
                              << "tinyapp:x64-linux --dry-run";
        // The row carries a package on purpose: with project set, tinyapp must not turn up in the
        // words.
        QTest::newRow("project") << int(ExportFormat::Zip) << tinyapp << true << false
                                 << "--zip --output-dir=/out --output=bundle";
        // Unlike the plan of named packages, a project's plan keeps --output-dir. Its empty list
        // must not turn into --x-all-installed either.
        QTest::newRow("project plan")
            << int(ExportFormat::Zip) << QStringList() << true << true << "--dry-run --output-dir=/out";
    }

    void exportArgumentsOfEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QStringList, packages);
        QFETCH(bool, project);
        QFETCH(bool, dryRun);
        QFETCH(QString, words);
        // Id and version are filled in for every row, so the zip, 7z and folder rows also prove
        // that they stay out of other formats.
        ExportChoice choice;
        choice.format = ExportFormat(format);
        choice.outputFolder = QStringLiteral("/out");
        choice.name = QStringLiteral("bundle");
        choice.nugetId = QStringLiteral("Tiny.App");
        choice.nugetVersion = QStringLiteral("2.1.0");
        choice.packages = packages;
        choice.project = project;
        // The tool is given the folder as the platform writes it.
        words.replace(QLatin1String("=/out"),
                      QLatin1Char('=') + QDir::toNativeSeparators(choice.outputFolder));
        // Comparing the joined line checks the order of the arguments as well as their presence.
        QCOMPARE(exportArguments(choice, dryRun).join(QLatin1Char(' ')), words);
    }

    // What the export replaces: the folder the tool gathers in, always, and the
    // archive or package beside it; a choice the tool would take wrongly is refused first.
    void exportTargetsAndProblems()
    {
        // A real folder is needed: existingTargets looks at the disk, and a folder that does not
        // exist counts as a problem.
        QTemporaryDir out;
        ExportChoice choice;
        choice.outputFolder = out.path();
        choice.name = QStringLiteral("bundle");
        // No format has been set yet, so this also pins Zip as the default of a new choice.
        QCOMPARE(exportTargets(choice), (QStringList{out.filePath("bundle"), out.filePath("bundle.zip")}));
        choice.format = ExportFormat::Folder;
        // For a folder export the gathering folder is the result itself, which leaves a single
        // target.
        QCOMPARE(exportTargets(choice), QStringList{out.filePath("bundle")});
        choice.format = ExportFormat::NuGet;
        // With neither id nor version set, the package file is expected under the choice's name
        // and version 1.0.0.
        QCOMPARE(exportTargets(choice),
                 (QStringList{out.filePath("bundle"), out.filePath("bundle.1.0.0.nupkg")}));
        QVERIFY(existingTargets(choice).isEmpty());
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("bundle")));
        // Of the two NuGet targets just the folder has been made, so the missing .nupkg must be
        // left out.
        QCOMPARE(existingTargets(choice), QStringList{out.filePath("bundle")});
        // A target that already exists is no problem in itself. This also shows that the choice
        // copied for each case below starts out valid, so a refusal comes from the one field
        // changed.
        QVERIFY(exportChoiceProblem(choice).isEmpty());

        // Each case names the field to spoil, the value to put there and a fragment of the
        // expected message.
        const struct
        {
            const char *field;
            const char *value;
            const char *problem;
        } cases[] = {
            {"name", "../elsewhere", "one file name"},
            {"name", "--zip", "one file name"},
            {"name", "", "one file name"},
            {"folder", "relative/out", "Choose the folder"},
            {"folder", "/no/such/folder/here", "is not a folder"},
            {"id", "bad id", "NuGet id"},
            {"version", "one", "NuGet version"},
        };
        for (const auto &c : cases) {
            ExportChoice wrong = choice;
            const QString value = QString::fromUtf8(c.value);
            // The last branch takes whatever the first three do not match, so a new field word
            // needs a branch of its own or its value ends up in the version.
            if (qstrcmp(c.field, "name") == 0)
                wrong.name = value;
            else if (qstrcmp(c.field, "folder") == 0)
                wrong.outputFolder = value;
            else if (qstrcmp(c.field, "id") == 0)
                wrong.nugetId = value;
            else
                wrong.nugetVersion = value;
            QVERIFY2(exportChoiceProblem(wrong).contains(QLatin1String(c.problem)), c.value);
        }
    }

    // What each captured export says: what went in, what was written, what failed.
    void exportOutcomes_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("notBuilt");
        QTest::addColumn<bool>("monoMissing");
        // The star is this table's own mark for a package that goes in as a dependency; the test
        // builds the same notation from the parsed entries.
        const QStringList tinyapp{"tinyapp:x64-linux", "*tinyport:x64-linux", "*tinyport2:x64-linux"};
        QTest::newRow("dry run") << "export-dry-run" << tinyapp << QString() << QStringList() << false;
        // No stars here: with everything installed asked for, tinyport and tinyport2 are no longer
        // mere dependencies.
        QTest::newRow("all installed")
            << "export-all-installed-dry-run"
            << QStringList{"tinyapp:x64-linux", "tinyport:x64-linux", "tinyport2:x64-linux"} << QString()
            << QStringList() << false;
        QTest::newRow("zip") << "export-zip" << tinyapp << "/home/dev/work/out/tinyapp-bundle.zip"
                             << QStringList() << false;
        QTest::newRow("raw") << "export-raw" << tinyapp << "/home/dev/work/out/tinyapp-raw" << QStringList()
                             << false;
        QTest::newRow("7z") << "export-7zip" << tinyapp
                            << "/home/dev/work/out/vcpkg-export-20261217-070506.7z" << QStringList() << false;
        // The plan is still read in full although nothing was written, so a failed export can show
        // both.
        QTest::newRow("nuget without mono")
            << "export-nuget-no-mono" << tinyapp << QString() << QStringList() << true;
        QTest::newRow("not installed")
            << "export-not-installed" << QStringList() << QString() << QStringList{"zlib:x64-linux"} << false;
    }

    void exportOutcomes()
    {
        QFETCH(QString, capture);
        QFETCH(QStringList, packages);
        QFETCH(QString, written);
        QFETCH(QStringList, notBuilt);
        QFETCH(bool, monoMissing);
        const ExportOutcome outcome = parseExportOutput(fixtureLines(capture + QStringLiteral(".txt")));
        QStringList shown;
        for (const PlanEntry &entry : outcome.packages)
            shown << (entry.dependency ? QStringLiteral("*") : QString()) + entry.spec;
        QCOMPARE(shown, packages);
        QCOMPARE(outcome.written, written);
        QCOMPARE(outcome.notBuilt, notBuilt);
        QCOMPARE(outcome.monoMissing, monoMissing);
        // The error text is expected in the mono row alone. A package that is not installed is
        // reported through notBuilt, with the error left empty.
        QCOMPARE(outcome.error.isEmpty(), !monoMissing);
        // None of the captures above holds a finished NuGet package, so its line is given
        // directly. The path must come back without its quotes.
        QCOMPARE(parseExportOutput({QStringLiteral("Created nupkg: \"/out/Tiny.App.2.1.0.nupkg\"")}).written,
                 QStringLiteral("/out/Tiny.App.2.1.0.nupkg"));
    }
};

// A core application is enough, so the test needs no display.
QTEST_GUILESS_MAIN(TestExport)
#include "TestExport.moc"

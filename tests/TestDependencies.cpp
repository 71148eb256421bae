// What a port pulls in and what needs an installed package, from the core
// library alone: the tree against the tool's own captured trees, and both
// against the tool double while a long build holds its lock.
#include "CoreTestMain.h"
#include "FakeTool.h"

#include "details/DependencyTree.h"
#include "details/DependencyTreeController.h"
#include "details/DetailsController.h"
#include "formats/PlatformExpression.h"
#include "runner/VCPKGProcess.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>

namespace {
// Two sources go into one hash. The captured answer comes first, and each manifest found below the
// fixture ports folder is then inserted by name, so where both have a port the manifest replaces
// the captured entry.
QHash<QString, PackageDetails> registryPorts()
{
    QHash<QString, PackageDetails> ports = parsePackageInfo([] {
        QFile capture(fixturePath(QStringLiteral("package-info.txt")));
        capture.open(QIODevice::ReadOnly);
        return capture.readAll();
    }());
    // The name filter skips whatever else a port's folder holds. The iterator promises no order,
    // which does not matter as long as no two manifests share a name.
    QDirIterator it(fixturePath(QStringLiteral("ports")), {QStringLiteral("vcpkg.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        const PackageDetails port = parsePortManifest(file.readAll());
        // The key is the name the manifest states, not the name of its folder.
        ports.insert(port.name, port);
    }
    return ports;
}

// The lines as `depend-info --format=tree` prints them.
QString asToolPrintsIt(const QList<DependencyTreeLine> &lines)
{
    QStringList out;
    // Looks ahead until a shallower line ends the parent's subtree. With depths 1, 2, 2, 1 the
    // first line finds its sibling at the end, while the third stops at the last line and has
    // none.
    auto hasLaterSibling = [&](int i) {
        for (int j = i + 1; j < lines.size() && lines.at(j).depth >= lines.at(i).depth; ++j)
            if (lines.at(j).depth == lines.at(i).depth)
                return true;
        return false;
    };
    QStringList rails; // per depth, what the lines below show of it
    for (int i = 0; i < lines.size(); ++i) {
        const DependencyTreeLine &line = lines.at(i);
        // A root has no rail before it, and it is the one kind of line printed with its features.
        // Clearing the rails keeps an earlier tree from showing through.
        if (line.depth == 0) {
            out << line.name + (line.features.isEmpty() ? QString() : '[' + line.features.join(',') + ']');
            rails.clear();
            continue;
        }
        // A line at depth d follows the rails of its ancestors at depths 1 to d-1; what a deeper
        // line left is cut off. After a line at depth 3 there are three rails, and a line at depth
        // 2 keeps one.
        rails = rails.mid(0, line.depth - 1);
        out << rails.join(QString()) + QStringLiteral("+-- ") + line.name;
        // Added only after the line is printed, since a line's own rail shows beneath it: a bar
        // while a sibling is still to come, else blanks of the same width.
        rails << (hasLaterSibling(i) ? QStringLiteral("|   ") : QStringLiteral("    "));
        if (line.repeated)
            out << rails.join(QString()) + QStringLiteral("+- ...");
    }
    // The captures end in a newline, and the comparison is of the whole text, so the last line
    // needs one too.
    return out.join('\n') + '\n';
}

// Read as it is, without translating line ends or trimming, so every space of the tool's output
// counts in a comparison.
QString capture(const QString &name)
{
    QFile file(fixturePath(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// One string a line, with two spaces for each depth and the marks in a fixed order: host,
// installed, pending, unknown. A line "lib" at depth 1 with feature "tls", installed, becomes "
// lib[tls] installed". Whether a line is repeated is not shown.
QStringList texts(const QList<DependencyTreeLine> &lines)
{
    QStringList all;
    for (const DependencyTreeLine &l : lines) {
        QString text = QString(l.depth * 2, ' ') + l.name;
        if (!l.features.isEmpty())
            text += '[' + l.features.join(',') + ']';
        if (l.host)
            text += QStringLiteral(" host");
        if (l.installed)
            text += QStringLiteral(" installed");
        if (l.pending)
            text += QStringLiteral(" pending");
        if (l.unknown)
            text += QStringLiteral(" unknown");
        all << text;
    }
    return all;
}
} // namespace

class TestDependencies : public QObject
{
    Q_OBJECT
    FakeTool tool;

    static VCPKGProcess *runner() { return VCPKGProcess::instance(); }
    // A build that holds the tool's lock until it is stopped.
    void holdTheLock()
    {
        // The control is set before the install starts, so that this very run obeys it. The wait
        // for the "child" note is what lets callers rely on the build being under way when this
        // returns.
        tool.setControl(tool.lockingInstallControl());
        VCPKGProcess::install(QStringLiteral("slowport:x64-linux"));
        QTRY_COMPARE(tool.notes(QStringLiteral("child")).size(), 1);
    }

private slots:
    // Runs before each test and each data row. Ports left in the tool's folder by an earlier test
    // would be read from there, and a test that counts the questions put to the tool would see too
    // few.
    void init()
    {
        tool.reset();
        QDir(tool.folder() + QStringLiteral("/ports")).removeRecursively();
        tool.use();
    }

    void cleanup()
    {
        // Stop comes first: a build that holds the lock ends only when stopped, so waiting for
        // quiet before that would wait in vain. Qt Test runs this after a failed test as well.
        runner()->stop();
        tool.waitUntilQuiet();
    }

    void platformExpressions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("triplet");
        QTest::addColumn<bool>("holds");
        // No expression means no condition, so the dependency counts on every triplet.
        QTest::newRow("empty") << ""
                               << "x64-linux" << true;
        QTest::newRow("system") << "linux"
                                << "x64-linux" << true;
        QTest::newRow("other system") << "windows"
                                      << "x64-linux" << false;
        QTest::newRow("not") << "!windows"
                             << "x64-linux" << true;
        // "arm" covers arm64 as well: linux holds here, but !arm does not, and the whole is false.
        // The "arm32" row below has the narrower name, which is for plain arm.
        QTest::newRow("and") << "linux & !arm"
                             << "arm64-linux" << false;
        QTest::newRow("or") << "(windows & !uwp) | osx"
                            << "x64-uwp" << false;
        QTest::newRow("or, second") << "(windows & !uwp) | osx"
                                    << "arm64-osx" << true;
        QTest::newRow("arm32") << "(windows & !arm32) | linux"
                               << "arm-windows" << false;
        QTest::newRow("mingw is windows") << "mingw | linux"
                                          << "x64-mingw-dynamic" << true;
        // Linkage is read from the triplet's name. Without a suffix linux counts as static and
        // windows as dynamic; "-dynamic" and "-static" turn that round.
        QTest::newRow("linux builds static") << "static"
                                             << "x64-linux" << true;
        QTest::newRow("unless dynamic") << "static"
                                        << "x64-linux-dynamic" << false;
        QTest::newRow("windows builds dlls") << "static"
                                             << "x64-windows" << false;
        QTest::newRow("windows static") << "static & staticcrt"
                                        << "x64-windows-static" << true;
        // "-static-md" links the libraries statically but not the C runtime, so "staticcrt" must
        // be false although the name contains "static".
        QTest::newRow("static-md keeps the crt") << "staticcrt"
                                                 << "x64-windows-static-md" << false;
        // An expression cut off after its operator cannot be judged. It counts as holding, so the
        // dependency stays in the tree rather than vanishing from it.
        QTest::newRow("not readable holds") << "linux &"
                                            << "x64-windows" << true;
    }

    void platformExpressions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, triplet);
        // The last argument is the host triplet, the same for every row. QTEST compares the result
        // with the row's "holds" column.
        QTEST(platformMatches(expression, triplet, QStringLiteral("x64-linux")), "holds");
    }

    // Depth first, by name, a subtree shown once: as the tool's own tree.
    void treesAsTheToolPrintsThem_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("captured");
        QTest::newRow("tinyapp[gui]") << "tinyapp[gui]"
                                      << "depend-info-tree-tinyapp.stderr.txt";
        QTest::newRow("qt5-base, 233 lines") << "qt5-base"
                                             << "depend-info-tree-qt5-base.stderr.txt";
    }

    void treesAsTheToolPrintsThem()
    {
        QFETCH(QString, spec);
        QFETCH(QString, captured);
        QSet<QString> missing;
        // The two empty sets are the ports known to be unknown and the packages installed. With
        // neither, nothing is marked, and what is compared is purely the order and the shape.
        const QList<DependencyTreeLine> lines =
            dependencyTree(spec, QStringLiteral("x64-linux"), QStringLiteral("x64-linux"), registryPorts(),
                           {}, {}, &missing);
        // Checked before the text: a port without a manifest would lose its subtree, and the
        // failure would then look like one of order or rails.
        QVERIFY(missing.isEmpty());
        QCOMPARE(asToolPrintsIt(lines), capture(captured));
    }

    void featuresHostsPlatformsAndUnknownPorts()
    {
        auto port = [](const char *json) { return parsePortManifest(QByteArray(json)); };
        QHash<QString, PackageDetails> ports;
        // Each dependency is a case of its own: "winonly" falls to its platform, "tool" is for the
        // host, "quiet" declines its default features and "gone" has no manifest. "lib" is named
        // twice, plainly and by the default feature "net", which adds "tls".
        ports.insert("app", port(R"({"name": "app", "default-features": ["net"],
            "dependencies": ["lib", {"name": "winonly", "platform": "windows"}, {"name": "tool", "host": true},
                             {"name": "quiet", "default-features": false}, "gone"],
            "features": {"net": {"description": "", "dependencies": [{"name": "lib", "features": ["tls"]}]},
                         "gui": {"description": "", "dependencies": ["widgets"]}}})"));
        ports.insert(
            "lib",
            port(R"({"name": "lib", "features": {"tls": {"description": "", "dependencies": ["ssl"]}}})"));
        // Tells which triplet a host tool's own dependencies are judged by. With target
        // arm64-linux and host x64-linux, "ssl" must not appear under it.
        ports.insert("tool",
                     port(R"({"name": "tool", "dependencies": [{"name": "ssl", "platform": "arm64"}]})"));
        // "speaker" hangs on a default feature that "app" declines, so it may be neither in the
        // tree nor among the missing ports.
        ports.insert("quiet", port(R"({"name": "quiet", "default-features": ["loud"],
            "features": {"loud": {"description": "", "dependencies": ["speaker"]}}})"));
        ports.insert("ssl", port(R"({"name": "ssl"})"));
        QSet<QString> missing;
        const QStringList lines =
            texts(dependencyTree("app", "arm64-linux", "x64-linux", ports, {"gone"},
                                 {"lib:arm64-linux", "lib[tls]:arm64-linux"}, &missing));
        // Children are sorted by name, and both requests for "lib" have become one line with the
        // feature. "ssl" is absent from the installed set and so has no mark.
        QCOMPARE(lines, (QStringList{"app[net]", "  gone unknown", "  lib[tls] installed", "    ssl",
                                     "  quiet", "  tool host"}));
        // Its core installed, not the feature asked of it: not installed as asked.
        QCOMPARE(texts(dependencyTree("app", "arm64-linux", "x64-linux", ports, {"gone"}, {"lib:arm64-linux"},
                                      &missing))
                     .value(2),
                 QStringLiteral("  lib[tls]"));
        // "gone" was passed in as unknown in both calls, so it is settled and must not be reported
        // as a port to ask about.
        QVERIFY(missing.isEmpty());
        // A feature asked for, core without the default ones, and a port still to be asked about.
        const QStringList gui =
            texts(dependencyTree("app[core,gui]", "x64-linux", "x64-linux", ports, {}, {}, &missing));
        // "core" switches off "net", so "lib" loses "tls" and with it "ssl". "core" itself is not
        // printed as a feature. This time "gone" is not listed as unknown, hence pending.
        QCOMPARE(gui, (QStringList{"app[gui]", "  gone pending", "  lib", "  quiet", "  tool host",
                                   "  widgets pending"}));
        QCOMPARE(missing, (QSet<QString>{"gone", "widgets"}));
    }

    // Through a whole build's lock: the registry's own files, the tool asked nothing.
    void treeFromTheRegistryWhileABuildHoldsTheLock()
    {
        tool.addRegistryPorts();
        holdTheLock();
        DependencyTreeController trees(runner(), nullptr);
        QList<DependencyTreeLine> shown;
        bool done = false;
        // Connected before the selection, because a first tree can be delivered while select() is
        // still running.
        connect(&trees, &DependencyTreeController::treeReady, this,
                [&](const QString &, const QList<DependencyTreeLine> &lines, bool complete) {
                    shown = lines;
                    done = complete;
                });
        trees.setInstalled({QStringLiteral("zlib:x64-linux")});
        trees.select(QStringLiteral("qt5-base"), QStringLiteral("x64-linux"));
        QTRY_VERIFY(done); // zlib is not in the registry's folder: the tool is asked about it
        // The printed form has no installed marks, so the installed zlib does not disturb the
        // comparison with the capture.
        QCOMPARE(asToolPrintsIt(shown), capture("depend-info-tree-qt5-base.stderr.txt"));
        QCOMPARE(tool.calls().filter("x-package-info"), QStringList{"x-package-info --x-json zlib"});
        QVERIFY(texts(shown).contains(QStringLiteral("  zlib installed")));
        // The first span is the install, and a negative end means it still runs. Without this
        // check the test could pass with the lock already free.
        QVERIFY2(tool.spans().first().end < 0, "the build had already ended");
    }

    // Ports outside the registry (overlays): asked of the tool, which answers beside the build.
    void treeFromTheToolWhileABuildHoldsTheLock()
    {
        holdTheLock();
        DetailsController details(runner(), false, nullptr);
        DependencyTreeController trees(runner(), nullptr);
        // What the details are told goes on to the trees, which therefore need not ask for the
        // selected port again.
        connect(&details, &DetailsController::portsAnswered, &trees, &DependencyTreeController::takePorts);
        QStringList shown;
        bool done = false;
        connect(&trees, &DependencyTreeController::treeReady, this,
                [&](const QString &, const QList<DependencyTreeLine> &lines, bool complete) {
                    shown = texts(lines);
                    done = complete;
                });
        trees.setInstalled({QStringLiteral("tinyport:x64-linux")});
        details.select(QStringLiteral("tinyapp"));
        trees.select(QStringLiteral("tinyapp[gui]"), QStringLiteral("x64-linux"));
        // Checked without running the event loop: the root alone is shown at once, pending until
        // its port is answered.
        QCOMPARE(shown, QStringList{"tinyapp[gui] pending"});
        QTRY_VERIFY(done);
        // "slowport" comes from the feature "gui"; the last tree of this test, without the
        // feature, lacks it.
        QCOMPARE(shown,
                 (QStringList{"tinyapp[gui]", "  slowport", "  tinyport installed", "  tinyport2[extra]"}));
        // The port itself came with the details' answer; only what it pulls in was asked.
        QCOMPARE(tool.calls().filter("x-package-info"),
                 (QStringList{"x-package-info --x-json tinyapp",
                              "x-package-info --x-json slowport tinyport tinyport2"}));
        QVERIFY2(tool.spans().first().end < 0, "the build had already ended");
        // A port nobody knows has no tree to show.
        trees.select(QStringLiteral("nosuchport"), QStringLiteral("x64-linux"));
        details.select(QStringLiteral("nosuchport"));
        // Both conditions are needed: the tree before this one was complete but not empty, and an
        // empty tree might be a passing state.
        QTRY_VERIFY(done && shown.isEmpty());
        // Kept until the next list.
        trees.select(QStringLiteral("tinyapp"), QStringLiteral("x64-linux"));
        // Compared without waiting, so the tree has to come from answers already held. The count
        // of three below confirms that this selection asked nothing.
        QCOMPARE(shown, (QStringList{"tinyapp", "  tinyport installed", "  tinyport2[extra]"}));
        QCOMPARE(tool.calls().filter("x-package-info").size(), 3);
    }

    // A port of the registry's folder is described from its own file at once; the tool is asked only about
    // others.
    void detailsFromTheRegistryFolder()
    {
        tool.addRegistryPorts();
        holdTheLock();
        DetailsController details(runner(), false, nullptr);
        QStringList shown;
        connect(&details, &DetailsController::detailsReady, this,
                [&](const PackageDetails &d) { shown << d.name + ' ' + d.description.value(0); });
        details.select(QStringLiteral("qt5-base"));
        // No wait here either: a port with a file in the folder is delivered within select()
        // itself.
        QCOMPARE(shown, QStringList{"qt5-base Port qt5-base as the registry's tree shows it"});
        details.select(QStringLiteral("../ports/qt5-base")); // no port name: not a path into the folder
        details.select(QStringLiteral("tinyapp"));
        // Two descriptions from three selections: the name that is a path delivers none, though
        // the list of calls shows that it was put to the tool.
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(
            tool.calls().filter("x-package-info"),
            (QStringList{"x-package-info --x-json ../ports/qt5-base", "x-package-info --x-json tinyapp"}));
    }

    void requiredByFromTheInstalledPackages()
    {
        DetailsController details(runner(), true, nullptr);
        PackageDetails last;
        connect(&details, &DetailsController::detailsReady, this, [&](const PackageDetails &d) { last = d; });
        // The packages among which the dependents are looked for. Of these only tinyapp depends on
        // tinyport2.
        details.setInstalled({"tinyapp:x64-linux", "tinyport:x64-linux", "tinyport2:x64-linux"});
        details.select(QStringLiteral("tinyport2:x64-linux"));
        QTRY_COMPARE(last.requiredBy, QStringList{"tinyapp:x64-linux"});
        QVERIFY(packageDetailsHtml(last).contains(QLatin1String("href=\"package:tinyapp:x64-linux\"")));
        details.select(QStringLiteral("tinyapp:x64-linux"));
        // Waiting for the name first makes sure that the empty list checked next belongs to
        // tinyapp and is not left over from the package before.
        QTRY_COMPARE(last.name, QStringLiteral("tinyapp"));
        QVERIFY(last.requiredBy.isEmpty());
        QVERIFY(!packageDetailsHtml(last).contains(QLatin1String("Required by")));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here;
// without it the meta-object is undefined at link time.
TARNWICK_CORE_TEST_MAIN(TestDependencies)
#include "TestDependencies.moc"

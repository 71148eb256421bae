/*
 * Checks the text functions behind the CMake usage dialog without any window: the arguments for a
 * cmake command line, and the merging of several packages' usage texts into one block for one
 * target. The argument test runs over a table of roots and triplets. The merge test builds a list
 * from a capture and from texts written here, then compares the whole result, so order and line
 * ends count too.
 */
#include "FakeTool.h"

#include "cmakeusage/CMakeUsage.h"
#include "formats/PackageInfoParser.h"

#include <QDir>
#include <QTest>
#include <algorithm>

class TestCMakeUsage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs this with cmakeArguments() by name and runs that test once for each row. An
    // empty tripletArgument means that no argument is to be given.
    void cmakeArguments_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("triplet");
        QTest::addColumn<QString>("toolchain");
        QTest::addColumn<QString>("tripletArgument");
        QTest::newRow("plain root, the host's triplet")
            << "/home/dev/vcpkg"
            << "x64-linux"
            << "-DCMAKE_TOOLCHAIN_FILE=/home/dev/vcpkg/scripts/buildsystems/vcpkg.cmake"
            << "";
        // A blank in the root puts the whole argument in quotes, from -D to the end, not just the
        // path.
        QTest::newRow("a root with blanks")
            << "/home/dev/my tools/vcpkg"
            << "x64-linux"
            << "\"-DCMAKE_TOOLCHAIN_FILE=/home/dev/my tools/vcpkg/scripts/buildsystems/vcpkg.cmake\""
            << "";
        // Inside the quotes a double quote and a dollar each get a backslash, so a"b$c becomes
        // a\"b\$c and a shell passes on the original name. The triplet differs from the host's
        // here, so it yields an argument.
        QTest::newRow("quotes and dollars kept as they are")
            << "/opt/a\"b$c"
            << "x64-linux-dynamic"
            << "\"-DCMAKE_TOOLCHAIN_FILE=/opt/a\\\"b\\$c/scripts/buildsystems/vcpkg.cmake\""
            << "-DVCPKG_TARGET_TRIPLET=x64-linux-dynamic";
        // An empty triplet differs from x64-linux as well, yet it must not produce an argument
        // with nothing after the equals sign.
        QTest::newRow("no triplet chosen") << "/v"
                                           << ""
                                           << "-DCMAKE_TOOLCHAIN_FILE=/v/scripts/buildsystems/vcpkg.cmake"
                                           << "";
    }

    void cmakeArguments()
    {
        QFETCH(QString, root);
        QFETCH(QString, triplet);
        QTEST(toolchainArgument(root), "toolchain");
        // The host's triplet is passed in as a fixed value, so the rows give the same result on
        // any machine.
        QTEST(tripletArgument(triplet, QStringLiteral("x64-linux")), "tripletArgument");
    }

    // The tool's usage texts of the captures, and one of a library with targets
    // (as zlib's reads), merged for one target of the user's.
    void usagesMerged()
    {
        QList<PackageUsage> usages;
        const QHash<QString, PackageDetails> answer = parsePackageInfo(
            fixtureLines(QStringLiteral("package-info-installed.txt")).join(QLatin1Char('\n')).toUtf8());
        for (auto it = answer.cbegin(); it != answer.cend(); ++it)
            usages << PackageUsage{it.key(), it.value().usage};
        // A QHash has no dependable order, and the merged text follows the order of the list, so
        // the captured packages are sorted before they are used.
        std::sort(usages.begin(), usages.end(),
                  [](const PackageUsage &a, const PackageUsage &b) { return a.package < b.package; });
        QCOMPARE(usages.size(), 2);
        usages << PackageUsage{
            QStringLiteral("tinyport:x64-linux"),
            QStringLiteral("tinyport is header-only and can be used from CMake via:\n\n"
                           "  find_path(TINYPORT_INCLUDE_DIRS \"tinyport.h\")\n"
                           "  target_include_directories(main PRIVATE ${TINYPORT_INCLUDE_DIRS})\n\n")};
        // The same text is added for two triplets, and the merged result must hold its
        // find_package line and its target only once.
        const QString zlib = QStringLiteral("The package zlib is compatible with built-in CMake targets:\n\n"
                                            "    find_package(ZLIB REQUIRED)\n"
                                            "    target_link_libraries(main PRIVATE ZLIB::ZLIB)\n");
        usages << PackageUsage{QStringLiteral("zlib:x64-linux"), zlib}
               << PackageUsage{QStringLiteral("zlib:x64-linux-dynamic"), zlib};
        // A call spread over several lines, a target that zlib has already brought, and an
        // alternative in comments. Only fmt::fmt is new in the link line; the commented
        // fmt::fmt-header-only is left out.
        usages << PackageUsage{
            QStringLiteral("fmt:x64-linux"),
            QStringLiteral("The package fmt provides CMake targets:\n\n"
                           "    find_package(fmt CONFIG REQUIRED)\n"
                           "    target_link_libraries(main PRIVATE\n"
                           "        fmt::fmt\n"
                           "        ZLIB::ZLIB)\n"
                           "    # Or use the header-only version\n"
                           "    # target_link_libraries(main PRIVATE fmt::fmt-header-only)\n")};
        // An empty usage adds no CMake call; the package ends up in a comment line and in the
        // unknown list.
        usages << PackageUsage{QStringLiteral("vcpkg-cmake:x64-linux"), QString()};
        const MergedUsage merged =
            mergeUsage(usages, QStringLiteral("app"), QStringLiteral("/home/dev/vcpkg"));
        // Lines are grouped by kind: finds, include directories, libraries, then hints. Within a
        // group they keep the order of the list, not of the alphabet: tinyport was added after
        // tinyport2, and fmt after zlib. The target main of the usage texts has become app. The
        // hint's folder is made from the name, vcpkg-cmake:x64-linux giving
        // installed/x64-linux/share/vcpkg-cmake/.
        QCOMPARE(
            merged.text,
            QStringLiteral(
                "find_path(TINYAPP_INCLUDE_DIRS \"tinyapp.h\")\n"
                "find_path(TINYPORT2_INCLUDE_DIRS \"tinyport2.h\")\n"
                "find_path(TINYPORT_INCLUDE_DIRS \"tinyport.h\")\n"
                "find_package(ZLIB REQUIRED)\n"
                "find_package(fmt CONFIG REQUIRED)\n"
                "target_include_directories(app PRIVATE ${TINYAPP_INCLUDE_DIRS} ${TINYPORT2_INCLUDE_DIRS} "
                "${TINYPORT_INCLUDE_DIRS})\n"
                "target_link_libraries(app PRIVATE ZLIB::ZLIB fmt::fmt)\n"
                "# vcpkg-cmake:x64-linux: vcpkg gives no usage; look in ") +
                QDir::toNativeSeparators(
                    QStringLiteral("/home/dev/vcpkg/installed/x64-linux/share/vcpkg-cmake/")) +
                QLatin1Char('\n'));
        QCOMPARE(merged.unknown, QStringList{"vcpkg-cmake:x64-linux"});
    }
};

// No GUI application is created, so code tested here must do without widgets and the clipboard.
QTEST_GUILESS_MAIN(TestCMakeUsage)
#include "TestCMakeUsage.moc"

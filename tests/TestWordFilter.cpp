/*
 * Checks how a filter text is split into words, how those words are matched against a name and a
 * description, and when one filter counts as narrowing another. Qt Test runs a test slot once for
 * each row that the slot of the same name with _data added has set up. A row holds the inputs and
 * the expected bool, and QTEST compares the result with the column it names, so a failure is
 * reported under the row's label.
 */
#include "pages/WordFilter.h"

#include <QTest>

class TestWordFilter : public QObject
{
    Q_OBJECT

private slots:
    // As the tool's own search (search-term capture): names and descriptions, any case.
    void filterWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("shown");
        QTest::newRow("both words") << "boost asio"
                                    << "boost-asio"
                                    << "" << true;
        QTest::newRow("one word missing") << "boost asio"
                                          << "boost-beast"
                                          << "" << false;
        QTest::newRow("any case") << "Boost"
                                  << "boost"
                                  << "" << true;
        QTest::newRow("description only") << "tiny"
                                          << "boolinq"
                                          << "Super tiny C++11 single-file header-only LINQ library" << true;
        QTest::newRow("name and description words")
            << "boolinq LINQ"
            << "boolinq"
            << "Super tiny C++11 single-file header-only LINQ library" << true;
        // Joined without a gap, "boolinq" and "Super tiny" would contain "boolinqsuper"; the row
        // holds the two texts apart.
        QTest::newRow("not across name and description") << "boolinqsuper"
                                                         << "boolinq"
                                                         << "Super tiny" << false;
        QTest::newRow("white space runs") << "  boost \t asio "
                                          << "asio-boost"
                                          << "" << true;
        QTest::newRow("non-ASCII any case") << "ÄPFEL"
                                            << "x"
                                            << "äpfel" << true;
        QTest::newRow("upper ASCII before non-ASCII") << "zürich"
                                                      << "ZÜRICH-Maps"
                                                      << "" << true;
        // The hit starts at offset 6, after "Boost.", so a word may match in the middle of a text.
        QTest::newRow("ASCII upper in the description") << "asio"
                                                        << "x"
                                                        << "Boost.ASIO networking" << true;
        // U+212A, the Kelvin sign, folds to a plain k: an ASCII word can match a text that starts
        // outside ASCII.
        QTest::newRow("a sign that folds to ASCII") << "kelvin"
                                                    << "x" << QStringLiteral("\u212Aelvin scale") << true;
        QTest::newRow("at the very end") << "library"
                                         << "x"
                                         << "A LINQ library" << true;
        // Seven letters agree before the text ends; the eighth has nothing to meet, so there is no
        // match.
        QTest::newRow("cut off by the end") << "libraryx"
                                            << "x"
                                            << "A LINQ library" << false;
        // 14 characters against the 4 of "zlib", and no description to fall back on.
        QTest::newRow("a word longer than the text") << "zlib-ng-compat"
                                                     << "zlib"
                                                     << "" << false;
        // No words means no condition to fail, so everything is shown.
        QTest::newRow("empty") << ""
                               << "zlib"
                               << "" << true;
    }

    void narrowingFilters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("narrows");
        QTest::newRow("a letter typed") << "bo"
                                        << "boo" << true;
        QTest::newRow("a word added") << "boost"
                                      << "boost asio" << true;
        QTest::newRow("from nothing") << ""
                                      << "b" << true;
        // "bob" fits "bo" but not "boo", so the new filter can let in what the old one shut out.
        QTest::newRow("a letter taken back") << "boo"
                                             << "bo" << false;
        QTest::newRow("another word") << "boost"
                                      << "zlib" << false;
        // "asio-boost" has both new words but not "boostasio", so more words alone do not make a
        // filter narrower.
        QTest::newRow("a word split") << "boostasio"
                                      << "boost asio" << false;
        QTest::newRow("cleared") << "b"
                                 << "" << false;
    }

    void narrowingFilters()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The newer filter goes first. The leading :: is needed because a slot of this class has
        // the same name as the free function.
        QTEST(narrowsFilter(::filterWords(after), ::filterWords(before)), "narrows");
    }

    void filterWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QTEST(matchesAllWords(name, description, ::filterWords(text)), "shown");
    }
};

QTEST_GUILESS_MAIN(TestWordFilter)
#include "TestWordFilter.moc"

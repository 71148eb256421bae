/*
 * Checks how program output becomes numbered lines of text, and how a filter folds debug lines out
 * of it before display. A slot with a matching _data method runs once per row, so the row holds
 * the input and the expected answer and the slot holds the steps. Texts are built by appending
 * chunks in order, since where a chunk is cut is part of what is tested. Positions are line and
 * column counted from zero, and the end of a range is exclusive. The slots share no state, so they
 * can run in any order.
 */
#include "window/DebugFold.h"
#include "window/OutputText.h"

#include <QTest>

using Chunks = QVector<QPair<OutputKind, QString>>;
using Runs = std::vector<int>;
// Needed because addColumn and QFETCH carry their values through the meta-type system;
// TextPosition is the type of two columns in find_data.
Q_DECLARE_METATYPE(TextPosition)
Q_DECLARE_METATYPE(TextRange)

namespace QTest {
// QCOMPARE finds this by specialization and prints both positions when they differ; without it a
// failure would show no values.
template <> char *toString(const TextPosition &at)
{
    // QTest frees the returned string with delete[], so it has to be a qstrdup copy and not the
    // temporary's own buffer.
    return qstrdup(qPrintable(QStringLiteral("(%1, %2)").arg(at.line).arg(at.column)));
}
} // namespace QTest

// The output pane's text: how the tool's chunks become lines, where standard
// error stands, and what find, ranges and words answer.
class TestOutputText : public QObject
{
    Q_OBJECT

    static OutputText textOf(const Chunks &chunks)
    {
        OutputText text;
        // Chunks go in one at a time, because joining them first would hide mistakes at the cuts.
        for (const auto &chunk : chunks)
            text.append(chunk.first, chunk.second);
        return text;
    }

    static QStringList linesOf(const OutputText &text)
    {
        QStringList lines;
        for (int n = 0; n < text.lineCount(); ++n)
            lines << text.line(n).toString();
        return lines;
    }

private slots:
    // The program's own --debug queries: their debug lines folded into one, whatever the pieces.
    void debugLinesFolded_data()
    {
        // The command type travels as an int and is cast back to CommandType in the test, so the
        // enum needs no registration here.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("shown");
        // The first cut falls inside the "[DEBUG]" mark, so a line can't be judged until enough of
        // it has come. The three debug lines counted below are "Loaded triplet", "abi x" and the
        // tail, which never gets its newline.
        const QStringList debugOutput{
            "Computing installation plan...\n[DEB", "UG] Loaded triplet\n[DEBUG] abi x\n",
            "The following packages will be built and installed:\n    zlib:x64-linux\n",
            "[DEBUG] tail without its end"};
        QTest::newRow("an ABI plan, lines cut between pieces")
            << int(AbiPlan) << debugOutput
            << "Computing installation plan...\nThe following packages will be built and installed:\n"
               "    zlib:x64-linux\n3 debug lines of the program's own query, not shown\n";
        // "done" has no newline of its own: one is put in before the summary, which also uses the
        // singular for a count of one.
        QTest::newRow("a project's, one debug line")
            << int(ProjectAbiPlan) << QStringList{"[DEBUG] only\n", "done"}
            << "done\n1 debug line of the program's own query, not shown\n";
        QTest::newRow("a command the user asked for: as it came")
            << int(InstallPlan) << debugOutput << debugOutput.join(QString());
    }

    void debugLinesFolded()
    {
        QFETCH(int, type);
        QFETCH(QStringList, pieces);
        DebugFold fold;
        fold.commandStarted(CommandType(type));
        QString shown;
        for (const QString &piece : pieces)
            shown += fold.take(OutputKind::StandardOutput, piece);
        // An echo comes back unchanged, even while the tail of a debug line is still waiting for
        // its end. It is left out of shown, which gathers just the program's output.
        QCOMPARE(fold.take(OutputKind::Echo, QStringLiteral("> echo\n")), QStringLiteral("> echo\n"));
        // The summary comes from finish, when the count is final, so it must follow the last
        // piece.
        shown += fold.finish();
        QTEST(shown, "shown");
    }

    void lines_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QStringList>("lines");
        // Runs parallel to the runs column: the line named at index i has its error run at runs
        // index i, as a start and an exclusive end.
        QTest::addColumn<QVector<int>>("errorLine"); // lines with an error run
        QTest::addColumn<QVector<QVector<int>>>("runs");
        const OutputKind out = OutputKind::StandardOutput, err = OutputKind::StandardError;
        // A text without chunks still has one empty line, so the line count starts at 1.
        QTest::newRow("nothing") << Chunks{} << QStringList{""} << QVector<int>{} << QVector<QVector<int>>{};
        QTest::newRow("a line in three chunks")
            << Chunks{{out, "warn"}, {out, "ing:"}, {out, " no\r\nnext\n"}}
            << QStringList{"warning: no", "next", ""} << QVector<int>{} << QVector<QVector<int>>{};
        // "partial" has no newline, yet the closing line starts a new one. The closing line is
        // coloured as an error over its whole length, columns 0 to 17.
        QTest::newRow("echo and closing stand alone")
            << Chunks{{OutputKind::Echo, "> vcpkg list"},
                      {out, "partial"},
                      {OutputKind::Closing, "vcpkg list failed"},
                      {OutputKind::Echo, "> vcpkg search"}}
            << QStringList{"> vcpkg list", "partial", "vcpkg list failed", "> vcpkg search", ""}
            << QVector<int>{2} << QVector<QVector<int>>{{0, 17}};
        QTest::newRow("an empty echo is an empty line")
            << Chunks{{OutputKind::Echo, ""}, {out, ""}, {out, "x"}} << QStringList{"", "x"} << QVector<int>{}
            << QVector<QVector<int>>{};
        // Two error chunks that touch make one run: "bad" covers 6 to 9 and " worse" 9 to 15,
        // giving 6 to 15. The newline ends that run, and "err" starts another at column 0.
        QTest::newRow("error within a line, split across chunks")
            << Chunks{{out, "-- ok "}, {err, "bad"}, {err, " worse\nerr"}, {out, "out\n"}}
            << QStringList{"-- ok bad worse", "errout", ""} << QVector<int>{0, 1}
            << QVector<QVector<int>>{{6, 15}, {0, 3}};
        QTest::newRow("a lone CR adds nothing")
            << Chunks{{err, "\r"}, {OutputKind::Echo, "> next"}} << QStringList{"> next", ""}
            << QVector<int>{} << QVector<QVector<int>>{};
    }

    void lines()
    {
        QFETCH(Chunks, chunks);
        QFETCH(QStringList, lines);
        QFETCH(QVector<int>, errorLine);
        QFETCH(QVector<QVector<int>>, runs);
        const OutputText text = textOf(chunks);
        QCOMPARE(linesOf(text), lines);
        QCOMPARE(text.toPlainText(), lines.join(QLatin1Char('\n')));
        // The newlines between lines count as characters; dropped carriage returns do not.
        QCOMPARE(text.characterCount(), qint64(text.toPlainText().size()));
        for (int n = 0; n < text.lineCount(); ++n) {
            const int at = errorLine.indexOf(n);
            const QVector<int> expected = at < 0 ? QVector<int>{} : runs.at(at);
            const Runs got = text.errorRuns(n);
            QCOMPARE(QVector<int>(got.begin(), got.end()), expected);
            // Comparing with the first and last value is enough because a line in these rows has
            // at most one run.
            for (int column = 0; column < text.line(n).size(); ++column)
                QCOMPARE(text.isError(n, column),
                         !expected.isEmpty() && column >= expected.first() && column < expected.last());
        }
    }

    void find_data()
    {
        QTest::addColumn<TextPosition>("from");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<TextPosition>("start"); // line -1: none
        QTest::addColumn<Qt::CaseSensitivity>("sensitivity");
        // "one match\nnone\nMATCH two match\n"
        QTest::newRow("first") << TextPosition{0, 0} << false << "match" << TextPosition{0, 4}
                               << Qt::CaseInsensitive;
        QTest::newRow("after the first, any case")
            << TextPosition{0, 9} << false << "match" << TextPosition{2, 0} << Qt::CaseInsensitive;
        // The match at column 0 starts before the given column 1, so the next one, at 10, is the
        // answer.
        QTest::newRow("within a line")
            << TextPosition{2, 1} << false << "match" << TextPosition{2, 10} << Qt::CaseInsensitive;
        // The search does not wrap round to the top.
        QTest::newRow("none after the last")
            << TextPosition{2, 15} << false << "match" << TextPosition{-1, 0} << Qt::CaseInsensitive;
        QTest::newRow("back from the end")
            << TextPosition{3, 0} << true << "match" << TextPosition{2, 10} << Qt::CaseInsensitive;
        // The later match covers 10 to 15 and so ends after column 14; the one covering 0 to 5 is
        // taken.
        QTest::newRow("back: ends at or before")
            << TextPosition{2, 14} << true << "match" << TextPosition{2, 0} << Qt::CaseInsensitive;
        QTest::newRow("back over lines")
            << TextPosition{2, 4} << true << "match" << TextPosition{0, 4} << Qt::CaseInsensitive;
        QTest::newRow("none before the first")
            << TextPosition{0, 8} << true << "match" << TextPosition{-1, 0} << Qt::CaseInsensitive;
        QTest::newRow("across lines never")
            << TextPosition{0, 0} << false << "match\nnone" << TextPosition{-1, 0} << Qt::CaseInsensitive;
        QTest::newRow("minding case")
            << TextPosition{0, 0} << false << "MATCH" << TextPosition{2, 0} << Qt::CaseSensitive;
        QTest::newRow("minding case, back")
            << TextPosition{3, 0} << true << "MATCH" << TextPosition{2, 0} << Qt::CaseSensitive;
        QTest::newRow("past the end clamps")
            << TextPosition{99, 0} << true << "one" << TextPosition{1, 1} << Qt::CaseInsensitive;
    }

    void find()
    {
        QFETCH(TextPosition, from);
        QFETCH(bool, backward);
        QFETCH(QString, needle);
        QFETCH(TextPosition, start);
        QFETCH(Qt::CaseSensitivity, sensitivity);
        const OutputText text = textOf({{OutputKind::StandardOutput, "one match\nnone\nMATCH two match\n"}});
        const TextRange found = text.find(needle, from, backward, sensitivity);
        if (start.line < 0) {
            QVERIFY(found.isEmpty());
            return;
        }
        QCOMPARE(found.start, start);
        QCOMPARE(found.end, (TextPosition{start.line, start.column + int(needle.size())}));
    }

    // Several megabytes in chunks of every size, lines crossing the places
    // where one block of text ends and the next begins, one line longer than
    // a block: the same lines and colours as the text read whole.
    void longOutputReadsAsItWasWritten()
    {
        OutputText text;
        QString whole;
        QVector<bool> errorAt; // by character of whole, newlines included
        // The fixed seed gives the same text on each run, so a failure can be repeated.
        quint32 seed = 7;
        auto next = [&seed](quint32 range) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so they are shifted out
            // before the remainder is taken.
            return (seed >> 8) % range;
        };
        // Feeds the text under test and a plain model side by side. The model skips carriage
        // returns because the text drops them, and it keeps one error flag per remaining
        // character.
        auto add = [&](OutputKind kind, const QString &chunk) {
            text.append(kind, chunk);
            for (QChar c : chunk)
                if (c != QLatin1Char('\r')) {
                    whole += c;
                    errorAt << (kind == OutputKind::StandardError);
                }
        };
        while (whole.size() < 3 * 1024 * 1024) {
            const bool error = next(10) == 0;
            QString chunk;
            const int size = int(next(70000));
            for (int i = 0; i < size; ++i) {
                // Of 64 values, 0 gives a newline and 1 a carriage return; the other 62 give
                // letters, so lines are mostly short.
                const quint32 r = next(64);
                chunk += r == 0   ? QLatin1Char('\n')
                         : r == 1 ? QLatin1Char('\r')
                                  : QLatin1Char(char('a' + r % 26));
            }
            add(error ? OutputKind::StandardError : OutputKind::StandardOutput, chunk);
        }
        // The long line spans two chunks: 1,500,000 + 700,000 = 2,200,000 characters, the size
        // checked below for the line before "end".
        add(OutputKind::StandardOutput, QStringLiteral("\n") + QString(1500000, QLatin1Char('y')));
        add(OutputKind::StandardOutput, QString(700000, QLatin1Char('z')) + QStringLiteral("\nend"));

        const QStringList lines = whole.split(QLatin1Char('\n'));
        QCOMPARE(text.lineCount(), lines.size());
        QCOMPARE(text.toPlainText(), whole);
        QCOMPARE(text.characterCount(), qint64(whole.size()));
        QCOMPARE(text.line(text.lineCount() - 2).size(), 2200000);
        int offset = 0;
        for (int n = 0; n < lines.size(); ++n) {
            QCOMPARE(text.line(n), QStringView(lines.at(n)));
            for (int column = 0; column < lines.at(n).size(); column += 97)
                QCOMPARE(text.isError(n, column), errorAt.at(offset + column));
            // Moves to the start of the next line in the model; the 1 is for the newline that
            // split took away.
            offset += int(lines.at(n).size()) + 1;
        }
    }

    void rangesAndWords()
    {
        const OutputText text = textOf({{OutputKind::StandardOutput, "alpha beta\n  /x/y-1.2: gamma\nlast"}});
        QCOMPARE(text.text({{0, 6}, {1, 3}}), QStringLiteral("beta\n  /"));
        QCOMPARE(text.text({{1, 3}, {0, 6}}), QStringLiteral("beta\n  /")); // either way round
        QCOMPARE(text.text({{0, 2}, {0, 2}}), QString());
        QCOMPARE(text.text({{0, 0}, {9, 9}}), text.toPlainText());
        QCOMPARE(text.end(), (TextPosition{2, 4}));
        auto word = [&](TextPosition at) { return text.text(text.wordAt(at)); };
        QCOMPARE(word({0, 7}), QStringLiteral("beta"));
        // Column 5 is the space just after "alpha"; a position at a word's end still belongs to
        // that word.
        QCOMPARE(word({0, 5}), QStringLiteral("alpha")); // at its end
        QCOMPARE(word({1, 5}), QStringLiteral("/x/y-1.2:"));
        // Column 0 is a space with no word before it, so the range is empty.
        QCOMPARE(word({1, 0}), QString());

        // Clearing a copy must bring back the state of a new text: one empty line and no
        // characters.
        OutputText cleared = text;
        cleared.clear();
        QCOMPARE(linesOf(cleared), QStringList{""});
        QCOMPARE(cleared.characterCount(), 0);
    }
};

// Runs with a core application and no GUI, so the test needs no display. The moc include below is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOutputText)
#include "TestOutputText.moc"

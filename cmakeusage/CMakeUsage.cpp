/*
 * Builds the command-line arguments for vcpkg's toolchain and merges the usage texts of several
 * packages into one block of CMake code. callsOf() picks the complete calls out of each text;
 * mergeUsage() sorts them into searches, other calls, link items and include folders, drops
 * repeats, and writes them out in that order for the user's target. Packages that yield no call
 * end up as comment lines after the code.
 */
#include "cmakeusage/CMakeUsage.h"
#include "formats/PackageSpec.h"

#include <QDir>
#include <QRegularExpression>

namespace {
// A shell word: left bare when it holds nothing a shell reads specially.
QString shellQuoted(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=+,@%-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    // The backslash is escaped first; later, it would double the backslashes put before the other
    // characters. The word a$b becomes "a\$b", and an empty word, which the pattern does not
    // match, becomes "".
    QString quoted = word;
    for (const QString &special :
         {QStringLiteral("\\"), QStringLiteral("\""), QStringLiteral("$"), QStringLiteral("`")})
        quoted.replace(special, QLatin1Char('\\') + special);
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A CMake call, whole: its name and the words between its parentheses.
struct Call
{
    QString name;
    QStringList arguments;
    QString text; // as written, on one line
};

// The calls of a usage text, a call spanning lines joined; prose is left out.
QList<Call> callsOf(const QString &usage)
{
    static const QRegularExpression start(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
    QList<Call> calls;
    const QStringList lines = usage.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = start.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        QString text = trimmed;
        // Parentheses are counted to find the call's end: "target_link_libraries(main PRIVATE"
        // leaves depth at 1, and the next line "ZLIB::ZLIB)" brings it to 0. The inner loop moves
        // i on, so joined lines are not looked at again as calls of their own.
        int depth = int(text.count(QLatin1Char('('))) - int(text.count(QLatin1Char(')')));
        while (depth > 0 && i + 1 < lines.size()) {
            const QString next = lines.at(++i).trimmed();
            text += QLatin1Char(' ') + next;
            depth += int(next.count(QLatin1Char('('))) - int(next.count(QLatin1Char(')')));
        }
        if (depth != 0)
            continue; // cut off: not a call to copy
        Call call;
        call.name = m.captured(1);
        const int open = text.indexOf(QLatin1Char('('));
        const QString inner = text.mid(open + 1, text.lastIndexOf(QLatin1Char(')')) - open - 1);
        call.arguments = inner.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Runs of blanks become one, so that the same call spaced differently in two texts is
        // recognised as a repeat.
        call.text = text.simplified();
        calls << call;
    }
    return calls;
}

bool isScope(const QString &word)
{
    return word == QLatin1String("PRIVATE") || word == QLatin1String("PUBLIC") ||
           word == QLatin1String("INTERFACE");
}
} // namespace

QString toolchainFile(const QString &toolRoot)
{
    return QDir::fromNativeSeparators(
        QDir(toolRoot).filePath(QStringLiteral("scripts/buildsystems/vcpkg.cmake")));
}

QString toolchainArgument(const QString &toolRoot)
{
    return shellQuoted(QStringLiteral("-DCMAKE_TOOLCHAIN_FILE=") + toolchainFile(toolRoot));
}

QString tripletArgument(const QString &triplet, const QString &hostTriplet)
{
    if (triplet.isEmpty() || triplet == hostTriplet)
        return QString();
    return shellQuoted(QStringLiteral("-DVCPKG_TARGET_TRIPLET=") + triplet);
}

MergedUsage mergeUsage(const QList<PackageUsage> &usages, const QString &target, const QString &toolRoot)
{
    MergedUsage merged;
    QStringList finds;    // find_package and the like, each once, in first-seen order
    QStringList others;   // any other call, each once
    QStringList linked;   // what target_link_libraries names
    QStringList included; // what target_include_directories names
    for (const PackageUsage &package : usages) {
        const QList<Call> calls = callsOf(package.usage);
        // This also takes in a package whose usage has text but no complete call.
        if (calls.isEmpty()) {
            merged.unknown << package.package;
            continue;
        }
        for (const Call &call : calls) {
            // CMake's command names ignore case. The lowered name only chooses the list; the text
            // is copied as written.
            const QString name = call.name.toLower();
            if (name == QLatin1String("target_link_libraries") ||
                name == QLatin1String("target_include_directories")) {
                // Scope words are dropped because the merged call is written with PRIVATE. For the
                // target app, links of main to ZLIB::ZLIB and of main to fmt::fmt become
                // target_link_libraries(app PRIVATE ZLIB::ZLIB fmt::fmt).
                QStringList &into = name == QLatin1String("target_link_libraries") ? linked : included;
                // The usage's own target ("main") gives way to the user's.
                for (const QString &word : call.arguments.mid(1))
                    if (!isScope(word) && !into.contains(word))
                        into << word;
            } else if (name.startsWith(QLatin1String("find_"))) {
                if (!finds.contains(call.text))
                    finds << call.text;
            } else if (!others.contains(call.text)) {
                others << call.text;
            }
        }
    }
    // The searches go first, since the calls after them may use the targets and variables they
    // define.
    QStringList block = finds + others;
    const QString name = target.trimmed().isEmpty() ? QStringLiteral("main") : target.trimmed();
    // Both values go to one arg() call, which fills the places in a single pass: a percent sign in
    // the first value is not taken for a place to fill.
    if (!included.isEmpty())
        block << QStringLiteral("target_include_directories(%1 PRIVATE %2)")
                     .arg(name, included.join(QLatin1Char(' ')));
    if (!linked.isEmpty())
        block << QStringLiteral("target_link_libraries(%1 PRIVATE %2)")
                     .arg(name, linked.join(QLatin1Char(' ')));
    for (const QString &package : qAsConst(merged.unknown)) {
        const PackageSpec spec = PackageSpec::parse(package);
        const QString &port = spec.name;
        const QString &triplet = spec.triplet;
        // For port zlib and triplet x64-linux this is installed/x64-linux/share/zlib/ under the
        // tool's root; without a root or a triplet it is just share/zlib/.
        const QString share = toolRoot.isEmpty() || triplet.isEmpty()
                                  ? QStringLiteral("share/%1/").arg(port)
                                  : QDir::toNativeSeparators(QDir(toolRoot).filePath(
                                        QStringLiteral("installed/%1/share/%2/").arg(triplet, port)));
        block << QStringLiteral("# %1: vcpkg gives no usage; look in %2").arg(package, share);
    }
    merged.text = block.join(QLatin1Char('\n'));
    // Without any usages the text stays empty, with no lone line break.
    if (!merged.text.isEmpty())
        merged.text += QLatin1Char('\n');
    return merged;
}

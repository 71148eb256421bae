#include "licenses/PackageLicenses.h"

#include "app/FileHelpers.h"
#include "formats/PackageSpec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("PackageLicenses", source);
}

// "(Apache-2.0 OR MIT)" reads as "Apache-2.0 OR MIT": parentheses around the whole say nothing.
// One pass pairs every parenthesis, so that a file nesting them deeply costs no more than its length.
QString withoutOuterParentheses(const QString &expression)
{
    const int size = int(expression.size());
    // For each "(" the index of its ")", or -1 where there is none; a stray ")" is passed over.
    QVector<int> closing(size, -1);
    QVector<int> open;
    for (int i = 0; i < size; ++i) {
        if (expression.at(i) == QLatin1Char('(')) {
            open.append(i);
        } else if (expression.at(i) == QLatin1Char(')') && !open.isEmpty()) {
            closing[open.last()] = i;
            open.removeLast();
        }
    }
    auto skipSpace = [&expression](int from, int step) {
        while (from >= 0 && from < expression.size() && expression.at(from).isSpace())
            from += step;
        return from;
    };
    int first = skipSpace(0, 1);
    int last = skipSpace(size - 1, -1);
    // Comparing the first character with the last is not enough: in "(MIT) OR (Zlib)" the "(" at 0
    // closes at 4, not at 14, so both pairs stay. "( (MIT) )" has its pairs at 0 and 8, then 2 and
    // 6, and ends as "MIT".
    while (first < last && expression.at(first) == QLatin1Char('(') && closing.at(first) == last) {
        first = skipSpace(first + 1, 1);
        last = skipSpace(last - 1, -1);
    }
    // An expression that is empty, blank or "()" leaves first beyond last.
    return first <= last ? expression.mid(first, last - first + 1) : QString();
}

QByteArray csvField(const QString &field)
{
    QString value = field;
    // A spreadsheet takes a cell that starts so for a formula: a leading quote makes it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Done before the quoting below, so that the mark ends up inside the quotes: =a,b becomes
    // "'=a,b".
    if (!value.isEmpty() && formulaStarts.contains(value.at(0)))
        value.prepend(QLatin1Char('\''));
    // Commas and line breaks would split the cell or the row without quotes around the field; a
    // quote inside it is doubled.
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        value =
            QLatin1Char('"') + value.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return value.toUtf8();
}
} // namespace

PackageLicense readPackageLicense(const QString &installedRoot, const QString &package)
{
    PackageLicense license;
    license.package = package;
    // "zlib:x64-linux" leads to x64-linux/share/zlib under installedRoot.
    const PackageSpec spec = PackageSpec::parse(package);
    const QDir share(
        QDir(installedRoot).filePath(QStringLiteral("%1/share/%2").arg(spec.triplet, spec.name)));
    const FileRead copyright = readRegularFile(share.filePath(QStringLiteral("copyright")), copyrightLimit);
    license.copyright = QString::fromUtf8(copyright.bytes);
    license.copyrightCut = copyright.cut;
    const QString spdxPath = share.filePath(QStringLiteral("vcpkg.spdx.json"));
    if (!QFileInfo::exists(spdxPath)) {
        license.problem = text("%1 is missing").arg(QDir::toNativeSeparators(spdxPath));
        return license;
    }
    const QJsonObject document = readJsonObject(spdxPath, fileBytesLimit, &license.problem);
    if (!license.problem.isEmpty())
        return license;
    // The port's own entry; the binary's says the same of the build.
    for (const QJsonValue &value : document.value(QStringLiteral("packages")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("SPDXID")).toString() != QLatin1String("SPDXRef-port"))
            continue;
        license.version = entry.value(QStringLiteral("versionInfo")).toString();
        license.homepage = entry.value(QStringLiteral("homepage")).toString();
        const QString concluded =
            withoutOuterParentheses(entry.value(QStringLiteral("licenseConcluded")).toString());
        if (concluded.isEmpty() || concluded == QLatin1String("NOASSERTION") ||
            concluded == QLatin1String("NONE"))
            license.problem = text("the port declares no license: its copyright file says");
        else
            license.expression = concluded;
        return license;
    }
    license.problem = text("%1 names no port").arg(QDir::toNativeSeparators(spdxPath));
    return license;
}

QString copyrightText(const PackageLicense &license)
{
    if (!license.copyrightCut)
        return license.copyright;
    return license.copyright + QStringLiteral("\n\n[…] ") +
           text("(cut: the copyright file is larger than %1 KiB; this is its start)")
               .arg(copyrightLimit / 1024);
}

QList<PackageLicense> readPackageLicenses(const QString &installedRoot, const QStringList &packages)
{
    QList<PackageLicense> licenses;
    for (const QString &package : packages)
        licenses << readPackageLicense(installedRoot, package);
    return licenses;
}

QStringList licenseIds(const QString &expression)
{
    // Parentheses and spaces fall outside the token, while "+" and ":" belong to it: "GPL-2.0+"
    // stays one word. The operators are left out in capitals only.
    static const QRegularExpression token(QStringLiteral("[A-Za-z0-9.+:-]+"));
    QStringList ids;
    for (auto it = token.globalMatch(expression); it.hasNext();) {
        const QString word = it.next().captured();
        if (word == QLatin1String("OR") || word == QLatin1String("AND") || word == QLatin1String("WITH"))
            continue;
        if (!ids.contains(word))
            ids << word;
    }
    return ids;
}

// Each word may match in its own way: "zlib mit" finds a package with zlib in its name whose
// expression names MIT. A license must match whole, so "mit" does not find MIT-0, but part of a
// package's name or triplet is enough. An empty filter matches every package.
bool licenseFilterMatches(const PackageLicense &license, const QString &filter)
{
    const QStringList ids = licenseIds(license.expression);
    const QStringList words = filter.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        if (license.package.contains(word, Qt::CaseInsensitive))
            return true;
        if (license.expression.isEmpty() && text("not declared").contains(word, Qt::CaseInsensitive))
            return true;
        return std::any_of(ids.cbegin(), ids.cend(),
                           [&word](const QString &id) { return id.compare(word, Qt::CaseInsensitive) == 0; });
    });
}

QByteArray licensesCsv(const QList<PackageLicense> &licenses)
{
    // Rows end in CRLF, the heading too, as CSV readers expect of RFC 4180.
    QByteArray csv = "Package,Version,License,Homepage\r\n";
    for (const PackageLicense &l : licenses)
        csv += csvField(l.package) + ',' + csvField(l.version) + ',' +
               csvField(l.expression.isEmpty() ? text("not declared") : l.expression) + ',' +
               csvField(l.homepage) + "\r\n";
    return csv;
}

QByteArray thirdPartyNotices(const QList<PackageLicense> &licenses)
{
    QList<PackageLicense> sorted = licenses;
    // Sorted before grouping, so that a block stands where its first package falls in the order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PackageLicense &a, const PackageLicense &b) { return a.package < b.package; });
    // One block per license and text, naming every package that carries it
    // (one port on several triplets, ports that ship the same text).
    struct Block
    {
        QString expression, copyright;
        QStringList packages; // "zlib 1.3.1 (x64-linux, x64-linux-dynamic)"
        QStringList keys;     // "zlib 1.3.1", in the order of packages
    };
    QList<Block> blocks;
    for (const PackageLicense &l : qAsConst(sorted)) {
        const PackageSpec spec = PackageSpec::parse(l.package);
        const QString key = QStringLiteral("%1 %2").arg(spec.name, l.version).trimmed();
        const QString &triplet = spec.triplet;
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const Block &b) {
            // Both must agree: the same text under another expression gets its own block. Blank
            // space around the text makes no difference.
            return b.expression == l.expression && b.copyright.trimmed() == copyrightText(l).trimmed();
        });
        if (block == blocks.end()) {
            blocks.append({l.expression, copyrightText(l), {}, {}});
            // Taken anew, because append may move the list's storage and leave older iterators
            // dangling.
            block = blocks.end() - 1;
        }
        // keys and packages grow together, so an index in one is valid in the other.
        const int at = int(block->keys.indexOf(key));
        if (at >= 0) {
            // The new triplet goes in front of the closing parenthesis: "zlib 1.3.1 (x64-linux)"
            // has 22 characters, and inserting at 21 gives "zlib 1.3.1 (x64-linux, x64-windows)".
            block->packages[at].insert(block->packages[at].size() - 1, QStringLiteral(", ") + triplet);
        } else {
            block->keys << key;
            block->packages << QStringLiteral("%1 (%2)").arg(key, triplet);
        }
    }
    QString notices = QStringLiteral("Third-party notices\n\n");
    for (const Block &b : qAsConst(blocks)) {
        notices += b.packages.join(QLatin1Char('\n')) + QLatin1Char('\n');
        notices += QStringLiteral("License: %1\n\n")
                       .arg(b.expression.isEmpty() ? text("not declared") : b.expression);
        notices += b.copyright.trimmed().isEmpty() ? text("(no copyright file)") : b.copyright.trimmed();
        notices += QStringLiteral("\n\n") + QString(72, QLatin1Char('-')) + QStringLiteral("\n\n");
    }
    return notices.toUtf8();
}

/*
 * Reads a package's ABI entries from debug output or from vcpkg_abi_info.txt, and writes them back
 * as the bytes whose SHA-256 is the ABI. Both parsers fill the same ordered list. Since fileText()
 * feeds abi(), a change of order, spacing or line end changes the hash.
 */
#include "buildreasons/AbiEntries.h"

#include <QCryptographicHash>

// The first entry of that name wins. A missing name and an empty value both give an empty string;
// contains() tells them apart.
QString AbiEntries::value(const QString &name) const
{
    for (const auto &entry : entries)
        if (entry.first == name)
            return entry.second;
    return {};
}

bool AbiEntries::contains(const QString &name) const
{
    for (const auto &entry : entries)
        if (entry.first == name)
            return true;
    return false;
}

QByteArray AbiEntries::fileText() const
{
    QByteArray text;
    for (const auto &entry : entries)
        text += entry.first.toUtf8() + ' ' + entry.second.toUtf8() + '\n';
    return text;
}

QString AbiEntries::abi() const
{
    return QString::fromLatin1(QCryptographicHash::hash(fileText(), QCryptographicHash::Sha256).toHex());
}

QList<AbiEntries> parseAbiDebugOutput(const QStringList &lines, bool *recognized)
{
    static const QLatin1String open("[DEBUG] <abientries for ");
    static const QLatin1String close("[DEBUG] </abientries>");
    static const QLatin1String entryStart("[DEBUG]   ");
    QList<AbiEntries> blocks;
    AbiEntries current;
    bool inside = false;
    bool any = false;
    for (const QString &line : lines) {
        if (line.startsWith(open) && line.endsWith(QLatin1Char('>'))) {
            current = AbiEntries();
            current.package = line.mid(open.size(), line.size() - open.size() - 1);
            inside = true;
            // Set at the opening line, so output cut off before the closing line is recognized yet
            // yields no block.
            any = true;
        } else if (inside && line.startsWith(close)) {
            blocks.append(current);
            inside = false;
        } else if (inside && line.startsWith(entryStart)) {
            const QString entry = line.mid(entryStart.size());
            // Only the first bar splits: `a|b|c` gives the name a and the value b|c. A line with
            // no bar or no name is dropped.
            const int bar = entry.indexOf(QLatin1Char('|'));
            if (bar > 0)
                current.entries.append({entry.left(bar), entry.mid(bar + 1)});
        }
    }
    if (recognized)
        *recognized = any;
    return blocks;
}

bool parseAbiInfo(const QByteArray &file, AbiEntries *entries)
{
    entries->entries.clear();
    // The newline that ends the file leaves an empty last piece, which must not count as a bad
    // line.
    for (const QByteArray &line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        const int space = line.indexOf(' ');
        if (space <= 0)
            return false;
        entries->entries.append(
            {QString::fromUtf8(line.left(space)), QString::fromUtf8(line.mid(space + 1))});
    }
    return !entries->entries.isEmpty();
}

/*
 * Feeds arbitrary lines to the installed-list parser and aborts when a row breaks the shape of a
 * package row.
 */
#include "FuzzInput.h"
#include "formats/InstalledListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = linesOf(data, size);
    const QVector<PackageRow> rows = parseInstalledList(lines);
    FUZZ_CHECK(rows.size() <= lines.size());
    for (const PackageRow &row : rows) {
        // "zlib:x64-linux" passes; a bare "zlib" or "zlib[core]:x64-linux" aborts.
        FUZZ_CHECK(row.name.contains(QLatin1Char(':')) && !row.name.contains(QLatin1Char('[')));
        FUZZ_CHECK(!hasSpace(row.name) && !row.version.isEmpty() && !hasSpace(row.version));
        FUZZ_CHECK(row.description == row.description.trimmed());
    }
    return 0;
}

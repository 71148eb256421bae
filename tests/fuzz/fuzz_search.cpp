#include "FuzzInput.h"
#include "formats/SearchOutputParser.h"

// A row's name and version are single fields taken from the start of a line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = linesOf(data, size);
    const QVector<PackageRow> rows = parseSearchOutput(lines);
    FUZZ_CHECK(rows.size() <= lines.size());
    for (const PackageRow &row : rows) {
        FUZZ_CHECK(!row.name.isEmpty() && !hasSpace(row.name) && !hasSpace(row.version));
        FUZZ_CHECK(row.name.contains(QLatin1Char('[')) == row.version.isEmpty());
        FUZZ_CHECK(row.description == row.description.trimmed());
    }
    return 0;
}

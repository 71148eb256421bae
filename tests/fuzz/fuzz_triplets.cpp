/*
 * Feeds arbitrary lines to the triplet-help parser and aborts on an empty or spaced name.
 */
#include "FuzzInput.h"
#include "formats/TripletHelpParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = linesOf(data, size);
    for (const TripletRow &row : parseTripletHelp(lines))
        FUZZ_CHECK(!row.name.isEmpty() && !hasSpace(row.name));
    return 0;
}

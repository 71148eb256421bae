/*
 * Aborts unless the title has text after "vcpkg - ", which is 8 characters long.
 */
#include "FuzzInput.h"
#include "formats/VersionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString title = versionTitle(linesOf(data, size), QStringLiteral("unknown version"));
    FUZZ_CHECK(title.startsWith(QLatin1String("vcpkg - ")) && title.size() > 8);
    return 0;
}

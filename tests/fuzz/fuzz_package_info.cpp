/*
 * Parses arbitrary bytes as package details and aborts if the HTML built from them holds forbidden
 * markup.
 */
#include "FuzzInput.h"
#include "formats/PackageInfoParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), int(size));
    for (const PackageDetails &details : parsePackageInfo(json)) {
        const QString html = packageDetailsHtml(details);
        // Nothing the tool says turns into markup of its own.
        FUZZ_CHECK(!html.contains(QLatin1String("<script")) && !html.contains(QLatin1String("<img")));
        // The opening quote is part of the match, so "javascript" in plain text passes.
        FUZZ_CHECK(!html.contains(QLatin1String("href=\"javascript")) &&
                   !html.contains(QLatin1String("href=\"file")));
    }
    return 0;
}

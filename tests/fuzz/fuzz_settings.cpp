/*
 * Reads settings from arbitrary bytes, writes them out, reads them back and aborts if a compared
 * field differs.
 */
#include "FuzzInput.h"
#include "app/Settings.h"

#include <QJsonDocument>

// Whatever the file holds, the record it gives writes back and reads again the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Settings read;
    // Bytes that are not JSON give an empty object, so the check below also covers settings with
    // no keys at all.
    settingsFromJson(
        read, QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size))).object());
    FUZZ_CHECK(!read.archeTypes.isEmpty());
    QJsonObject written;
    settingsToJson(read, written);
    Settings again;
    settingsFromJson(again, QJsonDocument::fromJson(QJsonDocument(written).toJson()).object());
    FUZZ_CHECK(again.pos == read.pos && again.size == read.size && again.timeout == read.timeout);
    FUZZ_CHECK(again.archeTypes == read.archeTypes && again.vcpkgPath == read.vcpkgPath);
    FUZZ_CHECK(again.column == read.column && again.selectArcheType == read.selectArcheType);
    return 0;
}

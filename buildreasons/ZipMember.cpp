/*
 * Reads one member out of a zip archive, starting from the file's end: the end record tells where
 * the central directory lies, the directory entry that wanted() accepts gives the member's sizes,
 * checksum and local header, and that header tells where the data begins. readAt() checks each
 * range against the file's size and le() decodes the numbers in what was read. A step that fails
 * leaves its reason in problem and ends the search. Unpacked bytes whose length or CRC disagrees
 * with the directory are dropped again.
 */
#include "buildreasons/ZipMember.h"

#include "app/FileHelpers.h"
#include "buildreasons/Inflate.h"

#include <QCoreApplication>
#include <QFile>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("ZipMember", source);
}

// Zip stores numbers lowest byte first, so the loop goes from the last byte down: the bytes 34 12
// (hex) give 0x12, then 0x1234. The cast to unsigned char keeps a byte of 0x80 or more from
// spreading its sign over the higher bits. The caller makes sure that at + bytes lies within data.
quint64 le(const QByteArray &data, qint64 at, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data.at(int(at + i)));
    return value;
}

// True only when the whole range was read. A range that reaches past the file's end fails before
// anything is allocated for it, which is how a truncated archive shows itself.
bool readAt(QFile &file, qint64 at, qint64 length, QByteArray *out)
{
    if (at < 0 || length < 0 || at + length > file.size() || !file.seek(at))
        return false;
    *out = file.read(length);
    return out->size() == length;
}

// Bounds the memory a directory can take, and keeps offsets into it small enough for the int casts
// below.
constexpr qint64 directoryLimit = 32 * 1024 * 1024;
} // namespace

ZipMember readZipMember(const QString &path, const std::function<bool(const QString &)> &wanted, qint64 limit)
{
    ZipMember member;
    QFile file;
    QString problem;
    // A FIFO or device named like an archive is never waited on.
    if (!openRegularFile(file, path, &problem)) {
        member.problem = text("cannot be read: %1").arg(problem);
        return member;
    }
    const qint64 size = file.size();
    // The end record is the last 22 bytes unless a comment follows it (at most 64 KiB).
    QByteArray tail;
    qint64 end = -1;
    // The short span finds the usual archive with one small read; the long one is 65535 bytes of
    // comment plus the record's 22. A file no longer than the first span is not searched a second
    // time.
    for (const qint64 span : {qint64(4096), qint64(65557)}) {
        const qint64 length = qMin(size, span);
        if (!readAt(file, size - length, length, &tail))
            break;
        const int at = int(tail.lastIndexOf(QByteArrayLiteral("PK\x05\x06")));
        // A signature with fewer than 22 bytes after it cannot begin a whole record. Once
        // accepted, tail is cut to start at the record, so the fixed offsets 10, 12 and 16 below
        // lie inside it.
        if (at >= 0 && tail.size() - at >= 22) {
            end = size - length + at;
            tail = tail.mid(at);
            break;
        }
        if (length == size)
            break;
    }
    if (end < 0) {
        // Its first member's header without the end: an archive whose writing stopped or whose copy did.
        QByteArray start;
        member.problem = readAt(file, 0, 4, &start) && start == QByteArrayLiteral("PK\x03\x04")
                             ? text("cut short")
                             : text("not a zip archive");
        return member;
    }
    quint64 count = le(tail, 10, 2);
    quint64 directorySize = le(tail, 12, 4);
    quint64 directoryOffset = le(tail, 16, 4);
    // One field at its maximum is enough to go to the ZIP64 record, and all three values are then
    // taken from there.
    if (directoryOffset == 0xffffffffu || directorySize == 0xffffffffu || count == 0xffffu) {
        // ZIP64: a locator just before the end record points at the larger one.
        QByteArray locator, record;
        // With fewer than 20 bytes before the end record the offset is negative, and readAt()
        // refuses it. The locator's bytes 8 to 15 hold the position of the larger record.
        if (!readAt(file, end - 20, 20, &locator) || !locator.startsWith(QByteArrayLiteral("PK\x06\x07")) ||
            !readAt(file, qint64(le(locator, 8, 8)), 56, &record) ||
            !record.startsWith(QByteArrayLiteral("PK\x06\x06"))) {
            member.problem = text("cut short or damaged (its ZIP64 end record is missing)");
            return member;
        }
        count = le(record, 32, 8);
        directorySize = le(record, 40, 8);
        directoryOffset = le(record, 48, 8);
    }
    if (directorySize > quint64(directoryLimit)) {
        member.problem = text("its directory is larger than this program reads");
        return member;
    }
    QByteArray directory;
    if (directoryOffset + directorySize > quint64(size) ||
        !readAt(file, qint64(directoryOffset), qint64(directorySize), &directory)) {
        member.problem = text("cut short");
        return member;
    }
    qint64 at = 0;
    for (quint64 i = 0; i < count; ++i) {
        // An entry takes at least 46 bytes, so a count higher than the directory can hold stops
        // here rather than running on.
        if (at + 46 > directory.size() ||
            !directory.mid(int(at), 4).startsWith(QByteArrayLiteral("PK\x01\x02"))) {
            member.problem = text("damaged (its directory ends early)");
            return member;
        }
        const int method = int(le(directory, at + 10, 2));
        const quint32 crc = quint32(le(directory, at + 16, 4));
        quint64 compressed = le(directory, at + 20, 4);
        quint64 uncompressed = le(directory, at + 24, 4);
        const int nameLength = int(le(directory, at + 28, 2));
        const int extraLength = int(le(directory, at + 30, 2));
        const int commentLength = int(le(directory, at + 32, 2));
        quint64 local = le(directory, at + 42, 4);
        if (at + 46 + nameLength + extraLength > directory.size()) {
            member.problem = text("damaged (its directory ends early)");
            return member;
        }
        const QString name = QString::fromUtf8(directory.mid(int(at + 46), nameLength));
        if (wanted(name)) {
            // ZIP64 sizes and offset, in that order, for those the record leaves at their maximum.
            const QByteArray extra = directory.mid(int(at + 46 + nameLength), extraLength);
            for (int e = 0; e + 4 <= extra.size();) {
                const int id = int(le(extra, e, 2));
                const int length = int(le(extra, e + 2, 2));
                if (id == 1) {
                    int field = e + 4;
                    // Only values at their maximum have a field here, so field moves on only when
                    // one is taken: with both sizes given in the record and just the offset at
                    // 0xffffffff, the first eight bytes are the offset.
                    for (quint64 *value : {&uncompressed, &compressed, &local})
                        if (*value == 0xffffffffu && field + 8 <= e + 4 + length &&
                            field + 8 <= extra.size()) {
                            *value = le(extra, field, 8);
                            field += 8;
                        }
                }
                e += 4 + length;
            }
            // Set before the member's data is read, so a failure from here on still tells which
            // member it concerns.
            member.name = name;
            QByteArray header;
            if (!readAt(file, qint64(local), 30, &header) ||
                !header.startsWith(QByteArrayLiteral("PK\x03\x04"))) {
                member.problem = text("cut short");
                return member;
            }
            // The name and extra lengths come from the local header, since its extra field may
            // differ in length from the directory's. With local 0, a name of 8 bytes and no extra
            // field, the data starts at 38.
            const qint64 data = qint64(local) + 30 + qint64(le(header, 26, 2)) + qint64(le(header, 28, 2));
            // Checked before the data is read, so that a large member costs no memory.
            if (compressed > quint64(limit) || uncompressed > quint64(limit)) {
                member.problem = text("%1 is larger than this program reads").arg(name);
                return member;
            }
            QByteArray stored;
            if (!readAt(file, data, qint64(compressed), &stored)) {
                member.problem = text("cut short");
                return member;
            }
            if (method == 0) {
                member.bytes = stored;
            } else if (method == 8) {
                if (!inflateRaw(stored, limit, &member.bytes)) {
                    member.problem = text("damaged (%1 does not unpack)").arg(name);
                    return member;
                }
            } else {
                member.problem = text("%1 is packed in a way this program does not read (method %2)")
                                     .arg(name)
                                     .arg(method);
                return member;
            }
            if (quint64(member.bytes.size()) != uncompressed || zipCrc32(member.bytes) != crc) {
                member.bytes.clear();
                member.problem = text("damaged (%1 does not match its checksum)").arg(name);
            }
            return member;
        }
        at += 46 + nameLength + extraLength + commentLength;
    }
    // Reached only when the directory was walked to its end without a match, so absent stays false
    // for a damaged archive.
    member.problem = text("holds no such file");
    member.absent = true;
    return member;
}

#pragma once

#include <QByteArray>

// Raw DEFLATE (RFC 1951) as a zip archive stores a member: false for data that is damaged or
// cut short, or that would come out larger than limit.
bool inflateRaw(const QByteArray &compressed, qint64 limit, QByteArray *out);
// The CRC-32 a zip archive records of each member.
quint32 zipCrc32(const QByteArray &data);

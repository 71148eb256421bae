/*
 * Unpacks raw DEFLATE data and computes CRC-32 sums. inflateRaw reads one block header at a time
 * and picks the stored, fixed or dynamic way; the two Huffman ways differ only in where their
 * tables come from and both end in codes(). One BitReader runs through all of them, so each step
 * must consume exactly its own bits. The output is also the history that matches copy from, and
 * after a failure it may hold partial data.
 */
#include "buildreasons/Inflate.h"

#include <array>

namespace {
// Bits are taken from the lowest of each byte up, as DEFLATE packs them.
class BitReader
{
public:
    explicit BitReader(const QByteArray &data) : data(data) {}

    // The first bit read becomes the lowest: 1, 0, 1 gives 5. A count of 0 succeeds with value 0,
    // which symbols without extra bits depend on. When the data runs out, value is left untouched.
    bool bits(int count, int *value)
    {
        int v = 0;
        for (int i = 0; i < count; ++i) {
            if (at >= data.size())
                return false;
            v |= ((static_cast<unsigned char>(data.at(at)) >> bit) & 1) << i;
            if (++bit == 8) {
                bit = 0;
                ++at;
            }
        }
        *value = v;
        return true;
    }
    // Drops what is left of a begun byte and does nothing on a byte boundary. bytes() ignores the
    // bit position, so the reader must be aligned before it is called.
    void toByte()
    {
        if (bit) {
            bit = 0;
            ++at;
        }
    }
    bool bytes(int count, QByteArray *out)
    {
        if (at + count > data.size())
            return false;
        out->append(data.constData() + at, count);
        at += count;
        return true;
    }

private:
    // Held by reference: the compressed data must outlive the reader.
    const QByteArray &data;
    int at = 0;
    int bit = 0;
};

// A canonical Huffman code: how many codes of each length, and the symbols in code order.
struct Huffman
{
    std::array<int, 16> counts{};
    std::array<int, 320> symbols{};

    bool build(const int *lengths, int n)
    {
        counts.fill(0);
        for (int i = 0; i < n; ++i)
            ++counts[lengths[i]];
        // Length 0 marks an unused symbol, which gets no code.
        counts[0] = 0;
        int left = 1;
        for (int len = 1; len < 16; ++len) {
            // left counts the codes still free at this length. Three codes of length 1 give 2 - 3
            // = -1 and are refused; codes left over at the end are accepted.
            left = (left << 1) - counts[len];
            if (left < 0)
                return false; // over-subscribed
        }
        std::array<int, 16> offsets{};
        // Each length's symbols start where those of the shorter length end. Lengths 2, 1, 2 give
        // offsets 0 and 1, and symbols becomes 1, 0, 2.
        for (int len = 1; len < 15; ++len)
            offsets[len + 1] = offsets[len] + counts[len];
        for (int i = 0; i < n; ++i)
            if (lengths[i])
                symbols[offsets[lengths[i]]++] = i;
        return true;
    }

    // Code bits arrive highest first, unlike the numbers bits() reads, so they are fetched singly.
    // first is the lowest code of the current length, index the place of its symbol. With lengths
    // 2, 1, 2 and the bits 1, 1: at length 1, 1 - 0 is not below the count 1, so index becomes 1
    // and first 2; at length 2 the code is 3, and symbols[1 + 3 - 2] is 2.
    bool decode(BitReader &in, int *symbol) const
    {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            int b = 0;
            if (!in.bits(1, &b))
                return false;
            code |= b;
            const int count = counts[len];
            if (code - first < count) {
                *symbol = symbols[index + code - first];
                return true;
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return false;
    }
};

// Base and extra bits go together by index: symbol 265 is index 8, base 11 with one extra bit, so
// it stands for length 11 or 12.
constexpr int lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int distanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

bool codes(BitReader &in, const Huffman &lengths, const Huffman &distances, qint64 limit, QByteArray *out)
{
    for (;;) {
        int symbol = 0;
        if (!lengths.decode(in, &symbol))
            return false;
        if (symbol < 256) {
            out->append(char(symbol));
        } else if (symbol == 256) {
            return true;
        } else {
            symbol -= 257;
            // The fixed code can yield 286 and 287, which lie past the end of the tables.
            if (symbol >= 29)
                return false;
            int extra = 0;
            if (!in.bits(lengthExtra[symbol], &extra))
                return false;
            const int length = lengthBase[symbol] + extra;
            int d = 0;
            if (!distances.decode(in, &d) || d >= 30 || !in.bits(distanceExtra[d], &extra))
                return false;
            const int distance = distanceBase[d] + extra;
            if (distance > out->size())
                return false;
            // Copied byte by byte because a match may run into its own output: after "ab",
            // distance 2 and length 5 append "ababa".
            const int from = int(out->size()) - distance;
            for (int i = 0; i < length; ++i)
                out->append(out->at(from + i));
        }
        // Checked after each symbol, so the output passes the limit by one match at most before
        // this fails.
        if (out->size() > limit)
            return false;
    }
}

bool fixedBlock(BitReader &in, qint64 limit, QByteArray *out)
{
    // Built once, on first use, and shared by later calls.
    static const std::pair<Huffman, Huffman> fixed = [] {
        int lengths[288];
        for (int i = 0; i < 144; ++i)
            lengths[i] = 8;
        for (int i = 144; i < 256; ++i)
            lengths[i] = 9;
        for (int i = 256; i < 280; ++i)
            lengths[i] = 7;
        for (int i = 280; i < 288; ++i)
            lengths[i] = 8;
        std::pair<Huffman, Huffman> codes;
        codes.first.build(lengths, 288);
        int distances[30];
        for (int &d : distances)
            d = 5;
        codes.second.build(distances, 30);
        return codes;
    }();
    return codes(in, fixed.first, fixed.second, limit, out);
}

bool dynamicBlock(BitReader &in, qint64 limit, QByteArray *out)
{
    int nlen = 0, ndist = 0, ncode = 0;
    if (!in.bits(5, &nlen) || !in.bits(5, &ndist) || !in.bits(4, &ncode))
        return false;
    nlen += 257;
    ndist += 1;
    ncode += 4;
    if (nlen > 286 || ndist > 30)
        return false;
    // Lengths are sent in this order, so ncode can cut off the tail; those not sent stay 0.
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int lengths[320] = {};
    for (int i = 0; i < ncode; ++i)
        if (!in.bits(3, &lengths[order[i]]))
            return false;
    Huffman lengthCode;
    if (!lengthCode.build(lengths, 19))
        return false;
    int at = 0;
    // lengths is reused, as lengthCode already holds what it needs. Literal and distance lengths
    // form one run, and a repeat may cross from one into the other. Symbol 16 repeats the previous
    // length 3 to 6 times; 17 writes 3 to 10 zeros and 18 writes 11 to 138.
    while (at < nlen + ndist) {
        int symbol = 0;
        if (!lengthCode.decode(in, &symbol))
            return false;
        if (symbol < 16) {
            lengths[at++] = symbol;
            continue;
        }
        int repeat = 0, value = 0;
        if (symbol == 16) {
            if (at == 0 || !in.bits(2, &repeat))
                return false;
            value = lengths[at - 1];
            repeat += 3;
        } else if (symbol == 17) {
            if (!in.bits(3, &repeat))
                return false;
            repeat += 3;
        } else {
            if (!in.bits(7, &repeat))
                return false;
            repeat += 11;
        }
        if (at + repeat > nlen + ndist)
            return false;
        while (repeat--)
            lengths[at++] = value;
    }
    if (lengths[256] == 0)
        return false; // no end of block
    Huffman literals, distances;
    if (!literals.build(lengths, nlen) || !distances.build(lengths + nlen, ndist))
        return false;
    return codes(in, literals, distances, limit, out);
}
} // namespace

bool inflateRaw(const QByteArray &compressed, qint64 limit, QByteArray *out)
{
    out->clear();
    BitReader in(compressed);
    int last = 0;
    do {
        int type = 0;
        if (!in.bits(1, &last) || !in.bits(2, &type))
            return false;
        if (type == 0) {
            in.toByte();
            int low = 0, high = 0, nlow = 0, nhigh = 0;
            if (!in.bits(8, &low) || !in.bits(8, &high) || !in.bits(8, &nlow) || !in.bits(8, &nhigh))
                return false;
            const int length = low | (high << 8);
            // The length is followed by its complement: 5 by 0xfffa. The limit is tested before
            // anything is copied.
            if (length != (~(nlow | (nhigh << 8)) & 0xffff) || out->size() + length > limit ||
                !in.bytes(length, out))
                return false;
        } else if (type == 1) {
            if (!fixedBlock(in, limit, out))
                return false;
        } else if (type == 2) {
            if (!dynamicBlock(in, limit, out))
                return false;
        } else {
            return false;
        }
    } while (!last);
    return true;
}

quint32 zipCrc32(const QByteArray &data)
{
    // Each entry is the result of eight single-bit steps, so the loop below handles a byte with
    // one lookup.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (const char byte : data)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

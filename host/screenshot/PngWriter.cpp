/*
 * Turns an RGB picture into PNG bytes and writes them to a file. Encode puts a filter byte before
 * each row, compresses the rows with ZlibCompress, and wraps the header, the data and the end
 * marker in chunks that carry a big-endian length and a CRC. ZlibCompress emits one deflate block
 * with the fixed codes: a hash chain finds earlier repeats inside the window, Match and Literal
 * turn repeats and bytes into codes, and BitWriter packs the bits. Write puts the file under a
 * temporary name and renames it into place.
 */
#include "PngWriter.h"

#include <cstdio>

namespace Png {

namespace {

// Writes bits into bytes from the lowest bit up, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::vector<unsigned char>& out) : out(out) {}
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            // A byte is added only when the last one is full; used counts the bits already filled
            // in out.back(), from 0 to 7.
            if (used == 0) out.push_back(0);
            out.back() = static_cast<unsigned char>(out.back() | (((value >> i) & 1u) << used));
            used = (used + 1) & 7;
        }
    }
    // Huffman codes go in from their highest bit.
    void Code(uint32_t code, int length) {
        // Bits are passed one at a time, highest first, so the first bit of a code lands in the
        // lowest free position, whereas extra bits go straight to Bits lowest first.
        for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1u, 1);
    }

private:
    std::vector<unsigned char>& out;
    int used = 0;
};

void Literal(BitWriter& w, int symbol) {
    // Fixed code lengths by symbol range: 0 to 143 take 8 bits, 144 to 255 take 9, 256 to 279 take
    // 7 and 280 to 287 take 8. For byte 65 the code is 0x30 + 65 = 0x71, sent in 8 bits.
    if (symbol < 144)
        w.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.Code(symbol - 256, 7);
    else
        w.Code(0xC0 + symbol - 280, 8);
}

const int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter& w, int length, int distance) {
    // Scans down to the last base not above length: length 20 stops at base 19 (index 12), which
    // gives symbol 269 and then 20 - 19 = 1 in 2 extra bits.
    int l = 28;
    while (kLengthBase[l] > length) --l;
    Literal(w, 257 + l);
    w.Bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    // Distance codes are all five bits long in the fixed scheme: distance 100 falls at base 97
    // (code 13), followed by 3 in 5 extra bits.
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    w.Code(static_cast<uint32_t>(d), 5);
    w.Bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

const int kWindow = 32768;
const int kMaxMatch = 258;
const int kHashBits = 15;
// Enough for dialog pictures, whose repeats are mostly whole runs of one colour.
const int kMaxProbes = 32;

void PutBigEndian(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>& png, const char type[4],
           const std::vector<unsigned char>& data) {
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, which is why start is taken after
    // the length is written.
    PutBigEndian(png, Crc32(png.data() + start, png.size() - start));
}

}  // namespace

uint32_t Crc32(const unsigned char* data, size_t size, uint32_t crc) {
    struct Table {
        uint32_t entry[256];
        Table() {
            for (uint32_t n = 0; n < 256; ++n) {
                uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                entry[n] = c;
            }
        }
    };
    static const Table table;
    // The value is inverted on entry and on exit, so passing an earlier result as crc continues
    // one checksum over more bytes.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table.entry[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const unsigned char* data, size_t size) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Taking the remainder at every byte keeps both sums below 65521, so they cannot overflow
        // however long the data is.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<unsigned char> ZlibCompress(const std::vector<unsigned char>& data) {
    // Deflate with a 32 KiB window; method 8, no dictionary, check bits.
    std::vector<unsigned char> out = {0x78, 0x01};
    BitWriter w(out);
    w.Bits(1, 1);  // the last block
    w.Bits(1, 2);  // fixed Huffman codes
    const int n = static_cast<int>(data.size());
    // head maps a hash of three bytes to the latest position that has it. prev, indexed by
    // position modulo the window, links each position to the one before it with the same hash.
    std::vector<int> head(1 << kHashBits, -1), prev(kWindow, -1);
    auto hash = [&](int i) {
        uint32_t h = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        return static_cast<int>((h * 2654435761u) >> (32 - kHashBits));
    };
    auto insert = [&](int i) {
        // Positions within two bytes of the end have no three bytes to hash and are left out of
        // the chains.
        if (i + 2 >= n) return;
        int h = hash(i);
        prev[i % kWindow] = head[h];
        head[h] = i;
    };
    int i = 0;
    while (i < n) {
        int bestLength = 0, bestDistance = 0;
        if (i + 2 < n) {
            // Candidates are walked from newest to oldest until the chain ends, a candidate lies
            // beyond the window, or kMaxProbes have been tried.
            int candidate = head[hash(i)];
            for (int probe = 0; candidate >= 0 && i - candidate <= kWindow && probe < kMaxProbes;
                 ++probe) {
                // A match stops at the end of the data and at the longest length deflate encodes;
                // it may run past position i into the bytes being matched, as deflate allows.
                int limit = n - i < kMaxMatch ? n - i : kMaxMatch;
                int length = 0;
                while (length < limit && data[candidate + length] == data[i + length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = i - candidate;
                    // A match of the full limit cannot be beaten, so the search ends early.
                    if (length == limit) break;
                }
                int next = prev[candidate % kWindow];
                // An older position only; a slot already reused holds a newer one.
                candidate = next < candidate ? next : -1;
            }
        }
        // Deflate's shortest match is three bytes; anything shorter goes out as one literal.
        if (bestLength >= 3) {
            Match(w, bestLength, bestDistance);
            // Every position the match covers is still chained, so later data can match inside it.
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            Literal(w, data[i]);
            insert(i);
            ++i;
        }
    }
    // Symbol 256 ends the block. The partly filled last byte is already in out, its unused high
    // bits zero, so the Adler-32 starts on a whole byte.
    Literal(w, 256);
    PutBigEndian(out, Adler32(data.data(), data.size()));
    return out;
}

std::vector<unsigned char> Encode(const Picture& picture) {
    // A size that disagrees with the pixel count yields an empty vector, which Write reports as an
    // error.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != size_t(picture.width) * size_t(picture.height) * 3)
        return {};
    // Each row starts with its filter type, 0 (none).
    const size_t rowBytes = size_t(picture.width) * 3;
    std::vector<unsigned char> rows;
    // Each row grows by its filter byte: 2 x 2 pixels give 2 x (6 + 1) = 14 bytes.
    rows.reserve((rowBytes + 1) * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);
        const unsigned char* row = picture.rgb.data() + rowBytes * size_t(y);
        rows.insert(rows.end(), row, row + rowBytes);
    }
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<uint32_t>(picture.width));
    PutBigEndian(header, static_cast<uint32_t>(picture.height));
    // 8 bits per sample, colour type 2 (RGB), deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", ZlibCompress(rows));
    Chunk(png, "IEND", {});
    return png;
}

bool Write(const std::string& path, const Picture& picture, std::string& error) {
    std::vector<unsigned char> png = Encode(picture);
    if (png.empty()) {
        error = path + ": the picture's size does not match its pixels";
        return false;
    }
    // The bytes go to path.tmp first; path is replaced only after every byte was written and the
    // file closed.
    std::string partial = path + ".tmp";
    FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f) {
        error = path + ": cannot be written";
        return false;
    }
    bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    written = std::fclose(f) == 0 && written;
    // The old file is removed first because rename on Windows fails when the target exists.
    std::remove(path.c_str());
    if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        error = path + ": writing failed";
        return false;
    }
    return true;
}

}  // namespace Png

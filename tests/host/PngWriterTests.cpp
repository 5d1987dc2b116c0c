// PNG files of screen pictures, read back with zlib: every chunk's CRC holds,
// the image data inflates to the picture's rows, and the checksums give the
// values known from their definitions.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "PngWriter.h"

namespace {

// Reads four bytes as one word, most significant byte first, which is the order PNG uses for chunk
// lengths, CRCs and the sizes in IHDR.
uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

struct Chunk {
    std::string type;
    std::vector<unsigned char> data;
};

// The chunks of a PNG file; a failure when its signature or a CRC is wrong.
std::vector<Chunk> ReadChunks(const std::vector<unsigned char>& png) {
    std::vector<Chunk> chunks;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) {
        ADD_FAILURE() << "no PNG signature";
        return chunks;
    }
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so a chunk of length n
    // takes 12 + n bytes; an IEND chunk, which has no data, takes exactly 12.
    size_t at = 8;
    while (at + 12 <= png.size()) {
        uint32_t length = BigEndian(&png[at]);
        if (at + 12 + length > png.size()) {
            ADD_FAILURE() << "chunk at " << at << " runs past the end";
            return chunks;
        }
        const unsigned char* typeAndData = &png[at + 4];
        // The CRC covers the type and the data but not the length field, so it is computed from
        // offset at + 4 over 4 + length bytes.
        uint32_t crc = static_cast<uint32_t>(crc32(0, typeAndData, 4 + length));
        EXPECT_EQ(BigEndian(typeAndData + 4 + length), crc) << "CRC of chunk at " << at;
        chunks.push_back({std::string(typeAndData, typeAndData + 4),
                          std::vector<unsigned char>(typeAndData + 4, typeAndData + 4 + length)});
        at += 12 + length;
    }
    // A tail shorter than 12 bytes ends the loop without being read; this check turns any such
    // leftover into a failure.
    EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
    return chunks;
}

std::vector<unsigned char> Inflate(const std::vector<unsigned char>& stream, size_t expected) {
    // One byte more than expected, so that a stream inflating to even one extra byte gives a size
    // the caller's ASSERT rejects. A stream longer than that makes uncompress return an error
    // instead.
    std::vector<unsigned char> out(expected + 1);
    uLongf size = static_cast<uLongf>(out.size());
    int status = uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
    EXPECT_EQ(status, Z_OK) << "zlib cannot inflate the stream";
    // On failure the result is empty, which the caller's size check then reports.
    out.resize(status == Z_OK ? size : 0);
    return out;
}

// Pictures of the kinds a screen shows: flat, noisy, long repeats, and
// repeats farther back than the deflate window.
Picture Make(int width, int height, int kind) {
    Picture p;
    p.width = width;
    p.height = height;
    // A fixed seed makes the noise picture the same on every run, so a failure can be reproduced.
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Kind 0, and any kind not handled below, is one flat grey for every pixel.
            unsigned char c[3] = {212, 208, 200};
            if (kind == 1) {
                for (unsigned char& v : c) {
                    // A linear congruential step; only the top byte of the seed is used for each
                    // channel.
                    seed = seed * 1103515245u + 12345u;
                    v = static_cast<unsigned char>(seed >> 24);
                }
            } else if (kind == 2) {
                // Kind 2 gives runs of seven equal red values (the product wraps past 255) and
                // green that is 0 on every fifth row and 255 elsewhere.
                c[0] = static_cast<unsigned char>((x / 7) * 13);
                c[1] = static_cast<unsigned char>(y % 5 == 0 ? 0 : 255);
            } else if (kind == 3) {
                // Kind 3 steps blue by 31 across and 17 down, modulo 251. At 400 × 120 the rows
                // hold (1200 + 1) × 120 = 144120 bytes, far more than deflate's 32768-byte window.
                c[2] = static_cast<unsigned char>((x * 31 + y * 17) % 251);
            }
            p.rgb.insert(p.rgb.end(), c, c + 3);
        }
    }
    return p;
}

struct PictureCase {
    const char* name;
    int width;
    int height;
    int kind;
};

const PictureCase kPictures[] = {
    {"one pixel", 1, 1, 0},
    {"flat dialog grey", 300, 200, 0},
    {"noise", 97, 61, 1},
    {"stripes and columns", 250, 40, 2},
    {"repeats beyond the window", 400, 120, 3},
};

TEST(PngWriter, PicturesReadBackThroughZlibWithTheirRows) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        Picture p = Make(c.width, c.height, c.kind);
        std::vector<unsigned char> png = Png::Encode(p);
        std::vector<Chunk> chunks = ReadChunks(png);
        // Encode writes exactly three chunks: the whole image goes into one IDAT.
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        const std::vector<unsigned char>& h = chunks[0].data;
        ASSERT_EQ(h.size(), 13u);
        EXPECT_EQ(BigEndian(&h[0]), uint32_t(c.width));
        EXPECT_EQ(BigEndian(&h[4]), uint32_t(c.height));
        // The IHDR fields after width and height, as PNG defines them: bit depth 8, colour type 2
        // (RGB), compression method 0, filter method 0 and no interlace.
        EXPECT_EQ(std::vector<unsigned char>(h.begin() + 8, h.end()),
                  (std::vector<unsigned char>{8, 2, 0, 0, 0}));
        const size_t rowBytes = size_t(c.width) * 3;
        // Every row is preceded by its filter-type byte, hence rowBytes + 1 bytes per row.
        std::vector<unsigned char> rows = Inflate(chunks[1].data, (rowBytes + 1) * c.height);
        ASSERT_EQ(rows.size(), (rowBytes + 1) * c.height);
        for (int y = 0; y < c.height; ++y) {
            const unsigned char* row = &rows[(rowBytes + 1) * y];
            // Filter type 0 means the row bytes are stored as they are, so they can be compared
            // directly with the picture's pixels.
            ASSERT_EQ(row[0], 0) << "filter of row " << y;
            ASSERT_TRUE(std::equal(row + 1, row + 1 + rowBytes, p.rgb.begin() + rowBytes * y))
                << "row " << y;
        }
    }
}

TEST(PngWriter, FlatPicturesCompress) {
    Picture p = Make(300, 200, 0);
    // 300 × 200 × 3 = 180000 bytes of grey must come out under 3600 bytes of file.
    EXPECT_LT(Png::Encode(p).size(), p.rgb.size() / 50);
}

TEST(PngWriter, ChecksumsGiveTheirKnownValues) {
    const std::string iend = "IEND", wiki = "Wikipedia";
    auto bytes = [](const std::string& s) {
        return reinterpret_cast<const unsigned char*>(s.data());
    };
    // IEND has no data, so its CRC is over the four type bytes alone; this is the CRC every PNG
    // file ends with.
    EXPECT_EQ(Png::Crc32(bytes(iend), iend.size()), 0xAE426082u);
    EXPECT_EQ(Png::Adler32(bytes(wiki), wiki.size()), 0x11E60398u);
    // Adler-32 starts from 1, so no bytes at all give 1, even with a null pointer.
    EXPECT_EQ(Png::Adler32(nullptr, 0), 1u);
}

TEST(PngWriter, APictureWhosePixelsDoNotMatchItsSizeIsRefused) {
    Picture p = Make(4, 4, 0);
    // A 4 × 4 picture needs 48 bytes of RGB; dropping one leaves 47, so the sizes disagree.
    p.rgb.pop_back();
    EXPECT_TRUE(Png::Encode(p).empty());
    std::string error;
    // Write gives the same refusal as false, with the reason put into error.
    EXPECT_FALSE(Png::Write("never-written.png", p, error));
    EXPECT_NE(error.find("does not match"), std::string::npos) << error;
    Picture empty;
    // A default-built Picture is refused in the same way as a mismatched one.
    EXPECT_TRUE(Png::Encode(empty).empty());
}

}  // namespace

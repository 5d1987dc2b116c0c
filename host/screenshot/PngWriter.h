// PNG files of screen pictures: 8-bit RGB, compressed with deflate (LZ77 and
// the fixed Huffman codes), which keeps the flat areas of dialogs small
// without a compression library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture: rows top to bottom, three bytes (red, green, blue) per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

namespace Png {

// CRC-32 (polynomial 0xEDB88320) of bytes, as PNG chunks carry it.
uint32_t Crc32(const unsigned char* data, size_t size, uint32_t crc = 0);
// Adler-32 of bytes, as a zlib stream ends with it.
uint32_t Adler32(const unsigned char* data, size_t size);
// A zlib stream (RFC 1950) of data: one deflate block with the fixed codes.
std::vector<unsigned char> ZlibCompress(const std::vector<unsigned char>& data);

// The PNG file of picture; empty when its size and pixels do not agree.
std::vector<unsigned char> Encode(const Picture& picture);
// Writes the PNG file of picture to path (complete or not at all); false
// after setting error.
bool Write(const std::string& path, const Picture& picture, std::string& error);

}  // namespace Png

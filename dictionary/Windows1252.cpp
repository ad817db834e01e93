/*
 * Converts between Windows-1252 bytes and Unicode code points. Only the bytes 0x80..0x9F differ
 * from their own code points, and they go through the 32-entry table: the byte-to-code-point
 * lookup indexes it and the reverse lookup searches it. The UTF-8 conversion decodes each byte
 * through the same lookup and then encodes the result.
 */
#include "dictionary/Windows1252.h"

#include <cstdint>

namespace lexoba {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes Windows-1252 leaves undefined map to
// themselves, as the platform's decoders do.
constexpr std::uint16_t Plage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t CaractereWindows1252(unsigned char octet) {
    return (octet >= 0x80 && octet < 0xA0) ? Plage80[octet - 0x80] : octet;
}

int OctetWindows1252(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<int>(caractere);
    // Linear search of the 32 entries. U+0081 is found at index 1 and gives 0x81, and U+20AC gives
    // 0x80.
    for (int i = 0; i < 32; ++i)
        if (Plage80[i] == caractere) return 0x80 + i;
    return -1;
}

std::string Utf8DepuisWindows1252(std::string_view octets) {
    std::string s;
    s.reserve(octets.size());
    for (unsigned char c : octets) {
        const std::uint32_t u = CaractereWindows1252(c);
        if (u < 0x80) {
            s += static_cast<char>(u);
        } else if (u < 0x800) {
            s += static_cast<char>(0xC0 | (u >> 6));
            s += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (u >> 12));
            s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return s;
}

}  // namespace lexoba

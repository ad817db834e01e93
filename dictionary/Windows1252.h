#pragma once

#include <string>
#include <string_view>

namespace lexoba {

// Words and names are Windows-1252 bytes; messages are UTF-8.
std::string Utf8DepuisWindows1252(std::string_view octets);

// The Unicode code point of a byte; the five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same number.
char32_t CaractereWindows1252(unsigned char octet);

// The byte of a code point, or -1 when Windows-1252 has none for it.
int OctetWindows1252(char32_t caractere);

}  // namespace lexoba

#pragma once

#include <string>
#include <string_view>

namespace lexoba {

// Words and names are Windows-1252 bytes; messages are UTF-8.
std::string Utf8DepuisWindows1252(std::string_view octets);

}  // namespace lexoba

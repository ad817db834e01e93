#pragma once

#include <QString>
#include <string>

namespace lexoba::ui {

// Names and words are kept as Windows-1252 bytes; the window shows and edits them as QString.

// True when the character has a printable place in Windows-1252.
bool EncodableWindows1252(QChar c);

// The bytes of a text of the edits (all of its characters are encodable).
std::string VersWindows1252(const QString& texte);

// The text of Windows-1252 bytes.
QString DepuisWindows1252(const std::string& octets);

}  // namespace lexoba::ui

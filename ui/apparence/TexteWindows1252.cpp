#include "ui/apparence/TexteWindows1252.h"

#include <QSet>

#include "dictionary/Windows1252.h"

// The dictionary's own table, not QStringDecoder: without ICU (the Windows build) Qt has no
// Windows-1252 codec.

namespace lexoba::ui {

namespace {

// Every printable character of Windows-1252.
const QSet<char32_t>& CaracteresWindows1252() {
    static const QSet<char32_t> jeu = [] {
        QSet<char32_t> s;
        for (int b = 0x20; b <= 0xFF; ++b) {
            const char32_t c = CaractereWindows1252(static_cast<unsigned char>(b));
            if (QChar::category(c) != QChar::Other_Control) s.insert(c);
        }
        return s;
    }();
    return jeu;
}

}  // namespace

bool EncodableWindows1252(QChar c) { return CaracteresWindows1252().contains(c.unicode()); }

std::string VersWindows1252(const QString& texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    // A character without a byte (never in an edit, which refuses them) becomes '?'.
    for (const char32_t c : texte.toUcs4()) {
        const int o = OctetWindows1252(c);
        octets += static_cast<char>(o < 0 ? '?' : o);
    }
    return octets;
}

QString DepuisWindows1252(const std::string& octets) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(octets.size()));
    for (const unsigned char o : octets)
        texte += QChar(static_cast<char16_t>(CaractereWindows1252(o)));
    return texte;
}

}  // namespace lexoba::ui

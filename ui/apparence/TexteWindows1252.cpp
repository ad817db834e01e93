#include "ui/apparence/TexteWindows1252.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace lexoba::ui {

namespace {

// Every printable character of Windows-1252, decoded by the same codec that encodes.
const QSet<char16_t>& CaracteresWindows1252() {
    static const QSet<char16_t> jeu = [] {
        QSet<char16_t> s;
        QByteArray octets;
        for (int b = 0x20; b <= 0xFF; ++b) octets.append(static_cast<char>(b));
        QStringDecoder decodeur("windows-1252");
        const QString texte = decodeur(octets);
        for (QChar c : texte)
            if (c.category() != QChar::Other_Control && c != QChar::ReplacementCharacter)
                s.insert(c.unicode());
        return s;
    }();
    return jeu;
}

}  // namespace

bool EncodableWindows1252(QChar c) { return CaracteresWindows1252().contains(c.unicode()); }

std::string VersWindows1252(const QString& texte) {
    QStringEncoder encodeur("windows-1252");
    const QByteArray octets = encodeur(texte);
    return octets.toStdString();
}

QString DepuisWindows1252(const std::string& octets) {
    QStringDecoder decodeur("windows-1252");
    return decodeur.decode(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
}

}  // namespace lexoba::ui

/*
 * Keeps edit text to the printable characters of Windows-1252 and converts it to those bytes. A
 * set of those characters, built once, answers EncodableWindows1252, which the upper-case
 * validator checks for each character. VersWindows1252 encodes with the same codec name.
 * MessageLexoba shows the program's one-button message box.
 */
#include "ui/Saisie.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Every printable character of Windows-1252, decoded by the same codec that encodes.
const QSet<char16_t>& CaracteresWindows1252() {
    // Built on first use by decoding every byte from 0x20 to 0xFF. Control characters and the
    // replacement character are dropped, so bytes the codec leaves undefined do not count as
    // encodable.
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

QValidator::State ValidateurMajuscules::validate(QString& texte, int& /*position*/) const {
    for (QChar& c : texte) {
        if (!EncodableWindows1252(c)) return Invalid;
        const QChar majuscule = c.toUpper();
        // A character whose upper case cannot be stored keeps its own form instead of making the
        // text invalid.
        if (EncodableWindows1252(majuscule)) c = majuscule;
    }
    // Intermediate is never returned. Text is either Acceptable as converted, or Invalid, which
    // makes the edit refuse the change.
    return Acceptable;
}

void PreparerSaisieMajuscules(QLineEdit* saisie, int maxLongueur) {
    saisie->setValidator(new ValidateurMajuscules(saisie));
    // Zero or a negative length leaves the edit's own maximum.
    if (maxLongueur > 0) saisie->setMaxLength(maxLongueur);
}

void MessageLexoba(QWidget* parent, const QString& texte) {
    QString lignes = texte;
    lignes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("LEXOBA98"), lignes, QMessageBox::Ok,
                      parent);
    boite.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    boite.exec();
}

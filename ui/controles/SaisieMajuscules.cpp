#include "ui/controles/SaisieMajuscules.h"

#include <QLineEdit>

#include "game/Clavier.h"
#include "ui/apparence/TexteWindows1252.h"

namespace lexoba::ui {

QValidator::State ValidateurMajuscules::validate(QString& texte, int& /*position*/) const {
    for (QChar& c : texte) {
        if (!EncodableWindows1252(c)) return Invalid;
        const QChar majuscule = c.toUpper();
        if (EncodableWindows1252(majuscule)) c = majuscule;
    }
    return Acceptable;
}

QValidator::State ValidateurMot::validate(QString& texte, int& position) const {
    const QList<uint> ucs4 = texte.toUcs4();
    const std::u32string avant(ucs4.begin(), ucs4.end());
    QString plie;
    int nouvellePosition = 0;
    int unites = 0;  // UTF-16 units of `texte` gone through
    for (const char32_t c : avant) {
        const std::u32string p = lexoba::PlierMot(std::u32string_view(&c, 1));
        for (const char32_t d : p) {
            const QString q = QString::fromUcs4(&d, 1);
            if (!EncodableWindows1252(q.front())) return Invalid;
            const QChar majuscule = q.front().toUpper();
            plie += EncodableWindows1252(majuscule) ? majuscule : q.front();
        }
        unites += c > 0xFFFF ? 2 : 1;
        if (unites <= position) nouvellePosition = static_cast<int>(plie.size());
    }
    texte = plie;
    position = nouvellePosition;
    return Acceptable;
}

void PreparerSaisieMajuscules(QLineEdit* saisie, int maxLongueur) {
    saisie->setValidator(new ValidateurMajuscules(saisie));
    if (maxLongueur > 0) saisie->setMaxLength(maxLongueur);
}

}  // namespace lexoba::ui

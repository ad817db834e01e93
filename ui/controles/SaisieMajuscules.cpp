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

namespace {

// Whether a character is a combining mark (an accent typed after its letter).
bool Marque(char32_t c) {
    const QChar::Category k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
           k == QChar::Mark_Enclosing;
}

// A character folded as a word of the dictionary is: PlierMot, then the compatibility
// decomposition for what it leaves (ligatures, letters with marks it does not know), marks
// dropped; upper case where Windows-1252 keeps it. False when something cannot be stored.
bool PlierCaractere(char32_t c, QString& plie) {
    const auto ajouter = [&plie](const std::u32string& p) {
        QString morceau;
        for (const char32_t d : p) {
            const QString q = QString::fromUcs4(&d, 1);
            if (q.size() != 1 || !EncodableWindows1252(q.front())) return false;
            const QChar majuscule = q.front().toUpper();
            morceau += EncodableWindows1252(majuscule) ? majuscule : q.front();
        }
        plie += morceau;
        return true;
    };
    if (ajouter(lexoba::PlierMot(std::u32string_view(&c, 1)))) return true;
    const QList<uint> decompose =
        QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
    std::u32string base;
    for (const uint d : decompose)
        if (!Marque(d)) base += static_cast<char32_t>(d);
    return !base.empty() && ajouter(lexoba::PlierMot(base));
}

}  // namespace

QValidator::State ValidateurMot::validate(QString& texte, int& position) const {
    const QList<uint> ucs4 = texte.toUcs4();
    QString plie;
    int nouvellePosition = 0;
    int unites = 0;  // UTF-16 units of `texte` gone through
    bool apresLettre = false;
    for (const uint u : ucs4) {
        const auto c = static_cast<char32_t>(u);
        if (Marque(c) && apresLettre) {
            // The accent folds away with its letter, as é becomes E.
        } else if (!PlierCaractere(c, plie)) {
            Q_EMIT CaractereRefuse(QString::fromUcs4(&c, 1));
            return Invalid;
        } else {
            apresLettre = QChar::isLetter(c);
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

/*
 * Makes line edits hold only upper case in Windows-1252. Each character must pass
 * EncodableWindows1252 and is replaced by its upper case when that passes too. The installer hands
 * the validator to the edit, with an optional length limit.
 */
#include "ui/SaisieMajuscules.h"

#include <QLineEdit>

#include "ui/TexteWindows1252.h"

namespace lexoba::ui {

QValidator::State ValidateurMajuscules::validate(QString& texte, int& /*position*/) const {
    for (QChar& c : texte) {
        if (!EncodableWindows1252(c)) return Invalid;
        const QChar majuscule = c.toUpper();
        if (EncodableWindows1252(majuscule)) c = majuscule;
    }
    return Acceptable;
}

void PreparerSaisieMajuscules(QLineEdit* saisie, int maxLongueur) {
    // The validator is a child of the edit, so it is deleted with it.
    saisie->setValidator(new ValidateurMajuscules(saisie));
    if (maxLongueur > 0) saisie->setMaxLength(maxLongueur);
}

}  // namespace lexoba::ui

#pragma once

#include <QValidator>

class QLineEdit;

namespace lexoba::ui {

// The name and word edits hold upper case only, and only characters that Windows-1252 can
// store, since names and words are kept as Windows-1252 bytes.
class ValidateurMajuscules : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    // Turns letters into upper case where it keeps them in Windows-1252 (é → É, œ → Œ, but
    // ß and µ stay); refuses the whole change when a character cannot be stored.
    State validate(QString& texte, int& position) const override;
};

// The edit of a word to add: letters folded to A-Z as they are typed (é → E, œ → OE, the
// ligature ﬁ → FI, e and a combining accent → E), so that the player sees the word that will be
// stored; other characters stay, for the editor to refuse with its message. A character that
// folds to nothing Windows-1252 can store is not taken, and CaractereRefuse tells which, so that
// no keystroke is lost without a word.
class ValidateurMot : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& texte, int& position) const override;

Q_SIGNALS:
    void CaractereRefuse(const QString& caractere) const;
};

// Makes an edit upper-case and Windows-1252 only; maxLongueur 0 leaves its length free.
void PreparerSaisieMajuscules(QLineEdit* saisie, int maxLongueur = 0);

}  // namespace lexoba::ui

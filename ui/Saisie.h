#pragma once

#include <QString>
#include <QValidator>
#include <string>

class QLineEdit;
class QWidget;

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

// True when the character has a printable place in Windows-1252.
bool EncodableWindows1252(QChar c);

// The bytes of a text of the edits (all of its characters are encodable).
std::string VersWindows1252(const QString& texte);

// Makes an edit upper-case and Windows-1252 only; maxLongueur 0 leaves its length free.
void PreparerSaisieMajuscules(QLineEdit* saisie, int maxLongueur = 0);

// The program's message box: title "LEXOBA98", one button "OK", "\r" shown as a line break.
void MessageLexoba(QWidget* parent, const QString& texte);

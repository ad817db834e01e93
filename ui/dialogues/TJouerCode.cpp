/*
 * Asks for a game code in a fixed-size dialog and returns it parsed. Demander clears any previous
 * code, fills and selects the field, and runs the dialog modally. Pressing "Jouer" parses the text
 * with LireCode. Only a successful parse stores code_ and accepts, so a code comes back only when
 * the dialog ends Accepted. "Annuler" rejects, and Demander then returns nothing.
 */
#include "ui/dialogues/TJouerCode.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "ui/apparence/Apparence.h"

namespace lexoba::ui {

TJouerCode::TJouerCode(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("JouerCode"));
    setWindowTitle(QStringLiteral("Jouer un code"));
    setFixedSize(380, 150);
    Fond(this, Sarcelle);

    auto* label = Libelle(this, QStringLiteral("LabCodeDemande"),
                          QStringLiteral("Code de la partie (9 caractères) :"), {16, 14},
                          Police(Tnr, 19, false, true), Noir);
    saisieCode_ = Nomme(new QLineEdit(this), QStringLiteral("SaisieCode"));
    saisieCode_->setGeometry(16, 44, 348, 31);
    saisieCode_->setFont(Police(Tnr, 21, true));
    // The field takes up to 40 characters, more than the 11 of the dashed form. Whether the text
    // is a valid code is decided by LireCode, not by this limit.
    saisieCode_->setMaxLength(40);
    Couleurs(saisieCode_, Jaune, Marine);
    saisieCode_->setPlaceholderText(QStringLiteral("ABC-DEF-GHJ"));
    // The example in light grey, readable on the navy field.
    QPalette palette = saisieCode_->palette();
    // Only the placeholder colour is changed, and the rest of the palette is kept.
    palette.setColor(QPalette::PlaceholderText, QColor(170, 170, 200));
    saisieCode_->setPalette(palette);
    label->setBuddy(saisieCode_);
    saisieCode_->setAccessibleName(QStringLiteral("Code de la partie"));
    Libelle(this, QStringLiteral("LabCodeAide"),
            QStringLiteral("Majuscules ou minuscules, avec ou sans tirets."), {16, 80},
            Police(Tnr, 15), Blanc);

    auto* jouer = Nomme(
        new QPushButton(Icone(QStringLiteral("valider"), true), QStringLiteral("Jouer"), this),
        QStringLiteral("BtJouer"));
    jouer->setGeometry(70, 112, 105, 27);
    jouer->setFont(Police(Tnr, 19));
    Couleurs(jouer, Vert);
    jouer->setDefault(true);
    auto* annuler = Nomme(
        new QPushButton(Icone(QStringLiteral("annuler"), true), QStringLiteral("Annuler"), this),
        QStringLiteral("BtAnnuler"));
    annuler->setGeometry(205, 112, 105, 27);
    annuler->setFont(Police(Tnr, 19));
    Couleurs(annuler, Rouge);
    connect(jouer, &QPushButton::clicked, this, &TJouerCode::BtJouerClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<lexoba::CodePartie> TJouerCode::Demander(const QString& texte) {
    // code_ is set only by a successful "Jouer" during this showing.
    code_.reset();
    saisieCode_->setText(texte);
    // Selecting the text means typing replaces the prefilled text.
    saisieCode_->selectAll();
    saisieCode_->setFocus();
    return exec() == QDialog::Accepted ? code_ : std::nullopt;
}

void TJouerCode::BtJouerClick() {
    const auto lu = lexoba::LireCode(saisieCode_->text().toStdString());
    // A code that cannot be read shows its message and keeps the dialog open. The text is selected
    // again, so the player can retype it over.
    if (const auto* erreur = std::get_if<lexoba::ErreurCode>(&lu)) {
        MessageLexoba(this, QString::fromStdString(erreur->message));
        saisieCode_->setFocus();
        saisieCode_->selectAll();
        return;
    }
    // This is reached only when the result is not an ErreurCode.
    code_ = std::get<lexoba::CodePartie>(lu);
    accept();
}

}  // namespace lexoba::ui

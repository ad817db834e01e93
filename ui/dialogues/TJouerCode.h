#pragma once

#include <QDialog>
#include <optional>

#include "game/CodePartie.h"

class QLineEdit;

namespace lexoba::ui {

// "Jouer un code": asks for a game's code. A code that cannot be read gets its message and the
// dialog stays open with the text selected; "Annuler" starts nothing.
class TJouerCode : public QDialog {
    Q_OBJECT
public:
    explicit TJouerCode(QWidget* parent = nullptr);

    // Shown modally; the code read, or nothing when cancelled. `texte` fills the field first.
    std::optional<lexoba::CodePartie> Demander(const QString& texte = QString());

private:
    void BtJouerClick();

    QLineEdit* saisieCode_ = nullptr;
    std::optional<lexoba::CodePartie> code_;
};

}  // namespace lexoba::ui

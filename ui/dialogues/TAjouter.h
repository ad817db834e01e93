#pragma once

#include <QDialog>
#include <functional>

#include "dictionary/Dictionnaire.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lexoba::ui {

// The dictionary editor: adds one word with a level, or removes one. Created once, shown
// modally, hidden in between so that the chosen level stays. The store is changed at once;
// the operation itself is lexoba::EditionDico.
class TAjouter : public QDialog {
    Q_OBJECT
public:
    explicit TAjouter(lexoba::Dictionnaire& dico, QWidget* parent = nullptr);

    // Called after each change to the store (an addition or a removal), before its message:
    // the window saves the dictionary there.
    void ApresChangement(std::function<void()> f) { apresChangement_ = std::move(f); }

    // "Annulation" and Escape alike empty both edits before closing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void BtValidationClick();
    void BtAnnulationClick();
    void BitBtn1Click();

    lexoba::Dictionnaire& dico_;
    std::function<void()> apresChangement_;
    bool refusAnnonce_ = false;  // a refused character's message is waiting to be shown

    QFrame* panel1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* saisieAjout_ = nullptr;
    QGroupBox* groupeNiveau_ = nullptr;
    QButtonGroup* niveaux_ = nullptr;  // ids 0 Facile, 1 Normal, 2 Difficile
    QFrame* panel2_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* saisieSup_ = nullptr;
    QFrame* panel3_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* btValidation_ = nullptr;
    QPushButton* btAnnulation_ = nullptr;
};

}  // namespace lexoba::ui

#pragma once

#include <QDialog>

#include "dictionary/Dictionnaire.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dictionary editor: adds one word with a level, or removes one. Created once, shown
// modally, hidden in between so that the chosen level stays. The store is changed at once;
// the operation itself is lexoba::EditionDico.
class TAjouter : public QDialog {
    Q_OBJECT
public:
    explicit TAjouter(lexoba::Dictionnaire& dico, QWidget* parent = nullptr);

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

    QFrame* Panel1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* Saisie_Ajout_ = nullptr;
    QGroupBox* GroupeNiveau_ = nullptr;
    QButtonGroup* niveaux_ = nullptr;  // ids 0 Facile, 1 Normal, 2 Difficile
    QFrame* Panel2_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLineEdit* Saisie_Sup_ = nullptr;
    QFrame* Panel3_ = nullptr;
    QPlainTextEdit* Memo1_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* BtValidation_ = nullptr;
    QPushButton* BtAnnulation_ = nullptr;
};

#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <optional>

#include "game/Ecran.h"
#include "game/NomsJoueurs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lexoba::ui {

// The players dialog: created once, shown modally at every new game, hidden in between so that
// its fields keep what was typed and chosen. The name rules are lexoba::NomsOK and its
// neighbours; the dialog shows what they decide.
class TSaisieNoms : public QDialog {
    Q_OBJECT
public:
    // The result of "Abandon", as the dialog's result code.
    static constexpr int Abandon = 3;

    explicit TSaisieNoms(QWidget* parent = nullptr);

    // Shows the dialog modally and reads back the names, the points and whether the statistics
    // are to be reset. With a code, the points are the code's, shown as fixed with the code; the
    // choice made before comes back at the next showing without one.
    lexoba::ChoixJoueurs Saisir(const std::optional<lexoba::CodePartie>& code = std::nullopt);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void CheckSeulClick(bool coche);
    void SaisieJ1Exit();
    void SaisieJ1KeyUp(int touche);
    void SaisieJ2KeyUp(int touche);
    void BtOKClick();
    // The fields as the name rules take them, and what the rules decided, shown and done.
    lexoba::ChampsNoms Champs() const;
    void Appliquer(const lexoba::ReponseNoms& r);

    QLabel* label1_ = nullptr;
    QLineEdit* saisieJ1_ = nullptr;
    QCheckBox* checkSeul_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* saisieJ2_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* comboPoints_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* labCode_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;

    bool premierAffichage_ = true;
    // Keys pressed in the name field that has the focus, so that a release counts as typing
    // there only when its press did too.
    QSet<int> enfoncees_;
    lexoba::ChampsNoms ouverture_;  // the fields as they were when the dialog last opened
    // Set by any press of OK with a changed name during the current showing.
    bool statistiquesAZero_ = false;
};

}  // namespace lexoba::ui

#pragma once

#include <functional>

#include "game/Evenements.h"
#include "ui/apparence/Echelle.h"

class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;

namespace lexoba {
class Partie;
struct EtatPartie;
}  // namespace lexoba

namespace lexoba::ui {

// The main window's two bars: the toolbar at the top (new game, the levels, the editor, the
// sound, the scores, the help, the level's name and "Quitter", then a code's game and the day's)
// and the status bar at the bottom, which shows the game's code.
// The toolbar's buttons call the game, or the window for what is its own.
class Barres {
public:
    // What the window does for the toolbar's buttons that are not the game's.
    struct Actions {
        std::function<void()> ajout;
        std::function<void()> aide;
        std::function<void()> quitter;
        std::function<void()> jouerCode;
        std::function<void()> tirageDuJour;
        std::function<void()> copierResultat;
        std::function<void()> comparer;
    };
    // A toolbar button, as a key presses it.
    enum class Outil {
        Nouvelle,
        Facile,
        Normal,
        Difficile,
        Ajout,
        Son,
        Score,
        Aide,
        Code,
        Jour,
        Copier,
        Comparer
    };

    Barres(lexoba::Partie& partie, QWidget* fenetre, Actions actions);

    // Enabled while the game takes clicks; the sound button that shows; the level's name: all
    // of them once at start, then each when its event comes.
    void Montrer(const lexoba::EtatPartie& e);
    void Suivre(const lexoba::Evenement& evenement, const lexoba::EtatPartie& e);
    void MontrerCommandes(const lexoba::EtatPartie& e);
    // A click on that button (on the sound button that shows).
    void Cliquer(Outil outil);

    // Every control at scale k (fonts, sizes, places); then the bars across a window of this
    // width and height.
    void ChangerEchelle(double k) { echelle_.Appliquer(k); }
    void Placer(QSize fenetre, double k);

    // The status bar, where the announcer's voices sit.
    QWidget* BarreEtat() const;

private:
    void CreerBarreOutils(QWidget* fenetre);
    void CreerBarreEtat(QWidget* fenetre);
    void MontrerSon(const lexoba::EtatPartie& e);
    void MontrerNiveau(const lexoba::EtatPartie& e);
    void MontrerCode(const lexoba::EtatPartie& e);

    lexoba::Partie& partie_;
    Actions actions_;
    Echelle echelle_;  // the toolbar and the status bar at scale 1

    QFrame* panel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QToolButton* btNouvelle_ = nullptr;
    QToolButton* btFacile_ = nullptr;
    QToolButton* btNormal_ = nullptr;
    QToolButton* btDifficile_ = nullptr;
    QToolButton* btAjout_ = nullptr;
    QToolButton* btSon_ = nullptr;
    QToolButton* btPasSon_ = nullptr;
    QToolButton* btScore_ = nullptr;
    QToolButton* btAide_ = nullptr;
    QLabel* labNiveau_ = nullptr;
    QPushButton* btQuitter_ = nullptr;
    QToolButton* btCode_ = nullptr;
    QToolButton* btJour_ = nullptr;
    QToolButton* btCopier_ = nullptr;
    QToolButton* btComparer_ = nullptr;
    QLabel* labCode_ = nullptr;
};

}  // namespace lexoba::ui

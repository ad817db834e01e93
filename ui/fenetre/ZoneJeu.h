#pragma once

#include <QWidget>
#include <array>

#include "game/Evenements.h"
#include "game/Regles.h"
#include "ui/apparence/Echelle.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace lexoba {
class Partie;
struct EtatPartie;
}  // namespace lexoba

namespace lexoba::ui {

class Etiquette;
class Sablier;

// The game area: every control of the main window below the toolbar (the letter board, the
// composition, the word grid, the scores, the hourglass and the turn length), placed from the
// window's top-left corner as the layout gives them. It follows the game's events, each control
// changed by the events that concern it, and forwards its clicks to the game; the window around
// it keeps the toolbar, the status bar and the review.
class ZoneJeu : public QWidget {
    Q_OBJECT
public:
    ZoneJeu(lexoba::Partie& partie, QWidget* parent);

    // The area's size at scale 1: the controls reach x = 635 and y = 443.
    static constexpr QSize TailleBase{640, 450};

    // Every control's place, size, font, frame and picture times k; the names are fitted to
    // their room again at the next refresh.
    void ChangerEchelle(double k);
    double K() const { return echelle_.K(); }

    // Every control as the game's state shows it, once at start.
    void Montrer(const lexoba::EtatPartie& e);
    // What the event changed, and nothing else.
    void Suivre(const lexoba::Evenement& evenement, const lexoba::EtatPartie& e);
    // The enabled controls.
    void MontrerCommandes(const lexoba::EtatPartie& e);
    // The names fitted again to their room at the current scale.
    void AjusterNoms();

    // One part of the area each, from the game's state or the event's figures.
    void MontrerLettre(int i, const lexoba::EtatPartie& e);
    void MontrerPlateau(const lexoba::EtatPartie& e);
    void MontrerSuperBonus(const lexoba::EtatPartie& e);
    void MontrerComposition(const lexoba::EtatPartie& e);
    void MontrerLigne(int k, const lexoba::EtatPartie& e);
    void MontrerJoueurs(const lexoba::ev::Joueurs& x, const lexoba::EtatPartie& e);
    void MontrerSecondes(int secondes, int image, int duree);
    void MontrerDuree(int duree);

    // The keys' actions, each acting as the matching mouse action when that would act.
    void PrendreLettre(int i);
    void RendreLettre();
    void Valider();
    void AuSuivant();
    void FinirTour();
    // The turn-length bar one step up (1) or down (-1), as its arrow keys move it.
    void ChangerDuree(int sens);

    // Navy behind the turn-length bar, set by the start-up steps.
    void ColorerDureeReflexion();

private:
    // One builder per part of the area.
    void CreerPlateau();
    void CreerComposition();
    void CreerGrille();
    void CreerScores();
    void CreerSablier();
    void CreerDureeReflexion();

    lexoba::Partie& partie_;
    Echelle echelle_;  // the places of the layout, at scale 1

    QFrame* panelTirage_ = nullptr;
    QLabel* labSuper_ = nullptr;
    std::array<Etiquette*, lexoba::NbLettres + 1> lettres_{};
    QFrame* panelMot_ = nullptr;
    Etiquette* labComposition_ = nullptr;
    QPushButton* btValidation_ = nullptr;
    QLabel* joueurActif_ = nullptr;
    QPushButton* btSuivant_ = nullptr;
    QFrame* panelMots_ = nullptr;
    std::array<Etiquette*, lexoba::NbLignes + 1> labMots_{};
    std::array<QLabel*, lexoba::NbLignes + 1> labBonus_{};
    QFrame* panelScores_ = nullptr;
    QLabel* nomJoueur1_ = nullptr;
    QLabel* nomJoueur2_ = nullptr;
    QLineEdit* totalJoueur1_ = nullptr;
    QLineEdit* totalJoueur2_ = nullptr;
    QFrame* panelFilm_ = nullptr;
    Sablier* imaSablier_ = nullptr;
    Etiquette* labTempo_ = nullptr;
    QSlider* dureeReflexion_ = nullptr;
};

}  // namespace lexoba::ui

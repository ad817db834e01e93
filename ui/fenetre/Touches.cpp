#include "ui/fenetre/Touches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <utility>

#include "game/Annonces.h"
#include "game/Partie.h"
#include "ui/fenetre/Barres.h"
#include "ui/fenetre/ZoneJeu.h"

namespace lexoba::ui {

Touches::Touches(lexoba::Partie& partie, QWidget* fenetre, ZoneJeu& zone, Barres& barres,
                 Actions actions)
    : partie_(partie), zone_(zone), barres_(barres), actions_(std::move(actions)) {
    // Wherever the focus is in the window; letters come through keyPressEvent. Enter presses the
    // default button "Validation" (or "Au Suivant..." between turns).
    const std::pair<QKeySequence, lexoba::Touche> raccourcis[] = {
        {QKeySequence(Qt::Key_Return), lexoba::Touche::Entree},
        {QKeySequence(Qt::Key_Enter), lexoba::Touche::Entree},
        {QKeySequence(Qt::CTRL | Qt::Key_Return), lexoba::Touche::FinDeTour},
        {QKeySequence(Qt::CTRL | Qt::Key_Enter), lexoba::Touche::FinDeTour},
        {QKeySequence(Qt::Key_Backspace), lexoba::Touche::Retour},
        {QKeySequence(QKeySequence::HelpContents), lexoba::Touche::Aide},  // F1, as "?" does
        {QKeySequence(Qt::CTRL | Qt::Key_N), lexoba::Touche::NouvellePartie},
        {QKeySequence(Qt::CTRL | Qt::Key_1), lexoba::Touche::Facile},
        {QKeySequence(Qt::CTRL | Qt::Key_2), lexoba::Touche::Normal},
        {QKeySequence(Qt::CTRL | Qt::Key_3), lexoba::Touche::Difficile},
        {QKeySequence(Qt::CTRL | Qt::Key_S), lexoba::Touche::Son},
        {QKeySequence(Qt::CTRL | Qt::Key_T), lexoba::Touche::Statistiques},
        {QKeySequence(Qt::CTRL | Qt::Key_D), lexoba::Touche::Editeur},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), lexoba::Touche::DureePlus},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), lexoba::Touche::DureeMoins},
        {QKeySequence(Qt::Key_F2), lexoba::Touche::DireLettres},
        {QKeySequence(Qt::Key_F3), lexoba::Touche::DireMots},
        {QKeySequence(Qt::Key_F4), lexoba::Touche::DireTempsScores},
        {QKeySequence(Qt::Key_F5), lexoba::Touche::DireBilan},
    };
    for (const auto& [sequence, touche] : raccourcis) {
        auto* r = new QShortcut(sequence, fenetre);
        QObject::connect(r, &QShortcut::activated, fenetre, [this, t = touche] { Clavier(t); });
    }

    // The window's scale, at any time: Ctrl+0 switches between the layout's own size and the
    // size that fills the window; Ctrl+plus (Ctrl+= where the plus needs Shift, or the keypad's)
    // and Ctrl+minus step it by 1/8 within what the window holds. A key of the keypad reaches
    // the shortcut of the same key without it.
    const std::pair<QKeySequence, int> echelles[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1},
    };
    for (const auto& [sequence, pas] : echelles) {
        auto* r = new QShortcut(sequence, fenetre);
        QObject::connect(r, &QShortcut::activated, fenetre, [this, p = pas] {
            if (p == 0)
                actions_.basculerEchelle();
            else
                actions_.echelle(p);
        });
    }
}

bool Touches::Lettre(QKeyEvent* ev) {
    const QString texte = ev->text();
    const auto modificateurs = ev->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const char lettre = modificateurs == Qt::NoModifier && texte.size() == 1
                            ? lexoba::LettreTapee(texte.front().unicode())
                            : 0;
    if (lettre == 0) return false;
    ev->accept();
    Clavier(lexoba::Touche::Lettre, lettre);
    return true;
}

void Touches::Clavier(lexoba::Touche touche, char lettre) {
    using lexoba::ActionClavier;
    const bool modale = QApplication::activeModalWidget() != nullptr;
    const ActionClavier action = lexoba::ActionTouche(partie_.Etat(), modale, touche, lettre);
    switch (action) {
        case ActionClavier::Aucune:
            break;
        case ActionClavier::PrendreLettre:
            // As a click on that letter.
            zone_.PrendreLettre(lexoba::PositionTapee(partie_.Etat(), lettre));
            break;
        case ActionClavier::RendreLettre:
            zone_.RendreLettre();
            break;
        case ActionClavier::Valider:
            zone_.Valider();
            break;
        case ActionClavier::AuSuivant:
            zone_.AuSuivant();
            break;
        case ActionClavier::FinirTour:
            zone_.FinirTour();
            break;
        case ActionClavier::OuvrirAide:
            barres_.Cliquer(Barres::Outil::Aide);
            break;
        case ActionClavier::NouvellePartie:
            barres_.Cliquer(Barres::Outil::Nouvelle);
            break;
        case ActionClavier::LettreAbsente:
            partie_.LettreAbsente(lettre);
            break;
        case ActionClavier::NiveauFacile:
            barres_.Cliquer(Barres::Outil::Facile);
            actions_.annoncer(partie_.Etat().LabNiveau);
            break;
        case ActionClavier::NiveauNormal:
            barres_.Cliquer(Barres::Outil::Normal);
            actions_.annoncer(partie_.Etat().LabNiveau);
            break;
        case ActionClavier::NiveauDifficile:
            barres_.Cliquer(Barres::Outil::Difficile);
            actions_.annoncer(partie_.Etat().LabNiveau);
            break;
        case ActionClavier::BasculerSon:
            barres_.Cliquer(Barres::Outil::Son);
            actions_.annoncer(partie_.Etat().BtSonVisible ? "Son mis" : "Son coupé");
            break;
        case ActionClavier::Statistiques:
            barres_.Cliquer(Barres::Outil::Score);
            break;
        case ActionClavier::Editeur:
            barres_.Cliquer(Barres::Outil::Ajout);
            break;
        case ActionClavier::DureePlus:
        case ActionClavier::DureeMoins:
            zone_.ChangerDuree(action == ActionClavier::DureePlus ? 1 : -1);
            actions_.annoncer(lexoba::TexteDuree(partie_.Etat()));
            break;
        case ActionClavier::DireLettres:
            actions_.annoncer(lexoba::TexteLettres(partie_.Etat()));
            break;
        case ActionClavier::DireMots:
            actions_.annoncer(lexoba::TexteMots(partie_.Etat()));
            break;
        case ActionClavier::DireTempsScores:
            actions_.annoncer(lexoba::TexteTempsEtScores(partie_.Etat()));
            break;
        case ActionClavier::DireBilan:
            actions_.annoncer(lexoba::TexteBilan(partie_.Etat()));
            break;
    }
}

}  // namespace lexoba::ui

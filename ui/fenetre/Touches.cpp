/*
 * Turns key presses in the main window into game actions. Touche compares the pressed key against
 * two fixed tables: game keys go through Clavier, and scale keys go straight to the window's
 * callbacks. Lettre accepts a single character typed with no modifier other than Shift or keypad
 * and passes it to Clavier as a letter. Clavier asks the game what the key means in the current
 * state and with any modal box open. It then replays that as the matching click on the game area
 * or toolbar, or hands a text to the annoncer callback.
 */
#include "ui/fenetre/Touches.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "game/Annonces.h"
#include "game/Partie.h"
#include "ui/fenetre/Barres.h"
#include "ui/fenetre/ZoneJeu.h"

namespace lexoba::ui {

// The game, area and toolbar are held by reference and must outlive this object; the actions are
// moved in.
Touches::Touches(lexoba::Partie& partie, ZoneJeu& zone, Barres& barres, Actions actions)
    : partie_(partie), zone_(zone), barres_(barres), actions_(std::move(actions)) {}

namespace {

// The window's keys, wherever the focus is in it. They come as ordinary key presses, not as
// shortcuts, which Qt would take before the key press reaches screen readers: the key is echoed
// and cuts the speech that it answers. Enter presses the default button "Validation" (or "Au
// Suivant..." between turns).
const std::pair<QKeyCombination, lexoba::Touche> Raccourcis[] = {
    {Qt::Key_Return, lexoba::Touche::Entree},
    {Qt::Key_Enter, lexoba::Touche::Entree},
    {Qt::CTRL | Qt::Key_Return, lexoba::Touche::FinDeTour},
    {Qt::CTRL | Qt::Key_Enter, lexoba::Touche::FinDeTour},
    {Qt::Key_Backspace, lexoba::Touche::Retour},
    {Qt::Key_F1, lexoba::Touche::Aide},  // as "?" does
    {Qt::CTRL | Qt::Key_N, lexoba::Touche::NouvellePartie},
    {Qt::CTRL | Qt::Key_1, lexoba::Touche::Facile},
    {Qt::CTRL | Qt::Key_2, lexoba::Touche::Normal},
    {Qt::CTRL | Qt::Key_3, lexoba::Touche::Difficile},
    {Qt::CTRL | Qt::Key_S, lexoba::Touche::Son},
    {Qt::CTRL | Qt::Key_T, lexoba::Touche::Statistiques},
    {Qt::CTRL | Qt::Key_D, lexoba::Touche::Editeur},
    {Qt::CTRL | Qt::Key_Up, lexoba::Touche::DureePlus},
    {Qt::CTRL | Qt::Key_Down, lexoba::Touche::DureeMoins},
    {Qt::Key_F2, lexoba::Touche::DireLettres},
    {Qt::Key_F3, lexoba::Touche::DireMots},
    {Qt::Key_F4, lexoba::Touche::DireTempsScores},
    {Qt::Key_F5, lexoba::Touche::DireBilan},
    {Qt::CTRL | Qt::Key_K, lexoba::Touche::JouerCode},
    {Qt::CTRL | Qt::Key_J, lexoba::Touche::TirageDuJour},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, lexoba::Touche::CopierResultat},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_V, lexoba::Touche::Comparer},
};

// The window's scale, at any time: Ctrl+0 switches between the layout's own size and the size
// that fills the window; Ctrl+plus (Ctrl+= where the plus needs Shift) and Ctrl+minus step it
// by 1/8 within what the window holds.
const std::pair<QKeyCombination, int> Echelles[] = {
    {Qt::CTRL | Qt::Key_0, 0},
    {Qt::CTRL | Qt::Key_Plus, 1},
    {Qt::CTRL | Qt::Key_Equal, 1},
    {Qt::CTRL | Qt::Key_Minus, -1},
};

}  // namespace

// Raccourcis is searched before Echelles and the first match wins; only a match accepts the event.
// Example: Ctrl+keypad Enter has modifiers Ctrl|Keypad, which become Ctrl; with Key_Enter this
// matches FinDeTour, the same as Ctrl+Return.
bool Touches::Touche(QKeyEvent* ev) {
    // A key of the keypad acts as the same key without it; a plus typed with Shift is a plus.
    Qt::KeyboardModifiers m = ev->modifiers() & ~Qt::KeypadModifier;
    // Shift is dropped only for Key_Plus, so Ctrl+Shift+plus counts as Ctrl+plus. Every other key
    // keeps Shift, which keeps Ctrl+Shift+C apart from a plain Ctrl+C.
    if (ev->key() == Qt::Key_Plus) m &= ~Qt::ShiftModifier;
    const QKeyCombination tapee(m, static_cast<Qt::Key>(ev->key()));
    for (const auto& [combinaison, touche] : Raccourcis) {
        if (combinaison != tapee) continue;
        ev->accept();
        Clavier(touche);
        return true;
    }
    for (const auto& [combinaison, pas] : Echelles) {
        if (combinaison != tapee) continue;
        ev->accept();
        // Step 0 toggles between the fitted scale and scale 1; any other step goes to the callback
        // as +1 or -1.
        pas == 0 ? actions_.basculerEchelle() : actions_.echelle(pas);
        return true;
    }
    // The event is left unaccepted here, so the caller can still hand it to the focused control.
    return false;
}

// Shift is allowed so that a capital still counts; Ctrl or Alt make it no letter. Text of any
// length but one, or a zero from LettreTapee, returns false without accepting the key.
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
    // Whether the key does anything is decided by ActionTouche from the state and the modal flag;
    // this switch only carries out the action it returns.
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
            // Clicking the button rather than calling the game directly means a disabled button
            // ignores the key.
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
            // The text is read after the click, so it gives the level the click has just set.
            actions_.annoncer(lexoba::TexteNiveau(partie_.Etat()));
            break;
        case ActionClavier::NiveauNormal:
            barres_.Cliquer(Barres::Outil::Normal);
            actions_.annoncer(lexoba::TexteNiveau(partie_.Etat()));
            break;
        case ActionClavier::NiveauDifficile:
            barres_.Cliquer(Barres::Outil::Difficile);
            actions_.annoncer(lexoba::TexteNiveau(partie_.Etat()));
            break;
        case ActionClavier::BasculerSon:
            barres_.Cliquer(Barres::Outil::Son);
            actions_.annoncer(lexoba::TexteSon(partie_.Etat()));
            break;
        case ActionClavier::Statistiques:
            barres_.Cliquer(Barres::Outil::Score);
            break;
        case ActionClavier::Editeur:
            barres_.Cliquer(Barres::Outil::Ajout);
            break;
        case ActionClavier::DureePlus:
        case ActionClavier::DureeMoins:
            // ChangerDuree moves the bar only when the game enables it. The duration is announced
            // either way, and unchanged when the bar was disabled.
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
        case ActionClavier::JouerCode:
            barres_.Cliquer(Barres::Outil::Code);
            break;
        case ActionClavier::TirageDuJour:
            barres_.Cliquer(Barres::Outil::Jour);
            break;
        case ActionClavier::CopierResultat:
            barres_.Cliquer(Barres::Outil::Copier);
            break;
        case ActionClavier::Comparer:
            barres_.Cliquer(Barres::Outil::Comparer);
            break;
    }
}

}  // namespace lexoba::ui

#pragma once

// Play from the keyboard: each key stands for one mouse action of the window, and acts exactly
// when that mouse action would act in the game's current state, never otherwise.

#include <string>
#include <string_view>

#include "game/Partie.h"

namespace lexoba {

enum class Touche {
    Lettre,          // a letter, either case, accents folded
    Retour,          // Backspace: as a double-click on the composition
    Entree,          // Enter: "Validation", or "Au Suivant..." between turns
    FinDeTour,       // Ctrl+Enter: as a double-click on the hourglass
    Aide,            // F1: as the "?" tool button
    NouvellePartie,  // Ctrl+N: as the "New" tool button
    Facile,          // Ctrl+1, Ctrl+2, Ctrl+3: as the three level buttons
    Normal,
    Difficile,
    Son,           // Ctrl+S: as the sound button shown, which cuts or brings back the sound
    Statistiques,  // Ctrl+T: as the "Score" tool button
    Editeur,       // Ctrl+D: as the dictionary editor's tool button
    DureePlus,     // Ctrl+Up, Ctrl+Down: the turn-length bar one step up or down
    DureeMoins,
    DireLettres,  // F2 to F5 ask where the game stands, whatever its state: the letters on the
    DireMots,     // board, the composition and the grid, the time and the scores, the review
    DireTempsScores,
    DireBilan,
    JouerCode,  // Ctrl+K, Ctrl+J: as the tool buttons "Jouer un code" and "Tirage du jour"
    TirageDuJour,
    CopierResultat,  // Ctrl+Shift+C, once a turn of the game has been scored
    Comparer,        // Ctrl+Shift+V: the comparison window
};

enum class ActionClavier {
    Aucune,
    PrendreLettre,  // the click on the board letter PositionTapee gives
    RendreLettre,
    Valider,
    AuSuivant,
    FinirTour,
    OuvrirAide,
    NouvellePartie,
    // A letter typed in the player's turn that the board does not show: said, nothing changes.
    LettreAbsente,
    NiveauFacile,
    NiveauNormal,
    NiveauDifficile,
    BasculerSon,
    Statistiques,
    Editeur,
    DureePlus,
    DureeMoins,
    DireLettres,
    DireMots,
    DireTempsScores,
    DireBilan,
    JouerCode,
    TirageDuJour,
    CopierResultat,
    Comparer,
};

// The letter a typed character stands for: a-z and A-Z, and the accented Latin letters folded
// to their base letter (é → E, ç → C); 0 for any other character.
char LettreTapee(char32_t caractere);

// A word as the dictionary editor takes it: each letter folded as LettreTapee folds it, Œ and Æ
// (either case) to OE and AE; any other character is left as it is.
std::u32string PlierMot(std::u32string_view texte);

// The lowest-numbered board position still showing that letter, or 0.
int PositionTapee(const EtatPartie& e, char lettre);

// What the key does now. modaleOuverte: a message or a dialog is open, and it takes the keys.
ActionClavier ActionTouche(const EtatPartie& e, bool modaleOuverte, Touche touche, char lettre = 0);

}  // namespace lexoba

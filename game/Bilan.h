#pragma once

// The review shown after every turn: the turn's words and score, the longest words its fifteen
// letters allowed in the whole store, common words first, and what the computer's rule at level
// Difficile would have made of the same letters.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "computer/Recherche.h"
#include "dictionary/Dictionnaire.h"
#include "game/Regles.h"

namespace lexoba {

inline constexpr std::size_t LignesPlusLongs = 6;

// The words the review suggests, and the length of the longest word it could suggest.
struct PlusLongs {
    std::vector<std::string> mots;
    std::size_t longueur = 0;  // 0 when the letters form no such word
};

// The longest words the free letters of the board form, common words before rare ones, so that a
// player sees first the everyday words missed. The entries of levels 0 and 1 make one group,
// those of level 2 a second, those of level 3 a third; a word of level 4 or more is never
// suggested. In rounds until LignesPlusLongs lines are filled: each group in turn gives its words
// of its greatest length, in store order; the next round, each group its words of its next length
// down.
PlusLongs PlusLongsMots(const Dictionnaire& dico, const PlateauOrdy& plateau);

// The words the computer's move plays on the whole board at level Difficile, in order.
std::vector<std::string> CoupDifficile(const Dictionnaire& dico, const PlateauOrdy& plateau);

struct BilanTour {
    bool present = false;                // false before the first turn of a game
    std::string joueur;                  // the name of the player whose turn it was (Windows-1252)
    std::string lettres;                 // the fifteen letters, in board order
    std::vector<std::string> motsJoues;  // the grid's words, in grid order
    int score = 0;
    bool superBonus = false;
    std::vector<std::string> plusLongs;
    bool plusLongTrouve = false;  // a grid word is as long as the longest word that could be shown
    std::vector<std::string> motsOrdy;
    int scoreOrdy = 0;
    bool superBonusOrdy = false;

    bool operator==(const BilanTour&) const = default;
};

// The review of a turn from the store, the fifteen letters of the board (index 1..15) and its
// grid at the end of the turn, with the letters still on the board.
// "1 point", "12 points".
std::string TextePoints(int n);
// A turn's points, and ", SUPER BONUS" when the board was emptied.
std::string TexteScore(int points, bool superBonus);
// "Score : ALICE 12" for a player alone, "Scores : ALICE 12, BOB 7" for two (UTF-8; names in
// Windows-1252).
std::string TexteScores(const std::string& nom1, int total1, const std::string& nom2, int total2);

// The board as the computer's search sees it: each position's letter, and whether it is free.
PlateauOrdy PlateauPourRecherche(const std::array<std::string, NbLettres + 1>& lettres,
                                 const std::array<bool, NbLettres + 1>& libres);

BilanTour CalculeBilan(const Dictionnaire& dico,
                       const std::array<std::string, NbLettres + 1>& lettres,
                       const std::array<std::string, NbLignes + 1>& grille, int lettresRestantes);

// The review as the lines the window shows, in UTF-8, in three parts (the turn, the longest
// words, the computer's rule); the first line of each part is its heading. Empty when there is
// no review.
std::array<std::vector<std::string>, 3> LignesBilan(const BilanTour& bilan);

}  // namespace lexoba

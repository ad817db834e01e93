#pragma once

// What a screen reader says: the short French text of each event of the game, the answers of
// the keys that ask where the game stands or change a setting, and the names of the controls
// that change with the game. UTF-8; an empty text says nothing.

#include <string>

#include "game/Evenements.h"
#include "game/Partie.h"

namespace lexoba {

// The text of an event, read against the state that follows it.
std::string TexteAnnonce(const Evenement& evenement, const EtatPartie& e);

// The letters still on the board, in board order.
std::string TexteLettres(const EtatPartie& e);
// The word being composed and the grid's words with their lines.
std::string TexteMots(const EtatPartie& e);
// The seconds left while a turn runs, the totals, whose turn it is and the level.
std::string TexteTempsEtScores(const EtatPartie& e);
// The level, after a key chose it.
std::string TexteNiveau(const EtatPartie& e);
// The sound switch, after a key turned it.
std::string TexteSon(const EtatPartie& e);
// The turn length the track bar now shows.
std::string TexteDuree(const EtatPartie& e);
// Every line of the last turn's review.
std::string TexteBilan(const EtatPartie& e);
// "Code de la partie : 2 2 2, 2 2 7, 5 J M": what F5 ends with once a game has its code.
std::string TexteCodeDit(const CodePartie& code);

// The name a player's total goes by (nom in Windows-1252, empty when the player has none).
std::string NomTotal(int joueur, const std::string& nom);

}  // namespace lexoba

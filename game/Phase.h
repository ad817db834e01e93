#pragma once

// The moment of a game, and what it lets the player do. The phase alone decides which controls
// are enabled and which timers run: the window, the key table and the game's own actions all
// read the one table below.

#include <array>
#include <cstddef>

namespace lexoba {

enum class Phase {
    SansPartie,         // before the first game, and once a game is over
    NouvellePartie,     // a new game asks for the players and announces player 1
    Tirage,             // the letters are being revealed
    TourJoueur,         // a human player composes words, before the first tick of the countdown
    TourJoueurSablier,  // the same once the countdown has ticked: the hourglass ends the turn
    TourOrdy,           // the computer plays
    ScoreJoueur,        // a human player's turn is being scored, under its messages
    ScoreOrdy,          // the computer's turn is being scored: its controls stay locked
    FinOrdy,  // the computer's turn ended the game: the turn length is free again, the rest is
              // locked until the board is cleared
    EntreDeuxTours,  // a turn is over, "Au Suivant..." waits
};
inline constexpr std::size_t NbPhases = static_cast<std::size_t>(Phase::EntreDeuxTours) + 1;

// The enabled controls and the running timers, named as the window's controls.
struct Commandes {
    bool Panel;           // the toolbar: new game, levels, editor, sound, statistics, help, quit
    bool PanelTirage;     // the letter board
    bool BtValidation;    // "Validation"
    bool BtSuivant;       // "Au Suivant..."
    bool PanelMot;        // the composition
    bool PanelMots;       // the grid
    bool ImaSablier;      // the hourglass, whose double-click ends the turn
    bool DureeReflexion;  // the turn-length bar
    bool Tempo;           // the countdown timer
    bool TempoAff;        // the reveal timer

    constexpr bool operator==(const Commandes&) const = default;
};

// Phase → commands, in the order of the enum.
inline constexpr std::array<Commandes, NbPhases> TableCommandes{{
    // Panel PanelTirage BtValidation BtSuivant PanelMot PanelMots ImaSablier DureeReflexion
    // Tempo TempoAff
    {true, true, false, false, true, true, false, true, false, false},       // SansPartie
    {true, true, false, false, true, true, false, false, false, false},      // NouvellePartie
    {false, false, false, false, true, true, false, false, false, true},     // Tirage
    {true, true, true, false, true, true, false, false, true, false},        // TourJoueur
    {true, true, true, false, true, true, true, false, true, false},         // TourJoueurSablier
    {false, false, false, false, false, false, false, false, true, false},   // TourOrdy
    {true, true, false, false, true, true, false, false, false, false},      // ScoreJoueur
    {false, false, false, false, false, false, false, false, false, false},  // ScoreOrdy
    {false, false, false, false, false, false, false, true, false, false},   // FinOrdy
    {true, true, false, true, true, true, false, false, false, false},       // EntreDeuxTours
}};

constexpr const Commandes& CommandesDe(Phase p) {
    return TableCommandes[static_cast<std::size_t>(p)];
}

// A human player's turn, before or after the first tick.
constexpr bool TourJoueurEnCours(Phase p) {
    return p == Phase::TourJoueur || p == Phase::TourJoueurSablier;
}

}  // namespace lexoba

#pragma once

// What happened in the game, told to the screen the moment it happens (Ecran::Evenement), so
// that the view, a sound or a screen reader reacts to the event itself instead of comparing
// whole states. Words and names are Windows-1252 bytes; positions and lines count from 1.

#include <string>
#include <variant>

#include "game/Phase.h"

namespace lexoba::ev {

// A letter of the draw shows on the board; `lue` when its recording is played too.
struct LettreRevelee {
    int position;
    char lettre;
    bool lue;
};
// A letter goes from the board into the composition, or back; `composition` as it now reads.
struct LettrePrise {
    int position;
    char lettre;
    std::string composition;
};
struct LettreRendue {
    int position;
    char lettre;
    std::string composition;
};
// A letter typed during the player's turn that no letter of the board shows.
struct LettreAbsente {
    char lettre;
};
// A word goes into the grid at `ligne`; `superBonus` when the board is now empty.
struct MotAccepte {
    std::string mot;
    int ligne;
    int points;
    bool bonus;
    bool superBonus;
};
enum class Refus { TropCourt, HorsDictionnaire, GrillePleine };
// A validated word that did not go into the grid; its letters are back where the refusal left
// them (in the composition when too short, on the board otherwise).
struct MotRefuse {
    std::string mot;
    Refus raison;
};
// A grid word taken back into the composition.
struct MotRepris {
    std::string mot;
    int ligne;
};
// The seconds shown reach 30, 10 or one of 5 to 1.
struct TempsRestant {
    int secondes;
};
// The turn is over and scored, before its score's message.
struct ScoreTour {
    std::string joueur;
    int score;
    bool superBonus;
};
// The computer's word shows in the composition, before it is validated.
struct MotOrdy {
    std::string mot;
};
// The totals after a turn was credited; `nom2` empty when player 1 plays alone; `suivant` the
// name of the player whose turn comes next.
struct Totaux {
    std::string nom1;
    int total1;
    std::string nom2;
    int total2;
    std::string suivant;
};
// The game is over: the winner 1 or 2, 0 for a drawn game.
struct FinPartie {
    int gagnant;
    std::string nom;
};
// The review of the turn just ended is ready to show.
struct BilanPret {};
// The game has entered another phase; what is enabled now is CommandesDe(phase).
struct PhaseChangee {
    Phase phase;
};

// What the window shows that no event above tells; a screen reader hears none of these.
// The board, the composition and the grid were cleared for a new turn (SUPER BONUS too).
struct PlateauEfface {};
// Fifteen new letters lie on the board, each hidden until it is revealed.
struct LettresTirees {};
// A new game: the review is cleared.
struct NouvellePartie {};
// What changed about the players: a name (and so the name of its total), the player whose turn
// it is, a total.
struct Joueurs {
    bool nom1;
    bool nom2;
    bool actif;
    bool total1;
    bool total2;
};
// The countdown shows these seconds, and the hourglass this frame of a turn of `duree` seconds.
struct Secondes {
    int secondes;
    int image;
    int duree;
};
// The level, the sound switch, or the turn length on the track bar changed.
struct NiveauChange {};
struct SonChange {};
struct DureeChangee {
    int duree;
};
// The game's code is chosen: a new game has begun with it.
struct CodeChange {};

}  // namespace lexoba::ev

namespace lexoba {

// The seconds left that are told: 30, 10, and each of the last five.
constexpr bool SecondesAnnoncees(int s) { return s == 30 || s == 10 || (s >= 1 && s <= 5); }

using Evenement =
    std::variant<ev::LettreRevelee, ev::LettrePrise, ev::LettreRendue, ev::LettreAbsente,
                 ev::MotAccepte, ev::MotRefuse, ev::MotRepris, ev::TempsRestant, ev::ScoreTour,
                 ev::MotOrdy, ev::Totaux, ev::FinPartie, ev::BilanPret, ev::PhaseChangee,
                 ev::PlateauEfface, ev::LettresTirees, ev::NouvellePartie, ev::Joueurs,
                 ev::Secondes, ev::NiveauChange, ev::SonChange, ev::DureeChangee, ev::CodeChange>;

}  // namespace lexoba

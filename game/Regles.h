#pragma once

// The game's rules and bounds, each written once: the points of a word and its BONUS, the super
// bonus, the three levels, the turn length and the points a game is played to.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/Bornes.h"

namespace lexoba {

// Lines of the word grid, 1..NbLignes.
inline constexpr int NbLignes = 5;

// A word of SeuilBonus letters or more carries the BONUS mark and these extra points: 5 at 8
// letters, 8 at 9, 12 from 10.
inline constexpr std::size_t SeuilBonus = 8;
constexpr int PointsBonus(std::size_t longueur) {
    if (longueur < SeuilBonus) return 0;
    if (longueur == 8) return 5;
    if (longueur == 9) return 8;
    return 12;
}
constexpr bool AvecBonus(std::size_t longueur) { return PointsBonus(longueur) > 0; }
// Points of one grid word of that many letters: its length and its bonus.
constexpr int PointsMot(std::size_t longueur) {
    return static_cast<int>(longueur) + PointsBonus(longueur);
}

// The super bonus: no letter left on the board at the end of the turn.
inline constexpr int PointsSuperBonus = 15;
constexpr bool SuperBonus(int lettresRestantes) { return lettresRestantes == 0; }

// The score of a grid (lines 1..5): its words' points, and the super bonus.
int ScoreGrille(const std::array<std::string, NbLignes + 1>& grille, int lettresRestantes);

// The three levels of the toolbar: the highest word level the computer plays, and the bound its
// words' length stays under.
struct NiveauJeu {
    const char* nom;
    const char* libelle;  // the caption of LabNiveau
    std::uint8_t niveau;
    int limite;
};
inline constexpr std::array<NiveauJeu, 3> NiveauxJeu{
    {{"Facile", "Niveau Facile", 1, 7},
     {"Normal", "Niveau Normal", 2, 9},
     {"Difficile", "Niveau Difficile", 3, NbLettres + 1}}};
inline constexpr const NiveauJeu& NiveauDifficile = NiveauxJeu[2];

// The turn length, set on the track bar before a game, in seconds.
inline constexpr int DureeMin = 60;
inline constexpr int DureeMax = 180;
// The middle mark under the bar.
inline constexpr int DureeMilieu = (DureeMin + DureeMax) / 2;
inline constexpr int PasDuree = 10;
// The hourglass picture (0..7) for the seconds left of a turn of tempsReflexion seconds.
int ImagePourTemps(int tempsReflexion, int tempsRestant);
// The track bar's position rounded to the nearest step of PasDuree.
int PositionArrondie(int position);

// The total that ends a game, chosen in the players dialog.
inline constexpr int PointsMin = 20;
inline constexpr int PointsMax = 100;
inline constexpr int PasPoints = 10;
inline constexpr int PointsDefaut = 50;

}  // namespace lexoba

#pragma once

// The bounds of the game that every folder of the core shares, each written once; game/Regles.h
// holds the rest of the rules.

#include <cstddef>

namespace lexoba {

// Letters drawn at each turn: board positions 1..NbLettres, and the longest word that can be
// played.
inline constexpr int NbLettres = 15;
// The shortest word the game accepts and the editor adds.
inline constexpr std::size_t LongueurMinMot = 3;

}  // namespace lexoba

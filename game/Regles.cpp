#include "game/Regles.h"

namespace lexoba {

int ScoreGrille(const std::array<std::string, NbLignes + 1>& grille, int lettresRestantes) {
    int s = 0;
    for (int k = 1; k <= NbLignes; ++k)
        if (!grille[k].empty()) s += PointsMot(grille[k].size());
    return SuperBonus(lettresRestantes) ? s + PointsSuperBonus : s;
}

}  // namespace lexoba

#include "game/Regles.h"

namespace lexoba {

int ScoreGrille(const std::array<std::string, 6>& grille, int lettresRestantes) {
    int s = 0;
    for (int k = 1; k <= 5; ++k)
        if (!grille[k].empty()) s += PointsMot(grille[k].size());
    return SuperBonus(lettresRestantes) ? s + PointsSuperBonus : s;
}

}  // namespace lexoba

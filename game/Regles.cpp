#include "game/Regles.h"

namespace lexoba {

int ScoreGrille(const std::array<std::string, NbLignes + 1>& grille, int lettresRestantes) {
    int s = 0;
    for (int k = 1; k <= NbLignes; ++k)
        if (!grille[k].empty()) s += PointsMot(grille[k].size());
    return SuperBonus(lettresRestantes) ? s + PointsSuperBonus : s;
}

int ImagePourTemps(int tempsReflexion, int tempsRestant) {
    for (int k = 1; k <= 6; ++k) {
        // k * tempsReflexion / 7 rounded to the nearest integer; it never ends in one half.
        const int t = (2 * k * tempsReflexion + 7) / 14;
        if (tempsRestant > tempsReflexion - t) return k - 1;
    }
    return tempsRestant > 1 ? 6 : 7;
}

int PositionArrondie(int p) {
    const int r = p % PasDuree;
    return r > PasDuree / 2 ? p + PasDuree - r : p - r;
}

}  // namespace lexoba

/*
 * Stays in the current working folder and never reports storage as refused.
 */
#include <cstdlib>

#include "plateforme/DossierJoueur.h"

namespace lexoba::ui {

bool EntrerDossierJoueur() { return true; }

std::filesystem::path CheminDicoDefaut(const char*) {
    // An unset or empty variable gives an empty path.
    if (const char* v = std::getenv("LEXOBA98_DICO_DEFAUT"); v && *v) return v;
    return {};
}

std::string StockageRefuse() { return {}; }

}  // namespace lexoba::ui

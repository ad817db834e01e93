/*
 * Turns a string of letters into bag indices, then hands them back in turn as the draw's random
 * numbers.
 */
#include "tests/support/HasardImpose.h"

#include <stdexcept>

#include "game/Partie.h"

namespace lexoba::essai {

void HasardImpose::Imposer(std::string_view lettres) {
    tuiles_.clear();
    std::vector<bool> prise(SacLettres.size(), false);
    for (char c : lettres) {
        std::size_t t = 0;
        while (t < SacLettres.size() && (prise[t] || SacLettres[t] != c)) ++t;
        if (t == SacLettres.size()) throw std::invalid_argument("tirage impossible");
        prise[t] = true;
        tuiles_.push_back(static_cast<int>(t));
    }
    suivant_ = 0;
}

int HasardImpose::Aleatoire(int n) {
    // The modulo makes the same tiles come back in the same order at each later draw, even without
    // Reinitialiser.
    const int t = tuiles_[suivant_++ % tuiles_.size()];
    if (t >= n) throw std::out_of_range("tuile imposée hors de la borne demandée");
    return t;
}

}  // namespace lexoba::essai

#pragma once

#include <string_view>
#include <vector>

#include "game/Hasard.h"

namespace lexoba::essai {

// Draws a chosen board: the tiles that spell `lettres` (15 letters), the same at every draw.
class HasardImpose : public Hasard {
public:
    explicit HasardImpose(std::string_view lettres) { Imposer(lettres); }
    // Throws std::invalid_argument when the bag cannot give these letters.
    void Imposer(std::string_view lettres);
    void Reinitialiser() override { suivant_ = 0; }
    int Aleatoire(int) override { return tuiles_[suivant_++ % tuiles_.size()]; }

private:
    std::vector<int> tuiles_;
    std::size_t suivant_ = 0;
};

}  // namespace lexoba::essai

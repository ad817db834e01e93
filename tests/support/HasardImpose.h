#pragma once

#include <string_view>
#include <vector>

#include "game/Hasard.h"

namespace lexoba::essai {

// Draws a chosen board: the tiles that spell `lettres` (15 letters), the same at every draw.
// Each tile is the first one of the bag with its letter that the board has not taken yet.
class HasardImpose : public Hasard {
public:
    explicit HasardImpose(std::string_view lettres) { Imposer(lettres); }
    // Throws std::invalid_argument when the bag cannot give these letters.
    void Imposer(std::string_view lettres);
    void Reinitialiser() override { suivant_ = 0; }
    // Throws std::out_of_range when the imposed tile is not under the bound asked for.
    int Aleatoire(int n) override;

private:
    std::vector<int> tuiles_;
    std::size_t suivant_ = 0;
};

}  // namespace lexoba::essai

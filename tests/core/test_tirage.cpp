#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "game/Partie.h"
#include "tests/support/HasardImpose.h"

using namespace lexoba;
using lexoba::essai::HasardImpose;

namespace {

// A seeded source that keeps each value it gives and the bound it was asked for.
struct HasardTemoin : HasardGraine {
    using HasardGraine::HasardGraine;
    std::vector<int> valeurs;
    std::set<int> bornes;
    int Aleatoire(int n) override {
        bornes.insert(n);
        valeurs.push_back(HasardGraine::Aleatoire(n));
        return valeurs.back();
    }
};

}  // namespace

// Over many seeded draws every tile of the bag comes out, the last one included, and each draw
// shows the letters of the tiles it took: the first fifteen distinct values it was given.
TEST(Tirage, ChaqueTuileDuSacSortAuFilDesTirages) {
    HasardTemoin hasard(7);
    std::set<int> sorties;
    for (int n = 0; n < 300; ++n) {
        hasard.valeurs.clear();
        const auto lettres = TirerLettres(hasard);
        std::vector<int> prises;
        for (const int v : hasard.valeurs)
            if (std::find(prises.begin(), prises.end(), v) == prises.end()) prises.push_back(v);
        ASSERT_EQ(prises.size(), 15u);
        for (int i = 1; i <= 15; ++i)
            ASSERT_EQ(lettres[i], std::string(1, SacLettres[prises[i - 1]])) << i;
        sorties.insert(prises.begin(), prises.end());
    }
    EXPECT_EQ(hasard.bornes, (std::set<int>{static_cast<int>(SacLettres.size())}));
    EXPECT_EQ(sorties.size(), SacLettres.size());
}

// The imposed draw gives only tiles under the bound it is asked for, so that a draw asking for
// less than the whole bag fails on a board that needs its last tile.
TEST(Tirage, LeTirageImposeRespecteSaBorne) {
    HasardImpose tous_les_A("AAAAAABCDEFGHIJ");  // the sixth A is the bag's last tile
    EXPECT_EQ(TirerLettres(tous_les_A)[6], "A");
    tous_les_A.Reinitialiser();
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(tous_les_A.Aleatoire(75));
    EXPECT_THROW(tous_les_A.Aleatoire(75), std::out_of_range);
}

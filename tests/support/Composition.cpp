/*
 * Test helpers that drive the board by character. Composer clicks, for each character, the first
 * visible matching letter found by PositionLettre. EcartLettres checks that the hidden letters
 * match the composition and the grid words.
 */
#include "tests/support/Composition.h"

#include <array>

namespace lexoba::essai {

int PositionLettre(const EtatPartie& e, char c) {
    for (int i = 1; i <= 15; ++i)
        if (e.LettreVisible[i] && e.Lettres[i].size() == 1 && e.Lettres[i][0] == c) return i;
    return 0;
}

bool Composer(Partie& partie, std::string_view mot, const std::function<void()>& apres) {
    bool complet = true;
    for (char c : mot) {
        const int i = PositionLettre(partie.Etat(), c);
        // A missing character makes the result false, but the later characters are still clicked.
        complet = complet && i != 0;
        if (i == 0) continue;
        partie.LettreClick(i);
        if (apres) apres();
    }
    return complet;
}

std::string EcartLettres(const EtatPartie& e) {
    // Each byte's count goes up for every hidden letter and down for every composed or grid
    // letter. Hidden "ABC" with composition "AB" leaves C:1.
    std::array<int, 256> n{};
    for (int i = 1; i <= 15; ++i)
        if (!e.LettreVisible[i])
            for (char c : e.Lettres[i]) ++n[static_cast<unsigned char>(c)];
    for (char c : e.LabComposition) --n[static_cast<unsigned char>(c)];
    for (int k = 1; k <= 5; ++k)
        for (char c : e.LabMot[k]) --n[static_cast<unsigned char>(c)];
    std::string ecart;
    for (int c = 0; c < 256; ++c)
        if (n[c]) ecart += std::string(1, static_cast<char>(c)) + ":" + std::to_string(n[c]) + " ";
    if (ecart.empty()) return ecart;
    std::string cache;
    // Visible positions show as dots, so only hidden letters appear.
    for (int i = 1; i <= 15; ++i) cache += e.LettreVisible[i] ? "." : e.Lettres[i];
    std::string grille;
    for (int k = 1; k <= 5; ++k) grille += e.LabMot[k] + "|";
    return "lettres en trop (+) ou perdues (-) " + ecart + "; cachees " + cache + ", composition " +
           e.LabComposition + ", grille " + grille;
}

}  // namespace lexoba::essai

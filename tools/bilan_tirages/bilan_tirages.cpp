// Prints what the turn review shows of a few draws on a dictionary file: the letters, the lines
// of "Les mots les plus longs" (each with the level the file gives the word) and the computer's
// words at Difficile. Used to compare two dictionaries or two versions of the review on the same
// draws.
//
// Usage: bilan_tirages DICO.TXT [SEED...]   (seeds 1, 2 and 3 when none is given)
// Each seed gives one draw of fifteen distinct tiles of the bag, taken as the game takes them.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/FichierDico.h"
#include "game/Bilan.h"
#include "game/Hasard.h"
#include "game/Partie.h"

using namespace lexoba;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DICO.TXT [SEED...]\n", argv[0]);
        return 2;
    }
    Dictionnaire dico;
    FichierDico fichier(argv[1]);
    if (fichier.Lire(dico) != FichierDico::Lecture::Ok) {
        std::fprintf(stderr, "%s: not read whole\n", argv[1]);
        return 1;
    }
    std::vector<unsigned> graines;
    for (int a = 2; a < argc; ++a) graines.push_back(static_cast<unsigned>(std::atol(argv[a])));
    if (graines.empty()) graines = {1, 2, 3};

    for (unsigned g : graines) {
        HasardGraine hasard(g);
        BilanTour b = CalculeBilan(dico, TirerLettres(hasard), {}, 15);
        b.joueur = "graine " + std::to_string(g);
        const auto lignes = LignesBilan(b);
        std::printf("%s\n", lignes[0][1].c_str());
        for (std::size_t j = 0; j < lignes[1].size(); ++j) {
            std::printf("  %s", lignes[1][j].c_str());
            if (j >= 1 && j <= b.plusLongs.size())
                std::printf("  [niveau %d]", dico.NiveauxDico(dico.ChercheMot(b.plusLongs[j - 1])));
            std::printf("\n");
        }
        std::printf("  %s:", lignes[2][0].c_str());
        for (const auto& m : b.motsOrdy) std::printf(" %s", m.c_str());
        std::printf("\n");
    }
    return 0;
}

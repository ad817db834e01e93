// ORDY's whole move and the review's search (the longest words and the move at level Difficile)
// on 64 seeded draws of the default dictionary, at each level: the median over repeated rounds,
// in microseconds per draw. Built twice by bench/web/mesure.sh, natively and for WebAssembly
// (run in headless Chromium), so that the two figures of the same run give the browser's ratio.
//
//   ordy_mesure [DICO.TXT [tours]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "dictionary/FichierDico.h"
#include "game/Bilan.h"
#include "game/Regles.h"
#include "tests/core/ReferenceOrdy.h"

using namespace lexoba;
using namespace lexoba::essai;

namespace {

template <class F>
double MedianeMicros(int tours, const std::vector<PlateauOrdy>& tirages, F f) {
    std::vector<double> mesures;
    for (int t = 0; t < tours; ++t) {
        const auto debut = std::chrono::steady_clock::now();
        for (const auto& p : tirages) f(p);
        const std::chrono::duration<double, std::micro> d =
            std::chrono::steady_clock::now() - debut;
        mesures.push_back(d.count() / static_cast<double>(tirages.size()));
    }
    std::sort(mesures.begin(), mesures.end());
    return mesures[mesures.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // In the page, no arguments: the dictionary embedded by the build.
    const char* chemin = argc > 1 ? argv[1] : "/DICO.TXT";
    const int tours = argc > 2 ? std::atoi(argv[2]) : 9;
    Dictionnaire dico;
    FichierDico f(chemin);
    if (f.Lire(dico) != FichierDico::Lecture::Ok || dico.FinDesMots() == 0) {
        std::fprintf(stderr, "%s illisible\n", chemin);
        return 1;
    }
    std::mt19937 gen(1998);
    std::vector<PlateauOrdy> tirages;
    for (int i = 0; i < 64; ++i) tirages.push_back(TirageAleatoire(gen));

    std::size_t mots = 0;  // keeps the work from being optimised away
    for (const auto& niv : NiveauxJeu) {
        const double us = MedianeMicros(tours, tirages, [&](const PlateauOrdy& p) {
            mots += CoupsOrdyRapides(dico, p, niv.niveau, niv.limite).size();
        });
        std::printf("coup_ordy niveau=%d us_par_tirage=%.1f\n", niv.niveau, us);
    }
    const double bilan = MedianeMicros(tours, tirages, [&](const PlateauOrdy& p) {
        mots += PlusLongsMots(dico, p).mots.size() + CoupDifficile(dico, p).size();
    });
    std::printf("recherche_bilan us_par_tirage=%.1f\n", bilan);
    std::printf("fin mots=%zu\n", mots);
    return 0;
}

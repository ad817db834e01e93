#pragma once

// The computer player's rule written plainly, entry by entry, with nothing precomputed: the yard
// stick that the fast search of computer/Recherche.h must match word for word and position for
// position, and the baseline of its benchmark.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "computer/Recherche.h"
#include "dictionary/Dictionnaire.h"
#include "game/Partie.h"

namespace lexoba::essai {

struct PasseReference {
    std::string mot;                   // empty when the pass found nothing
    std::array<bool, 16> positions{};  // positions 1..15 taken by mot
};

inline bool operator==(const PasseReference& a, const CoupOrdy& b) {
    return a.mot == b.mot && a.positions == b.positions;
}

struct SansHorloge {
    bool operator()() const { return true; }
};
struct SansMessages {
    void operator()() const {}
};

// One pass. Before each entry: the word is not empty, i <= 90000, n > 2 and tempsPositif();
// then traiter() stands for the processing of pending window messages; then the candidate test
// (L <= n, L >= 3, L < limiteLongueur, level <= niveau as unsigned bytes); then matching, each
// character of the word on the lowest-numbered free position that holds it and is not yet taken;
// a formed word replaces the best only when it is strictly longer.
template <class TempsPositif = SansHorloge, class Traiter = SansMessages>
PasseReference PasseOrdyReference(const Dictionnaire& dico, const PlateauOrdy& plateau, int n,
                                  std::uint8_t niveau, int limiteLongueur,
                                  TempsPositif tempsPositif = {}, Traiter traiter = {}) {
    PasseReference meilleur;
    for (int i = 1; i <= MaxMotsDico && !dico.MotsDico(i).empty() && n > 2 && tempsPositif(); ++i) {
        traiter();
        const std::string& w = dico.MotsDico(i);
        const int l = static_cast<int>(w.size());
        if (!(l <= n && l >= 3 && l < limiteLongueur && dico.NiveauxDico(i) <= niveau)) continue;
        std::array<bool, 16> prises{};
        bool forme = true;
        for (char c : w) {
            int k = 1;
            while (k <= 15 && !(plateau.lettres[k] == c && plateau.libres[k] && !prises[k])) ++k;
            if (k > 15) {
                forme = false;
                break;
            }
            prises[k] = true;
        }
        if (forme && w.size() > meilleur.mot.size()) {
            meilleur.mot = w;
            meilleur.positions = prises;
        }
    }
    return meilleur;
}

// The words of a whole move without a countdown: passes until one finds nothing; the letters
// of each played word leave the board (the computer's free letters are the board's letters).
template <class Traiter = SansMessages>
std::vector<PasseReference> CoupsOrdyReference(const Dictionnaire& dico, PlateauOrdy plateau,
                                               std::uint8_t niveau, int limiteLongueur,
                                               Traiter traiter = {}) {
    std::vector<PasseReference> joues;
    for (;;) {
        int n = 0;
        for (int k = 1; k <= 15; ++k) n += plateau.libres[k] ? 1 : 0;
        PasseReference p =
            PasseOrdyReference(dico, plateau, n, niveau, limiteLongueur, SansHorloge{}, traiter);
        if (p.mot.empty()) return joues;
        for (int k = 1; k <= 15; ++k)
            if (p.positions[k]) plateau.libres[k] = false;
        joues.push_back(std::move(p));
    }
}

// A countdown that never runs out, and no events.
class HorlogeMuette : public HorlogeOrdy {
public:
    bool TempsEcoule() override { return false; }
    void Pulsation() override {}
};

// The fast search run as the move runs it (sharing the first pass's list when avecMemoire),
// without a countdown: the side that is compared.
inline std::vector<CoupOrdy> CoupsOrdyRapides(const Dictionnaire& dico, PlateauOrdy plateau,
                                              std::uint8_t niveau, int limiteLongueur,
                                              bool avecMemoire = true) {
    std::vector<CoupOrdy> joues;
    HorlogeMuette horloge;
    MemoireCoup memoire;
    for (;;) {
        int n = 0;
        for (int k = 1; k <= 15; ++k) n += plateau.libres[k] ? 1 : 0;
        CoupOrdy c = ChercheCoupOrdy(dico, plateau, n, niveau, limiteLongueur, horloge,
                                     avecMemoire ? &memoire : nullptr);
        if (c.mot.empty()) return joues;
        for (int k = 1; k <= 15; ++k)
            if (c.positions[k]) plateau.libres[k] = false;
        joues.push_back(std::move(c));
    }
}

// Fifteen distinct tiles of the bag, uniformly, as the draw picks them.
template <class Generateur>
PlateauOrdy TirageAleatoire(Generateur& gen) {
    PlateauOrdy p;
    std::array<bool, 76> pris{};
    std::uniform_int_distribution<int> d(0, static_cast<int>(SacLettres.size()) - 1);
    for (int k = 1; k <= 15; ++k) {
        int t;
        do t = d(gen);
        while (pris[t]);
        pris[t] = true;
        p.lettres[k] = SacLettres[t];
        p.libres[k] = true;
    }
    return p;
}

// Whether the fast move plays exactly the reference's words on exactly its positions.
inline bool MemesCoups(const std::vector<PasseReference>& ref, const std::vector<CoupOrdy>& vite) {
    if (ref.size() != vite.size()) return false;
    for (std::size_t i = 0; i < ref.size(); ++i)
        if (!(ref[i] == vite[i])) return false;
    return true;
}

}  // namespace lexoba::essai

#include "computer/Recherche.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexoba {

bool PlaceMot(std::string_view mot, const PlateauOrdy& plateau, std::array<bool, 16>& positions) {
    positions.fill(false);
    for (char c : mot) {
        int k = 1;
        while (k <= 15 && !(plateau.lettres[k] == c && plateau.libres[k] && !positions[k])) ++k;
        if (k > 15) return false;
        positions[k] = true;
    }
    return true;
}

namespace {

// The first entry j in [debut, fin) whose key shares no bit with masque, or fin. Almost every
// key is rejected, so eight are tested together with one branch.
int ProchaineCle(const Dictionnaire& dico, int debut, int fin, CleMot masque) {
    int j = debut;
    for (; j + 8 <= fin; j += 8) {
        bool une = false;
        for (int d = 0; d < 8; ++d) une |= (dico.Cle(j + d) & masque) == 0;
        if (une) break;
    }
    for (; j < fin; ++j)
        if ((dico.Cle(j) & masque) == 0) return j;
    return fin;
}

}  // namespace

CoupOrdy ChercheCoupOrdy(const Dictionnaire& dico, const PlateauOrdy& plateau, int n,
                         std::uint8_t niveau, int limiteLongueur, HorlogeOrdy& horloge,
                         MemoireCoup* memoire) {
    CoupOrdy meilleur;
    if (n <= 2) return meilleur;

    // Letters still free, and how many of each.
    ComptesLettres libres{};
    CleMot lettresLibres = 0;
    for (int k = 1; k <= 15; ++k) {
        if (!plateau.libres[k]) continue;
        const char c = plateau.lettres[k];
        if (c < 'A' || c > 'Z') continue;
        ++libres[c - 'A'];
        lettresLibres |= CleMot{1} << (c - 'A');
    }

    // Everything that rules a word out at once: a letter that is not free, a byte outside A-Z,
    // a length outside [longueurMin, min(n, limiteLongueur - 1)], a level above the game level.
    const int longueurMax = std::min(n, limiteLongueur - 1);
    auto interdit = [&](int longueurMin) {
        CleMot m = ((CleMot{1} << 26) - 1) & ~lettresLibres;
        m |= CleMot{1} << BitAutreOctet;
        for (int l = 0; l < 16; ++l)
            if (l < longueurMin || l > longueurMax) m |= CleMot{1} << (BitLongueur0 + l);
        m |= CleMot{1} << BitLongueurMax;
        for (int v = 0; v <= 9; ++v)
            if (v > niveau) m |= CleMot{1} << (BitNiveau0 + v);
        m |= CleMot{1} << BitNiveauAutre;
        return m;
    };
    // Whether the free letters hold every letter of entry i as many times as it needs, for an
    // entry whose key passed the mask (its letters are all free, its length is below 16). A
    // word whose letters are all different needs each once: its key alone answers.
    auto toutesDifferentes = [&](int i) {
        const CleMot cle = dico.Cle(i);
        return std::popcount(cle & ((CleMot{1} << 26) - 1)) ==
               std::countr_zero(cle >> BitLongueur0);
    };
#if defined(__SSE2__)
    // The 26 counts as two overlapping 16-byte halves; a saturated difference is 0 exactly
    // where the word needs no more of a letter than is free.
    static_assert(sizeof(ComptesLettres) == 26);
    const __m128i libresBas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(libres.data()));
    const __m128i libresHaut =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(libres.data() + 10));
    auto forme = [&](int i) {
        if (toutesDifferentes(i)) return true;
        const std::uint8_t* comptes = dico.Comptes(i).data();
        const __m128i exces = _mm_or_si128(
            _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(comptes)), libresBas),
            _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(comptes + 10)),
                          libresHaut));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(exces, _mm_setzero_si128())) == 0xFFFF;
    };
#else
    auto forme = [&](int i) {
        if (toutesDifferentes(i)) return true;
        const ComptesLettres& comptes = dico.Comptes(i);
        unsigned exces = 0;
        for (int c = 0; c < 26; ++c) exces |= comptes[c] > libres[c];
        return exces == 0;
    };
#endif
    // Only a strictly longer word can replace the best: the mask then also rules out every
    // length up to the best one's.
    CleMot masque = interdit(3);
    auto retenir = [&](int i) {
        const std::string& mot = dico.MotsDico(i);
        meilleur.mot = mot;
        PlaceMot(mot, plateau, meilleur.positions);
        masque = interdit(static_cast<int>(mot.size()) + 1);
    };

    const int bloc = horloge.bloc > 0 ? horloge.bloc : 1;
    if (horloge.TempsEcoule()) return meilleur;

    // A later pass of the move: only the entries the first pass's letters allowed, in order.
    if (memoire != nullptr && memoire->complete) {
        const std::vector<int>& liste = memoire->entrees;
        const int nb = static_cast<int>(liste.size());
        for (int j = 0; j < nb; ++j) {
            if ((j + 1) % bloc == 0) {
                horloge.Pulsation();
                if (horloge.TempsEcoule()) return meilleur;
            }
            const int i = liste[j];
            if ((dico.Cle(i) & masque) == 0 && forme(i)) {
                retenir(i);
                if (meilleur.mot.size() >= static_cast<std::size_t>(longueurMax)) break;
            }
        }
        return meilleur;
    }

    // The whole store, one block of entries between two pulsations. When a memoire is to be
    // filled, every entry whose key passes the pass's first mask is listed (only the key is read
    // for that), so the walk does not stop early.
    // The first pass walks with the tightest mask; the second one, with fewer letters free,
    // fills the list for the others.
    const bool remplir = memoire != nullptr && memoire->passes++ > 0;
    if (remplir) memoire->entrees.clear();
    const CleMot masqueListe = interdit(3);
    const int fin = dico.FinDesMots() + 1;
    int prochainePulsation = bloc;  // entries 1..bloc-1 come before the first one
    for (int i = 1; i < fin; ++i) {
        if (i == prochainePulsation) {
            horloge.Pulsation();
            if (horloge.TempsEcoule()) return meilleur;
            prochainePulsation += bloc;
        }
        i = ProchaineCle(dico, i, std::min(fin, prochainePulsation),
                         remplir ? masqueListe : masque);
        if (i == fin || i == prochainePulsation) {
            --i;  // the loop steps onto it: the pulsation, or the end
            continue;
        }
        if (remplir) memoire->entrees.push_back(i);
        if ((dico.Cle(i) & masque) != 0 || !forme(i)) continue;
        retenir(i);
        // Nothing longer can follow: the rest of the walk cannot change the choice.
        if (!remplir && meilleur.mot.size() >= static_cast<std::size_t>(longueurMax)) break;
    }
    if (remplir) memoire->complete = true;
    return meilleur;
}

}  // namespace lexoba

#pragma once

// The key filter of the computer player's search, shared with anything that walks the store for
// the words a board can form: one AND on an entry's packed key rules out almost every entry, and
// the letter counts answer for the few that pass.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "computer/Recherche.h"
#include "dictionary/Dictionnaire.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexoba {

// With this level, the mask lets every level of the store through.
inline constexpr std::uint8_t TousNiveaux = 0xFF;

class FiltreLettres {
public:
    // The free letters of the board, and how many of each.
    FiltreLettres(const Dictionnaire& dico, const PlateauOrdy& plateau) : dico_(dico) {
        for (int k = 1; k <= NbLettres; ++k) {
            if (!plateau.libres[k]) continue;
            const char c = plateau.lettres[k];
            if (c < 'A' || c > 'Z') continue;
            ++libres_[c - 'A'];
            lettresLibres_ |= CleMot{1} << (c - 'A');
        }
#if defined(__SSE2__)
        static_assert(sizeof(ComptesLettres) == 26);
        libresBas_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(libres_.data()));
        libresHaut_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(libres_.data() + 10));
#endif
    }

    // Everything that rules a word out at once: a letter that is not free, a byte outside A-Z,
    // a length outside [longueurMin, longueurMax], a level above niveau (none with TousNiveaux).
    CleMot Masque(int longueurMin, int longueurMax, std::uint8_t niveau) const {
        CleMot m = ((CleMot{1} << 26) - 1) & ~lettresLibres_;
        m |= CleMot{1} << BitAutreOctet;
        for (int l = 0; l <= NbLettres; ++l)
            if (l < longueurMin || l > longueurMax) m |= CleMot{1} << (BitLongueur0 + l);
        m |= CleMot{1} << BitLongueurMax;
        if (niveau != TousNiveaux) {
            for (int v = 0; v <= 9; ++v)
                if (v > niveau) m |= CleMot{1} << (BitNiveau0 + v);
            m |= CleMot{1} << BitNiveauAutre;
        }
        return m;
    }

    // The first entry j in [debut, fin) whose key shares no bit with masque, or fin. Almost
    // every key is rejected, so eight are tested together with one branch.
    int Prochaine(int debut, int fin, CleMot masque) const {
        int j = debut;
        for (; j + 8 <= fin; j += 8) {
            bool une = false;
            for (int d = 0; d < 8; ++d) une |= (dico_.Cle(j + d) & masque) == 0;
            if (une) break;
        }
        for (; j < fin; ++j)
            if ((dico_.Cle(j) & masque) == 0) return j;
        return fin;
    }

    // Whether the free letters hold every letter of entry i as many times as it needs, for an
    // entry whose key passed a mask (its letters are all free, its length is below 16).
    bool Forme(int i) const {
        // A word whose letters are all different needs each once: its key alone answers.
        const CleMot cle = dico_.Cle(i);
        if (std::popcount(cle & ((CleMot{1} << 26) - 1)) == std::countr_zero(cle >> BitLongueur0))
            return true;
#if defined(__SSE2__)
        // The 26 counts as two overlapping 16-byte halves; a saturated difference is 0 exactly
        // where the word needs no more of a letter than is free.
        const std::uint8_t* comptes = dico_.Comptes(i).data();
        const __m128i exces = _mm_or_si128(
            _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(comptes)), libresBas_),
            _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(comptes + 10)),
                          libresHaut_));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(exces, _mm_setzero_si128())) == 0xFFFF;
#else
        const ComptesLettres& comptes = dico_.Comptes(i);
        unsigned exces = 0;
        for (int c = 0; c < 26; ++c) exces |= comptes[c] > libres_[c];
        return exces == 0;
#endif
    }

private:
    const Dictionnaire& dico_;
    ComptesLettres libres_{};
    CleMot lettresLibres_ = 0;
#if defined(__SSE2__)
    __m128i libresBas_, libresHaut_;
#endif
};

}  // namespace lexoba

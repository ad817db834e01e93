// Any bytes pasted into the comparison window: no crash, no hang; every result read prints back
// to a line that reads into the same result; the comparison of what was read holds one cell per
// column on every line.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Resultat.h"

using namespace lexoba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    const LectureResultats lu = LireResultats(octets);
    if (lu.resultats.size() > MaxResultats) std::abort();
    if (lu.resultats.empty() && lu.erreurs.empty()) std::abort();
    for (const auto& r : lu.resultats) {
        const LectureResultats relu = LireResultats(TexteResultat(r));
        if (relu.resultats.size() != 1 || !(relu.resultats[0] == r)) std::abort();
    }
    static const Dictionnaire dico = [] {
        Dictionnaire d;
        for (const char* m : {"PELLE", "TOC", "MILLE", "BRAVE", "DATE", "EAU", "SEL"})
            d.AjoutMot(m, 1);
        return d;
    }();
    const Comparaison c = Comparer(lu.resultats, dico);
    for (const auto& l : c.lignes)
        if (l.cases.size() != c.colonnes.size() || l.lettres.size() != 15) std::abort();
    TexteComparaison(c);
    return 0;
}

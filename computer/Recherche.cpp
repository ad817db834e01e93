#include "computer/Recherche.h"

#include <algorithm>

#include "computer/FiltreLettres.h"

namespace lexoba {

bool PlaceMot(std::string_view mot, const PlateauOrdy& plateau,
              std::array<bool, NbLettres + 1>& positions) {
    positions.fill(false);
    for (char c : mot) {
        int k = 1;
        while (k <= NbLettres && !(plateau.lettres[k] == c && plateau.libres[k] && !positions[k]))
            ++k;
        if (k > NbLettres) return false;
        positions[k] = true;
    }
    return true;
}

CoupOrdy ChercheCoupOrdy(const Dictionnaire& dico, const PlateauOrdy& plateau, int n,
                         std::uint8_t niveau, int limiteLongueur, HorlogeOrdy& horloge,
                         MemoireCoup* memoire) {
    CoupOrdy meilleur;
    if (n <= 2) return meilleur;

    const FiltreLettres filtre(dico, plateau);
    const int longueurMax = std::min(n, limiteLongueur - 1);
    auto interdit = [&](int longueurMin) {
        return filtre.Masque(longueurMin, longueurMax, niveau);
    };
    auto forme = [&](int i) { return filtre.Forme(i); };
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
        i = filtre.Prochaine(i, std::min(fin, prochainePulsation), remplir ? masqueListe : masque);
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

/*
 * Keeps the store as four parallel arrays (words, levels, keys, letter counts) indexed from 1,
 * each entry written only through Poser, so that its key and counts always match its word.
 * AjoutMot appends, SupMot shifts the later entries down, moves the kept lines with them and finds
 * the first empty word again, and Vider resets everything; each of the three increments version_.
 */
#include "dictionary/Dictionnaire.h"

#include <cassert>

namespace lexoba {

// Example: "ABA" at level 2 sets bits 0 and 1, counts A=2 and B=1, sets length bit 32+3=35 and
// level bit 49+2=51. A byte below 'A' wraps to a large unsigned k, so it falls into the bit-26
// case.
ResumeMot ResumerMot(std::string_view mot, std::uint8_t niveau) {
    CleMot cle = 0;
    ComptesLettres n{};
    const bool compter = mot.size() <= 255;
    for (unsigned char c : mot) {
        const unsigned k = c - 'A';
        if (k < 26) {
            cle |= CleMot{1} << k;
            n[k] += compter;
        } else {
            cle |= CleMot{1} << BitAutreOctet;
        }
    }
    const std::size_t l = mot.size();
    cle |= CleMot{1} << (l < 16 ? BitLongueur0 + static_cast<int>(l) : BitLongueurMax);
    cle |= CleMot{1} << (niveau <= 9 ? BitNiveau0 + niveau : BitNiveauAutre);
    return {cle, n};
}

Dictionnaire::Dictionnaire()
    : mots_(MaxMotsDico + 1),
      niveaux_(MaxMotsDico + 1, 0),
      cles_(MaxMotsDico + 1, ResumerMot({}, 0).cle),
      comptes_(MaxMotsDico + 1) {}

int Dictionnaire::FinDesMots() const { return premierVide_ - 1; }

int Dictionnaire::ChercheMot(std::string_view mot) const {
    if (mot.empty()) return 0;
    const int fin = FinDesMots();
    for (int i = 1; i <= fin; ++i)
        if (mots_[i] == mot) return i;
    return 0;
}

void Dictionnaire::Poser(int i, std::string_view mot, std::uint8_t niveau) {
    const ResumeMot r = ResumerMot(mot, niveau);
    cles_[i] = r.cle;
    comptes_[i] = r.comptes;
    mots_[i].assign(mot);
    niveaux_[i] = niveau;
}

bool Dictionnaire::AjoutMot(std::string_view mot, std::uint8_t niveau) {
    if (nbMots_ >= MaxMotsDico) return false;
    ++version_;
    ++nbMots_;
    const bool vide = mot.empty();
    Poser(nbMots_, mot, niveau);
    // An empty word (only a damaged file brings one) ends every scan at its entry.
    if (!vide && premierVide_ == nbMots_) premierVide_ = nbMots_ + 1;
    return true;
}

void Dictionnaire::SupMot(int index) {
    assert(index >= 1 && index <= nbMots_);
    ++version_;
    for (int i = index; i < nbMots_; ++i) {
        mots_[i] = std::move(mots_[i + 1]);
        niveaux_[i] = niveaux_[i + 1];
        cles_[i] = cles_[i + 1];
        comptes_[i] = comptes_[i + 1];
    }
    // The freed last slot is cleared so that every entry above nbMots_ stays empty.
    Poser(nbMots_, {}, 0);
    mots_[nbMots_].shrink_to_fit();
    --nbMots_;
    // The kept lines after the removed entry move down with the entries; those that stood just
    // before it now stand before its successor, followed by those that stood before that one.
    for (std::size_t b = 0; b < gardees_.size(); ++b) {
        // Example: blocks before entries 3 and 4, and entry 3 removed. The block before 4 becomes
        // a block before 3 and is appended to the one already there, keeping file order.
        if (gardees_[b].avant <= index) continue;
        --gardees_[b].avant;
        if (b > 0 && gardees_[b - 1].avant == gardees_[b].avant) {
            gardees_[b - 1].octets += gardees_[b].octets;
            gardees_.erase(gardees_.begin() + static_cast<std::ptrdiff_t>(b));
            --b;
        }
    }
    premierVide_ = 1;
    while (premierVide_ <= MaxMotsDico && !mots_[premierVide_].empty()) ++premierVide_;
}

void Dictionnaire::Vider() {
    ++version_;
    for (int i = 1; i <= nbMots_; ++i) {
        Poser(i, {}, 0);
        mots_[i].shrink_to_fit();
    }
    nbMots_ = 0;
    premierVide_ = 1;
    gardees_.clear();
}

void Dictionnaire::GarderLigne(std::string_view ligne) {
    // A line joins the last block when that block already stands before the next entry, so that
    // each place keeps only one block.
    if (gardees_.empty() || gardees_.back().avant != nbMots_ + 1)
        gardees_.push_back({nbMots_ + 1, {}});
    gardees_.back().octets.append(ligne);
    gardees_.back().octets += "\r\n";
}

}  // namespace lexoba

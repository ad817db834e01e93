#include "dictionary/Dictionnaire.h"

#include <cassert>
#include <utility>

namespace lexoba {

CleMot CalculeCle(std::string_view mot, std::uint8_t niveau) {
    CleMot cle = 0;
    for (unsigned char c : mot) {
        if (c >= 'A' && c <= 'Z')
            cle |= CleMot{1} << (c - 'A');
        else
            cle |= CleMot{1} << BitAutreOctet;
    }
    const std::size_t l = mot.size();
    cle |= CleMot{1} << (l < 16 ? BitLongueur0 + static_cast<int>(l) : BitLongueurMax);
    cle |= CleMot{1} << (niveau <= 9 ? BitNiveau0 + niveau : BitNiveauAutre);
    return cle;
}

ComptesLettres CompteLettres(std::string_view mot) {
    ComptesLettres n{};
    for (unsigned char c : mot)
        if (c >= 'A' && c <= 'Z' && n[c - 'A'] < 255) ++n[c - 'A'];
    return n;
}

Dictionnaire::Dictionnaire()
    : mots_(MaxMotsDico + 1),
      niveaux_(MaxMotsDico + 1, 0),
      cles_(MaxMotsDico + 1, CalculeCle({}, 0)),
      comptes_(MaxMotsDico + 1) {}

int Dictionnaire::FinDesMots() const { return premierVide_ - 1; }

int Dictionnaire::ChercheMot(std::string_view mot) const {
    if (mot.empty()) return 0;
    const int fin = FinDesMots();
    for (int i = 1; i <= fin; ++i)
        if (mots_[i] == mot) return i;
    return 0;
}

void Dictionnaire::Poser(int i, std::string mot, std::uint8_t niveau) {
    cles_[i] = CalculeCle(mot, niveau);
    comptes_[i] = CompteLettres(mot);
    mots_[i] = std::move(mot);
    niveaux_[i] = niveau;
}

void Dictionnaire::AjoutMot(std::string mot, std::uint8_t niveau) {
    assert(nbMots_ < MaxMotsDico);
    ++nbMots_;
    const bool vide = mot.empty();
    Poser(nbMots_, std::move(mot), niveau);
    // An empty word (only a damaged file brings one) ends every scan at its entry.
    if (!vide && premierVide_ == nbMots_) premierVide_ = nbMots_ + 1;
}

void Dictionnaire::SupMot(int index) {
    assert(index >= 1 && index <= nbMots_);
    for (int i = index; i < nbMots_; ++i) {
        mots_[i] = std::move(mots_[i + 1]);
        niveaux_[i] = niveaux_[i + 1];
        cles_[i] = cles_[i + 1];
        comptes_[i] = comptes_[i + 1];
    }
    Poser(nbMots_, std::string(), 0);
    --nbMots_;
    premierVide_ = 1;
    while (premierVide_ <= MaxMotsDico && !mots_[premierVide_].empty()) ++premierVide_;
}

void Dictionnaire::Vider() {
    for (int i = 1; i <= nbMots_; ++i) Poser(i, std::string(), 0);
    nbMots_ = 0;
    premierVide_ = 1;
}

}  // namespace lexoba

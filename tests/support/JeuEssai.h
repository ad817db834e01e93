#pragma once

// The rules without a display: the scripted screen, a draw imposed or seeded, and the game on a
// dictionary file that is read only when the test starts the game up.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "game/Partie.h"
#include "tests/support/Composition.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/HasardImpose.h"

namespace lexoba::essai {

inline const std::filesystem::path SansFichier = "/inexistant/DICO.TXT";

// A draw from a seeded generator, as the program's but repeatable.
struct Graine {
    unsigned valeur;
};

// The program's draws: each game's come from its code.
struct ParCode {};

// E: the scripted screen, FauxEcran or a test's own kind of it.
template <class E = FauxEcran>
struct JeuAvec {
    E ecran;
    std::unique_ptr<Hasard> hasard;
    Partie partie;

    // The board `tirage` (15 letters of the bag) at every draw.
    explicit JeuAvec(std::string_view tirage = "ABCDEFGHIJKLMNO",
                     std::filesystem::path fichier = SansFichier)
        : JeuAvec(std::make_unique<HasardImpose>(tirage), std::move(fichier)) {}
    explicit JeuAvec(Graine graine, std::filesystem::path fichier = SansFichier)
        : JeuAvec(std::make_unique<HasardGraine>(graine.valeur), std::move(fichier)) {}

    explicit JeuAvec(ParCode, std::filesystem::path fichier = SansFichier)
        : JeuAvec(std::make_unique<HasardCode>(), std::move(fichier)) {}

    const EtatPartie& e() const { return partie.Etat(); }
    // The board's fifteen letters as one string.
    std::string Lettres() const {
        std::string s;
        for (int i = 1; i <= NbLettres; ++i) s += e().Lettres[i];
        return s;
    }

    // Words added to the store at one level.
    void AjouterMots(std::initializer_list<const char*> mots, std::uint8_t niveau = 1) {
        for (const char* m : mots) partie.Dico().AjoutMot(m, niveau);
    }
    // Clicks the first visible letter for each character of mot; false when one is missing.
    bool Compose(std::string_view mot) { return Composer(partie, mot); }
    void Joue(std::string_view mot) {
        Compose(mot);
        partie.BtValidationClick();
    }
    // Ends a human turn: the first tick enables the hourglass, then the double-click.
    void TermineTour() {
        partie.TempoTimer();
        partie.ImaSablierDblClick();
    }

private:
    JeuAvec(std::unique_ptr<Hasard> h, std::filesystem::path fichier)
        : hasard(std::move(h)), partie(ecran, *hasard, std::move(fichier)) {
        ecran.partie = &partie;
    }
};

using JeuEssai = JeuAvec<>;

}  // namespace lexoba::essai

// Play from the keyboard: every key against every state of a game, taken from a real game, and
// the letter a typed character stands for.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "game/Clavier.h"
#include "game/Partie.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using namespace lexoba::essai;
using namespace std::chrono_literals;

namespace {

// The states a key can meet, in the order of the table's columns, copied while a game of
// ALICE against ORDY goes through them.
std::vector<EtatPartie> EtatsDUnePartie() {
    JeuEssai j("EAUSRNIOLTBCDPE");
    auto& [ecran, hasard, partie] = j;
    ecran.choix = {true, "ALICE", "ORDY", 50, false};
    partie.Dico().AjoutMot("SEL", 1);
    partie.ReglerCadenceOrdy(1, 0us);
    const EtatPartie& e = partie.Etat();

    std::vector<EtatPartie> etats{e};  // no game yet
    // The sound is on: each letter of the draw lets events run, and the draw is caught there.
    ecran.pendantTraitement = [&] {
        if (e.Actives().TempoAff && etats.size() == 1) etats.push_back(e);
    };
    partie.BtNouvelleClick();
    ecran.pendantTraitement = nullptr;
    etats.push_back(e);  // human turn, before the first tick: the hourglass still disabled
    partie.TempoTimer();
    partie.LettreClick(4);  // S
    partie.LettreClick(1);  // E
    etats.push_back(e);     // human turn, a word in progress
    ecran.pendantMessage = [&] { etats.push_back(e); };
    partie.BtScoreClick();  // under the statistics' message box
    partie.ImaSablierDblClick();
    etats.push_back(e);  // between turns
    ecran.pendantTraitement = [&] {
        if (e.Actives().Tempo && e.JoueurActif == NomOrdy && etats.size() == 6) etats.push_back(e);
    };
    partie.BtSuivantClick();
    EXPECT_EQ(etats.size(), 7u);
    return etats;
}

TEST(Clavier, ChaqueToucheDansChaqueEtatDUnePartie) {
    const std::vector<EtatPartie> etats = EtatsDUnePartie();
    ASSERT_EQ(etats.size(), 7u);
    const std::vector<bool> modale = {false, false, false, false, true, false, false};
    using A = ActionClavier;
    constexpr A N = A::Aucune;
    struct Ligne {
        const char* nom;
        Touche touche;
        char lettre;
        // no game, draw, turn starting, word in progress, under a message, between turns,
        // computer's turn
        A attendu[7];
    };
    const Ligne table[] = {
        {"A, sur le plateau",
         Touche::Lettre,
         'A',
         {N, N, A::PrendreLettre, A::PrendreLettre, N, N, N}},
        {"S, pris dans la composition",
         Touche::Lettre,
         'S',
         {N, N, A::PrendreLettre, A::LettreAbsente, N, N, N}},
        {"Z, absent du tirage",
         Touche::Lettre,
         'Z',
         {N, N, A::LettreAbsente, A::LettreAbsente, N, N, N}},
        {"Retour arriere", Touche::Retour, 0, {N, N, N, A::RendreLettre, N, N, N}},
        {"Entree", Touche::Entree, 0, {N, N, A::Valider, A::Valider, N, A::AuSuivant, N}},
        {"Ctrl+Entree", Touche::FinDeTour, 0, {N, N, N, A::FinirTour, N, N, N}},
        {"F1",
         Touche::Aide,
         0,
         {A::OuvrirAide, N, A::OuvrirAide, A::OuvrirAide, N, A::OuvrirAide, N}},
        {"Ctrl+N",
         Touche::NouvellePartie,
         0,
         {A::NouvellePartie, N, A::NouvellePartie, A::NouvellePartie, N, A::NouvellePartie, N}},
        {"Ctrl+3",
         Touche::Difficile,
         0,
         {A::NiveauDifficile, N, A::NiveauDifficile, A::NiveauDifficile, N, A::NiveauDifficile, N}},
        {"Ctrl+S",
         Touche::Son,
         0,
         {A::BasculerSon, N, A::BasculerSon, A::BasculerSon, N, A::BasculerSon, N}},
        {"Ctrl+T",
         Touche::Statistiques,
         0,
         {A::Statistiques, N, A::Statistiques, A::Statistiques, N, A::Statistiques, N}},
        {"Ctrl+D", Touche::Editeur, 0, {A::Editeur, N, A::Editeur, A::Editeur, N, A::Editeur, N}},
        // The track bar is at 60, its lowest, and enabled only before the game.
        {"Ctrl+Haut", Touche::DureePlus, 0, {A::DureePlus, N, N, N, N, N, N}},
        {"Ctrl+Bas", Touche::DureeMoins, 0, {N, N, N, N, N, N, N}},
        {"F2",
         Touche::DireLettres,
         0,
         {A::DireLettres, A::DireLettres, A::DireLettres, A::DireLettres, N, A::DireLettres,
          A::DireLettres}},
        {"F5",
         Touche::DireBilan,
         0,
         {A::DireBilan, A::DireBilan, A::DireBilan, A::DireBilan, N, A::DireBilan, A::DireBilan}},
    };
    for (const auto& l : table)
        for (std::size_t s = 0; s < etats.size(); ++s)
            EXPECT_EQ(ActionTouche(etats[s], modale[s], l.touche, l.lettre), l.attendu[s])
                << l.nom << ", etat " << s;
    // During the computer's turn its word shows in the composition: Backspace still does nothing.
    EtatPartie ordy = etats[6];
    ordy.LabComposition = "SEL";
    EXPECT_EQ(ActionTouche(ordy, false, Touche::Retour), N);
    // At 180 the bar goes no higher.
    EtatPartie longue = etats[0];
    longue.DureeReflexion = DureeMax;
    EXPECT_EQ(ActionTouche(longue, false, Touche::DureePlus), N);
    EXPECT_EQ(ActionTouche(longue, false, Touche::DureeMoins), A::DureeMoins);
}

TEST(Clavier, LaLettreTapeeEtLaPositionQuEllePrend) {
    const std::pair<char32_t, char> lettres[] = {
        {U'a', 'A'}, {U'z', 'Z'}, {U'Q', 'Q'}, {U'é', 'E'}, {U'È', 'E'}, {U'ê', 'E'}, {U'ç', 'C'},
        {U'Ç', 'C'}, {U'à', 'A'}, {U'ô', 'O'}, {U'ù', 'U'}, {U'ÿ', 'Y'}, {U'Ø', 'O'}, {U'œ', 0},
        {U'æ', 0},   {U'ß', 0},   {U'÷', 0},   {U'1', 0},   {U' ', 0},   {U'\r', 0},  {U'€', 0},
    };
    for (const auto& [c, l] : lettres) EXPECT_EQ(LettreTapee(c), l) << static_cast<long>(c);

    // E at positions 2, 9 and 12: the lowest one still on the board.
    EtatPartie e;
    const char* tirage = "AEUSRNIOEBCEDPM";
    for (int i = 1; i <= 15; ++i) {
        e.Lettres[i] = std::string(1, tirage[i - 1]);
        e.LettreVisible[i] = true;
    }
    EXPECT_EQ(PositionTapee(e, 'E'), 2);
    e.LettreVisible[2] = false;
    EXPECT_EQ(PositionTapee(e, 'E'), 9);
    e.LettreVisible[9] = e.LettreVisible[12] = false;
    EXPECT_EQ(PositionTapee(e, 'E'), 0);
    EXPECT_EQ(PositionTapee(e, 'Z'), 0);
}

}  // namespace

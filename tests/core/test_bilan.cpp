// The review of a turn: the longest words the letters allowed, the computer's rule at level
// Difficile on the same letters, and the review a game publishes at the end of every turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ReferenceOrdy.h"
#include "dictionary/FichierDico.h"
#include "game/Bilan.h"
#include "game/Partie.h"
#include "tests/support/Composition.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using namespace lexoba::essai;

namespace {

using Mots = std::vector<std::string>;

PlateauOrdy Plateau(std::string_view lettres) {
    PlateauOrdy p;
    for (int k = 1; k <= 15; ++k) {
        p.lettres[k] = lettres[k - 1];
        p.libres[k] = true;
    }
    return p;
}

void Remplir(Dictionnaire& d, const std::vector<std::pair<std::string, int>>& mots) {
    for (const auto& [m, v] : mots) d.AjoutMot(m, static_cast<std::uint8_t>(v));
}

// The rule written plainly: the entries the letters form, levels 0 to 3, in three groups (levels
// 0 and 1, level 2, level 3); in rounds, each group gives its words of its next length down, in
// store order; six lines at most.
Mots PlusLongsReference(const Dictionnaire& d, const PlateauOrdy& p) {
    std::array<Mots, 3> groupes;
    for (int i = 1; i <= d.FinDesMots(); ++i) {
        const std::string& m = d.MotsDico(i);
        const int niveau = d.NiveauxDico(i);
        std::array<bool, 16> pos{};
        if (niveau <= 3 && m.size() >= 3 && m.size() <= 15 && PlaceMot(m, p, pos))
            groupes[niveau <= 1 ? 0 : niveau - 1].push_back(m);
    }
    Mots lignes;
    std::array<std::size_t, 3> longueur{16, 16, 16};  // the length each group gave last
    for (int tour = 0; tour < 13; ++tour)
        for (int g = 0; g < 3; ++g) {
            std::size_t l = 0;
            for (const auto& m : groupes[g])
                if (m.size() < longueur[g]) l = std::max(l, m.size());
            longueur[g] = l;
            for (const auto& m : groupes[g])
                if (m.size() == l && lignes.size() < 6) lignes.push_back(m);
        }
    return lignes;
}

TEST(Bilan, LesPlusLongsMotsCourantsAvantLesRaresJamaisAuDelaDuNiveau3) {
    // Board: fifteen different letters but E twice.
    const char* tirage = "EAUSRNIOLTBCDPE";
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, int>> dico;
        Mots attendu;
        std::size_t longueur;
    };
    const Cas cas[] = {
        {"niveaux 0 et 1, puis 2, puis 3, chacun sa plus grande longueur, puis la suivante",
         {{"SAL", 1},
          {"DESERT", 1},
          {"PARTIE", 2},
          {"TRAINEES", 3},
          {"NOTE", 1},
          {"PLANTEUR", 9},
          {"SALUTE", 0},
          {"ECLATER", 3},
          {"PARTIES", 2},
          {"BOL", 1}},
         {"DESERT", "SALUTE", "PARTIES", "TRAINEES", "NOTE", "PARTIE"},
         8},
        {"sept mots courants de leur plus grande longueur : les six premiers du stock",
         {{"BRAISON", 1},
          {"CRAIONS", 0},
          {"DRAPEUS", 1},
          {"LORIENT", 1},
          {"TRAINEES", 3},
          {"PLANTER", 1},
          {"TAUPINE", 1},
          {"SOUPLET", 1}},
         {"BRAISON", "CRAIONS", "DRAPEUS", "LORIENT", "PLANTER", "TAUPINE"},
         8},
        {"ce qui ne se forme pas ou passe le niveau 3 n'y est jamais",
         {{"EEE", 1},               // three E, the board has two
          {"PAPA", 1},              // two P, two A
          {"XYZ", 1},               // letters absent
          {"sal", 1},               // lower case
          {"\xC9TAT", 1},           // an accented byte
          {"AB", 1},                // too short
          {"EAUSRNIOLTBCDPEE", 1},  // sixteen letters
          {"EAUSRNIOLTBCDPE", 4},   // the fifteen letters, level 4
          {"LOTERIE", 9},
          {"EAUSRNIOLTBCDP", 3},
          {"ETE", 0}},
         {"ETE", "EAUSRNIOLTBCDP"},
         14},
        {"aucun mot", {{"XYZ", 1}, {"SALE", 5}}, {}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Dictionnaire d;
        Remplir(d, c.dico);
        const PlusLongs p = PlusLongsMots(d, Plateau(tirage));
        EXPECT_EQ(p.mots, c.attendu);
        EXPECT_EQ(p.longueur, c.longueur);
        EXPECT_EQ(PlusLongsReference(d, Plateau(tirage)), c.attendu);
    }
}

// "Bravo" is for a grid word as long as the longest word of levels 0 to 3, even when the common
// words fill the lines and that word is not shown.
TEST(Bilan, BravoPourLeMotLePlusLongMemeNonAffiche) {
    const char* tirage = "EAUSRNIOLTBCDPE";
    std::array<std::string, 16> lettres;
    for (int k = 1; k <= 15; ++k) lettres[k] = std::string(1, tirage[k - 1]);
    Dictionnaire d;
    Remplir(d, {{"SALUT", 1},
                {"BALON", 1},
                {"CORDE", 1},
                {"PLAIE", 1},
                {"TENIR", 1},
                {"RUBAN", 1},
                {"TRAINEES", 3},
                {"EAUSRNIOLTBCDP", 4}});
    auto bilan = [&](const std::string& mot) {
        std::array<std::string, 6> grille;
        grille[1] = mot;
        return CalculeBilan(d, lettres, grille, 15 - static_cast<int>(mot.size()));
    };
    const BilanTour court = bilan("SALUT");
    EXPECT_EQ(court.plusLongs, (Mots{"SALUT", "BALON", "CORDE", "PLAIE", "TENIR", "RUBAN"}));
    EXPECT_FALSE(court.plusLongTrouve);
    EXPECT_TRUE(bilan("TRAINEES").plusLongTrouve);
    EXPECT_TRUE(bilan("EAUSRNIOLTBCDP").plusLongTrouve);
}

TEST(Bilan, LeCoupDifficileEtSonScoreSurLesMemesLettres) {
    const char* tirage = "EAUSRNIOLTBCDPM";
    Dictionnaire d;
    // At Difficile the first of the two 8-letter words, then the longest word of the rest; a
    // word of level 5 is never the computer's.
    Remplir(d, {{"SAL", 1},
                {"ABRICOTS", 3},
                {"CROISADE", 2},
                {"PLANTE", 1},
                {"BLEU", 1},
                {"DIAPORAMS", 3},
                {"TUNE", 1},
                {"ELU", 1},
                {"NUL", 5}});
    const std::array<std::string, 16> lettres = [&] {
        std::array<std::string, 16> l;
        for (int k = 1; k <= 15; ++k) l[k] = std::string(1, tirage[k - 1]);
        return l;
    }();
    const BilanTour b = CalculeBilan(d, lettres, {}, 15);
    std::vector<std::string> reference;
    for (const auto& p :
         CoupsOrdyReference(d, Plateau(tirage), NiveauDifficile.niveau, NiveauDifficile.limite))
        reference.push_back(p.mot);
    EXPECT_EQ(b.motsOrdy, reference);
    EXPECT_EQ(b.motsOrdy, (Mots{"ABRICOTS", "ELU"}));
    EXPECT_EQ(b.scoreOrdy, 13 + 3);
    EXPECT_FALSE(b.superBonusOrdy);

    // Words that take all fifteen letters earn the super bonus for the computer too.
    Dictionnaire tout;
    Remplir(tout, {{"EAUSR", 1}, {"NIOLT", 2}, {"BCDPM", 3}});
    const BilanTour t = CalculeBilan(tout, lettres, {}, 15);
    EXPECT_EQ(t.motsOrdy, (Mots{"EAUSR", "NIOLT", "BCDPM"}));
    EXPECT_EQ(t.scoreOrdy, 15 + 15);
    EXPECT_TRUE(t.superBonusOrdy);
}

// A game of ALICE and BOB on one board: the review appears once "Score réalisé" is closed, for
// the player whose turn it was, and a new game clears it.
TEST(Bilan, UnePartiePublieLeBilanDeChaqueTour) {
    JeuEssai j("EAUSRNIOLTBCDPE");
    // Named one by one: the browser build's clang 14 cannot capture structured bindings.
    auto& ecran = j.ecran;
    auto& partie = j.partie;
    partie.BtSonClick();
    Remplir(
        partie.Dico(),
        {{"SAL", 1}, {"DESERT", 1}, {"TRAINEES", 3}, {"ECLATER", 1}, {"PLANTE", 1}, {"BOL", 1}});
    const EtatPartie& e = partie.Etat();
    auto joue = [&](std::string_view mot) {
        ASSERT_TRUE(Composer(partie, mot)) << mot;
        partie.BtValidationClick();
    };
    bool presentPendantLeScore = true;
    auto termine = [&] {
        ecran.pendantMessage = [&] { presentPendantLeScore = e.Bilan.present; };
        partie.TempoTimer();
        partie.ImaSablierDblClick();
    };

    partie.BtNouvelleClick();
    EXPECT_FALSE(e.Bilan.present);
    joue("TRAINEES");
    joue("BOL");
    termine();
    EXPECT_FALSE(presentPendantLeScore);
    ASSERT_TRUE(e.Bilan.present);
    EXPECT_EQ(ecran.Messages().back(), "Score réalisé: 16");
    EXPECT_EQ(e.Bilan.joueur, "ALICE");
    EXPECT_EQ(e.Bilan.lettres, "EAUSRNIOLTBCDPE");
    EXPECT_EQ(e.Bilan.motsJoues, (Mots{"TRAINEES", "BOL"}));
    EXPECT_EQ(e.Bilan.score, 16);
    EXPECT_EQ(e.Bilan.plusLongs, (Mots{"ECLATER", "TRAINEES", "DESERT", "PLANTE", "SAL", "BOL"}));
    EXPECT_TRUE(e.Bilan.plusLongTrouve);
    const auto lignes = LignesBilan(e.Bilan);
    EXPECT_EQ(lignes[0],
              (Mots{"Bilan du tour de ALICE", "Lettres : E A U S R N I O L T B C D P E",
                    "TRAINEES : 13 points", "BOL : 3 points", "Score du tour : 16 points"}));
    EXPECT_EQ(lignes[1].front(), "Les mots les plus longs");
    EXPECT_EQ(lignes[1][1], "ECLATER (7 lettres)");
    EXPECT_EQ(lignes[1].back(), "Bravo, c'est le plus long !");
    EXPECT_EQ(lignes[2],
              (Mots{"ORDY en Difficile : 16 points", "TRAINEES : 13 points", "BOL : 3 points"}));

    // BOB's turn with an empty grid: his review replaces ALICE's.
    partie.BtSuivantClick();
    presentPendantLeScore = false;
    termine();
    EXPECT_TRUE(presentPendantLeScore);  // ALICE's, until the score is read
    EXPECT_EQ(e.Bilan.joueur, "BOB");
    EXPECT_TRUE(e.Bilan.motsJoues.empty());
    EXPECT_EQ(e.Bilan.score, 0);
    EXPECT_FALSE(e.Bilan.plusLongTrouve);
    EXPECT_EQ(LignesBilan(e.Bilan)[0][2], "Aucun mot dans la grille");
    EXPECT_EQ(LignesBilan(e.Bilan)[0][3], "Score du tour : 0 point");
    EXPECT_EQ(e.Bilan.plusLongs.front(), "ECLATER");

    // A turn that leaves the board empty: the super bonus is in its line.
    partie.BtSuivantClick();
    ecran.pendantMessage = nullptr;
    for (int i = 1; i <= 15; ++i) partie.LettreClick(i);
    partie.TempoTimer();
    partie.ImaSablierDblClick();
    EXPECT_TRUE(e.Bilan.superBonus);
    EXPECT_EQ(LignesBilan(e.Bilan)[0].back(), "Score du tour : 15 points, SUPER BONUS");

    partie.BtNouvelleClick();
    EXPECT_FALSE(e.Bilan.present);
    EXPECT_EQ(LignesBilan(e.Bilan)[0], Mots{});
}

// On the default dictionary and on a full store, for random draws, the longest words are those
// of the plain rule and the computer's words those of its reference.
TEST(Bilan, StockPleinCommeLaRegleSimple) {
    Dictionnaire d;
    FichierDico f(std::string(LEXOBA_DATA_DIR) + "/DICO.TXT");
    ASSERT_EQ(f.Lire(d), FichierDico::Lecture::Ok);
    std::mt19937 gen(2026);
    auto verifier = [&] {
        for (int t = 0; t < 24; ++t) {
            const PlateauOrdy p = TirageAleatoire(gen);
            SCOPED_TRACE(std::string(p.lettres.begin() + 1, p.lettres.end()));
            EXPECT_EQ(PlusLongsMots(d, p).mots, PlusLongsReference(d, p));
            std::vector<std::string> reference;
            for (const auto& c :
                 CoupsOrdyReference(d, p, NiveauDifficile.niveau, NiveauDifficile.limite))
                reference.push_back(c.mot);
            EXPECT_EQ(CoupDifficile(d, p), reference);
        }
    };
    verifier();
    // Pseudo-words drawn like tiles of the bag up to the capacity, all levels 0 to 9.
    std::uniform_int_distribution<int> tuile(0, static_cast<int>(SacLettres.size()) - 1);
    std::uniform_int_distribution<int> longueur(3, 15), niveau(0, 9);
    while (d.NbMotsDico() < MaxMotsDico) {
        std::string m;
        for (int l = longueur(gen); l > 0; --l) m += SacLettres[tuile(gen)];
        d.AjoutMot(m, static_cast<std::uint8_t>(niveau(gen)));
    }
    verifier();
}

}  // namespace

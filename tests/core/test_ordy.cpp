// The computer player "ORDY": its choice of words, its use of the countdown, the controls it
// locks, and the equivalence of the fast search with the rule written plainly.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "computer/Recherche.h"
#include "dictionary/FichierDico.h"
#include "tests/core/ReferenceOrdy.h"
#include "tests/support/Composition.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using namespace lexoba::essai;
using namespace std::chrono_literals;

namespace {

using Mots = std::vector<std::pair<std::string, int>>;

// Fifteen different letters; the board of most cases.
constexpr const char* Plateau = "EAUSRNIOLTBCDPM";

// A game of ALICE against ORDY on a board imposed at every draw, with events processed at every
// entry of the search so that the test can act between two entries.
struct Jeu : JeuEssai {
    Jeu(const char* tirage, const Mots& mots, int niveau, bool son = false) : JeuEssai(tirage) {
        ecran.choix = {true, "ALICE", "ORDY", 50, false};
        for (const auto& [m, v] : mots) partie.Dico().AjoutMot(m, static_cast<std::uint8_t>(v));
        if (!son) partie.BtSonClick();
        if (niveau == 1) partie.BtFacileClick();
        if (niveau == 2) partie.BtNormalClick();
        if (niveau == 3) partie.BtDifficileClick();
        partie.ReglerCadenceOrdy(1, 0us);
    }
    const EtatPartie& E() const { return partie.Etat(); }

    // ALICE's turn: the first tick enables the hourglass, she validates `mot` (if any) letter by
    // letter from the board, and ends her turn with a double-click on the hourglass.
    void TourHumain(const std::string& mot = "") {
        partie.TempoTimer();
        ASSERT_TRUE(Composer(partie, mot)) << mot;
        if (!mot.empty()) partie.BtValidationClick();
        partie.ImaSablierDblClick();
    }
    void JusquAuTourOrdy() {
        partie.BtNouvelleClick();
        TourHumain();
        ASSERT_EQ(E().JoueurActif, "ORDY");
        ASSERT_TRUE(E().Actives().BtSuivant);
    }

    // The board and grid as the end of ORDY's turn shows them while "Score réalisé" is open.
    EtatPartie aLaFin;
    std::string messageFin;
    void JoueOrdy() {
        ecran.pendantMessage = [this] {
            aLaFin = E();
            messageFin = ecran.journal.back();
        };
        partie.BtSuivantClick();
    }
    std::vector<std::string> Grille(const EtatPartie& e) const {
        std::vector<std::string> g;
        for (int k = 1; k <= 5; ++k)
            if (!e.LabMot[k].empty()) g.push_back(e.LabMot[k]);
        return g;
    }
};

// Watches every processing of events during ORDY's search: the controls it must have locked,
// and the fewest letters on the board seen there.
struct Surveillance {
    int appels = 0;
    int controlesFaux = 0;
    int moinsDeLettres = 15;

    void Installer(Jeu& j) {
        j.ecran.pendantTraitement = [this, &j] {
            ++appels;
            const EtatPartie& e = j.E();
            if (e.Actives().Panel || e.Actives().PanelTirage || e.Actives().PanelMot ||
                e.Actives().PanelMots || e.Actives().ImaSablier || e.Actives().BtValidation ||
                e.Actives().BtSuivant || !j.ecran.curseurSablier)
                ++controlesFaux;
            moinsDeLettres = std::min(moinsDeLettres, j.partie.Etat().NbLettresRestantes());
        };
    }
};

struct CasMots {
    const char* nom;
    const char* tirage;
    int niveau;
    Mots mots;
    std::vector<std::string> attendus;  // grid lines in order
};

class OrdyChoisit : public ::testing::TestWithParam<CasMots> {};

TEST_P(OrdyChoisit, LesMotsDeLaGrille) {
    const CasMots& c = GetParam();
    Jeu j(c.tirage, c.mots, c.niveau);
    j.JusquAuTourOrdy();
    Surveillance s;
    s.Installer(j);
    j.JoueOrdy();

    EXPECT_EQ(j.Grille(j.aLaFin), c.attendus);
    int score = 0;
    int lettres = 0;
    for (std::size_t k = 0; k < c.attendus.size(); ++k) {
        score += PointsMot(c.attendus[k].size());
        lettres += static_cast<int>(c.attendus[k].size());
        EXPECT_EQ(j.aLaFin.LabBonus[k + 1], c.attendus[k].size() >= 8) << k;
    }
    if (lettres == 15) score += 15;
    EXPECT_EQ(j.aLaFin.LabSuper, lettres == 15);
    EXPECT_EQ(j.messageFin, "M:Score réalisé: " + std::to_string(score));
    EXPECT_EQ(j.E().TotalJoueur2, score);
    EXPECT_EQ(j.E().JoueurActif, "ALICE");

    // The hidden letters are exactly those of the reference's positions.
    PlateauOrdy p;
    for (int k = 1; k <= 15; ++k) p.lettres[k] = c.tirage[k - 1], p.libres[k] = true;
    const auto niv = NiveauxJeu[c.niveau - 1];
    std::array<bool, 16> prises{};
    for (const auto& coup : CoupsOrdyReference(j.partie.Dico(), p, niv.niveau, niv.limite))
        for (int k = 1; k <= 15; ++k) prises[k] = prises[k] || coup.positions[k];
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(j.aLaFin.LettreVisible[k], !prises[k]) << k;

    // Locked during the whole search, and no entry examined with fewer than three letters left.
    EXPECT_EQ(s.controlesFaux, 0);
    if (s.appels > 0) {
        EXPECT_GE(s.moinsDeLettres, 3);
    }
    // Afterwards: between turns, hourglass and validation still disabled, default cursor.
    EXPECT_TRUE(j.E().Actives().Panel && j.E().Actives().PanelTirage && j.E().Actives().PanelMot &&
                j.E().Actives().PanelMots);
    EXPECT_FALSE(j.E().Actives().ImaSablier);
    EXPECT_FALSE(j.E().Actives().BtValidation);
    EXPECT_TRUE(j.E().Actives().BtSuivant);
    EXPECT_FALSE(j.ecran.curseurSablier);
    EXPECT_FALSE(j.E().Actives().Tempo);
}

const std::string Quinze = "EAUSRNIOLTBCDPM";

INSTANTIATE_TEST_SUITE_P(
    Table, OrdyChoisit,
    ::testing::Values(
        CasMots{"LePlusLongPuisLeReste",
                Plateau,
                3,
                {{"SOL", 1}, {"TRAIN", 1}, {"NUL", 1}},
                {"TRAIN", "SOL"}},
        CasMots{"EgaliteAuPlusPetitIndex", Plateau, 3, {{"SAUT", 1}, {"TRUC", 1}}, {"SAUT"}},
        CasMots{"EgaliteAuPlusPetitIndexInverse", Plateau, 3, {{"TRUC", 1}, {"SAUT", 1}}, {"TRUC"}},
        CasMots{"Niveau0Facile", Plateau, 1, {{"SOL", 0}}, {"SOL"}},
        CasMots{"Niveau0Difficile", Plateau, 3, {{"SOL", 0}}, {"SOL"}},
        CasMots{"Niveau4Difficile", Plateau, 3, {{"SOL", 4}}, {}},
        CasMots{"Niveau9Difficile", Plateau, 3, {{"SOL", 9}}, {}},
        CasMots{"Niveau2Facile", Plateau, 1, {{"SOL", 2}}, {}},
        CasMots{"Niveau2Normal", Plateau, 2, {{"SOL", 2}}, {"SOL"}},
        CasMots{"Niveau3Normal", Plateau, 2, {{"SOL", 3}}, {}},
        CasMots{"Niveau3Difficile", Plateau, 3, {{"SOL", 3}}, {"SOL"}},
        CasMots{"FacileSixLettresAuPlus",
                Plateau,
                1,
                {{"TRAINES", 1}, {"TRAINE", 1}, {"TRAIN", 1}},
                {"TRAINE"}},
        CasMots{"NormalHuitLettresAuPlus",
                Plateau,
                2,
                {{"UTRAINESO", 1}, {"UTRAINES", 1}, {"TRAINES", 1}},
                {"UTRAINES"}},
        CasMots{
            "DifficileNeufLettres", Plateau, 3, {{"UTRAINESO", 1}, {"UTRAINES", 1}}, {"UTRAINESO"}},
        CasMots{"DifficileQuinzeLettres", Plateau, 3, {{"TRAIN", 1}, {Quinze, 3}}, {Quinze}},
        CasMots{
            "PasPlusDeLettresQueLePlateau", Plateau, 3, {{Quinze + "E", 1}, {"SOL", 1}}, {"SOL"}},
        CasMots{"LeMemeMotDeuxFois", "SOLSOLEAUTRINBC", 1, {{"SOL", 1}}, {"SOL", "SOL"}},
        CasMots{"QuinzeLettresEnTroisMots",
                Plateau,
                1,
                {{"TRAIN", 1}, {"BLOCS", 1}, {"DUPEM", 1}},
                {"TRAIN", "BLOCS", "DUPEM"}},
        CasMots{"CinqMotsDeTrois",
                Plateau,
                1,
                {{"EAU", 1}, {"SRN", 1}, {"IOL", 1}, {"TBC", 1}, {"DPM", 1}},
                {"EAU", "SRN", "IOL", "TBC", "DPM"}},
        CasMots{"MinusculesEtAccentsJamais", Plateau, 3, {{"sol", 1}, {"S\xC9L", 1}}, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Ordy, EteCacheLesPremieresPositionsLibres) {
    // E at positions 2, 9 and 12 only, T at 5 and 14.
    struct Cas {
        Mots mots;
        std::vector<int> cachees;
    };
    for (const Cas& c :
         {Cas{{{"ETE", 1}}, {2, 5, 9}}, Cas{{{"ARTS", 1}, {"ETE", 1}}, {1, 3, 4, 5, 2, 9, 14}}}) {
        Jeu j("AERSTUNIEOLEPTM", c.mots, 1);
        j.JusquAuTourOrdy();
        j.JoueOrdy();
        std::array<bool, 16> visibles;
        visibles.fill(true);
        for (int k : c.cachees) visibles[k] = false;
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(j.aLaFin.LettreVisible[k], visibles[k]) << k;
    }
}

TEST(Ordy, StockVideRienNEstExamine) {
    Jeu j(Plateau, {}, 3);
    j.JusquAuTourOrdy();
    j.JoueOrdy();
    EXPECT_EQ(j.ecran.traitements, 0);
    EXPECT_EQ(j.messageFin, "M:Score réalisé: 0");
    EXPECT_EQ(j.E().JoueurActif, "ALICE");
    EXPECT_EQ(j.E().TotalJoueur2, 0);
    EXPECT_TRUE(j.E().Actives().BtSuivant);
}

TEST(Ordy, ToutesLesLettresJoueesLaPasseSuivanteNExamineRien) {
    Jeu j(Plateau, {{"TRAIN", 1}, {"BLOCS", 1}, {"DUPEM", 1}, {"SOL", 1}}, 1);
    j.JusquAuTourOrdy();
    std::vector<int> lettresParAppel;
    j.ecran.pendantTraitement = [&] {
        lettresParAppel.push_back(j.partie.Etat().NbLettresRestantes());
    };
    j.JoueOrdy();
    ASSERT_EQ(j.Grille(j.aLaFin), (std::vector<std::string>{"TRAIN", "BLOCS", "DUPEM"}));
    EXPECT_TRUE(j.aLaFin.LabSuper);
    EXPECT_EQ(j.messageFin, "M:Score réalisé: 30");
    // Three passes of at most four entries each on 15, 10 and 5 letters; none on 0.
    ASSERT_FALSE(lettresParAppel.empty());
    EXPECT_LE(lettresParAppel.size(), 12u);
    for (int n : lettresParAppel) EXPECT_TRUE(n == 15 || n == 10 || n == 5) << n;
}

// Delivers countdown ticks from inside the search, at the given processing of events, until the
// seconds left come down to `reste`.
void TicsA(Jeu& j, int appel, int reste) {
    auto compte = std::make_shared<int>(0);
    j.ecran.pendantTraitement = [&j, compte, appel, reste] {
        if (++*compte != appel) return;
        while (j.E().TempsRestant > reste) j.partie.TempoTimer();
    };
}

TEST(Ordy, LeTempsSEcouleEnCoursDePasse) {
    // Pass 1 walks the three entries and plays TRAIN; pass 2 has found SOL (entry 1) when the
    // countdown reaches 0 before entry 3.
    const Mots mots{{"SOL", 1}, {"TRAIN", 1}, {"NUL", 1}};
    Jeu j(Plateau, mots, 3);
    j.JusquAuTourOrdy();
    TicsA(j, 3 + 3, 0);
    const auto messages = j.ecran.journal.size();
    j.partie.BtSuivantClick();

    EXPECT_EQ(j.ecran.journal.size(), messages);  // the move did not score the turn
    EXPECT_EQ(j.Grille(j.E()), std::vector<std::string>{"TRAIN"});
    EXPECT_EQ(j.partie.Etat().NbLettresRestantes(), 10);  // S, O, L still on the board
    EXPECT_EQ(j.E().TempsRestant, 0);
    EXPECT_TRUE(j.E().Actives().Tempo);
    EXPECT_FALSE(j.ecran.curseurSablier);

    j.partie.TempoTimer();
    EXPECT_EQ(j.ecran.journal.back(), "M:Score réalisé: 5");
    EXPECT_EQ(j.E().TotalJoueur2, 5);
    EXPECT_EQ(j.E().JoueurActif, "ALICE");
    EXPECT_FALSE(j.E().Actives().ImaSablier);
}

TEST(Ordy, UneOuDeuxSecondesRestantesALaFinDuCoup) {
    const Mots mots{{"SOL", 1}, {"TRAIN", 1}, {"NUL", 1}};
    for (int reste : {1, 2}) {
        SCOPED_TRACE(reste);
        Jeu j(Plateau, mots, 3);
        j.JusquAuTourOrdy();
        TicsA(j, 2, reste);  // during pass 1: TRAIN and SOL are still played
        const auto messages = j.ecran.journal.size();
        j.partie.BtSuivantClick();
        EXPECT_EQ(j.Grille(j.E()).size(), reste == 1 ? 2u : 0u);
        if (reste == 2) {
            // The computer ends its turn itself: run-out hourglass, "0", scored at once.
            EXPECT_EQ(j.ecran.journal.back(), "M:Score réalisé: 8");
            EXPECT_FALSE(j.E().Actives().Tempo);
            EXPECT_EQ(j.E().ImageSablier, 7);
            EXPECT_EQ(j.E().LabTempo, "0");
            continue;
        }
        EXPECT_EQ(j.ecran.journal.size(), messages);
        EXPECT_EQ(j.E().TempsRestant, 1);
        EXPECT_TRUE(j.E().Actives().Tempo);
        // The turn is still the computer's: the board, the grid and the toolbar stay locked.
        EXPECT_FALSE(j.E().Actives().Panel || j.E().Actives().PanelTirage ||
                     j.E().Actives().PanelMot || j.E().Actives().PanelMots);
        j.partie.TempoTimer();  // shows 1, frame 7, down to 0; not the end yet
        EXPECT_EQ(j.E().LabTempo, "1");
        EXPECT_EQ(j.E().ImageSablier, 7);
        EXPECT_EQ(j.E().TempsRestant, 0);
        EXPECT_EQ(j.ecran.journal.size(), messages);
        EXPECT_FALSE(j.E().Actives().ImaSablier);
        j.partie.TempoTimer();  // ends the turn
        EXPECT_EQ(j.ecran.journal.back(), "M:Score réalisé: 8");
        EXPECT_EQ(j.E().TotalJoueur2, 8);
        EXPECT_FALSE(j.E().Actives().Tempo);
        EXPECT_TRUE(j.E().Actives().Panel && j.E().Actives().PanelTirage &&
                    j.E().Actives().PanelMot && j.E().Actives().PanelMots);
    }
}

TEST(Ordy, LeSablierNeReagitPasApresLeCoup) {
    Jeu j(Plateau, {{"SOL", 1}}, 3);
    j.JusquAuTourOrdy();
    TicsA(j, 1, 1);
    j.partie.BtSuivantClick();
    const auto messages = j.ecran.journal.size();
    j.partie.ImaSablierDblClick();
    EXPECT_EQ(j.ecran.journal.size(), messages);
    EXPECT_EQ(j.E().TempsRestant, 1);
}

// ---------------------------------------------------------------------------------------------
// Whole games against ORDY.

struct CasPartie {
    const char* nom;
    int niveau;
    std::string motAlice;  // validated by ALICE in each of her turns, or none
    std::string message;
    std::string son;
    int gagneesJ1, gagneesJ2;
};

class PartieContreOrdy : public ::testing::TestWithParam<CasPartie> {};

TEST_P(PartieContreOrdy, JusquALaFin) {
    const CasPartie& c = GetParam();
    const Mots mots{{"TRAIN", 1}, {"SOL", 1}, {"NUL", 1}, {Quinze, 3}};
    Jeu j(Plateau, mots, c.niveau, /*son=*/true);
    j.partie.BtNouvelleClick();
    int toursOrdy = 0;
    for (int tour = 0; tour < 20; ++tour) {
        j.TourHumain(c.motAlice);
        ASSERT_FALSE(j.E().PartieTerminee);  // never checked after player 1
        ASSERT_EQ(j.E().JoueurActif, "ORDY");
        j.partie.BtSuivantClick();  // the draw, then ORDY's whole move
        ++toursOrdy;
        ASSERT_EQ(j.E().JoueurActif, "ALICE");
        if (j.E().PartieTerminee) break;
        j.partie.BtSuivantClick();
    }
    ASSERT_TRUE(j.E().PartieTerminee);
    const int parTourAlice = c.motAlice.empty() ? 0 : 42;
    const int parTourOrdy = c.niveau == 3 ? 42 : 8;  // the 15-letter word, or TRAIN and SOL
    EXPECT_EQ(j.E().TotalJoueur1, toursOrdy * parTourAlice);
    EXPECT_EQ(j.E().TotalJoueur2, toursOrdy * parTourOrdy);
    EXPECT_EQ(j.ecran.Messages().back(), c.message);
    EXPECT_NE(std::find(j.ecran.journal.begin(), j.ecran.journal.end(), c.son),
              j.ecran.journal.end());
    EXPECT_EQ(j.E().PartiesGagneesJ1, c.gagneesJ1);
    EXPECT_EQ(j.E().PartiesGagneesJ2, c.gagneesJ2);
    EXPECT_FALSE(j.E().Actives().BtSuivant);
    EXPECT_TRUE(j.E().Actives().DureeReflexion);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartieContreOrdy,
    ::testing::Values(CasPartie{"OrdyGagne", 1, "", "Je suis le meilleur ! ", "A:MEILLEUR", 0, 1},
                      CasPartie{"AliceGagne", 1, Quinze, "Bravo ALICE ! ", "A:BRAVO", 1, 0},
                      CasPartie{"Egalite", 3, Quinze, "Bravo à tous les deux !", "A:BRAVO", 0, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// ---------------------------------------------------------------------------------------------
// Equivalence of the fast search with the plain rule.

const Dictionnaire& DicoParDefaut() {
    static const Dictionnaire* d = [] {
        auto* dico = new Dictionnaire;
        FichierDico f(std::string(LEXOBA_DATA_DIR) + "/DICO.TXT");
        EXPECT_EQ(f.Lire(*dico), FichierDico::Lecture::Ok);
        return dico;
    }();
    return *d;
}

std::string Decrire(const std::vector<PasseReference>& ref, const std::vector<CoupOrdy>& vite) {
    std::string s = "reference:";
    for (const auto& p : ref) s += " " + p.mot;
    s += " / rapide:";
    for (const auto& c : vite) s += " " + c.mot;
    return s;
}

void ComparerSurTirages(const Dictionnaire& dico, unsigned graine, int tirages) {
    ASSERT_GT(dico.FinDesMots(), 0);
    std::mt19937 gen(graine);
    int mots = 0;
    for (int t = 0; t < tirages; ++t) {
        const PlateauOrdy p = TirageAleatoire(gen);
        for (const auto& niv : NiveauxJeu) {
            const auto ref = CoupsOrdyReference(dico, p, niv.niveau, niv.limite);
            // Each pass walking the store, and the later passes walking the first one's list.
            for (bool memoire : {false, true}) {
                const auto vite = CoupsOrdyRapides(dico, p, niv.niveau, niv.limite, memoire);
                ASSERT_TRUE(MemesCoups(ref, vite))
                    << "tirage " << t << " " << niv.nom << " memoire " << memoire << " "
                    << std::string(&p.lettres[1], 15) << ": " << Decrire(ref, vite);
            }
            mots += static_cast<int>(ref.size());
        }
    }
    EXPECT_GT(mots, tirages);  // the draws do give words to compare
}

TEST(OrdyEquivalence, DictionnaireParDefaut) { ComparerSurTirages(DicoParDefaut(), 1998, 120); }

TEST(OrdyEquivalence, StockPiege) {
    // Words made of few letters so that many are formed, with what the rule must refuse mixed
    // in: levels 0 to 9 and 200, lower case, bytes above 127, 16 letters and more, and an empty
    // entry that ends every walk before the last words.
    std::mt19937 gen(77);
    const std::string alphabet = "EEEEAAISNRTLOUEUCDM";
    Dictionnaire d;
    for (int i = 0; i < 4000; ++i) {
        const int l = std::uniform_int_distribution<int>(1, 18)(gen);
        std::string m;
        for (int c = 0; c < l; ++c) m += alphabet[gen() % alphabet.size()];
        const unsigned r = gen() % 40;
        if (r == 0) m[gen() % m.size()] = 'e';
        if (r == 1) m[gen() % m.size()] = '\xC9';
        int niveau = static_cast<int>(gen() % 4);
        if (gen() % 10 == 0) niveau = static_cast<int>(gen() % 10);
        if (gen() % 200 == 0) niveau = 200;
        d.AjoutMot(m, static_cast<std::uint8_t>(niveau));
    }
    ComparerSurTirages(d, 5, 150);
    d.AjoutMot("", 0);
    d.AjoutMot("EAU", 1);
    d.AjoutMot("AIE", 0);
    ComparerSurTirages(d, 6, 40);
}

TEST(OrdyEquivalence, CoupEntierDansLaPartie) {
    // ORDY's real move on seeded draws against the default dictionary: the grid and the hidden
    // letters are those of the reference, at each level.
    for (const auto& niv : NiveauxJeu) {
        for (unsigned graine : {3u, 14u, 15u, 92u}) {
            SCOPED_TRACE(std::string(niv.nom) + " " + std::to_string(graine));
            JeuEssai j(Graine{graine}, std::string(LEXOBA_DATA_DIR) + "/DICO.TXT");
            // Named one by one: the browser build's clang 14 cannot capture structured bindings.
            auto& ecran = j.ecran;
            auto& partie = j.partie;
            ecran.choix = {true, "ALICE", "ORDY", 50, false};
            ASSERT_TRUE(partie.Demarrage());
            partie.BtSonClick();
            if (niv.niveau == 2) partie.BtNormalClick();
            if (niv.niveau == 3) partie.BtDifficileClick();
            partie.BtNouvelleClick();
            partie.TempoTimer();
            partie.ImaSablierDblClick();
            EtatPartie fin;
            ecran.pendantMessage = [&] { fin = partie.Etat(); };
            partie.BtSuivantClick();

            PlateauOrdy p;
            for (int k = 1; k <= 15; ++k) p.lettres[k] = fin.Lettres[k][0], p.libres[k] = true;
            const auto ref = CoupsOrdyReference(partie.Dico(), p, niv.niveau, niv.limite);
            std::array<bool, 16> visibles;
            visibles.fill(true);
            for (std::size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(fin.LabMot[i + 1], i < ref.size() ? ref[i].mot : "") << i;
                if (i < ref.size())
                    for (int k = 1; k <= 15; ++k)
                        if (ref[i].positions[k]) visibles[k] = false;
            }
            for (int k = 1; k <= 15; ++k) EXPECT_EQ(fin.LettreVisible[k], visibles[k]) << k;
        }
    }
}

// Each word of the move is shown before it is validated: in the composition, its letters off
// the board, the grid holding only the words before it; then it goes into the grid.
TEST(OrdyVisible, ChaqueMotSeMontreAvantDEtreValide) {
    Jeu j(Plateau, {{"SAL", 1}, {"BLEU", 1}, {"CROISADE", 2}, {"NUL", 1}, {"BUT", 1}}, 3);
    j.JusquAuTourOrdy();
    std::vector<std::string> montres;
    j.ecran.pendantMotOrdy = [&] {
        const EtatPartie& e = j.E();
        montres.push_back(e.LabComposition);
        EXPECT_EQ(j.Grille(e).size(), montres.size() - 1);
        std::string cachees;
        for (int k = 1; k <= 15; ++k)
            if (!e.LettreVisible[k]) cachees += e.Lettres[k];
        std::string attendues;
        for (const auto& m : j.Grille(e)) attendues += m;
        attendues += e.LabComposition;
        std::sort(cachees.begin(), cachees.end());
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(cachees, attendues);
        EXPECT_FALSE(e.Actives().PanelMot);
        EXPECT_FALSE(e.Actives().Panel);
    };
    j.JoueOrdy();
    EXPECT_EQ(montres, (std::vector<std::string>{"CROISADE", "NUL"}));
    EXPECT_EQ(j.Grille(j.aLaFin), montres);
    EXPECT_EQ(j.messageFin, "M:Score réalisé: 16");
}

// The countdown reaches 0 while a word is in view: the word is still played, the move ends
// without scoring, and the countdown's next tick ends the turn with it.
TEST(OrdyVisible, LeTempsFiniPendantQuUnMotSeMontre) {
    Jeu j(Plateau, {{"SAL", 1}, {"BLEU", 1}, {"CROISADE", 2}}, 3);
    j.JusquAuTourOrdy();
    j.ecran.pendantMotOrdy = [&] {
        if (j.E().LabComposition == "CROISADE") j.partie.EtatPourTests().TempsRestant = 0;
    };
    const std::size_t messages = j.ecran.Messages().size();
    j.partie.BtSuivantClick();
    EXPECT_EQ(j.ecran.motsOrdyMontres, 1);
    EXPECT_EQ(j.E().LabMot[1], "CROISADE");
    EXPECT_EQ(j.E().LabComposition, "");
    EXPECT_TRUE(j.E().Actives().Tempo);
    EXPECT_EQ(j.ecran.Messages().size(), messages);
    j.partie.TempoTimer();
    EXPECT_EQ(j.ecran.Messages().back(), "Score réalisé: 13");
}

}  // namespace

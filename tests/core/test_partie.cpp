/*
 * Tests for Partie that call its click and timer handlers directly and then check the game state
 * through e(), plus what the fake screen recorded: journal lines, typed events and messages. The
 * Jeu fixture fixes the draw and the dictionary so scores can be predicted, and it checks the
 * hidden-letter invariant after each letter and each validation. A turn follows the same order
 * throughout: BtNouvelleClick or BtSuivantClick, then a TempoTimer tick to start the hourglass,
 * then composing and validating, then TermineTour. The tests cover view events, one- and
 * two-player games to the end, a tie, abandoning a game, the draw, statistics and sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/Partie.h"
#include "tests/support/Composition.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using lexoba::essai::Composer;
using lexoba::essai::FauxEcran;
using lexoba::essai::Graine;
using lexoba::essai::HasardImpose;
using lexoba::essai::JeuAvec;
using lexoba::essai::JeuEssai;

namespace {

// The fixed draw for Jeu; the reveal test expects its letters to be spoken in this order, from A
// to O.
constexpr const char* Tirage1 = "ABCDEFGHIJKLMNO";

// The hidden letters are exactly those of the composition and of the grid words.
void VerifieLettres(const EtatPartie& e) { EXPECT_EQ(lexoba::essai::EcartLettres(e), ""); }

// A game on a chosen board with a small dictionary, the invariant of the turn checked at every
// letter and every validation.
struct Jeu : JeuEssai {
    Jeu() : JeuEssai(Tirage1) {
        // The words use disjoint runs of the draw, so two of them can be played in one turn;
        // ABCDEFGHIJ plus KLMNO uses all 15 letters, the case where the tests expect LabSuper.
        AjouterMots({"ABCDEFGHI", "JKL", "ABCDEFGHIJ", "KLMNO", "ABC", "DEF", "GHI", "JKLMNO",
                     "ABCDEFG", "HIJKLMNO"});
    }
    void Compose(std::string_view mot) {
        // ASSERT_TRUE in a helper returns only from Compose, so a missing letter fails the test
        // but the caller goes on; the lambda is the hook run after each letter.
        ASSERT_TRUE(Composer(partie, mot, [&] { VerifieLettres(e()); }))
            << "lettre absente : " << mot;
    }
    void Joue(std::string_view mot) {
        Compose(mot);
        // The check is repeated after validation because validating moves the composed letters
        // into a grid word.
        partie.BtValidationClick();
        VerifieLettres(e());
    }
};

// The enabled controls and running timers, in the order of the state table.
std::string Controles(const EtatPartie& e) {
    std::ostringstream s;
    // Without boolalpha each flag prints as 0 or 1, and a space separates the eight commands from
    // the two timers; for example, TourHumain reads as Panel, PanelTirage and BtValidation on,
    // BtSuivant off, and of the timers only Tempo running.
    s << e.Actives().Panel << e.Actives().PanelTirage << e.Actives().BtValidation
      << e.Actives().BtSuivant << e.Actives().PanelMot << e.Actives().PanelMots
      << e.Actives().ImaSablier << e.Actives().DureeReflexion << ' ' << e.Actives().Tempo
      << e.Actives().TempoAff;
    return s.str();
}
constexpr const char* AucunePartie = "11001101 00";
constexpr const char* TourHumain = "11101110 10";  // once the first tick has enabled the hourglass
constexpr const char* EntreDeuxTours = "11011100 00";
constexpr const char* TourOrdinateur = "00000000 10";

}  // namespace

// Whatever the window shows reaches it as an event, each change as its own kind, and only what
// changed: a name, the active player or a total that stays the same is not told again.
TEST(Partie, LaVueApprendChaqueChangementParSonEvenement) {
    // Keeps only the variant index of each event, so kinds can be compared without their values.
    auto types = [](const FauxEcran& ecran) {
        std::vector<std::size_t> t;
        for (const auto& ev : ecran.evenements) t.push_back(ev.index());
        return t;
    };
    // True when each expected kind appears at least once, in any order.
    auto contient = [&](const FauxEcran& ecran, std::initializer_list<Evenement> attendus) {
        const auto t = types(ecran);
        return std::all_of(attendus.begin(), attendus.end(), [&](const Evenement& a) {
            return std::find(t.begin(), t.end(), a.index()) != t.end();
        });
    };
    Jeu j;
    j.partie.BtNormalClick();
    EXPECT_TRUE(contient(j.ecran, {ev::NiveauChange{}}));
    j.ecran.evenements.clear();
    j.partie.BtSonClick();
    EXPECT_TRUE(contient(j.ecran, {ev::SonChange{}}));
    j.partie.BtPasSonClick();
    // The list was not cleared after BtSonClick, so a size of 2 means each sound click sends
    // exactly one event.
    EXPECT_EQ(j.ecran.evenements.size(), 2u);
    j.ecran.evenements.clear();
    j.partie.DureeReflexionChange(97);
    ASSERT_EQ(j.ecran.evenements.size(), 1u);
    // A duration of 97 is reported as 100, so the game adjusts the value before telling the view.
    EXPECT_EQ(std::get<ev::DureeChangee>(j.ecran.evenements[0]).duree, 100);

    j.ecran.evenements.clear();
    j.partie.BtNouvelleClick();
    EXPECT_TRUE(contient(j.ecran, {ev::PlateauEfface{}, ev::NouvellePartie{}, ev::Secondes{},
                                   ev::LettresTirees{}, ev::LettreRevelee{}}));
    // What changed about the players, as {nom1, nom2, actif, total1, total2} per Joueurs event.
    auto joueurs = [](FauxEcran& ecran) {
        std::vector<std::array<bool, 5>> v;
        for (const auto& ev : ecran.evenements)
            if (const auto* x = std::get_if<ev::Joueurs>(&ev))
                v.push_back({x->nom1, x->nom2, x->actif, x->total1, x->total2});
        // Clearing here makes each call see only the events since the previous call.
        ecran.evenements.clear();
        return v;
    };
    using Faits = std::vector<std::array<bool, 5>>;
    // "Joueur 1" and "Joueur 2" become ALICE and BOB; the totals were 0 already.
    EXPECT_EQ(joueurs(j.ecran), (Faits{{0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}}));
    j.Joue("ABC");
    j.TermineTour();  // ALICE scores, BOB's turn
    EXPECT_EQ(joueurs(j.ecran), (Faits{{0, 0, 1, 1, 0}}));
    j.partie.BtSuivantClick();
    j.ecran.evenements.clear();
    j.TermineTour();  // BOB scores nothing, ALICE's turn
    EXPECT_EQ(joueurs(j.ecran), (Faits{{0, 0, 1, 0, 0}}));
    j.partie.BtNouvelleClick();  // the same names: only ALICE's total goes back to 0
    EXPECT_EQ(joueurs(j.ecran), (Faits{{0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}));

    // A player alone keeps the turn.
    JeuEssai seul(Tirage1);
    // An empty second name gives a one-player game.
    seul.ecran.choix = {true, "ALICE", "", 50, false};
    seul.partie.BtNouvelleClick();
    seul.ecran.evenements.clear();
    seul.TermineTour();
    EXPECT_TRUE(contient(seul.ecran, {ev::BilanPret{}, ev::Totaux{}}));
    // One Joueurs event with every flag false: the turn stays with ALICE and her total of 0 is
    // unchanged.
    EXPECT_EQ(joueurs(seul.ecran), (Faits{{0, 0, 0, 0, 0}}));
}

TEST(Partie, DeuxJoueursJusquALaFin) {
    Jeu j;
    j.ecran.choix = {true, "ALICE", "BOB", 20, false};
    EXPECT_EQ(Controles(j.e()), AucunePartie);
    j.partie.BtNouvelleClick();
    // Each journal line starts with a kind letter; "N" opens the game and "M:" prefixes a message.
    EXPECT_EQ(j.ecran.journal[0], "N");
    EXPECT_EQ(j.ecran.journal[1], "M:ALICE, préparez-vous puis cliquez sur OK !");
    EXPECT_EQ(j.e().PointsPartie, 20);
    EXPECT_EQ(j.e().JoueurActif, "ALICE");
    j.partie.TempoTimer();
    EXPECT_EQ(Controles(j.e()), TourHumain);

    // Player 1 reaches the points (17 + 3), but the game goes on to player 2's turn.
    j.Joue("ABCDEFGHI");
    // Per the comment above, the nine-letter word scores 17, including a bonus.
    EXPECT_TRUE(j.e().LabBonus[1]);
    j.Joue("JKL");
    VerifieLettres(j.e());
    j.TermineTour();
    EXPECT_EQ(j.ecran.Messages().back(), "Score réalisé: 20");
    EXPECT_EQ(j.e().TotalJoueur1, 20);
    EXPECT_EQ(j.e().JoueurActif, "BOB");
    // Reaching the target in player 1's turn does not end the game; player 2 still gets a turn.
    EXPECT_FALSE(j.e().PartieTerminee);
    EXPECT_EQ(Controles(j.e()), EntreDeuxTours);

    // Player 2 overtakes: 22 + 5 + the super bonus.
    j.partie.BtSuivantClick();
    j.partie.TempoTimer();
    j.Joue("ABCDEFGHIJ");
    j.Joue("KLMNO");
    EXPECT_TRUE(j.e().LabSuper);
    j.TermineTour();
    const auto m = j.ecran.Messages();
    // The score message comes just before the congratulation; 42 − (22 + 5) leaves 15 for the
    // super bonus.
    EXPECT_EQ(m[m.size() - 2], "Score réalisé: 42");
    EXPECT_EQ(m.back(), "Bravo BOB ! ");
    EXPECT_EQ(j.ecran.journal[j.ecran.journal.size() - 2], "A:BRAVO");
    EXPECT_EQ(j.e().TotalJoueur2, 42);
    EXPECT_EQ(j.e().PartiesGagneesJ2, 1);
    EXPECT_TRUE(j.e().PartieTerminee);
    // After the game ends, the active player goes back to player 1.
    EXPECT_EQ(j.e().JoueurActif, "ALICE");
    EXPECT_EQ(Controles(j.e()), AucunePartie);
}

TEST(Partie, UnSeulJoueurFinitDesQuIlAtteintLesPoints) {
    Jeu j;
    j.ecran.choix = {true, "ALICE", "", 30, false};
    j.partie.BtNouvelleClick();
    j.partie.TempoTimer();
    j.Joue("ABC");
    j.TermineTour();
    // Alone, ALICE keeps the turn after scoring 3, below the 30 points.
    EXPECT_EQ(j.e().JoueurActif, "ALICE");
    EXPECT_FALSE(j.e().PartieTerminee);
    j.partie.BtSuivantClick();
    j.partie.TempoTimer();
    j.Joue("ABCDEFGHIJ");
    j.Joue("KLMNO");
    j.TermineTour();
    EXPECT_EQ(j.ecran.Messages().back(), "Bravo ALICE ! ");
    // 3 from ABC plus the 42 of the all-letter turn gives 45, which reaches 30 and ends the game.
    EXPECT_EQ(j.e().TotalJoueur1, 45);
    // With one player, the statistics list only player 1's wins, each line followed by \r\r.
    EXPECT_EQ(TexteStatistiques(j.partie.Etat()),
              "Nombre de parties jouées: 1\r\rParties gagnées par ALICE: 1\r\r");
}

TEST(Partie, PartieNulle) {
    Jeu j;
    j.ecran.choix = {true, "ALICE", "BOB", 20, false};
    j.partie.BtNouvelleClick();
    // Turn 0 is ALICE's, started by BtNouvelleClick; only turn 1 needs BtSuivantClick to hand over
    // to BOB.
    for (int tour = 0; tour < 2; ++tour) {
        if (tour) j.partie.BtSuivantClick();
        j.partie.TempoTimer();
        j.Joue("ABCDEFGHIJ");
        j.Joue("KLMNO");
        j.TermineTour();
    }
    EXPECT_EQ(j.ecran.Messages().back(), "Bravo à tous les deux !");
    // Both reach 42, so neither is credited with a win.
    EXPECT_EQ(j.e().PartiesGagneesJ1 + j.e().PartiesGagneesJ2, 0);
    EXPECT_TRUE(j.e().PartieTerminee);
    EXPECT_FALSE(j.e().Actives().BtSuivant);
    EXPECT_TRUE(j.e().Actives().DureeReflexion);
}

TEST(Partie, NouvellePartiePendantUnTourLAbandonneSansScore) {
    Jeu j;
    j.partie.BtNouvelleClick();
    j.partie.TempoTimer();
    j.Joue("ABCDEFGHI");
    j.partie.TempoTimer();
    j.ecran.journal.clear();
    j.partie.BtNouvelleClick();
    // rfind with position 0 tests whether a message starts with "Score"; none may, since the
    // abandoned turn is not scored.
    for (const auto& m : j.ecran.Messages()) EXPECT_EQ(m.rfind("Score", 0), std::string::npos);
    EXPECT_EQ(j.e().TotalJoueur1, 0);
    EXPECT_EQ(j.e().JoueurActif, "ALICE");
    EXPECT_TRUE(j.e().LabMot[1].empty());
    // The new game restarts with the full 60 seconds and a full draw of 15 letters.
    EXPECT_EQ(j.e().TempsRestant, 60);
    EXPECT_EQ(j.partie.Etat().NbLettresRestantes(), 15);
}

TEST(Partie, AbandonAuPremierLancement) {
    Jeu j;
    // A cancelled dialog still starts a game, with the default player names.
    j.ecran.choix = {false, "", "", 50, false};
    j.partie.BtNouvelleClick();
    EXPECT_EQ(j.e().NomJoueur1, "Joueur 1");
    EXPECT_EQ(j.e().NomJoueur2, "Joueur 2");
    EXPECT_EQ(j.e().PointsPartie, 50);
    EXPECT_EQ(j.ecran.Messages()[0], "Joueur 1, préparez-vous puis cliquez sur OK !");
    EXPECT_EQ(j.e().Actives().Tempo, true);
}

TEST(Partie, StatistiquesRemisesAZeroParLeDialogue) {
    Jeu j;
    EXPECT_EQ(TexteStatistiques(j.partie.Etat()),
              "Nombre de parties jouées: 0\r\rParties gagnées par Joueur 1: 0\r\r"
              "Parties gagnées par Joueur 2: 0");
    j.ecran.choix = {true, "ALICE", "", 20, false};
    j.partie.BtNouvelleClick();
    j.partie.TempoTimer();
    j.Joue("ABCDEFGHIJ");
    j.TermineTour();
    EXPECT_EQ(j.e().PartiesGagneesJ1, 1);
    j.ecran.choix = {false, "", "", 20, true};  // a name changed, then Abandon
    j.partie.BtNouvelleClick();
    // The last choice flag resets the wins even though the dialog was abandoned, and the names are
    // kept.
    EXPECT_EQ(j.e().PartiesGagneesJ1, 0);
    EXPECT_EQ(j.e().NomJoueur1, "ALICE");
}

TEST(Tirage, QuinzeTuilesDistinctesJamaisPlusQueLeSac) {
    // A fixed seed, so the 300 random draws are the same on every run.
    JeuEssai j(Graine{42});
    auto& [ecran, hasard, partie] = j;
    std::map<char, int> sac;
    for (char c : SacLettres) ++sac[c];
    ASSERT_EQ(SacLettres.size(), 76u);
    // The bag holds 76 tiles, 12 of them E; a draw may never hold more copies of a letter than the
    // bag.
    EXPECT_EQ(sac['E'], 12);
    ecran.choix = {true, "ALICE", "", 100, false};
    partie.BtNouvelleClick();
    for (int tour = 0; tour < 300; ++tour) {
        std::map<char, int> n;
        for (int i = 1; i <= 15; ++i) {
            ASSERT_EQ(partie.Etat().Lettres[i].size(), 1u);
            ++n[partie.Etat().Lettres[i][0]];
            EXPECT_TRUE(partie.Etat().LettresLibres[i]);
        }
        for (auto [c, k] : n) ASSERT_LE(k, sac[c]) << c;
        partie.TempoTimer();
        // The tick starts the turn and the double click on the hourglass ends it, so each round
        // gets a new draw.
        partie.ImaSablierDblClick();
        // With 100 points to reach, some games end during the loop and are restarted.
        if (partie.Etat().PartieTerminee)
            partie.BtNouvelleClick();
        else
            partie.BtSuivantClick();
    }
}

// Records how many letters are shown each time the reveal waits for its timer.
struct EcranCadence : FauxEcran {
    std::vector<int> visibles;
    // Set if the countdown timer was ever enabled while the letters were still being revealed.
    bool compteAReboursPendantTirage = false;
    void AttendreMessages() override {
        visibles.push_back(partie->Etat().NbLettresRestantes());
        compteAReboursPendantTirage |= partie->Etat().Actives().Tempo;
        // Calling the base keeps FauxEcran's own handling of each wait.
        FauxEcran::AttendreMessages();
    }
};

TEST(Tirage, UneLettreParTopPuisLeCompteARebours) {
    for (bool son : {true, false}) {
        JeuAvec<EcranCadence> j(Tirage1);
        auto& [ecran, hasard, partie] = j;
        if (!son) partie.BtSonClick();
        partie.BtNouvelleClick();
        // One wait before each letter, so the waits see 0, 1, …, 14 letters shown.
        std::vector<int> attendu(15);
        for (int i = 0; i < 15; ++i) attendu[i] = i;
        EXPECT_EQ(ecran.visibles, attendu) << "son " << son;
        EXPECT_FALSE(ecran.compteAReboursPendantTirage);
        EXPECT_TRUE(partie.Etat().Actives().Tempo);
        EXPECT_FALSE(partie.Etat().Actives().TempoAff);
        // Once the reveal is over, Tempo runs, but TempoAff and the countdown label have not
        // started.
        EXPECT_EQ(partie.Etat().LabTempo, "0");
        std::vector<std::string> sons;
        for (const auto& l : ecran.journal)
            if (l[0] == 'S' || l[0] == 'A') sons.push_back(l);
        if (son) {
            // With sound on, each of the 15 letters is spoken in draw order, from A to O.
            ASSERT_EQ(sons.size(), 15u);
            EXPECT_EQ(sons.front(), "S:A");
            EXPECT_EQ(sons.back(), "S:O");
        } else {
            EXPECT_TRUE(sons.empty());
        }
    }
}

TEST(Son, UnePartieSansSonNeDemandeAucunSon) {
    Jeu j;
    j.ecran.choix = {true, "ALICE", "ORDY", 20, false};
    j.partie.BtSonClick();
    j.partie.BtNouvelleClick();
    // ALICE plays the same word each turn until the game ends; the other player's turns only need
    // TermineTour.
    while (!j.e().PartieTerminee) {
        j.partie.TempoTimer();
        if (j.e().JoueurActif == "ALICE") j.Joue("ABCDEFGHIJ");
        j.TermineTour();
        // BtSuivant is clicked only while it is enabled, which is not the case once the game has
        // ended.
        if (j.e().Actives().BtSuivant) j.partie.BtSuivantClick();
    }
    for (const auto& l : j.ecran.journal) EXPECT_TRUE(l[0] != 'S' && l[0] != 'A') << l;
    // Sound on again: the next game speaks its letters and its end.
    j.partie.BtPasSonClick();
    j.ecran.journal.clear();
    j.partie.BtNouvelleClick();
    // Turning the sound back on restores one "S" line for each of the 15 letters.
    EXPECT_EQ(std::count_if(j.ecran.journal.begin(), j.ecran.journal.end(),
                            [](const std::string& l) { return l[0] == 'S'; }),
              15);
}

/*
 * Tests the turn countdown, the level buttons and the end of a game by driving a JeuEssai's partie
 * through its click and timer handlers, then reading the resulting state through e() and what the
 * fake screen ecran recorded. Each TempoTimer call stands for one second. Some tests write fields
 * straight into EtatPourTests() to set up a case without playing it.
 */
#include <gtest/gtest.h>

#include "game/Partie.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using lexoba::essai::FauxEcran;
using lexoba::essai::HasardImpose;

namespace {

using Jeu = lexoba::essai::JeuEssai;

}  // namespace

// Each row's frame starts come from running the whole countdown for that length: for 60 seconds,
// frame 1 is first shown at 51 and frame 7 only at the last second, 1.
TEST(CompteARebours, ImagesEtSecondesAffichees) {
    // Per turn length: the first second (shown) of each frame 0..7.
    struct Cas {
        int duree;
        std::array<int, 8> debut;
    };
    const Cas cas[] = {
        {60, {60, 51, 43, 34, 26, 17, 9, 1}},
        {70, {70, 60, 50, 40, 30, 20, 10, 1}},
        {120, {120, 103, 86, 69, 51, 34, 17, 1}},
        {180, {180, 154, 129, 103, 77, 51, 26, 1}},
    };
    for (const auto& c : cas) {
        Jeu j;
        j.partie.DureeReflexionChange(c.duree);
        j.partie.BtNouvelleClick();
        ASSERT_EQ(j.e().TempsReflexion, c.duree);
        // Each tick shows the seconds left before lowering them, and the frame for them.
        std::array<int, 8> debut{};
        debut.fill(-1);
        int ticks = 0;
        // The value is read before the tick because the tick shows the seconds it was given and
        // only then lowers them.
        while (j.e().Actives().Tempo) {
            const int restant = j.e().TempsRestant;
            j.partie.TempoTimer();
            ++ticks;
            EXPECT_EQ(j.e().LabTempo, std::to_string(restant));
            // The tick that ends the turn leaves the loop before its frame is recorded, so every
            // entry of debut comes from a tick that kept the countdown running.
            if (!j.e().Actives().Tempo) break;
            if (debut[j.e().ImageSablier] < 0) debut[j.e().ImageSablier] = restant;
        }
        EXPECT_EQ(debut, c.debut) << c.duree;
        // One tick per second shown plus one more: for 60, 60 ticks show 60 down to 1, and the
        // 61st shows "0" and ends the turn.
        EXPECT_EQ(ticks, c.duree + 1);
        EXPECT_EQ(j.e().LabTempo, "0");
        EXPECT_EQ(j.ecran.Messages().back(), "Score réalisé: 0");
        EXPECT_FALSE(j.e().Actives().ImaSablier);
        EXPECT_EQ(j.e().ImageSablier, 7);  // the last shown frame stays
    }
}

TEST(CompteARebours, PauseEtDoubleClic) {
    Jeu j;
    j.partie.BtNouvelleClick();
    EXPECT_FALSE(j.e().Actives().ImaSablier);
    // The hourglass image is enabled only by the first tick, so this double click must leave the
    // countdown running.
    j.partie.ImaSablierDblClick();  // disabled before the first tick: nothing
    EXPECT_TRUE(j.e().Actives().Tempo);
    j.partie.TempoTimer();
    j.partie.TempoTimer();
    EXPECT_EQ(j.e().TempsRestant, 58);
    // Pausing is done by setting the flag directly; while it is set, ticks lower neither the
    // seconds nor the label.
    j.partie.EtatPourTests().PauseChrono = true;
    j.partie.TempoTimer();
    j.partie.TempoTimer();
    EXPECT_EQ(j.e().TempsRestant, 58);
    EXPECT_EQ(j.e().LabTempo, "58");
    j.partie.EtatPourTests().PauseChrono = false;
    j.partie.TempoTimer();
    EXPECT_EQ(j.e().TempsRestant, 57);
    EXPECT_TRUE(j.e().Actives().ImaSablier);
    // A double click on the hourglass ends the turn at once, with the same final label and frame
    // as running out of time.
    j.partie.ImaSablierDblClick();
    EXPECT_EQ(j.e().ImageSablier, 7);
    EXPECT_EQ(j.e().LabTempo, "0");
    EXPECT_FALSE(j.e().Actives().Tempo);
    EXPECT_EQ(j.e().TempsRestant, 60);  // the board reset gives the next turn its full time
    EXPECT_EQ(j.ecran.Messages().back(), "Score réalisé: 0");
    j.partie.TempoTimer();  // a late tick after the stop does nothing
    // The count still equals what it was right after the stop, so the late tick added no score
    // message.
    EXPECT_EQ(j.ecran.Messages().size(), 2u);
}

TEST(CompteARebours, PositionArrondieDeLaReglette) {
    // Positions round to the nearest multiple of 10, and a position exactly halfway goes down: 65
    // gives 60, 66 gives 70, 125 gives 120.
    const std::pair<int, int> cas[] = {{64, 60},   {65, 60}, {66, 70},   {175, 170},
                                       {176, 180}, {60, 60}, {180, 180}, {125, 120}};
    for (auto [p, attendu] : cas) {
        Jeu j;
        j.partie.DureeReflexionChange(p);
        EXPECT_EQ(j.e().DureeReflexion, attendu) << p;
    }
}

TEST(Niveaux, BoutonsEtLimites) {
    Jeu j;
    EXPECT_EQ(j.e().LabNiveau, "Niveau Facile");
    j.partie.BtDifficileClick();
    EXPECT_EQ(std::make_tuple(int(j.e().Niveau), j.e().LimiteLongueur, j.e().LabNiveau),
              std::make_tuple(3, 16, std::string("Niveau Difficile")));
    j.partie.BtNormalClick();
    EXPECT_EQ(std::make_tuple(int(j.e().Niveau), j.e().LimiteLongueur, j.e().LabNiveau),
              std::make_tuple(2, 9, std::string("Niveau Normal")));
    j.partie.BtFacileClick();
    EXPECT_EQ(std::make_tuple(int(j.e().Niveau), j.e().LimiteLongueur, j.e().LabNiveau),
              std::make_tuple(1, 7, std::string("Niveau Facile")));
}

// The game target is 50 points. Reaching it ends the game; a tie at or above it counts no win for
// either player; an empty second name plays alone; ORDY as the winner gets its own message.
TEST(FinDePartie, IssuesMessagesCompteursEtPhrases) {
    struct Cas {
        int t1, t2;
        std::string nom2;
        bool son;
        std::string message;  // empty: the game goes on
        int gagnees1, gagnees2;
        std::string phrase;
    };
    const Cas cas[] = {
        {52, 48, "BOB", true, "Bravo ALICE ! ", 1, 0, "A:BRAVO"},
        {40, 50, "BOB", true, "Bravo BOB ! ", 0, 1, "A:BRAVO"},
        {40, 61, "ORDY", true, "Je suis le meilleur ! ", 0, 1, "A:MEILLEUR"},
        {55, 55, "BOB", true, "Bravo à tous les deux !", 0, 0, "A:BRAVO"},
        {50, 0, "", true, "Bravo ALICE ! ", 1, 0, "A:BRAVO"},
        {49, 49, "BOB", true, "", 0, 0, ""},
        {52, 48, "BOB", false, "Bravo ALICE ! ", 1, 0, ""},
    };
    for (const auto& c : cas) {
        Jeu j;
        auto& e = j.partie.EtatPourTests();
        e.NomJoueur1 = "ALICE";
        e.NomJoueur2 = c.nom2;
        e.PointsPartie = 50;
        e.TotalJoueur1 = c.t1;
        e.TotalJoueur2 = c.t2;
        e.BtSonVisible = c.son;
        j.partie.Fin();
        std::vector<std::string> attendu;
        // The sound phrase ("A:") is logged before the message ("M:"). With BtSonVisible false,
        // only the message is logged.
        if (!c.phrase.empty()) attendu.push_back(c.phrase);
        if (!c.message.empty()) attendu.push_back("M:" + c.message);
        EXPECT_EQ(j.ecran.journal, attendu) << c.t1 << "/" << c.t2;
        EXPECT_EQ(e.PartieTerminee, !c.message.empty());
        EXPECT_EQ(e.PartiesGagneesJ1, c.gagnees1);
        EXPECT_EQ(e.PartiesGagneesJ2, c.gagnees2);
    }
}

TEST(FinDePartie, StatistiquesAvecLesNomsAffiches) {
    Jeu j;
    auto& e = j.partie.EtatPourTests();
    e.NomJoueur1 = "ALICE";
    // The name is stored as one Windows-1252 byte, and the statistics message must show it as the
    // É of the expected text. The game count is the sum of both players' wins: 2 + 1 = 3.
    e.NomJoueur2 = "\xC9LODIE";  // Windows-1252 É
    e.PartiesGagneesJ1 = 2;
    e.PartiesGagneesJ2 = 1;
    j.partie.BtScoreClick();
    EXPECT_EQ(j.ecran.Messages().back(),
              "Nombre de parties jouées: 3\r\rParties gagnées par ALICE: 2\r\r"
              "Parties gagnées par ÉLODIE: 1");
}

// The countdown tells the window each figure it shows, the seconds as a number: at a new game,
// at each tick, and when the hourglass stops the turn.
TEST(CompteARebours, ChaqueTopDitSesSecondesEnNombre) {
    // Collects, in order, the seconds, frame and turn length of each ev::Secondes event the fake
    // screen received.
    auto secondes = [](const Jeu& j) {
        std::vector<std::array<int, 3>> s;
        for (const auto& ev : j.ecran.evenements)
            if (const auto* x = std::get_if<ev::Secondes>(&ev))
                s.push_back({x->secondes, x->image, x->duree});
        return s;
    };
    Jeu j;
    j.partie.DureeReflexionChange(70);
    j.partie.BtNouvelleClick();
    // A new game announces the full turn length with 0 seconds and frame 7, before any tick.
    EXPECT_EQ(secondes(j), (std::vector<std::array<int, 3>>{{0, 7, 70}}));
    for (int tick = 0; j.e().Actives().Tempo; ++tick) {
        j.ecran.evenements.clear();
        j.partie.TempoTimer();
        const auto s = secondes(j);
        ASSERT_EQ(s.size(), 1u) << tick;
        EXPECT_EQ(std::to_string(s[0][0]), j.e().LabTempo) << tick;
        // Tick number t shows 70 − t, so tick 70 shows 0 and ends the turn.
        EXPECT_EQ(s[0][0], tick <= 70 ? 70 - tick : 0);
        // The event's frame is compared only on ticks that leave the countdown running.
        if (j.e().Actives().Tempo) {
            EXPECT_EQ(s[0][1], j.e().ImageSablier) << tick;
        }
        EXPECT_EQ(s[0][2], 70);
    }

    j.partie.BtSuivantClick();
    j.partie.TempoTimer();
    j.partie.TempoTimer();
    j.ecran.evenements.clear();
    // Stopping a running turn by double click sends exactly one event, the same {0, 7, 70} as a
    // new game.
    j.partie.ImaSablierDblClick();
    EXPECT_EQ(secondes(j), (std::vector<std::array<int, 3>>{{0, 7, 70}}));
}

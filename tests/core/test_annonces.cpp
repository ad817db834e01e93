// What the game tells the screen as it happens, and what a screen reader says of it: each
// event's text, the events of whole turns in order, the phase of a game, the answers of the
// keys that ask where the game stands.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/Annonces.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using namespace lexoba::essai;
using namespace std::chrono_literals;

namespace {

using Textes = std::vector<std::string>;

TEST(Annonces, TexteDeChaqueEvenement) {
    EtatPartie e;
    e.Bilan.present = true;
    e.Bilan.joueur = "\xC9LODIE";  // ÉLODIE in Windows-1252
    const struct {
        Evenement evenement;
        const char* texte;
    } cas[] = {
        {ev::LettreRevelee{3, 'K', false}, "K"},
        {ev::LettreRevelee{3, 'K', true}, ""},  // its recording says it
        {ev::LettrePrise{2, 'E', "LE"}, "E pris, mot : LE"},
        {ev::LettreRendue{2, 'E', "L"}, "E rendu, mot : L"},
        {ev::LettreRendue{1, 'L', ""}, "L rendu, mot vide"},
        {ev::LettreAbsente{'Z'}, "pas de Z"},
        {ev::MotAccepte{"LIVRE", 1, 5, false, false}, "LIVRE accepté, 5 points"},
        {ev::MotAccepte{"CHAUDIERE", 2, 17, true, false}, "CHAUDIERE accepté, 17 points, BONUS"},
        {ev::MotAccepte{"NUL", 5, 3, false, true}, "NUL accepté, 3 points, SUPER BONUS"},
        {ev::MotRefuse{"LE", ev::Refus::TropCourt}, "LE refusé, moins de 3 lettres"},
        {ev::MotRefuse{"", ev::Refus::TropCourt}, "Mot vide refusé, moins de 3 lettres"},
        {ev::MotRefuse{"XYZ", ev::Refus::HorsDictionnaire}, "XYZ refusé, absent du dictionnaire"},
        {ev::MotRefuse{"BOL", ev::Refus::GrillePleine}, "BOL refusé, grille complète"},
        {ev::MotRepris{"LIVRE", 3}, "LIVRE repris de la ligne 3"},
        {ev::TempsRestant{30}, "30 secondes"},
        {ev::TempsRestant{10}, "10 secondes"},
        {ev::TempsRestant{5}, "5"},
        {ev::TempsRestant{1}, "1"},
        {ev::ScoreTour{"ALICE", 13, false}, "Fin du tour de ALICE : 13 points"},
        {ev::ScoreTour{"ALICE", 0, false}, "Fin du tour de ALICE : 0 point"},
        {ev::ScoreTour{"ORDY", 33, true}, "Fin du tour de ORDY : 33 points, SUPER BONUS"},
        {ev::MotOrdy{"CHAUDE"}, "ORDY joue CHAUDE"},
        {ev::Totaux{"ALICE", 13, "ORDY", 20, "ALICE"},
         "Scores : ALICE 13, ORDY 20 ; au tour de ALICE"},
        {ev::Totaux{"ALICE", 13, "", 0, "ALICE"}, "Score : ALICE 13 ; au tour de ALICE"},
        {ev::Totaux{"ALICE", 52, "BOB", 20, ""}, "Scores : ALICE 52, BOB 20"},
        {ev::FinPartie{2, "\xC9LODIE"}, "Partie terminée, ÉLODIE gagne"},
        {ev::FinPartie{0, ""}, "Partie terminée, égalité"},
        {ev::BilanPret{}, "Bilan du tour de ÉLODIE"},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteAnnonce(c.evenement, e), c.texte) << c.texte;
    // Only the seconds the player is told about make an event.
    for (int s = 0; s <= 180; ++s)
        EXPECT_EQ(SecondesAnnoncees(s), s == 30 || s == 10 || (s >= 1 && s <= 5)) << s;
}

// ALICE against ORDY at Facile, the sound off: everything a sighted player sees of the two
// turns, in the order it happens.
TEST(Annonces, UnTourContreOrdySansSon) {
    JeuEssai j("EAUSRNIOLTBCDPE");
    j.AjouterMots({"SALE", "DUR", "PIC", "TRAINEES"});
    j.AjouterMots({"BONUS"}, 3);  // not for ORDY at Facile
    j.ecran.choix = {true, "ALICE", "ORDY", 50, false};
    j.partie.ReglerCadenceOrdy(1, 0us);
    j.partie.BtSonClick();
    j.partie.BtNouvelleClick();
    const Textes tirage = {"E", "A", "U", "S", "R", "N", "I", "O",
                           "L", "T", "B", "C", "D", "P", "E"};
    EXPECT_EQ(j.ecran.annonces, tirage);
    j.ecran.annonces.clear();

    j.partie.LettreAbsente('Z');
    j.Compose("SAL");
    j.partie.LettreAbsente('S');  // its only S is in the composition
    j.partie.Correction();
    j.Compose("LE");
    j.partie.BtValidationClick();
    EXPECT_EQ(j.ecran.annonces,
              (Textes{"pas de Z", "S pris, mot : S", "A pris, mot : SA", "L pris, mot : SAL",
                      "pas de S", "L rendu, mot : SA", "L pris, mot : SAL", "E pris, mot : SALE",
                      "SALE accepté, 4 points"}));
    j.ecran.annonces.clear();

    // The 60 seconds run out: 30, 10, then each of the last five.
    while (j.e().Actives().Tempo) j.partie.TempoTimer();
    EXPECT_EQ(j.ecran.annonces, (Textes{"30 secondes", "10 secondes", "5", "4", "3", "2", "1",
                                        "Fin du tour de ALICE : 4 points", "Bilan du tour de ALICE",
                                        "Scores : ALICE 4, ORDY 0 ; au tour de ORDY"}));
    j.ecran.annonces.clear();

    // ORDY's whole turn follows its draw; no letter is said twice, none is said taken.
    j.partie.BtSuivantClick();
    const Textes ordy(j.ecran.annonces.begin() + 15, j.ecran.annonces.end());
    EXPECT_EQ(ordy, (Textes{"ORDY joue SALE", "SALE accepté, 4 points", "ORDY joue DUR",
                            "DUR accepté, 3 points", "ORDY joue PIC", "PIC accepté, 3 points",
                            "Fin du tour de ORDY : 10 points", "Bilan du tour de ORDY",
                            "Scores : ALICE 4, ORDY 10 ; au tour de ALICE"}));
}

TEST(Annonces, RefusRepriseEtFinDePartie) {
    JeuEssai j;
    j.AjouterMots({"ABC", "DEF", "GHI", "JKL", "MNO", "ABCDEFGHIJKLMNO"});
    j.ecran.choix = {true, "ALICE", "", 20, false};
    j.partie.BtSonClick();
    j.partie.BtNouvelleClick();
    j.partie.TempoTimer();
    j.ecran.annonces.clear();

    j.Joue("AB");  // too short: the letters stay in the composition
    j.partie.Correction();
    j.partie.Correction();
    j.ecran.reponses = {false};
    j.Joue("ACB");  // not in the dictionary, not added: back to the board
    for (const char* m : {"ABC", "DEF", "GHI", "JKL", "MNO"}) j.Joue(m);
    j.partie.LabMotDblClick(2);  // DEF back into the composition
    j.partie.LabMotDblClick(4);  // a word in progress already: a message, nothing else
    // Each letter taken or given back is said too; here, the rest.
    Textes mots;
    for (const auto& t : j.ecran.annonces)
        if (t.find(" pris, ") == std::string::npos && t.find(" rendu, ") == std::string::npos)
            mots.push_back(t);
    EXPECT_EQ(mots, (Textes{"AB refusé, moins de 3 lettres", "ACB refusé, absent du dictionnaire",
                            "ABC accepté, 3 points", "DEF accepté, 3 points",
                            "GHI accepté, 3 points", "JKL accepté, 3 points",
                            "MNO accepté, 3 points, SUPER BONUS", "DEF repris de la ligne 2"}));
    EXPECT_EQ(j.ecran.annonces.size(), mots.size() + 2 + 2 + 3 + 15);

    // A sixth word meets a full grid.
    j.partie.EtatPourTests().LabMot[2] = "XYZ";
    j.partie.BtValidationClick();
    EXPECT_EQ(j.ecran.annonces.back(), "DEF refusé, grille complète");

    // 15 points (D, E and F back on the board), the player alone, the game to 20: the next turn
    // ends it.
    j.ecran.annonces.clear();
    j.TermineTour();
    j.partie.BtSuivantClick();
    j.partie.TempoTimer();
    j.Joue("ABCDEFGHIJKLMNO");
    j.ecran.annonces.clear();
    j.TermineTour();
    EXPECT_EQ(j.ecran.annonces,
              (Textes{"Fin du tour de ALICE : 42 points, SUPER BONUS", "Bilan du tour de ALICE",
                      "Score : ALICE 57", "Partie terminée, ALICE gagne"}));
}

TEST(Phase, DeChaqueMomentDUnePartie) {
    JeuEssai j("EAUSRNIOLTBCDPE");
    j.AjouterMots({"SALE"});
    j.ecran.choix = {true, "ALICE", "ORDY", 20, false};
    j.partie.ReglerCadenceOrdy(1, 0us);
    std::vector<Phase> vues;
    auto note = [&] {
        if (vues.empty() || vues.back() != j.e().PhaseEnCours())
            vues.push_back(j.e().PhaseEnCours());
    };
    note();
    j.ecran.pendantTraitement = note;  // each letter's sound, and ORDY's search
    j.ecran.pendantMotOrdy = note;
    j.partie.BtNouvelleClick();
    note();
    j.TermineTour();
    note();
    j.partie.BtSuivantClick();
    note();
    EXPECT_EQ(vues, (std::vector<Phase>{Phase::SansPartie, Phase::Tirage, Phase::TourJoueur,
                                        Phase::EntreDeuxTours, Phase::Tirage, Phase::TourOrdy,
                                        Phase::EntreDeuxTours}));
    // ORDY's SALE was not enough; ALICE's fifteen letters in one word end the game.
    j.partie.EtatPourTests().TotalJoueur2 = 19;
    j.partie.BtSuivantClick();
    j.TermineTour();
    j.partie.BtSuivantClick();
    EXPECT_TRUE(j.e().PartieTerminee);
    EXPECT_EQ(j.e().PhaseEnCours(), Phase::SansPartie);
}

TEST(Annonces, CeQueDisentLesTouchesDInterrogation) {
    JeuEssai j("EAUSRNIOLTBCDPE");
    j.AjouterMots({"SALE", "TRAINEES"}, 1);
    j.ecran.choix = {true, "ALICE", "BOB", 50, false};
    j.partie.BtSonClick();
    EXPECT_EQ(TexteBilan(j.e()), "Pas encore de bilan");
    EXPECT_EQ(TexteTempsEtScores(j.e()), "Scores : Joueur 1 0, Joueur 2 0. Niveau Facile");
    j.partie.BtNouvelleClick();
    j.partie.TempoTimer();
    j.Joue("TRAINEES");
    j.Compose("LU");
    EXPECT_EQ(TexteLettres(j.e()), "Lettres : O B C D P");
    EXPECT_EQ(TexteMots(j.e()), "Mot en cours : LU. Grille : ligne 1 TRAINEES BONUS");
    EXPECT_EQ(TexteTempsEtScores(j.e()),
              "59 secondes. Scores : ALICE 0, BOB 0. Au tour de ALICE. Niveau Facile");
    j.partie.Correction();
    j.partie.Correction();
    j.TermineTour();
    EXPECT_EQ(TexteLettres(j.e()), "Aucune lettre sur le plateau");
    EXPECT_EQ(TexteMots(j.e()), "Aucun mot en cours. Grille vide");
    EXPECT_EQ(TexteTempsEtScores(j.e()), "Scores : ALICE 13, BOB 0. Au tour de BOB. Niveau Facile");
    const std::string bilan = TexteBilan(j.e());
    EXPECT_EQ(bilan,
              "Bilan du tour de ALICE. Lettres : E A U S R N I O L T B C D P E. TRAINEES : 13 "
              "points. Score du tour : 13 points. Les mots les plus longs. TRAINEES (8 lettres). "
              "SALE (4 lettres). Bravo, c'est le plus long ! ORDY en Difficile : 13 points. "
              "TRAINEES : 13 points. Code de la partie : 2 2 2, 2 2 2, 2 5 M");
}

}  // namespace

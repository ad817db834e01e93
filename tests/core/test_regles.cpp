#include <gtest/gtest.h>

#include "game/Partie.h"
#include "tests/support/Composition.h"
#include "tests/support/FauxEcran.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using lexoba::essai::Composer;
using lexoba::essai::FauxEcran;
using lexoba::essai::HasardImpose;

namespace {

constexpr std::string_view Plateau = "ABCDEFGHIJKLMNO";

// A human turn on the board ABCDEFGHIJKLMNO, every prefix of it and a few other words known.
struct Tour : lexoba::essai::JeuEssai {
    Tour() : lexoba::essai::JeuEssai(Plateau) {
        for (std::size_t l = 3; l <= 15; ++l)
            partie.Dico().AjoutMot(std::string(Plateau.substr(0, l)), 1);
        for (const char* m : {"DEF", "GHI", "JKL", "MNO", "IJKLMN", "HIJKLMNO", "KLMNO", "DEFGH"})
            partie.Dico().AjoutMot(m, 1);
        ecran.choix = {true, "ALICE", "BOB", 100, false};
        partie.BtNouvelleClick();
        partie.TempoTimer();
        ecran.journal.clear();
    }
};

}  // namespace

TEST(Score, ExemplesEtPointsParLongueur) {
    struct Cas {
        std::vector<std::string> mots;  // validated in this order
        std::string composition;        // left unvalidated
        int score;
    };
    const std::vector<Cas> cas = {
        {{"ABCDEFGH", "IJKLMN"}, "", 19},
        {{"ABCDEFG", "HIJKLMNO"}, "", 35},
        {{"ABCDEFGHIJKLMNO"}, "", 42},
        {{"ABCDEFGHIJ", "KLMNO"}, "", 42},
        {{"ABC", "DEF", "GHI", "JKL", "MNO"}, "", 30},
        {{}, "", 0},
        {{}, "ABCDEFGHIJKLMNO", 15},
        {{"ABC"}, "DEFGHIJKLMNO", 3 + 15},
    };
    for (const auto& c : cas) {
        Tour t;
        for (const auto& m : c.mots) t.Joue(m);
        t.Compose(c.composition);
        EXPECT_EQ(t.partie.Etat().CalculScore(), c.score) << ::testing::PrintToString(c.mots);
    }
    // The one table of a word's points: the grid's score, the review's lines and the computer's
    // tests count with PointsMot.
    const int points[] = {0, 0, 0, 3, 4, 5, 6, 7, 13, 17, 22, 23, 24, 25, 26, 27};
    for (std::size_t l = 3; l <= 15; ++l) {
        Tour t;
        t.Joue(Plateau.substr(0, l));
        EXPECT_EQ(t.e().LabBonus[1], l >= 8) << l;
        EXPECT_EQ(PointsMot(l), points[l]) << l;
        EXPECT_EQ(t.partie.Etat().CalculScore(), points[l] + (l == 15 ? 15 : 0)) << l;
    }
}

TEST(Composition, CorrectionRendLaPremiereLettreCachee) {
    lexoba::essai::JeuEssai j("AEBCDEFGHIJKLMN");  // E at positions 2 and 6
    Partie& partie = j.partie;
    partie.BtNouvelleClick();
    partie.LettreClick(6);
    partie.LettreClick(2);
    partie.LettreClick(2);  // hidden: a second click does nothing
    EXPECT_EQ(partie.Etat().LabComposition, "EE");
    partie.LabCompositionDblClick();
    EXPECT_TRUE(partie.Etat().LettreVisible[2]);
    EXPECT_FALSE(partie.Etat().LettreVisible[6]);
    partie.Correction();
    partie.Correction();  // empty: nothing changes
    EXPECT_EQ(partie.Etat().NbLettresRestantes(), 15);
    EXPECT_EQ(partie.Etat().LabComposition, "");
}

TEST(Composition, UnMotReprisRetourneASaLigne) {
    Tour t;
    for (const char* m : {"ABC", "DEF", "GHI", "JKL", "MNO"}) t.Joue(m);
    t.partie.LabMotDblClick(3);
    EXPECT_EQ(t.e().LabComposition, "GHI");
    EXPECT_TRUE(t.e().LabMot[3].empty());
    t.partie.LabMotDblClick(1);  // a word is in progress
    EXPECT_EQ(t.ecran.Messages().back(), "Il y a déjà un mot en cours !!!");
    EXPECT_EQ(t.e().LabMot[1], "ABC");
    t.partie.BtValidationClick();
    EXPECT_EQ(t.e().LabMot[3], "GHI");
    EXPECT_TRUE(t.e().LabSuper);

    // A long word taken back loses its bonus, and gets it again on its new line.
    Tour u;
    u.Joue("ABC");
    u.Joue("HIJKLMNO");
    EXPECT_TRUE(u.e().LabBonus[2]);
    u.partie.LabMotDblClick(2);
    EXPECT_FALSE(u.e().LabBonus[2]);
    for (int n = 0; n < 8; ++n) u.partie.Correction();
    u.partie.LabMotDblClick(1);
    for (int n = 0; n < 3; ++n) u.partie.Correction();
    u.Joue("HIJKLMNO");
    EXPECT_EQ(u.e().LabMot[1], "HIJKLMNO");
    EXPECT_TRUE(u.e().LabBonus[1]);
    EXPECT_FALSE(u.e().LabBonus[2]);
    EXPECT_EQ(u.partie.Etat().NbLettresRestantes(), 7);
}

// Fifteen letters make at most five words, so a sixth word needs a grid line that no letter of
// the board fills: line 5 is set by hand.
void GrillePleine(Tour& t) {
    for (const char* m : {"ABC", "DEF", "GHI", "JKL"}) t.Joue(m);
    t.partie.EtatPourTests().LabMot[5] = "XYZ";
    t.Compose("MNO");
}

TEST(Composition, GrillePleineRendLesLettres) {
    Tour t;
    GrillePleine(t);
    t.partie.BtValidationClick();
    EXPECT_EQ(t.ecran.Messages().back(), "La grille de mots est complète !");
    EXPECT_EQ(t.e().LabComposition, "");
    EXPECT_EQ(t.partie.Etat().NbLettresRestantes(), 3);
    EXPECT_EQ(t.e().LabMot[4], "JKL");
    EXPECT_FALSE(t.e().LabSuper);
    t.Joue("MN");
    EXPECT_EQ(t.partie.Etat().NbLettresRestantes(), 1);  // the letters can be clicked again
}

TEST(Validation, MotsRefusesEtAjoutes) {
    {
        Tour t;  // fewer than 3 letters: the composition stays
        t.Compose("AB");
        t.partie.BtValidationClick();
        EXPECT_EQ(t.ecran.Messages().back(), "Le mot doit comporter au moins 3 lettres !");
        EXPECT_EQ(t.e().LabComposition, "AB");
        t.partie.Correction();
        t.partie.Correction();
        t.partie.BtValidationClick();
        EXPECT_EQ(t.ecran.Messages().size(), 2u);
        EXPECT_FALSE(t.ecran.curseurSablier);
    }
    {
        Tour t;  // a missing word answered No: letters back, the count paused only meanwhile
        const int avant = t.e().TempsRestant;
        t.ecran.reponses = {false};
        t.ecran.pendantQuestion = [&] {
            EXPECT_TRUE(t.e().PauseChrono);
            t.partie.TempoTimer();
            t.partie.TempoTimer();
        };
        t.Joue("ONMLK");
        EXPECT_EQ(t.ecran.journal[0],
                  "Q:Le mot n'est pas dans le dictionnaire !\rSouhaitez-vous l'ajouter ?");
        EXPECT_EQ(t.e().TempsRestant, avant);
        EXPECT_FALSE(t.e().PauseChrono);
        EXPECT_EQ(t.e().LabComposition, "");
        EXPECT_EQ(t.partie.Etat().NbLettresRestantes(), 15);
        t.partie.TempoTimer();
        EXPECT_EQ(t.e().TempsRestant, avant - 1);
    }
    {
        Tour t;  // Yes, and the player adds exactly that word
        t.ecran.pendantEditeur = [&] { t.partie.Dico().AjoutMot("ONMLK", 2); };
        t.Joue("ONMLK");
        EXPECT_EQ(t.e().LabMot[1], "ONMLK");
        EXPECT_EQ(t.ecran.journal.size(), 2u);  // the question, the editor
    }
    {
        Tour t;  // Yes, and another word added
        t.ecran.pendantEditeur = [&] { t.partie.Dico().AjoutMot("ONML", 2); };
        t.Joue("ONMLK");
        EXPECT_EQ(t.ecran.Messages().back(), "Vous n'avez pas ajouter le mot au dictionnaire !");
        EXPECT_TRUE(t.e().LabMot[1].empty());
        EXPECT_EQ(t.partie.Etat().NbLettresRestantes(), 15);
        EXPECT_FALSE(t.e().PauseChrono);
    }
}

TEST(Validation, LeTourFinitPendantUneBoite) {
    auto verifieTourFini = [](Tour& t, int score) {
        int scores = 0;
        for (const auto& m : t.ecran.Messages()) scores += m.rfind("Score réalisé: ", 0) == 0;
        EXPECT_EQ(scores, 1);
        EXPECT_EQ(t.e().TotalJoueur1, score);
        EXPECT_EQ(t.partie.Etat().NbLettresRestantes(), 0);
        EXPECT_EQ(t.e().LabComposition, "");
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.e().LabMot[k], "");
        EXPECT_FALSE(t.e().LabSuper);
        EXPECT_FALSE(t.e().PauseChrono);
        EXPECT_FALSE(t.ecran.curseurSablier);
        EXPECT_TRUE(t.e().Actives().BtSuivant);
        EXPECT_EQ(t.e().JoueurActif, "BOB");
    };
    // The countdown runs out: at most one tick a second of the turn and the tick at zero, so
    // that a turn ending late fails here instead of hanging.
    auto finDuTemps = [](Tour& t) {
        return [&t] {
            for (int n = 0; n <= t.e().TempsReflexion + 1 && t.e().Actives().Tempo; ++n)
                t.partie.TempoTimer();
            EXPECT_FALSE(t.e().Actives().Tempo) << "le tour ne finit pas";
        };
    };
    {
        Tour t;  // the box of a full grid
        GrillePleine(t);
        t.ecran.pendantMessage = finDuTemps(t);
        t.partie.BtValidationClick();
        verifieTourFini(t, 4 * 3 + 3 + 15);  // M, N, O were in the composition
    }
    {
        Tour t;  // the question, with the count at zero while paused
        while (t.e().TempsRestant > 0) t.partie.TempoTimer();
        t.ecran.pendantQuestion = finDuTemps(t);
        t.Joue("ONMLK");
        verifieTourFini(t, 0);
        EXPECT_EQ(std::count(t.ecran.journal.begin(), t.ecran.journal.end(), "E"), 0);
    }
    {
        Tour t;  // the message about a short word
        t.Joue("ABC");
        t.Compose("DE");
        t.ecran.pendantMessage = finDuTemps(t);
        t.partie.BtValidationClick();
        verifieTourFini(t, 3);
    }
    // And the next turn plays normally.
    Tour t;
    GrillePleine(t);
    t.ecran.pendantMessage = finDuTemps(t);
    t.partie.BtValidationClick();
    t.partie.BtSuivantClick();
    EXPECT_EQ(t.partie.Etat().NbLettresRestantes(), 15);
    t.partie.TempoTimer();
    t.Joue("ABCDEFGHIJKLMNO");
    EXPECT_TRUE(t.e().LabSuper);
    EXPECT_EQ(t.e().LabMot[1], "ABCDEFGHIJKLMNO");
}

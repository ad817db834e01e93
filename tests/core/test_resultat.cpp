/*
 * Tests results of games played from a code. A game follows its code's draws and settings. Two
 * games of one code and two altered copies are printed, pasted amid other text, read back and
 * compared draw by draw. The reader refuses malformed lines with one message each and caps how
 * many results it keeps. Preparer gives every game the same words, and Mots strips a cell's words
 * of their flags.
 */
#include <gtest/gtest.h>

#include "game/Resultat.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using namespace lexoba::essai;

namespace {

using JeuCode = JeuAvec<>;

// Draws 0 and 1 of this code: RVPBLKTLCEAETOF and MTTFASVBMILEDLA.
const CodePartie Code42{42, 60, 20};

// FRAT and ZOO are left out, so the comparison can mark them as absent from the dictionary.
void Preparer(JeuCode& j) { j.AjouterMots({"PELLE", "TOC", "MILLE", "BRAVE", "TAS"}); }

std::vector<std::string> Mots(const CaseComparaison& c) {
    std::vector<std::string> v;
    for (const auto& m : c.mots) v.push_back(m.mot);
    return v;
}

}  // namespace

// A game started from a code plays its draws in order and by its settings, whatever the players
// do; a game started without one gets a code with the settings chosen, whose draws it plays.
TEST(Resultat, LaPartieSuitSonCode) {
    JeuCode j(ParCode{});
    j.ecran.choix = {true, "ALICE", "BOB", 80, false};
    // The code's settings win over the window's: 150 seconds and 80 points give way to the code's
    // 60 seconds and 20 points.
    j.partie.DureeReflexionChange(150);
    j.partie.JouerCode(Code42);
    EXPECT_EQ(j.ecran.journal[0], "N:222-227-5JM");
    EXPECT_EQ(j.e().PointsPartie, 20);
    EXPECT_EQ(j.e().TempsReflexion, 60);
    EXPECT_EQ(j.e().DureeReflexion, 60);
    EXPECT_TRUE(j.e().CodeImpose);
    EXPECT_EQ(j.Lettres(), "RVPBLKTLCEAETOF");
    // The first turn must end before BtSuivantClick, which then plays the code's second draw.
    j.TermineTour();
    j.partie.BtSuivantClick();
    EXPECT_EQ(j.Lettres(), "MTTFASVBMILEDLA");

    // Without a code, BtNouvelleClick builds one from the chosen 140 seconds and 80 points, and
    // the first letters are that code's draw 0.
    JeuCode libre(ParCode{});
    libre.ecran.choix = {true, "ALICE", "BOB", 80, false};
    libre.partie.DureeReflexionChange(140);
    libre.partie.BtNouvelleClick();
    EXPECT_EQ(libre.ecran.journal[0], "N");
    EXPECT_FALSE(libre.e().CodeImpose);
    ASSERT_TRUE(libre.e().Code);
    EXPECT_EQ(libre.e().Code->duree, 140);
    EXPECT_EQ(libre.e().Code->points, 80);
    EXPECT_EQ(libre.Lettres(), LettresDuCode(*libre.e().Code, 0));
}

// Two games of one code with other players and moves, and a forged result, pasted together with
// other text: each column, each draw's letters, the common words, the words the letters cannot
// form or the store lacks, the recounted points and the totals that do not add up.
TEST(Resultat, DeuxPartiesDUnCodeComparees) {
    // ALICE plays alone: turn 1 is PELLE and TOC, 5 + 3 = 8 points; turn 2 is MILLE, 5 points; 13
    // in all.
    JeuCode a(ParCode{});
    Preparer(a);
    a.ecran.choix = {true, "ALICE", "", 50, false};
    a.partie.JouerCode(Code42);
    a.Joue("PELLE");
    a.Joue("TOC");
    a.TermineTour();
    a.partie.BtSuivantClick();
    a.Joue("MILLE");
    a.TermineTour();

    // With two players the turns alternate, so BOB plays only draw 0 (BRAVE + TOC = 8) and CLAIRE
    // only draw 1 (TAS + MILLE = 8).
    JeuCode b(ParCode{});
    Preparer(b);
    b.ecran.choix = {true, "BOB", "CLAIRE", 50, false};
    b.partie.JouerCode(Code42);
    b.Joue("BRAVE");
    b.Joue("TOC");
    b.TermineTour();
    b.partie.BtSuivantClick();
    b.Joue("TAS");
    b.Joue("MILLE");
    b.TermineTour();

    const ResultatPartie ra = ResultatDe(a.e());
    ASSERT_EQ(ra.tours.size(), 2u);
    EXPECT_EQ(ra.totaux[0], 13);
    // ZOE's copy announces 15 and 5 points, summing to 20, but a total of 999. Recounted, ZOO and
    // FRAT score nothing, so it gives 8 + 5 = 13.
    ResultatPartie forge = ra;
    forge.noms[0] = "ZOE";
    forge.tours[0].mots = {"PELLE", "TOC", "ZOO", "FRAT"};
    forge.tours[0].points = 15;
    forge.totaux[0] = 999;
    // Another seed makes another game's code, so this copy is set aside with a warning instead of
    // becoming a column.
    ResultatPartie autre = ra;
    autre.code.graine = 43;

    const std::string texteA = TexteResultat(ra);
    // The text ends with the one line starting "#LEXOBA98", which LireResultats reads; the lines
    // above it are for people.
    EXPECT_NE(texteA.find("LEXOBA98, partie 222-227-5JM (tours de 60 secondes, partie en 20 "
                          "points)\nALICE : 13 points\nTour 1, ALICE, lettres RVPBLKTLCEAETOF : "
                          "PELLE, TOC (8 points)\nTour 2, ALICE, lettres MTTFASVBMILEDLA : MILLE "
                          "(5 points)\n#LEXOBA98 1 2222275JM ALICE - 13 0 1.0.PELLE+TOC.8 "
                          "1.1.MILLE.5\n"),
              std::string::npos)
        << texteA;
    // The paste mixes CR LF, a quoting "> " and free text with five result lines. The last one,
    // written by hand, is refused, so four results and one error are expected.
    const std::string colle = "Salut, voilà ma partie :\r\n" + texteA + "\n> " +
                              TexteResultat(ResultatDe(b.e())) + "et la sienne\n" +
                              TexteResultat(forge) + TexteResultat(autre) +
                              "#LEXOBA98 1 2222275JM ALICE - 13 0 3.0.TOC.3\n";
    const LectureResultats lu = LireResultats(colle);
    ASSERT_EQ(lu.resultats.size(), 4u);
    EXPECT_EQ(lu.erreurs, (std::vector<std::string>{
                              "Le résultat n° 5 ne peut être lu : le tour n° 1 est celui d'un "
                              "joueur qui n'existe pas."}));

    // Comparer is given a's dictionary, which holds only the five words from Preparer.
    const Comparaison c = Comparer(lu.resultats, a.partie.Dico());
    ASSERT_EQ(c.colonnes.size(), 4u);
    // Columns follow the players in the order the results were read. The ALICE of another code has
    // no column.
    const char* noms[] = {"ALICE", "BOB", "CLAIRE", "ZOE"};
    // The announced total, the sum of the turns' announced points and the recount agree for every
    // column but ZOE's: 999, 20 and 13.
    const int annonces[] = {13, 8, 8, 999}, sommes[] = {13, 8, 8, 20}, recomptes[] = {13, 8, 8, 13};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(c.colonnes[k].nom, noms[k]);
        EXPECT_EQ(c.colonnes[k].totalAnnonce, annonces[k]) << k;
        EXPECT_EQ(c.colonnes[k].sommeAnnoncee, sommes[k]) << k;
        EXPECT_EQ(c.colonnes[k].totalRecompte, recomptes[k]) << k;
    }
    ASSERT_EQ(c.lignes.size(), 2u);
    EXPECT_EQ(c.lignes[0].lettres, "RVPBLKTLCEAETOF");
    EXPECT_EQ(c.lignes[1].lettres, "MTTFASVBMILEDLA");
    EXPECT_EQ(c.lignes[0].plusLongs.front(), "PELLE");
    const auto& l0 = c.lignes[0].cases;
    EXPECT_EQ(Mots(l0[0]), (std::vector<std::string>{"PELLE", "TOC"}));
    // commun means another column found the same word on this draw. ZOE's copy makes ALICE's PELLE
    // and TOC common; BOB's TOC is common too, but BRAVE is not.
    EXPECT_TRUE(l0[0].mots[0].commun);  // ZOE's copy
    EXPECT_TRUE(l0[0].mots[1].commun);
    EXPECT_EQ(Mots(l0[1]), (std::vector<std::string>{"BRAVE", "TOC"}));
    EXPECT_FALSE(l0[1].mots[0].commun);
    EXPECT_FALSE(l0[2].joue);
    EXPECT_EQ(TexteCase(l0[2]), "n'a pas joué ce tirage");
    // The draw holds a single O, so ZOO cannot be formed. FRAT can be formed from the letters but
    // is only unknown to the dictionary.
    EXPECT_TRUE(l0[3].mots[2].horsLettres);
    EXPECT_FALSE(l0[3].mots[2].commun);
    EXPECT_FALSE(l0[3].mots[3].horsLettres);
    EXPECT_TRUE(l0[3].mots[3].inconnu);
    // Only PELLE and TOC count in the recount, 5 + 3 = 8, against the 15 announced.
    EXPECT_EQ(l0[3].pointsRecomptes, 8);
    EXPECT_EQ(TexteCase(l0[3]),
              "PELLE (trouvé aussi par un autre), TOC (trouvé aussi par un autre), ZOO "
              "(impossible avec ces lettres) (absent du dictionnaire), FRAT (absent du "
              "dictionnaire) ; 8 points (annoncé "
              ": 15 points, faux)");
    // On draw 1 BOB has no turn. CLAIRE's MILLE is also in ALICE's and ZOE's columns, while her
    // TAS is in no other column.
    const auto& l1 = c.lignes[1].cases;
    EXPECT_FALSE(l1[1].joue);
    EXPECT_EQ(Mots(l1[2]), (std::vector<std::string>{"TAS", "MILLE"}));
    EXPECT_TRUE(l1[2].mots[1].commun);
    EXPECT_FALSE(l1[2].mots[0].commun);
    EXPECT_EQ(c.avertissements,
              (std::vector<std::string>{
                  "Le résultat de ALICE est celui d'une autre partie (code 222-227-9BX) : il "
                  "n'est pas comparé.",
                  "Le total annoncé de ZOE (999 points) n'est pas la somme de ses tours (20 "
                  "points).",
                  "Recompté par le jeu, ZOE a 13 points et non 20 points."}));
    // The header counts 4 players: the result of the other code is not among them.
    const auto lignes = TexteComparaison(c);
    EXPECT_EQ(lignes.front(), "Partie 222-227-5JM, 4 joueurs");
    EXPECT_EQ(lignes[1], "Tirage 1 : RVPBLKTLCEAETOF");
}

// What the reader refuses, each with its message, and the names and words it carries whatever
// their bytes.
TEST(Resultat, LectureBorneeEtMessages) {
    // The first name holds bytes outside ASCII and a '%'. Read back from its own text, the result
    // equals r, and the summary shows that name with É and Ï. A total of 0 is written "0 point".
    ResultatPartie r;
    r.code = {7, 90, 30};
    r.noms = {"\xC9LO\xCFSE-%", "ORDY"};
    r.totaux = {3, 0};
    r.tours = {{1, 0, "", {"ABC"}, 3}, {2, 1, "", {}, 0}};
    const auto lu = LireResultats(TexteResultat(r));
    ASSERT_EQ(lu.resultats.size(), 1u);
    EXPECT_EQ(lu.resultats[0], r);
    EXPECT_NE(TexteResultat(r).find("ÉLOÏSE-% : 3 points ; ORDY : 0 point"), std::string::npos);

    struct Cas {
        std::string texte;
        std::string erreur;
    };
    // A header for players A and B with totals 1 and 2; the turn cases append one malformed turn
    // to it.
    const std::string debut = "#LEXOBA98 1 2222275JM A B 1 2";
    const Cas cas[] = {
        {"bonjour", "Aucun résultat dans ce texte"},
        {std::string(TailleMaxCollage + 1, 'x'), "Le texte collé est trop long (256 Kio)"},
        {"#LEXOBA98 2 2222275JM A - 0 0", "d'une autre version du jeu"},
        {"#LEXOBA98 1 2222275JN A - 0 0", "son code est illisible (Ce code est faux"},
        {"#LEXOBA98 1 2222275JM - - 0 0", "le nom du joueur 1 est illisible"},
        {"#LEXOBA98 1 2222275JM A %G1 0 0", "le nom du joueur 2 est illisible"},
        {"#LEXOBA98 1 2222275JM ABCDEFGHIJKLMNOP - 0 0", "le nom du joueur 1 est illisible"},
        {"#LEXOBA98 1 2222275JM A - 1234567 0", "un total est illisible"},
        {debut + " 1.0.ABC", "le tour n° 1 est illisible"},
        {debut + " 1.0.A+B+C+D+E+F.1", "le tour n° 1 a plus de cinq mots"},
        {debut + " 1.0.A++B.1", "le tour n° 1 a un mot illisible"},
        {debut + " 1.0.A.1 1.0.B.1", "le tour n° 2 reprend un tirage déjà joué"},
        {debut + " 2.400..0", "le tour n° 1 a un numéro de tirage trop grand"},
        {"#LEXOBA98", "la ligne est incomplète"},
    };
    // Each refused text must yield no result and exactly one error, matched by a fragment of its
    // message.
    for (const auto& c : cas) {
        const auto l = LireResultats(c.texte);
        EXPECT_TRUE(l.resultats.empty()) << c.texte.substr(0, 80);
        ASSERT_EQ(l.erreurs.size(), 1u) << c.texte.substr(0, 80);
        EXPECT_NE(l.erreurs[0].find(c.erreur), std::string::npos) << l.erreurs[0];
    }
    // Twenty identical results: the reader keeps MaxResultats of them and adds one error about the
    // limit of 12.
    std::string beaucoup;
    for (int k = 0; k < 20; ++k) beaucoup += TexteResultat(r);
    const auto l = LireResultats(beaucoup);
    EXPECT_EQ(l.resultats.size(), MaxResultats);
    ASSERT_EQ(l.erreurs.size(), 1u);
    EXPECT_NE(l.erreurs[0].find("Au plus 12 résultats"), std::string::npos);
}

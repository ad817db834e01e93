#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"
#include "plateforme/SystemeFichiers.h"
#include "tests/core/FichierDicoEssai.h"

using namespace lexoba;
namespace fs = std::filesystem;
using lexoba::essai::FichierDicoTest;
using namespace lexoba::essai;

namespace {

using Entrees = std::vector<std::pair<std::string, int>>;
using L = FichierDico::Lecture;

Entrees EntreesDe(const Dictionnaire& d) {
    Entrees e;
    for (int i = 1; i <= d.NbMotsDico(); ++i) e.emplace_back(d.MotsDico(i), d.NiveauxDico(i));
    return e;
}

// n lines "Mi;d\r\n" for i = 1..n.
std::string Lignes(int de, int a) {
    std::string s;
    for (int i = de; i <= a; ++i) {
        s += 'M';
        s += std::to_string(i);
        s += ';';
        s += static_cast<char>('0' + i % 10);
        s += "\r\n";
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Reading bytes

// What a read of `octets` writes back: the store's lines with the damaged ones in their places,
// then what was kept aside.
struct CasLecture {
    const char* nom;
    std::string octets;
    Entrees entrees;
    L resultat;
    std::string ecrit;
    int ligneFautive;
};

const std::vector<CasLecture>& CasDeLecture() {
    static const std::vector<CasLecture> cas = {
        {"vide", "", {}, L::Vide, "", 0},
        {"CR LF",
         "MAISON;2\r\nCHAT;1\r\n",
         {{"MAISON", 2}, {"CHAT", 1}},
         L::Ok,
         "MAISON;2\r\nCHAT;1\r\n",
         0},
        {"CR seul",
         "A;1\rB;2\rC;0",
         {{"A", 1}, {"B", 2}, {"C", 0}},
         L::Ok,
         "A;1\r\nB;2\r\nC;0\r\n",
         0},
        // Every CR LF, LF or CR ends a line, in whatever mixture.
        {"LF nu dans un fichier CR LF",
         "MAISON;1\nTRAIN;2\r\n",
         {{"MAISON", 1}, {"TRAIN", 2}},
         L::Ok,
         "MAISON;1\r\nTRAIN;2\r\n",
         0},
        {"LF sans aucun CR", "A;1\nB;2\n", {{"A", 1}, {"B", 2}}, L::Ok, "A;1\r\nB;2\r\n", 0},
        {"CR, LF et CR LF meles",
         "A;1\nB;2\rC;3\r\nD;4",
         {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}},
         L::Ok,
         "A;1\r\nB;2\r\nC;3\r\nD;4\r\n",
         0},
        // A damaged line stays in its place and the lines after it are read.
        {"LF sans CR, ligne vide",
         "A;1\n\nB;2",
         {{"A", 1}, {"B", 2}},
         L::LigneInvalide,
         "A;1\r\n\r\nB;2\r\n",
         2},
        // What follows a Ctrl-Z stays as it is.
        {"LF sans CR, ligne invalide puis Ctrl-Z",
         "A;1\nB\nC;2\n\x1A\nD;3\n",
         {{"A", 1}, {"C", 2}},
         L::LigneInvalide,
         "A;1\r\nB\r\nC;2\r\n\x1A\nD;3\n",
         2},
        {"LF sans CR avant Ctrl-Z",
         "A;1\nB;2\n\x1A\rC;3\n",
         {{"A", 1}, {"B", 2}},
         L::FinDeFichier,
         "A;1\r\nB;2\r\n\x1A\rC;3\n",
         3},
        {"derniere ligne sans fin", "A;1\r\nB;9", {{"A", 1}, {"B", 9}}, L::Ok, "A;1\r\nB;9\r\n", 0},
        // Ctrl-Z ends the reading; it and every byte after it are kept aside.
        {"Ctrl-Z en debut de fichier",
         "\x1A"
         "A;1\r\n",
         {},
         L::FinDeFichier,
         "\x1A"
         "A;1\r\n",
         1},
        {"Ctrl-Z en debut de ligne",
         "A;1\r\n\x1A"
         "B;2\r\n",
         {{"A", 1}},
         L::FinDeFichier,
         "A;1\r\n\x1A"
         "B;2\r\n",
         2},
        {"Ctrl-Z apres un niveau",
         "A;1\r\nBC;2\x1A"
         "D;3\r\n",
         {{"A", 1}, {"BC", 2}},
         L::FinDeFichier,
         "A;1\r\nBC;2\r\n\x1A"
         "D;3\r\n",
         3},
        {"Ctrl-Z coupe la ligne",
         "A;1\r\nBC\x1A;2\r\n",
         {{"A", 1}},
         L::LigneInvalide,
         "A;1\r\nBC\r\n\x1A;2\r\n",
         2},
        {"ligne invalide puis Ctrl-Z",
         "A;1\r\nB\r\nC;2\x1A\xFF",
         {{"A", 1}, {"C", 2}},
         L::LigneInvalide,
         "A;1\r\nB\r\nC;2\r\n\x1A\xFF",
         2},
        {"separateur non examine",
         "A,1\r\nB 2\r\nCDE3\r\n",
         {{"A", 1}, {"B", 2}, {"CD", 3}},
         L::Ok,
         "A;1\r\nB;2\r\nCD;3\r\n",
         0},
        {"mot contenant ;",
         "A;B;3\r\n;;;4\r\n",
         {{"A;B", 3}, {";;", 4}},
         L::Ok,
         "A;B;3\r\n;;;4\r\n",
         0},
        // A line of one or two bytes has no word: malformed, kept in its place.
        {"chiffre seul",
         "5\r\n;5\r\nX;0\r\n",
         {{"X", 0}},
         L::LigneInvalide,
         "5\r\n;5\r\nX;0\r\n",
         1},
        {"separateur et chiffre",
         "A;1\r\n;5\r\nX;0",
         {{"A", 1}, {"X", 0}},
         L::LigneInvalide,
         "A;1\r\n;5\r\nX;0\r\n",
         2},
        {"lettre et chiffre",
         "A;1\r\nX1\r\nB;2\r\n",
         {{"A", 1}, {"B", 2}},
         L::LigneInvalide,
         "A;1\r\nX1\r\nB;2\r\n",
         2},
        {"lettre et chiffre, LF sans CR",
         "A;1\nX1\nB;2",
         {{"A", 1}, {"B", 2}},
         L::LigneInvalide,
         "A;1\r\nX1\r\nB;2\r\n",
         2},
        {"un seul mot d'une lettre", "X;1", {{"X", 1}}, L::Ok, "X;1\r\n", 0},
        {"premiere ligne vide", "\r\nA;1\r\n", {{"A", 1}}, L::LigneInvalide, "\r\nA;1\r\n", 1},
        {"ligne vide",
         "A;1\r\n\r\nB;2\r\n",
         {{"A", 1}, {"B", 2}},
         L::LigneInvalide,
         "A;1\r\n\r\nB;2\r\n",
         2},
        {"ligne vide entre CR et CR LF",
         "A;1\r\r\nB;2",
         {{"A", 1}, {"B", 2}},
         L::LigneInvalide,
         "A;1\r\n\r\nB;2\r\n",
         2},
        {"pas de chiffre final",
         "A;1\r\nB;x\r\nC;2\r\n",
         {{"A", 1}, {"C", 2}},
         L::LigneInvalide,
         "A;1\r\nB;x\r\nC;2\r\n",
         2},
        {"un seul caractere non chiffre", "x", {}, L::LigneInvalide, "x\r\n", 1},
        {"Windows-1252",
         "\xE9T\xE9;1\r\n\x9C"
         "UF;2\r\n",
         {{"\xE9T\xE9", 1},
          {"\x9C"
           "UF",
           2}},
         L::Ok,
         "\xE9T\xE9;1\r\n\x9C"
         "UF;2\r\n",
         0},
        {"octet NUL dans un mot",
         std::string("A\0B;4\r\n", 7),
         {{std::string("A\0B", 3), 4}},
         L::Ok,
         std::string("A\0B;4\r\n", 7),
         0},
    };
    return cas;
}

TEST(FichierDicoLecture, TableDesCas) {
    for (const auto& c : CasDeLecture()) {
        SCOPED_TRACE(c.nom);
        Dictionnaire d;
        std::string reste, raison;
        int ligne = -1;
        EXPECT_EQ(LireOctets(c.octets, d, reste, ligne, raison), c.resultat);
        EXPECT_EQ(EntreesDe(d), c.entrees);
        EXPECT_EQ(ContenuDico(d, reste), c.ecrit);
        EXPECT_EQ(ligne, c.ligneFautive);
        EXPECT_EQ(raison.empty(), c.resultat == L::Ok);
    }
}

// The kinds of line ends found are told, so that the start can say once that they were mixed.
TEST(FichierDicoLecture, SortesDeFinsDeLigne) {
    using F = FichierDico::FinsDeLigne;
    const std::pair<std::string, F> cas[] = {
        {"A;1\r\nB;2\r\n", F::CRLF},
        {"A;1", F::CRLF},
        {"A;1\nB;2\n", F::LF},
        {"A;1\rB;2\r", F::CR},
        {"A;1\nB;2\r\n", F::Melangees},
        {"A;1\rB;2\n", F::Melangees},
        // After a Ctrl-Z nothing is read.
        {"A;1\r\n\x1A\nB;2\n", F::CRLF},
    };
    for (const auto& [octets, attendu] : cas) {
        Dictionnaire d;
        std::string reste, raison;
        int ligne = 0;
        F fins{};
        LireOctets(octets, d, reste, ligne, raison, &fins);
        EXPECT_EQ(fins, attendu) << ::testing::PrintToString(octets);
    }
}

TEST(FichierDicoLecture, RaisonEnFrancaisAvecExtraitEnUtf8) {
    Dictionnaire d;
    std::string reste, raison;
    int ligne = 0;
    LireOctets("A;1\r\n\r\n", d, reste, ligne, raison);
    EXPECT_EQ(raison,
              "La ligne 2 du dictionnaire est vide.\rCette ligne reste telle quelle à sa place "
              "dans le fichier ; les mots de toutes les autres lignes sont chargés.");
    const auto premiere = [&] { return raison.substr(0, raison.find('\r')); };

    // Windows-1252 letters become UTF-8; control and undefined bytes become '?'.
    LireOctets(std::string("A;1\r\nB;2\r\n\x80\x8C\xE9\x9F\x81\x01\0\x02\x7F;x\r\n", 21), d, reste,
               ligne, raison);
    EXPECT_EQ(ligne, 3);
    EXPECT_EQ(premiere(),
              "La ligne 3 du dictionnaire ne se termine pas par un chiffre de niveau : "
              "« €ŒéŸ?????;x ».");

    // A line too short to hold a word before its level.
    LireOctets("A;1\r\nX1\r\nB;2\r\n", d, reste, ligne, raison);
    EXPECT_EQ(premiere(), "La ligne 2 du dictionnaire n'a pas de mot avant son niveau : « X1 ».");

    // A long line is cut to its first 40 characters.
    LireOctets(std::string(1'000'000, 'Z'), d, reste, ligne, raison);
    EXPECT_EQ(premiere(),
              "La ligne 1 du dictionnaire ne se termine pas par un chiffre de niveau : « " +
                  std::string(40, 'Z') + "… ».");
    ASSERT_EQ(d.Gardees().size(), 1u);
    EXPECT_EQ(d.Gardees()[0].octets.size(), 1'000'002u);

    // Several damaged lines and a Ctrl-Z: the first is named, the others counted, and the
    // unread part said after them.
    LireOctets("A;1\r\nB\r\nC;2\r\n\r\n\x1A", d, reste, ligne, raison);
    EXPECT_EQ(ligne, 2);
    EXPECT_EQ(raison,
              "La ligne 2 du dictionnaire ne se termine pas par un chiffre de niveau : « B »."
              "\rLe dictionnaire compte 2 lignes illisibles en tout : elles restent telles quelles "
              "à leur place dans le fichier ; les mots de toutes les autres lignes sont chargés."
              "\rLe dictionnaire contient après sa ligne 4 un caractère de fin de fichier (Ctrl-Z) "
              ": la suite du fichier n'est pas lue.\rLes mots qui précèdent sont chargés ; la "
              "partie non lue est gardée telle quelle à la fin du fichier à chaque "
              "enregistrement.");
}

TEST(FichierDicoLecture, EntreesDeLecturesSuccessivesNeSAccumulentPas) {
    Dictionnaire d;
    std::string reste, raison;
    int ligne = 0;
    LireOctets("A;1\r\nB;x", d, reste, ligne, raison);
    EXPECT_EQ(LireOctets("C;3\r\n", d, reste, ligne, raison), L::Ok);
    EXPECT_EQ(EntreesDe(d), (Entrees{{"C", 3}}));
    EXPECT_TRUE(reste.empty());
    EXPECT_EQ(ligne, 0);
    EXPECT_TRUE(raison.empty());
}

TEST(FichierDicoLecture, EntreesEndommageesSansPlantage) {
    Dictionnaire d;
    std::string reste, raison;
    int ligne = 0;
    // A megabyte line without any line end is one word.
    std::string grand(1'000'000, 'A');
    grand += ";7";
    EXPECT_EQ(LireOctets(grand, d, reste, ligne, raison), L::Ok);
    ASSERT_EQ(d.NbMotsDico(), 1);
    EXPECT_EQ(d.MotsDico(1).size(), 1'000'000u);
    EXPECT_EQ(d.NiveauxDico(1), 7);

    // A megabyte of bare LF is a million empty lines: all malformed, all kept in one block,
    // with CR LF ends.
    EXPECT_EQ(LireOctets(std::string(1'000'000, '\n'), d, reste, ligne, raison), L::LigneInvalide);
    EXPECT_EQ(d.NbMotsDico(), 0);
    ASSERT_EQ(d.Gardees().size(), 1u);
    EXPECT_EQ(d.Gardees()[0].octets.size(), 2'000'000u);
    EXPECT_TRUE(reste.empty());

    // 200000 short lines: the first 90000 load, the rest is kept.
    const std::string lignes = Lignes(1, 200'000);
    EXPECT_EQ(LireOctets(lignes, d, reste, ligne, raison), L::TropDeLignes);
    EXPECT_EQ(d.NbMotsDico(), MaxMotsDico);
    EXPECT_EQ(d.MotsDico(MaxMotsDico), "M90000");
    EXPECT_TRUE(reste == Lignes(MaxMotsDico + 1, 200'000));  // no diff of huge strings
    EXPECT_EQ(ligne, MaxMotsDico + 1);
    EXPECT_FALSE(raison.empty());
}

// Whatever the bytes, what Ecrire would write reads back to the same entries, the same result,
// the same damaged lines in the same places and the same kept lines (with a line end added when
// they had none).
TEST_F(FichierDicoTest, OctetsAuHasardRelusALIdentique) {
    std::mt19937 alea(1998);
    const std::string alphabet = std::string("AB;;19\r\r\r\n\n\0\xE9\x1A", 14);
    std::discrete_distribution<int> choix({6, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 0.2});
    std::uniform_int_distribution<int> longueur(0, 80);
    FichierDico f(chemin_);
    Dictionnaire d1, d2;  // each read empties the store first
    for (int essai = 0; essai < 3000; ++essai) {
        std::string octets;
        for (int n = longueur(alea); n > 0; --n) octets += alphabet[choix(alea)];
        SCOPED_TRACE(::testing::PrintToString(octets));
        Poser(chemin_, octets);

        const L r1 = f.Lire(d1);
        const auto gardees1 = d1.Gardees();
        const std::string reste1 = f.Reste();
        const int ligne1 = f.LigneFautive();

        std::string reste2, raison2;
        int ligne2 = 0;
        const L r2 = LireOctets(f.Contenu(d1), d2, reste2, ligne2, raison2);
        ASSERT_EQ(r2, r1);
        ASSERT_EQ(EntreesDe(d2), EntreesDe(d1));
        ASSERT_EQ(ligne2, ligne1);
        ASSERT_EQ(d2.Gardees().size(), gardees1.size());
        for (std::size_t i = 0; i < gardees1.size(); ++i) {
            ASSERT_EQ(d2.Gardees()[i].avant, gardees1[i].avant);
            ASSERT_EQ(d2.Gardees()[i].octets, gardees1[i].octets);
        }
        ASSERT_TRUE(reste2 == reste1 || reste2 == reste1 + "\r\n");
    }
}

// A file an editor converted to LF line ends: every line loads, the read says so, and the save
// writes CR LF, the damaged line included, which stays in its place.
TEST_F(FichierDicoTest, FichierAFinsDeLigneLFLuLigneALigne) {
    Poser(chemin_, "UN;1\nDEUX;2\nX1\nTROIS;3\n");
    FichierDico f(chemin_);
    Dictionnaire d;
    ASSERT_EQ(f.Lire(d), L::LigneInvalide);
    EXPECT_EQ(f.Fins(), FichierDico::FinsDeLigne::LF);
    EXPECT_EQ(EntreesDe(d), (Entrees{{"UN", 1}, {"DEUX", 2}, {"TROIS", 3}}));
    d.AjoutMot("NEUF", 2);
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_EQ(Octets(chemin_), "UN;1\r\nDEUX;2\r\nX1\r\nTROIS;3\r\nNEUF;2\r\n");
    Dictionnaire relu;
    EXPECT_EQ(f.Lire(relu), L::LigneInvalide);
    EXPECT_EQ(f.Fins(), FichierDico::FinsDeLigne::CRLF);
    EXPECT_EQ(EntreesDe(relu), EntreesDe(d));
}

// The copy an interrupted save in place left at the end is read when its trailer matches it, and
// only then.
TEST(FichierDicoLecture, CopieDUnEnregistrementInterrompu) {
    const std::string nouveau = "UN;1\r\nDEUX;2\r\n";
    const std::string copie = "\x1A" + nouveau + QueueDeCopie(nouveau);
    Dictionnaire d;
    std::string reste, raison;
    int ligne = 0;
    EXPECT_EQ(LireOctets("VIEUX;1\r\nAUTRE;1\r\n" + copie, d, reste, ligne, raison), L::Ok);
    EXPECT_EQ(EntreesDe(d), (Entrees{{"UN", 1}, {"DEUX", 2}}));
    // The start already rewritten in part: the copy still decides.
    EXPECT_EQ(LireOctets("UN;1\r\nDEUX;2\r\nUTRE;1\r\n" + copie, d, reste, ligne, raison), L::Ok);
    EXPECT_EQ(EntreesDe(d), (Entrees{{"UN", 1}, {"DEUX", 2}}));
    // A copy whose sum does not match is an ordinary Ctrl-Z part, kept.
    std::string abimee = copie;
    abimee[3] = 'X';
    EXPECT_EQ(LireOctets("VIEUX;1\r\n" + abimee, d, reste, ligne, raison), L::FinDeFichier);
    EXPECT_EQ(EntreesDe(d), (Entrees{{"VIEUX", 1}}));
    EXPECT_EQ(reste, abimee);
}

// A save in place cut at any byte of its copy: until the copy is whole the read gives the old
// words and says a partial copy was dropped; once it is whole, the new words. Then, while the
// new content is written at the start, still the new words. Lines added by hand after a whole
// copy follow it.
TEST(FichierDicoLecture, CopieEnPlaceCoupeeAChaqueOctet) {
    const std::string ancien = "VIEUX;1\r\nAUTRE;1\r\n";
    const std::string nouveau = "UN;1\r\nDEUX;2\r\nZYTHUM;3\r\n";
    const Entrees vieux{{"VIEUX", 1}, {"AUTRE", 1}};
    const Entrees neufs{{"UN", 1}, {"DEUX", 2}, {"ZYTHUM", 3}};
    using Etat = ContenuFichier::Etat;
    const std::string copie = CopieEnPlace(ancien.size(), nouveau);
    EXPECT_EQ(copie[0], '\x1A');
    Dictionnaire d;
    std::string reste, raison;
    int ligne = 0;
    for (std::size_t k = 0; k <= copie.size(); ++k) {
        SCOPED_TRACE(k);
        Etat etat{};
        const L r =
            LireOctets(ancien + copie.substr(0, k), d, reste, ligne, raison, nullptr, &etat);
        if (k == copie.size()) {
            EXPECT_EQ(etat, Etat::CopieReprise);
            EXPECT_EQ(EntreesDe(d), neufs);
        } else {
            EXPECT_EQ(etat, k < 2 ? Etat::Simple : Etat::CopiePartielle);
            EXPECT_EQ(EntreesDe(d), vieux);
            // Nothing of the copy is kept to be written back: the file comes back clean.
            EXPECT_EQ(ContenuDico(d, reste), k == 1 ? ancien + "\x1A" : ancien);
            EXPECT_EQ(r, k == 1 ? L::FinDeFichier : L::Ok);
        }
    }
    // The new content written at the start, part by part, then the file cut to it.
    std::string fichier = ancien + copie;
    for (std::size_t j = 0; j <= nouveau.size(); ++j) {
        std::string f = fichier;
        f.replace(0, j, nouveau.substr(0, j));
        LireOctets(f, d, reste, ligne, raison);
        EXPECT_EQ(EntreesDe(d), neufs) << j;
    }
    // A line added by hand after a whole copy follows the copy's words.
    LireOctets(fichier + "ZED;1\r\n", d, reste, ligne, raison);
    Entrees avecZed = neufs;
    avecZed.emplace_back("ZED", 1);
    EXPECT_EQ(EntreesDe(d), avecZed);
}

// Copies nested inside copies (crafted bytes): one level is read, in one pass.
TEST(FichierDicoLecture, CopiesImbriqueesLuesSurUnSeulNiveau) {
    std::string contenu = "UN;1\r\n";
    for (int i = 0; i < 12; ++i) contenu = "A;1\r\n" + CopieEnPlace(5, contenu);
    Dictionnaire d;
    std::string reste, raison;
    int ligne = 0;
    ContenuFichier::Etat etat{};
    LireOctets("VIEUX;1\r\n" + CopieEnPlace(9, contenu), d, reste, ligne, raison, nullptr, &etat);
    EXPECT_EQ(etat, ContenuFichier::Etat::CopieReprise);
    // The copy's own first line; its Ctrl-Z part holds a copy's tag, which the next read would
    // drop as a cut copy, so it is dropped now and never written back.
    EXPECT_EQ(EntreesDe(d), (Entrees{{"A", 1}}));
    EXPECT_TRUE(reste.empty());
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(FichierDicoTest, EcritLesOctetsExacts) {
    Dictionnaire d;
    d.AjoutMot("MAISON", 2);
    d.AjoutMot("\xE9T\xE9", 0);
    d.AjoutMot("A;B", 9);
    d.AjoutMot(std::string("X\0\nY", 4), 1);
    d.AjoutMot("TROP", 12);  // one digit in the file: saved as 9
    FichierDico f(chemin_);
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_EQ(Octets(chemin_),
              std::string("MAISON;2\r\n\xE9T\xE9;0\r\nA;B;9\r\nX\0\nY;1\r\nTROP;9\r\n", 40));
    EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"DICO.TXT"});

    // An empty store replaces the file with an empty one.
    ASSERT_TRUE(f.Ecrire(Dictionnaire{}));
    EXPECT_TRUE(fs::exists(chemin_));
    EXPECT_EQ(fs::file_size(chemin_), 0u);
}

TEST_F(FichierDicoTest, LeDictionnaireFourniFaitLAllerRetourALOctetPres) {
    const fs::path fourni = fs::path(LEXOBA_DATA_DIR) / "DICO.TXT";
    if (!fs::exists(fourni)) GTEST_SKIP() << fourni << " absent";
    Dictionnaire d;
    FichierDico lecteur(fourni);
    ASSERT_EQ(lecteur.Lire(d), L::Ok) << lecteur.Raison();
    EXPECT_GT(d.NbMotsDico(), 1000);
    EXPECT_EQ(d.FinDesMots(), d.NbMotsDico());
    FichierDico copie(chemin_);
    ASSERT_TRUE(copie.Ecrire(d));
    EXPECT_TRUE(Octets(chemin_) == Octets(fourni));
}

// A stray Ctrl-Z in the middle of a file: the words before it are loaded, and every byte from
// there on comes back unchanged after the store's words, an added word included.
TEST_F(FichierDicoTest, CtrlZGardeALOctetPres) {
    const std::string debut = Lignes(1, 500);
    const std::string suiteZ = std::string("\x1A", 1) + Lignes(501, 700) +
                               std::string("\x00\xFF\x1A\r\r\n\x81", 7) + "FIN;1";
    for (const auto& [nom, suite, lecture] : {std::tuple{"Ctrl-Z", suiteZ, L::FinDeFichier}}) {
        SCOPED_TRACE(nom);
        Poser(chemin_, debut + suite);
        FichierDico f(chemin_);
        Dictionnaire d;
        ASSERT_EQ(f.Lire(d), lecture);
        EXPECT_EQ(d.NbMotsDico(), 500);
        EXPECT_TRUE(f.Reste() == suite);
        d.AjoutMot("NOUVEAU", 2);
        ASSERT_TRUE(f.Ecrire(d));
        EXPECT_TRUE(Octets(chemin_) == debut + "NOUVEAU;2\r\n" + suite);
        // Saved again from a new read: nothing is lost nor doubled.
        Dictionnaire d2;
        FichierDico f2(chemin_);
        ASSERT_EQ(f2.Lire(d2), lecture);
        EXPECT_EQ(d2.NbMotsDico(), 501);
        d2.SupMot(1);
        ASSERT_TRUE(f2.Ecrire(d2));
        EXPECT_TRUE(Octets(chemin_) == Lignes(2, 500) + "NOUVEAU;2\r\n" + suite);
    }
}

// Damaged lines stay in their places, byte for byte; the words after them load and play, so that
// the editor never adds them twice; removals around them keep them where they stood.
TEST_F(FichierDicoTest, LignesAbimeesGardeesASaPlace) {
    const std::string abimee("\xFF\xFE\x00\x9D\x90", 5);
    const std::string octets =
        "UN;1\r\nDEUX;2\r\nTROIS\r\nQUATRE;4\r\n\r\n" + abimee + "\r\nCINQ;5\r\n";
    Poser(chemin_, octets);
    Dictionnaire d;
    FichierDico f(chemin_);
    ASSERT_EQ(f.Lire(d), L::LigneInvalide);
    EXPECT_EQ(f.LigneFautive(), 3);
    EXPECT_EQ(f.Raison(),
              "La ligne 3 du dictionnaire ne se termine pas par un chiffre de niveau : « TROIS »."
              "\rLe dictionnaire compte 3 lignes illisibles en tout : elles restent telles quelles "
              "à leur place dans le fichier ; les mots de toutes les autres lignes sont chargés.");
    EXPECT_EQ(EntreesDe(d), (Entrees{{"UN", 1}, {"DEUX", 2}, {"QUATRE", 4}, {"CINQ", 5}}));
    EXPECT_EQ(d.ChercheMot("CINQ"), 4);
    EXPECT_TRUE(f.Reste().empty());

    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_TRUE(Octets(chemin_) == octets);

    // An added word is the last line; a removed word takes no kept line with it.
    d.AjoutMot("SIX", 3);
    d.SupMot(2);  // DEUX
    d.SupMot(2);  // QUATRE
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_TRUE(Octets(chemin_) == "UN;1\r\nTROIS\r\n\r\n" + abimee + "\r\nCINQ;5\r\nSIX;3\r\n");
    d.SupMot(2);  // CINQ: the lines before it stand before SIX
    d.SupMot(1);  // UN
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_TRUE(Octets(chemin_) == "TROIS\r\n\r\n" + abimee + "\r\nSIX;3\r\n");
    d.SupMot(1);
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_TRUE(Octets(chemin_) == "TROIS\r\n\r\n" + abimee + "\r\n");

    // Kept lines that stop without a line end get one.
    Poser(chemin_, "UN;1\r\nDEUX");
    ASSERT_EQ(f.Lire(d), L::LigneInvalide);
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_EQ(Octets(chemin_), "UN;1\r\nDEUX\r\n");
}

TEST_F(FichierDicoTest, AuDelaDeQuatreVingtDixMilleLignesLaSuiteEstGardee) {
    const std::string octets = Lignes(1, MaxMotsDico + 5);
    Poser(chemin_, octets);
    Dictionnaire d;
    FichierDico f(chemin_);
    ASSERT_EQ(f.Lire(d), L::TropDeLignes);
    EXPECT_EQ(d.NbMotsDico(), MaxMotsDico);
    EXPECT_EQ(d.MotsDico(MaxMotsDico), "M90000");
    EXPECT_EQ(f.Reste(), Lignes(MaxMotsDico + 1, MaxMotsDico + 5));
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_TRUE(Octets(chemin_) == octets);

    // Exactly 90000 lines, then Ctrl-Z and rubbish: every line read, the rest kept.
    Poser(chemin_, Lignes(1, MaxMotsDico) +
                       "\x1A"
                       "rubbish");
    EXPECT_EQ(f.Lire(d), L::FinDeFichier);
    EXPECT_EQ(d.NbMotsDico(), MaxMotsDico);
    EXPECT_EQ(f.Reste(),
              "\x1A"
              "rubbish");
}

// ---------------------------------------------------------------------------------------------
// Faults

TEST_F(FichierDicoTest, FichierIntrouvableOuIlLisible) {
    Dictionnaire d;
    d.AjoutMot("RESTE", 1);
    FichierDico absent(chemin_);
    EXPECT_EQ(absent.Lire(d), L::Ouverture);
    EXPECT_EQ(d.NbMotsDico(), 0);

    // A folder in place of the file opens but cannot be read.
    fs::create_directory(chemin_);
    EXPECT_EQ(absent.Lire(d), L::Ouverture);
    // ... nor replaced: the rename fails and the new file is removed.
    d.AjoutMot("MOT", 1);
    EXPECT_FALSE(absent.Ecrire(d));
    EXPECT_TRUE(fs::is_directory(chemin_));
    EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"DICO.TXT"});
}

TEST_F(FichierDicoTest, DossierParentQuiEstUnFichier) {
    const fs::path parent = dossier_ / "pas_un_dossier";
    Poser(parent, "contenu");
    Dictionnaire d;
    FichierDico f(parent / "DICO.TXT");
    EXPECT_EQ(f.Lire(d), L::Ouverture);
    d.AjoutMot("MOT", 1);
    EXPECT_FALSE(f.Ecrire(d));
    EXPECT_EQ(f.DernierEchec(), FichierDico::Echec::EntreeSortie);
    EXPECT_EQ(Octets(parent), "contenu");
    EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"pas_un_dossier"});
}

TEST_F(FichierDicoTest, EchecEnCoursDEcritureLaisseLAncienFichierIntact) {
    const std::string ancien = "ANCIEN;1\r\nFICHIER;2\r\n";
    Dictionnaire d;
    for (int i = 0; i < 1000; ++i) d.AjoutMot("MOT" + std::to_string(i), 3);
    FichierDico f(chemin_);
    const std::size_t total = f.Contenu(d).size();

    for (std::size_t n : {std::size_t{0}, std::size_t{1}, total / 2, total - 1}) {
        SCOPED_TRACE(n);
        Poser(chemin_, ancien);
        // Writes the first n bytes for real, then fails as a full disk would.
        f.RemplacerEcrivain([n](Descripteur fd, std::string_view octets) {
            EcrireTout(fd, octets.substr(0, n));
            return false;
        });
        EXPECT_FALSE(f.Ecrire(d));
        EXPECT_EQ(Octets(chemin_), ancien);
        EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"DICO.TXT"});
    }

    // The same path with a writer that succeeds, one byte at a time, replaces the file.
    f.RemplacerEcrivain([](Descripteur fd, std::string_view octets) {
        for (char c : octets)
            if (!EcrireTout(fd, {&c, 1})) return false;
        return true;
    });
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_EQ(Octets(chemin_), f.Contenu(d));
    EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"DICO.TXT"});
}

// A player's folder whose name is not ASCII, as C:\\Users\\Hélène on Windows: the file is read
// and saved there, and a failure names it in UTF-8.
TEST_F(FichierDicoTest, DossierAuNomAccentue) {
    const fs::path dossier = dossier_ / fs::path(u8"Hélène");
    fs::create_directory(dossier);
    const fs::path chemin = dossier / "DICO.TXT";
    Poser(chemin, "ANCIEN;1\r\n");
    FichierDico f(chemin);
    Dictionnaire d;
    ASSERT_EQ(f.Lire(d), L::Ok);
    d.AjoutMot("NOUVEAU", 2);
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_EQ(Octets(chemin), "ANCIEN;1\r\nNOUVEAU;2\r\n");
    EXPECT_EQ(NomsDans(dossier), std::vector<std::string>{"DICO.TXT"});

    f.RemplacerEcrivain([](Descripteur, std::string_view) {
        errno = ENOSPC;
        return false;
    });
    EXPECT_FALSE(f.Ecrire(d));
    const std::string separateur(1, static_cast<char>(fs::path::preferred_separator));
    EXPECT_TRUE(f.Raison().ends_with("Hélène" + separateur + "DICO.TXT")) << f.Raison();
    EXPECT_EQ(Octets(chemin), "ANCIEN;1\r\nNOUVEAU;2\r\n");
}

// The player reads what failed and where, in French: the kind comes from the system's error.
TEST_F(FichierDicoTest, RaisonDUnEchecSelonLErreur) {
    const std::string debut = "Le dictionnaire n'a pas pu être enregistré : ";
    const std::string plein = debut + "le disque, ou votre quota d'espace disque, est plein.";
    const std::string protege = debut + "le fichier ou son dossier est protégé contre l'écriture.";
    const std::string autre = debut + "une erreur d'entrée-sortie s'est produite.";
    const struct {
        int erreur;
        FichierDico::Echec echec;
        const std::string& texte;
    } cas[] = {
        {ENOSPC, FichierDico::Echec::Plein, plein},
#ifdef EDQUOT
        {EDQUOT, FichierDico::Echec::Plein, plein},
#endif
        {EROFS, FichierDico::Echec::Protege, protege},
        {EPERM, FichierDico::Echec::Protege, protege},
        {EIO, FichierDico::Echec::EntreeSortie, autre},
        {0, FichierDico::Echec::EntreeSortie, autre},  // a writer that stopped without a reason
    };
    Poser(chemin_, "ANCIEN;1\r\n");
    Dictionnaire d;
    d.AjoutMot("NOUVEAU", 1);
    // A relative path is shown in full (the game names DICO.TXT in its working folder). The
    // folder is changed for this test alone: the temporary folder may be on another drive.
    struct Retour {
        fs::path avant = fs::current_path();
        ~Retour() { fs::current_path(avant); }
    } retour;
    fs::current_path(dossier_);
    FichierDico f("DICO.TXT");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.erreur);
        f.RemplacerEcrivain([e = c.erreur](Descripteur, std::string_view) {
            errno = e;
            return false;
        });
        EXPECT_FALSE(f.Ecrire(d));
        EXPECT_EQ(f.DernierEchec(), c.echec);
        EXPECT_EQ(f.Raison(), c.texte + "\rFichier : " + chemin_.lexically_normal().string());
        EXPECT_EQ(Octets(chemin_), "ANCIEN;1\r\n");
    }
    f.RemplacerEcrivain(nullptr);
    EXPECT_TRUE(f.Ecrire(d));
    EXPECT_EQ(f.DernierEchec(), FichierDico::Echec::Aucun);
}

// Another program's change is seen by its content: one that keeps the size and puts the time
// back (touch -r, cp -p, rsync -t) included; the game's own save is not one.
TEST_F(FichierDicoTest, ModificationDeMemeTailleEtMemeDateVue) {
    Poser(chemin_, "MAISON;1\r\n");
    FichierDico f(chemin_);
    Dictionnaire d;
    ASSERT_EQ(f.Lire(d), L::Ok);
    EXPECT_FALSE(f.ModifieAilleurs());
    const auto date = fs::last_write_time(chemin_);
    Poser(chemin_, "MAISOM;1\r\n");
    fs::last_write_time(chemin_, date);
    EXPECT_TRUE(f.ModifieAilleurs());
    ASSERT_TRUE(f.Ecrire(d));
    EXPECT_FALSE(f.ModifieAilleurs());
}

// A file made read-only is the player's protection: the save fails and leaves it byte for
// byte, even for root, which the system would let through.
TEST_F(FichierDicoTest, FichierEnLectureSeuleLaisseIntact) {
    const std::string ancien = "ANCIEN;1\r\nFICHIER;2\r\n";
    Poser(chemin_, ancien);
    fs::permissions(chemin_, LectureSeule);
    const auto inode = Identite(chemin_);
    Dictionnaire d;
    d.AjoutMot("NOUVEAU", 1);
    FichierDico f(chemin_);
    EXPECT_FALSE(f.Ecrire(d));
    EXPECT_EQ(f.DernierEchec(), FichierDico::Echec::Protege);
    EXPECT_EQ(Octets(chemin_), ancien);
    EXPECT_EQ(Identite(chemin_), inode);
    EXPECT_EQ(fs::status(chemin_).permissions(), LectureSeule);
    EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"DICO.TXT"});
}

}  // namespace

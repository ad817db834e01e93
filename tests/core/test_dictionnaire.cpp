#include <gtest/gtest.h>

#include "dictionary/Dictionnaire.h"
#include "dictionary/Windows1252.h"

using namespace lexoba;

namespace {

void Remplir(Dictionnaire& d, std::initializer_list<std::pair<const char*, int>> mots) {
    for (auto [mot, niveau] : mots) d.AjoutMot(mot, static_cast<std::uint8_t>(niveau));
}

// Entries 1..NbMotsDico hold the words; every later entry is empty with level 0.
void VerifieInvariants(const Dictionnaire& d) {
    for (int i = d.NbMotsDico() + 1; i <= MaxMotsDico; ++i) {
        ASSERT_TRUE(d.MotsDico(i).empty()) << i;
        ASSERT_EQ(d.NiveauxDico(i), 0) << i;
    }
}

}  // namespace

TEST(Dictionnaire, AjoutGardeLOrdreEtNeTransformeRien) {
    Dictionnaire d;
    Remplir(d, {{"MAISON", 2}, {"chat", 1}, {" EAU", 3}, {"ÉTÉ", 0}});
    EXPECT_EQ(d.NbMotsDico(), 4);
    EXPECT_EQ(d.MotsDico(1), "MAISON");
    EXPECT_EQ(d.MotsDico(2), "chat");
    EXPECT_EQ(d.NiveauxDico(3), 3);
    // Byte for byte and case-sensitive: no trimming, no case folding.
    EXPECT_EQ(d.ChercheMot("CHAT"), 0);
    EXPECT_EQ(d.ChercheMot("chat"), 2);
    EXPECT_EQ(d.ChercheMot("EAU"), 0);
    EXPECT_EQ(d.ChercheMot(" EAU"), 3);
    EXPECT_EQ(d.ChercheMot("ÉTÉ"), 4);
    EXPECT_EQ(d.ChercheMot(""), 0);
    EXPECT_EQ(d.ChercheMot("MAISONS"), 0);
    VerifieInvariants(d);
}

TEST(Dictionnaire, SupMotDecaleLaSuiteEtTrouveLeDoublonEnsuite) {
    Dictionnaire d;
    Remplir(d, {{"UN", 1}, {"DEUX", 2}, {"TROIS", 3}, {"DEUX", 1}, {"CINQ", 2}});
    EXPECT_EQ(d.ChercheMot("DEUX"), 2);
    d.SupMot(2);
    EXPECT_EQ(d.NbMotsDico(), 4);
    EXPECT_EQ(d.MotsDico(2), "TROIS");
    EXPECT_EQ(d.NiveauxDico(2), 3);
    EXPECT_EQ(d.ChercheMot("DEUX"), 3);  // the second copy, now at index 3
    EXPECT_EQ(d.NiveauxDico(3), 1);
    EXPECT_EQ(d.MotsDico(4), "CINQ");
    d.SupMot(3);
    EXPECT_EQ(d.ChercheMot("DEUX"), 0);
    d.SupMot(d.NbMotsDico());
    EXPECT_EQ(d.NbMotsDico(), 2);
    VerifieInvariants(d);
}

TEST(Dictionnaire, UnMotVideArreteLesRecherches) {
    // Only a damaged file brings an empty word; scans stop there although the rest is loaded.
    Dictionnaire d;
    Remplir(d, {{"AVANT", 1}, {"", 5}, {"APRES", 1}});
    EXPECT_EQ(d.NbMotsDico(), 3);
    EXPECT_EQ(d.FinDesMots(), 1);
    EXPECT_EQ(d.ChercheMot("AVANT"), 1);
    EXPECT_EQ(d.ChercheMot("APRES"), 0);
    d.SupMot(2);
    EXPECT_EQ(d.FinDesMots(), 2);
    EXPECT_EQ(d.ChercheMot("APRES"), 2);
}

TEST(Dictionnaire, PleinAQuatreVingtDixMilleMots) {
    Dictionnaire d;
    for (int i = 0; i < MaxMotsDico; ++i) {
        std::string mot = "M";
        mot += std::to_string(i);
        d.AjoutMot(mot, 1);
    }
    EXPECT_EQ(d.NbMotsDico(), MaxMotsDico);
    EXPECT_EQ(d.FinDesMots(), MaxMotsDico);
    EXPECT_EQ(d.ChercheMot("M89999"), MaxMotsDico);
    EXPECT_EQ(d.ChercheMot("ABSENT"), 0);
    d.SupMot(1);
    EXPECT_EQ(d.NbMotsDico(), MaxMotsDico - 1);
    EXPECT_TRUE(d.MotsDico(MaxMotsDico).empty());
    EXPECT_EQ(d.ChercheMot("M89999"), MaxMotsDico - 1);
}

TEST(Dictionnaire, CleResumeLettresLongueurEtNiveau) {
    const CleMot cle = ResumerMot("ETE", 3).cle;
    EXPECT_EQ(cle & ((1u << 26) - 1), (1u << ('E' - 'A')) | (1u << ('T' - 'A')));
    EXPECT_TRUE(cle & (CleMot{1} << (BitLongueur0 + 3)));
    EXPECT_TRUE(cle & (CleMot{1} << (BitNiveau0 + 3)));
    EXPECT_TRUE(ResumerMot("A-B", 1).cle & (CleMot{1} << BitAutreOctet));
    EXPECT_TRUE(ResumerMot(std::string(20, 'A'), 1).cle & (CleMot{1} << BitLongueurMax));
    EXPECT_EQ(ResumerMot("ETE", 0).comptes['E' - 'A'], 2);
    // The key follows the word when later entries move down.
    Dictionnaire d;
    Remplir(d, {{"UN", 1}, {"ETE", 3}});
    d.SupMot(1);
    EXPECT_EQ(d.Cle(1), cle);
    EXPECT_EQ(d.Cle(2), ResumerMot("", 0).cle);
}

// The table the window uses to show and type words: every byte comes back from its character,
// the 0x80 row is Windows-1252's own (not Latin-1's), and characters outside it have no byte.
TEST(Windows1252, TableAllerRetour) {
    for (int o = 0; o <= 0xFF; ++o)
        EXPECT_EQ(OctetWindows1252(CaractereWindows1252(static_cast<unsigned char>(o))), o) << o;
    const struct {
        unsigned char octet;
        char32_t caractere;
    } cas[] = {{0x41, U'A'}, {0x80, U'€'}, {0x8C, U'Œ'}, {0x9C, U'œ'},
               {0x9F, U'Ÿ'}, {0x81, 0x81}, {0xE9, U'é'}, {0xFF, U'ÿ'}};
    for (const auto& c : cas) EXPECT_EQ(CaractereWindows1252(c.octet), c.caractere) << +c.octet;
    for (const char32_t sans : {U'Ā', U'ő', U'\u2028', char32_t{0x10000}})
        EXPECT_EQ(OctetWindows1252(sans), -1);
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FauxEcran.h"
#include "game/Partie.h"

using namespace lexoba;
using lexoba::test::FauxEcran;
namespace fs = std::filesystem;

namespace {

// A player folder of its own for each test.
struct Dossier {
    fs::path chemin;
    Dossier() {
        chemin = fs::temp_directory_path() /
                 ("lexoba-demarrage-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(chemin);
        fs::create_directories(chemin);
    }
    ~Dossier() { fs::remove_all(chemin); }
    fs::path Dico() const { return chemin / "DICO.TXT"; }
    void Ecrire(const std::string& octets) const {
        std::ofstream(Dico(), std::ios::binary) << octets;
    }
    std::string Lire() const {
        std::ifstream f(Dico(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

}  // namespace

TEST(Demarrage, ChargeSaluePuisQuitterEnregistre) {
    Dossier d;
    d.Ecrire("MAISON;2\r\nCHAT;1\r\n");
    FauxEcran ecran;
    HasardGraine hasard(1);
    Partie partie(ecran, hasard, d.Dico());
    ecran.partie = &partie;
    partie.BtDifficileClick();
    ASSERT_TRUE(partie.Demarrage());
    EXPECT_EQ(partie.Dico().NbMotsDico(), 2);
    EXPECT_EQ(partie.Etat().Niveau, 1);
    EXPECT_FALSE(partie.Etat().PauseChrono);
    EXPECT_FALSE(ecran.curseurSablier);
    EXPECT_EQ(ecran.journal, std::vector<std::string>{"A:BONJOUR"});

    partie.Dico().AjoutMot("ZOO", 2);
    partie.BtSonClick();
    ASSERT_TRUE(partie.Quitter());
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nCHAT;1\r\nZOO;2\r\n");
    EXPECT_EQ(ecran.journal.size(), 1u);  // sound off: no farewell
}

TEST(Demarrage, FichierIllisibleOuLigneInvalide) {
    {
        Dossier d;  // no DICO.TXT
        FauxEcran ecran;
        HasardGraine hasard(1);
        Partie partie(ecran, hasard, d.Dico());
        EXPECT_FALSE(partie.Demarrage());
        EXPECT_EQ(ecran.journal, std::vector<std::string>{
                                     "M:Pb d'ouverture du dictionnaire. Arrêt de l'application"});
    }
    {
        Dossier d;  // a malformed third line: the start goes on, the rest is kept for the save
        d.Ecrire("UN;1\r\nDEUX;2\r\nTROIS\r\nQUATRE;3\r\n");
        FauxEcran ecran;
        HasardGraine hasard(1);
        Partie partie(ecran, hasard, d.Dico());
        ASSERT_TRUE(partie.Demarrage());
        EXPECT_EQ(partie.Dico().NbMotsDico(), 2);
        ASSERT_FALSE(ecran.Messages().empty());
        EXPECT_NE(ecran.Messages()[0].find("3"), std::string::npos) << ecran.Messages()[0];
        EXPECT_EQ(ecran.journal.back(), "A:BONJOUR");
        ASSERT_TRUE(partie.Quitter());
        EXPECT_EQ(d.Lire(), "UN;1\r\nDEUX;2\r\nTROIS\r\nQUATRE;3\r\n");
    }
}

TEST(Demarrage, EnregistrementImpossible) {
    Dossier d;
    d.Ecrire("MAISON;2\r\n");
    FauxEcran ecran;
    HasardGraine hasard(1);
    // The dictionary's folder is a file: nothing can be created there.
    const fs::path bloque = d.chemin / "fichier";
    std::ofstream(bloque) << "x";
    Partie partie(ecran, hasard, bloque / "DICO.TXT");
    EXPECT_FALSE(partie.EcritDico());
    EXPECT_EQ(ecran.Messages().back(), "Pb d'ouverture du dictionnaire. Arrêt de l'application");
    EXPECT_FALSE(ecran.curseurSablier);
    EXPECT_FALSE(partie.Quitter());
    EXPECT_EQ(std::count(ecran.journal.begin(), ecran.journal.end(), "A:ABIENTOT"), 0);
}

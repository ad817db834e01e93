#include <gtest/gtest.h>

#include <string>

#include "dictionary/Editeur.h"

using namespace lexoba;

// The editor's rules, one case a row: the two fields and the level, what the store becomes, and
// what the dialog is told.
TEST(EditionDico, ChaqueRegleDeLEditeur) {
    struct Cas {
        const char* ajout;
        const char* sup;
        int indexNiveau;
        const char* message;
        bool fermer, viderAjout, viderSup;
        int mots;         // words in the store afterwards (it starts with MER and SEL)
        const char* mot;  // a word then in the store ...
        int niveau;       // ... with this level, or 0 when it must be absent
    };
    const Cas cas[] = {
        {"RUE", "", 1, "Le mot \"RUE\" a été ajouté dans le dictionnaire.", true, true, false, 3,
         "RUE", 2},
        {"ABRICOTS", "", 2, "Le mot \"ABRICOTS\" a été ajouté dans le dictionnaire.", true, true,
         false, 3, "ABRICOTS", 3},
        {"RU", "", 0, "Le mot doit comporter au moins 3 caractères !", false, false, false, 2, "RU",
         0},
        {"R", "", 0, "Le mot doit comporter au moins 3 caractères !", false, false, false, 2, "R",
         0},
        {"SEL", "", 0, "Ce mot est déjà dans le dictionnaire !", false, false, false, 2, "SEL", 1},
        {"RU-E", "", 0,
         "Le mot ne doit comporter que des lettres, sans chiffre, espace, tiret ni apostrophe !",
         false, false, false, 2, "RU-E", 0},
        {"rue", "", 0,
         "Le mot ne doit comporter que des lettres, sans chiffre, espace, tiret ni apostrophe !",
         false, false, false, 2, "rue", 0},
        {"", "MER", 0, "Le mot \"MER\" a été enlevé du dictionnaire.", true, false, true, 1, "MER",
         0},
        {"", "MERS", 0, "Mot inconnu du dictionnaire !", false, false, false, 2, "MER", 1},
        {"RUE", "MER", 0, "Vous ne pouvez faire qu'une seule opération à la fois !", false, false,
         false, 2, "MER", 1},
        {"RU", "MER", 0, "Vous ne pouvez faire qu'une seule opération à la fois !", false, false,
         false, 2, "MER", 1},
        {"", "", 0, "Pour quitter sans rien modifier, cliquez sur Annulation !", false, false,
         false, 2, "SEL", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ajout) + " / " + c.sup);
        Dictionnaire dico;
        dico.AjoutMot("MER", 1);
        dico.AjoutMot("SEL", 1);
        const ResultatEdition r = EditionDico(dico, c.ajout, c.sup, c.indexNiveau);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.fermer, c.fermer);
        EXPECT_EQ(r.viderAjout, c.viderAjout);
        EXPECT_EQ(r.viderSup, c.viderSup);
        EXPECT_EQ(dico.NbMotsDico(), c.mots);
        const int k = dico.ChercheMot(c.mot);
        EXPECT_EQ(k == 0 ? 0 : dico.NiveauxDico(k), c.niveau);
    }
}

// A full store refuses a new word, and still lets one go.
TEST(EditionDico, UnDictionnairePleinRefuseUnMot) {
    Dictionnaire dico;
    for (int i = 0; i < MaxMotsDico; ++i) dico.AjoutMot("MOT" + std::to_string(i), 1);
    ResultatEdition r = EditionDico(dico, "RUE", "", 0);
    EXPECT_EQ(
        r.message,
        "Impossible d'ajouter ce mot...\rLe dictionnaire a atteind sa limite de 90000 mots !");
    EXPECT_FALSE(r.fermer);
    EXPECT_EQ(dico.ChercheMot("RUE"), 0);
    r = EditionDico(dico, "", "MOT7", 0);
    EXPECT_TRUE(r.fermer);
    EXPECT_EQ(dico.NbMotsDico(), MaxMotsDico - 1);
}

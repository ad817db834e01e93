#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "game/GardeDico.h"
#include "game/Partie.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using lexoba::essai::FauxEcran;
using lexoba::essai::Graine;
using lexoba::essai::JeuEssai;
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
    ~Dossier() {
        std::error_code ec;
        // Windows removes no read-only file.
        fs::permissions(Dico(), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(chemin, ec);
    }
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
    JeuEssai j(Graine{1}, d.Dico());
    auto& [ecran, hasard, partie] = j;
    partie.BtDifficileClick();
    ASSERT_TRUE(partie.Demarrage());
    EXPECT_EQ(partie.Dico().NbMotsDico(), 2);
    EXPECT_EQ(partie.Etat().Niveau, 1);
    EXPECT_FALSE(partie.Etat().PauseChrono);
    EXPECT_FALSE(ecran.curseurSablier);
    EXPECT_EQ(ecran.journal, std::vector<std::string>{"A:BONJOUR"});

    partie.Dico().AjoutMot("ZOO", 2);
    partie.BtSonClick();
    ASSERT_EQ(partie.Quitter(), Sortie::Enregistre);
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nCHAT;1\r\nZOO;2\r\n");
    EXPECT_EQ(ecran.journal.size(), 1u);  // sound off: no farewell
}

TEST(Demarrage, FichierIllisibleOuLigneInvalide) {
    {
        Dossier d;  // no DICO.TXT
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        EXPECT_FALSE(partie.Demarrage());
        EXPECT_EQ(ecran.journal, std::vector<std::string>{
                                     "M:Pb d'ouverture du dictionnaire. Arrêt de l'application"});
    }
    {
        Dossier d;  // a malformed third line: the start goes on, the line is kept in its place
        d.Ecrire("UN;1\r\nDEUX;2\r\nTROIS\r\nQUATRE;3\r\n");
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        ASSERT_TRUE(partie.Demarrage());
        EXPECT_EQ(partie.Dico().NbMotsDico(), 3);
        ASSERT_FALSE(ecran.Messages().empty());
        EXPECT_NE(ecran.Messages()[0].find("3"), std::string::npos) << ecran.Messages()[0];
        EXPECT_EQ(ecran.journal.back(), "A:BONJOUR");
        ASSERT_EQ(partie.Quitter(), Sortie::Enregistre);
        EXPECT_EQ(d.Lire(), "UN;1\r\nDEUX;2\r\nTROIS\r\nQUATRE;3\r\n");
    }
}

// A save that fails at quit never ends the game by itself: the player is told why and where,
// and chooses to try again, to play on, or to quit without saving.
TEST(Demarrage, EnregistrementImpossibleLaisseLeChoixAuJoueur) {
    Dossier d;
    const std::string ancien = "MAISON;2\r\n";
    d.Ecrire(ancien);
    JeuEssai j(Graine{1}, d.Dico());
    // Named one by one: the browser build's clang 14 cannot capture structured bindings.
    auto& ecran = j.ecran;
    auto& partie = j.partie;
    ASSERT_TRUE(partie.Demarrage());
    partie.Dico().AjoutMot("ZOO", 2);
    // A file made read-only is protected, for root too.
    fs::permissions(d.Dico(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ecran.journal.clear();

    // Try again while the fault stays, then go back to the game.
    std::vector<bool> sablierPendantQuestion;
    ecran.pendantEchec = [&] { sablierPendantQuestion.push_back(ecran.curseurSablier); };
    ecran.choixEchec = {ChoixEchecEnregistrement::Reessayer,
                        ChoixEchecEnregistrement::ContinuerAJouer};
    EXPECT_EQ(partie.Quitter(), Sortie::Annulee);
    // Each failure: what failed and where, then the question.
    ASSERT_EQ(ecran.journal.size(), 4u);
    EXPECT_EQ(ecran.journal[0],
              "M:Le dictionnaire n'a pas pu être enregistré : le fichier ou son "
              "dossier est protégé contre l'écriture.\rFichier : " +
                  fs::absolute(d.Dico()).lexically_normal().string());
    const std::string& question = ecran.journal[1];
    EXPECT_EQ(question.rfind("X:Voulez-vous réessayer", 0), 0u) << question;
    EXPECT_NE(question.find("les mots ajoutés ou supprimés depuis le dernier enregistrement "
                            "réussi seront perdus"),
              std::string::npos);
    EXPECT_EQ(ecran.journal[2], ecran.journal[0]);
    EXPECT_EQ(ecran.journal[3], ecran.journal[1]);
    EXPECT_EQ(sablierPendantQuestion, (std::vector<bool>{false, false}));
    EXPECT_EQ(d.Lire(), ancien);
    EXPECT_NE(partie.Dico().ChercheMot("ZOO"), 0);

    // The player frees the file while the question is shown, then tries again: saved.
    ecran.journal.clear();
    ecran.pendantEchec = [&] {
        fs::permissions(d.Dico(), fs::perms::owner_write, fs::perm_options::add);
    };
    ecran.choixEchec = {ChoixEchecEnregistrement::Reessayer};
    EXPECT_EQ(partie.Quitter(), Sortie::Enregistre);
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nZOO;2\r\n");
    EXPECT_EQ(ecran.journal.back(), "A:ABIENTOT");
    EXPECT_EQ(std::count_if(ecran.journal.begin(), ecran.journal.end(),
                            [](const std::string& l) { return l.rfind("X:", 0) == 0; }),
              1);

    // Quit without saving: the file stays as it was, and the farewell plays.
    partie.Dico().AjoutMot("ZEBU", 1);
    fs::permissions(d.Dico(), fs::perms::owner_write, fs::perm_options::remove);
    ecran.journal.clear();
    ecran.pendantEchec = nullptr;
    ecran.choixEchec = {ChoixEchecEnregistrement::QuitterSansEnregistrer};
    EXPECT_EQ(partie.Quitter(), Sortie::SansEnregistrer);
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nZOO;2\r\n");
    EXPECT_EQ(ecran.journal.back(), "A:ABIENTOT");
    EXPECT_FALSE(ecran.curseurSablier);
}

// Every change reaches the file at once; a quit with nothing changed since writes nothing.
TEST(GardeDico, ChaqueChangementEstEcritAussitot) {
    Dossier d;
    d.Ecrire("MAISON;2\r\nCHAT;1");  // a last line without its line end
    FauxEcran ecran;
    GardeDico garde(ecran, d.Dico());
    ASSERT_TRUE(garde.LectDico());
    EXPECT_FALSE(garde.EnAttente());

    garde.Dico().AjoutMot("ZOO", 2);
    EXPECT_TRUE(garde.EnAttente());
    EXPECT_TRUE(garde.Enregistrer());
    EXPECT_FALSE(garde.EnAttente());
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nCHAT;1\r\nZOO;2\r\n");
    garde.Dico().SupMot(1);
    EXPECT_TRUE(garde.Enregistrer());
    EXPECT_EQ(d.Lire(), "CHAT;1\r\nZOO;2\r\n");

    // Nothing changed since: the quit leaves the file as it is (here, changed by hand).
    d.Ecrire("A LA MAIN;1\r\n");
    EXPECT_EQ(garde.EnregistrerPourQuitter(), Sortie::Enregistre);
    EXPECT_TRUE(garde.EnregistrerSansQuestion());
    EXPECT_EQ(d.Lire(), "A LA MAIN;1\r\n");
    EXPECT_TRUE(ecran.journal.empty());
}

// A save that fails after a change: the quit's message, then "try again" or "go on" (the
// default). Going on keeps the change in memory; the next change, or the quit, writes it.
TEST(GardeDico, EchecApresUnChangementGardeLeChangementPourPlusTard) {
    Dossier d;
    d.Ecrire("MAISON;2\r\n");
    FauxEcran ecran;
    GardeDico garde(ecran, d.Dico());
    ASSERT_TRUE(garde.LectDico());
    const auto proteger = [&](bool oui) {
        fs::permissions(d.Dico(), fs::perms::owner_write,
                        oui ? fs::perm_options::remove : fs::perm_options::add);
    };
    proteger(true);
    const std::string raison =
        "M:Le dictionnaire n'a pas pu être enregistré : le fichier ou son "
        "dossier est protégé contre l'écriture.\rFichier : " +
        fs::absolute(d.Dico()).lexically_normal().string();

    garde.Dico().AjoutMot("ZOO", 2);
    ecran.reessais = {true};  // once again, then the default
    EXPECT_FALSE(garde.Enregistrer());
    ASSERT_EQ(ecran.journal.size(), 4u);
    EXPECT_EQ(ecran.journal[0], raison);
    EXPECT_EQ(ecran.journal[1].rfind("R:Voulez-vous réessayer", 0), 0u) << ecran.journal[1];
    EXPECT_NE(ecran.journal[1].find("le changement est gardé en mémoire"), std::string::npos);
    EXPECT_EQ(ecran.journal[2], raison);
    EXPECT_FALSE(ecran.curseurSablier);
    EXPECT_TRUE(garde.EnAttente());
    EXPECT_EQ(d.Lire(), "MAISON;2\r\n");
    EXPECT_NE(garde.Dico().ChercheMot("ZOO"), 0);

    // Freed while the question is shown, then tried again: written.
    ecran.journal.clear();
    garde.Dico().AjoutMot("ZEBU", 1);
    ecran.pendantEchec = [&] { proteger(false); };
    ecran.reessais = {true};
    EXPECT_TRUE(garde.Enregistrer());
    EXPECT_EQ(ecran.journal.size(), 2u);
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nZOO;2\r\nZEBU;1\r\n");

    // A failed change then a quit: the quit writes what is left, with its own question.
    ecran.pendantEchec = nullptr;
    proteger(true);
    garde.Dico().SupMot(1);
    EXPECT_FALSE(garde.Enregistrer());
    proteger(false);
    ecran.journal.clear();
    EXPECT_EQ(garde.EnregistrerPourQuitter(), Sortie::Enregistre);
    EXPECT_TRUE(ecran.journal.empty());
    EXPECT_EQ(d.Lire(), "ZOO;2\r\nZEBU;1\r\n");
}

// A file with LF line ends only, mixed line ends, a line with no word before its level, and
// both: one message at start-up says what was found and what was kept, the game goes on, the
// words after the damaged line play, and the quit writes CR LF lines with the damaged line in its
// place.
TEST(GardeDico, FinsDeLigneLFEtLigneSansMotAuDemarrage) {
    const std::string lf =
        "Les lignes du dictionnaire se terminent par un saut de ligne seul (LF), sans retour "
        "chariot : elles sont lues comme des lignes, et le fichier sera réécrit avec des fins de "
        "ligne CR LF au prochain enregistrement.";
    const std::string melangees =
        "Les fins de ligne du dictionnaire sont mélangées (CR LF, saut de ligne seul ou retour "
        "chariot seul) : chacune termine une ligne, et le fichier sera réécrit avec des fins de "
        "ligne CR LF au prochain enregistrement.";
    const std::string x1 =
        "La ligne 2 du dictionnaire n'a pas de mot avant son niveau : « X1 ».\rCette ligne reste "
        "telle quelle à sa place dans le fichier ; les mots de toutes les autres lignes sont "
        "chargés.";
    const struct {
        std::string octets, message;
        int mots;
        std::string ecrit;
    } cas[] = {
        {"UN;1\nDEUX;2\n", lf, 2, "UN;1\r\nDEUX;2\r\nZOO;2\r\n"},
        {"UN;1\nDEUX;2\r\n", melangees, 2, "UN;1\r\nDEUX;2\r\nZOO;2\r\n"},
        {"UN;1\r\nX1\r\nDEUX;2\r\n", x1, 2, "UN;1\r\nX1\r\nDEUX;2\r\nZOO;2\r\n"},
        {"UN;1\nX1\nDEUX;2\n", lf + "\r" + x1, 2, "UN;1\r\nX1\r\nDEUX;2\r\nZOO;2\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets);
        Dossier d;
        d.Ecrire(c.octets);
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        ASSERT_TRUE(partie.Demarrage());
        EXPECT_EQ(ecran.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(partie.Dico().NbMotsDico(), c.mots);
        EXPECT_NE(partie.Dico().ChercheMot("UN"), 0);
        EXPECT_NE(partie.Dico().ChercheMot("DEUX"), 0);
        partie.Dico().AjoutMot("ZOO", 2);
        // Lookups no longer stop at an empty word: the added word is found.
        EXPECT_NE(partie.Dico().ChercheMot("ZOO"), 0);
        ASSERT_EQ(partie.Quitter(), Sortie::Enregistre);
        EXPECT_EQ(d.Lire(), c.ecrit);
    }
}

// An empty file and a stray Ctrl-Z: one message at start-up, and the game goes on. The empty
// file stays empty at quit; the unread part after the Ctrl-Z comes back after an added word.
TEST(GardeDico, FichierVideOuCtrlZAuDemarrage) {
    {
        Dossier d;
        d.Ecrire("");
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        ASSERT_TRUE(partie.Demarrage());
        ASSERT_EQ(ecran.Messages().size(), 1u);
        EXPECT_EQ(ecran.Messages()[0].rfind("Le dictionnaire est vide : le jeu ne connaît aucun "
                                            "mot.\rPour retrouver le dictionnaire par défaut",
                                            0),
                  0u)
            << ecran.Messages()[0];
        EXPECT_EQ(ecran.journal.back(), "A:BONJOUR");
        EXPECT_EQ(partie.Quitter(), Sortie::Enregistre);
        EXPECT_TRUE(fs::exists(d.Dico()));
        EXPECT_EQ(d.Lire(), "");
    }
    {
        Dossier d;
        const std::string suite("\x1A\xFFMOT;1\r\n\x1A", 10);
        d.Ecrire("UN;1\r\nDEUX;2\r\n" + suite);
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        ASSERT_TRUE(partie.Demarrage());
        ASSERT_EQ(ecran.Messages().size(), 1u);
        EXPECT_EQ(ecran.Messages()[0],
                  "Le dictionnaire contient après sa ligne 2 un caractère de fin de fichier "
                  "(Ctrl-Z) : la suite du fichier n'est pas lue.\rLes mots qui précèdent sont "
                  "chargés ; la partie non lue est gardée telle quelle à la fin du fichier à "
                  "chaque enregistrement.");
        EXPECT_EQ(partie.Dico().NbMotsDico(), 2);
        partie.Dico().AjoutMot("TROIS", 3);
        EXPECT_TRUE(partie.Garde().Enregistrer());
        EXPECT_EQ(d.Lire(), "UN;1\r\nDEUX;2\r\nTROIS;3\r\n" + suite);
    }
}

// A file that a save in place cut short: the start reads the content of one whole save, says
// when a partial copy was dropped, and writes the file again clean at once.
TEST(GardeDico, EnregistrementSurPlaceInterrompuRemisAuPropre) {
    const std::string ancien = "UN;1\r\nDEUX;2\r\n";
    const std::string nouveau = "UN;1\r\nDEUX;2\r\nZYTHUM;3\r\n";
    const std::string copie = CopieEnPlace(ancien.size(), nouveau);
    const struct {
        std::string octets, propre;
        std::size_t messages;
    } cas[] = {
        {ancien + copie.substr(0, copie.size() / 2), ancien, 1},
        {ancien + copie, nouveau, 0},
    };
    for (const auto& c : cas) {
        Dossier d;
        d.Ecrire(c.octets);
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        ASSERT_TRUE(partie.Demarrage());
        EXPECT_EQ(ecran.Messages().size(), c.messages);
        EXPECT_EQ(d.Lire(), c.propre);
        EXPECT_FALSE(partie.Garde().EnAttente());
    }
}

// Without the player folder's lock another copy may be writing the same file: nothing is written,
// the player is told at start and at quit, and an end without questions says it for the error
// output.
TEST(GardeDico, SansVerrouRienNEstEcrit) {
    Dossier d;
    d.Ecrire("MAISON;2\r\n");
    JeuEssai j(Graine{1}, d.Dico());
    auto& [ecran, hasard, partie] = j;
    partie.Garde().SansEnregistrement("ANNONCE", "RAPPEL");
    ASSERT_TRUE(partie.Demarrage());
    EXPECT_EQ(ecran.Messages(), std::vector<std::string>{"ANNONCE"});
    partie.Dico().AjoutMot("ZOO", 2);
    EXPECT_FALSE(partie.Garde().Enregistrer());
    EXPECT_FALSE(partie.Garde().EnregistrerSansQuestion());
    EXPECT_EQ(partie.Garde().EnregistrerAvantArret(), "RAPPEL");
    EXPECT_EQ(partie.Quitter(), Sortie::SansEnregistrer);
    EXPECT_EQ(ecran.Messages().back(), "RAPPEL");
    EXPECT_EQ(d.Lire(), "MAISON;2\r\n");
}

// Another program changed the file while the game ran (here it added AUTRE and removed POULE;
// the player added ZOO and removed CHAT): whichever save writes, the game reads the file again and
// makes the player's own changes on it, so that both are kept, and asks nothing. The window's
// saves say what happened.
TEST(GardeDico, FichierModifieAilleursReluEtChangementsDuJoueurReportes) {
    const struct {
        const char* nom;
        std::function<bool(Partie&)> enregistrer;
        bool ditAuJoueur;
    } saves[] = {
        {"après un changement", [](Partie& p) { return p.Garde().Enregistrer(); }, true},
        {"en quittant", [](Partie& p) { return p.Quitter() == Sortie::Enregistre; }, true},
        {"sans question", [](Partie& p) { return p.Garde().EnregistrerSansQuestion(); }, false},
        {"avant un arrêt", [](Partie& p) { return p.Garde().EnregistrerAvantArret().empty(); },
         false},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.nom);
        Dossier d;
        d.Ecrire("MAISON;2\r\nCHAT;1\r\nPOULE;3\r\n");
        JeuEssai j(Graine{1}, d.Dico());
        auto& [ecran, hasard, partie] = j;
        ASSERT_TRUE(partie.Demarrage());
        d.Ecrire("MAISON;2\r\nAUTRE;1\r\nCHAT;1\r\n");
        ecran.journal.clear();
        partie.Dico().AjoutMot("ZOO", 2);
        partie.Dico().SupMot(partie.Dico().ChercheMot("CHAT"));

        ecran.reponses = {false, false};
        EXPECT_TRUE(save.enregistrer(partie));
        std::erase_if(ecran.journal, [](const std::string& e) {
            return e.rfind("S:", 0) == 0 || e.rfind("A:", 0) == 0;
        });
        EXPECT_EQ(d.Lire(), "MAISON;2\r\nAUTRE;1\r\nZOO;2\r\n");
        EXPECT_FALSE(partie.Garde().EnAttente());
        EXPECT_NE(partie.Dico().ChercheMot("AUTRE"), 0);
        EXPECT_EQ(partie.Dico().ChercheMot("POULE"), 0);
        if (save.ditAuJoueur) {
            ASSERT_EQ(ecran.journal.size(), 1u);
            EXPECT_EQ(ecran.journal[0].rfind("M:Le fichier du dictionnaire a été modifié par un "
                                             "autre programme",
                                             0),
                      0u)
                << ecran.journal[0];
            EXPECT_NE(ecran.journal[0].find("(1 mot ajouté, 1 mot supprimé)"), std::string::npos)
                << ecran.journal[0];
        } else {
            EXPECT_TRUE(ecran.journal.empty());
        }
        // The next change is written as usual.
        if (save.ditAuJoueur && std::string(save.nom) != "en quittant") {
            partie.Dico().AjoutMot("ZEBU", 1);
            EXPECT_TRUE(partie.Garde().Enregistrer());
            EXPECT_EQ(d.Lire(), "MAISON;2\r\nAUTRE;1\r\nZOO;2\r\nZEBU;1\r\n");
        }
    }
}

// When the other program's file cannot take the player's changes (here it was emptied), it is
// left as it is and the game's dictionary is written beside it, in a file of its own (an
// existing one is never replaced), and the player is told where; later saves go on writing that
// file, without telling again.
TEST(GardeDico, FichierModifieAilleursIrreconciliableGardeLesDeux) {
    Dossier d;
    d.Ecrire("MAISON;2\r\nCHAT;1\r\n");
    std::ofstream(d.chemin / "DICO-DU-JEU.TXT", std::ios::binary) << "A MOI;1\r\n";
    JeuEssai j(Graine{1}, d.Dico());
    auto& [ecran, hasard, partie] = j;
    ASSERT_TRUE(partie.Demarrage());
    d.Ecrire("");
    ecran.journal.clear();
    partie.Dico().AjoutMot("ZOO", 2);
    EXPECT_TRUE(partie.Garde().Enregistrer());
    EXPECT_FALSE(partie.Garde().EnAttente());
    EXPECT_EQ(d.Lire(), "");
    const auto lire = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_EQ(lire(d.chemin / "DICO-DU-JEU.TXT"), "A MOI;1\r\n");
    EXPECT_EQ(lire(d.chemin / "DICO-DU-JEU-2.TXT"), "MAISON;2\r\nCHAT;1\r\nZOO;2\r\n");
    ASSERT_EQ(ecran.journal.size(), 1u);
    EXPECT_NE(ecran.journal[0].find("il a été vidé"), std::string::npos) << ecran.journal[0];
    EXPECT_NE(ecran.journal[0].find("DICO-DU-JEU-2.TXT"), std::string::npos) << ecran.journal[0];

    partie.Dico().AjoutMot("ZEBU", 1);
    EXPECT_EQ(partie.Quitter(), Sortie::Enregistre);
    std::erase_if(ecran.journal, [](const std::string& e) {
        return e.rfind("S:", 0) == 0 || e.rfind("A:", 0) == 0;
    });
    EXPECT_EQ(ecran.journal.size(), 1u) << ecran.journal.back();
    EXPECT_EQ(d.Lire(), "");
    EXPECT_EQ(lire(d.chemin / "DICO-DU-JEU-2.TXT"), "MAISON;2\r\nCHAT;1\r\nZOO;2\r\nZEBU;1\r\n");
}

// The save of an end without questions tries twice, and tells why it failed when both fail.
TEST(GardeDico, EnregistrementAvantArretEssaieDeuxFois) {
    Dossier d;
    d.Ecrire("MAISON;2\r\n");
    JeuEssai j(Graine{1}, d.Dico());
    auto& [ecran, hasard, partie] = j;
    GardeDico& garde = partie.Garde();
    ASSERT_TRUE(partie.Demarrage());
    int appels = 0;
    int echecs = 1;
    garde.Fichier().RemplacerEcrivain([&](Descripteur fd, std::string_view octets) {
        if (appels++ < echecs) {
            errno = ENOSPC;
            return false;
        }
        return EcrireTout(fd, octets);
    });
    partie.Dico().AjoutMot("ZOO", 2);
    EXPECT_EQ(garde.EnregistrerAvantArret(), "");
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nZOO;2\r\n");
    EXPECT_EQ(garde.EnregistrerAvantArret(), "");  // nothing left to write
    EXPECT_EQ(appels, 2);

    appels = 0;
    echecs = 2;
    partie.Dico().AjoutMot("ZEBU", 1);
    EXPECT_EQ(garde.EnregistrerAvantArret(),
              "Le dictionnaire n'a pas pu être enregistré : le disque, ou votre quota d'espace "
              "disque, est plein.\rFichier : " +
                  fs::absolute(d.Dico()).lexically_normal().string() +
                  "\rLes mots ajoutés ou supprimés depuis le dernier enregistrement sont perdus.");
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(d.Lire(), "MAISON;2\r\nZOO;2\r\n");
}

// (Not in the browser build's tests under node: no process to fork there.)
#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && \
    !defined(__EMSCRIPTEN__)
// The memory running out during the load stops the start with a message; nothing is written and
// the file stays as it was. Run in a child process whose address space may grow by 16 MB (the
// file's bytes cannot be read) or by 64 MB (they are read, the lines past the limit cannot be
// kept).
TEST(GardeDico, MemoireEpuiseeAuChargementLeDitSansRienEcrire) {
    Dossier d;
    const std::string ligne = "MOTASSEZLONGPOURREMPLIR;1\r\n";
    std::string octets;
    while (octets.size() < 48u * 1024 * 1024) octets += ligne;
    d.Ecrire(octets);
    for (const rlim_t marge : {16u, 64u}) {
        SCOPED_TRACE(marge);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The current size of the address space, from /proc, and the room left above it.
            std::ifstream statm("/proc/self/statm");
            unsigned long pages = 0;
            statm >> pages;
            const rlim_t borne =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                marge * 1024 * 1024;
            const rlimit r{borne, borne};
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(3);
            JeuEssai j(Graine{1}, d.Dico());
            auto& [ecran, hasard, partie] = j;
            const bool demarre = partie.Demarrage();
            const auto messages = ecran.Messages();
            const bool dit =
                messages.size() == 2 &&
                messages[0].find("la mémoire manque") != std::string::npos &&
                messages[1] == "Pb d'ouverture du dictionnaire. Arrêt de l'application";
            if (!dit)
                for (const std::string& m : messages) std::fprintf(stderr, "%s\n", m.c_str());
            ::_exit(demarre ? 1 : dit ? 0 : 2);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut)) << statut;
        if (WEXITSTATUS(statut) == 3) GTEST_SKIP() << "mémoire du processus non bornable ici";
        EXPECT_EQ(WEXITSTATUS(statut), 0);
        EXPECT_EQ(d.Lire(), octets);
    }
}
#endif

// The player's folder prepared at start: the three-way merge of a new default with the player's
// additions and removals, on small dictionaries, then the folder's files: first run, nothing
// changed, an upgrade and its resumption, an empty file, a protected one, the limit of 90000
// words, failed writes on real full and read-only disks.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/FusionDico.h"
#include "plateforme/SystemeFichiers.h"
#ifndef _WIN32
#include "tests/core/Tmpfs.h"
#endif

using namespace lexoba;
namespace fs = std::filesystem;

namespace {

using Issue = PreparationDico::Issue;

const std::string V1 = "CHAT;1\r\nCHIEN;1\r\nMAISON;2\r\nZEBRE;3\r\n";
const std::string V2 = "CHAT;1\r\nCHATS;1\r\nCHIEN;1\r\nMAISON;1\r\nMAISONS;2\r\n";
// From V1 the player removed CHIEN, then added ORDI, ÉTÉ (Windows-1252), CHATS (which V2 also
// brings at the same level) and CHAT again at level 3. V2 drops ZEBRE, changes the level of
// MAISON and brings plurals.
const std::string Joueur = "MAISON;2\r\nZEBRE;3\r\nORDI;2\r\n\xC9T\xC9;1\r\nCHATS;1\r\nCHAT;3\r\n";
const std::string Resultat =
    "CHATS;1\r\nMAISON;1\r\nMAISONS;2\r\nORDI;2\r\n\xC9T\xC9;1\r\nCHAT;3\r\n";

std::string Octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Poser(const fs::path& p, std::string_view octets) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

std::vector<std::string> NomsDans(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

const std::vector<std::string> DeuxFichiers = {"DICO-DEFAUT.TXT", "DICO.TXT"};
const std::vector<std::string> TroisFichiers = {"DICO-DEFAUT.TXT", "DICO-PRECEDENT.TXT",
                                                "DICO.TXT"};

// n lines "<prefixe>i;1\r\n" for i = 1..n.
std::string Lignes(const std::string& prefixe, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefixe + std::to_string(i) + ";1\r\n";
    return s;
}

TEST(FusionnerDicos, CasDeFusion) {
    const std::string pute1 = "CHAT;1\r\nPUTE;1\r\n";
    const std::string v3 = "CHAT;1\r\nPUTE;4\r\n";
    const struct {
        const char* nom;
        const std::string* origine;
        std::string joueur, defaut, attendu;
        int ajoutes, retires;
    } cas[] = {
        {"mise à jour", &V1, Joueur, V2, Resultat, 3, 1},
        // A folder from a version that kept no origin: the words missing from the new default
        // are carried over; removals cannot be told, so CHIEN comes back.
        {"sans origine", nullptr, "CHAT;1\r\nMAISON;2\r\nZEBRE;3\r\nORDI;2\r\n", V2,
         V2 + "ZEBRE;3\r\nORDI;2\r\n", 2, 0},
        // Level 4 (valid for players, never played by the computer): the player who kept the
        // word as shipped gets the new level, one who chose a level keeps theirs.
        {"niveau 4, gardé tel quel", &pute1, pute1, v3, v3, 0, 0},
        {"niveau 4, choisi", &pute1, "CHAT;1\r\nPUTE;2\r\n", v3, "CHAT;1\r\nPUTE;2\r\n", 1, 0},
        // A UTF-8 byte-order mark before the first word does not make it a removed word.
        {"BOM", &V1,
         "\xEF\xBB\xBF"
         "CHAT;1\r\nCHIEN;1\r\nMAISON;2\r\nZEBRE;3\r\nORDI;2\r\n",
         V2, V2 + "ORDI;2\r\n", 1, 0},
        // The last line may end the file at its CR; the result always ends lines with CR LF.
        {"dernière ligne sans LF", &V1, V1 + "ORDI;2\r", V2, V2 + "ORDI;2\r\n", 1, 0},
        {"tout retiré", &V1, "ORDI;2\r\n", V1, "ORDI;2\r\n", 1, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Fusion f = FusionnerDicos(c.origine, c.joueur, c.defaut);
        ASSERT_TRUE(f.lisible) << f.illisible;
        EXPECT_EQ(f.contenu, c.attendu);
        EXPECT_EQ(f.ajoutes, c.ajoutes);
        EXPECT_EQ(f.retires, c.retires);
        EXPECT_EQ(f.laisses, 0);
    }
}

// A line that is not WORD;DIGIT then CR, in any of the three files, stops the merge and names
// the file and the line.
TEST(FusionnerDicos, FichierIllisible) {
    const struct {
        std::string origine, joueur, defaut, illisible;
    } cas[] = {
        {V1, "CHAT;1\r\nMOT SANS NIVEAU\r\n", V2, "DICO.TXT, ligne 2"},
        {V1, "CHAT;1\nCHIEN;1\n", V2, "DICO.TXT, ligne 1"},
        {V1, "CHAT;1\r\n\r\n", V2, "DICO.TXT, ligne 2"},
        {V1, "CHAT;1\r\nCHIEN;1", V2, "DICO.TXT, ligne 2"},
        {V1, "CHAT;1\r\n;1\r\n", V2, "DICO.TXT, ligne 2"},
        {V1, "CHAT;1\r\nCH\rAT;1\r\n", V2, "DICO.TXT, ligne 2"},
        {V1, "CHAT;1\r\n\x1A", V2, "DICO.TXT, ligne 2"},
        {"CHAT;1\r\nCHIEN:1\r\n", Joueur, V2, "DICO-DEFAUT.TXT, ligne 2"},
        {V1, Joueur, "CHAT;1\r\nCHATS;X\r\n", "dictionnaire par défaut, ligne 2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.joueur);
        const Fusion f = FusionnerDicos(&c.origine, c.joueur, c.defaut);
        EXPECT_FALSE(f.lisible);
        EXPECT_EQ(f.illisible, c.illisible);
    }
}

// Past the limit the new default's last words give way: every word of the player stays.
TEST(FusionnerDicos, LimiteDeMots) {
    const std::string origine = "CHAT;1\r\n";
    const std::string joueur = "CHAT;1\r\nP1;1\r\nP2;2\r\nP3;3\r\nP4;1\r\nP5;2\r\n";
    const Fusion f = FusionnerDicos(&origine, joueur, Lignes("M", 89998));
    EXPECT_EQ(f.laisses, 3);
    EXPECT_EQ(f.contenu, Lignes("M", 89995) + joueur.substr(8));
    // More additions than the limit: the player's words all stay, the default gives way whole.
    const Fusion g = FusionnerDicos(&origine, Lignes("P", 12), Lignes("M", 5), 10);
    EXPECT_EQ(g.contenu, Lignes("P", 12));
    EXPECT_EQ(g.laisses, 5);
}

class DossierJoueur : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> compteur{0};
        static const auto lancement = std::chrono::steady_clock::now().time_since_epoch().count();
        racine_ = fs::temp_directory_path() /
                  ("lexoba_fusion_" + std::to_string(lancement) + "_" + std::to_string(compteur++));
        fs::remove_all(racine_);
        fs::create_directories(racine_);
        v1_ = racine_ / "v1";
        v2_ = racine_ / "v2";
        Poser(v1_, V1);
        Poser(v2_, V2);
        // Installed defaults are read-only.
        fs::permissions(v1_, fs::perms::owner_read | fs::perms::others_read);
        fs::permissions(v2_, fs::perms::owner_read | fs::perms::others_read);
        j_ = racine_ / "lexoba98";
        fs::create_directories(j_);
    }
    // Read-only files made writable first: Windows removes none.
    static void Supprimer(const fs::path& dossier) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dossier, ec))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(dossier, ec);
    }
    void TearDown() override { Supprimer(racine_); }
    // The player's folder, empty again.
    void ViderJoueur() {
        Supprimer(j_);
        fs::create_directories(j_);
    }
    // A folder made from V1 holding the player's file.
    void Depuis(const std::string& joueur) {
        Poser(j_ / "DICO.TXT", joueur);
        Poser(j_ / "DICO-DEFAUT.TXT", V1);
    }
    static bool Modifiable(const fs::path& p) {
        return (fs::status(p).permissions() & fs::perms::owner_write) != fs::perms::none;
    }

    fs::path racine_, v1_, v2_, j_;
};

// First run: the default copied, writable, with its origin, silently; then the player's own
// file stays as it is while the default does not change.
TEST_F(DossierJoueur, PremierLancementPuisRienDeChange) {
    PreparationDico r = PreparerDicoJoueur(v1_, j_);
    EXPECT_EQ(r.issue, Issue::Copie);
    EXPECT_TRUE(r.avis.empty());
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), V1);
    EXPECT_EQ(Octets(j_ / "DICO-DEFAUT.TXT"), V1);
    EXPECT_EQ(NomsDans(j_), DeuxFichiers);
    EXPECT_TRUE(Modifiable(j_ / "DICO.TXT"));
    EXPECT_TRUE(DicoJoueurAJour(v1_, j_));
    EXPECT_FALSE(DicoJoueurAJour(v2_, j_));

    Poser(j_ / "DICO.TXT", V1 + "ORDI;2\r\n");
    r = PreparerDicoJoueur(v1_, j_);
    EXPECT_EQ(r.issue, Issue::AJour);
    EXPECT_TRUE(r.avis.empty());
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), V1 + "ORDI;2\r\n");
    EXPECT_EQ(NomsDans(j_), DeuxFichiers);
}

// An upgrade: the merge, the player's file kept, one line of notice. A run stopped between
// the merge and the new origin gives the same result again, and keeps the file from before.
TEST_F(DossierJoueur, MiseAJourPuisReprise) {
    Depuis(Joueur);
    PreparationDico r = PreparerDicoJoueur(v2_, j_);
    EXPECT_EQ(r.issue, Issue::Fusionne);
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Resultat);
    EXPECT_EQ(Octets(j_ / "DICO-PRECEDENT.TXT"), Joueur);
    EXPECT_EQ(Octets(j_ / "DICO-DEFAUT.TXT"), V2);
    EXPECT_EQ(NomsDans(j_), TroisFichiers);
    ASSERT_EQ(r.avis.size(), 1u);
    EXPECT_EQ(r.avis[0],
              "nouveau dictionnaire par défaut ; 3 mot(s) ajouté(s) et 1 retiré(s) par le joueur "
              "gardés ; l'ancien fichier est DICO-PRECEDENT.TXT.");

    Poser(j_ / "DICO-DEFAUT.TXT", V1);
    r = PreparerDicoJoueur(v2_, j_);
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Resultat);
    EXPECT_EQ(Octets(j_ / "DICO-PRECEDENT.TXT"), Joueur);
    r = PreparerDicoJoueur(v2_, j_);
    EXPECT_EQ(r.issue, Issue::AJour);
    EXPECT_TRUE(r.avis.empty());
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Resultat);
}

// A DICO.TXT whose save in place was cut short (the start already rewritten, the whole new
// content and its trailer after the old bytes): the merge reads the copy, as the game does, and
// keeps it, clean, as DICO-PRECEDENT.TXT.
TEST_F(DossierJoueur, SauvegardeEnPlaceInterrompue) {
    const std::string ancien = Joueur.substr(0, Joueur.size() - 8) + "VIEUX;1\r\n";
    Depuis(Joueur.substr(0, 10) + ancien.substr(10) + Joueur + QueueDeCopie(Joueur));
    EXPECT_EQ(PreparerDicoJoueur(v2_, j_).issue, Issue::Fusionne);
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Resultat);
    EXPECT_EQ(Octets(j_ / "DICO-PRECEDENT.TXT"), Joueur);
}

#ifndef _WIN32
// DICO.TXT as a symbolic link (a dotfile manager's): the merge writes the link's target, and
// the link stays a link.
TEST_F(DossierJoueur, LienSymboliqueGardeEtSaCibleFusionnee) {
    const fs::path cible = racine_ / "dotfiles" / "DICO.TXT";
    fs::create_directories(cible.parent_path());
    Poser(cible, Joueur);
    fs::create_symlink(cible, j_ / "DICO.TXT");
    Poser(j_ / "DICO-DEFAUT.TXT", V1);
    EXPECT_EQ(PreparerDicoJoueur(v2_, j_).issue, Issue::Fusionne);
    EXPECT_TRUE(fs::is_symlink(j_ / "DICO.TXT"));
    EXPECT_EQ(fs::read_symlink(j_ / "DICO.TXT"), cible);
    EXPECT_EQ(Octets(cible), Resultat);
    EXPECT_EQ(Octets(j_ / "DICO-PRECEDENT.TXT"), Joueur);
}
#endif

// From a version that kept no origin: merged without removals; an untouched copy of the
// default only gets its origin, silently.
TEST_F(DossierJoueur, SansOrigine) {
    Poser(j_ / "DICO.TXT", "CHAT;1\r\nMAISON;2\r\nZEBRE;3\r\nORDI;2\r\n");
    EXPECT_EQ(PreparerDicoJoueur(v2_, j_).issue, Issue::Fusionne);
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), V2 + "ZEBRE;3\r\nORDI;2\r\n");
    EXPECT_EQ(Octets(j_ / "DICO-DEFAUT.TXT"), V2);

    ViderJoueur();
    Poser(j_ / "DICO.TXT", V2);
    const PreparationDico r = PreparerDicoJoueur(v2_, j_);
    EXPECT_EQ(r.issue, Issue::OrigineNotee);
    EXPECT_TRUE(r.avis.empty());
    EXPECT_EQ(NomsDans(j_), DeuxFichiers);
}

// A file edited by hand that the merge cannot read, or one the player may not write (root
// included): every file untouched, one line of notice.
TEST_F(DossierJoueur, LaisseTelQuel) {
    const struct {
        std::string joueur;
        bool protege;
        std::string avis;
    } cas[] = {
        {"CHAT;1\r\nMOT SANS NIVEAU\r\n", false,
         "DICO.TXT n'a pas été mis à jour avec le nouveau dictionnaire par défaut (DICO.TXT, "
         "ligne 2 illisible) ; il reste tel quel."},
        {"CHAT;1\nCHIEN;1\n", false,
         "DICO.TXT n'a pas été mis à jour avec le nouveau dictionnaire par défaut (DICO.TXT, "
         "ligne 1 illisible) ; il reste tel quel."},
        {"CHAT;1\r\nORDI;2\r\n", true,
         "DICO.TXT est protégé contre l'écriture : il n'a pas été mis à jour avec le nouveau "
         "dictionnaire par défaut ; il reste tel quel."},
        {"", true, "DICO.TXT est vide mais protégé contre l'écriture ; il reste tel quel."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.joueur);
        ViderJoueur();
        Depuis(c.joueur);
        if (c.protege) fs::permissions(j_ / "DICO.TXT", fs::perms::owner_read);
        const PreparationDico r = PreparerDicoJoueur(v2_, j_);
        EXPECT_EQ(r.issue, Issue::LaisseTelQuel);
        EXPECT_EQ(r.avis, std::vector<std::string>{c.avis});
        EXPECT_EQ(Octets(j_ / "DICO.TXT"), c.joueur);
        EXPECT_EQ(Octets(j_ / "DICO-DEFAUT.TXT"), V1);
        EXPECT_EQ(NomsDans(j_), DeuxFichiers);
        EXPECT_EQ(Modifiable(j_ / "DICO.TXT"), !c.protege);
    }
}

// An empty DICO.TXT (an interrupted rewrite) counts as none: the default replaces it, and it
// is kept as DICO-PRECEDENT.TXT, unless that one holds the player's words: never overwritten
// by an empty file.
TEST_F(DossierJoueur, DicoVide) {
    for (const std::string precedent : {"", "AVANT;1\r\nORDI;2\r\n"}) {
        SCOPED_TRACE(precedent);
        ViderJoueur();
        Depuis("");
        if (!precedent.empty()) Poser(j_ / "DICO-PRECEDENT.TXT", precedent);
        const PreparationDico r = PreparerDicoJoueur(v2_, j_);
        EXPECT_EQ(r.issue, Issue::VideRemplace);
        EXPECT_EQ(Octets(j_ / "DICO.TXT"), V2);
        EXPECT_EQ(Octets(j_ / "DICO-DEFAUT.TXT"), V2);
        EXPECT_EQ(Octets(j_ / "DICO-PRECEDENT.TXT"), precedent);
        EXPECT_EQ(NomsDans(j_), TroisFichiers);
        EXPECT_TRUE(Modifiable(j_ / "DICO.TXT"));
        ASSERT_EQ(r.avis.size(), 1u);
        EXPECT_EQ(r.avis[0], precedent.empty()
                                 ? "DICO.TXT était vide : le dictionnaire par défaut le remplace ; "
                                   "le fichier vide est gardé sous le nom DICO-PRECEDENT.TXT."
                                 : "DICO.TXT était vide : le dictionnaire par défaut le remplace ; "
                                   "DICO-PRECEDENT.TXT, qui n'est pas vide, est gardé tel quel.");
    }
}

TEST_F(DossierJoueur, LimiteDeMotsDansLAvis) {
    Poser(racine_ / "grand", Lignes("M", 89998));
    Poser(j_ / "DICO.TXT", "CHAT;1\r\nP1;1\r\nP2;2\r\nP3;3\r\nP4;1\r\nP5;2\r\n");
    Poser(j_ / "DICO-DEFAUT.TXT", "CHAT;1\r\n");
    const PreparationDico r = PreparerDicoJoueur(racine_ / "grand", j_);
    ASSERT_EQ(r.avis.size(), 1u);
    EXPECT_EQ(r.avis[0],
              "nouveau dictionnaire par défaut ; 5 mot(s) ajouté(s) et 0 retiré(s) par le joueur "
              "gardés ; 3 mot(s) du nouveau défaut laissé(s) de côté pour rester sous la limite "
              "de 90000 mots ; l'ancien fichier est DICO-PRECEDENT.TXT.");
    const std::string dico = Octets(j_ / "DICO.TXT");
    EXPECT_EQ(std::count(dico.begin(), dico.end(), '\n'), 90000);
}

// Any byte in the folder's path is taken as it is.
TEST_F(DossierJoueur, DossierAvecBarreObliqueInverse) {
    j_ = racine_ / "dos\\nier=x $HOME";
    fs::create_directories(j_);
    Depuis(Joueur);
    PreparerDicoJoueur(v2_, j_);
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Resultat);
}

// No default to read (a broken installation): nothing touched, and the reason in French.
TEST_F(DossierJoueur, DefautIllisible) {
    Depuis(Joueur);
    const PreparationDico r = PreparerDicoJoueur(racine_ / "absent", j_);
    EXPECT_EQ(r.issue, Issue::LaisseTelQuel);
    ASSERT_EQ(r.avis.size(), 1u);
    EXPECT_NE(r.avis[0].find("ne peut pas être lu : DICO.TXT n'est pas touché."),
              std::string::npos);
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Joueur);
}

// A write that fails at any of the merge's files leaves the player's file and the origin as
// they were: the merge is tried again at the next start.
TEST_F(DossierJoueur, EcritureQuiEchoue) {
    Depuis(Joueur);
    const auto plein = [](auto, std::string_view) {
        errno = ENOSPC;
        return false;
    };
    const PreparationDico r = PreparerDicoJoueur(v2_, j_, plein);
    EXPECT_EQ(r.issue, Issue::LaisseTelQuel);
    EXPECT_EQ(r.avis, std::vector<std::string>{
                          "DICO.TXT n'a pas été mis à jour avec le nouveau dictionnaire par "
                          "défaut : DICO-PRECEDENT.TXT n'a pas pu être écrit (le disque, ou "
                          "votre quota d'espace disque, est plein) ; il reste tel quel."});
    EXPECT_EQ(Octets(j_ / "DICO.TXT"), Joueur);
    EXPECT_EQ(Octets(j_ / "DICO-DEFAUT.TXT"), V1);
    EXPECT_EQ(NomsDans(j_), DeuxFichiers);
    EXPECT_EQ(PreparerDicoJoueur(v2_, j_).issue, Issue::Fusionne);
}

#ifndef _WIN32
using essai::Tmpfs;

// Real disks: a first run on a disk too small for the default, and an upgrade in a folder on a
// read-only disk. Nothing is left half written, and the notice says why.
TEST_F(DossierJoueur, DisquePleinOuProtege) {
    const fs::path point = racine_ / "disque";
    const Tmpfs disque(point, "size=16k");
    if (!disque.monte()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    Poser(racine_ / "grand", Lignes("MOTASSEZLONG", 3000));
    PreparationDico r = PreparerDicoJoueur(racine_ / "grand", point);
    EXPECT_EQ(r.issue, Issue::LaisseTelQuel);
    EXPECT_EQ(r.avis,
              std::vector<std::string>{
                  "le dictionnaire par défaut n'a pas pu être copié dans " + point.string() +
                  " : DICO.TXT n'a pas pu être écrit (le disque, ou votre quota d'espace "
                  "disque, est plein)."});
    EXPECT_TRUE(NomsDans(point).empty());

    Poser(point / "DICO.TXT", Joueur);
    Poser(point / "DICO-DEFAUT.TXT", V1);
    ASSERT_TRUE(disque.ProtegerEnEcriture("size=16k"));
    r = PreparerDicoJoueur(v2_, point);
    EXPECT_EQ(r.issue, Issue::LaisseTelQuel);
    ASSERT_EQ(r.avis.size(), 1u);
    EXPECT_NE(r.avis[0].find("protégé contre l'écriture"), std::string::npos);
    EXPECT_EQ(Octets(point / "DICO.TXT"), Joueur);
    EXPECT_EQ(NomsDans(point), DeuxFichiers);
}

#endif

// What stopped writes left behind goes, older than the program's start; the rest stays.
TEST_F(DossierJoueur, Nettoyage) {
    const auto autrefois = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> restes = {".DICO.1.fusion", ".DICO.42.tmp",
                                             "DICO-DEFAUT.TXT.nouveau-AbC123",
                                             "DICO-PRECEDENT.TXT.nouveau-xYz789"};
    const std::vector<std::string> gardes = {".DICO.x.tmp", ".DICO.7.autre", "DICO.TXT"};
    for (const auto& n : restes) Poser(j_ / n, "X;1\r\n");
    for (const auto& n : gardes) Poser(j_ / n, "X;1\r\n");
    for (const auto& n : restes) fs::last_write_time(j_ / n, autrefois);
    for (const auto& n : gardes) fs::last_write_time(j_ / n, autrefois);
    // Emscripten 3.1.6 under node dates the file in the year 2446 instead.
    if (fs::last_write_time(j_ / "DICO.TXT") > autrefois + std::chrono::minutes(1))
        GTEST_SKIP() << "ce système ne sait pas dater un fichier dans le passé";
    Poser(j_ / ".DICO.9.fusion", "");  // newer than the start: another run's
    NettoyerDossierJoueur(j_, autrefois + std::chrono::minutes(1));
    EXPECT_EQ(NomsDans(j_), (std::vector<std::string>{".DICO.7.autre", ".DICO.9.fusion",
                                                      ".DICO.x.tmp", "DICO.TXT"}));
}

}  // namespace

// The dictionary file on POSIX systems: real full and read-only disks (tmpfs), and the rights of
// an ordinary player, taken by a child process that becomes "nobody" when the tests run as root.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"
#include "dictionary/FusionDico.h"
#include "tests/core/FichierDicoEssai.h"
#include "tests/core/Tmpfs.h"

using namespace lexoba;
using namespace lexoba::essai;
namespace fs = std::filesystem;

namespace {

// Fills d with more than the 16 KiB disks of these tests can hold (over 64 000 bytes).
void RemplirAuDelaDuDisque(Dictionnaire& d) {
    for (int i = 0; i < 5000; ++i) d.AjoutMot("MOTASSEZLONG" + std::to_string(i), 2);
}

// Saves, and tells how as one number that can cross a process boundary: 0 when it succeeded,
// 10 + the kind of failure otherwise.
int Enregistrer(FichierDico& f, const Dictionnaire& d) {
    const bool ok = f.Ecrire(d);
    return ok ? 0 : 10 + static_cast<int>(f.DernierEchec());
}
constexpr int CodeProtege = 10 + static_cast<int>(FichierDico::Echec::Protege);
constexpr int CodePlein = 10 + static_cast<int>(FichierDico::Echec::Plein);

// Runs `action` as an ordinary user and returns its result. Root ignores permission bits, so
// under root it runs in a child process that has become "nobody"; otherwise it runs here.
// nullopt when the identity cannot be changed.
std::optional<int> CommeUnJoueur(const std::function<int()>& action) {
    if (::geteuid() != 0) return action();
    const passwd* pw = ::getpwnam("nobody");
    if (!pw) return std::nullopt;
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    constexpr int Impossible = 125;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(Impossible);
        ::_exit(action());
    }
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) ||
        WEXITSTATUS(statut) == Impossible)
        return std::nullopt;
    return WEXITSTATUS(statut);
}

TEST_F(FichierDicoTest, EcrireToutSignaleUnPeripheriquePlein) {
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0) GTEST_SKIP() << "/dev/full absent";
    EXPECT_FALSE(EcrireTout(fd, "A;1\r\n"));
    EXPECT_TRUE(EcrireTout(fd, ""));
    ::close(fd);
}

// A real full disk: a tiny tmpfs (needs the right to mount, as in the test container).
TEST_F(FichierDicoTest, DisquePleinLaisseLAncienFichierIntact) {
    const fs::path point = dossier_ / "petit_disque";
    const Tmpfs disque(point, "size=16k");
    if (!disque.monte()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";

    const fs::path chemin = point / "DICO.TXT";
    const std::string ancien = "ANCIEN;1\r\n";
    Poser(chemin, ancien);
    Dictionnaire d;
    RemplirAuDelaDuDisque(d);
    FichierDico f(chemin);
    ASSERT_GT(f.Contenu(d).size(), 64'000u);
    EXPECT_FALSE(f.Ecrire(d));
    EXPECT_EQ(f.DernierEchec(), FichierDico::Echec::Plein);
    EXPECT_EQ(Octets(chemin), ancien);
    EXPECT_EQ(NomsDans(point), std::vector<std::string>{"DICO.TXT"});
}

// A read-only filesystem: the file is protected, whatever its mode says.
TEST_F(FichierDicoTest, SystemeDeFichiersEnLectureSeule) {
    const fs::path point = dossier_ / "disque_protege";
    const Tmpfs disque(point, "size=64k");
    if (!disque.monte()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const fs::path chemin = point / "DICO.TXT";
    Poser(chemin, "ANCIEN;1\r\n");
    ASSERT_TRUE(disque.ProtegerEnEcriture("size=64k"));

    Dictionnaire d;
    d.AjoutMot("NOUVEAU", 1);
    FichierDico f(chemin);
    EXPECT_FALSE(f.Ecrire(d));
    EXPECT_EQ(f.DernierEchec(), FichierDico::Echec::Protege);
    EXPECT_EQ(Octets(chemin), "ANCIEN;1\r\n");
}

// The rights of an ordinary player: the folder and the file each writable or not.
TEST_F(FichierDicoTest, DroitsDuJoueurSurLeFichierEtSonDossier) {
    const std::string ancien = "ANCIEN;1\r\nFICHIER;2\r\n";
    Dictionnaire d;
    for (int i = 0; i < 100; ++i) d.AjoutMot("MOT" + std::to_string(i), 2);
    const std::string nouveau = FichierDico(chemin_).Contenu(d);
    const struct {
        const char* nom;
        fs::perms dossier;
        std::optional<fs::perms> fichier;  // nullopt: no file
        int code;
        bool memeFichier;  // rewritten in place (same inode) or left alone
    } cas[] = {
        {"tout inscriptible : remplacement atomique", fs::perms::all, PourTous, 0, false},
        {"dossier protege, fichier inscriptible : reecrit sur place", DossierFerme, PourTous, 0,
         true},
        {"fichier en lecture seule", fs::perms::all, LectureSeule, CodeProtege, true},
        {"dossier et fichier proteges", DossierFerme, LectureSeule, CodeProtege, true},
        {"fichier absent, dossier protege", DossierFerme, std::nullopt, CodeProtege, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::permissions(dossier_, fs::perms::owner_all);
        fs::remove(chemin_);
        if (c.fichier) {
            Poser(chemin_, ancien);
            fs::permissions(chemin_, *c.fichier);
        }
        fs::permissions(dossier_, c.dossier);
        const auto inode = Identite(chemin_);

        FichierDico f(chemin_);
        const auto code = CommeUnJoueur([&] { return Enregistrer(f, d); });
        if (!code) GTEST_SKIP() << "impossible de prendre l'identite de nobody";
        EXPECT_EQ(*code, c.code);
        fs::permissions(dossier_, fs::perms::owner_all);
        if (c.fichier) {
            EXPECT_EQ(Octets(chemin_), c.code == 0 ? nouveau : ancien);
            EXPECT_EQ(Identite(chemin_) == inode, c.memeFichier);
            EXPECT_EQ(fs::status(chemin_).permissions(), *c.fichier);
        }
        EXPECT_EQ(NomsDans(dossier_),
                  c.fichier ? std::vector<std::string>{"DICO.TXT"} : std::vector<std::string>{});
    }
}

// The rewrite in place that fails part-way puts the old bytes back.
TEST_F(FichierDicoTest, EchecDeLaReecritureSurPlaceRemetLAncienContenu) {
    const std::string ancien = "ANCIEN;1\r\nFICHIER;2\r\n";
    Dictionnaire d;
    for (int i = 0; i < 1000; ++i) d.AjoutMot("MOT" + std::to_string(i), 3);
    FichierDico f(chemin_);
    const std::size_t total = f.Contenu(d).size();
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, total / 2, total - 1}) {
        SCOPED_TRACE(n);
        fs::permissions(dossier_, fs::perms::owner_all);
        Poser(chemin_, ancien);
        fs::permissions(chemin_, PourTous);
        fs::permissions(dossier_, DossierFerme);
        const auto inode = Identite(chemin_);
        // Writes the first n bytes for real, then fails as a full disk would.
        f.RemplacerEcrivain([n](Descripteur fd, std::string_view octets) {
            EcrireTout(fd, octets.substr(0, n));
            errno = ENOSPC;
            return false;
        });
        const auto code = CommeUnJoueur([&] { return Enregistrer(f, d); });
        if (!code) GTEST_SKIP() << "impossible de prendre l'identite de nobody";
        EXPECT_EQ(*code, CodePlein);
        EXPECT_EQ(Octets(chemin_), ancien);
        EXPECT_EQ(Identite(chemin_), inode);
        EXPECT_EQ(NomsDans(dossier_), std::vector<std::string>{"DICO.TXT"});
    }
}

// The same on a disk that fills up for real during the rewrite in place.
TEST_F(FichierDicoTest, DisquePleinPendantLaReecritureSurPlace) {
    const fs::path point = dossier_ / "petit_disque";
    // The disk's root folder belongs to root and is closed to others.
    const Tmpfs disque(point, "size=16k,mode=0755");
    if (!disque.monte()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const fs::path chemin = point / "DICO.TXT";
    const std::string ancien = "ANCIEN;1\r\n";
    Poser(chemin, ancien);
    fs::permissions(chemin, PourTous);
    Dictionnaire d;
    RemplirAuDelaDuDisque(d);
    FichierDico f(chemin);
    const auto code = CommeUnJoueur([&] { return Enregistrer(f, d); });
    if (!code) GTEST_SKIP() << "impossible de prendre l'identite de nobody";
    EXPECT_EQ(*code, CodePlein);
    EXPECT_EQ(Octets(chemin), ancien);
    EXPECT_EQ(NomsDans(point), std::vector<std::string>{"DICO.TXT"});
}

// A rewrite in place killed at any moment never leaves less than a whole dictionary: the next
// read gives the old words or the new ones, every one of them; once the new content is written
// at the start, the new ones.
TEST_F(FichierDicoTest, ReecritureSurPlaceTueeAToutMomentNePerdRien) {
    using Entrees = std::vector<std::pair<std::string, int>>;
    const auto EntreesDe = [](const Dictionnaire& d) {
        Entrees e;
        for (int i = 1; i <= d.NbMotsDico(); ++i) e.emplace_back(d.MotsDico(i), d.NiveauxDico(i));
        return e;
    };
    std::string ancien;
    for (int i = 1; i <= 300; ++i)
        ancien += "M" + std::to_string(i) + ";" + std::to_string(i % 10) + "\r\n";
    for (const int ajout : {-200, 50}) {
        Dictionnaire d;
        FichierDico f(chemin_);
        Poser(chemin_, ancien);
        ASSERT_EQ(f.Lire(d), FichierDico::Lecture::Ok);
        const Entrees avant = EntreesDe(d);
        if (ajout < 0)
            for (int i = 0; i < -ajout; ++i) d.SupMot(1);
        for (int i = 0; i < ajout; ++i) d.AjoutMot("NOUVEAU" + std::to_string(i), 2);
        const Entrees apres = EntreesDe(d);
        for (const int appel : {1, 2}) {
            for (const double part : {0.0, 0.01, 0.5, 0.99, 1.0}) {
                SCOPED_TRACE(std::to_string(ajout) + " mots, écriture " + std::to_string(appel) +
                             ", part " + std::to_string(part));
                fs::permissions(dossier_, fs::perms::owner_all);
                Poser(chemin_, ancien);
                fs::permissions(chemin_, PourTous);
                fs::permissions(dossier_, DossierFerme);
                int appels = 0;
                // Writes the first part of the chosen write, then the process dies, as a kill -9
                // would leave it.
                f.RemplacerEcrivain([&](int fd, std::string_view octets) {
                    if (++appels < appel) return EcrireTout(fd, octets);
                    EcrireTout(fd,
                               octets.substr(0, static_cast<std::size_t>(
                                                    part * static_cast<double>(octets.size()))));
                    ::_exit(0);
                });
                const auto code = CommeUnJoueur([&] { return Enregistrer(f, d); });
                if (!code) GTEST_SKIP() << "impossible de prendre l'identite de nobody";
                fs::permissions(dossier_, fs::perms::owner_all);
                Dictionnaire relu;
                FichierDico lecteur(chemin_);
                lecteur.Lire(relu);
                const Entrees lues = EntreesDe(relu);
                EXPECT_TRUE(lues == avant || lues == apres) << lues.size();
                if (appel == 2) {
                    EXPECT_TRUE(lues == apres) << lues.size();
                }
            }
        }
    }
}

// Saves in place killed again and again at random points of their writes: every read gives the
// words of one whole save, the file never grows with the cuts, a word recovered from a whole
// copy is never lost to a later cut, and a save that fails and puts the old bytes back leaves
// the file as the game knows it.
TEST_F(FichierDicoTest, ReecrituresSurPlaceTueesEnChaine) {
    using Entrees = std::vector<std::pair<std::string, int>>;
    const auto EntreesDe = [](const Dictionnaire& d) {
        Entrees e;
        for (int i = 1; i <= d.NbMotsDico(); ++i) e.emplace_back(d.MotsDico(i), d.NiveauxDico(i));
        return e;
    };
    std::string base;
    for (int i = 1; i <= 300; ++i)
        base += "M" + std::to_string(i) + ";" + std::to_string(i % 10) + "\r\n";
    Poser(chemin_, base);
    fs::permissions(chemin_, PourTous);
    std::mt19937 alea(37);
    std::vector<Entrees> sauves;  // what each save wrote, in order
    {
        Dictionnaire d;
        FichierDico f(chemin_);
        f.Lire(d);
        sauves.push_back(EntreesDe(d));
    }
    for (int tour = 0; tour < 40; ++tour) {
        SCOPED_TRACE(tour);
        Dictionnaire d;
        FichierDico f(chemin_);
        f.Lire(d);
        const Entrees lues = EntreesDe(d);
        // The last whole save, or the one before it when the last was cut before its copy was
        // whole.
        ASSERT_TRUE(lues == sauves.back() ||
                    (sauves.size() > 1 && lues == sauves[sauves.size() - 2]));
        if (lues != sauves.back()) sauves.pop_back();
        ASSERT_LT(fs::file_size(chemin_), 3 * f.Contenu(d).size() + 200);
        d.AjoutMot("MOT" + std::to_string(tour), 2);
        sauves.push_back(EntreesDe(d));
        const int appel = std::uniform_int_distribution<int>(1, 3)(alea);
        const double part = std::uniform_real_distribution<double>(0, 1)(alea);
        int appels = 0;
        f.RemplacerEcrivain([&](int fd, std::string_view octets) {
            if (++appels < appel) return EcrireTout(fd, octets);
            EcrireTout(fd, octets.substr(0, static_cast<std::size_t>(
                                                part * static_cast<double>(octets.size()))));
            ::_exit(0);
        });
        fs::permissions(dossier_, DossierFerme);
        const auto code = CommeUnJoueur([&] { return Enregistrer(f, d); });
        fs::permissions(dossier_, fs::perms::owner_all);
        if (!code) GTEST_SKIP() << "impossible de prendre l'identite de nobody";
    }
    // A save that goes through leaves the file clean: its content, byte for byte.
    Dictionnaire d;
    FichierDico f(chemin_);
    f.Lire(d);
    fs::permissions(dossier_, DossierFerme);
    const auto code = CommeUnJoueur([&] { return Enregistrer(f, d); });
    fs::permissions(dossier_, fs::perms::owner_all);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(Octets(chemin_) == f.Contenu(d));

    // A save in place that fails part-way puts the old bytes back; the game does not take its
    // own restore for another program's change.
    d.AjoutMot("ZYTHUM", 3);
    f.RemplacerEcrivain([](int fd, std::string_view octets) {
        EcrireTout(fd, octets.substr(0, octets.size() / 2));
        errno = ENOSPC;
        return false;
    });
    fs::permissions(dossier_, DossierFerme);
    EXPECT_EQ(CommeUnJoueur([&] { return Enregistrer(f, d) * 2 + f.ModifieAilleurs(); }),
              CodePlein * 2);
    fs::permissions(dossier_, fs::perms::owner_all);
}

// A DICO.TXT that is a symbolic link stays one: the save writes its target, and the new file of
// the save is made beside the target.
TEST_F(FichierDicoTest, LienSymboliqueGardeEtSaCibleEnregistree) {
    const fs::path depot = dossier_ / "depot";
    fs::create_directory(depot);
    const fs::path cible = depot / "dico-reel.txt";
    for (const fs::path& lien : {fs::path(cible), fs::path("depot/dico-reel.txt")}) {
        SCOPED_TRACE(lien.string());
        fs::remove(chemin_);
        Poser(cible, "ANCIEN;1\r\n");
        fs::create_symlink(lien, chemin_);
        FichierDico f(chemin_);
        Dictionnaire d;
        ASSERT_EQ(f.Lire(d), FichierDico::Lecture::Ok);
        d.AjoutMot("NOUVEAU", 2);
        ASSERT_TRUE(f.Ecrire(d));
        EXPECT_TRUE(fs::is_symlink(chemin_));
        EXPECT_EQ(fs::read_symlink(chemin_), lien);
        EXPECT_EQ(Octets(cible), "ANCIEN;1\r\nNOUVEAU;2\r\n");
        EXPECT_EQ(NomsDans(depot), std::vector<std::string>{"dico-reel.txt"});
    }
}

// A DICO.TXT that is no regular file (a FIFO with no writer, a device, a folder, a link to one)
// is refused at once, with a reason, and never written: the FIFO's open does not wait and
// /dev/zero is not read until the memory runs out. The game refuses a file over 64 MB the same
// way, before reading it, and leaves it as it is.
TEST_F(FichierDicoTest, FichiersSpeciauxEtEnormesRefusesSansRienEcrire) {
    const fs::path fifo = dossier_ / "tube";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Node's file emulation (the browser build's tests) makes no FIFO: that case is left out there.
    const bool tube = fs::is_fifo(fifo);
    const fs::path enorme = dossier_ / "enorme.txt";
    Poser(enorme, "MAISON;1\r\n");
    fs::resize_file(enorme, TailleMaxFichier + 1);  // sparse: nothing to write
    const struct {
        const char* nom;
        fs::path cible;
        const char* raison;
    } cas[] = {
        {"tube", fifo, "n'est pas un fichier ordinaire"},
        {"/dev/zero", "/dev/zero", "n'est pas un fichier ordinaire"},
        {"dossier", dossier_ / "dossier", "n'est pas un fichier ordinaire"},
        {"plus de 64 Mo", enorme, "dépasse 64 Mo"},
    };
    fs::create_directory(dossier_ / "dossier");
    const fs::path defaut = dossier_ / "defaut.txt";
    Poser(defaut, "ABRI;1\r\n");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.cible == fifo && !tube) continue;
        fs::remove(chemin_);
        fs::create_symlink(c.cible, chemin_);
        FichierDico f(chemin_);
        Dictionnaire d;
        EXPECT_EQ(f.Lire(d), FichierDico::Lecture::Ouverture);
        EXPECT_NE(f.Raison().find(c.raison), std::string::npos) << f.Raison();
        EXPECT_EQ(d.NbMotsDico(), 0);
        std::string octets;
        EchecLecture echec{};
        EXPECT_FALSE(f.LireContenu(octets, &echec));
        EXPECT_NE(echec, EchecLecture::Aucun);
        // A save does not write into it (nor replace the link's target).
        d.AjoutMot("ZOO", 1);
        if (c.cible != enorme) {
            EXPECT_FALSE(f.Ecrire(d));
            EXPECT_EQ(f.DernierEchec(), FichierDico::Echec::PasUnFichier);
            EXPECT_NE(f.Raison().find("rien n'y est écrit"), std::string::npos) << f.Raison();
        }
        EXPECT_TRUE(fs::is_symlink(chemin_));
        // Nor does the start's merge with a new default dictionary.
        const PreparationDico p = PreparerDicoJoueur(defaut, dossier_);
        EXPECT_EQ(p.issue, PreparationDico::Issue::LaisseTelQuel);
        ASSERT_EQ(p.avis.size(), 1u);
        EXPECT_NE(p.avis[0].find(c.raison), std::string::npos) << p.avis[0];
        EXPECT_TRUE(fs::is_symlink(chemin_));
    }
    EXPECT_EQ(fs::is_fifo(fifo), tube);
    EXPECT_EQ(fs::file_size(enorme), TailleMaxFichier + 1);
    std::string debut(10, 0);
    std::ifstream(enorme, std::ios::binary).read(debut.data(), 10);
    EXPECT_EQ(debut, "MAISON;1\r\n");
}

// Only DICO.TXT may be a link: a link planted in the player folder in place of the default's copy
// or of the previous file (to the player's ~/.profile, say) is replaced by the game's file, and
// its target keeps its bytes.
TEST_F(FichierDicoTest, LiensPlantesAPlaceDesAutresFichiersRemplaces) {
    const fs::path defaut = dossier_ / "defaut.txt";
    const fs::path victime = dossier_ / "profil";
    const struct {
        const char* nom;
        const char* dico;       // DICO.TXT before the start, nullptr for none
        const char* planteSur;  // the file replaced by the link
    } cas[] = {
        {"premier lancement", nullptr, NomDicoDefaut},
        {"fusion", "MAISON;1\r\nZOO;2\r\n", NomDicoPrecedent},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const char* n : {NomDico, NomDicoDefaut, NomDicoPrecedent}) fs::remove(dossier_ / n);
        Poser(defaut, "ABRI;1\r\nMAISON;1\r\n");
        Poser(victime, "export PATH\n");
        if (c.dico) Poser(chemin_, c.dico);
        if (std::string_view(c.planteSur) == NomDicoPrecedent && c.dico && *c.dico)
            Poser(dossier_ / NomDicoDefaut, "MAISON;1\r\n");
        fs::create_symlink(victime, dossier_ / c.planteSur);
        const PreparationDico p = PreparerDicoJoueur(defaut, dossier_);
        EXPECT_NE(p.issue, PreparationDico::Issue::LaisseTelQuel);
        EXPECT_EQ(Octets(victime), "export PATH\n");
        EXPECT_FALSE(fs::is_symlink(dossier_ / c.planteSur));
    }
}

}  // namespace

#include "dictionary/FichierDico.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dictionary/Windows1252.h"

namespace lexoba {

namespace {

constexpr char CtrlZ = 0x1A;
constexpr const char* SuffixeTemporaire = ".nouveau-";  // then six characters of mkostemp
constexpr std::size_t LongueurExtrait = 40;  // characters of a faulty line shown to the player

// The start of a line as UTF-8 for a message: control bytes and the bytes Windows-1252 leaves
// undefined become '?'.
std::string Extrait(std::string_view ligne) {
    std::string octets(ligne.substr(0, LongueurExtrait));
    for (char& c : octets) {
        const auto o = static_cast<unsigned char>(c);
        if (o < 0x20 || o == 0x7F || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D)
            c = '?';
    }
    std::string s = Utf8DepuisWindows1252(octets);
    if (ligne.size() > LongueurExtrait) s += "…";
    return s;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Reads an open file from its current offset to its end into octets; false (with the error)
// when a read fails.
bool LireTout(int fd, std::string& octets, int& erreur) {
    struct stat st {};
    std::size_t taille = 0;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) taille = static_cast<std::size_t>(st.st_size);
    // One byte more than announced so that a file grown meanwhile is noticed and read on.
    octets.resize(taille + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size()) octets.resize(octets.size() * 2);
        const ssize_t r = ::read(fd, octets.data() + lus, octets.size() - lus);
        if (r < 0) {
            if (errno == EINTR) continue;
            erreur = errno;
            octets.clear();
            return false;
        }
        if (r == 0) break;
        lus += static_cast<std::size_t>(r);
    }
    octets.resize(lus);
    return true;
}

// Reads the whole file; false when it cannot be opened or read.
bool LireFichier(const std::filesystem::path& chemin, std::string& octets) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int erreur = 0;
    const bool ok = LireTout(fd, octets, erreur);
    ::close(fd);
    return ok;
}

// Notes the error of a step that failed; a failure that left errno at 0 (a writer that stopped
// without saying why) counts as an input/output error.
bool Etape(bool reussi, int& erreur) {
    if (!reussi && erreur == 0) erreur = errno != 0 ? errno : EIO;
    return reussi;
}

// Whether the player may write the existing file. access() judges by the real user, which is
// what matters; but root passes it whatever the mode, so for root the write bit that applies
// to it as owner, group member or other decides, and a file made read-only stays protected.
bool EcritureAutorisee(const std::filesystem::path& chemin, const struct stat& st, int& erreur) {
    if (::geteuid() != 0) {
        if (::access(chemin.c_str(), W_OK) == 0) return true;
        erreur = errno;
        return false;
    }
    mode_t bit = S_IWOTH;
    if (st.st_uid == ::geteuid()) {
        bit = S_IWUSR;
    } else {
        bool membre = st.st_gid == ::getegid();
        const int n = ::getgroups(0, nullptr);
        if (!membre && n > 0) {
            std::vector<gid_t> groupes(static_cast<std::size_t>(n));
            const int lus = ::getgroups(n, groupes.data());
            for (int i = 0; i < lus && !membre; ++i)
                membre = groupes[static_cast<std::size_t>(i)] == st.st_gid;
        }
        if (membre) bit = S_IWGRP;
    }
    if (st.st_mode & bit) return true;
    erreur = EACCES;
    return false;
}

}  // namespace

FichierDico::Lecture LireOctets(std::string_view octets, Dictionnaire& dico, std::string& reste,
                                int& ligneFautive, std::string& raison) {
    dico.Vider();
    reste.clear();
    ligneFautive = 0;
    raison.clear();
    if (octets.empty()) {
        raison = "Le dictionnaire est vide : le jeu ne connaît aucun mot.";
        return FichierDico::Lecture::Vide;
    }

    // Ctrl-Z ends the file wherever it stands; what follows it is kept aside with the lines
    // that are not loaded, byte for byte.
    const char* const finFichier = octets.data() + octets.size();
    const auto* z = static_cast<const char*>(std::memchr(octets.data(), CtrlZ, octets.size()));
    const char* p = octets.data();
    const char* const fin = z ? z : finFichier;
    int ligne = 0;
    while (p < fin) {
        if (ligne == MaxMotsDico) {
            reste.assign(p, finFichier);
            ligneFautive = MaxMotsDico + 1;
            raison = "Le dictionnaire compte plus de " + std::to_string(MaxMotsDico) +
                     " lignes : les lignes suivantes sont conservées dans le fichier sans être "
                     "chargées.";
            return FichierDico::Lecture::TropDeLignes;
        }
        ++ligne;
        // A CR ends the line (a LF right after it belongs to the same end); a bare LF does not.
        const auto* cr =
            static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(fin - p)));
        const char* finLigne = cr ? cr : fin;
        const auto longueur = static_cast<std::size_t>(finLigne - p);
        if (longueur == 0 || !EstChiffre(finLigne[-1])) {
            reste.assign(p, finFichier);
            ligneFautive = ligne;
            const std::string debut = "La ligne " + std::to_string(ligne) + " du dictionnaire ";
            if (longueur == 0)
                raison = debut + "est vide.";
            else
                raison = debut + "ne se termine pas par un chiffre de niveau : « " +
                         Extrait({p, longueur}) + " ».";
            return FichierDico::Lecture::LigneInvalide;
        }
        // The word is the line but its last two bytes: the separator (not checked) and the level.
        dico.AjoutMot(std::string_view(p, longueur >= 2 ? longueur - 2 : 0),
                      static_cast<std::uint8_t>(finLigne[-1] - '0'));
        p = finLigne;
        if (cr) {
            ++p;
            if (p < fin && *p == '\n') ++p;
        }
    }
    if (z) {
        reste.assign(z, finFichier);
        ligneFautive = ligne + 1;
        raison = "Le dictionnaire contient après sa ligne " + std::to_string(ligne) +
                 " un caractère de fin de fichier (Ctrl-Z) : la suite du fichier n'est pas lue.";
        return FichierDico::Lecture::FinDeFichier;
    }
    return FichierDico::Lecture::Ok;
}

void SupprimerTemporairesAnciens(const std::filesystem::path& chemin,
                                 std::filesystem::file_time_type avant) {
    std::filesystem::path dossier = chemin.parent_path();
    if (dossier.empty()) dossier = ".";
    const std::string prefixe = chemin.filename().string() + SuffixeTemporaire;
    std::error_code ec;
    for (const auto& entree : std::filesystem::directory_iterator(dossier, ec)) {
        const std::string nom = entree.path().filename().string();
        // The name mkostemp gives: the prefix and six characters.
        if (nom.size() != prefixe.size() + 6 || nom.rfind(prefixe, 0) != 0) continue;
        std::error_code ecFichier;
        if (!entree.is_regular_file(ecFichier)) continue;
        const auto quand = entree.last_write_time(ecFichier);
        if (!ecFichier && quand < avant) std::filesystem::remove(entree.path(), ecFichier);
    }
}

FichierDico::Echec ClasserErreur(int erreur) {
    switch (erreur) {
        case ENOSPC:
        case EDQUOT:
            return FichierDico::Echec::Plein;
        case EACCES:
        case EPERM:
        case EROFS:
            return FichierDico::Echec::Protege;
        default:
            return FichierDico::Echec::EntreeSortie;
    }
}

bool EcrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t r = ::write(fd, octets.data(), octets.size());
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) {
            errno = EIO;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(r));
    }
    return true;
}

FichierDico::Lecture FichierDico::Lire(Dictionnaire& dico) {
    std::string octets;
    if (!LireFichier(chemin_, octets)) {
        // The game shows its own fixed message for a file it cannot open.
        dico.Vider();
        reste_.clear();
        ligneFautive_ = 0;
        raison_.clear();
        return Lecture::Ouverture;
    }
    return LireOctets(octets, dico, reste_, ligneFautive_, raison_);
}

std::string FichierDico::Contenu(const Dictionnaire& dico) const {
    return ContenuDico(dico, reste_);
}

std::string ContenuDico(const Dictionnaire& dico, std::string_view reste_) {
    const int n = dico.NbMotsDico();
    std::size_t taille = reste_.size() + 2;
    for (int i = 1; i <= n; ++i) taille += dico.MotsDico(i).size() + 4;
    std::string s;
    s.reserve(taille);
    for (int i = 1; i <= n; ++i) {
        s += dico.MotsDico(i);
        s += ';';
        // The file holds one digit: a level above 9 (never read from a file) is saved as 9.
        const int niveau = dico.NiveauxDico(i);
        s += static_cast<char>('0' + (niveau > 9 ? 9 : niveau));
        s += "\r\n";
    }
    // The lines kept aside go back unchanged. When they stop without a line end, one is added
    // so that words appended to the file by hand later do not join the last kept line; not
    // after a Ctrl-Z, since nothing after it is ever read.
    s += reste_;
    if (!reste_.empty() && reste_.back() != '\r' && reste_.back() != '\n' &&
        reste_.find(CtrlZ) == std::string_view::npos)
        s += "\r\n";
    return s;
}

bool FichierDico::Ecrire(const Dictionnaire& dico) {
    echec_ = Echec::Aucun;
    const std::string contenu = Contenu(dico);

    struct stat st {};
    const bool existe = ::stat(chemin_.c_str(), &st) == 0;
    int erreur = 0;
    if (existe && !EcritureAutorisee(chemin_, st, erreur)) return Echouer(erreur);

    // The new file is written beside the old one and renamed over it only once it is complete
    // and on disk, so a failure at any step leaves the old file whole.
    std::string temporaire = chemin_.string() + SuffixeTemporaire + "XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0) {
        erreur = errno;
        // A folder that takes no new file may still hold a file the player can write.
        if ((erreur == EACCES || erreur == EPERM) && existe && S_ISREG(st.st_mode))
            return EcrireEnPlace(contenu);
        return Echouer(erreur);
    }

    // Keep the old file's permissions (mkostemp creates the file readable by its owner only).
    const mode_t mode = existe ? (st.st_mode & 07777) : 0644;
    bool ok = Etape(::fchmod(fd, mode) == 0, erreur);
    ok = ok && Etape(EcrireOctets(fd, contenu), erreur);
    ok = ok && Etape(::fsync(fd) == 0, erreur);
    ok = Etape(::close(fd) == 0, erreur) && ok;
    ok = ok && Etape(::rename(temporaire.c_str(), chemin_.c_str()) == 0, erreur);
    if (!ok) {
        ::unlink(temporaire.c_str());
        return Echouer(erreur);
    }

    // Make the rename itself durable. The new file is already in place, so a failure here
    // does not undo the save.
    std::filesystem::path dossier = chemin_.parent_path();
    if (dossier.empty()) dossier = ".";
    const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        ::fsync(fdDossier);
        ::close(fdDossier);
    }
    return true;
}

bool FichierDico::EcrireEnPlace(const std::string& contenu) {
    int erreur = 0;
    const int fd = ::open(chemin_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return Echouer(errno);
    std::string ancien;
    if (!LireTout(fd, ancien, erreur)) {
        ::close(fd);
        return Echouer(erreur);
    }

    bool ok = Etape(::ftruncate(fd, 0) == 0, erreur);
    ok = ok && Etape(::lseek(fd, 0, SEEK_SET) == 0, erreur);
    ok = ok && Etape(EcrireOctets(fd, contenu), erreur);
    ok = ok && Etape(::fsync(fd) == 0, erreur);
    if (ok) {
        // fsync has put the bytes on disk: a late error from close changes nothing.
        ::close(fd);
        return true;
    }

    // The old bytes were kept in memory: put them back so that the player's file stays whole.
    const bool remis = ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 &&
                       EcrireTout(fd, ancien) && ::fsync(fd) == 0;
    ::close(fd);
    return Echouer(erreur, !remis);
}

bool FichierDico::EcrireOctets(int fd, std::string_view octets) const {
    errno = 0;
    return ecrivainTest_ ? ecrivainTest_(fd, octets) : EcrireTout(fd, octets);
}

bool FichierDico::Echouer(int erreur, bool ancienPerdu) {
    echec_ = ClasserErreur(erreur);
    std::error_code ec;
    std::filesystem::path complet = std::filesystem::absolute(chemin_, ec);
    if (ec) complet = chemin_;
    raison_ = "Le dictionnaire n'a pas pu être enregistré : ";
    switch (echec_) {
        case Echec::Plein:
            raison_ += "le disque, ou votre quota d'espace disque, est plein.";
            break;
        case Echec::Protege:
            raison_ += "le fichier ou son dossier est protégé contre l'écriture.";
            break;
        default:
            raison_ += "une erreur d'entrée-sortie s'est produite.";
            break;
    }
    raison_ += "\rFichier : " + complet.lexically_normal().string();
    if (ancienPerdu)
        raison_ += "\rAttention : l'ancien contenu du fichier n'a pas pu être rétabli.";
    return false;
}

}  // namespace lexoba

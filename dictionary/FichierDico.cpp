#include "dictionary/FichierDico.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "dictionary/Windows1252.h"

namespace lexoba {

namespace {

constexpr char CtrlZ = 0x1A;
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

// Reads the whole file; false when it cannot be opened or read.
bool LireFichier(const std::filesystem::path& chemin, std::string& octets) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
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
            ::close(fd);
            return false;
        }
        if (r == 0) break;
        lus += static_cast<std::size_t>(r);
    }
    octets.resize(lus);
    ::close(fd);
    return true;
}

}  // namespace

FichierDico::Lecture LireOctets(std::string_view octets, Dictionnaire& dico, std::string& reste,
                                int& ligneFautive, std::string& raison) {
    dico.Vider();
    reste.clear();
    ligneFautive = 0;
    raison.clear();
    if (octets.empty()) return FichierDico::Lecture::Ok;

    // Ctrl-Z ends the file wherever it stands.
    if (const void* z = std::memchr(octets.data(), CtrlZ, octets.size()))
        octets =
            octets.substr(0, static_cast<std::size_t>(static_cast<const char*>(z) - octets.data()));

    const char* p = octets.data();
    const char* const fin = p + octets.size();
    int ligne = 0;
    while (p < fin) {
        if (ligne == MaxMotsDico) {
            reste.assign(p, fin);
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
            reste.assign(p, fin);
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
    return FichierDico::Lecture::Ok;
}

bool EcrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t r = ::write(fd, octets.data(), octets.size());
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) return false;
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
    // so that words appended to the file by hand later do not join the last kept line.
    s += reste_;
    if (!reste_.empty() && reste_.back() != '\r' && reste_.back() != '\n') s += "\r\n";
    return s;
}

bool FichierDico::Ecrire(const Dictionnaire& dico) const {
    const std::string contenu = Contenu(dico);

    // The new file is written beside the old one and renamed over it only once it is complete
    // and on disk, so a failure at any step leaves the old file whole.
    std::string temporaire = chemin_.string() + ".nouveau-XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0) return false;

    // Keep the old file's permissions (mkostemp creates the file readable by its owner only).
    struct stat st {};
    const mode_t mode = ::stat(chemin_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0;
    ok = ok && (ecrivainTest_ ? ecrivainTest_(fd, contenu) : EcrireTout(fd, contenu));
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporaire.c_str(), chemin_.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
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

}  // namespace lexoba
